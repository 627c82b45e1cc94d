#pragma once
// Aspect-ratio coefficient c_a of a plate of spacing s and span l (m), used in
// the required thickness of plating under lateral pressure: 1.0 up to
// s / l of about 0.337, less for squarer plates.
double c_a(double s, double l);
