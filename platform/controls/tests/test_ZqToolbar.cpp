// The indexed toolbar: buttons by index, enabled and pressed, a click told
// for the user's click and for code pressing; and the picture box keeps
// what was drawn on it.

#include "OffscreenApplication.h"
#include "PainterSurface.h"
#include "PictureBoxControl.h"
#include "ZqToolbar.h"

#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {
// Gives each test three buttons: 0 and 1 stay down when pressed, while 2, added with false, does
// not.
class Toolbar : public ::testing::Test
{
protected:
  void SetUp() override
  {
    ensureApplication();
    myToolbar.addButton("Nodes");
    myToolbar.addButton("Panels");
    myToolbar.addButton("Print", false);
  }
  // The toolbar is a widget: the application must exist before it.
  struct ApplicationFirst
  {
    // The members are built before SetUp runs, so the call there would come too late for
    // myToolbar; this one must stay declared ahead of it.
    ApplicationFirst() { ensureApplication(); }
  } myApplication;
  ZqToolbar myToolbar;
};
} // namespace

TEST_F(Toolbar, ButtonsByIndex)
{
  EXPECT_EQ(myToolbar.Btns(), 3);
  EXPECT_TRUE(myToolbar.BtnEnabled(1));
  myToolbar.setBtnEnabled(1, false);
  EXPECT_FALSE(myToolbar.BtnEnabled(1));
  EXPECT_FALSE(myToolbar.BtnValue(0));
  // With three buttons the valid indexes are 0 to 2; 3 and -1 throw instead of being ignored.
  EXPECT_THROW(myToolbar.BtnValue(3), std::out_of_range);
  EXPECT_THROW(myToolbar.setBtnEnabled(-1, true), std::out_of_range);
}

TEST_F(Toolbar, CaptionAndToolTipByIndex)
{
  EXPECT_EQ(myToolbar.BtnCaption(1), "Panels");
  myToolbar.setBtnCaption(1, "New panel");
  myToolbar.setBtnToolTip(1, "Create a new panel");
  EXPECT_EQ(myToolbar.BtnCaption(1), "New panel");
  EXPECT_EQ(myToolbar.BtnToolTip(1), "Create a new panel");
  // Looks up the real button by its object name, "Btn_" plus the index, to show that the caption
  // reaches the widget and not just the toolbar's getter.
  EXPECT_EQ(myToolbar.findChild<QToolButton*>("Btn_1")->text(), "New panel");
  EXPECT_EQ(myToolbar.BtnCaption(0), "Nodes");
  EXPECT_THROW(myToolbar.setBtnCaption(3, "x"), std::out_of_range);
}

TEST_F(Toolbar, AClickIsToldForTheUserAndForCodePressing)
{
  QSignalSpy clicks(&myToolbar, &ZqToolbar::buttonClicked);
  myToolbar.setBtnValue(1, true);
  ASSERT_EQ(clicks.count(), 1);
  EXPECT_EQ(clicks[0][0].toInt(), 1);
  EXPECT_TRUE(myToolbar.BtnValue(1));
  // Only a change of state is told, so pressing a button that is already down adds no click.
  myToolbar.setBtnValue(1, true); // already pressed
  EXPECT_EQ(clicks.count(), 1);
  myToolbar.show();
  QTest::mouseClick(myToolbar.findChild<QToolButton*>("Btn_0"), Qt::LeftButton);
  ASSERT_EQ(clicks.count(), 2);
  EXPECT_EQ(clicks[1][0].toInt(), 0);
  EXPECT_TRUE(myToolbar.BtnValue(0));
  // A one-state button is clicked but never stays pressed.
  QTest::mouseClick(myToolbar.findChild<QToolButton*>("Btn_2"), Qt::LeftButton);
  EXPECT_EQ(clicks.count(), 3);
  EXPECT_FALSE(myToolbar.BtnValue(2));
  // Unlike the user's click just before, pressing a one-state button from code tells nothing: the
  // count stays 3.
  myToolbar.setBtnValue(2, true);
  EXPECT_EQ(clicks.count(), 3);
  EXPECT_FALSE(myToolbar.BtnValue(2));
}

TEST_F(Toolbar, AnExclusiveGroupKeepsOneButtonPressed)
{
  myToolbar.setExclusive(true);
  myToolbar.show();
  QSignalSpy clicks(&myToolbar, &ZqToolbar::buttonClicked);
  myToolbar.setBtnValue(0, true);
  QTest::mouseClick(myToolbar.findChild<QToolButton*>("Btn_1"), Qt::LeftButton);
  EXPECT_FALSE(myToolbar.BtnValue(0)) << "pressing one releases the other";
  EXPECT_TRUE(myToolbar.BtnValue(1));
  // One for code pressing 0 and one for the mouse on 1; the release of 0 that follows from it is
  // not told.
  EXPECT_EQ(clicks.count(), 2);
  // The pressed one clicked again stays pressed, and nothing is told.
  QTest::mouseClick(myToolbar.findChild<QToolButton*>("Btn_1"), Qt::LeftButton);
  EXPECT_TRUE(myToolbar.BtnValue(1));
  EXPECT_EQ(clicks.count(), 2);
  myToolbar.setBtnValue(0, true);
  EXPECT_TRUE(myToolbar.BtnValue(0));
  EXPECT_FALSE(myToolbar.BtnValue(1));
  // Code may release them all.
  myToolbar.setBtnValue(0, false);
  // Releasing 0 from code leaves the group with none pressed, which a click on the pressed button
  // could not do.
  EXPECT_FALSE(myToolbar.BtnValue(0));
  EXPECT_FALSE(myToolbar.BtnValue(1));
}

TEST(PictureBoxControl, KeepsWhatWasDrawnAndStartsWhiteAtANewSize)
{
  ensureApplication();
  PictureBoxControl box;
  box.resize(120, 80);
  Draw::PictureBox& picture = box.picture();
  EXPECT_EQ(picture.pixelWidth(), 120);
  Draw::Brush black;
  black.colour = 0;
  picture.surface->selectBrush(black);
  picture.surface->rectangle(10, 10, 50, 50);
  box.show();
  const QImage shown = box.grab().toImage();
  // The area lies 5 pixels inside the drawn square and has 30 x 30 = 900 pixels, so the limit of
  // 800 leaves some room at its edges. The drawing was made before show() and must survive it.
  EXPECT_GT(countColour(shown, QRect(15, 15, 30, 30), Qt::black), 800);
  box.resize(200, 100);
  // The picture is asked for again after the resize instead of using the reference taken at the
  // old size.
  EXPECT_EQ(box.picture().pixelWidth(), 200);
  EXPECT_EQ(countColour(box.image(), box.image().rect(), Qt::black), 0);
}
