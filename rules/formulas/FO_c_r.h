#pragma once
// Curvature coefficient c_r of a plate of spacing s (m) on an arc of radius r
// (m): 1 - 0.5 s / r, never below 0.4.
double c_r(double s, double r);
