// The stiffener location, scantling and bracket tables of the input report:
// one line per group, one line per run of stiffeners that look the same,
// repeat marks, the panel's bending efficiency, new pages and headings.

#include "FM_PrintScreen.h"
#include "ReportStiffFixture.h"

namespace KespInCore {
namespace {
using ReportStiffeners = ReportStiffTest;

std::string material(int n)
{
  return FiBSD2000::GetMaterialName(n, Kespin::state().Bsd);
}

std::string defaultMaterial(const SectionRecord& section, std::int16_t g, std::int16_t n)
{
  return material(MCompute::GetStiffMaterial(section, 1, g, n));
}

// Panel 1 with ten flat bars 200×10, four in a first group and six in a
// group continuing from it.
SectionRecord tenEqualStiffeners()
{
  SectionRecord section = smallSection();
  PanelRecord& bottom = section.Panels[1];
  bottom.Bending = 80.0f;
  for (const std::int16_t count : {4, 6}) {
    StiffGroupRecord& group = SuiteList::append(bottom.Nstigr, bottom.Groups);
    group.Ipan = 1;
    group.Inod = bottom.Nstigr == 1 ? 1 : 0;
    group.Start = 0.5f;
    group.Spac = 0.7f;
    group.Cot = 4;
    group.Side = 1;
    group.Flange = 1;
    SuiteList::resize(group.Nstiff, group.Stiffeners, count);
    for (StiffenerRecord& stiffener : group.Stiffeners) {
      stiffener.Scant = {1, 200.0f, 10.0f, 0.0f, 0.0f};
      stiffener.Beff = -1;
      stiffener.SpanR = 0.25f;
    }
  }
  return section;
}
} // namespace

TEST_F(ReportStiffeners, LocationPrintsOneLinePerGroup)
{
  const SectionRecord section = stiffenedSection();
  MPrintData::ReportContext c = context(section);
  MPrintData::PrintStiffLocation(myTarget, c);

  EXPECT_EQ(lineWith("Stiffener Location").page, 0) << "on a page where nothing is printed yet the table begins there";
  EXPECT_EQ(lineWith("node 1").texts(), (std::vector<std::string>{"1", "1", "node 1", "3", "1.000", "1.000", MCompute::AxisText(4),
                                                                   MCompute::DirectionText(0), "left", ">", " 1  -  3 "}));
  EXPECT_EQ(lineWith("prev.st.").texts(), (std::vector<std::string>{"2", "prev.st.", "2", "1.000", "1.000", MCompute::AxisText(1),
                                                                     MCompute::DirectionText(2), "right", "<", " 4  -  5 "}));
}

TEST_F(ReportStiffeners, LocationRepeatMarkOneNumberAndEmptyGroup)
{
  // The same direction as the group before prints the repeat mark; a group
  // of one stiffener one number; a group without any nothing after its flange.
  SectionRecord changed = stiffenedSection();
  changed.Panels[1].Groups[2].Dir = 0;
  SuiteList::resize(changed.Panels[1].Groups[2].Nstiff, changed.Panels[1].Groups[2].Stiffeners, 1);
  StiffGroupRecord& empty = SuiteList::append(changed.Panels[1].Nstigr, changed.Panels[1].Groups);
  empty = changed.Panels[1].Groups[2];
  empty.Flange = 1;
  empty.Dir = 1;
  SuiteList::resize(empty.Nstiff, empty.Stiffeners, 0);
  MPrintData::ReportContext c = context(changed);
  MPrintData::PrintStiffLocation(myTarget, c);
  const std::string dash = DLL_GrKesp::GetResString(3635);
  EXPECT_EQ(lineWith("prev.st.").texts(),
            (std::vector<std::string>{"2", "prev.st.", "1", "1.000", "1.000", MCompute::AxisText(1), dash, "right", "<", " 4 "}));
  EXPECT_EQ(lineWith("prev.st.", 1).texts(), (std::vector<std::string>{"3", "prev.st.", "0", "1.000", "1.000", MCompute::AxisText(1),
                                                                        MCompute::DirectionText(1), "right", ">"}));
}

TEST_F(ReportStiffeners, TenEqualStiffenersOverTwoGroupsPrintOneLine)
{
  const SectionRecord section = tenEqualStiffeners();
  MPrintData::ReportContext c = context(section);
  MPrintData::PrintStiffScantling(myTarget, c);
  MPrintData::PrintStiffBrackets(myTarget, c);

  const std::string flat = MHyperShared::ProfileTypeName(1);
  EXPECT_EQ(lineWith(flat).texts(), (std::vector<std::string>{"1", "1", "10", flat, "200.0×10.0", defaultMaterial(section, 1, 1), "80", "0.250"}));
  EXPECT_EQ(linesContaining(flat).size(), 1u);
  EXPECT_EQ(lineWith("No bracket").texts(), (std::vector<std::string>{"1", "1", "10", "No bracket"}));
  EXPECT_EQ(linesContaining("No bracket").size(), 1u);
}

TEST_F(ReportStiffeners, ScantlingRunsSplitAtEveryChange)
{
  SectionRecord section = tenEqualStiffeners();
  // A special material in the middle of the first group, a bulb at the end.
  section.Panels[1].Groups[1].Stiffeners[3].Mater = 2;
  section.Panels[1].Groups[2].Stiffeners[6].Scant = {2, 220.0f, 11.0f, 0.0f, 0.0f};
  section.Panels[1].Groups[2].Stiffeners[6].Beff = 70;
  MPrintData::ReportContext c = context(section);
  MPrintData::PrintStiffScantling(myTarget, c);

  const std::string dash = DLL_GrKesp::GetResString(3635);
  const std::string flat = MHyperShared::ProfileTypeName(1), bulb = MHyperShared::ProfileTypeName(2);
  const std::string plain = defaultMaterial(section, 1, 1);
  std::string special = material(2);
  special += " (special)";
  const Line first = lineWith(flat);
  EXPECT_EQ(first.texts(), (std::vector<std::string>{"1", "1", "2", flat, "200.0×10.0", plain, "80", "0.250"}));
  const Line second = lineWith("3");
  EXPECT_EQ(second.texts(), (std::vector<std::string>{"3", "3", dash, "200.0×10.0", special, "80", "0.250"}));
  EXPECT_EQ(lineWith("4").texts(), (std::vector<std::string>{"4", "9", dash, "200.0×10.0", plain, "80", "0.250"}));
  EXPECT_EQ(lineWith(bulb).texts(), (std::vector<std::string>{"10", "10", bulb, "220.0×11.0", dash, "70", "0.250"}));
  // The repeat marks stand two columns right of the texts they repeat.
  EXPECT_GT(second.cells[2].first, first.cells[3].first);
}

TEST_F(ReportStiffeners, ScantlingShowsProfilesEfficiencyAndPicture)
{
  const SectionRecord section = stiffenedSection();
  MPrintData::ReportContext c = context(section);
  MPrintData::PrintStiffScantling(myTarget, c);

  const std::string tee = MHyperShared::ProfileTypeName(4);
  std::string special = material(2);
  special += " (special)";
  // Stiffeners of efficiency -1 show the panel's 90; a T bar its flange.
  const std::string dash = DLL_GrKesp::GetResString(3635);
  const std::string flat = MHyperShared::ProfileTypeName(1), bulb = MHyperShared::ProfileTypeName(2);
  const std::string plain = defaultMaterial(section, 1, 1);
  EXPECT_EQ(lineWith(flat).texts(), (std::vector<std::string>{"1", "1", "2", flat, "200.0×10.0", plain, "90", "0.000"}));
  EXPECT_EQ(lineWith(bulb).texts(), (std::vector<std::string>{"3", "3", bulb, "220.0×11.0", dash, "90", "0.000"}));
  EXPECT_EQ(lineWith(tee).texts(), (std::vector<std::string>{"4", "5", tee, "300.0×12.0", "100.0×15.0", special, "95", "0.000"}));
  EXPECT_EQ(picturesDrawn(), 1) << "the profile types sketch under the table";
  EXPECT_TRUE(lineWith("Efficiency").has("Span"));
}

TEST_F(ReportStiffeners, BracketsListBracketedLinesAgainstTheLastBracketedOne)
{
  SectionRecord section = stiffenedSection();
  StiffenerRecord& last = section.Panels[1].Groups[2].Stiffeners[2];
  last.Bracket = 2;
  last.BrLen = 0.4f;
  last.BrScant = {1, 150.0f, 10.0f, 0.0f, 0.0f};
  section.Panels[1].Groups[1].Stiffeners[3].Bracket = 2;
  section.Panels[1].Groups[1].Stiffeners[3].BrScant = {3, 120.0f, 8.0f, 60.0f, 8.0f};
  section.Panels[1].Groups[1].Stiffeners[3].BrLen = 0.25f;
  MPrintData::ReportContext c = context(section);
  MPrintData::PrintStiffBrackets(myTarget, c);

  const std::string dash = DLL_GrKesp::GetResString(3635);
  const std::string flat = MHyperShared::ProfileTypeName(1), angle = MHyperShared::ProfileTypeName(3);
  EXPECT_EQ(lineWith("No bracket").texts(), (std::vector<std::string>{"1", "1", "2", "No bracket"}));
  EXPECT_EQ(lineWith("At both end").texts(), (std::vector<std::string>{"3", "3", "At both end", angle, "120.0×8.0", "60.0×8.0", "0.250"}));
  EXPECT_EQ(lineWith("At one end").texts(), (std::vector<std::string>{"4", "4", "At one end", flat, "150.0×10.0", "0.300"}));
  // Stiffener 5 brackets at both ends again: the text differs from the line
  // before, the flat bar type repeats that of stiffener 4.
  EXPECT_EQ(lineWith("At both end", 1).texts(), (std::vector<std::string>{"5", "5", "At both end", dash, "150.0×10.0", "0.400"}));
}

TEST_F(ReportStiffeners, EveryTableStartsAPageAndRepeatsItsHeadingOnTheNext)
{
  // Thirty panels of two groups: the location table runs over a page.
  SectionRecord section = stiffenedSection();
  for (int k = 0; k < 40; ++k) {
    PanelRecord copy = section.Panels[1];
    SuiteList::append(section.NPanels, section.Panels) = copy;
  }
  MPrintData::ReportContext c = context(section);
  MPrintData::PrintStiffLocation(myTarget, c);
  const int afterLocation = pagesStarted();
  MPrintData::PrintStiffScantling(myTarget, c);
  const int afterScantling = pagesStarted();
  MPrintData::PrintStiffBrackets(myTarget, c);

  EXPECT_GE(afterLocation, 2) << "the table from the empty first page over at least two";
  EXPECT_EQ(lineWith("Stiffener Scantling").page, afterLocation);
  EXPECT_EQ(lineWith("Stiffener Brackets").page, afterScantling);
  // Every page of the location table holds its heading once.
  for (int page = 0; page < afterLocation; ++page) {
    int headings = 0;
    for (const Line& line : lines())
      if (line.page == page && line.has("Spacing"))
        ++headings;
    EXPECT_EQ(headings, 1) << "page " << page;
  }
  // A bracket line that starts a page shows its panel's number again: one
  // cell more than the same run further down a page ("1 3 –", "5 5 No
  // bracket", "4 4 At one end flat 150.0×10.0 0.300").
  const std::vector<Line> printed = lines();
  int continued = 0;
  for (std::size_t k = 1; k < printed.size(); ++k)
    if (printed[k - 1].has("(m)") && printed[k - 1].page > afterScantling) {
      ++continued;
      const std::size_t cells = printed[k].texts().size();
      EXPECT_TRUE(cells == 4u || cells == 7u) << printed[k].joined();
    }
  EXPECT_GE(continued, 1) << "the bracket table runs over a page";
  // The panel that starts a page shows its number and its own direction.
  const std::vector<Line> all = lines();
  for (std::size_t k = 1; k < all.size(); ++k)
    if (all[k].page != all[k - 1].page && all[k].page < afterLocation) {
      EXPECT_TRUE(all[k].has("Pan.") || all[k].page == 1) << all[k].joined();
    }
}

TEST_F(ReportStiffeners, NothingPrintsOnceThePreviewIsClosed)
{
  const std::unique_ptr<FM_PrintScreen> window = PrintUtilities::MakePreviewWindow("Data");
  PrintTarget preview(*window);
  PrintUtilities::InitPage(preview, mySettings);
  const SectionRecord section = stiffenedSection();
  MPrintData::ReportContext c = context(section);
  MPrintData::PrintStiffLocation(preview, c);
  MPrintData::PrintStiffScantling(preview, c);
  MPrintData::PrintStiffBrackets(preview, c);
  EXPECT_EQ(preview.CurrentY, 0.0);
  const QImage page = preview.PageImage();
  bool blank = true;
  for (int y = 0; y < page.height() && blank; y += 3)
    for (int x = 0; x < page.width() && blank; x += 3)
      blank = page.pixel(x, y) == page.pixel(0, 0);
  EXPECT_TRUE(blank);
}
} // namespace KespInCore
