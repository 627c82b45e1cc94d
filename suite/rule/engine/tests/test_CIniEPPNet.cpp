// The corrosion additions of plating and stiffener faces, the net
// scantlings of a run, the corrugation stiffeners, the net section and
// thickness lookup, and the debugging list EPP.txt.

#include "EppFixtures.h"
#include "MHyperShared.h"
#include "NetScantlings.h"
#include "ScratchDir.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <unistd.h>
#include <string>
#include <vector>

namespace {
using EppNet = KernelTest;
using KespRule::CIniEPP::FaceCorrosionAddition;

// A deck 4 m wide at height z, off the centre line (from y = 0.5 m),
// with stiffeners 1, 2 and 3 m along it and a
// compartment of the destination given below it (on its right, as the
// panel runs), whose top and bottom heights are given.
struct EppTankDeck
{
  // Tests may still alter the section after construction, since run() derives the occurrences from
  // it at the time of the call. run() also writes its state type into this same record.
  SectionRecord section;
  BsdRecord bsd = exampleBulkCarrier();

  // The single strake has a breadth of 0, meaning the rest of the panel, and is 12 mm thick. The
  // default scantling reads type, web height, web thickness, flange breadth, flange thickness: an
  // angle of 250 x 11 with a flange of 90 x 14.
  EppTankDeck(std::int32_t destination, float z, float top, float bottom, ScantlingRecord scant = {3, 250.0f, 11.0f, 90.0f, 14.0f})
  {
    section = eppFlatSection(4.0f, {}, {{0.0f, 12.0f}}, 0.5f, z);
    addEppStiffeners(section.Panels[1], {1.0f, 2.0f, 3.0f}, 0.5f, z, scant);
    addEppCompartment(section, destination, top, bottom);
  }

  // Builds the occurrences, places the compartment beside them by hand, then runs the step under
  // test. A state type of 2 gives corrosion additions; 3, a surveyed section, gives none.
  KespRule::RuleRunResults run(int stateType = 2)
  {
    section.Main.StateType = stateType;
    KespRule::RuleRunResults result = eppRun(section);
    // Element 0 of the one-based list is unused, so the loop starts at 1. The right side of every
    // occurrence is given compartment 1; the left side is not touched here, which leaves the upper
    // face of the deck open.
    for (std::size_t i = 1; i < result.Occurrences[1].size(); ++i)
      result.Occurrences[1][i].RightComp = 1;
    TrapScope traps;
    KespRule::CIniEPP::IniEpp(bsd, section, result, false);
    return result;
  }
};
} // namespace

