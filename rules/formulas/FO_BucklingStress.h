#pragma once
// Stress functions shared by the plate and transverse-stiffener buckling
// formulas. Stresses are positive in compression.

namespace FO_BucklingStress
{
// The governing edge stress: the larger one when at least one is not negative
// (compression governs), the smaller one (largest tension) when both are.
double sigma_gov(double sigma1, double sigma2);

// The other edge stress over the governing one; 0 when the governing one is 0.
double psi(double sigma1, double sigma2);

// Shear stress of a member from its end and middle values.
double tau(double tau1, double tauMid, double tau2);
} // namespace FO_BucklingStress
