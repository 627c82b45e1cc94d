// The panel transform dialog: its answer in the Tag, the mirror box
// clearing the offsets.
#include "FM_PanelTransform.h"
#include "KespInState.h"
#include "OffscreenApplication.h"
#include "ZqInput.h"

#include <QCheckBox>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {
class PanelTransform : public ::testing::Test
{
protected:
  // Qt widgets can be built only once an application object exists, so this runs before a test
  // creates its dialog.
  void SetUp() override { ensureApplication(); }

  // Selecting the whole text makes the first key replace it; otherwise "7" would be inserted into
  // the "0.000" already there.
  static void type(ZqInput& box, const QString& text)
  {
    box.selectAll();
    QTest::keyClicks(&box, text);
    box.commit(); // the box left: the value is entered
  }
};
} // namespace

TEST_F(PanelTransform, StartsWithZeroOffsetsInItsFormat)
{
  FM_PanelTransform dialog;
  for (ZqInput* box : dialog.FTX_m) {
    EXPECT_EQ(box->text(), "0.000");
    EXPECT_EQ(box->value(), 0.0);
  }
  EXPECT_FALSE(dialog.OP_Miror->isChecked());
  EXPECT_FALSE(dialog.OP_RemoveInter->isChecked());
  EXPECT_TRUE(dialog.BT_Ok->isDefault());
}

TEST_F(PanelTransform, TickingMirrorClearsTheOffsetsAndClearingItKeepsThem)
{
  FM_PanelTransform dialog;
  dialog.show();
  // Both offsets start at 0.0, so they need other values first or the zero checks after the tick
  // would prove nothing.
  type(*dialog.FTX_m[0], "12.5");
  type(*dialog.FTX_m[1], "-3");
  dialog.OP_Miror->click();
  ASSERT_TRUE(dialog.OP_Miror->isChecked());
  EXPECT_EQ(dialog.FTX_m[0]->value(), 0.0);
  EXPECT_EQ(dialog.FTX_m[1]->value(), 0.0);
  // The offsets can still be edited, and clearing the box keeps them.
  type(*dialog.FTX_m[0], "4.25");
  dialog.OP_Miror->click();
  ASSERT_FALSE(dialog.OP_Miror->isChecked());
  EXPECT_EQ(dialog.FTX_m[0]->value(), 4.25);
}

TEST_F(PanelTransform, OkLeavesAnEmptyTagAndCancelOrEscapeCancel)
{
  struct Case
  {
    const char* what;
    void (*answer)(FM_PanelTransform&);
    const char* tag;
  };
  const Case cases[] = {
      {"Ok", [](FM_PanelTransform& d) { QTest::mouseClick(d.BT_Ok, Qt::LeftButton); }, ""},
      {"Cancel", [](FM_PanelTransform& d) { QTest::mouseClick(d.BT_Cancel, Qt::LeftButton); }, "Cancel"},
      {"Escape", [](FM_PanelTransform& d) { QTest::keyClick(&d, Qt::Key_Escape); }, "Cancel"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FM_PanelTransform dialog;
    // A property never set also reads as an empty string, so this marker shows that Ok really
    // writes the empty Tag.
    dialog.setProperty("Tag", "before");
    bool answered = false;
    // Stands in for the modal loop: it shows the dialog, types an offset and answers at once, so
    // showModal returns without a user.
    Kespin::services().ShowModal = [&](QDialog& shown) {
      // The cast holds because the only dialog passed to showModal here is the FM_PanelTransform
      // above.
      auto& transform = static_cast<FM_PanelTransform&>(shown);
      transform.show();
      type(*transform.FTX_m[0], "7");
      c.answer(transform);
      answered = true;
    };
    Kespin::showModal(dialog);
    EXPECT_TRUE(answered);
    EXPECT_TRUE(dialog.isHidden());
    EXPECT_EQ(dialog.property("Tag").toString(), c.tag);
    // The caller reads the offset whatever the answer.
    EXPECT_EQ(dialog.FTX_m[0]->value(), 7.0);
  }
  // The handler captures loop locals by reference and the services outlive the test, so it must
  // not stay installed.
  Kespin::services() = {};
}