// Calls the addition for one face directly, without building a section. The rows come in pairs on
// either side of a limit, so a changed comparison or threshold shows up as one named row.
TEST_F(EppNet, TheCorrosionTableByDestinationZoneAndMember)
{
  // The depth matters to the ballast rows: a tank top at 16.7 m lies above half of 20 m and can
  // earn the higher addition near its top, while one at 9 m lies below and cannot.
  const BsdRecord bsd = exampleBulkCarrier(); // depth 20 m
  ASSERT_FLOAT_EQ(bsd.Sd[3], 20.0f);
  struct Case
  {
    const char* what;
    // In the rows 1 stands for plating and 2 for a stiffener. The same place can differ by kind:
    // on the side shell of a dry bulk hold plating loses 1.75 and a stiffener 1.00.
    int kind;
    float materialType;
    std::int32_t destination; // 0: no compartment
    float top, bottom;        // the compartment's heights
    float zTop, zBottom;      // the face's
    // Matters for cargo oil plating away from the tank top: 0.75 when horizontal, 0.50 when
    // sloping.
    bool horizontal;
    std::int32_t position;
    float expected;
    float hopperHeight = 0.0f; // the section's, 0 none
  };
  // The zone below a tank top is 1.5 m deep and its limit belongs to it: with a top at 16.7 m the
  // limit is 15.2 m, so a face whose lower end is at 15.2 gets 1.25 and one reaching 15.19 gets
  // 1.00. For dry bulk the hopper height works the other way: plating from 7.3 m up is no longer
  // below a hopper top of 7.3 m and drops from 1.75 to 1.00.
  const std::vector<Case> cases = {
    {"no compartment", 1, 1.0f, 0, 0.0f, 0.0f, 5.0f, 5.0f, true, 2, 0.50f},
    {"not steel", 1, 2.0f, 1, 18.0f, 0.0f, 17.0f, 17.0f, true, 2, 0.0f},
    {"ballast, exactly 1.5 m below a high top", 1, 1.0f, 1, 16.7f, 0.0f, 16.0f, 15.2f, false, 15, 1.25f},
    {"ballast, lower down", 1, 1.0f, 1, 16.7f, 0.0f, 16.0f, 15.19f, false, 15, 1.00f},
    {"ballast, near the top of a low tank", 1, 1.0f, 1, 9.0f, 0.0f, 8.5f, 8.5f, true, 10, 1.00f},
    {"ballast stiffener near a high top", 2, 1.0f, 1, 20.0f, 14.96f, 19.0f, 19.0f, false, 6, 1.25f},
    {"cargo oil, horizontal plating", 1, 1.0f, 2, 20.0f, 2.0f, 2.0f, 2.0f, true, 10, 0.75f},
    {"cargo oil, horizontal plating near the top", 1, 1.0f, 2, 20.0f, 2.0f, 20.0f, 20.0f, true, 6, 1.00f},
    {"cargo oil, sloping plating", 1, 1.0f, 2, 20.0f, 2.0f, 6.0f, 4.0f, false, 12, 0.50f},
    {"cargo oil, sloping plating near the top", 1, 1.0f, 2, 20.0f, 2.0f, 20.0f, 19.0f, false, 12, 1.00f},
    {"cargo oil, stiffener", 2, 1.0f, 2, 20.0f, 2.0f, 6.0f, 6.0f, false, 12, 0.75f},
    {"other liquid cargo", 1, 1.0f, 3, 20.0f, 2.0f, 6.0f, 6.0f, true, 10, 0.0f},
    {"dry bulk, plating below the bottom height", 1, 1.0f, 4, 21.6f, 1.8f, 1.5f, 1.0f, false, 22, 1.75f},
    {"dry bulk, side shell", 1, 1.0f, 4, 21.6f, 1.8f, 12.0f, 10.0f, false, 4, 1.75f},
    {"dry bulk, inner side", 1, 1.0f, 4, 21.6f, 1.8f, 12.0f, 10.0f, false, 12, 1.75f},
    {"dry bulk, inner bottom without a hopper height", 1, 1.0f, 4, 21.6f, 1.8f, 1.8f, 1.8f, true, 10, 1.00f},
    {"dry bulk, inner bottom below the hopper top", 1, 1.0f, 4, 21.6f, 1.8f, 1.8f, 1.8f, true, 10, 1.75f, 7.3f},
    {"dry bulk, hopper plating below its top", 1, 1.0f, 4, 21.6f, 1.8f, 7.29f, 1.8f, false, 22, 1.75f, 7.3f},
    {"dry bulk, plating above the hopper top", 1, 1.0f, 4, 21.6f, 1.8f, 9.0f, 7.3f, false, 22, 1.00f, 7.3f},
    {"dry bulk, a hopper height below the hold", 1, 1.0f, 4, 21.6f, 1.8f, 1.8f, 1.8f, true, 10, 1.00f, 1.0f},
    {"dry bulk, stiffener on the side shell", 2, 1.0f, 4, 21.6f, 1.8f, 12.0f, 12.0f, false, 4, 1.00f},
    {"spoil", 1, 1.0f, 5, 20.0f, 2.0f, 6.0f, 6.0f, true, 10, 2.00f},
    {"accommodation", 1, 1.0f, 6, 20.0f, 2.0f, 6.0f, 6.0f, true, 10, 0.0f},
    {"other destination", 1, 1.0f, 7, 20.0f, 2.0f, 6.0f, 6.0f, true, 10, 0.50f},
    {"a destination outside the table", 1, 1.0f, 9, 20.0f, 2.0f, 6.0f, 6.0f, true, 10, 0.0f},
  };
  for (const Case& c : cases) {
    CompartmentRecord compartment;
    compartment.MainDest = c.destination;
    // Element 9 is filled with the height of the compartment's top and element 8 with that of its
    // bottom; swapping them would upset the ballast, oil and dry bulk limits alike.
    compartment.VcoG[9] = c.top;
    compartment.VcoG[8] = c.bottom;
    TrapScope traps;
    // Destination 0 is turned into a null pointer, which is how the function is told that the face
    // has no compartment; the row then expects the 0.50 of an open face.
    const float a = FaceCorrosionAddition(c.kind, c.materialType, c.zTop, c.zBottom, c.horizontal, c.position,
                                          c.destination ? &compartment : nullptr, bsd, c.hopperHeight);
    EXPECT_FLOAT_EQ(a, c.expected) << c.what;
  }
}

