// The section view services: current objects of a panel and the stiffener
// selection, the code texts, the ship state of a hosted run, fitting the
// view and its scroll bars, the legend, the hint, the report titles and
// the drawing on the clipboard.

#include "FM_Main.h"
#include "FM_Mat.h"
#include "MkespinFixture.h"
#include "Outils.h"
#include "PictureBoxControl.h"
#include "SectionWindows.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QScrollBar>
#include <fstream>

using namespace KespInCore;

namespace {
class MinulTest : public KespInTest
{
};

// A section of two panels with two groups of two stiffeners each on panel 1
// and one group on panel 2, and two elements of the second list on each.
SectionRecord withStiffeners()
{
  SectionRecord s = smallSection();
  for (int p = 1; p <= 2; ++p) {
    PanelRecord& panel = s.Panels[static_cast<std::size_t>(p)];
    // The bound 3 - p gives panel 1 two groups and panel 2 one, so marks set on the wrong panel or
    // group give a different string.
    for (int g = 1; g <= 3 - p; ++g) {
      // append raises the counter it is given together with the list, so Nstigr and Groups stay in
      // step. The lists count from 1, and the first group becomes Groups[1]. The reference is done
      // with before the next append to the same list, which could move the elements.
      StiffGroupRecord& group = SuiteList::append(panel.Nstigr, panel.Groups);
      SuiteList::append(group.Nstiff, group.Stiffeners);
      SuiteList::append(group.Nstiff, group.Stiffeners);
    }
    SuiteList::append(panel.NPanStiff, panel.PanStiffeners);
    SuiteList::append(panel.NPanStiff, panel.PanStiffeners);
  }
  return s;
}

// The selection flags, panel by panel, group by group, then the second lists.
std::string selectionMarks(const SectionRecord& s)
{
  // For withStiffeners the result has the form "....|..|....": four marks for the two groups of
  // panel 1, two for the group of panel 2, then two for the second list of each panel.
  // "...x|..|...." therefore means panel 1, group 2, stiffener 2.
  std::string marks;
  for (int p = 1; p <= s.NPanels; ++p) {
    const PanelRecord& panel = s.Panels[static_cast<std::size_t>(p)];
    for (int g = 1; g <= panel.Nstigr; ++g)
      for (int k = 1; k <= panel.Groups[static_cast<std::size_t>(g)].Nstiff; ++k)
        marks += panel.Groups[static_cast<std::size_t>(g)].Stiffeners[static_cast<std::size_t>(k)].Selected ? 'x' : '.';
    // The bar is written even for a panel without groups, so such a panel shows as two bars in a
    // row and the marks after it keep their place.
    marks += '|';
  }
  for (int p = 1; p <= s.NPanels; ++p)
    for (int k = 1; k <= s.Panels[static_cast<std::size_t>(p)].NPanStiff; ++k)
      marks += s.Panels[static_cast<std::size_t>(p)].PanStiffeners[static_cast<std::size_t>(k)].Selected ? 'x' : '.';
  return marks;
}
} // namespace

TEST_F(MinulTest, InitPanelCursorSetsTheCurrentObjectsAndMarksTheGroup)
{
  SectionRecord s = withStiffeners();
  PanelRecord& panel = s.Panels[1];
  // The three current numbers are treated differently. A current node is replaced only when it is
  // 0, while group 2 and strake 3, both existing ones, still go back to 1.
  panel.CurNode = 0;
  panel.CurGroup = 2;
  panel.CurStrake = 3;
  // A mark on the panel that is not current. It has to be gone after the call, which shows that
  // the marks of the whole section are cleared before group 1 is marked.
  s.Panels[2].Groups[1].Stiffeners[1].Selected = SuiteTrue;
  Minul::InitPanelCursor(s);
  EXPECT_EQ(panel.CurNode, 1);
  EXPECT_EQ(panel.CurGroup, 1);
  EXPECT_EQ(panel.CurStrake, 1);
  EXPECT_EQ(selectionMarks(s), "xx..|..|....");
  // A panel without groups or strakes: none current, nothing marked.
  s.CurPanel = 2;
  PanelRecord& side = s.Panels[2];
  // With the count at 0 there is no group to fall back on. The marks set on panel 1 by the first
  // call must vanish as well, hence "....||....".
  SuiteList::resize(side.Nstigr, side.Groups, 0);
  side.CurNode = 2;
  Minul::InitPanelCursor(s);
  EXPECT_EQ(side.CurNode, 2) << "a current node is kept";
  EXPECT_EQ(side.CurGroup, 0);
  EXPECT_EQ(side.CurStrake, 0);
  EXPECT_EQ(selectionMarks(s), "....||....");
}

