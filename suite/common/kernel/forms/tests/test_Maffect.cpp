/*
 * Checks the colouring of a section drawing at two levels. The MaffectValues tests call the
 * value-list, sorting and colour helpers directly, with the items of testScheme() as palette. The
 * MaffectTest tests run AffectColors on the fixture's host section and read back what it wrote:
 * colours, line widths and selection marks in the section's records, and the legend in the view
 * options. AffectColors works in place, so a second colouring in a test starts from the records
 * the first one left. The expected colours come from two sources, tableColour for the default view
 * and itemColour for the check views.
 */
#include "KernelFormsFixtures.h"
#include "Maffect.h"

#include "GrKespDraw.h"
#include "PainterSurface.h"

using namespace KernelFixtures;

namespace {
class MaffectTest : public KernelFormsTest
{
protected:
  SectionRecord& section() { return host.state.Section; }
  ViewOptions& view() { return host.state.View; }
  // Passes only Bsd and Results. A test of the ratio view or of a program's own panel colouring
  // has to call AffectColors itself with the further inputs.
  void colour(std::int32_t mode) { Maffect::AffectColors(section(), view(), mode, {&host.state.Bsd, &host.state.Results}); }
  // Panels are counted from 1, as are the groups, stiffeners, strakes and nodes below, so p is
  // used as the index without subtracting 1.
  PanelRecord& panel(int p) { return section().Panels[static_cast<std::size_t>(p)]; }
  // The first panel that has stiffeners.
  int stiffenedPanel()
  {
    for (int p = 1; p <= section().NPanels; ++p)
      if (panel(p).Nstigr > 0 && panel(p).Groups[1].Nstiff > 0)
        return p;
    // 0 is no valid panel number, so the callers assert a result above 0 before they index with
    // it.
    return 0;
  }
  std::vector<std::string> legendTexts() const
  {
    std::vector<std::string> texts;
    for (const LegendEntry& e : host.state.View.Legend)
      texts.push_back(e.Text);
    return texts;
  }
};

// A value list of numbers.
Maffect::ValueList numbers(std::initializer_list<double> values)
{
  return Maffect::ValueList(values.begin(), values.end());
}
} // namespace

TEST(MaffectValues, DistinctValuesWithinTheToleranceShareOneEntry)
{
  Maffect::ValueList list;
  // The comparison is by difference: 12.0006 and 12.0 lie 0.0002 and 0.0004 from the stored
  // 12.0004, so neither is added. Rounding to three decimals would have split them into 12.000 and
  // 12.001. With 15.0 and the one text the list ends at 3 entries.
  for (const double v : {12.0004, 12.0006, 15.0, 12.0})
    Maffect::AddDistinct(list, v, 0.001f);
  Maffect::AddDistinct(list, std::string("F-200x12"), 0.001f);
  Maffect::AddDistinct(list, std::string("F-200x12"), 0.001f);
  EXPECT_EQ(list.size(), 3u);
  const auto items = testScheme().Item;
  EXPECT_EQ(Maffect::ColourOfValue(12.0006, list, items, 0.001f), Maffect::ColourOfValue(12.0004, list, items, 0.001f));
  EXPECT_EQ(Maffect::ColourOfValue(99.0, list, items, 0.001f), 0u) << "a value not listed is black";
}

TEST(MaffectValues, TheSeedTakesItemZeroAndTheValuesCycleThroughTheOthers)
{
  const auto items = testScheme().Item;
  // The seed stands at index 0, so each value from 1 to 16 has its own number as index. Items 1 to
  // 15 are shared out in turn: 16 gives (16 - 1) mod 15 + 1 = 1, never item 0.
  Maffect::ValueList seeded{0.0};
  for (int i = 1; i <= 16; ++i)
    seeded.push_back(double(i));
  EXPECT_EQ(Maffect::ColourOfValue(0.0, seeded, items, 0.001f), itemColour(0));
  EXPECT_EQ(Maffect::ColourOfValue(1.0, seeded, items, 0.001f), itemColour(1));
  EXPECT_EQ(Maffect::ColourOfValue(15.0, seeded, items, 0.001f), itemColour(15));
  EXPECT_EQ(Maffect::ColourOfValue(16.0, seeded, items, 0.001f), itemColour(1)) << "the 16th value takes item 1 again";
  // Without a seed the first value, at index 0, already takes item 1, so item 0 stays unused.
  const Maffect::ValueList plain = numbers({8.5, 10.0});
  EXPECT_EQ(Maffect::ColourOfValue(8.5, plain, items, 0.001f), itemColour(1));
  EXPECT_EQ(Maffect::ItemColour(16, items), rgb(255, 128, 128));
}

