#pragma once
// Formula objects of the ship motions and accelerations. The constructor
// takes the inputs fixed for a ship, a point or a run and checks them; the
// evaluation takes the inputs that change per load case or loading condition,
// checks them and returns the value. A failed check throws a text naming the
// input, the bound and the formula.
//
// Lengths m, speed knots, angles phi and theta in degrees, periods s,
// accelerations m/s2, angular accelerations rad/s2.

#include "SM_Tech.h"

// Probability factor: 1.0 for strength (flag 1), 0.5 for fatigue (flag 0).
class FO_f_p
{
public:
  explicit FO_f_p(int strength) : myStrength(strength) {}
  double operator()() const;

private:
  int myStrength;
};

// Acceleration parameter a_0.
class FO_a_0
{
public:
  FO_a_0(double L, double C_B, double f_p);
  double operator()() const;

private:
  double myL, myC_B, myf_p;
};

// Pitch amplitude phi, degrees.
class FO_phi
{
public:
  FO_phi(double f_p, double L, double V, double C_B);
  double operator()() const;

private:
  double myf_p, myL, myV, myC_B;
};

// Roll radius of gyration k_r: the given value when positive, else the
// default of the loading condition.
class FO_k_r
{
public:
  explicit FO_k_r(double B);
  double operator()(int lco, double given) const;

private:
  double myB;
};

// Metacentric height GM: the given value when positive, else the default of
// the loading condition.
class FO_GM
{
public:
  explicit FO_GM(double B);
  double operator()(int lco, double given) const;

private:
  double myB;
};

// Wave length for pitch at the draught T_LC.
class FO_lambda_H
{
public:
  FO_lambda_H(double T, double L);
  double operator()(double T_LC) const;

private:
  double myT, myL;
};

// Roll period T_R.
class FO_T_R
{
public:
  double operator()(double k_r, double GM) const;
};

// Pitch period T_P.
class FO_T_P
{
public:
  double operator()(double lambda) const;
};

// Roll amplitude theta, degrees.
class FO_theta
{
public:
  FO_theta(double T_R, double f_p, double k_b, double B);
  double operator()() const;

private:
  double myT_R, myf_p, myk_b, myB;
};

// Pitch angular acceleration alpha_P.
class FO_alpha_P
{
public:
  double operator()(double phi, double T_P) const;
};

// Roll angular acceleration alpha_R.
class FO_alpha_R
{
public:
  double operator()(double theta, double T_R) const;
};

// Height R of the axis of roll and pitch above the base line.
class FO_R
{
public:
  FO_R(double D, double T_LC, double z_G);
  double operator()() const;

private:
  double myD, myT_LC, myz_G;
};

// Longitudinal pitch acceleration at the lever z_G - R.
class FO_a_pitch_x
{
public:
  double operator()(double phi, double T_P, double zMinusR) const;
};

// Vertical pitch acceleration at the longitudinal position x.
class FO_a_pitch_z
{
public:
  FO_a_pitch_z(double phi, double T_P, double L);
  double operator()(double x) const;

private:
  double myPhi, myT_P, myL;
};

// Transverse roll acceleration at the lever z_G - R.
class FO_a_roll_y
{
public:
  double operator()(double theta, double T_R, double zMinusR) const;
};

// Vertical roll acceleration at the signed transverse position y.
class FO_a_roll_z
{
public:
  double operator()(double theta, double T_R, double y) const;
};

// Heave coefficient C_ZH of a load case at the draught T_LC.
class FO_C_ZH
{
public:
  FO_C_ZH(double T, double L);
  double operator()(SM_Tech::extLoadCase_e lca, double T_LC) const;

private:
  double myT, myL;
};
