// The main data, panel, node and strake chapters of the input-data report
// on a small section: hold data and moment blocks by ship type, repeated
// position codes, coinciding nodes, strake holes and repeated materials.

#include "ReportFixture.h"

using namespace MPrintData;

namespace {
// Prints single chapters without the driver, on a small section whose moments are set to distinct
// values, so that each number in the output can be traced to one field.
class ReportChapters : public ReportTest
{
protected:
  ReportChapters()
  {
    Kespin::State& s = Kespin::state();
    // The whole section is replaced first; setting the fields before this line would lose them.
    s.Section = KespInCore::smallSection();
    SectionMainData& main = s.Section.Main;
    main.SymFlag = 0;
    main.BS[1][1] = 1200.0f;
    // The sagging moment is stored as negative and printed without its sign, as "800 kN.m", while
    // the shear strength below keeps its sign as "-350 kN".
    main.BS[2][1] = -800.0f;
    main.BS[3][1] = 150.0f;
    main.BS[1][2] = 900.0f;
    main.BS[2][2] = -600.0f;
    main.ShearStrength[1] = -350.0f;
    s.Bsd.SdN[1] = 2; // neither a hold ship type nor a dredger
    s.Bsd.ShipBehaviours[1] = 1;
    s.Bsd.ShipBehaviours[2] = 1;
  }

  // Takes the chapter as a function and opens the page itself, which the driver would otherwise
  // do. The surface is new on each call and the target ends before it is read, so the texts are
  // those of one chapter.
  std::vector<std::string> printChapter(void (*chapter)(PrintTarget&, ReportContext&))
  {
    Draw::RecordingSurface printer{2100, 2970, 254};
    {
      PrintTarget target(printer, "test");
      PrintUtilities::InitPage(target, mySettings);
      ReportContext c = context();
      chapter(target, c);
    }
    return printer.texts();
  }
};
} // namespace

TEST_F(ReportChapters, MainDataBlocksFollowTheShipTypeAndMomentChoice)
{
  struct Case
  {
    const char* name;
    std::int16_t shipType;
    bool calculated;
    std::int16_t behaviour;
    // Texts are matched whole: the last case expects "Minimum SWBM in hogging condition :" and at
    // the same time rules out "SWBM in hogging condition :", which is part of it.
    std::vector<std::string> present, absent;
  };
  const Case cases[] = {
      {"plain ship", 2, false, 1,
       {"SWBM in hogging condition :", "1200 kN.m", "800 kN.m", "Ship Behaviour :", "-350 kN", "Input of :half section"},
       {"Hold data :", "Navigation :", "Dredging :", "Minimum SWBM in hogging condition :",
        "SWBM as in Basic Ship Data + Rule distribution"}},
      {"hold ship type", 1, false, 1, {"Hold data :", "Stool volume :", "Hopper heigth / BL"}, {"Navigation :"}},
      {"dredger", 12, false, 1, {"Navigation :", "Dredging :", "900 kN.m", "600 kN.m"}, {"Hold data :"}},
      {"calculated moments", 2, true, 0,
       {"SWBM as in Basic Ship Data + Rule distribution", "Ship Behaviour :", "Minimum SWBM in hogging condition :", "150 kN.m"},
       {"SWBM in hogging condition :", "SWBM in sagging condition :"}},
  };
  for (const Case& c : cases) {
    Kespin::State& s = Kespin::state();
    // All three inputs are set on every pass, so no case inherits a value from the one before.
    s.Bsd.SdN[1] = c.shipType;
    s.Bsd.ShipBehaviours[1] = c.behaviour;
    s.Section.Main.UseCalcMoments = c.calculated ? SuiteTrue : SuiteFalse;
    const std::vector<std::string> texts = printChapter(PrintMainData);
    EXPECT_EQ(count(texts, "Main Section Data"), 1) << c.name;
    for (const std::string& text : c.present)
      EXPECT_TRUE(has(texts, text)) << c.name << ": " << text;
    for (const std::string& text : c.absent)
      EXPECT_FALSE(has(texts, text)) << c.name << ": " << text;
  }
}

