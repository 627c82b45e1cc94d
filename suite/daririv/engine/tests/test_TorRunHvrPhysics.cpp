// The rule loads on the beam model, analysed: with the aft end clamped the
// hull is a cantilever, so the forces the analysis finds along it are the
// rule curves themselves, whatever the sections; and a closed tube twists
// as St-Venant torsion says.

#include "BsdRecord.h"
#include "Hvr32Global.h"
#include "TorRunHvr.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {
constexpr double TorRunShearModulusG = 79230776.0; // kN/m², the analysis's own

BsdRecord torRunTubeShip()
{
  BsdRecord bsd;
  bsd.Sd[1] = 100.0f; // L
  bsd.Sd[2] = 16.0f;  // B
  bsd.Sd[6] = 6.0f;   // T
  bsd.Sd[9] = 0.7f;   // CB
  bsd.SdN[2] = 1;     // unrestricted navigation
  return bsd;
}

// A closed square tube a x a with walls of thickness t: St-Venant constant
// a³ t.
Hvr32::TY_ThinWallSection torRunSquareTube(float a, float t, float area = 0.0f)
{
  Hvr32::TY_ThinWallSection s;
  s.FullSection = 1;
  const float h = a / 2.0f;
  s.Nodes = {{-h, -h, area}, {h, -h, area}, {h, h, area}, {-h, h, area}};
  s.NodeCount = 4;
  s.Elements = {{1, 2, t}, {2, 3, t}, {3, 4, t}, {4, 1, t}};
  s.ElementCount = 4;
  return s;
}

// A hull-like open section: a U of breadth b and depth h, open at the top,
// with a deck stringer on each side.
Hvr32::TY_ThinWallSection torRunOpenHull(float b, float h, float t)
{
  Hvr32::TY_ThinWallSection s;
  s.FullSection = 1;
  const float y = b / 2.0f, w = b / 5.0f;
  s.Nodes = {{-y + w, h, 0.0f}, {-y, h, 0.0f}, {-y, 0.0f, 0.0f}, {y, 0.0f, 0.0f}, {y, h, 0.0f}, {y - w, h, 0.0f}};
  s.NodeCount = 6;
  s.Elements = {{1, 2, t}, {2, 3, t}, {3, 4, t}, {4, 5, t}, {5, 6, t}};
  s.ElementCount = 5;
  return s;
}

struct TorRunAnalysed
{
  DaririvModel model;
  Hvr32::TY_BeamModel beam;
  Hvr32::HvrGlobalInput input;
  Hvr32::HvrGlobalOutput output;
  int result = 0;
};

// Holds between the limits, hold i on section `sectionOf[i]`, analysed
// under the rule loads with the run's restraints.
TorRunAnalysed torRunAnalyse(const BsdRecord& bsd, DaririvModel model, const std::vector<float>& limits,
                             const std::vector<Hvr32::TY_ThinWallSection>& sections, const std::vector<std::int16_t>& sectionOf)
{
  TorRunAnalysed a;
  model.Holds.resize(1);
  for (std::size_t i = 0; i + 1 < limits.size(); ++i) {
    DaririvHold hold;
    hold.Xst = limits[i];
    hold.Xend = limits[i + 1];
    model.Holds.push_back(hold);
  }
  a.model = model;
  a.beam.Stations = limits;
  a.beam.NHolds = static_cast<std::int16_t>(limits.size() - 1);
  a.beam.Holds.assign(limits.size() - 1, Hvr32::TY_BeamHold{});
  for (auto& hold : a.beam.Holds) {
    hold.DiagNode1 = 1;
    hold.DiagNode2 = 3;
  }
  a.beam.HoldSection = sectionOf;
  a.beam.NSect = static_cast<std::int16_t>(sections.size());
  a.beam.AftCodes.fill(1);
  a.beam.ForeCodes = {0, 0, 0, 0, 0, 0, 1};
  TorRunHvr::ComputeLoads(bsd, a.model, a.beam);
  const TorRunHvr::OutputStations stations = TorRunHvr::PlaceOutputStations(a.model);
  a.input.NOut = stations.NX;
  for (std::size_t k = 1; k <= 50; ++k)
    a.input.XOut[k - 1] = stations.Xout[k];
  TorRunHvr::ComputeRuleLoads(bsd, a.model);
  a.result = Hvr32::hvr32glo(a.beam, sections, a.output, a.input, "/tmp/", 0);
  return a;
}

float torRunPeakOf(const DaririvModel& m, int c, bool torque)
{
  const auto& e = torque ? m.RuleTorqueExtremes : m.RuleShearExtremes;
  return std::max(std::fabs(e[static_cast<std::size_t>(c)][1]), std::fabs(e[static_cast<std::size_t>(c)][2]));
}

DaririvModel torRunContainerModel()
{
  DaririvModel model;
  model.CtnNRow = 6;
  model.CtnNTier = 3;
  return model;
}
} // namespace

