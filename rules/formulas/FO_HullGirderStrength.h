#pragma once
// Formula objects of the hull girder strength checks, gross and net:
// permissible bending stress along the length, minimum section modulus,
// minimum moment of inertia, and the rule still-water shear force.

// Permissible hull girder bending stress sigma_1,ALL (N/mm2) at x of a ship
// of rule length L, for a material factor k: a plateau over 0.3 L to 0.7 L
// joined by parabolas to the lower end values at 0.1 L and 0.9 L.
class FO_sigma_1_ALL_Gross
{
public:
  FO_sigma_1_ALL_Gross(double x, double L);
  double operator()(double k) const;

private:
  double myx, myL;
};

class FO_sigma_1_ALL_Net
{
public:
  FO_sigma_1_ALL_Net(double x, double L);
  double operator()(double k) const;

private:
  double myx, myL;
};

// Minimum hull girder section modulus (m3) for a material factor k:
// C L2 B (C_B + 0.7) k 1e-6, 0.9 times that for net scantlings.
class FO_Z_R_MIN_Gross
{
public:
  FO_Z_R_MIN_Gross(double C, double L, double B, double C_B);
  double operator()(double k) const;

private:
  double myC, myL, myB, myC_B;
};

class FO_Z_R_MIN_Net
{
public:
  FO_Z_R_MIN_Net(double C, double L, double B, double C_B);
  double operator()(double k) const;

private:
  double myC, myL, myB, myC_B;
};

// Minimum moment of inertia about the horizontal axis (m4):
// 3 Z_R,MIN(k = 1) L 0.01, gross or net.
class FO_I_YR_Gross
{
public:
  FO_I_YR_Gross(double C, double L, double B, double C_B);
  double operator()() const;

private:
  double myC, myL, myB, myC_B;
};

class FO_I_YR_Net
{
public:
  FO_I_YR_Net(double C, double L, double B, double C_B);
  double operator()() const;

private:
  double myC, myL, myB, myC_B;
};

// Rule vertical still-water shear force (kN) used when the section gives
// none: 30 C L B (C_B + 0.7) 1e-2.
class FO_Q_SW_0
{
public:
  FO_Q_SW_0(double C, double L, double B, double C_B);
  double operator()() const;

private:
  double myC, myL, myB, myC_B;
};
