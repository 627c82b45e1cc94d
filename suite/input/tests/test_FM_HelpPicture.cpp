// The picture chooser: the series and its bounds by help type and "/KVB",
// the picture and the texts under it, browsing, and the tag its callers
// read after Ok or Cancel.
#include "FM_HelpPicture.h"
#include "FM_Pic.h"
#include "MkespinFixture.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace KespInCore;

namespace {
// Each test gets its own chooser and reads the result from the labels and buttons the user would
// see, so the checks cover what is displayed as well as the stored number.
class HelpPicture : public KespInTest
{
protected:
  // The chooser as its callers prepare it.
  void open(std::int32_t helpType, std::int16_t current, bool kvb = false, bool watertight = false)
  {
    // KvbMode is shared program state, not a property of the chooser. It is written on every call
    // so that a "/KVB" case earlier in a loop does not carry over into the next one.
    // UpdateControls comes last because the setters alone refresh nothing.
    Kespin::state().KvbMode = kvb;
    chooser.setPCurPic(current);
    chooser.setPHelpType(helpType);
    chooser.setIsWatertight(watertight);
    chooser.UpdateControls();
  }
  QString text() const { return chooser.LB_K->text(); }
  QString ordinal() const { return chooser.LB_Vrim->text(); }
  bool previous() const { return chooser.BT_Vrim[0]->isEnabled(); }
  bool next() const { return chooser.BT_Vrim[1]->isEnabled(); }

  FM_HelpPicture chooser;
};
} // namespace

TEST_F(HelpPicture, TheBoundsOfTheSeriesFollowTheHelpTypeAndKvb)
{
  struct Case
  {
    std::int32_t type;
    bool kvb;
    std::int16_t current;
    const char* ordinal;
    bool previous, next;
  };
  // Help type 0 runs from 1 to 13, or to 21 under "/KVB", and its ordinal is the number itself.
  // Help type 1 runs from 0 to 2 with or without "/KVB", and its ordinal is one higher: current 2
  // shows "3" and disables next.
  const Case cases[] = {
      {0, false, 1, "1", false, true},  {0, false, 12, "12", true, true}, {0, false, 13, "13", true, false},
      {0, true, 13, "13", true, true},  {0, true, 21, "21", true, false},
      // A stiffener without fatigue data opens on 0, below the series.
      {0, false, 0, "0", false, true},
      {1, false, 0, "1", false, true},  {1, false, 1, "2", true, true},   {1, false, 2, "3", true, false},
      {1, true, 2, "3", true, false},
  };
  // One chooser serves all cases, so the bounds have to be worked out again on each open: the top
  // falls from 21 back to 13 between the fifth and sixth case.
  for (const Case& c : cases) {
    open(c.type, c.current, c.kvb);
    EXPECT_EQ(ordinal(), c.ordinal) << c.type << " " << c.current;
    EXPECT_EQ(previous(), c.previous) << c.type << " " << c.current << (c.kvb ? " /KVB" : "");
    EXPECT_EQ(next(), c.next) << c.type << " " << c.current << (c.kvb ? " /KVB" : "");
  }
}

TEST_F(HelpPicture, AnotherHelpTypeKeepsTheBoundsAndShowsNoPictureAndNoText)
{
  // This first open sets the bounds 0 to 2 that type 7, which has no series of its own, then
  // inherits.
  open(1, 1);
  chooser.setPHelpType(7);
  chooser.setPCurPic(2);
  chooser.UpdateControls();
  EXPECT_FALSE(next()) << "the wheel series' highest number still holds";
  EXPECT_EQ(ordinal(), "3");
  EXPECT_FALSE(chooser.PIC_Vrim->hasPicture());
  EXPECT_EQ(text(), "");
}

