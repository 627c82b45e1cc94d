// Clicks and moves on the section picture: the zoom with its scroll bars,
// the coordinates and hints, and the element picked made current.

#include "FM_Main.h"
#include "FiBSD2000.h"
#include "Minul.h"
#include "Mouse.h"
#include "PictureBoxControl.h"
#include "PictureFixture.h"
#include "SectionWindows.h"

#include <QLabel>
#include <QPointF>
#include <QScrollBar>
#include <cmath>

namespace {
// The example ship is fitted into a registered graph window, so the clicks and moves use the
// drawing units of a known section. The labels for help and coordinates are children of main,
// which deletes them. Picking tests go through showKind(), while the zoom tests set the mouse mode
// themselves.
class RuleMouseTest : public RulePicture::PictureTest
{
protected:
  RuleMouseTest()
  {
    view.resize(600, 400);
    Kespul::windows().graph = &view;
    Kespul::windows().main = &main;
    main.PAN_Help = new QLabel(&main);
    main.PAN_yz = new QLabel(&main);
    BsdRecord ship;
    FiBSD2000::ReadBsdFromDatabase(std::string(VH_EXAMPLES_DIR) + "/bulk_carrier.ke2", ship);
    Minul::InitSectionView(view, ship);
    Minul::ResetZoom(view);
  }
  ~RuleMouseTest() override { Kespul::windows() = {}; }

  // The view of the kind as the program shows it, with its result window,
  // clicks picking.
  void showKind(std::int32_t kind)
  {
    Kespul::setViewKind(kind);
    Mkespul::ShowResultForm(kind);
    // Showing the result window can set the mouse mode to suit the kind of view, so picking is set
    // after it. The picture is drawn last, with kind, window and mode in place.
    Kespul::state().MouseMode = Kespul::MousePick;
    Mkespul::RefreshViews();
  }
  void click(float x, float y, int button = 1) { Mouse::MyMouseDown(view, button, 0, x, y); }
  Draw::PictureBox& picture() { return view.PIC_Section->picture(); }
  bool barsShown() const { return !view.HS_Section->isHidden() && !view.VS_Section->isHidden(); }

  FM_Graph view;
  FM_Main main;
};
} // namespace

TEST_F(RuleMouseTest, ZoomInShowsTheScrollBarsZoomOutToTheWholeSectionHidesThem)
{
  Kespul::state().MouseMode = Kespul::MouseZoom;
  const float whole = picture().ScaleWidth;
  ASSERT_FALSE(barsShown());
  click(2.0f, 1.0f);
  EXPECT_FLOAT_EQ(picture().ScaleWidth, whole / 1.5f) << "the settings' factor unset: 1.5";
  EXPECT_NEAR(picture().ScaleLeft + picture().ScaleWidth / 2, 2.0, 1e-4) << "centred on the click";
  EXPECT_TRUE(barsShown());
  // The bars follow the picture's centre, 32 steps to a unit: 2.0 across gives 64 and 1.0 up gives
  // 32.
  EXPECT_EQ(view.HS_Section->value(), 64);
  EXPECT_EQ(view.VS_Section->value(), 32);
  EXPECT_FALSE(Kespul::busy()) << "the refresh clears the busy flag";
  // One step out undoes the factor 1.5, which brings the whole section back into view, so the bars
  // go and the section is fitted afresh.
  click(2.0f, 1.0f, 2);
  EXPECT_FALSE(barsShown()) << "the whole section in view again";
  EXPECT_FLOAT_EQ(picture().ScaleWidth, whole) << "refitted";
  // The zoom factor of the settings.
  Kespul::state().Config.ZoomFactor = 2.0f;
  click(2.0f, 1.0f);
  EXPECT_FLOAT_EQ(picture().ScaleWidth, whole / 2.0f);
}

TEST_F(RuleMouseTest, ZoomStopsAtItsBounds)
{
  Kespul::state().MouseMode = Kespul::MouseZoom;
  // Forty steps of 1.5 would narrow the picture more than ten million times, so the limit must
  // have stopped them. Twice as many steps out then go well past the whole section.
  for (int i = 0; i < 40; ++i)
    click(2.0f, 1.0f);
  EXPECT_GE(std::fabs(picture().ScaleWidth), Mouse::ZoomInLimit);
  for (int i = 0; i < 80; ++i)
    click(2.0f, 1.0f, 2);
  EXPECT_TRUE(std::isfinite(picture().ScaleWidth));
  EXPECT_FALSE(barsShown());
}

