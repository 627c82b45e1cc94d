#pragma once
// Formula objects of the hull girder strength checks, gross and net:
// permissible bending stress along the length, minimum section modulus,
// minimum moment of inertia, and the rule still-water shear force.

// The position of the section and the rule length, checked L > 0 and
// 0 <= x <= L.
class FO_HullGirderPosition
{
protected:
  FO_HullGirderPosition(double x, double L);
  // sigma_1,ALL for a material factor k: endValue / k up to 0.1 L and from
  // 0.9 L, plateau / k over 0.3 L to 0.7 L, joined by parabolas of the
  // given factor (over k).
  double sigma_1_ALL(double k, double endValue, double plateau, double parabola, const char* formula) const;

  double myx, myL;
};

// Permissible hull girder bending stress sigma_1,ALL (N/mm2), gross and net
// scantlings, for a material factor k.
class FO_sigma_1_ALL_Gross : private FO_HullGirderPosition
{
public:
  FO_sigma_1_ALL_Gross(double x, double L) : FO_HullGirderPosition(x, L) {}
  double operator()(double k) const;
};

class FO_sigma_1_ALL_Net : private FO_HullGirderPosition
{
public:
  FO_sigma_1_ALL_Net(double x, double L) : FO_HullGirderPosition(x, L) {}
  double operator()(double k) const;
};

// The ship inputs of the formulas below: wave coefficient C, rule length L,
// breadth B and block coefficient C_B, each checked > 0 in this order with
// the formula's name in the text.
class FO_HullGirderShipInputs
{
protected:
  FO_HullGirderShipInputs(double C, double L, double B, double C_B, const char* formula);
  // C L2 B (C_B + 0.7) k 1e-6, m3.
  double minimumModulus(double k) const;

  double myC, myL, myB, myC_B;
};

// Minimum hull girder section modulus (m3) for a material factor k, gross
// and net (0.9 times the gross value).
class FO_Z_R_MIN_Gross : private FO_HullGirderShipInputs
{
public:
  FO_Z_R_MIN_Gross(double C, double L, double B, double C_B) : FO_HullGirderShipInputs(C, L, B, C_B, "Z_R_MIN_Gross") {}
  double operator()(double k) const;
};

class FO_Z_R_MIN_Net : private FO_HullGirderShipInputs
{
public:
  FO_Z_R_MIN_Net(double C, double L, double B, double C_B) : FO_HullGirderShipInputs(C, L, B, C_B, "Z_R_MIN_Net") {}
  double operator()(double k) const;
};

// Minimum moment of inertia about the horizontal axis (m4):
// 3 Z_R,MIN(k = 1) L 0.01, gross or net.
class FO_I_YR_Gross : private FO_HullGirderShipInputs
{
public:
  FO_I_YR_Gross(double C, double L, double B, double C_B) : FO_HullGirderShipInputs(C, L, B, C_B, "I_YR_Gross") {}
  double operator()() const;
};

class FO_I_YR_Net : private FO_HullGirderShipInputs
{
public:
  FO_I_YR_Net(double C, double L, double B, double C_B) : FO_HullGirderShipInputs(C, L, B, C_B, "I_YR_Net") {}
  double operator()() const;
};

// Rule vertical still-water shear force (kN) used when the section gives
// none: 30 C L B (C_B + 0.7) 1e-2.
class FO_Q_SW_0 : private FO_HullGirderShipInputs
{
public:
  FO_Q_SW_0(double C, double L, double B, double C_B) : FO_HullGirderShipInputs(C, L, B, C_B, "Q_SW_0") {}
  double operator()() const;
};