TEST_F(HelpPicture, ConnectionTypesShowTheirStressConcentrationFactorsAndTheirNote)
{
  struct Case
  {
    std::int16_t type;
    const char* text;
  };
  const Case cases[] = {
      {1, "Kh = 1.3 ,  Kl = 1.65"},
      {2, "Kh = 1.2 ,  Kl = 1.4 (2 <= alpha < 2,5)"},
      {3, "Kh = 1.15 ,  Kl = 1.4 (alpha >= 2,5)"},
      {12, "Kh = 1.1 ,  Kl = 1.1 (2 <= alpha < 2,5)"},
      {13, "Kh = 1.05 ,  Kl = 1.05 (alpha >= 2,5)"},
  };
  for (const Case& c : cases) {
    open(0, c.type);
    EXPECT_EQ(text(), c.text);
    EXPECT_EQ(chooser.PIC_Vrim->picture(), FM_Pic::FatigueType2Picture(c.type, false));
    EXPECT_TRUE(chooser.PIC_Vrim->hasPicture());
  }
}

TEST_F(HelpPicture, UnderKvbTheWatertightFlagChoosesKgl)
{
  struct Case
  {
    std::int16_t type;
    bool watertight;
    const char* text;
  };
  // Types 1 and 2 appear with both flags: only Kgl changes, from 1.65 to 1.5 and from 1.4 to 1.3,
  // while Kgh stays 1.1.
  const Case cases[] = {
      {1, false, "Kgh = 1.1 ,  Kgl = 1.65"},
      {1, true, "Kgh = 1.1 ,  Kgl = 1.5"},
      {2, false, "Kgh = 1.1 ,  Kgl = 1.4 (dw <= d < 1.5*dw)"},
      {2, true, "Kgh = 1.1 ,  Kgl = 1.3 (dw <= d < 1.5*dw)"},
      {13, false, "Kgh = 1.05 ,  Kgl = 1.05 (1.5*dw <= d)"},
      {14, false, "Kgh = 1.05 ,  Kgl = 1.15 (dw <= d < 1.5*dw)"},
      {15, true, "Kgh = 1.05 ,  Kgl = 1.05"},
      {21, false, "Kgh = 1.05 ,  Kgl = 1.7"},
  };
  for (const Case& c : cases) {
    open(0, c.type, true, c.watertight);
    EXPECT_EQ(text(), c.text) << c.type << (c.watertight ? " watertight" : "");
  }
  // The picture number is not the type number: under "/KVB" type 15 shows picture 7 of its set.
  open(0, 15, true);
  EXPECT_EQ(chooser.PIC_Vrim->picture(), (FM_Pic::Picture{FM_Pic::Set::IM_vrim_kvb, 7}));
}

TEST_F(HelpPicture, WheelConfigurationsShowTheirWheelPictureAndName)
{
  const char* const names[] = {"Single wheel", "Double wheel", "Triple wheel"};
  for (std::int16_t i = 0; i < 3; ++i) {
    open(1, i);
    EXPECT_EQ(text(), names[i]);
    EXPECT_EQ(chooser.PIC_Vrim->picture(), (FM_Pic::Picture{FM_Pic::Set::IM_Wheel, i}));
  }
  // A number past the series finds no name, so only the fixed ending remains, with its leading
  // space.
  open(1, 5);
  EXPECT_EQ(text(), " wheel");
}

TEST_F(HelpPicture, BrowsingFromTheTripleWheelBackAndOkChoosesTheDouble)
{
  open(1, 2);
  EXPECT_EQ(text(), "Triple wheel");
  EXPECT_EQ(ordinal(), "3");
  EXPECT_FALSE(next());
  chooser.show();
  // Button 0 steps back from 2 to 1, the middle of the series, which enables both directions.
  QTest::mouseClick(chooser.BT_Vrim[0], Qt::LeftButton);
  EXPECT_EQ(chooser.PCurPic(), 1);
  EXPECT_EQ(text(), "Double wheel");
  EXPECT_TRUE(previous());
  EXPECT_TRUE(next());
  QTest::mouseClick(chooser.BT_Ok, Qt::LeftButton);
  // An empty tag means Ok; the chosen number stays readable after the window is hidden.
  EXPECT_EQ(chooser.Tag(), "");
  EXPECT_FALSE(chooser.isVisible());
  EXPECT_EQ(chooser.PCurPic(), 1);
}

