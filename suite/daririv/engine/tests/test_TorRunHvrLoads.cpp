// The load parameters, the loads on the segments and at the ends of the
// beam model, and the rule curves of the loads window.

#include "BsdRecord.h"
#include "SuiteProgram.h"
#include "TorRunHvr.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {
BsdRecord torRunLoadShip()
{
  BsdRecord bsd;
  bsd.Sd[1] = 200.0f; // L
  bsd.Sd[2] = 32.0f;  // B
  bsd.Sd[6] = 11.0f;  // T
  bsd.Sd[9] = 0.5f;   // CB, below the rule's lower bound
  bsd.SdN[2] = 2;     // navigation coefficient 0.9
  return bsd;
}

DaririvModel torRunHoldsBetween(DaririvModel model, std::initializer_list<float> limits)
{
  model.Holds.resize(1);
  const std::vector<float> x(limits);
  for (std::size_t i = 0; i + 1 < x.size(); ++i) {
    DaririvHold hold;
    hold.Xst = x[i];
    hold.Xend = x[i + 1];
    model.Holds.push_back(hold);
  }
  return model;
}

Hvr32::TY_BeamModel torRunLoaded(const BsdRecord& bsd, const DaririvModel& model)
{
  Hvr32::TY_BeamModel beam;
  for (std::size_t i = 1; i < model.Holds.size(); ++i)
    beam.Stations.push_back(model.Holds[i].Xst);
  beam.Stations.push_back(model.Holds.back().Xend);
  TorRunHvr::ComputeLoads(bsd, model, beam);
  return beam;
}

// The resultant of a load component over the beam, both ends and the
// segments' trapezoids, and the sum of the loads' sizes that measures it.
struct TorRunResultant
{
  double Sum = 0.0, Size = 0.0;
};

TorRunResultant torRunResultant(const Hvr32::TY_BeamModel& beam, std::size_t c, std::size_t component)
{
  const Hvr32::TY_BeamLoadCase& loads = beam.LoadCases[c];
  TorRunResultant r;
  for (const auto& point : loads.PointLoads) {
    r.Sum += point[component];
    r.Size += std::fabs(point[component]);
  }
  for (std::size_t k = 0; k < 50; ++k) {
    const double length = beam.SegmentX[k][1] - beam.SegmentX[k][0];
    const double q = 0.5 * (loads.SegmentStart[k][component] + loads.SegmentEnd[k][component]) * length;
    r.Sum += q;
    r.Size += std::fabs(q);
  }
  return r;
}

struct TorRunMilitarySwitch
{
  explicit TorRunMilitarySwitch(bool on) : saved(SuiteProgram::state().MilitaryMode) { SuiteProgram::state().MilitaryMode = on; }
  ~TorRunMilitarySwitch() { SuiteProgram::state().MilitaryMode = saved; }
  bool saved;
};
} // namespace

TEST(TorRunHvrLoads, LoadParametersAreTheRuleOnesOrTheUsers)
{
  struct Case
  {
    const char* name;
    bool military;
    DaririvModel model;
    float H, Cw, C, Xc;
  };
  const double ruleH = 8.13 - std::pow((250.0 - 140.0) / 125.0, 3.0);
  DaririvModel users;
  users.HIsUser = users.CwIsUser = users.CtnIsUser = SuiteTrue;
  users.HUser = 6.5f;
  users.CwUser = 0.9f;
  users.CtnUser = 12000.0f;
  users.XUser = 80.0f;
  users.CtnNRow = 10;
  users.CtnNTier = 2;
  DaririvModel capped;
  capped.CwRule = 0.7f;
  DaririvModel containers;
  containers.CtnNRow = 10;
  containers.CtnNTier = 2;
  const Case cases[] = {
      {"rule", false, DaririvModel{}, float(ruleH), 0.735f, 0.0f, 100.0f},
      {"military", true, DaririvModel{}, float(ruleH), 0.64f, 0.0f, 100.0f},
      {"capped by the model's rule value", false, capped, float(ruleH), 0.7f, 0.0f, 100.0f},
      {"rule containers", false, containers, float(ruleH), 0.735f, 31.4f * 32.0f * 20.0f, 100.0f},
      // C is twice the user's peak torque.
      {"the user's", false, users, 6.5f, 0.9f, 24000.0f, 80.0f},
  };
  for (const Case& c : cases) {
    TorRunMilitarySwitch military(c.military);
    const TorRunHvr::LoadParameters p = TorRunHvr::GetLoadParameters(torRunLoadShip(), c.model);
    EXPECT_NEAR(p.H, c.H, 1e-4f) << c.name;
    EXPECT_NEAR(p.Cw, c.Cw, 1e-5f) << c.name;
    EXPECT_NEAR(p.Terms.Torsional, 0.38f * 32.0f * 32.0f * c.Cw * c.Cw, 1e-2f) << c.name;
    EXPECT_NEAR(p.Terms.Horizontal, 2.8f * 11.0f * 0.5f, 1e-5f) << c.name;
    EXPECT_NEAR(p.Terms.Container, c.C, 1e-1f) << c.name;
    EXPECT_FLOAT_EQ(p.Xc, c.Xc) << c.name;
  }
}