TEST_F(RuleMouseTest, AMoveShowsTheCoordinatesAndTheHint)
{
  showKind(Kespul::KindStrakes);
  Mouse::MyMouseMove(view, 0, 0, 12.5f, -3.0f);
  EXPECT_EQ(main.PAN_yz->text(), "12.50,-3.00");
  EXPECT_TRUE(MHyperShared::mainWindow().Hint.empty()) << "nothing there";
  Mouse::MyMouseMove(view, 0, 0, 3.5f, 0.0f);
  EXPECT_EQ(main.PAN_yz->text(), "3.50,0.00");
  // The expected number is taken from the section, as the hint shows the strake's AbsNo and not
  // its place in the panel.
  const int strake = sectionRecord().Panels[1].Strakes[2].AbsNo;
  EXPECT_EQ(MHyperShared::mainWindow().Hint, "Strk. : " + std::to_string(strake) + " (th=13.0)");
  // The hint shows in any mouse mode.
  Kespul::state().MouseMode = Kespul::MouseNormal;
  Mouse::MyMouseMove(view, 0, 0, 3.0f, 4.0f);
  EXPECT_EQ(MHyperShared::mainWindow().Hint, "Panel : 3 (s=3.0)");
}

TEST_F(RuleMouseTest, AStrakeOrItsPlatePanelPickedBecomesCurrent)
{
  showKind(Kespul::KindStrakes);
  // Started on another panel, so that the click has to change the panel as well as the strake.
  sectionRecord().CurPanel = 2;
  click(3.5f, 0.0f);
  EXPECT_EQ(sectionRecord().CurPanel, 1);
  EXPECT_EQ(sectionRecord().Panels[1].CurStrake, 2);
  EXPECT_FALSE(Kespul::busy());
  // With the plate panels shown, the plate panel under the click.
  Kespul::state().View.ShowStrakeResults = SuiteTrue;
  click(7.5f, 0.0f);
  EXPECT_EQ(sectionRecord().Panels[1].CurStrake, 3);
  EXPECT_EQ(run().PanelResults[1].Strakes[3].CurrentEpp, 2);
}

TEST_F(RuleMouseTest, AStiffenerPickedIsSelectedWithItsResult)
{
  showKind(Kespul::KindStiffeners);
  click(6.0f, 0.3f);
  const PanelRecord& bottom = sectionRecord().Panels[1];
  EXPECT_EQ(sectionRecord().CurPanel, 1);
  EXPECT_EQ(bottom.CurGroup, 1);
  // Picking marks the one stiffener hit and leaves its neighbour unmarked, where
  // CheckCurrentItems() marks both of the group.
  EXPECT_EQ(bottom.Groups[1].Stiffeners[1].Selected, SuiteFalse);
  EXPECT_NE(bottom.Groups[1].Stiffeners[2].Selected, SuiteFalse);
  EXPECT_EQ(run().PanelResults[1].CurrentStiffener, 2);
}

TEST_F(RuleMouseTest, ASpanOfATransverseStiffeningPicked)
{
  showKind(Kespul::KindTransverse);
  click(6.0f, 0.0f);
  EXPECT_EQ(sectionRecord().Panels[1].CurTrans, 1);
  EXPECT_EQ(run().PanelResults[1].Transverses[1].CurrentSpan, 2);
}

TEST_F(RuleMouseTest, AClickChangesNothingWhereNothingIsPicked)
{
  struct Case
  {
    const char* what;
    std::int32_t kind, mode;
    bool empty;
    float x, y;
  };
  const Case cases[] = {
      {"a view without a pickable result", Kespul::KindCheckThickness, Kespul::MouseNormal, false, 3.5f, 0.0f},
      {"a panel in the compartments view", 5, Kespul::MousePick, false, 3.5f, 0.0f},
      {"a drawing without extent", Kespul::KindStrakes, Kespul::MousePick, true, 3.5f, 0.0f},
  };
  for (const Case& c : cases) {
    showKind(c.kind);
    // Mode and extent are set after showKind(), which puts the mode back to picking and redraws.
    // At this point a pick in the strake view would give panel 1, strake 2, so panel 3 and strake
    // 1 still standing show that nothing was picked.
    Kespul::state().MouseMode = c.mode;
    Kespul::state().DrawingEmpty = c.empty;
    sectionRecord().CurPanel = 3;
    sectionRecord().Panels[1].CurStrake = 1;
    click(c.x, c.y);
    EXPECT_EQ(sectionRecord().CurPanel, 3) << c.what;
    EXPECT_EQ(sectionRecord().Panels[1].CurStrake, 1) << c.what;
  }
}

TEST_F(RuleMouseTest, ThePointUnderAPixel)
{
  view.PIC_Section->resize(600, 400);
  // Left -25 to right 35 and top 20 to bottom -20 over 600 by 400 pixels make 10 pixels to a unit.
  // Pixel 300, 200 is therefore -25 + 30 = 5 across and 20 - 20 = 0 up. Pixel rows count downwards
  // from the top, so row 0 gives 20.
  picture().Scale(-25.0f, 20.0f, 35.0f, -20.0f);
  const QPointF middle = Mouse::DrawingPoint(view, QPoint(300, 200));
  EXPECT_NEAR(middle.x(), 5.0, 1e-6);
  EXPECT_NEAR(middle.y(), 0.0, 1e-6);
  EXPECT_NEAR(Mouse::DrawingPoint(view, QPoint(0, 0)).y(), 20.0, 1e-6);
}