TEST_F(MinulTest, SelectStiffenerSelectsExactlyOne)
{
  struct Case
  {
    // With secondList set, k counts in the panel's second list and the group plays no part: {1, 1,
    // 2, true} marks the second element of panel 1, ".x..".
    int panel, group, k;
    bool secondList;
    const char* expected;
  };
  const Case cases[] = {
      {1, 2, 2, false, "...x|..|...."},
      {2, 1, 1, false, "....|x.|...."},
      {1, 1, 2, true, "....|..|.x.."},
      {2, 1, 1, true, "....|..|..x."},
  };
  for (const Case& c : cases) {
    SectionRecord s = withStiffeners();
    // Marks are set beforehand in both kinds of list and on both panels. Each case then fails if
    // the call clears just the list or the panel it selects in.
    for (StiffenerRecord& element : s.Panels[2].PanStiffeners)
      element.Selected = SuiteTrue;
    s.Panels[1].Groups[1].Stiffeners[1].Selected = SuiteTrue;
    s.CurPanel = static_cast<std::int16_t>(c.panel);
    s.Panels[static_cast<std::size_t>(c.panel)].CurGroup = static_cast<std::int16_t>(c.group);
    Minul::SelectStiffener(s, c.k, c.secondList);
    EXPECT_EQ(selectionMarks(s), c.expected);
  }
}

TEST_F(MinulTest, CodeTexts)
{
  // Code 0 lies outside the run from 1 to 5 and gives the same text as code 2.
  const std::pair<std::int32_t, const char*> curves[] = {{1, "Line"},         {2, "First Node"}, {3, "Circle"},
                                                         {4, "Tang. Circle"}, {5, "Corrugated"}, {0, "First Node"}};
  for (const auto& [code, text] : curves)
    EXPECT_EQ(Minul::CurveTypeText(code), text) << code;
  // The codes are taken at the ends of the range: 23 is the last with a text of its own, 24 and -1
  // on either side give "Unknown", and 0 has its own word, "Undefined".
  const std::pair<std::int32_t, const char*> positions[] = {
      {0, "Undefined"}, {1, "Keel plate"}, {6, "Upper strength deck (weather)"}, {22, "Miscellaneous"}, {23, "Vertical corrugation"},
      {24, "Unknown"},  {-1, "Unknown"}};
  for (const auto& [code, text] : positions)
    EXPECT_EQ(Minul::PositionCodeText(code), text) << code;
  const std::pair<std::int32_t, const char*> brackets[] = {{0, "No bracket"}, {1, "At one end"}, {2, "At both end"}, {3, "Unknown"}};
  for (const auto& [code, text] : brackets)
    EXPECT_EQ(Minul::BracketText(code), text) << code;
}

TEST_F(MinulTest, ReadShipStateTwoFoldersAboveTheDatabase)
{
  std::filesystem::create_directories(scratch / "ship/sections/db");
  // Only the path counts here; the database file itself is never created. From ship/sections/db
  // two steps up lead to ship, where ship.ini is written below.
  const std::string database = (scratch / "ship/sections/db/hull.ke2").string();
  SectionMainData main;
  Kespin::state().HostedMode = true;
  Minul::ReadShipState(database, main);
  EXPECT_EQ(main.StateIndex, 1) << "no file: the defaults";
  EXPECT_EQ(main.StateType, 1);

  // State01 is a decoy: a reader that took the first state instead of the one named by
  // Current_State would return type 7, not 3. The temporary stream is closed at the end of the
  // statement, so the text is on disk before ReadShipState opens the file.
  std::ofstream(scratch / "ship/ship.ini") << "[General]\r\nCurrent_State=12\r\n[State01]\r\nType=7\r\n[State12]\r\nType=3\r\n";
  Minul::ReadShipState(database, main);
  EXPECT_EQ(main.StateIndex, 12);
  EXPECT_EQ(main.StateType, 3);

  // Without "/V" the main data are left alone.
  Kespin::state().HostedMode = false;
  // The value 4 is neither the default 1 nor the 12 in the file, so any write by the call would be
  // noticed.
  main.StateIndex = 4;
  Minul::ReadShipState(database, main);
  EXPECT_EQ(main.StateIndex, 4);
}

TEST_F(MinulTest, FitViewScalesThePictureAndSetsTheScrollRanges)
{
  loadExample();
  FM_Graph view;
  view.resize(600, 400);
  view.show();
  Minul::FitView(view, Kespin::state().Bsd);
  EXPECT_FALSE(Kespin::state().EmptySection);
  EXPECT_FALSE(Kespin::filling());
  const Draw::PictureBox& picture = view.PIC_Section->picture();
  ASSERT_NE(picture.ScaleWidth, 0.0f);
  // The whole section lies in the picture.
  EXPECT_GE(std::abs(picture.ScaleWidth), Kespin::state().Section.DrawWidth / 2.0f);
  // Scroll bars hold whole numbers, so a position in the section is scaled by 32 and rounded. The
  // scale may run either way: left -10 with width 20 and left 10 with width -20 both give -320 to
  // 320, which is why the smaller end is taken as the minimum.
  EXPECT_EQ(view.HS_Section->minimum(), std::lround(32.0f * std::min(picture.ScaleLeft, picture.ScaleLeft + picture.ScaleWidth)));
  EXPECT_EQ(view.HS_Section->maximum(), std::lround(32.0f * std::max(picture.ScaleLeft, picture.ScaleLeft + picture.ScaleWidth)));
  EXPECT_EQ(view.VS_Section->minimum(), std::lround(32.0f * std::min(picture.ScaleTop, picture.ScaleTop + picture.ScaleHeight)));

  // Shown first, so that the hidden state checked below must come from ResetZoom.
  view.HS_Section->show();
  Minul::ResetZoom(view);
  EXPECT_TRUE(view.HS_Section->isHidden());
  EXPECT_TRUE(view.VS_Section->isHidden());

  // A ship without data gives no extent.
  Minul::FitView(view, BsdRecord{});
  EXPECT_TRUE(Kespin::state().EmptySection);
}