// Follows the choice of compartments for an Epp: the right face must read the cargo oil tank, the
// left one the ballast tank. Different destinations on the two sides make an exchange of right and
// left visible.
TEST_F(EppNet, AnEppTakesItsFacesFromTheCompartmentsBesideItsEnd)
{
  // Cargo oil: a flat deck is horizontal plating, a sloping one is not.
  for (bool sloping : {false, true}) {
    SectionRecord section;
    addEppStrake(addEppPanel(section, {{0.0f, 4.0f}, {4.0f, sloping ? 6.0f : 4.0f}}), 0.0f, 12.0f);
    section.Main.SymFlag = 1;
    MCompute::ComputeSectionGeometry(section);
    addEppCompartment(section, 2, 20.0f, 0.0f);
    addEppCompartment(section, 1, 4.0f, 0.0f);
    OccurrenceList list = Occur::ComputeAllOccurrences(section)[1];
    // The compartments are set on occurrence 2 alone, the Epp's last one. Occurrence 1 is left
    // without them, so the expected values can come only from the end of the Epp.
    list[2].RightComp = 1;
    list[2].LeftComp = 2;
    KespRule::EppRecord epp;
    epp.Occdeb = 1;
    epp.Occfin = 2;
    KespRule::CIniEPP::ComputeEppCorrosion(section, 1, 1.0f, epp, list, exampleBulkCarrier());
    // The deck at 4 to 6 m is far below the oil tank's top at 20 m, so the increase near the top
    // does not interfere and the slope alone decides between 0.75 and 0.50.
    EXPECT_FLOAT_EQ(epp.CMRight, sloping ? 0.50f : 0.75f) << sloping;
    EXPECT_FLOAT_EQ(epp.CMleft, 1.00f) << "a ballast tank whose top is below half the depth";
  }
}

// A girder at y = 0 has a modelled compartment on its right only. When the section is a half to be
// mirrored, the left face must not count as open, because the same tank lies there in the other
// half.
TEST_F(EppNet, PlatingOnTheCentreLineOfAHalfSectionMirrorsItsModelledSide)
{
  // Symmetry 0 mirrors the section and 1 does not. With the same left compartment of 0, the left
  // addition is 1.00 in the first case and 0.50 in the second.
  for (std::int32_t symmetry : {0, 1}) {
    SectionRecord section;
    addEppStrake(addEppPanel(section, {{0.0f, 0.0f}, {0.0f, 1.8f}}, "Centre girder"), 0.0f, 14.0f);
    section.Main.SymFlag = symmetry;
    MCompute::ComputeSectionGeometry(section);
    addEppCompartment(section, 1, 1.8f, 0.0f);
    OccurrenceList list = Occur::ComputeAllOccurrences(section)[1];
    list[2].RightComp = 1;
    list[2].LeftComp = 0;
    KespRule::EppRecord epp;
    epp.Occdeb = 1;
    epp.Occfin = 2;
    KespRule::CIniEPP::ComputeEppCorrosion(section, 1, 1.0f, epp, list, exampleBulkCarrier());
    EXPECT_FLOAT_EQ(epp.CMRight, 1.00f) << symmetry;
    EXPECT_FLOAT_EQ(epp.CMleft, symmetry == 0 ? 1.00f : 0.50f) << "the side not modelled is the ballast tank's mirror";
  }
}

