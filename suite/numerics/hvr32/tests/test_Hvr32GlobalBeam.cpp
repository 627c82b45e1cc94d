// The global ship-beam analysis on uniform beams of closed tubes and open
// I-beams, against the closed forms of a cantilever, and its failure paths.

#include "Hvr32BeamModels.h"
#include "Hvr32BeamWork.h"
#include "Hvr32Global.h"

#include "WinPrompts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numeric>
#include <string>

namespace {
using namespace Hvr32BeamModels;
using Hvr32::BeamMaterial::E;
using Hvr32::BeamMaterial::G;

// The analysis up to its results, with the message boxes kept.
struct BeamRun
{
  // Members are constructed before the constructor's body calls analyseBeam, so a message raised
  // by the analysis is caught here.
  WinPrompts::ScriptedPrompts prompts;
  BeamWork work;
  int status = 0;
  BeamRun(const TY_BeamModel& model, const std::vector<TY_ThinWallSection>& sections, const HvrGlobalInput& input)
  {
    status = analyseBeam(model, sections, input, 0, work);
  }
  // Gives the first message only, or an empty string when there was none; the tests print it when
  // the status is not 0.
  std::string message() const { return prompts.messages.empty() ? std::string() : prompts.messages.front().text; }
};

TEST(Hvr32GlobalBeam, EndTorqueOnAClosedTubeTwistsAsTLOverGJ)
{
  // A square tube has no warping stiffness: every hold is St-Venant only
  // (regime 13) and the twist grows linearly to T·L/(G·J).
  TY_BeamModel model = uniformBeam(4, 10.0);
  // Component 4 is the torque, put at the last station, x = 40, in load case 1.
  loadAtForeEnd(model, 4, 1000.0f);
  model.Holds[0].DiagNode2 = 3; // from (-2, -2) aft to (2, 2) forward
  const BeamRun run(model, {centredTube(4.0, 4.0, 0.02)}, outputsAt({0, 20, 40}));
  ASSERT_EQ(run.status, 0) << run.message();
  const auto& s = run.work.sections[0].constants;
  ASSERT_EQ(run.work.holds[0].shape.regime, NoWarping);
  // The outputs lie at 0, 20 and 40 m, so the twist, column 3, must be 0, half and the whole of
  // this value.
  const double expected = 1000.0 * 40.0 / (G * s.J);
  const auto& d = run.work.loadCases[0].beamDisplacements;
  EXPECT_NEAR(d[2][3], expected, 1e-9 * expected);
  EXPECT_NEAR(d[1][3], expected / 2, 1e-9 * expected);
  EXPECT_NEAR(d[0][3], 0.0, 1e-12 * expected);
  // The pure torque carries the whole load everywhere.
  EXPECT_NEAR(run.work.loadCases[0].forces[1][3], 1000.0, 1e-6);
  // The hatch diagonal of hold 1: its fore corner turns with the twist of
  // station 2 about the centre, its aft corner stays.
  const double theta = expected / 4;
  const auto& diagonal = run.work.loadCases[0].diagonals[0];
  // A twist θ moves the fore corner (2, 2) by −z·θ = −2θ sideways and y·θ = 2θ upwards.
  EXPECT_NEAR(diagonal[4], -2 * theta, 1e-9 * theta);
  EXPECT_NEAR(diagonal[5], 2 * theta, 1e-9 * theta);
  EXPECT_NEAR(diagonal[1], 0.0, 1e-12 * theta);
  // The diagonal spans 4 m across, 10 m along and 4 m up: 16 + 100 + 16 = 132.
  const double undeformed = std::sqrt(132.0);
  EXPECT_DOUBLE_EQ(diagonal[7], undeformed);
  // The terms linear in θ cancel, since (4 − 2θ)² + (4 + 2θ)² = 32 + 8θ². The elongation is thus a
  // small difference of two nearly equal lengths, which is why its tolerance is wider than the
  // others.
  const double deformed = std::sqrt(std::pow(4 - 2 * theta, 2) + 100 + std::pow(4 + 2 * theta, 2));
  EXPECT_NEAR(diagonal[6], deformed - undeformed, 1e-4 * (deformed - undeformed));
}

TEST(Hvr32GlobalBeam, EndShearOnACantileverBendsAndShearsAsTimoshenko)
{
  TY_BeamModel model = uniformBeam(3, 10.0);
  // Component 3 is the vertical force. The aft end is clamped and the fore end holds only its
  // warping, so the beam bends as a cantilever.
  loadAtForeEnd(model, 3, 500.0f);
  const BeamRun run(model, {centredTube(4.0, 6.0, 0.02)}, outputsAt({0, 15, 30, 33}));
  ASSERT_EQ(run.status, 0) << run.message();
  const auto& s = run.work.sections[0].constants;
  const double L = 30.0, P = 500.0;
  // The effective shear area comes from the section analysis as Izz²/Kzz, the form that the shear
  // deflection P·L/(G·A) needs.
  const double shearArea = s.Izz * s.Izz / s.Kzz;
  // The tip deflection is the sum of the bending part P·L³/(3·E·I) and the shear part.
  const double expected = P * L * L * L / (3 * E * s.Izz) + P * L / (G * shearArea);
  const auto& results = run.work.loadCases[0];
  EXPECT_NEAR(results.beamDisplacements[2][2], expected, 1e-8 * expected);
  // The vertical shear force is the load all along, also at an abscissa
  // beyond the fore end, which is evaluated in the last hold.
  for (int p : {1, 2, 3})
    EXPECT_NEAR(std::abs(results.forces[static_cast<std::size_t>(p)][2]), P, 1e-6 * P) << p;
  EXPECT_EQ(run.work.outputs[3].hold, 2);
  // Counted from the aft station of hold 3: 33 − 20 = 13, past the hold's own length of 10.
  EXPECT_DOUBLE_EQ(run.work.outputs[3].xi, 13.0);
  // The bending moment falls linearly to 0 at the free end.
  EXPECT_NEAR(std::abs(results.forces[0][5]), P * L, 1e-6 * P * L);
  // At x = 15 half the lever arm is left, so the moment is half the clamping moment. Magnitudes
  // are compared, which leaves the sign convention out of this test.
  EXPECT_NEAR(std::abs(results.forces[1][5]), P * L / 2, 1e-6 * P * L);
  EXPECT_NEAR(results.forces[2][5], 0.0, 1e-6 * P * L);
}

TEST(Hvr32GlobalBeam, ReactionsStandOnlyAtHeldDegreesOfFreedomAndBalanceTheLoads)
{
  TY_BeamModel model = uniformBeam(3, 8.0);
  model.NPoint = 2;
  model.PointX = {12.0f, 24.0f}; // inside hold 2, and the fore end
  model.LoadCases[0].PointLoads[0] = {10.0f, 20.0f, -30.0f, 40.0f, 0, 0, 0};
  model.LoadCases[0].PointLoads[1] = {0, -5.0f, 7.0f, 3.0f, 0, 0, 0};
  model.NSegment = 1;
  // The segment runs from 4 to 20 m over holds of 8 m: it starts inside hold 1, covers hold 2 and
  // ends inside hold 3.
  model.SegmentX[0] = {4.0f, 20.0f};
  model.LoadCases[0].SegmentStart[0] = {1.0f, 2.0f, 3.0f, 4.0f};
  model.LoadCases[0].SegmentEnd[0] = {2.0f, -1.0f, 5.0f, 1.0f};
  const BeamRun run(model, {centredIBeam(2.0, 3.0, 0.03, 0.02)}, outputsAt({0, 12, 24}));
  ASSERT_EQ(run.status, 0) << run.message();
  const std::vector<bool> held = restrainedDofs(run.work);
  const auto& results = run.work.loadCases[0];
  double largest = 0.0;
  for (double r : results.reactions)
    largest = std::max(largest, std::abs(r));
  // The tolerances below are relative to the largest reaction and would mean nothing if the
  // reactions were all 0.
  ASSERT_GT(largest, 1.0);
  for (std::size_t d = 0; d < held.size(); ++d) {
    // At a free degree of freedom the reaction is the residual of the equilibrium, so it must
    // vanish but for rounding.
    if (!held[d]) {
      EXPECT_NEAR(results.reactions[d], 0.0, 1e-7 * largest) << "dof " << d + 1;
    }
  }
  // Axial, horizontal and vertical: the reactions take the resultants.
  const double applied[3] = {10.0 + 24.0, 20.0 - 5.0 + 8.0, -30.0 + 7.0 + 64.0};
  for (int c = 0; c < 3; ++c) {
    double sum = 0.0;
    for (int s = 0; s < 4; ++s)
      sum += results.reactions[static_cast<std::size_t>(7 * s + c)];
    EXPECT_NEAR(sum, -applied[c], 1e-7 * largest) << "component " << c + 1;
  }
}

TEST(Hvr32GlobalBeam, TheTorsionProgramsRestraintsHoldAnOpenBeamInWarpingTorsion)
{
  TY_BeamModel model = uniformBeam(4, 6.0);
  loadAtForeEnd(model, 4, 10.0f);
  const BeamRun run(model, {centredIBeam(2.0, 3.0, 0.03, 0.02)}, outputsAt({0, 12, 24}));
  ASSERT_EQ(run.status, 0) << run.message();
  // The open section must take one of the regimes with warping; the closed tube of the first test
  // does not.
  EXPECT_NE(run.work.holds[0].shape.regime, NoWarping);
  // No closed form is compared here: the twist at the fore end has only to be finite and to follow
  // the sign of the torque.
  const double twist = run.work.loadCases[0].beamDisplacements[2][3];
  EXPECT_TRUE(std::isfinite(twist));
  EXPECT_GT(twist, 0.0);
}

TEST(Hvr32GlobalBeam, AStationWhereNoHoldHasWarpingStiffnessHasItsWarpingHeld)
{
  // Two open holds around two closed ones: the station between the closed
  // ones has no warping stiffness and is held; the others stay free.
  TY_BeamModel model = uniformBeam(4, 10.0);
  model.NSect = 2;
  // Section 1 is the open I-beam and section 2 the closed tube.
  model.HoldSection = {1, 2, 2, 1};
  loadAtForeEnd(model, 4, 10.0f);
  const std::vector<TY_ThinWallSection> sections{centredIBeam(2.0, 3.0, 0.03, 0.02), centredTube(4.0, 4.0, 0.02)};
  {
    const BeamRun run(model, sections, outputsAt({0, 40}));
    ASSERT_EQ(run.status, 0) << run.message();
    const std::vector<bool> held = restrainedDofs(run.work);
    // Indices 6, 13, 20, 27 and 34 are the seventh, warping, degree of freedom of the five
    // stations. The two ends are held by the model's own restraint codes, the middle one because
    // closed holds meet there.
    EXPECT_EQ(std::vector<bool>({held[6], held[13], held[20], held[27], held[34]}),
              std::vector<bool>({true, false, true, false, true}));
    EXPECT_GT(run.work.loadCases[0].beamDisplacements[1][3], 0.0);
  }
  // A closed hold at the fore end, open ones behind it: still solved, the
  // fore station's warping held.
  model.HoldSection = {1, 1, 1, 2};
  const BeamRun run(model, sections, outputsAt({0, 40}));
  ASSERT_EQ(run.status, 0) << run.message();
  EXPECT_TRUE(restrainedDofs(run.work)[34]);
  // The station between the last open hold and the closed one keeps its warping free, since the
  // open hold gives it stiffness.
  EXPECT_FALSE(restrainedDofs(run.work)[27]);
}

TEST(Hvr32GlobalBeam, ABeamWithoutRestraintsFailsAtTheFactorisation)
{
  TY_BeamModel model = uniformBeam(2, 10.0);
  // Without any restraint the beam can move as a rigid body. The stiffness matrix is then
  // singular, and the Cholesky factorisation meets a pivot that is not positive.
  model.AftCodes.fill(0);
  model.ForeCodes.fill(0);
  HvrGlobalOutput output;
  // A marker value: finding it unchanged after the call shows that the failed run wrote no
  // diagonal length.
  output.DiagonalLength.fill(-7.0f);
  HvrGlobalInput input = outputsAt({0, 20});
  WinPrompts::ScriptedPrompts prompts;
  const std::vector<TY_ThinWallSection> sections{centredIBeam(2.0, 3.0, 0.03, 0.02)};
  // hvr32glo answers 0 on failure; a successful run answers −1.
  EXPECT_EQ(hvr32glo(model, sections, output, input, "/tmp/", 0), 0);
  ASSERT_EQ(prompts.messages.size(), 1u);
  EXPECT_EQ(prompts.messages[0].text, "HVR32.DLL - GPGLOB: ERROR IN GSCHOL (TRIANGULARIZATION)");
  EXPECT_EQ(output.DiagonalLength[0], -7.0f);
}

TEST(Hvr32GlobalBeam, AFailingSectionStopsTheRunAndWritesNothing)
{
  TY_BeamModel model = uniformBeam(2, 10.0);
  loadAtForeEnd(model, 2, 1.0f);
  TY_ThinWallSection broken = centredTube(4.0, 4.0, 0.02);
  broken.Nodes[1] = broken.Nodes[0]; // element 1 of zero length
  HvrGlobalOutput output;
  // Results can go to three places, the output record, the forces in the input record and the
  // corners in the model, so each gets a marker.
  output.SectionProperties[0][0] = 42.0f;
  HvrGlobalInput input = outputsAt({0, 20});
  input.Forces[0][0][0] = 42.0f;
  model.Holds[0].AftCorner[0][0][0] = 42.0f;
  WinPrompts::ScriptedPrompts prompts;
  EXPECT_EQ(hvr32glo(model, std::vector<TY_ThinWallSection>{broken}, output, input, "", 0), 0);
  // Exactly one message: the run stops at the failing section and does not go on to report faults
  // that follow from it.
  ASSERT_EQ(prompts.messages.size(), 1u);
  EXPECT_EQ(prompts.messages[0].text, "HVR32.DLL - GPUNSZ: ERROR IN GSTRSZ: LENGTH OF PART EQUAL ZERO");
  EXPECT_EQ(output.SectionProperties[0][0], 42.0f);
  EXPECT_EQ(input.Forces[0][0][0], 42.0f);
  EXPECT_EQ(model.Holds[0].AftCorner[0][0][0], 42.0f);
}

TEST(Hvr32GlobalBeam, ASuccessfulRunWritesOnlyItsLoadCasesAndShowsEveryStep)
{
  TY_BeamModel model = uniformBeam(2, 10.0);
  loadAtForeEnd(model, 3, 100.0f);
  // Hold 1 keeps node 1 at both ends of its diagonal; hold 2 now joins two opposite corners of the
  // tube.
  model.Holds[1].DiagNode2 = 3;
  HvrGlobalOutput output;
  // The model has one load case, so these markers lie in the slots of a second one that the run
  // must leave alone.
  output.DiagonalElongation[1][0] = 42.0f;
  output.Displacements[1][0][0] = 42.0f;
  HvrGlobalInput input = outputsAt({0, 10, 20});
  input.Forces[1][0][0] = 42.0f;
  input.Reserved[0] = 'x';
  std::vector<std::string> texts;
  // The sink refers to the local list texts, so it has to be taken out again before that list is
  // destroyed. This is done directly after the call, before the checks.
  NumUtil::setStatusSink([&texts](NumUtil::WindowHandle, const char* text) { texts.emplace_back(text); });
  WinPrompts::ScriptedPrompts prompts;
  const std::vector<TY_ThinWallSection> sections{centredTube(4.0, 6.0, 0.02)};
  const int result = hvr32glo(model, sections, output, input, "/tmp/", 0);
  NumUtil::setStatusSink({});
  EXPECT_EQ(result, -1);
  EXPECT_TRUE(prompts.messages.empty());
  // The whole list is compared, so a step that is missing, repeated or out of order fails the
  // test.
  EXPECT_EQ(texts, std::vector<std::string>({"Initialisations ...",
                                             "Calculating geometric characteristics of the sections ...",
                                             "Calculating holds ...", "Calculating global characteristics ...",
                                             "Calculating equivalent nodal loads ...",
                                             "Global analysis of the ship beam ...", "Calculating local results ...",
                                             "Global stresses results ..."}));
  // Load case 1 written, the slots of load case 2 and the caller's bytes
  // untouched.
  EXPECT_GT(output.Displacements[0][2][2], 0.0f);
  EXPECT_GT(std::abs(input.Forces[0][0][5]), 0.0f);
  EXPECT_EQ(output.Displacements[1][0][0], 42.0f);
  EXPECT_EQ(output.DiagonalElongation[1][0], 42.0f);
  EXPECT_EQ(input.Forces[1][0][0], 42.0f);
  EXPECT_EQ(input.Reserved[0], 'x');
  // Hold 1's diagonal joins node 1 to itself: it is the hold's length.
  EXPECT_FLOAT_EQ(output.DiagonalLength[0], 10.0f);
  // The tube is 4 m wide and 6 m high and the hold 10 m long: √(100 + 16 + 36), about 12.33.
  EXPECT_FLOAT_EQ(output.DiagonalLength[1], std::sqrt(100.0f + 16.0f + 36.0f));
  EXPECT_GT(output.DiagonalElongation[0][1], 0.0f);
  EXPECT_NE(model.Holds[1].ForeCorner[0][0][2], 0.0f);
  // The section's properties: area and J of the tube.
  EXPECT_FLOAT_EQ(output.SectionProperties[0][0], 0.4f);
  // Bredt's formula 4·A²·t/s with the enclosed area 4·6 = 24 and the perimeter 20: 4·576·0.02/20 =
  // 2.304.
  EXPECT_NEAR(output.SectionProperties[11][0], 4 * 16.0 * 36.0 * 0.02 / 20.0, 1e-5);
}

TEST(Hvr32GlobalBeam, AConcentratedLoadInsideAHoldChangesOnlyThatHoldsOwnState)
{
  TY_BeamModel model = uniformBeam(3, 10.0);
  model.NPoint = 1;
  model.PointX[0] = 14.0f;
  model.LoadCases[0].PointLoads[0] = {5.0f, 1.0f, 2.0f, 3.0f, 0, 0, 0};
  const BeamRun run(model, {centredIBeam(2.0, 3.0, 0.03, 0.02)}, outputsAt({5, 10, 14, 18, 20, 25}));
  ASSERT_EQ(run.status, 0) << run.message();
  // GPLOAD is called once more by itself to see the state and loads that the load case sets up
  // within the holds, apart from the solved displacements of the beam.
  const LoadCaseResults own = GPLOAD(run.work, model, 0);
  // Hold 2 runs from 10 to 20 m. The point at 10 counts to it and the point at 20 to hold 3, so an
  // inner station belongs to the hold that starts there.
  const std::vector<bool> inHold2{false, true, true, true, false, false};
  for (std::size_t p = 0; p < inHold2.size(); ++p) {
    // Magnitudes are summed so that values of opposite sign cannot cancel and make a loaded point
    // look empty.
    const double size = std::accumulate(own.state[p].begin(), own.state[p].end(), 0.0,
                                        [](double a, double v) { return a + std::abs(v); });
    EXPECT_EQ(size > 0.0, inHold2[p]) << p;
  }
  // Only the hold's two stations take loads.
  for (std::size_t d = 0; d < own.loads.size(); ++d) {
    // Indices 7 to 20 are the degrees of freedom of stations 2 and 3, the ends of hold 2.
    if (d < 7 || d >= 21) {
      EXPECT_EQ(own.loads[d], 0.0) << d;
    }
  }
  // At the load, the axial strain already shows the jump P1/(E·A).
  const auto& s = run.work.sections[0].constants;
  const auto& state = run.work.loadCases[0].state;
  EXPECT_NEAR(state[2][4] - state[3][4], 0.0, 1e-15); // uniform behind the load
  // The points are x = 10 and x = 14. The part aft of the load carries its 5 units to the clamped
  // end, while the part forward of it carries no axial force.
  EXPECT_NEAR(state[1][4] - state[2][4], 5.0 / (E * s.A), 1e-6 * 5.0 / (E * s.A));
}

TEST(Hvr32GlobalBeam, ASegmentBeyondTheForeEndBecomesResultantsAtTheLastStation)
{
  TY_BeamModel model = uniformBeam(2, 10.0);
  model.NSegment = 1;
  // The beam ends at 20 m, so the segment lies wholly outside it, 4 m long with its middle at 26
  // m.
  model.SegmentX[0] = {24.0f, 28.0f};
  model.LoadCases[0].SegmentStart[0] = {0, 3.0f, 2.0f, 0};
  model.LoadCases[0].SegmentEnd[0] = {0, 3.0f, 2.0f, 0};
  const BeamRun run(model, {centredIBeam(2.0, 3.0, 0.03, 0.02)}, outputsAt({0, 10, 20}));
  ASSERT_EQ(run.status, 0) << run.message();
  const LoadCaseResults own = GPLOAD(run.work, model, 0);
  std::vector<double> expected(21, 0.0);
  // The constant load 3 over 4 m gives 12, and the load 2 gives 8. The last station's entries
  // start at 14.
  expected[14 + 1] = 12.0;         // horizontal resultant
  expected[14 + 2] = 8.0;          // vertical resultant
  expected[14 + 5] = 6.0 * 12.0;   // its moment 6 m beyond the station
  // The two transverse forces turn about different axes, and the vertical one enters with a minus
  // sign: −6·8 = −48.
  expected[14 + 4] = -6.0 * 8.0;
  for (std::size_t d = 0; d < expected.size(); ++d)
    EXPECT_NEAR(own.loads[d], expected[d], 1e-9) << d;
  // No hold carries any of the load, so the states must be exactly 0, without a tolerance.
  for (const Vector14& state : own.state)
    for (double v : state)
      EXPECT_EQ(v, 0.0);
}

TEST(Hvr32GlobalBeam, AConcentratedLoadCloseToAStationActsOnThatStation)
{
  // Within 0.1 % of the mean hold length (10 m): on station 2, with the
  // moments of its transverse forces about the station.
  TY_BeamModel model = uniformBeam(2, 10.0);
  model.NPoint = 1;
  model.PointX[0] = 10.005f;
  model.LoadCases[0].PointLoads[0] = {1.0f, 2.0f, 3.0f, 4.0f, 5.0f, 6.0f, 7.0f};
  const BeamRun run(model, {centredIBeam(2.0, 3.0, 0.03, 0.02)}, outputsAt({0, 10, 12}));
  ASSERT_EQ(run.status, 0) << run.message();
  const LoadCaseResults own = GPLOAD(run.work, model, 0);
  // The load's position is held in single precision, so the arm is formed from the rounded value.
  // It is negative, about −0.005, because the load lies forward of the station.
  const double arm = 10.0 - double(10.005f);
  // The moments change to about 5 − 0.015 = 4.985 and 6 + 0.01 = 6.01; the forces, the torque and
  // the last component pass over unchanged.
  const std::vector<double> station2{1.0, 2.0, 3.0, 4.0, 5.0 + arm * 3.0, 6.0 - arm * 2.0, 7.0};
  for (std::size_t d = 0; d < 21; ++d)
    EXPECT_NEAR(own.loads[d], d >= 7 && d < 14 ? station2[d - 7] : 0.0, 1e-12) << d;
  for (const Vector14& state : own.state)
    for (double v : state)
      EXPECT_EQ(v, 0.0);
}

TEST(Hvr32GlobalBeam, AHalfSectionGivesTheBeamOfItsWholeSection)
{
  // A 4 m × 6 m tube with nodes on the centre line, whole and as its
  // starboard half; the diagonal and the transverse girder of the half
  // reach the mirror of their node.
  TY_ThinWallSection whole;
  whole.Nodes = {{0, -3, 0}, {2, -3, 0}, {2, 3, 0}, {0, 3, 0}, {-2, 3, 0}, {-2, -3, 0}};
  whole.Elements = {{1, 2, 0.02f}, {2, 3, 0.02f}, {3, 4, 0.02f}, {4, 5, 0.02f}, {5, 6, 0.02f}, {6, 1, 0.02f}};
  whole.NodeCount = 6;
  whole.ElementCount = 6;
  TY_ThinWallSection half;
  half.FullSection = 0;
  half.Nodes = {{0, -3, 0}, {2, -3, 0}, {2, 3, 0}, {0, 3, 0}};
  // No wall lies on the centre line, so the three walls keep their full thickness.
  half.Elements = {{1, 2, 0.02f}, {2, 3, 0.02f}, {3, 4, 0.02f}};
  half.NodeCount = 4;
  half.ElementCount = 3;

  TY_BeamModel model = uniformBeam(2, 10.0);
  model.NPoint = 1;
  model.PointX[0] = 20.0f;
  // Force, torque and segment loads act together, so that axial, bending, shear and torsion
  // constants of the half section all enter the comparison.
  model.LoadCases[0].PointLoads[0] = {10.0f, 20.0f, 30.0f, 400.0f, 0, 0, 0};
  model.NSegment = 1;
  model.SegmentX[0] = {2.0f, 17.0f};
  model.LoadCases[0].SegmentStart[0] = {1.0f, 2.0f, -3.0f, 4.0f};
  model.LoadCases[0].SegmentEnd[0] = {0.0f, 1.0f, 3.0f, -2.0f};
  model.GirderProps = {{0.02f, 0.01f, 0.0005f}};
  model.Holds[0].DiagNode1 = 2;
  model.Holds[0].NTrans = 1;
  // In the whole section the girder runs from node 3 at (2, 3) to node 5 at (−2, 3), its mirror.
  model.Holds[0].TransGirders[0] = {3, 5, 1, 0.7f, {}, {}, {}};
  model.Holds[0].DiagNode2 = 5;
  const BeamRun wholeRun(model, {whole}, outputsAt({0, 5, 10, 15, 20}));
  // Node 3 of the half stands for its mirror at (−2, 3), the point that was node 5 in the whole
  // section.
  model.Holds[0].DiagNode2 = 3;
  model.Holds[0].TransGirders[0].Node2 = 0; // not read in a half section
  const BeamRun halfRun(model, {half}, outputsAt({0, 5, 10, 15, 20}));
  ASSERT_EQ(wholeRun.status, 0) << wholeRun.message();
  ASSERT_EQ(halfRun.status, 0) << halfRun.message();
  const auto& a = wholeRun.work.loadCases[0];
  const auto& b = halfRun.work.loadCases[0];
  // Relative, with an absolute floor for the values that are 0 but for
  // rounding (the moments at the free end).
  const auto close = [](double x, double y) { return std::abs(x - y) <= 1e-6 * std::max(std::abs(x), 1e-6); };
  for (std::size_t p = 0; p < 5; ++p) {
    for (std::size_t r = 0; r < 7; ++r)
      EXPECT_PRED2(close, a.beamDisplacements[p][r], b.beamDisplacements[p][r]) << p << "," << r;
    for (std::size_t r = 0; r < 8; ++r)
      EXPECT_PRED2(close, a.forces[p][r], b.forces[p][r]) << p << "," << r;
  }
  for (std::size_t i = 0; i < 8; ++i)
    EXPECT_PRED2(close, a.diagonals[0][i], b.diagonals[0][i]) << i;
  // The sizes are asserted before the forces are read, as indexing an empty list would be
  // undefined.
  ASSERT_EQ(a.girderForces[0].size(), 1u);
  ASSERT_EQ(b.girderForces[0].size(), 1u);
  for (std::size_t i = 0; i < 6; ++i)
    EXPECT_PRED2(close, a.girderForces[0][0][i], b.girderForces[0][0][i]) << i;
}

TEST(Hvr32GlobalBeam, AUniformAxialLoadGivesItsNormalStressAtTheLocalSection)
{
  TY_BeamModel model = uniformBeam(2, 10.0);
  loadAtForeEnd(model, 1, 300.0f);
  model.LocalSection = 1;
  model.LocalX = 7.0f;
  const BeamRun run(model, {centredTube(4.0, 6.0, 0.02)}, outputsAt({0, 10, 20}));
  ASSERT_EQ(run.status, 0) << run.message();
  // The section at x = 7 lies between the outputs at 0 and 10, so its values are interpolated.
  const auto table = GPLOCA(run.work, run.work.sections[0], 7.0, 0);
  // One entry for each of the tube's four walls.
  ASSERT_EQ(table.size(), 4u);
  for (const auto& element : table)
    for (const LocalValues& point : element) {
      // The area is 20·0.02 = 0.4, so the stress is 300/0.4 = 750. With no bending or warping it
      // is the same at every point, and both values checked here equal it.
      EXPECT_NEAR(point[1], 750.0, 1e-6 * 750.0);
      EXPECT_NEAR(point[5], 750.0, 1e-6 * 750.0);
    }
  // Beyond the last output abscissa there is nothing to interpolate.
  EXPECT_TRUE(GPLOCA(run.work, run.work.sections[0], 25.0, 0).empty());
}
TEST(Hvr32GlobalBeam, BadInputIsRefusedBeforeAnyWorkNamingTheField)
{
  using Change = std::function<void(TY_BeamModel&, std::vector<TY_ThinWallSection>&, HvrGlobalInput&)>;
  // Each case spoils one thing in an otherwise sound input and gives the message expected for it,
  // without the common prefix.
  const struct
  {
    Change change;
    const char* message;
  } cases[] = {
    {[](auto& m, auto&, auto&) { m.NHolds = 20; }, "NHolds = 20 is outside 1..19"},
    {[](auto& m, auto&, auto&) { m.NHolds = 0; }, "NHolds = 0 is outside 1..19"},
    {[](auto& m, auto&, auto&) { m.NSect = 2; }, "Sections(2) is missing: the list has 1 entry"},
    {[](auto& m, auto&, auto&) { m.NSect = 20; }, "NSect = 20 is outside 1..19"},
    {[](auto& m, auto&, auto&) { m.Stations.pop_back(); }, "Stations(4) is missing: the list has 3 entries"},
    {[](auto& m, auto&, auto&) { m.Stations[2] = 10.0f; }, "Stations(3) = 10 is not beyond Stations(2) = 10"},
    {[](auto& m, auto&, auto&) { m.Holds.resize(2); }, "Holds(3) is missing: the list has 2 entries"},
    {[](auto& m, auto&, auto&) { m.HoldSection.resize(1); }, "HoldSection(3) is missing: the list has 1 entry"},
    {[](auto& m, auto&, auto&) { m.HoldSection[1] = 2; }, "HoldSection(2) = 2 is outside 1..1"},
    {[](auto& m, auto&, auto&) { m.LocalSection = 2; }, "LocalSection = 2 is outside 0..1"},
    {[](auto& m, auto&, auto&) { m.NPoint = 3; }, "NPoint = 3 is outside 0..2"},
    {[](auto& m, auto&, auto&) { m.NSegment = 51; }, "NSegment = 51 is outside 0..50"},
    {[](auto& m, auto&, auto&) {
       // The first segment is in order, so the message has to name the second.
       m.NSegment = 2;
       m.SegmentX[0] = {1.0f, 4.0f};
       m.SegmentX[1] = {5.0f, 5.0f};
     },
     "SegmentX(2) = 5 to 5 does not run forward"},
    {[](auto& m, auto&, auto&) { m.NLoadCase = 4; }, "NLoadCase = 4 is outside 1..3"},
    {[](auto& m, auto&, auto&) { m.NLoadCase = 0; }, "NLoadCase = 0 is outside 1..3"},
    {[](auto&, auto&, auto& in) { in.NOut = 51; }, "NOut = 51 is outside 0..50"},
    {[](auto&, auto&, auto& in) { in.XOut[2] = 1.5f; }, "XOut(3) = 1.5 is before XOut(2) = 15"},
    {[](auto&, auto& s, auto&) { s[0].Elements[3].Node2 = 5; }, "Sections(1).Elements(4).Node2 = 5 is outside 1..4"},
    {[](auto& m, auto&, auto&) { m.Holds[1].DiagNode2 = 5; }, "Holds(2).DiagNode2 = 5 is outside 1..4"},
    {[](auto& m, auto&, auto&) { m.Holds[0].DiagNode1 = 0; }, "Holds(1).DiagNode1 = 0 is outside 1..4"},
    {[](auto& m, auto&, auto&) { m.Holds[2].NLong = 4; }, "Holds(3).NLong = 4 is outside 0..3"},
    {[](auto& m, auto&, auto&) { m.Holds[2].NTrans = 4; }, "Holds(3).NTrans = 4 is outside 0..3"},
    {[](auto& m, auto&, auto&) {
       // A girder is read only when the count includes it, so the count is set too. The one set of
       // girder properties keeps the index 1 valid and leaves node 9 as the fault.
       m.Holds[0].NTrans = 1;
       m.Holds[0].TransGirders[0] = {1, 9, 1, 0.7f, {}, {}, {}};
       m.GirderProps.resize(1);
     },
     "Holds(1).TransGirders(1).Node2 = 9 is outside 1..4"},
    {[](auto& m, auto&, auto&) {
       // Here both nodes exist, and the index 2 goes beyond the single set of properties.
       m.Holds[0].NTrans = 1;
       m.Holds[0].TransGirders[0] = {1, 2, 2, 0.7f, {}, {}, {}};
       m.GirderProps.resize(1);
     },
     "Holds(1).TransGirders(1).PropsIndex = 2 is outside 1..1"},
  };
  for (const auto& c : cases) {
    // Model, sections and input are built afresh for each case, so no change carries over to the
    // next.
    TY_BeamModel model = uniformBeam(3, 10.0);
    loadAtForeEnd(model, 2, 1.0f);
    std::vector<TY_ThinWallSection> sections{centredTube(4.0, 4.0, 0.02)};
    HvrGlobalInput input = outputsAt({0, 15, 30});
    c.change(model, sections, input);
    HvrGlobalOutput output;
    output.DiagonalLength[0] = 42.0f;
    std::vector<std::string> texts;
    NumUtil::setStatusSink([&texts](NumUtil::WindowHandle, const char* text) { texts.emplace_back(text); });
    WinPrompts::ScriptedPrompts prompts;
    EXPECT_EQ(hvr32glo(model, sections, output, input, "", 0), 0) << c.message;
    // Taken out before the ASSERT below, which leaves the test on failure and would otherwise
    // leave a sink that refers to a destroyed list.
    NumUtil::setStatusSink({});
    ASSERT_EQ(prompts.messages.size(), 1u) << c.message;
    EXPECT_EQ(prompts.messages[0].text, std::string("HVR32.DLL - hvr32glo: ") + c.message);
    // Only the first status text may appear: the refusal comes before the sections are calculated.
    EXPECT_EQ(texts, std::vector<std::string>{"Initialisations ..."}) << c.message;
    EXPECT_EQ(output.DiagonalLength[0], 42.0f);
  }
}
} // namespace
