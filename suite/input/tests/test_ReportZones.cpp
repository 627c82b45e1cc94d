// The transverse stiffening, special span and deck load tables of the input
// report: zone ends as nodes or stiffeners, the primary member's short
// entry, which deck loads show a load and wheels, and the wheel-load tables.

#include "FM_PrintScreen.h"
#include "Outils.h"
#include "ReportStiffFixture.h"

namespace KespInCore {
namespace {
// The tests compare whole cells, so the expected text is cut to 43 in the same way as the printed
// one. If the table's limit changes, this number must change with it.
std::string typeText(int type)
{
  return Outils::ShortenText(MCompute::DeckLoadTypeText(type), 43);
}
} // namespace

// Each test builds its own section from these helpers and may change it freely, since the section
// is returned by value.
class ReportZones : public ReportStiffTest
{
protected:
// The stiffened section with two transverse stiffenings and two special
// span zones on panel 1 and one of each on panel 2.
static SectionRecord zonedSection()
{
  SectionRecord section = stiffenedSection();
  PanelRecord& bottom = section.Panels[1];
  TransStiffRecord frame;
  frame.Ipan1 = 1;
  frame.Inod1 = 1;
  frame.Ipan2 = 0; // from the stiffener 2 of group 2 (stiffener 5)
  // The report numbers stiffeners through the whole panel: group 1 holds three, so the second of
  // group 2 prints as 3 + 2 = 5.
  frame.Igrp2 = 2;
  frame.Istf2 = 2;
  frame.Spac = 2.4f;
  frame.Side = 2;
  frame.Mater = 2;
  // Entry 1 is the stiffening's own profile, 2 the bracket at its start and 3 the bracket at its
  // end. Each prints on a line of its own, in this order, below the location line.
  frame.Scant[1] = {4, 400.0f, 12.0f, 150.0f, 15.0f};
  frame.Scant[2] = {1, 250.0f, 12.0f, 0.0f, 0.0f};
  // Type 0 with length 0: the line for the end bracket is still printed, with the name of type 0
  // and "0".
  frame.Scant[3] = {0, 0.0f, 0.0f, 0.0f, 0.0f};
  frame.BrackLen[2] = 0.5f;
  frame.BrackLen[3] = 0.0f;
  SuiteList::append(bottom.NTrans, bottom.Trans) = frame;
  TransStiffRecord& member = SuiteList::append(bottom.NTrans, bottom.Trans);
  member = frame;
  // A panel number other than 0 makes the end a node. The group and stiffener copied from frame
  // stay set but do not print.
  member.Ipan2 = 1;
  member.Inod2 = 3;
  // Type 6 alone makes this a primary member. Material, dimensions and brackets are still those of
  // frame, so their absence from the output comes from the type.
  member.Scant[1].Type = 6;
  PanelRecord& side = section.Panels[2];
  TransStiffRecord& upper = SuiteList::append(side.NTrans, side.Trans);
  upper = frame;
  // Inod counts within the panel while the report prints the node's own number: on panel 2,
  // position 2 prints as node 4 and position 1 as node 3.
  upper.Ipan1 = 2;
  upper.Inod1 = 2;
  upper.Ipan2 = 2;
  upper.Inod2 = 1;

  SpecialSpanRecord& zone = SuiteList::append(bottom.NSpan, bottom.Spans);
  zone.Ipan1 = 0;
  zone.Igrp1 = 1;
  zone.Istf1 = 2;
  zone.Ipan2 = 1;
  zone.Inod2 = 2;
  zone.SpanS = 3.2f;
  // SpanL is the value printed in the column headed SpanR.
  zone.SpanL = 2.75f;
  SpecialSpanRecord& sideZone = SuiteList::append(side.NSpan, side.Spans);
  sideZone = zone;
  sideZone.Ipan1 = 2;
  sideZone.Inod1 = 1;
  sideZone.Ipan2 = 2;
  sideZone.Inod2 = 2;
  return section;
}

// The panel index also serves as the panel of both ends, so a load lies between the first two
// nodes of its own panel. Callers adjust the returned record before they add the next load.
static DeckLoadRecord& addDeckLoad(SectionRecord& section, std::size_t i, std::int32_t type)
{
  PanelRecord& panel = section.Panels[i];
  DeckLoadRecord& load = SuiteList::append(panel.NDeckL, panel.DeckLoads);
  load.Ipan1 = static_cast<std::int16_t>(i);
  load.Inod1 = 1;
  load.Ipan2 = static_cast<std::int16_t>(i);
  load.Inod2 = 2;
  load.Type = type;
  // Load and wheel data are set whatever the type, so a cell left out of the output is the
  // report's choice and not a lack of data.
  load.Load = 1.5f;
  load.Wheel = 4;
  load.TyreDir = 1;
  load.TyrArea = 0.12f;
  load.nWhEpp = 2;
  return load;
}
};

TEST_F(ReportZones, TransverseStiffeningsPrintFourLinesOrTwoForAPrimaryMember)
{
  const SectionRecord section = zonedSection();
  MPrintData::ReportContext c = context(section);
  MPrintData::PrintTransStiffenings(myTarget, c);

  EXPECT_EQ(lineWith("Transverse Stiffening").page, 0) << "nothing printed before it: no empty page";
  const std::string steel = FiBSD2000::GetMaterialName(2, Kespin::state().Bsd);
  const std::vector<Line> all = lines();
  // The rows that follow are reached by their offset from this one: four lines of the first
  // stiffening, two of the primary member, then panel 2.
  const auto first = std::find_if(all.begin(), all.end(), [](const Line& line) { return line.has("stiff 5"); });
  ASSERT_NE(first, all.end());
  EXPECT_EQ(first->texts(), (std::vector<std::string>{"1", "node 1", "stiff 5", "2.400", "right", steel}));
  EXPECT_EQ(first[1].texts(), (std::vector<std::string>{MHyperShared::ProfileTypeName(4), "T-400.0×12.0-150.0×15.0"}));
  EXPECT_EQ(first[2].texts(), (std::vector<std::string>{MHyperShared::ProfileTypeName(1), "F-250.0×12.0", "0.5"}));
  EXPECT_EQ(first[3].texts()[0], MHyperShared::ProfileTypeName(0));
  EXPECT_EQ(first[3].texts().back(), "0");
  // The primary member: no material, its type name alone on a second line.
  EXPECT_EQ(first[4].texts(), (std::vector<std::string>{"node 1", "node 3", "2.400", "right"}));
  EXPECT_EQ(first[5].texts(), (std::vector<std::string>{MHyperShared::ProfileTypeName(6)}));
  // The next panel prints its number on its first stiffening.
  EXPECT_EQ(first[6].texts(), (std::vector<std::string>{"2", "node 4", "node 3", "2.400", "right", steel}));
  // Only a wider gap than between two lines of one stiffening is checked, not its exact size.
  EXPECT_GT(first[4].y - first[3].y, first[3].y - first[2].y) << "half a line between two stiffenings";
}

TEST_F(ReportZones, TransverseHeadingAndSpecialSpans)
{
  const SectionRecord section = zonedSection();
  MPrintData::ReportContext c = context(section);
  MPrintData::PrintTransStiffenings(myTarget, c);
  // Pages count from 0, so the number started so far is the index of the next one: after one page,
  // the chapter must stand on page 1.
  const int afterTrans = pagesStarted();
  MPrintData::PrintSpecialSpans(myTarget, c);

  EXPECT_EQ(lineWith("Bracket at start").texts(), (std::vector<std::string>{" –", "Bracket at start", "Length"}));
  EXPECT_EQ(lineWith("Bracket at end").texts(), (std::vector<std::string>{" –", "Bracket at end", "–"}));
  EXPECT_EQ(lineWith("Special Span Areas").page, afterTrans) << "a new page for the chapter";
  EXPECT_EQ(lineWith("SpanS").texts(), (std::vector<std::string>{"Pan.", "Zone", "SpanS", "SpanR"}));
  EXPECT_EQ(lineWith("stiff 2").texts(), (std::vector<std::string>{"1", "stiff 2", "node 2", "3.200", "2.750"}));
  // Both zones carry the same spans, so index 1 picks the second matching line, that of panel 2.
  EXPECT_EQ(lineWith("3.200", 1).texts(), (std::vector<std::string>{"2", "node 3", "node 4", "3.200", "2.750"}));
}

TEST_F(ReportZones, DeckLoadsShowLoadAndWheelsByTypeAndSwitch)
{
  SectionRecord section = zonedSection();
  // The order matters: loads are numbered per panel, so type 5 becomes load 2 and type 7 load 3,
  // while panel 2 starts again at 1.
  addDeckLoad(section, 1, 1);
  addDeckLoad(section, 1, 5);
  addDeckLoad(section, 1, 7);
  addDeckLoad(section, 2, 3);
  struct Case
  {
    bool military;
    int wheelType, otherType;
  };
  // The military switch decides which of types 5 and 7 is the wheel load; the other then shows
  // neither load nor wheels.
  for (const Case& k : {Case{false, 5, 7}, Case{true, 7, 5}}) {
    Draw::RecordingSurface printer{2100, 2970, 254};
    {
      // The inner block ends the target before its recording is read.
      PrintTarget target(printer, "deck loads");
      PrintUtilities::InitPage(target, mySettings);
      MPrintData::ReportContext c = context(section, false, k.military);
      MPrintData::PrintDeckLoads(target, c);
    }
    // The line helpers must read this pass's printer, not the fixture's own.
    myRead = &printer;
    EXPECT_EQ(lineWith("Deck Load").page, 0);
    EXPECT_EQ(lineWith(typeText(1)).texts(), (std::vector<std::string>{"1", "1", "node 1", "node 2", "1.500", typeText(1)}));
    const std::size_t wheel = k.wheelType == 5 ? 2 : 3, other = k.wheelType == 5 ? 3 : 2;
    EXPECT_EQ(lineWith(typeText(k.wheelType)).texts(),
              (std::vector<std::string>{std::to_string(wheel), "node 1", "node 2", "1.500", "4", typeText(k.wheelType)}))
        << k.military;
    EXPECT_EQ(lineWith(typeText(k.otherType)).texts(),
              (std::vector<std::string>{std::to_string(other), "node 1", "node 2", typeText(k.otherType)}))
        << k.military;
    EXPECT_EQ(lineWith(typeText(3)).texts(), (std::vector<std::string>{"2", "1", "node 3", "node 4", typeText(3)}));
    // One wheel load: one row in each wheel-load table.
    EXPECT_EQ(lineWith("Wheel load data for strakes scantling").page, 1) << "the wheel tables begin a page";
    EXPECT_EQ(lineWith(MCompute::TyreDirectionText(1)).texts(),
              (std::vector<std::string>{"1", std::to_string(wheel), MCompute::TyreDirectionText(1), "0.120", "2"}));
    EXPECT_EQ(linesContaining(MCompute::AxleCaseText(0)).size(), 1u);
  }
}

TEST_F(ReportZones, WheelTablesLeaveEmptyWhatTheCaseLacks)
{
  SectionRecord section = zonedSection();
  DeckLoadRecord& single = addDeckLoad(section, 1, 5);
  // Both distances are set here too, so their absence from this row comes from case 0 and
  // configuration 0. The twin below has the same distances with 1 and 1 and prints them.
  single.AxleCase = 0;
  single.dAxle = 1.2f;
  single.WhConfig = 0;
  single.dWhGroup = 0.3f;
  DeckLoadRecord& twin = addDeckLoad(section, 2, 5);
  twin.AxleCase = 1;
  twin.dAxle = 1.2f;
  twin.WhConfig = 1;
  twin.dWhGroup = 0.3f;
  MPrintData::ReportContext c = context(section);
  MPrintData::PrintDeckLoads(myTarget, c);

  EXPECT_EQ(lineWith(MCompute::AxleCaseText(0)).texts(),
            (std::vector<std::string>{"1", "1", MCompute::AxleCaseText(0), MCompute::WheelConfigText(0)}));
  EXPECT_EQ(lineWith(MCompute::AxleCaseText(1)).texts(),
            (std::vector<std::string>{"2", "1", MCompute::AxleCaseText(1), "1.200", MCompute::WheelConfigText(1), "0.300"}));
  EXPECT_TRUE(lineWith("Wheel load data for stiffeners scantling").cells.size() == 1u);
}

TEST_F(ReportZones, NoWheelLoadNoWheelTables)
{
  SectionRecord section = zonedSection();
  // Type 1 shows its load only; the four wheels set by the helper must not bring up the wheel
  // tables or their page.
  addDeckLoad(section, 1, 1);
  MPrintData::ReportContext c = context(section);
  MPrintData::PrintDeckLoads(myTarget, c);
  EXPECT_EQ(linesContaining("Wheel load data").size(), 0u);
  EXPECT_EQ(pagesStarted(), 1);
}

TEST_F(ReportZones, ChaptersPrintNothingOnceThePreviewIsClosed)
{
  // Declared before the target that draws on it, so the window is destroyed after it.
  const std::unique_ptr<FM_PrintScreen> window = PrintUtilities::MakePreviewWindow("Data");
  PrintTarget preview(*window);
  PrintUtilities::InitPage(preview, mySettings);
  SectionRecord section = zonedSection();
  // A wheel load, so that the wheel tables would have a row to print as well.
  addDeckLoad(section, 1, 5);
  MPrintData::ReportContext c = context(section);
  MPrintData::PrintTransStiffenings(preview, c);
  MPrintData::PrintSpecialSpans(preview, c);
  MPrintData::PrintDeckLoads(preview, c);
  EXPECT_EQ(preview.CurrentY, 0.0);
}
} // namespace KespInCore
