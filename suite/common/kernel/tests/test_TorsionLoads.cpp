// The wave and container loads of the torsion program: the rule values of
// Cw and H, the load amplitudes, the moments along the ship and the
// intensities whose integral they are.

#include "BsdRecord.h"
#include "CRuleKernel.h"
#include "SuiteProgram.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {
// Navigation entry 1 matters to the callers: the last test shows that the wave loads vanish with
// 7. With the default length, midship lies at 100.
BsdRecord torsionShip(float L = 200.0f)
{
  BsdRecord bsd;
  bsd.Sd[1] = L;      // length
  bsd.Sd[2] = 32.0f;  // breadth
  bsd.Sd[6] = 11.0f;  // draught
  bsd.Sd[9] = 0.7f;   // block coefficient
  bsd.SdN[2] = 1;     // unrestricted navigation
  return bsd;
}

// Holds the military mode for one scope. The old value is saved before the new one is set, and the
// destructor restores it on any way out. The mode is global state, so without this it would carry
// over into later tests.
struct MilitarySwitch
{
  explicit MilitarySwitch(bool on) : saved(SuiteProgram::state().MilitaryMode) { SuiteProgram::state().MilitaryMode = on; }
  ~MilitarySwitch() { SuiteProgram::state().MilitaryMode = saved; }
  bool saved;
};
} // namespace

TEST(TorsionLoads, WaterplaneCoefficientTakesTheBlockCoefficientFromItsLowerBound)
{
  struct Case
  {
    bool military;
    float cb;
    double cw;
  };
  // The values follow 0.165 + 0.95 Cb, with Cb raised to at least 0.6 for merchant and 0.4 for
  // military ships. So 0.5 gives 0.165 + 0.57 = 0.735 in the first case, but 0.64 in the military
  // one.
  const Case cases[] = {{false, 0.5f, 0.735}, {true, 0.5f, 0.64}, {true, 0.3f, 0.545}, {false, 0.8f, 0.925}};
  for (const Case& c : cases) {
    MilitarySwitch military(c.military);
    EXPECT_NEAR(CRuleKernel::WaterplaneCoefficient(c.cb), c.cw, 1e-6) << c.cb << (c.military ? " military" : "");
  }
}

TEST(TorsionLoads, WaveHeightIsCappedAtEightPointThirteen)
{
  // The reduction is ((250 - 0.7 L) / 125)^3: for 250 m it is 0.6^3 = 0.216. For 400 m the bracket
  // turns negative and would raise the height above 8.13, so the cap applies.
  EXPECT_NEAR(CRuleKernel::DaririvWaveHeight(250.0f), 7.914, 1e-9);
  EXPECT_DOUBLE_EQ(CRuleKernel::DaririvWaveHeight(400.0f), 8.13);
  EXPECT_NEAR(CRuleKernel::DaririvWaveHeight(100.0f), 8.13 - std::pow(180.0 / 125.0, 3.0), 1e-9);
}

TEST(TorsionLoads, LoadTermsOfTheBasicShipData)
{
  const CRuleKernel::TorsionLoadTerms terms = CRuleKernel::DaririvLoadTerms(torsionShip(), 10, 2, 0.8f);
  // 0.64 is the square of the waterplane coefficient 0.8 passed in.
  EXPECT_NEAR(terms.Torsional, 0.38 * 32.0 * 32.0 * 0.64, 1e-3);
  EXPECT_NEAR(terms.Horizontal, 2.8 * 11.0 * 0.7, 1e-5);
  EXPECT_NEAR(terms.Container, 20096.0, 1e-2); // 31.4 x 32 x 10 x 2: twice the largest torque
}

TEST(TorsionLoads, WaveMomentsMirrorEndForEndAndVanishAtTheEnds)
{
  const BsdRecord bsd = torsionShip();
  // The terms stand in the order torsional, horizontal, container.
  const CRuleKernel::TorsionLoadTerms terms{100.0f, 20.0f, 0.0f};
  const float H = 8.0f;
  float h1 = 0.0f, t1 = 0.0f, h2 = 0.0f, t2 = 0.0f;
  CRuleKernel::WaveLoadMoments(bsd, 1, 0.0f, H, terms, 100.0f, false, h1, t1);
  EXPECT_NEAR(h1, 0.0f, 1e-3);
  EXPECT_NEAR(t1, 0.0f, 1e-3);
  // Amidships the torsional moment peaks at H L / 4 n 2 Kt.
  CRuleKernel::WaveLoadMoments(bsd, 1, 100.0f, H, terms, 100.0f, false, h1, t1);
  // 8 x 200 / 4 x 2 x 100 = 80000, with n equal to 1 for this ship's navigation entry.
  EXPECT_NEAR(t1, 8.0 * 200.0 / 4.0 * 2.0 * 100.0, 0.5);
  EXPECT_NEAR(h1, 0.0f, 0.1);
  for (float x : {30.0f, 77.0f, 151.0f}) {
    // Load case 2 at x must equal case 1 at the same distance from the other end. The places
    // chosen are not symmetric about midship, so a missing reflection would show.
    CRuleKernel::WaveLoadMoments(bsd, 1, 200.0f - x, H, terms, 100.0f, false, h1, t1);
    CRuleKernel::WaveLoadMoments(bsd, 2, x, H, terms, 100.0f, false, h2, t2);
    EXPECT_FLOAT_EQ(h1, h2) << x;
    EXPECT_FLOAT_EQ(t1, t2) << x;
  }
}