TEST(TorRunHvrLoads, EveryCaseIsInEquilibrium)
{
  DaririvModel user;
  user.CtnIsUser = SuiteTrue;
  user.CtnUser = 15000.0f;
  user.XUser = 123.0f;
  DaririvModel aft = user;
  aft.XUser = 0.0f;
  DaririvModel rule;
  rule.CtnNRow = 8;
  rule.CtnNTier = 4;
  const BsdRecord bsd = torRunLoadShip();
  for (const DaririvModel& m : {torRunHoldsBetween(rule, {30.0f, 80.0f, 150.0f}), torRunHoldsBetween(user, {20.0f, 60.0f, 110.0f, 170.0f}),
                                torRunHoldsBetween(aft, {0.0f, 100.0f, 200.0f})}) {
    const Hvr32::TY_BeamModel beam = torRunLoaded(bsd, m);
    ASSERT_EQ(beam.NLoadCase, 3);
    ASSERT_EQ(beam.NPoint, 2);
    EXPECT_EQ(beam.PointX[0], m.Holds[1].Xst);
    EXPECT_EQ(beam.PointX[1], m.Holds.back().Xend);
    for (std::size_t c = 0; c < 3; ++c) {
      // The trapezoids of the wave loads miss a little of the sine's area;
      // the containers' loads are constant on each segment.
      const double within = c < 2 ? 2e-3 : 1e-5;
      const TorRunResultant horizontal = torRunResultant(beam, c, 1), torque = torRunResultant(beam, c, 3);
      EXPECT_NEAR(horizontal.Sum, 0.0, within * horizontal.Size) << "case " << c + 1 << " Xc " << m.XUser;
      EXPECT_NEAR(torque.Sum, 0.0, within * torque.Size) << "case " << c + 1 << " Xc " << m.XUser;
      EXPECT_GT(torque.Size, 1000.0);
    }
    // The containers load neither the horizontal nor the other components.
    for (std::size_t k = 0; k < 50; ++k)
      EXPECT_EQ(beam.LoadCases[2].SegmentStart[k][1], 0.0f);
  }
}

TEST(TorRunHvrLoads, EndLoadsAreTheRuleValuesAtTheEnds)
{
  // By hand, L 200, H 7.7797 (rule at L 200), n 0.9, Kh 15.4, Kt 0.38 ·
  // 32² · 0.735² = 210.21; at Xa 50: sin(π/2) = 1, 1 - cos = 1; at Xf
  // 150: sin(3π/2) = -1, 1 - cos = 1.
  const BsdRecord bsd = torRunLoadShip();
  const Hvr32::TY_BeamModel beam = torRunLoaded(bsd, torRunHoldsBetween(DaririvModel{}, {50.0f, 150.0f}));
  const double H = 8.13 - std::pow(110.0 / 125.0, 3.0);
  const double k1 = H * 200.0 / 4.0 * 0.9, Kh = 15.4, Kt = 0.38 * 32 * 32 * 0.735 * 0.735, lever = 0.6 * 11.0;
  const auto& case1 = beam.LoadCases[0].PointLoads;
  EXPECT_NEAR(case1[0][1], -k1 * Kh, 0.5);                     // aft: minus the shear curve
  EXPECT_NEAR(case1[0][3], k1 * Kt + lever * k1 * Kh, 2.0);    // aft: the torque curve and the lever
  EXPECT_NEAR(case1[1][1], -k1 * Kh, 0.5);                     // fore: the shear curve
  EXPECT_NEAR(case1[1][3], -(k1 * Kt - lever * k1 * Kh), 2.0); // fore: the opposite of the torque
  const auto& case2 = beam.LoadCases[1].PointLoads;
  EXPECT_NEAR(case2[0][1], k1 * Kh, 0.5);
  EXPECT_NEAR(case2[0][3], k1 * Kt - lever * k1 * Kh, 2.0);
  EXPECT_NEAR(case2[1][1], k1 * Kh, 0.5);
  EXPECT_NEAR(case2[1][3], -(k1 * Kt + lever * k1 * Kh), 2.0);
}