TEST_F(HelpPicture, BrowsingTheConnectionTypesUpToTheLastUnderKvb)
{
  open(0, 19, true);
  // The steps go 19, 20, 21, ending exactly on the upper bound.
  chooser.browse(1);
  chooser.browse(1);
  EXPECT_EQ(chooser.PCurPic(), 21);
  EXPECT_FALSE(next());
  EXPECT_EQ(chooser.PIC_Vrim->picture(), (FM_Pic::Picture{FM_Pic::Set::IM_vrim_kvb, 13}));
  EXPECT_EQ(text(), "Kgh = 1.05 ,  Kgl = 1.7");
}

TEST_F(HelpPicture, CancelOrTheWindowClosedLeavesTheTagCancel)
{
  open(0, 4);
  chooser.show();
  chooser.browse(1);
  QTest::mouseClick(chooser.BT_cancel, Qt::LeftButton);
  EXPECT_EQ(chooser.Tag(), "Cancel");
  EXPECT_FALSE(chooser.isVisible());

  // A second chooser is used so that its tag cannot be left over from the Cancel click above.
  FM_HelpPicture closed;
  closed.setPCurPic(2);
  closed.setPHelpType(1);
  closed.UpdateControls();
  closed.show();
  QTest::keyClick(&closed, Qt::Key_Escape);
  EXPECT_FALSE(closed.isVisible());
  EXPECT_EQ(closed.Tag(), "Cancel");
}

TEST_F(HelpPicture, ShownModallyTheCallerReadsTheChoiceAfterwards)
{
  // The replacement clicks the buttons itself and returns, so showModal does not wait for a user.
  // The cast to a reference throws if another kind of dialog is passed.
  Kespin::services().ShowModal = [](QDialog& dialog) {
    auto& shown = dynamic_cast<FM_HelpPicture&>(dialog);
    QTest::mouseClick(shown.BT_Vrim[1], Qt::LeftButton);
    QTest::mouseClick(shown.BT_Ok, Qt::LeftButton);
  };
  open(0, 6);
  Kespin::showModal(chooser);
  EXPECT_EQ(chooser.Tag(), "");
  EXPECT_EQ(chooser.PCurPic(), 7);
}

TEST_F(HelpPicture, AResizeRefreshesOnlyOnceTheCallerHasShownAPicture)
{
  // The fixture's open would call UpdateControls at once, so this chooser is prepared by hand.
  FM_HelpPicture loaded;
  loaded.setPCurPic(1);
  loaded.setPHelpType(0);
  loaded.resize(500, 450);
  loaded.show();
  EXPECT_EQ(loaded.LB_K->text(), "") << "nothing before the caller's UpdateControls";
  EXPECT_FALSE(loaded.PIC_Vrim->hasPicture());
  loaded.UpdateControls();
  EXPECT_EQ(loaded.LB_K->text(), "Kh = 1.3 ,  Kl = 1.65");
  loaded.setPCurPic(2);
  // The size must differ from the earlier 500 by 450, since Qt sends no resize event for an
  // unchanged size.
  loaded.resize(520, 470);
  QApplication::processEvents();
  EXPECT_EQ(loaded.LB_Vrim->text(), "2") << "the resize showed the current number";
}

TEST_F(HelpPicture, ThePictureFillsItsBoxAsTheWindowGrows)
{
  open(0, 5);
  chooser.show();
  // Measures the distance between the leftmost and rightmost non-white columns: ink from column 10
  // to 109 gives 99. A blank picture gives a negative result, because right stays -1 and left
  // stays at the image width, and so fails the first check.
  auto inkWidth = [this] {
    const QImage image = chooser.PIC_Vrim->grab().toImage().convertToFormat(QImage::Format_RGB32);
    int left = image.width(), right = -1;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        if (image.pixel(x, y) != qRgb(255, 255, 255)) {
          left = std::min(left, x);
          right = std::max(right, x);
        }
    return right - left;
  };
  const int before = inkWidth();
  EXPECT_GT(before, chooser.PIC_Vrim->width() / 2);
  chooser.resize(chooser.width() * 2, chooser.height() * 2);
  QApplication::processEvents();
  // The window doubles, but growth by more than half is enough, which leaves room for parts that
  // do not scale: a width of 200 must exceed 300.
  EXPECT_GT(inkWidth(), before * 3 / 2);
}