// Follows one deck from its faces to its net thicknesses. The tank's zone near the top starts at
// 20 - 1.5 = 18.5 m, so the deck at 19 m gets 1.25 below and 0.50 above, and the strake loses the
// sum, 1.75.
TEST_F(EppNet, NetScantlingsAreGrossLessTheFacesCorrosion)
{
  // A ballast tank of 20 m top under a deck at 19 m: 1.25 on its face,
  // 0.5 on the open face above.
  EppTankDeck deck(1, 19.0f, 20.0f, 15.0f);
  // This reference points into the section's own list, so the changes through it are seen by
  // run(). They have to be made before that call, as the net values are computed there.
  StiffenerRecord& bracketed = deck.section.Panels[1].Groups[1].Stiffeners[2];
  bracketed.Bracket = 1;
  bracketed.BrScant = {3, 300.0f, 12.0f, 100.0f, 12.0f};
  deck.section.Panels[1].Groups[1].Stiffeners[3].Scant = {1, 200.0f, 12.0f, 0.0f, 0.0f};
  const KespRule::RuleRunResults run = deck.run();
  ASSERT_TRUE(run.Options.EppDone);
  const KespRule::StrakeResult& strake = run.PanelResults[1].Strakes[1];
  // Three stiffeners cut the single strake into four Epps, numbered from 1.
  ASSERT_EQ(strake.EppCount, 4);
  for (std::size_t e = 1; e <= 4; ++e) {
    EXPECT_FLOAT_EQ(strake.Epps[e].CMRight, 1.25f);
    EXPECT_FLOAT_EQ(strake.Epps[e].CMleft, 0.50f);
  }
  EXPECT_FLOAT_EQ(strake.CorrosionAddition, 1.75f);
  const KespRule::PanelNetScantlings& net = run.Net[1];
  EXPECT_FLOAT_EQ(net.Strakes[1], 12.0f - 1.75f);
  // The stiffeners stand on the right, in the tank: 1.25 on both faces.
  const auto& entries = run.PanelResults[1].Stiffeners;
  // CM of an ordinary stiffener is the addition for one face. Both faces of its web and flange lie
  // in the tank, so it is taken off twice: 11 - 2 x 1.25 = 8.5 for the web.
  for (std::size_t k = 1; k <= 3; ++k)
    EXPECT_FLOAT_EQ(entries[k].CM, 1.25f) << k;
  EXPECT_FLOAT_EQ(net.Stiffeners[1][1].Web, 11.0f - 2.5f);
  EXPECT_FLOAT_EQ(net.Stiffeners[1][1].Flange, 14.0f - 2.5f) << "an angle has a flange";
  EXPECT_FLOAT_EQ(net.Stiffeners[1][2].SecondWeb, 12.0f - 2.5f) << "the bracket's scantling line too";
  EXPECT_FLOAT_EQ(net.Stiffeners[1][2].SecondFlange, 12.0f - 2.5f);
  EXPECT_FLOAT_EQ(net.Stiffeners[1][3].Web, 12.0f - 2.5f);
  // The flange of a flat bar has a gross thickness of 0 and must stay there; taking off the
  // corrosion regardless would give -2.5.
  EXPECT_FLOAT_EQ(net.Stiffeners[1][3].Flange, 0.0f) << "a flat bar has no flange to corrode";
  // The section itself keeps its gross scantlings.
  EXPECT_FLOAT_EQ(deck.section.Panels[1].Strakes[1].Th, 12.0f);
  EXPECT_FLOAT_EQ(deck.section.Panels[1].Groups[1].Stiffeners[1].Scant.tweb, 11.0f);
}

// In both cases the additions are zero, even the 0.50 of an open face, and the net values equal
// the gross ones. The Epps are still built and the step is still marked as done, so later users
// find complete lists.
TEST_F(EppNet, ASurveyedSectionOrOneWithoutCompartmentsKeepsGrossAsNet)
{
  struct Case
  {
    const char* what;
    int stateType;
    bool compartments;
  };
  for (const Case& c : {Case{"surveyed", 3, true}, Case{"no compartments", 2, false}}) {
    EppTankDeck deck(1, 19.0f, 20.0f, 15.0f);
    if (!c.compartments) {
      // The count and the list are emptied together so that they agree. run() still writes
      // compartment 1 on the occurrences, so this case also shows that a number without a
      // compartment behind it does no harm.
      deck.section.NComp = 0;
      deck.section.Compartments.clear();
    }
    const KespRule::RuleRunResults run = deck.run(c.stateType);
    ASSERT_TRUE(run.Options.EppDone) << c.what;
    const KespRule::StrakeResult& strake = run.PanelResults[1].Strakes[1];
    ASSERT_EQ(strake.EppCount, 4) << c.what;
    for (std::size_t e = 1; e <= 4; ++e) {
      EXPECT_FLOAT_EQ(strake.Epps[e].CMRight + strake.Epps[e].CMleft, 0.0f) << c.what;
    }
    EXPECT_FLOAT_EQ(strake.CorrosionAddition, 0.0f) << c.what;
    EXPECT_FLOAT_EQ(run.Net[1].Strakes[1], 12.0f) << c.what;
    EXPECT_FLOAT_EQ(run.Net[1].Stiffeners[1][2].Web, 11.0f) << c.what;
    EXPECT_FLOAT_EQ(run.Net[1].Stiffeners[1][2].Flange, 14.0f) << c.what;
    EXPECT_FLOAT_EQ(run.PanelResults[1].Stiffeners[2].CM, 0.0f) << c.what;
  }
}

