// The section picture's services: fitting the section, the scroll bars,
// the colour legend, the section state from the host's ship file and the
// copy of the drawing to the clipboard.

#include "FM_Main.h"
#include "FM_Mat.h"
#include "FiBSD2000.h"
#include "Minul.h"
#include "Mouse.h"
#include "PictureBoxControl.h"
#include "PictureFixture.h"
#include "SectionWindows.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QScrollBar>
#include <fstream>

namespace {
// One graph window is entered in the shared window table, where the services look for it, before
// the kind of view is set. Only the tests that need the example ship's section call fit(); the
// legend, help line and ship file tests do without it.
class RuleMinulViewTest : public RulePicture::PictureTest
{
protected:
  RuleMinulViewTest()
  {
    view.resize(600, 400);
    Kespul::windows().graph = &view;
    Kespul::setViewKind(Kespul::KindCheckThickness);
  }
  // The body runs before the member view is destroyed, so the table gives up its pointer while the
  // window still exists.
  ~RuleMinulViewTest() override { Kespul::windows() = {}; }

  // The example ship: the section's extent and the picture fitted to it.
  void fit()
  {
    BsdRecord ship;
    FiBSD2000::ReadBsdFromDatabase(std::string(VH_EXAMPLES_DIR) + "/bulk_carrier.ke2", ship);
    Minul::InitSectionView(view, ship);
  }
  Draw::PictureBox& picture() { return view.PIC_Section->picture(); }

  FM_Graph view;
};

std::vector<LegendEntry> legendEntries(int entries)
{
  std::vector<LegendEntry> legend;
  for (int i = 0; i < entries; ++i)
    legend.push_back({static_cast<std::uint32_t>(i), "E" + std::to_string(i)});
  return legend;
}
} // namespace

TEST_F(RuleMinulViewTest, TheSectionFittedAndTheScrollRangesInStepsOf32)
{
  fit();
  ASSERT_FALSE(Kespul::state().DrawingEmpty);
  const Draw::PictureBox& p = picture();
  EXPECT_LT(p.ScaleLeft, 0.5f);
  EXPECT_GT(p.ScaleLeft + p.ScaleWidth, 7.5f) << "the whole section in view";
  EXPECT_LT(p.ScaleHeight, 0.0f) << "Z up";
  // The bars hold whole numbers, 32 to a drawing unit, hence the tolerance of 1 for rounding.
  // ScaleHeight is negative, so ScaleTop is the highest Z and gives the vertical bar's maximum,
  // while top plus height gives its minimum.
  EXPECT_NEAR(view.HS_Section->minimum(), 32.0 * p.ScaleLeft, 1.0);
  EXPECT_NEAR(view.HS_Section->maximum(), 32.0 * (p.ScaleLeft + p.ScaleWidth), 1.0);
  EXPECT_NEAR(view.VS_Section->maximum(), 32.0 * p.ScaleTop, 1.0);
  EXPECT_NEAR(view.VS_Section->minimum(), 32.0 * (p.ScaleTop + p.ScaleHeight), 1.0);
  EXPECT_FALSE(Kespul::busy());

  // A section without panels has no extent: the picture keeps its scale.
  const float width = p.ScaleWidth;
  // p refers to the live picture, so the width had to be copied before this second fit.
  sectionRecord() = SectionRecord{};
  Minul::InitSectionView(view, BsdRecord{});
  EXPECT_TRUE(Kespul::state().DrawingEmpty);
  EXPECT_FLOAT_EQ(p.ScaleWidth, width);
}

TEST_F(RuleMinulViewTest, TheLegendCyclesOverItsSwatchesAfterTheFirst)
{
  FM_Mat legend(Kespul::state().View);
  Kespul::windows().legend = &legend;
  // After the last swatch the entries go on at swatch 1, not 0. With 16 places, entry 16 therefore
  // joins entry 1 and entry 17 joins entry 2, while entry 3 stays alone.
  Kespul::state().View.Legend = legendEntries(FM_Mat::Places + 2);
  Minul::ShowLegend("Check materials");
  EXPECT_EQ(legend.SS_Title->text(), "Check materials");
  EXPECT_EQ(legend.LB_Mat[0]->text(), "E0") << "swatch 0 is used once";
  EXPECT_EQ(legend.LB_Mat[1]->text(), "E1, E16");
  EXPECT_EQ(legend.LB_Mat[2]->text(), "E2, E17");
  EXPECT_EQ(legend.LB_Mat[3]->text(), "E3");
  for (int i = 0; i < FM_Mat::Places; ++i)
    EXPECT_FALSE(legend.SH_Mat[std::size_t(i)]->isHidden()) << i;

  // Three entries reach swatches 0 to 2 only, so swatch 1 must lose the E16 of the call before and
  // swatch 3 must be hidden again.
  Kespul::state().View.Legend = legendEntries(3);
  Minul::ShowLegend("Check strakes thickness");
  EXPECT_EQ(legend.LB_Mat[1]->text(), "E1") << "labels emptied first";
  EXPECT_TRUE(legend.LB_Mat[3]->isHidden());

  Kespul::state().View.Legend.clear();
  Minul::ShowLegend("Check effective spans");
  EXPECT_EQ(legend.SS_Title->text(), "Check effective spans");
  for (int i = 0; i < FM_Mat::Places; ++i) {
    EXPECT_TRUE(legend.SH_Mat[std::size_t(i)]->isHidden()) << i;
    EXPECT_TRUE(legend.LB_Mat[std::size_t(i)]->isHidden()) << i;
  }
}