TEST(MaffectValues, NumbersSortBeforeTexts)
{
  Maffect::ValueList list{std::string("b"), 3.0, std::string("A"), 1.0};
  Maffect::SortValues(list);
  // The parentheses around the expected list keep the commas within its braces from splitting the
  // macro's arguments.
  EXPECT_EQ(list, (Maffect::ValueList{1.0, 3.0, std::string("A"), std::string("b")}));
}

TEST(MaffectValues, BendingBands)
{
  const auto items = testScheme().Item;
  EXPECT_EQ(Maffect::BendingColour(75, items), itemColour(1));
  // Exactly 50 is a band of its own between 1 to 49 and 51 to 99, and a percentage above 100 falls
  // outside the bands and gives white.
  EXPECT_EQ(Maffect::BendingColour(50, items), itemColour(2));
  EXPECT_EQ(Maffect::BendingColour(1, items), itemColour(3));
  EXPECT_EQ(Maffect::BendingColour(0, items), itemColour(4));
  EXPECT_EQ(Maffect::BendingColour(101, items), rgb(255, 255, 255));
}

TEST_F(MaffectTest, TheDefaultViewMarksTheCurrentStrakeAndClearsSelections)
{
  section().CurPanel = 1;
  panel(1).CurStrake = 1;
  const int p = stiffenedPanel();
  ASSERT_GT(p, 0);
  StiffenerRecord& stiffener = panel(p).Groups[1].Stiffeners[1];
  // Selected and erroneous at once: mode 0 must clear the selection before it picks the colour, or
  // the stiffener would not get the colour of an unselected one.
  stiffener.Selected = SuiteTrue;
  stiffener.CalcErr = 1;
  colour(0);
  EXPECT_EQ(panel(1).Strakes[1].Colour, tableColour(11));
  // Colour 12 for a strake that is not current can only be checked when the panel has a second
  // strake.
  if (panel(1).NStrake > 1) {
    EXPECT_EQ(panel(1).Strakes[2].Colour, tableColour(12));
  }
  EXPECT_EQ(stiffener.Selected, SuiteFalse);
  EXPECT_EQ(stiffener.Calc.Colour, tableColour(16)) << "an erroneous stiffener that is not selected";
  EXPECT_FLOAT_EQ(panel(1).Strakes[1].LineWidth, section().DrawWidth * 0.004f);
  EXPECT_EQ(static_cast<std::uint32_t>(panel(1).Nodes[1].CodeColour), tableColour(6));

  // Mode 4 keeps the selection: a selected stiffener of the current panel
  // with an error takes colour 15.
  section().CurPanel = static_cast<std::int16_t>(p);
  // Set again because the colouring in mode 0 cleared it.
  stiffener.Selected = SuiteTrue;
  colour(4);
  EXPECT_EQ(stiffener.Calc.Colour, tableColour(15));
  EXPECT_FLOAT_EQ(stiffener.Calc.LineWidth, section().DrawWidth * 0.003f);
  // In mode 33 the current strake is not highlighted.
  section().CurPanel = 1;
  colour(33);
  EXPECT_EQ(panel(1).Strakes[1].Colour, tableColour(12));
}

TEST_F(MaffectTest, AThicknessViewListsEachThicknessOnceInOrder)
{
  colour(Maffect::CheckThickness);
  ASSERT_FALSE(view().Legend.empty());
  std::vector<double> thicknesses;
  // The walk takes in element 0 of Panels too, which adds nothing unless it holds strakes from
  // index 1 on.
  for (const PanelRecord& pan : section().Panels)
    for (std::size_t s = 1; s < pan.Strakes.size(); ++s)
      thicknesses.push_back(pan.Strakes[s].Th);
  // std::unique drops only neighbouring equals, so the list must be sorted first. The sorted order
  // is also the order expected of the legend.
  std::sort(thicknesses.begin(), thicknesses.end());
  thicknesses.erase(std::unique(thicknesses.begin(), thicknesses.end()), thicknesses.end());
  ASSERT_EQ(view().Legend.size(), thicknesses.size());
  EXPECT_EQ(view().Legend[0].Text, "  " + MHyperShared::FormatValue(float(thicknesses[0])) + " mm");
  EXPECT_EQ(view().Legend[0].Color, itemColour(1));
  // A strake's colour is the legend colour of its thickness.
  const StrakeRecord& strake = panel(1).Strakes[1];
  // The position in the sorted list is the legend index. The exact search works because both sides
  // are the same float widened to double.
  const auto at = std::find(thicknesses.begin(), thicknesses.end(), double(strake.Th)) - thicknesses.begin();
  EXPECT_EQ(strake.Colour, view().Legend[static_cast<std::size_t>(at)].Color);
  EXPECT_FLOAT_EQ(strake.LineWidth, 1.5f * section().DrawWidth * 0.004f);
}

