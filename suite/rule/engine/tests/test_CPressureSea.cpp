// The sea pressures: hydrostatic, upright and inclined wave pressures, the
// short ship's slots, and the static bottom pressure of the example.

#include "CPressure.h"
#include "RunFixtures.h"

#include "CLocalCriteria.h"
#include "CManagerGeneral.h"
#include "CRuleKernel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace {
namespace CPressure = KespRule::CPressure;
namespace CManagerGeneral = KespRule::CManagerGeneral;

constexpr double SeaPi = 3.14159265358979323846;

class SeaPressure : public KernelTest
{
};

// A short merchant ship (L 80 m) whose midship relative motion is 3 m.
struct ShortShip
{
  BsdRecord bsd;
  SectionRecord section;
  KespRule::RuleRunResults run;

  ShortShip()
  {
    bsd.Sd[1] = 80.0f;  // L
    bsd.Sd[2] = 14.0f;  // B
    bsd.Sd[3] = 8.0f;   // D
    bsd.Sd[4] = 8.0f;   // D_F
    bsd.Sd[6] = 5.0f;   // T1
    bsd.Sd[9] = 0.8f;   // CB
    bsd.Sd[10] = 12.0f; // V
    bsd.Sd[27] = 3.0f;  // T_B
    section.Main.SectX = 40.0f;
    section.Main.SdX[1] = 8.0f;
    run.Global.RulePar.n = 1.0f;
    run.Global.Motions.RelativeMid = 3.0f; // h1 = min(3, 8 - 0.9 T1) = 3
  }
};

