/*
 * Computes the horizontal and torsional loads on a ship section from waves and containers.
 * DaririvLoadTerms gives amplitudes that do not depend on the position; WaveLoadMoments and
 * WaveLoadIntensities then scale them by the position and, for the waves, by the wave height and
 * navigation coefficient. Load cases 1 and 2 are the waves, 3 the containers. Results go out
 * through references, and a case writes only what it concerns, so callers set both outputs
 * beforehand.
 */
#include "CRuleKernel.h"

#include "BsdRecord.h"
#include "SuiteProgram.h"

#include <cmath>

namespace {
// The rule's own rounding of the circle constants: the loads are compared
// with hand calculations that use them.
constexpr double TwoPi = 6.283186;
constexpr double HalfPi = 3.141593 / 2.0;

struct ShipValues
{
  double L, T, n;
};

ShipValues shipValues(const BsdRecord& bsd)
{
  return {bsd.Sd[1], bsd.Sd[6], CRuleKernel::NavigationCoefficient(bsd.SdN[2])};
}

// The container triangle: 0 at both ends, 0.5 at Xc.
double containerFactor(double x, double L, double xc)
{
  // With L = 100 and xc = 40, x = 20 gives 0.25 on the rising side and x = 70 gives 0.25 on the
  // falling one.
  if (x < xc)
    return x / (2.0 * xc);
  // A peak at the far end leaves no falling side to divide by.
  if (L - xc <= 0.0)
    return 0.5;
  return (L - x) * 0.5 / (L - xc);
}
} // namespace

double CRuleKernel::WaterplaneCoefficient(float cb)
{
  // A cb of 0.5 is raised to 0.6 and gives 0.735, but in military mode it stands and gives 0.64.
  const float floor = SuiteProgram::state().MilitaryMode ? 0.4f : 0.6f;
  const double used = cb < floor ? floor : cb;
  return 0.95 * used + 0.165;
}

double CRuleKernel::DaririvWaveHeight(float L)
{
  const double h = 8.13 - std::pow((250.0 - 0.7 * static_cast<double>(L)) / 125.0, 3.0);
  // Above a length of about 357 the cubed term turns negative and would push the height past 8.13.
  // A length of 250 gives about 7.91.
  return h > 8.13 ? 8.13 : h;
}

CRuleKernel::TorsionLoadTerms CRuleKernel::DaririvLoadTerms(const BsdRecord& bsd, std::int16_t rows, std::int16_t tiers, float cw)
{
  const double B = bsd.Sd[2], T = bsd.Sd[6], CB = bsd.Sd[9];
  TorsionLoadTerms terms;
  terms.Torsional = static_cast<float>(0.38 * B * B * double(cw) * double(cw));
  terms.Horizontal = static_cast<float>(2.8 * T * CB);
  terms.Container = static_cast<float>(31.4 * B * rows * tiers);
  return terms;
}

void CRuleKernel::WaveLoadMoments(const BsdRecord& bsd, int loadCase, float x, float H, const TorsionLoadTerms& terms, float xc,
                                  bool userContainer, float& horizontal, float& torsional)
{
  const ShipValues ship = shipValues(bsd);
  if (loadCase == 1 || loadCase == 2) {
    // Case 2 is case 1 seen from the other end: with L = 100, x = 30 here equals x = 70 there.
    const double xi = loadCase == 1 ? double(x) : ship.L - x;
    const double k = double(H) * ship.L / 4.0 * ship.n;
    const double angle = TwoPi * xi / ship.L;
    horizontal = static_cast<float>(k * std::sin(angle) * terms.Horizontal);
    torsional = static_cast<float>(k * (1.0 - std::cos(angle)) * terms.Torsional);
  }
  else if (loadCase == 3) {
    if (userContainer) {
      // A peak at 0 counts as none given, and both outputs stay as they were.
      if (xc == 0.0f)
        return;
      torsional = static_cast<float>(terms.Container * containerFactor(x, ship.L, xc));
    }
    else {
      // The same triangle with its peak at mid-length: a quarter of the length gives 0.25.
      const double k = ship.L / 2.0 > x ? x / ship.L : 1.0 - x / ship.L;
      torsional = static_cast<float>(terms.Container * k);
    }
  }
}

void CRuleKernel::WaveLoadIntensities(const BsdRecord& bsd, int loadCase, float x, float H, const TorsionLoadTerms& terms, float xc,
                                      float& horizontal, float& torque)
{
  const ShipValues ship = shipValues(bsd);
  const double angle = TwoPi * x / ship.L;
  const double s = std::sin(angle), c = std::cos(angle);
  // The slope of the moment amplitude: (H L / 4) (2 pi / L) = H pi / 2, so the length cancels out.
  const double k = double(H) * HalfPi * ship.n;
  if (loadCase == 1) {
    horizontal = static_cast<float>(-k * c * terms.Horizontal);
    torque = static_cast<float>(k * (s * terms.Torsional + 0.6 * c * terms.Horizontal * ship.T));
  }
  else if (loadCase == 2) {
    horizontal = static_cast<float>(k * c * terms.Horizontal);
    torque = static_cast<float>(k * (s * terms.Torsional - 0.6 * c * terms.Horizontal * ship.T));
  }
  else if (loadCase == 3) {
    // The slopes of the container triangle, so that the torque the
    // intensities build up along the ship is the triangle itself, wherever
    // its peak lies.
    if (x < xc)
      torque = static_cast<float>(0.5 * terms.Container / xc);
    else
      torque = static_cast<float>(ship.L - xc > 0.0 ? -0.5 * terms.Container / (ship.L - xc) : 0.0);
  }
}