// The EppDone marker guards the step. The test changes a gross thickness between calls: the change
// must be ignored while the marker is set and picked up once it is cleared.
TEST_F(EppNet, TheStepRunsOncePerRunRecord)
{
  EppTankDeck deck(1, 19.0f, 20.0f, 15.0f);
  MHyperShared::ResetMainWindow();
  std::vector<std::string> statuses;
  // The handler holds a reference to the local list, so it has to be replaced by an empty one
  // before the test ends. The exact comparison that follows also means that no other status change
  // may occur during run().
  MHyperShared::SetChangeHandler([&statuses] { statuses.push_back(MHyperShared::mainWindow().Status); });
  KespRule::RuleRunResults run = deck.run();
  MHyperShared::SetChangeHandler({});
  EXPECT_EQ(statuses, (std::vector<std::string>{"IniEpp...", "Net Scantling..."}));
  const KespRule::RuleRunResults first = run;
  // While its marker is set, the step leaves the record as it is.
  deck.section.Panels[1].Strakes[1].Th = 20.0f;
  // The strake is now 20 mm thick. A rebuild here would store 18.25 instead of 10.25 and break the
  // comparison with the earlier copy of the whole record.
  KespRule::CIniEPP::IniEpp(deck.bsd, deck.section, run, false);
  EXPECT_EQ(run, first);
  // A fresh marker builds everything anew, nothing added to what was there.
  run.Options.EppDone = false;
  KespRule::CIniEPP::IniEpp(deck.bsd, deck.section, run, false);
  EXPECT_FLOAT_EQ(run.Net[1].Strakes[1], 20.0f - 1.75f);
  // A thicker strake changes neither the cuts nor the faces, so the Epps must be the same. Lists
  // that were added to rather than rebuilt would be longer here.
  EXPECT_EQ(run.PanelResults[1].Strakes[1].Epps, first.PanelResults[1].Strakes[1].Epps);
  EXPECT_EQ(run.PanelResults[1].Stiffeners, first.PanelResults[1].Stiffeners);
}

namespace {
// A vertical corrugated bulkhead 4 m high: node 2 corrugated with four
// segments one metre apart (drawn straight so the abscissae are easy to
// read), flange 0.8 m, web 0.6 m deep projecting 0.3 m.
std::array<int, 4> sidesOfEntry(const KespRule::StiffResult& entry)
{
  // The order is strake and Epp of the first side, then strake and Epp of the second, so the
  // expected arrays below read as two pairs.
  return {entry.Stk1, entry.Epp1, entry.Stk2, entry.Epp2};
}

// Four segments need five points, at 0 to 4 m. The corrugation sits on node 2, the last node of a
// panel with one strake of 12 mm, and the third value of a point repeats its first because the
// drawing is straight.
SectionRecord corrugatedBulkhead()
{
  SectionRecord section = eppFlatSection(4.0f, {}, {{0.0f, 12.0f}});
  NodeRecord& node = section.Panels[1].Nodes[2];
  CorrugationRecord corrugation;
  corrugation.x0 = 0.0f;
  corrugation.x1 = 0.8f;
  corrugation.x2 = 0.3f;
  corrugation.h1 = 0.6f;
  corrugation.Ncorr = 4;
  for (int j = 0; j <= 4; ++j)
    corrugation.Points.push_back({float(j), 0.0f, float(j)});
  // Both members are needed: the kind says that the shape is a corrugation, and the record holds
  // its dimensions.
  node.Shape.Cur = NodeShape::Corrugation;
  node.Shape.Corr = corrugation;
  return section;
}
} // namespace