TEST_F(ReportChapters, MainDataLabelsTheWeldToeAnglesWithoutTheAccessKey)
{
  const std::vector<std::string> texts = printChapter(PrintMainData);
  EXPECT_TRUE(has(texts, "Mean weld toe angle for butt joints :"));
  EXPECT_TRUE(has(texts, "Mean weld toe angle for T joints and cruciform joints :"));
  // One unit for each of the two angles.
  EXPECT_EQ(count(texts, " deg"), 2);
}

// The bottom's codes 1, 1, 2 print as nothing, a dash and the text of code 2: the first node shows
// no code, a repeat shows the dash and a change shows the text. That makes one dash in the whole
// chapter.
TEST_F(ReportChapters, NodesRepeatPositionCodesAsDashesAndNameCoincidingNodes)
{
  PanelRecord& bottom = Kespin::state().Section.Panels[1];
  bottom.Nodes[1].PCod = 1;
  bottom.Nodes[2].PCod = 1; // same as the node before: a dash
  bottom.Nodes[3].PCod = 2; // changed: the code's text
  Kespin::state().Section.Panels[2].Nodes[2].PCod = 3;
  const std::vector<std::string> texts = printChapter(PrintNodes);
  EXPECT_EQ(count(texts, "–"), 1);
  EXPECT_TRUE(has(texts, Minul::PositionCodeText(2)));
  EXPECT_TRUE(has(texts, Minul::PositionCodeText(3)));
  EXPECT_FALSE(has(texts, Minul::PositionCodeText(1))) << "the first node of a panel shows no code";
  EXPECT_TRUE(has(texts, "node 3")) << "the side's foot is node 3 of the bottom";
  EXPECT_FALSE(has(texts, "Circles")) << "no circle nodes, no circle table";
}

// One arc node is enough to bring in the table, and its radius 2.5 prints with three decimals. The
// other sub-table, for corrugated plates, stays out.
TEST_F(ReportChapters, CircleNodesGetTheirSubTable)
{
  NodeRecord& node = Kespin::state().Section.Panels[2].Nodes[2];
  node.Shape.Cur = NodeShape::Arc;
  node.Shape.R = 2.5f;
  const std::vector<std::string> texts = printChapter(PrintNodes);
  EXPECT_TRUE(has(texts, "Circles"));
  EXPECT_TRUE(has(texts, "no tan."));
  EXPECT_TRUE(has(texts, "2.500"));
  EXPECT_FALSE(has(texts, "Corrugated plates"));
}

TEST_F(ReportChapters, StrakeHolesOnlyAboveTheToleranceAndMaterialsRepeatAsDashes)
{
  PanelRecord& bottom = Kespin::state().Section.Panels[1];
  bottom.Strakes[1].HBr = 0.001f; // at the tolerance: no hole
  // A location that the test looks for by its digits: if the strake at the tolerance were taken to
  // have a hole, "7.125" would be printed.
  bottom.Strakes[1].HLoc = 7.125f;
  bottom.Strakes[2].HBr = 0.75f;
  bottom.Strakes[2].HLoc = 1.25f;
  const std::vector<std::string> texts = printChapter(PrintStrakes);
  EXPECT_FALSE(has(texts, "7.125"));
  EXPECT_TRUE(has(texts, "1.250"));
  EXPECT_TRUE(has(texts, "0.750"));
  // Three strakes of one material: its name once, then dashes.
  EXPECT_EQ(count(texts, "–"), 2);
}

// Both panels of the small section must appear, not only the current one.
TEST_F(ReportChapters, PanelsListEveryPanelByName)
{
  const std::vector<std::string> texts = printChapter(PrintPanels);
  EXPECT_TRUE(has(texts, "Panel Description"));
  EXPECT_TRUE(has(texts, "Bottom"));
  EXPECT_TRUE(has(texts, "Side"));
}
