#pragma once
// Mean stress correction of the fatigue check for a material of yield stress
// R_eH (N/mm2): the shift M of the mean stress by the largest stress cycle,
// the corrected mean stress of the governing loading condition and that of
// every other loading condition. Stresses in N/mm2, tension positive.

// Shift of the mean stress sigma_mean by the stress range Delta_sigma,
// bounded by +-R_eH.
class FO_Sigma_m_shift
{
public:
  explicit FO_Sigma_m_shift(double R_eH) : myR(R_eH) {}
  double operator()(double sigma_mean, double Delta_sigma) const;

private:
  double myR;
};

// Corrected mean stress of the governing loading condition, with the shift M.
class FO_Sigma_m_1
{
public:
  explicit FO_Sigma_m_1(double R_eH) : myR(R_eH) {}
  double operator()(double sigma_mean, double Delta_sigma, double M) const;

private:
  double myR;
};

// Corrected mean stress of another loading condition j, from the governing
// condition's corrected (sigma_m_1) and uncorrected (sigma_mean_1) means.
class FO_Sigma_m_j_j_NE_1
{
public:
  explicit FO_Sigma_m_j_j_NE_1(double R_eH) : myR(R_eH) {}
  double operator()(double sigma_m_1, double sigma_mean_1, double sigma_mean_j, double Delta_sigma_j) const;

private:
  double myR;
};