TEST_F(MaffectTest, AMaterialBeyondTheShipsIsLookedUpAsTheDefaultAndKept)
{
  const int materials = host.state.Bsd.SdN[9];
  StrakeRecord& strake = panel(1).Strakes[1];
  // Material 0 gives the reference colour: what the strake gets when its zone's default applies.
  strake.Material = 0;
  colour(Maffect::Materials);
  const std::uint32_t zoneColour = strake.Colour;
  ASSERT_FALSE(view().Legend.empty());

  strake.Material = static_cast<std::int16_t>(materials + 3);
  colour(Maffect::Materials);
  EXPECT_EQ(strake.Material, materials + 3) << "the record keeps its number for the input program to save";
  EXPECT_EQ(strake.Colour, zoneColour) << "coloured as the default of its zone";
  const auto& messages = MHyperShared::mainWindow().Messages;
  // One message after two colourings: material 0 was coloured without a message, and only the
  // number beyond the list was reported.
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find("Panel 1, strake 1: material " + std::to_string(materials + 3)), std::string::npos) << messages[0];
}

TEST_F(MaffectTest, StiffenerScantlingsAreSeededAndBracketsCountTwice)
{
  const int p = stiffenedPanel();
  ASSERT_GT(p, 0);
  StiffenerRecord& stiffener = panel(p).Groups[1].Stiffeners[1];
  colour(Maffect::CheckStiffScant);
  // The legend text is built with the same ProfileToText flags as the view uses; other flags would
  // give a text that is not found.
  const std::string text = MHyperShared::ProfileToText(stiffener.Scant, host.state.Bsd, true, true, false);
  const auto texts = legendTexts();
  ASSERT_NE(std::find(texts.begin(), texts.end(), text), texts.end());
  EXPECT_NE(stiffener.Calc.Colour, itemColour(0)) << "the seed's item 0 belongs to no stiffener";
  EXPECT_EQ(static_cast<std::uint32_t>(panel(1).Nodes[1].Colour), tableColour(4)) << "nodes reset";

  // The bracket number becomes part of the legend text, so the 150 x 10 bracket is listed with "
  // (x 2)" after its profile.
  stiffener.Bracket = 2;
  stiffener.BrScant = {1, 150.0f, 10.0f, 0.0f, 0.0f};
  colour(Maffect::CheckBrackScant);
  const std::string bracket = MHyperShared::ProfileToText(stiffener.BrScant, host.state.Bsd, true, true, false) + " (x 2)";
  ASSERT_FALSE(view().Legend.empty());
  EXPECT_EQ(view().Legend[0].Text, bracket);
  EXPECT_EQ(stiffener.Calc.Colour, view().Legend[0].Color);
}

TEST_F(MaffectTest, ViewsThatFindNothingChangeNothing)
{
  // Stiffener views of a section without stiffeners.
  SectionRecord bare = section();
  // The loop strips a copy, so the fixture's section keeps its stiffeners. The resize takes count
  // and list together and so keeps Nstigr in step with Groups.
  for (PanelRecord& pan : bare.Panels)
    SuiteList::resize(pan.Nstigr, pan.Groups, 0);
  view().Legend = {{1, "kept"}};
  const SectionRecord before = bare;
  Maffect::AffectColors(bare, view(), Maffect::CheckStiffScant);
  EXPECT_EQ(bare, before);
  EXPECT_TRUE(view().Legend.empty()) << "the legend is emptied first";

  // A section without panels: nothing, not even the legend.
  SectionRecord empty;
  // Put back because the call above emptied the legend. Here the early return for a section
  // without panels comes before that emptying.
  view().Legend = {{1, "kept"}};
  Maffect::AffectColors(empty, view(), Maffect::CheckThickness);
  ASSERT_EQ(view().Legend.size(), 1u);
  EXPECT_EQ(view().Legend[0].Text, "kept");
}

TEST_F(MaffectTest, TheSpanViewNamesTheTransverseArea)
{
  // The reference points into the panel's Trans list and is read after each colouring, so it holds
  // only while nothing resizes or replaces that list.
  TransStiffRecord& transverse = SuiteList::append(panel(1).NTrans, panel(1).Trans);
  transverse.Spac = 3.2f;
  colour(Maffect::CheckSpan);
  ASSERT_FALSE(view().Legend.empty());
  // The transverse area takes the first legend line and item 0, the item that numbered values do
  // not reach.
  EXPECT_EQ(view().Legend[0].Text, "Transverse stiffening area");
  EXPECT_EQ(view().Legend[0].Color, itemColour(0));
  EXPECT_EQ(transverse.Colour, itemColour(0));

  colour(Maffect::CheckTransSpac);
  EXPECT_EQ(section().CurPanel, 0) << "the transverse views leave no current panel";
  const auto texts = legendTexts();
  const auto spacing = std::find(texts.begin(), texts.end(), MHyperShared::FormatValue(3.2f) + " m");
  ASSERT_NE(spacing, texts.end());
  EXPECT_EQ(transverse.Colour, view().Legend[static_cast<std::size_t>(spacing - texts.begin())].Color);
}