TEST(TorRunHvrLoads, ContainerIntensitiesAreTheTriangleSlopesAndTheForeEndTakesTheOppositeTorque)
{
  // Peak CtnUser = 10000 at 60 m: C 20000, slopes 10000 / 60 aft of it and
  // -10000 / 140 forward; the segments of 2 m from 40 m put 60 m at the
  // end of the tenth.
  DaririvModel m;
  m.CtnIsUser = SuiteTrue;
  m.CtnUser = 10000.0f;
  m.XUser = 60.0f;
  const Hvr32::TY_BeamModel beam = torRunLoaded(torRunLoadShip(), torRunHoldsBetween(m, {40.0f, 100.0f, 140.0f}));
  const auto& c3 = beam.LoadCases[2];
  EXPECT_NEAR(c3.PointLoads[0][3], 10000.0 * 40.0 / 60.0, 0.5);
  EXPECT_NEAR(c3.PointLoads[1][3], -10000.0 * 60.0 / 140.0, 0.5);
  for (std::size_t k = 0; k < 50; ++k) {
    const double slope = k < 10 ? 10000.0 / 60.0 : -10000.0 / 140.0;
    EXPECT_NEAR(c3.SegmentStart[k][3], slope, 1e-2) << k;
    EXPECT_NEAR(c3.SegmentEnd[k][3], slope, 1e-2) << k;
  }
  // With the peak inside a segment, that segment takes the mean slope: the
  // torque it adds is the triangle's rise and fall across it.
  m.XUser = 61.5f; // inside the segment from 60 to 62 m
  const Hvr32::TY_BeamModel across = torRunLoaded(torRunLoadShip(), torRunHoldsBetween(m, {40.0f, 100.0f, 140.0f}));
  const double rise = 10000.0 * (1.0 - 60.0 / 61.5), fall = 10000.0 * (62.0 - 61.5) / (200.0 - 61.5);
  EXPECT_NEAR(across.LoadCases[2].SegmentStart[10][3] * 2.0, rise - fall, 1e-1);
  EXPECT_EQ(across.LoadCases[2].SegmentStart[10][3], across.LoadCases[2].SegmentEnd[10][3]);
}

TEST(TorRunHvrLoads, RuleCurvesAtTheStationsWithTheirExtremes)
{
  const BsdRecord bsd = torRunLoadShip();
  DaririvModel m = torRunHoldsBetween(DaririvModel{}, {0.0f, 100.0f, 200.0f});
  m.CtnNRow = 10;
  m.CtnNTier = 2;
  TorRunHvr::ComputeRuleLoads(bsd, m);
  const TorRunHvr::OutputStations s = TorRunHvr::PlaceOutputStations(m);
  const double H = 8.13 - std::pow(110.0 / 125.0, 3.0);
  const double k1 = H * 200.0 / 4.0 * 0.9, Kh = 15.4, Kt = 0.38 * 32 * 32 * 0.735 * 0.735;
  const double twoPi = 6.283186;
  for (std::size_t k = 1; k <= 50; ++k) {
    const double x = s.Xout[k];
    EXPECT_NEAR(m.RuleShearForce[k][1], k1 * Kh * std::sin(twoPi * x / 200.0), 0.5) << k;
    EXPECT_NEAR(m.RuleTorque[k][1], k1 * Kt * (1.0 - std::cos(twoPi * x / 200.0)), 2.0) << k;
    EXPECT_NEAR(m.RuleShearForce[k][2], k1 * Kh * std::sin(twoPi * (200.0 - x) / 200.0), 0.5) << k;
    EXPECT_NEAR(m.RuleTorque[k][3], 20096.0 * (x < 100.0 ? x / 200.0 : 1.0 - x / 200.0), 0.5) << k;
  }
  // The largest torque of case 1 is near amidships, the smallest at the
  // first station; case 3's peak is C / 2 at the stations nearest 100 m.
  EXPECT_NEAR(m.RuleTorqueExtremes[1][1], 2.0 * k1 * Kt, 0.01 * k1 * Kt);
  EXPECT_NEAR(m.RuleTorqueExtremes[1][2], m.RuleTorque[1][1], 0.01f);
  EXPECT_NEAR(m.RuleShearExtremes[1][1], k1 * Kh, 0.01 * k1 * Kh);
  EXPECT_NEAR(m.RuleShearExtremes[1][2], -k1 * Kh, 0.01 * k1 * Kh);
  EXPECT_NEAR(m.RuleTorqueExtremes[3][1], 20096.0 * 99.0 / 200.0, 0.5);
}

TEST(TorRunHvrLoads, TheUsersContainerAtTheAftEndLeavesTheCurveAsItWas)
{
  DaririvModel m = torRunHoldsBetween(DaririvModel{}, {0.0f, 200.0f});
  m.CtnIsUser = SuiteTrue;
  m.CtnUser = 5000.0f;
  m.XUser = 0.0f;
  m.RuleTorque[7][3] = 123.0f;
  TorRunHvr::ComputeRuleLoads(torRunLoadShip(), m);
  EXPECT_EQ(m.RuleTorque[7][3], 123.0f);
  // The wave cases are computed all the same.
  EXPECT_NE(m.RuleTorque[7][1], 0.0f);
}