// Each corrugation mid-point yields a stiffener made from the corrugation's dimensions and the
// strake thickness. The list of eight occurrences is checked first because the Epp spans and the
// stiffener positions further down are indexes into it.
TEST_F(EppNet, CorrugationsGiveOneStiffenerPerMidPointAndARebuildTheSameList)
{
  SectionRecord section = corrugatedBulkhead();
  const std::vector<OccurrenceList> occurrences = Occur::ComputeAllOccurrences(section);
  ASSERT_EQ(eppKinds(occurrences[1]), (std::vector<std::int32_t>{OccurNode, OccurKnuckle, OccurMidPoint, OccurKnuckle,
                                                                 OccurKnuckle, OccurMidPoint, OccurKnuckle, OccurNode}));
  std::vector<KespRule::PanelResultSet> results(2);
  std::vector<KespRule::PanelNetScantlings> net;
  const BsdRecord bsd = exampleBulkCarrier();
  TrapScope traps;
  KespRule::CIniEPP::BuildAllEpps(bsd, section, occurrences, results, net, false);
  // Copies are taken, not references, because the second build writes into the same lists and
  // would otherwise be compared with itself.
  const KespRule::PanelNetScantlings firstBuild = net[1];
  const std::vector<KespRule::StiffResult> firstEntries = results[1].Stiffeners;
  // Two mid-points give two stiffeners, and element 0 is unused, hence three elements in both
  // lists.
  ASSERT_EQ(firstBuild.Corrugations.size(), 3u);
  ASSERT_EQ(firstEntries.size(), 3u) << "no stiffener of a group, one entry per mid-point";
  for (std::size_t k = 1; k <= 2; ++k) {
    EXPECT_EQ(firstEntries[k].Kind, 2);
    const StiffenerRecord& corrugation = firstBuild.Corrugations[k].Record;
    EXPECT_EQ(corrugation.Scant.Type, 20);
    EXPECT_FLOAT_EQ(corrugation.Scant.hweb, 600.0f);
    // The inclined web is converted to an upright one of equal depth. Its slope is 0.3 / 0.6 =
    // 0.5, so 12 mm becomes 12 / cos(atan(0.5)), about 13.42 mm.
    EXPECT_NEAR(corrugation.Scant.tweb, 12.0 / std::cos(std::atan(0.5)), 1e-4);
    // Half of the 0.8 m flange, in millimetres. The depth of 0.6 m is likewise stored as 600 mm.
    EXPECT_FLOAT_EQ(corrugation.Scant.hflan, 400.0f);
    EXPECT_FLOAT_EQ(corrugation.Scant.tflan, 12.0f);
    EXPECT_EQ(corrugation.Beff, -1);
    EXPECT_EQ(corrugation.Mater, 1);
    EXPECT_FLOAT_EQ(corrugation.Calc.S, occurrences[1][std::size_t(firstEntries[k].Occur)].S);
  }
  // The knuckles bound the Epps (the first knuckle stands for the first
  // node); a mid-point stands inside one, on both of its sides.
  EXPECT_EQ(eppSpans(results[1].Strakes[1]), (std::vector<std::pair<int, int>>{{2, 4}, {4, 5}, {5, 7}, {7, 8}}));
  // Mid-point 3 lies inside the span from 2 to 4, the first Epp, and mid-point 6 inside the span
  // from 5 to 7, the third. Neither cuts an Epp, so both sides name the same one, unlike a
  // stiffener of a group.
  EXPECT_EQ(sidesOfEntry(firstEntries[1]), (std::array<int, 4>{1, 1, 1, 1}));
  EXPECT_EQ(sidesOfEntry(firstEntries[2]), (std::array<int, 4>{1, 3, 1, 3}));
  // A second build into the same lists gives the same lists.
  KespRule::CIniEPP::BuildAllEpps(bsd, section, occurrences, results, net, false);
  // The output lists have to be emptied before they are filled again; otherwise the two
  // corrugation stiffeners would appear twice.
  EXPECT_EQ(net[1], firstBuild);
  EXPECT_EQ(results[1].Stiffeners, firstEntries);
  EXPECT_EQ(results[1].Strakes[1].EppCount, 4);
}

// With a depth of 0 the slope 0.3 / 0 cannot be formed. The web then keeps the plating's 12 mm, as
// if it were not inclined, and the step goes on.
TEST_F(EppNet, ACorrugationWithoutDepthHasAPlainWeb)
{
  SectionRecord section = corrugatedBulkhead();
  section.Panels[1].Nodes[2].Shape.Corr->h1 = 0.0f;
  std::vector<KespRule::PanelResultSet> results(2);
  std::vector<KespRule::PanelNetScantlings> net;
  TrapScope traps; // the web's inclination is never divided by a depth of 0
  KespRule::CIniEPP::BuildAllEpps(exampleBulkCarrier(), section, Occur::ComputeAllOccurrences(section), results, net, false);
  ASSERT_EQ(net[1].Corrugations.size(), 3u);
  EXPECT_FLOAT_EQ(net[1].Corrugations[1].Record.Scant.hweb, 0.0f);
  EXPECT_FLOAT_EQ(net[1].Corrugations[1].Record.Scant.tweb, 12.0f);
}