TEST_F(MaffectTest, TheBendingLegendHasItsSixBands)
{
  colour(Maffect::Bending);
  EXPECT_EQ(legendTexts(), (std::vector<std::string>{"0 %", "1 % to 49 %", "50 %", "51 % to 99 %", "100 %", "Other"}));
  // The legend runs up from 0 % while the item numbers run down from 4. Its second line, 1 % to 49
  // %, therefore has item 3, the colour BendingColour gives for 1.
  EXPECT_EQ(view().Legend[1].Color, itemColour(3));
}

TEST_F(MaffectTest, AThicknessViewIsSeenOnThePrintedPage)
{
  // The colouring must come before the printing, which is handed the section and the legend with
  // their colours already set.
  colour(Maffect::CheckThickness);
  CartoucheRecord cartouche;
  cartouche.FontName = "Arial";
  cartouche.FontHeight = 60;
  cartouche.Title = "Check thickness";
  Draw::ImageSurface page(800, 1000);
  GrKesp::PrintResultsDrawing(page, section(), view(), cartouche, section().DrawWidth, section().DrawHeight, 800, 1000, false,
                              host.state.Results);
  // Each thickness's colour shows on the page: its strakes and its legend box.
  for (const LegendEntry& entry : view().Legend)
    EXPECT_GT(countNear(page.image(), entry.Color), 20) << entry.Text;
}

TEST_F(MaffectTest, TheRatioViewColoursStrakesByTheirBand)
{
  host.window.Family = 1;
  host.window.Options = {true};
  RatioResults& ratios = host.state.Ratios;
  // One element more than there are panels, because the ratios are indexed by panel number from 1
  // like the section.
  ratios.Panels.resize(static_cast<std::size_t>(section().NPanels) + 1);
  ratios.Panels[1].Strakes.resize(panel(1).Strakes.size());
  ratios.Panels[1].Strakes[1].ThicknessLoad = 1.0f;
  Maffect::AffectColors(section(), view(), Maffect::Ratio,
                        {&host.state.Bsd, &host.state.Results, &host.state.Ratios, &host.window, &host.state.Ratio});
  EXPECT_EQ(panel(1).Strakes[1].Colour, host.window.BandColours[6]);
  EXPECT_FLOAT_EQ(panel(1).Strakes[1].LineWidth, 2.0f * section().DrawWidth * 0.004f);
  EXPECT_EQ(view().Legend.size(), 8u);
  // Panel 2 has a ratio record but no strakes in it. The view must cope with the shorter list and
  // fall back to the default colour with a line width of 0.
  if (section().NPanels >= 2 && panel(2).NStrake >= 1) {
    EXPECT_EQ(panel(2).Strakes[1].Colour, tableColour(12)) << "a strake without ratios";
    EXPECT_EQ(panel(2).Strakes[1].LineWidth, 0.0f);
  }
}

TEST_F(MaffectTest, AProgramsOwnPanelColouringReplacesTheDefault)
{
  std::vector<std::pair<int, bool>> calls;
  ColourInputs inputs{&host.state.Bsd};
  // The callback gets the section itself, not a copy, as the address check shows, so the node
  // colours it writes stay in the caller's records.
  inputs.PanelColours = [&](SectionRecord& s, int p, bool isCurrent, std::int32_t mode, const ViewOptions&) {
    calls.emplace_back(p, isCurrent);
    EXPECT_EQ(&s, &section());
    EXPECT_EQ(mode, 0);
    for (std::size_t n = 1; n < s.Panels[static_cast<std::size_t>(p)].Nodes.size(); ++n)
      s.Panels[static_cast<std::size_t>(p)].Nodes[n].Colour = 0x123456;
  };
  section().CurPanel = 2;
  Maffect::AffectColors(section(), view(), 0, inputs);
  // Every panel once, the current one last.
  ASSERT_EQ(calls.size(), static_cast<std::size_t>(section().NPanels));
  // Panel 2 is reported last although its number is not the highest in a longer section: the
  // others are coloured first, then the current one. The section needs at least two panels for
  // this.
  EXPECT_EQ(calls.back(), std::make_pair(2, true));
  EXPECT_EQ(std::count_if(calls.begin(), calls.end(), [](const auto& c) { return c.second; }), 1);
  EXPECT_EQ(panel(1).Nodes[1].Colour, 0x123456);
  // The check views keep their own colouring.
  calls.clear();
  Maffect::AffectColors(section(), view(), Maffect::CheckThickness, inputs);
  EXPECT_TRUE(calls.empty());
}
