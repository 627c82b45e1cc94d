// The weld configuration dialog: the coefficient table, the default flags
// set on showing and cleared by the user's choices, "Default value", and the
// tag that tells OK from Cancel.
#include "FM_Weld.h"
#include "MkespinFixture.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace KespInCore;

namespace {
// GoogleTest builds a fresh fixture for each test, so the dialog starts without values left over
// from another test. As a member it is constructed after the KespInTest base and destroyed before
// it.
class WeldDialog : public KespInTest
{
protected:
  // The dialog shown with these values, as a caller shows it.
  void open(std::int32_t weldClass, std::int32_t grind, std::int32_t defaultClass, std::int32_t defaultGrind)
  {
    // All four values go in before show(), because showing is the moment the defaults are applied.
    // A second call on the same dialog overwrites all four, so nothing from the earlier opening
    // carries over.
    dialog.setWeldConfig(weldClass);
    dialog.setOptGrind(grind);
    dialog.setDefJointWeld(defaultClass);
    dialog.setDefOptGrind(defaultGrind);
    dialog.show();
  }
  // The weld classes whose buttons are set.
  std::vector<int> checkedClasses() const
  {
    std::vector<int> checked;
    // The array index is the class number itself, so the loop runs from 1 to 9 and slot 0 is not
    // read.
    for (int k = 1; k <= 9; ++k)
      if (dialog.OP_Weld[static_cast<std::size_t>(k)]->isChecked())
        checked.push_back(k);
    return checked;
  }
  // Finds the label by its object name, for example LB_Lambda_4_2 for class 4 and grind value 2.
  // An absent label gives "missing", so the comparison fails with a readable text instead of
  // dereferencing null.
  QString lambda(int weldClass, int grind) const
  {
    const auto* label = dialog.findChild<QLabel*>(QString("LB_Lambda_%1_%2").arg(weldClass).arg(grind));
    return label ? label->text() : QString("missing");
  }

  FM_Weld dialog;
};
} // namespace

TEST_F(WeldDialog, ShowsTheCoefficientOfEveryClassWithTwoDecimals)
{
  EXPECT_EQ(dialog.windowTitle(), "Weld configuration");
  // One row per class and one column per grind value, both shifted down by one: class 4 with grind
  // value 2 is expected[3][1], "4.50".
  const char* const expected[9][2] = {{"1.85", "2.10"}, {"1.85", "2.10"}, {"2.10", "2.40"}, {"3.95", "4.50"}, {"1.60", "1.80"},
                                      {"1.90", "2.15"}, {"3.95", "4.50"}, {"1.85", "2.10"}, {"2.05", "2.35"}};
  for (int k = 1; k <= 9; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(lambda(k, 1), expected[k - 1][0]);
    EXPECT_EQ(lambda(k, 2), expected[k - 1][1]);
  }
  // The weld buttons are indexed by class number, but the grind buttons count from zero: grind
  // value 1 is OP_Grind[0] and value 2 is OP_Grind[1].
  EXPECT_EQ(dialog.OP_Weld[4]->text(), "partial penetration");
  EXPECT_EQ(dialog.OP_Weld[6]->text(), "fillet weld and partial penetration");
  EXPECT_EQ(dialog.OP_Grind[0]->text(), "Grind welds");
  EXPECT_EQ(dialog.OP_Grind[1]->text(), "Other cases");
}

TEST_F(WeldDialog, WithoutDefaultsAClassOfZeroSetsNoButton)
{
  // NoValue for both defaults leaves nothing to stand in for the zeros, so "Default value" has
  // nothing to offer and is disabled.
  open(0, 0, FM_Weld::NoValue, FM_Weld::NoValue);
  EXPECT_TRUE(checkedClasses().empty());
  EXPECT_FALSE(dialog.OP_Grind[0]->isChecked());
  EXPECT_FALSE(dialog.OP_Grind[1]->isChecked());
  EXPECT_FALSE(dialog.BT_Def->isEnabled());
  EXPECT_EQ(dialog.WeldConfig(), 0);
  EXPECT_EQ(dialog.OptGrind(), 0);
  // Showing the dialog must not leave the busy flag set, since the choice handlers ignore calls
  // while it is on.
  EXPECT_FALSE(Kespin::filling());
}