// A corrugation is the plating itself, so it loses what its two faces lose together. This differs
// from an ordinary stiffener, whose single-face addition is doubled.
TEST_F(EppNet, ACorrugationLosesTheCorrosionOfItsPlating)
{
  SectionRecord section = corrugatedBulkhead();
  addEppCompartment(section, 4, 21.6f, 1.8f);
  KespRule::RuleRunResults run = eppRun(section);
  for (std::size_t i = 1; i < run.Occurrences[1].size(); ++i)
    run.Occurrences[1][i].LeftComp = 1;
  TrapScope traps;
  KespRule::CIniEPP::IniEpp(exampleBulkCarrier(), section, run, false);
  // Dry bulk on one face (1.75 below the hold's bottom height: the
  // bulkhead stands at z = 0), nothing but the open face on the other.
  const KespRule::StiffResult& entry = run.PanelResults[1].Stiffeners[1];
  EXPECT_FLOAT_EQ(entry.CM, 1.75f + 0.50f);
  const KespRule::CorrugationStiffener& corrugation = run.Net[1].Corrugations[1];
  // Here CM already covers both faces and is taken off once: about 13.42 - 2.25 = 11.17 for the
  // web and 12 - 2.25 = 9.75 for the flange.
  EXPECT_FLOAT_EQ(corrugation.NetWeb, corrugation.Record.Scant.tweb - 2.25f);
  EXPECT_FLOAT_EQ(corrugation.NetFlange, 12.0f - 2.25f);
}

// Covers two ways of handing net values on: a lookup by panel, group and stiffener number, and a
// copy of the section with its thicknesses replaced. The net values are set by hand, so no
// corrosion step is involved.
TEST_F(EppNet, TheNetSectionAndTheThicknessLookupTakeTheNetScantlings)
{
  SectionRecord section = eppFlatSection(4.0f, {}, {{2.0f, 12.0f}, {0.0f, 14.0f}});
  addEppStiffeners(section.Panels[1], {1.0f, 3.0f}, 0.0f, 0.0f, {4, 300.0f, 11.0f, 100.0f, 15.0f});
  StiffenerRecord& bracketed = section.Panels[1].Groups[1].Stiffeners[2];
  bracketed.BrScant = {3, 300.0f, 12.0f, 100.0f, 12.0f};
  std::vector<KespRule::PanelNetScantlings> net(2);
  net[1].Strakes = {0.0f, 10.5f, 12.25f};
  net[1].Stiffeners.resize(2);
  // The values of a stiffener are web, flange, second web and second flange. The leading empty
  // element keeps the stiffener numbers one-based, and the different figures show up any mix-up
  // between them.
  net[1].Stiffeners[1] = {{}, {9.0f, 13.0f, 0.0f, 0.0f}, {8.5f, 12.5f, 9.5f, 9.5f}};
  KespRule::NetThicknesses lookup;
  {
    // The source list is destroyed at the end of this block, before the first lookup, so a lookup
    // that merely referred to it would fail.
    const std::vector<KespRule::PanelNetScantlings> held = net;
    lookup = KespRule::NetThicknessesOf(held);
  } // the lookup keeps its own copy
  EXPECT_FLOAT_EQ(lookup.strake(1, 2), 12.25f);
  EXPECT_FLOAT_EQ(lookup.web(1, 1, 2), 8.5f);
  EXPECT_FLOAT_EQ(lookup.flange(1, 1, 1), 13.0f);
  // Numbers outside the lists give 0 instead of reading past their end; the section copy is not
  // involved here.
  EXPECT_FLOAT_EQ(lookup.strake(2, 1), 0.0f) << "a panel it does not hold";
  EXPECT_FLOAT_EQ(lookup.web(1, 2, 1), 0.0f) << "a group it does not hold";

  // The bracket scantlings exist in both passes and only the flag changes. With the flag at 0 the
  // copy keeps the gross 12.0; with 1 it takes the net 9.5.
  for (std::int32_t bracket : {0, 1}) {
    bracketed.Bracket = bracket;
    const SectionRecord copy = KespRule::NetSection(section, net);
    const PanelRecord& panel = copy.Panels[1];
    EXPECT_FLOAT_EQ(panel.Strakes[1].Th, 10.5f);
    EXPECT_FLOAT_EQ(panel.Strakes[2].Th, 12.25f);
    EXPECT_FLOAT_EQ(panel.Groups[1].Stiffeners[1].Scant.tweb, 9.0f);
    EXPECT_FLOAT_EQ(panel.Groups[1].Stiffeners[1].Scant.tflan, 13.0f);
    EXPECT_FLOAT_EQ(panel.Groups[1].Stiffeners[2].BrScant.tweb, bracket ? 9.5f : 12.0f) << "only a line that is there";
    EXPECT_FLOAT_EQ(panel.Groups[1].Stiffeners[1].Scant.hweb, 300.0f) << "heights and breadths stay";
    EXPECT_FLOAT_EQ(section.Panels[1].Strakes[1].Th, 12.0f) << "the section itself is not changed";
  }
}