TEST_F(MinulTest, ShowLegendFillsTheChecksWindow)
{
  ViewOptions& view = Kespin::state().View;
  FM_Mat checks(view);
  Kespin::windows().checks = &checks;
  // Eighteen entries are more than the colours can tell apart. Entry 16 joins entry 1 and entry 17
  // joins entry 2, a step of 15, so the first label keeps "v0" alone.
  for (int i = 0; i < 18; ++i)
    view.Legend.push_back({tableColour(i), "v" + std::to_string(i)});
  Minul::ShowLegend("Materials");
  EXPECT_EQ(checks.SS_Title->text(), "Materials");
  EXPECT_EQ(checks.LB_Mat[0]->text(), "v0");
  EXPECT_EQ(checks.LB_Mat[1]->text(), "v1, v16");
  EXPECT_EQ(checks.LB_Mat[2]->text(), "v2, v17");
  view.Legend.clear();
  Minul::ShowLegend("None");
  EXPECT_TRUE(checks.LB_Mat[0]->isHidden());
}

TEST_F(MinulTest, ShowHelpTextInBlue)
{
  Minul::ShowHelpText(706); // no main window: nothing happens
  FM_Main main;
  // The label is a child of the window, which deletes it.
  main.PAN_Help = new QLabel(&main);
  Kespin::windows().main = &main;
  Minul::ShowHelpText(706);
  EXPECT_EQ(main.PAN_Help->text(), "Click on panel...");
  EXPECT_EQ(main.PAN_Help->palette().color(QPalette::WindowText), QColor(0, 0, 255));
  Minul::ShowHelpText(std::string("Pick a node"));
  EXPECT_EQ(main.PAN_Help->text(), "Pick a node");
}

TEST_F(MinulTest, ReportTitlesNameTheSectionFileAndShip)
{
  loadExample();
  const Kespin::State& s = Kespin::state();
  // The titles go into a shared list that reportTitles() hands out, so this call has to come
  // first. The database path is not an argument; the expected text takes it from the program
  // state.
  Minul::BuildReportTitles(s.Section, s.Bsd);
  const Minul::ReportTitles& titles = Minul::reportTitles();
  std::string section = "Section : ";
  section += Outils::Trim(s.Section.Main.Name);
  EXPECT_EQ(titles[1], section);
  std::string file = "File : ";
  file += s.DatabasePath;
  EXPECT_EQ(titles[2], file);
  // rfind from position 0 can match only at the start, so this tests the prefix and leaves the
  // ship's name open.
  EXPECT_EQ(titles[3].rfind("Ship : ", 0), 0u);
  EXPECT_NE(titles[0].find("KespIn2000"), std::string::npos) << titles[0];
  EXPECT_FALSE(titles[5].empty()) << "the date";
}

TEST_F(MinulTest, CopySectionDrawingPutsAPictureOnTheClipboard)
{
  loadExample();
  FM_Graph view;
  view.resize(500, 400);
  // CopySectionDrawing takes no arguments and finds the view through the window table, so the view
  // must be entered there before the call.
  Kespin::windows().graph = &view;
  const SectionRecord before = Kespin::state().Section;
  // Emptied first, so that a picture left by something else cannot pass for the copy.
  QGuiApplication::clipboard()->clear();
  Minul::CopySectionDrawing();
  const QImage copied = QGuiApplication::clipboard()->image();
  ASSERT_FALSE(copied.isNull());
  EXPECT_EQ(copied.size(), view.PIC_Section->size());
  int inked = 0;
  // Every second pixel in both directions is enough to tell a drawing from a blank sheet. Each
  // comparison adds 1 for a pixel that is not pure white.
  for (int y = 0; y < copied.height(); y += 2)
    for (int x = 0; x < copied.width(); x += 2)
      inked += copied.pixelColor(x, y) != QColor(Qt::white);
  EXPECT_GT(inked, 100);
  EXPECT_TRUE(Kespin::state().Section == before) << "the screen's section and colours stay";
}
