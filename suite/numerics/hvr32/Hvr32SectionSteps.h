#pragma once
// The working data the steps of the section analysis hand on to one
// another, and the steps themselves. Only the section analysis uses this
// header; a SectionWork lives for one call of GSTRSZ.

#include "Hvr32Algebra.h"
#include "Hvr32Section.h"

#include <vector>

namespace Hvr32 {
// κ, θ and other ratios without a divisor keep this value.
constexpr double NoValue = 1.0e38;

struct SectionWork
{
  explicit SectionWork(int nodeCount)
    : fixed(nodeCount, 0), lumpedArea(nodeCount, 0.0), bubbleWeight(nodeCount, 0.0), yHat(nodeCount, 0.0),
      zHat(nodeCount, 0.0), torsionLoad(nodeCount, 0.0), M(nodeCount), K(nodeCount), KFixed(nodeCount),
      B(nodeCount)
  {
  }
  std::vector<int> fixed;           // 1 where the warping-type values are held at 0
  std::vector<double> lumpedArea;   // AN
  std::vector<double> bubbleWeight; // D
  std::vector<double> yHat, zHat;   // coordinates about the centroid
  std::vector<double> torsionLoad;  // f
  PackedMatrix M;                   // consistent area matrix
  PackedMatrix K;                   // shear stiffness, node 1 held, factorised
  PackedMatrix KFixed;              // shear stiffness, every held node held, factorised
  PackedMatrix B;                   // bubble coupling matrix
  std::vector<double> w1, w2, w3;   // secondary functions of the torsion-centre iteration
};

// The steps of GSTRSZ, in their order; each returns 0 or its fault.
int GSSZAI(SectionAnalysis& analysis, SectionWork& work);
int GSSZWN(SectionAnalysis& analysis, SectionWork& work);
int GSSZVV(SectionAnalysis& analysis, SectionWork& work);
void GSSZCJ(SectionAnalysis& analysis, SectionWork& work);
// The torsion-centre iteration: 0, 1 a solve failed, 2 more iterations
// than the limit, 3 no torsion centre.
int GSSZVW(SectionAnalysis& analysis, SectionWork& work);
void GSSZFI(SectionAnalysis& analysis, SectionWork& work);

// Solves K'·x = b with b held at 0 on every held node; K·x = b with b held
// at 0 on node 1. Each returns GSBKSO's answer.
int solveHeld(const SectionWork& work, std::vector<double>& b);
int solveNodeOneHeld(const SectionWork& work, std::vector<double>& b);
// M·x.
std::vector<double> timesM(const SectionWork& work, const std::vector<double>& x);
} // namespace Hvr32