// Checks the file line by line, together with its place in the temporary folder. TMPDIR is pointed
// at a scratch folder for the two calls so that a user's own EPP.txt is not overwritten.
TEST_F(EppNet, TheDebuggingListShowsOnePanelsEppsAndStiffeners)
{
  ScratchDir folder;
  const char* previous = std::getenv("TMPDIR");
  // The text is copied because the pointer from getenv may no longer be valid after setenv. The
  // pointer itself is used afterwards only to tell an unset variable from a set one.
  const std::string kept = previous ? previous : "";
  setenv("TMPDIR", folder.path().c_str(), 1);
  EppTankDeck deck(1, 19.0f, 20.0f, 15.0f);
  deck.section.Panels[1].Name = "Deck";
  // The debugging command finds its compartments from the geometry: none
  // here touches the deck, so every face is open (0.5 mm).
  const std::string path = KespRule::CIniEPP::WriteEppDebugFile(deck.bsd, deck.section, 1);
  const std::string none = KespRule::CIniEPP::WriteEppDebugFile(deck.bsd, deck.section, 2);
  // The environment is restored before the first assertion, since a failing ASSERT leaves the test
  // at once and later tests would keep the scratch folder. A variable that was not set before is
  // removed, not left empty.
  if (previous)
    setenv("TMPDIR", kept.c_str(), 1);
  else
    unsetenv("TMPDIR");
  // The user's own folder in the temporary folder.
  ASSERT_EQ(path, (folder.path() / ("VandrelHull-" + std::to_string(::geteuid())) / "EPP.txt").string());
  // Binary mode keeps the carriage returns, which the loop checks and strips. The check for an
  // empty line must come first, as back() may not be called on an empty string.
  std::ifstream file(path, std::ios::binary);
  std::vector<std::string> lines;
  for (std::string line; std::getline(file, line);) {
    ASSERT_FALSE(line.empty()) << "lines end in CR LF";
    ASSERT_EQ(line.back(), '\r');
    line.pop_back();
    lines.push_back(line);
  }
  // The net thickness is 12 - 0.5 - 0.5 = 11. Stiffener k stands between Epps k and k + 1, at
  // occurrence k + 1, because occurrence 1 is the panel's first node.
  const std::vector<std::string> expected = {
    "For panel : 1 \tDeck",
    "",
    "Strake\tThick\tTnet",
    "\tOccdeb\tOccfin\tTrans\tSpan\tSpac\tCMRight\tCMleft",
    " 1 \t 12 \t 11 ",
    "\t 1 \t 2 \tFalse\t2.500\t1.000\t .5 \t .5 ",
    "\t 2 \t 3 \tFalse\t2.500\t1.000\t .5 \t .5 ",
    "\t 3 \t 4 \tFalse\t2.500\t1.000\t .5 \t .5 ",
    "\t 4 \t 5 \tFalse\t2.500\t1.000\t .5 \t .5 ",
    "",
    "Stiff\tStk 1\tEpp 1\tStk 2\tEpp 2\tOccur\tSpan\tCM",
    " 1 \t 1 \t 1 \t 1 \t 2 \t 2 \t2.500\t .5 ",
    " 2 \t 1 \t 2 \t 1 \t 3 \t 3 \t2.500\t .5 ",
    " 3 \t 1 \t 3 \t 1 \t 4 \t 4 \t2.500\t .5 ",
  };
  EXPECT_EQ(lines, expected);
  // A panel the section does not have has no Epp.
  EXPECT_TRUE(none.empty());
  // Exactly one message is expected, from the call for panel 2; the successful call for panel 1
  // shows none.
  ASSERT_EQ(myBoxes.messages.size(), 1u);
  EXPECT_EQ(myBoxes.messages[0].text, "No EPP");
}