TEST(TorsionLoads, ContainerTrianglePeaksAtItsAbscissa)
{
  const BsdRecord bsd = torsionShip();
  const CRuleKernel::TorsionLoadTerms terms{0.0f, 0.0f, 1000.0f};
  struct Case
  {
    bool user;
    float xc, x;
    float torque;
  };
  // The peak is half the container term, 1000 / 2 = 500, and falls linearly to 0 at both ends.
  // With the user's peak at 40, the fore side is 160 long, so x = 120 lies halfway down it at 250.
  const Case cases[] = {
      {false, 100.0f, 100.0f, 500.0f}, {false, 100.0f, 0.0f, 0.0f}, {false, 100.0f, 200.0f, 0.0f}, {false, 100.0f, 50.0f, 250.0f},
      {true, 40.0f, 40.0f, 500.0f},    {true, 40.0f, 20.0f, 250.0f}, {true, 40.0f, 120.0f, 250.0f}, {true, 40.0f, 200.0f, 0.0f},
  };
  for (const Case& c : cases) {
    // Starting values that no calculation here yields reveal whether an output was written at all.
    float horizontal = -7.0f, torque = -1.0f;
    CRuleKernel::WaveLoadMoments(bsd, 3, c.x, 8.0f, terms, c.xc, c.user, horizontal, torque);
    EXPECT_NEAR(torque, c.torque, 1e-3) << c.x << " of " << c.xc;
    EXPECT_EQ(horizontal, -7.0f) << "case 3 has no horizontal moment";
  }
  float horizontal = -7.0f, torque = -1.0f;
  CRuleKernel::WaveLoadMoments(bsd, 3, 50.0f, 8.0f, terms, 0.0f, true, horizontal, torque);
  EXPECT_EQ(torque, -1.0f) << "the user's Xc 0 writes nothing";
}

// Integrated along the ship, the intensities give back the moments: the
// torque intensity is the torsional moment's slope less 0.6 T times the
// horizontal intensity, the horizontal intensity minus the horizontal
// moment's slope. For the containers with the user's Xc too.
TEST(TorsionLoads, IntensitiesAreTheSlopesOfTheMoments)
{
  const BsdRecord bsd = torsionShip();
  const CRuleKernel::TorsionLoadTerms terms{300.0f, 21.0f, 5000.0f};
  const float H = 7.5f, T = bsd.Sd[6];
  for (int loadCase = 1; loadCase <= 3; ++loadCase) {
    for (float xc : {100.0f, 140.0f}) {
      // 100 is half the ship's length, where the triangle peaks without a user's abscissa, so the
      // flag is needed for 140 alone.
      const bool user = xc != 100.0f;
      double torsional = 0.0, horizontal = 0.0;
      const int steps = 4000;
      const double dx = 200.0 / steps;
      for (int i = 0; i < steps; ++i) {
        // The intensity is taken at the middle of each step of 0.05 m. Both peaks, at 100 and 140,
        // fall on step boundaries, so no sample lies on the jump in the container intensity.
        const float x = static_cast<float>((i + 0.5) * dx);
        float qh = 0.0f, qt = 0.0f;
        CRuleKernel::WaveLoadIntensities(bsd, loadCase, x, H, terms, xc, qh, qt);
        horizontal -= qh * dx;
        // 0.6 T is 6.6 here; adding this part back leaves the slope of the torsional moment.
        torsional += (qt + 0.6 * T * qh) * dx;
        if ((i + 1) % 500 == 0) {
          float mh = 0.0f, mt = 0.0f;
          // The moment is taken at the end of the step, because the sums now cover the ship up to
          // there. This happens every 25 m, eight times along the length.
          CRuleKernel::WaveLoadMoments(bsd, loadCase, static_cast<float>((i + 1) * dx), H, terms, xc, user, mh, mt);
          // The tolerance scales with the largest moment of the load case, because near the ends
          // the moments themselves approach 0.
          const double scale = loadCase == 3 ? terms.Container : H * 200.0 / 4.0 * 2.0 * terms.Torsional;
          EXPECT_NEAR(torsional, mt, 1e-3 * scale) << "case " << loadCase << " xc " << xc << " at " << (i + 1) * dx;
          // Case 3 writes no horizontal moment, so there is nothing to compare.
          if (loadCase != 3) {
            EXPECT_NEAR(horizontal, mh, 1e-3 * H * 200.0 / 4.0 * terms.Horizontal) << "case " << loadCase;
          }
        }
      }
    }
  }
}

TEST(TorsionLoads, NoNavigationNotationMeansNoWaveLoads)
{
  BsdRecord bsd = torsionShip();
  bsd.SdN[2] = 7;
  const CRuleKernel::TorsionLoadTerms terms{300.0f, 21.0f, 0.0f};
  // Starting from 1 shows that the zeros are really written, unlike the user's Xc of 0, which
  // leaves the outputs as they were.
  float h = 1.0f, t = 1.0f, qh = 1.0f, qt = 1.0f;
  CRuleKernel::WaveLoadMoments(bsd, 1, 60.0f, 8.0f, terms, 100.0f, false, h, t);
  CRuleKernel::WaveLoadIntensities(bsd, 2, 60.0f, 8.0f, terms, 100.0f, qh, qt);
  EXPECT_EQ(h, 0.0f);
  EXPECT_EQ(t, 0.0f);
  EXPECT_EQ(qh, 0.0f);
  EXPECT_EQ(qt, 0.0f);
}