// The analysis gives the horizontal shear force with the rule curve's sign
// and the torque with the opposite one: the loads follow the rule, which
// puts the horizontal load per metre at minus the slope of its curve and
// the torque per metre at plus the slope of its own.
TEST(TorRunHvrPhysics, TheCantileverCarriesTheRuleCurvesWhateverTheSections)
{
  struct Case
  {
    const char* name;
    DaririvModel model;
    std::vector<float> limits;
    std::vector<Hvr32::TY_ThinWallSection> sections;
    std::vector<std::int16_t> sectionOf;
  };
  DaririvModel userPeak = torRunContainerModel();
  userPeak.CtnIsUser = SuiteTrue;
  userPeak.CtnUser = 30000.0f;
  userPeak.XUser = 62.0f; // inside a segment, not at a station
  const std::vector<Case> cases = {
      {"one tube over the ship", torRunContainerModel(), {0.0f, 100.0f}, {torRunSquareTube(8.0f, 0.02f)}, {1}},
      {"open holds amidships", torRunContainerModel(), {20.0f, 45.0f, 60.0f, 80.0f}, {torRunOpenHull(16.0f, 10.0f, 0.03f)}, {1, 1, 1}},
      {"user's peak off the middle",
       userPeak,
       {10.0f, 40.0f, 70.0f, 95.0f},
       {torRunSquareTube(8.0f, 0.025f), torRunSquareTube(6.0f, 0.02f, 0.01f)},
       {1, 2, 2}},
  };
  const BsdRecord bsd = torRunTubeShip();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const TorRunAnalysed a = torRunAnalyse(bsd, c.model, c.limits, c.sections, c.sectionOf);
    ASSERT_EQ(a.result, -1);
    for (int lc : {1, 2}) {
      const float peak = torRunPeakOf(a.model, lc, false);
      ASSERT_GT(peak, 100.0f);
      for (std::size_t k = 1; k <= 50; ++k)
        EXPECT_NEAR(a.input.Forces[static_cast<std::size_t>(lc - 1)][k - 1][1], a.model.RuleShearForce[k][static_cast<std::size_t>(lc)],
                    0.01f * peak)
            << "case " << lc << " station " << k;
    }
    const float peak = torRunPeakOf(a.model, 3, true);
    ASSERT_GT(peak, 1000.0f);
    for (std::size_t k = 1; k <= 50; ++k) {
      const auto& f = a.input.Forces[2][k - 1];
      EXPECT_NEAR(f[3] + f[4], -a.model.RuleTorque[k][3], 0.01f * peak) << "station " << k;
    }
  }
}

TEST(TorRunHvrPhysics, TheUsersContainerPeakIsTheTorqueAtItsAbscissa)
{
  // C = 2 CtnUser: the triangle's peak is CtnUser itself.
  DaririvModel model;
  model.CtnIsUser = SuiteTrue;
  model.CtnUser = 20000.0f;
  model.XUser = 50.0f;
  const TorRunAnalysed a = torRunAnalyse(torRunTubeShip(), model, {0.0f, 50.0f, 100.0f}, {torRunSquareTube(8.0f, 0.02f)}, {1, 1});
  ASSERT_EQ(a.result, -1);
  // Station 25 is the last one of hold 1, at 49.5 m.
  ASSERT_NEAR(a.input.XOut[24], 49.5f, 1e-4f);
  const auto& f = a.input.Forces[2][24];
  EXPECT_NEAR(-(f[3] + f[4]), 20000.0 * 49.5 / 50.0, 50.0);
}

TEST(TorRunHvrPhysics, ATubeUnderTheContainerTorqueTwistsByCLOverFourGJ)
{
  const float a = 8.0f, t = 0.02f;
  const double J = double(a) * a * a * t; // closed square tube
  DaririvModel model = torRunContainerModel();
  const BsdRecord bsd = torRunTubeShip();
  const TorRunAnalysed run = torRunAnalyse(bsd, model, {0.0f, 25.0f, 50.0f, 75.0f, 100.0f}, {torRunSquareTube(a, t)}, {1, 1, 1, 1});
  ASSERT_EQ(run.result, -1);
  EXPECT_NEAR(run.output.SectionProperties[11][0], J, 1e-3 * J);
  const double C = TorRunHvr::GetLoadParameters(bsd, run.model).Terms.Container;
  ASSERT_NEAR(C, 31.4 * 16 * 6 * 3, 0.1);
  const double L = 100.0;
  // The last station lies 0.25 m short of the fore end, where the torque
  // is almost 0: the twist there is θ(L) less C d² / (2 L G J).
  const double d = 0.25;
  const double expected = C * L / (4.0 * TorRunShearModulusG * J) - C * d * d / (2.0 * L * TorRunShearModulusG * J);
  const double twist = run.output.Displacements[2][49][3];
  EXPECT_NEAR(std::fabs(twist), expected, 0.005 * expected);
  // Twisted against the rule's torque, as the internal torque is.
  EXPECT_LT(twist, 0.0);
}