TEST_F(WeldDialog, TheDefaultsStandInForZeroUntilTheUserChooses)
{
  open(0, 0, 5, 2);
  EXPECT_EQ(checkedClasses(), std::vector<int>{5});
  EXPECT_TRUE(dialog.OP_Grind[1]->isChecked());
  EXPECT_TRUE(dialog.BT_Def->isEnabled());
  EXPECT_TRUE(dialog.LB_Def->isVisible());
  // The button of class 5 is set, yet the value read back is still 0: a default is displayed
  // without becoming the user's choice.
  EXPECT_EQ(dialog.WeldConfig(), 0);

  // Class and grind leave their defaults separately. This click turns grind into the value 1 while
  // the class still reads 0, and one own choice is enough to hide the default marker.
  QTest::mouseClick(dialog.OP_Grind[0], Qt::LeftButton);
  EXPECT_TRUE(dialog.OP_Grind[0]->isChecked());
  EXPECT_FALSE(dialog.OP_Grind[1]->isChecked());
  EXPECT_FALSE(dialog.LB_Def->isVisible());
  EXPECT_EQ(dialog.WeldConfig(), 0) << "the class is still the default";
  EXPECT_EQ(dialog.OptGrind(), 1);

  QTest::mouseClick(dialog.OP_Weld[7], Qt::LeftButton);
  EXPECT_EQ(checkedClasses(), std::vector<int>{7});
  EXPECT_EQ(dialog.WeldConfig(), 7);
  // A click on the set button leaves it set.
  QTest::mouseClick(dialog.OP_Weld[7], Qt::LeftButton);
  EXPECT_EQ(checkedClasses(), std::vector<int>{7});

  // Both values return to 0, so the buttons come from the defaults again: class 5, and grind value
  // 2, which is OP_Grind[1].
  QTest::mouseClick(dialog.BT_Def, Qt::LeftButton);
  EXPECT_EQ(checkedClasses(), std::vector<int>{5});
  EXPECT_TRUE(dialog.OP_Grind[1]->isChecked());
  EXPECT_TRUE(dialog.LB_Def->isVisible());
  EXPECT_EQ(dialog.WeldConfig(), 0);
  EXPECT_EQ(dialog.OptGrind(), 0);
}

TEST_F(WeldDialog, OwnValuesShowWithoutTheDefaultMarker)
{
  open(3, 1, 5, 2);
  EXPECT_EQ(checkedClasses(), std::vector<int>{3});
  EXPECT_TRUE(dialog.OP_Grind[0]->isChecked());
  EXPECT_FALSE(dialog.LB_Def->isVisible());
  EXPECT_EQ(dialog.WeldConfig(), 3);
  EXPECT_EQ(dialog.OptGrind(), 1);
  // No value at all (a mixed selection) sets no button and reads back as is.
  FM_Weld mixed;
  // NoValue is distinct from 0. Only 0 lets a default stand in, so the defaults 5 and 1 set below
  // must not reach the buttons or the values.
  mixed.setWeldConfig(FM_Weld::NoValue);
  mixed.setOptGrind(FM_Weld::NoValue);
  mixed.setDefJointWeld(5);
  mixed.setDefOptGrind(1);
  mixed.show();
  for (int k = 1; k <= 9; ++k)
    EXPECT_FALSE(mixed.OP_Weld[static_cast<std::size_t>(k)]->isChecked()) << k;
  EXPECT_EQ(mixed.WeldConfig(), FM_Weld::NoValue);
  EXPECT_EQ(mixed.OptGrind(), FM_Weld::NoValue);
}

TEST_F(WeldDialog, TheTagTellsOkFromCancel)
{
  open(2, 1, 5, 2);
  QTest::mouseClick(dialog.BT_OK, Qt::LeftButton);
  EXPECT_EQ(dialog.Tag(), "Ok");
  EXPECT_FALSE(dialog.isVisible());

  // The same dialog is opened again after Ok. Its tag must be back at "Cancel", or a caller would
  // take the earlier confirmation for a new one.
  open(2, 1, 5, 2);
  EXPECT_EQ(dialog.Tag(), "Cancel") << "nothing chosen yet";
  QTest::mouseClick(dialog.BT_Cancel, Qt::LeftButton);
  EXPECT_EQ(dialog.Tag(), "Cancel");
  EXPECT_FALSE(dialog.isVisible());

  open(2, 1, 5, 2);
  QTest::keyClick(&dialog, Qt::Key_Escape);
  EXPECT_EQ(dialog.Tag(), "Cancel");
}

TEST_F(WeldDialog, ChoicesWhileTheProgramIsBusyAreIgnored)
{
  open(2, 1, 5, 2);
  // The handlers are called directly, so the flag alone has to stop them. Unstopped, weldChosen(8)
  // would replace class 2 and defaultChosen() would set both values back to 0.
  Kespin::setFilling(true);
  dialog.weldChosen(8);
  dialog.grindChosen(1);
  dialog.defaultChosen();
  Kespin::setFilling(false);
  EXPECT_EQ(dialog.WeldConfig(), 2);
  EXPECT_EQ(dialog.OptGrind(), 1);
  // IsGrind is the option's presence.
  EXPECT_TRUE(dialog.IsGrind());
  dialog.setIsGrind(false);
  EXPECT_FALSE(dialog.IsGrind());
}