TEST_F(RuleMinulViewTest, TheHelpLineInBlueOnlyWhenItChanges)
{
  Minul::ShowHelpText("no main window yet"); // nothing to write to
  FM_Main main;
  main.PAN_Help = new QLabel(&main);
  Kespul::windows().main = &main;
  Minul::ShowHelpText(717);
  EXPECT_EQ(main.PAN_Help->text(), "Panel ¤, strk. ¤, y,z : ¤,¤");
  EXPECT_EQ(main.PAN_Help->palette().color(QPalette::WindowText), QColor(0, 0, 255));
  Minul::ShowHelpText(std::string());
  EXPECT_TRUE(main.PAN_Help->text().isEmpty());
  // main is local to this test and is destroyed before the fixture's destructor runs, so its
  // pointer is taken back here.
  Kespul::windows().main = nullptr;
}

TEST_F(RuleMinulViewTest, TheShipStateFromTheHostsShipFile)
{
  // The ship file is looked for two folders above the database's own, from ship/sections/db to
  // ship. The database file is not created, only its path is used.
  std::filesystem::create_directories(scratch / "ship/sections/db");
  const std::string database = (scratch / "ship/sections/db/hull.ke2").string();
  SectionMainData main;
  main.StateIndex = 9;
  Minul::ReadShipState(database, main);
  EXPECT_EQ(main.StateIndex, 9) << "without \"/V\" nothing is read";

  Kespul::state().HostMode = true;
  Minul::ReadShipState(database, main);
  EXPECT_EQ(main.StateIndex, 1) << "no file: the defaults";
  EXPECT_EQ(main.StateType, 1);

  // The temporary stream closes at the end of the statement, so the file is complete before it is
  // read. State01 carries another type, 7, to catch a read that ignores Current_State.
  std::ofstream(scratch / "ship/ship.ini") << "[General]\r\nCurrent_State=3\r\n[State01]\r\nType=7\r\n[State03]\r\nType=4\r\n";
  Minul::ReadShipState(database, main);
  EXPECT_EQ(main.StateIndex, 3);
  EXPECT_EQ(main.StateType, 4) << "read from [State03]";
}

TEST_F(RuleMinulViewTest, CopyingToTheClipboardLeavesTheScreenAsItWas)
{
  fit();
  Mkespul::RefreshViews();
  const SectionRecord section = sectionRecord();
  const ViewOptions options = Kespul::state().View;
  const RuleRunResults results = Kespul::state().Results;
  const float left = picture().ScaleLeft, width = picture().ScaleWidth;
  const QImage screen = view.PIC_Section->image();
  // Emptied first, so that an image found afterwards comes from the call and not from earlier
  // contents.
  QGuiApplication::clipboard()->clear();

  Minul::CopyToClipboard();
  const QImage copied = QGuiApplication::clipboard()->image();
  ASSERT_FALSE(copied.isNull());
  EXPECT_EQ(copied.size(), view.PIC_Section->size());
  EXPECT_NE(copied, screen) << "the page with its title block";
  EXPECT_TRUE(sectionRecord() == section);
  EXPECT_EQ(Kespul::state().View.Colors.Color, options.Colors.Color);
  EXPECT_EQ(Kespul::state().View.Legend.size(), options.Legend.size());
  EXPECT_TRUE(Kespul::state().Results == results);
  EXPECT_FLOAT_EQ(picture().ScaleLeft, left);
  EXPECT_FLOAT_EQ(picture().ScaleWidth, width);
  EXPECT_EQ(view.PIC_Section->image(), screen);
}
