#pragma once
// The load-shortening curves of the elements: stress as a function of strain
// (both negative in compression), for the elastic ideally plastic curve and
// the four failure modes (3 plate, 4 beam-column, 5 flexural-torsional,
// 6 local). The quantities a curve needs of an element and its neighbours
// are gathered once per computation; what carries over from one evaluation
// to the next (the beam-column stress, the half-wave number) lives in this
// object, one per computation.

#include "ErgonElements.h"

#include <array>
#include <vector>

namespace Ergon2000 {
class ErgonTrace;

enum CurveMode { ModeElasticPlastic = 1, ModeStandard = 2, ModePlate = 3, ModeBeamColumn = 4, ModeTorsional = 5, ModeLocal = 6 };
enum CurvePhase { PhaseChoice = 1, PhaseSteps = 2 };

// Which formula a mode of an element follows.
enum class CurveShape {
  ElasticPlastic,
  PlateLongitudinal,
  PlateTransverseFlat,
  PlateTransverseCurved,
  BeamColumn,
  FlexuralTorsional,
  WebLocal,
  FlatBarLocal
};

// What one curve of one element needs (E, yield stress and span are the
// element's own). Plating of breadth or thickness 0 is absent.
struct CurveInput
{
  CurveShape shape = CurveShape::ElasticPlastic;
  double b = 0.0, tp = 0.0; // plating
  double as = 0.0;          // stiffener area taken with the plating
  double is = 0.0;          // inertia of the stiffener profile
  double hw = 0.0, tw = 0.0, bf = 0.0, tf = 0.0;
  int kind = KindNone;
  double ys = 0.0, zs = 0.0; // stiffener centroid
  double yf = 0.0, zf = 0.0; // its foot on the plating
  double radius = 0.0;
  // Torsional constants of the profile (cm4, cm6).
  double torsionIT = 0.0, torsionIP = 0.0, torsionIW = 0.0;
  // Slendernesses at the yield stress before the strain's share: plating
  // (b/t) sqrt(sigma_Y/E) and web (h_w/t_w) sqrt(sigma_Y/E); 0 when absent.
  double plateBeta = 0.0, webBeta = 0.0;
};

// The effective breadth of plating (or height of a web) b of slenderness
// beta: (2.25/beta - 1.25/beta^2) b in single precision above 1, else b,
// kept within 0..b.
double effectiveBreadth(double beta, double b);
// The half-wave number of torsional buckling for K: the m of 1 to 100 with
// m^2 (m-1)^2 < K <= m^2 (m+1)^2, `otherwise` when none qualifies.
int halfWaveNumber(double k, int otherwise);

// The share l_E / l of a transversely stiffened flat plate of span l (between
// its transverse stiffeners), breadth b and thickness tp that carries at a
// compressive relative strain of magnitude absEr: within 0..1, 1 where the
// plate yields before it buckles, and for l > b that of the square panel of
// side b.
double transverseLengthShare(double l, double b, double tp, double yield, double modulus, double absEr);

// The failure mode of the smallest of the absolute stresses of modes 3 to 6;
// on equal values the lower mode.
int governingMode(const std::array<double, 4>& stresses);

class CurveSet
{
public:
  explicit CurveSet(const ElementTable& elements);

  // The stress of element k (1-based) at strain eps on the curve of the
  // mode (1 elastic ideally plastic, 3 to 6 a failure mode).
  double stress(int k, double eps, int phase, int mode);
  // The mode an element follows under the option Solution.
  int modeOf(int k, int solution) const;
  // Gives every element its governing failure mode (3 to 6).
  void chooseFailureModes(ElementTable& elements, ErgonTrace& trace);

  const CurveInput& input(int k, int mode) const { return inputs_[k - 1][mode - ModePlate]; }
  // Passes of one element's failure-mode choice at most: only the
  // beam-column stress moves after the first pass, and it settles to
  // 0.01 N/mm2 within a few; the bound only stops a choice that would not.
  static constexpr int MaxChoicePasses = 100;

private:
  // rootEr: sqrt|er| during the steps, 1 during the choice.
  double beamColumn(const UltElement& e, const CurveInput& in, float er, double phi, double rootEr);
  double flexuralTorsional(const UltElement& e, const CurveInput& in, float er, double phi, double rootEr);

  const ElementTable& elements_;
  std::vector<std::array<CurveInput, 4>> inputs_; // modes 3 to 6
  double sigmaPrev_ = 0.0;                        // beam-column stress carried over
  int halfWavesPrev_ = 1;
};
} // namespace Ergon2000
