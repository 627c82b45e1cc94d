// The picture, the panel chooser and the docked column of the program as
// its start-up made and wired them: the scroll bars centre the picture,
// the chooser makes its panel current, a result window docks under the
// chooser.
#include "KespRuleMainTest.h"

#include "CManagerGeneral.h"
#include "FM_Shear.h"
#include "Mouse.h"
#include "PictureBoxControl.h"
#include "SectionWindows.h"

#include <QApplication>
#include <QComboBox>
#include <QScrollBar>
#include <algorithm>
#include <cmath>

namespace {
class RuleMainPicture : public KespRuleMainTest
{
protected:
  // The calculations the run dialog first offers, run on the section.
  void run()
  {
    Kespul::State& s = Kespul::state();
    s.Engine.DataFolder = std::string(VH_BULB_TABLE_DIR) + "/";
    s.Engine.TempFolder = (myScratch / "").string();
    Kespul::RunScope scope(s);
    KespRule::CManagerGeneral::Run(s.Engine);
  }
};

// The picture shown at its final size, with no result window docked over
// it, holds the whole section at equal scales across and up; and again
// after the window is made smaller, whether or not the program is busy.
TEST_F(RuleMainPicture, TheSectionIsFittedAtEqualScalesToThePictureAsShown)
{
  FM_Main& window = startOnItem(1);
  window.show();
  QApplication::processEvents();
  FM_Graph& view = *Kespul::windows().graph;
  const auto check = [&view](const char* when) {
    SCOPED_TRACE(when);
    const Draw::PictureBox& picture = view.PIC_Section->picture();
    ASSERT_GT(picture.pixelWidth(), 100);
    ASSERT_GT(picture.pixelHeight(), 100);
    const double across = picture.pixelWidth() / double(picture.ScaleWidth);
    const double up = picture.pixelHeight() / std::fabs(double(picture.ScaleHeight));
    EXPECT_NEAR(across / up, 1.0, 0.02) << across << " px/m across, " << up << " px/m up";
    const SectionRecord& section = Kespul::state().Section;
    EXPECT_GE(picture.ScaleWidth, section.DrawWidth * 0.999f) << "the whole breadth in sight";
    EXPECT_GE(std::fabs(picture.ScaleHeight), section.DrawHeight * 0.999f) << "the whole depth in sight";
  };
  check("as started");
  window.resize(window.width() * 3 / 4, window.height() * 3 / 4);
  QApplication::processEvents();
  check("made smaller");
  Kespul::setBusy(true);
  window.resize(window.width() * 5 / 4, window.height());
  QApplication::processEvents();
  Kespul::setBusy(false);
  check("made wider while busy");
}

TEST_F(RuleMainPicture, ScrollingToTheMiddleCentresWithoutZooming)
{
  startOnItem(1);
  FM_Graph& view = *Kespul::windows().graph;
  Draw::PictureBox& picture = view.PIC_Section->picture();
  EXPECT_TRUE(view.VS_Section->invertedAppearance()) << "the bar's top is the section's top";
  const float middleY = picture.ScaleLeft + picture.ScaleWidth / 2;
  const float middleZ = picture.ScaleTop + picture.ScaleHeight / 2;
  Kespul::state().MouseMode = Kespul::MouseZoom;
  Mouse::MyMouseDown(view, 1, 0, middleY - 2.0f, middleZ + 1.0f);
  const float zoomedWidth = picture.ScaleWidth;
  ASSERT_FALSE(view.HS_Section->isHidden());
  view.HS_Section->setValue((view.HS_Section->minimum() + view.HS_Section->maximum()) / 2);
  view.VS_Section->setValue((view.VS_Section->minimum() + view.VS_Section->maximum()) / 2);
  EXPECT_NEAR(picture.ScaleLeft + picture.ScaleWidth / 2, middleY, 0.05);
  EXPECT_NEAR(picture.ScaleTop + picture.ScaleHeight / 2, middleZ, 0.05);
  EXPECT_FLOAT_EQ(picture.ScaleWidth, zoomedWidth);
  // While the views are busy the bars move nothing.
  Kespul::setBusy(true);
  view.HS_Section->setValue(view.HS_Section->minimum());
  EXPECT_NEAR(picture.ScaleLeft + picture.ScaleWidth / 2, middleY, 0.05);
  Kespul::setBusy(false);
}

TEST_F(RuleMainPicture, TheChooserMakesItsPanelCurrent)
{
  startOnItem(1);
  run();
  SectionRecord& section = Kespul::state().Section;
  KespRule::RuleRunResults& results = Kespul::state().Engine.Run;
  ASSERT_GE(section.NPanels, 3);
  ASSERT_GE(results.CurrentOccurrence.size(), 4u);
  QComboBox& chooser = *Kespul::windows().panelChooser->CB_Panel;
  Kespul::setViewKind(Kespul::KindStresses);
  chooser.setCurrentIndex(0);
  ASSERT_EQ(section.CurPanel, 1);
  results.CurrentOccurrence[3] = 5;
  section.Panels[3].CurStrake = 0;
  chooser.setCurrentIndex(2);
  EXPECT_EQ(section.CurPanel, 3);
  EXPECT_EQ(results.CurrentOccurrence[3], 2) << "the shear window starts at occurrence 2";
  EXPECT_EQ(section.Panels[3].CurStrake, 1);
  // While the views refresh, a change of entry is not a choice.
  Kespul::setBusy(true);
  chooser.setCurrentIndex(1);
  EXPECT_EQ(section.CurPanel, 3);
  Kespul::setBusy(false);
}

TEST_F(RuleMainPicture, TheShearWindowDocksUnderThePanelChooserAsWideAsIt)
{
  FM_Main& window = startOnItem(1);
  QWidget& client = *window.client;
  FM_CBPanel& chooser = *Kespul::windows().panelChooser;
  // A chooser narrower than the controls leaves the window its least width.
  for (const int width : {400, 60}) {
    chooser.setGeometry(client.width() - width, 0, width, 30);
    FM_Shear shear(&client);
    EXPECT_EQ(shear.x(), client.width() - width);
    EXPECT_EQ(shear.y(), 30);
    EXPECT_EQ(shear.width(), std::max(width, shear.minimumSizeHint().width()));
    EXPECT_EQ(shear.height(), client.height() - 30);
  }
}
} // namespace