TEST_F(SeaPressure, StaticPressureBelowAndAboveTheWaterlineAndOnADeck)
{
  EXPECT_DOUBLE_EQ(CPressure::RhoG, 1.025 * 9.81);
  struct Case { float T, z; bool deck; float phi; double expected; };
  const Case cases[] = {
      {14.2f, 0.0f, false, 1.0f, 10.05525 * 14.2},
      {14.2f, 10.0f, false, 1.0f, 10.05525 * (14.2 - 10.0)},
      {14.2f, 14.2f, false, 1.0f, 0.0},
      {14.2f, 15.0f, false, 1.0f, 0.0},
      {14.2f, 21.0f, true, 0.75f, 7.5},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(CPressure::StaticSeaPressure(c.T, c.z, c.deck, c.phi), c.expected, 1e-4) << c.z;
}

TEST_F(SeaPressure, DeckTierCoefficientByHeightAboveTheFreeboardDeck)
{
  struct Case { float z; float phi; };
  const Case cases[] = {{20.0f, 1.0f}, {21.19f, 1.0f}, {21.2f, 0.75f}, {23.6f, 0.56f}, {26.0f, 0.42f}, {28.4f, 0.32f}, {30.8f, 0.25f}, {50.0f, 0.25f}};
  for (const Case& c : cases)
    EXPECT_FLOAT_EQ(CPressure::DeckTierCoefficient(c.z, 20.0f), c.phi) << c.z;
}

TEST_F(SeaPressure, ShortShipAboveTheWaterlineTakesSlotsOneAndThreeOnly)
{
  struct Case { float z; double slot1; };
  // H = 3: rho g (H + T - z) against 0.15 L = 12.
  const Case cases[] = {{6.0f, 10.05525 * 2.0}, {7.5f, 12.0}};
  for (const Case& c : cases) {
    ShortShip ship;
    CPressure::PressureSet set1{}, set2{};
    CPressure::SeaPressures(1, 3.0f, c.z, false, set1, set2, ship.bsd, ship.section, ship.run);
    EXPECT_FLOAT_EQ(set1[0], 0.0f);
    EXPECT_NEAR(set1[1], c.slot1, 1e-4) << c.z;
    EXPECT_FLOAT_EQ(set1[3], set1[1]);
    for (std::size_t k : {2u, 4u, 5u, 6u, 7u, 8u})
      EXPECT_FLOAT_EQ(set1[k], 0.0f) << k;
    // The second set has no 0.15 L floor.
    EXPECT_NEAR(set2[1], std::max(10.05525 * (3.0 + 5.0 - c.z), 0.0), 1e-4);
    EXPECT_FLOAT_EQ(set2[3], 0.0f);
  }
}

TEST_F(SeaPressure, BottomWavePressureOfEachKind)
{
  // z = 0: the decay e^(-2 pi T / (r L)); kinds 2 and 4 pull (negative).
  const float T = 5.0f, L = 80.0f, h1 = 3.0f;
  const double e = std::exp(-2.0 * SeaPi * T / L);
  struct Case { int kind; double expected; };
  const Case cases[] = {{1, 10.05525 * 3.0 * e}, {2, -10.05525 * 3.0 * e}, {3, 10.05525 * 1.5 * e}, {4, -10.05525 * 1.5 * e}};
  for (const Case& c : cases)
    EXPECT_NEAR(CPressure::UprightWavePressure(c.kind, false, T, 0.0f, h1, 40.0f, 1.0f, L, 0.8f, 12.0f, 1.0f, false, 1.0f), c.expected, 1e-4)
        << c.kind;
  // Between T - H and T kind 2 follows the waterline: rho g (z - T) e.
  const double e4 = std::exp(-2.0 * SeaPi * (T - 4.0) / L);
  EXPECT_NEAR(CPressure::UprightWavePressure(2, false, T, 4.0f, h1, 40.0f, 1.0f, L, 0.8f, 12.0f, 1.0f, false, 1.0f), -10.05525 * e4, 1e-4);
  // The second set's draught ratio enters H and the decay.
  const double r = 0.6, e2 = std::exp(-2.0 * SeaPi * T * 0.6 / (r * L));
  EXPECT_NEAR(CPressure::UprightWavePressure(1, false, 3.0f, 0.0f, h1, 40.0f, 1.0f, L, 0.8f, 12.0f, 1.0f, true, 0.6f),
              10.05525 * 3.0 * std::pow(r, 0.25) * e2, 1e-3);
}

TEST_F(SeaPressure, ExposedDeckIsContinuousAtHalfLengthAndReachesTheEndFormula)
{
  const float L = 100.0f, T = 6.0f, z = 9.0f, n = 0.9f, phi = 0.75f, CB = 0.7f, V = 10.0f; // V' = 13
  const auto deck = [&](int kind, float x) { return CPressure::UprightWavePressure(kind, true, T, z, 2.0f, x, n, L, CB, V, phi, false, 1.0f); };
  const double flat = 17.5 * n * phi;
  EXPECT_NEAR(deck(1, 0.0f), flat, 1e-5);
  EXPECT_NEAR(deck(1, 50.0f), flat, 1e-5);
  EXPECT_NEAR(deck(1, 50.001f), flat, 1e-2);
  const double root = std::sqrt(13.0 * L / CB);
  const double H075 = std::max((2.66 * 0.0025 + 0.14) * root - (z - T), 0.0);
  EXPECT_NEAR(deck(1, 74.999f), 19.6 * n * phi * std::sqrt(H075), 1e-2);
  // From 0.75 L the end formula, H_F at least 0.8.
  const double HF = std::max((2.66 * 0.05 * 0.05 + 0.14) * root - (z - T), 0.8);
  EXPECT_NEAR(deck(1, 75.0f), 19.6 * n * phi * std::sqrt(HF), 1e-3);
  // Aft of the section origin (x < 0) the same formula, c_k 0.5 for kind 3.
  const double HFaft = std::max(0.5 * (2.66 * 0.71 * 0.71 + 0.14) * root - (z - T), 0.8);
  EXPECT_NEAR(deck(3, -1.0f), 19.6 * n * phi * std::sqrt(HFaft), 1e-3);
  // Kinds 2 and 4 put nothing on an exposed deck.
  EXPECT_FLOAT_EQ(deck(2, 30.0f), 0.0f);
  EXPECT_FLOAT_EQ(deck(4, 80.0f), 0.0f);
  // The second set never takes the exposed-deck branch.
  EXPECT_FLOAT_EQ(CPressure::UprightWavePressure(1, true, T, z, 2.0f, 30.0f, n, L, CB, V, phi, true, 1.0f), 0.0f);
}

TEST_F(SeaPressure, InclinedPressureOnTheNegativeSide)
{
  ShipMotions m;
  m.Breadth[1] = 20.0f;
  m.RollAmplitude[1] = 0.3f;
  m.RelativeSection = 4.0f;
  m.H2Section[1] = 5.0f;
  const float L = 150.0f, T = 8.0f;
  // Deck at y = -5: V1 = -1 - 1.5, s = 0, so both the value and its 0.15 phi s L floor are 0.
  EXPECT_FLOAT_EQ(CPressure::InclinedWavePressure(1, true, -5.0f, 12.0f, 1, T, m, L, 0.75f, false, 1.0f), 0.0f);
  // The same deck on the positive side: 0.4 rho g (T + V1 - z) raised to 0.15 phi 0.4 L.
  EXPECT_NEAR(CPressure::InclinedWavePressure(1, true, 5.0f, 12.0f, 1, T, m, L, 0.75f, false, 1.0f),
              std::max(0.4 * 10.05525 * (8.0 + 2.5 - 12.0), 0.15 * 0.75 * 0.4 * 150.0), 1e-4);
  // A side point above the waterline on the negative side: s = 0, still 0.15 L with f = 1 ...
  EXPECT_NEAR(CPressure::InclinedWavePressure(1, false, -5.0f, 10.0f, 1, T, m, L, 1.0f, false, 1.0f), 0.15 * 150.0, 1e-4);
  // ... and 0 with f = 2 or in the second set.
  EXPECT_FLOAT_EQ(CPressure::InclinedWavePressure(1, false, -5.0f, 10.0f, 2, T, m, L, 1.0f, false, 1.0f), 0.0f);
  EXPECT_FLOAT_EQ(CPressure::InclinedWavePressure(1, false, -5.0f, 10.0f, 1, T, m, L, 1.0f, true, 1.0f), 0.0f);
  // Below T - H2 the roll and relative motion terms decay at their own rates.
  const double y = -5.0, z = 1.0;
  const double below = 10.05525 * ((y / 20.0) * 4.0 * std::exp(-2.0 * SeaPi * (T - z) / L) + y * 0.3 * std::exp(-SeaPi * (T - z) / L));
  EXPECT_NEAR(CPressure::InclinedWavePressure(1, false, -5.0f, 1.0f, 1, T, m, L, 1.0f, false, 1.0f), below, 1e-4);
  // In the wave's reach on the negative side the value fades by (T - z) / H2.
  const double z2 = 6.0;
  const double reach = 10.05525 * ((y / 20.0) * 4.0 * std::exp(-2.0 * SeaPi * (T - z2) / L) + y * 0.3 * std::exp(-SeaPi * (T - z2) / L)) *
                       (T - z2) / 5.0;
  EXPECT_NEAR(CPressure::InclinedWavePressure(1, false, -5.0f, 6.0f, 1, T, m, L, 1.0f, false, 1.0f), reach, 1e-4);
}

TEST_F(SeaPressure, LongShipFillsEverySlotWithTheMirroredInclinedCases)
{
  ShortShip ship;
  ship.bsd.Sd[1] = 120.0f; // long
  ship.run.Global.Motions.Breadth = {0.0f, 14.0f, 13.0f, 0.0f};
  ship.run.Global.Motions.RollAmplitude = {0.0f, 0.25f, 0.3f, 0.0f};
  CPressure::PressureSet set1{}, set2{};
  const float y = 6.0f, z = 2.0f;
  CPressure::SeaPressures(2, y, z, false, set1, set2, ship.bsd, ship.section, ship.run);
  const ShipMotions& m = ship.run.Global.Motions;
  const float T = 3.0f, r = 3.0f / 5.0f;
  EXPECT_NEAR(set1[0], 10.05525 * (T - z), 1e-4);
  EXPECT_FLOAT_EQ(set2[0], 0.0f);
  struct Case { std::size_t slot; float y; int f; };
  const Case cases[] = {{5, y, 1}, {6, -y, 1}, {7, y, 2}, {8, -y, 2}};
  for (const Case& c : cases) {
    EXPECT_FLOAT_EQ(set1[c.slot], CPressure::InclinedWavePressure(2, false, c.y, z, c.f, T, m, 120.0f, 1.0f, false, 1.0f)) << c.slot;
    EXPECT_FLOAT_EQ(set2[c.slot], CPressure::InclinedWavePressure(2, false, c.y, z, c.f, T, m, 120.0f, 1.0f, true, r)) << c.slot;
  }
  EXPECT_LT(set1[2], 0.0f); // kind 2 below the waterline pulls
  EXPECT_NE(set1[6], set1[5]);
}

class SeaPressureExample : public RuleRunTest
{
};

TEST_F(SeaPressureExample, StaticPressureAtTheBottomOfItemOne)
{
  load(1);
  choose({7});
  CManagerGeneral::Run(globals);
  CPressure::PressureSet set1{}, set2{};
  CPressure::SeaPressures(1, 5.0f, 0.0f, false, set1, set2, globals.Bsd, globals.Section, globals.Run);
  EXPECT_NEAR(set1[0], 142.78455, 1e-3);
  EXPECT_GT(set1[1], 0.0f);
}

TEST_F(SeaPressureExample, StaticBottomPressureInThePlatePanelTrace)
{
  load(1);
  choose({7});
  CManagerGeneral::Run(globals);
  KespRule::RuleRunResults& run = globals.Run;
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "vh-pressures-trace";
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  run.Files = {};
  run.Files.Folder = folder.string() + "/";
  CRuleKernel::LoadPartialSafetyFactors(run.Options.PsfKind, run.Global.Psf, folder.string());
  BulbTable bulbs;
  FIBulbData::LoadBulbData(bulbs, globals.Bsd, globals.DataFolder);
  KespRule::CLocalCriteria::Run(globals.Bsd, globals.Section, run, bulbs);
  std::ifstream in(folder / "pressures.txt", std::ios::binary);
  ASSERT_TRUE(in.is_open());
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_NE(text.find("142.785"), std::string::npos);
  std::filesystem::remove_all(folder);
}

} // namespace
