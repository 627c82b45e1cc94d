#pragma once
// Loads of a continuous beam (N and mm). A distributed load varies linearly
// from P_A at the start of a span to P_B at its end (N/mm).

#include <ostream>

class CB_Load
{
public:
  virtual ~CB_Load() = default;
};

class CB_DistributedLoad : public CB_Load
{
public:
  CB_DistributedLoad() = default;
  CB_DistributedLoad(double p_A, double p_B) : P_A(p_A), P_B(p_B) {}
  CB_DistributedLoad(const CB_DistributedLoad&) = default;
  CB_DistributedLoad& operator=(const CB_DistributedLoad&) = default;
  ~CB_DistributedLoad() override = default;

  double P_A = 0.0;
  double P_B = 0.0;
};

// "P_A = " value, end of line, "P_B = " value, end of line.
std::ostream& operator<<(std::ostream& out, const CB_DistributedLoad& load);
