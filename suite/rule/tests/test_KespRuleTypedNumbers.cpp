// The typed-number rule on the run dialog's Ratio box of the section rule
// program, started as the shell starts it and its run dialog opened by the
// Compute command.

#include "FM_Prerun.h"
#include "KespRuleMainTest.h"
#include "TypedNumberChecks.h"

#include <QCheckBox>
#include <QComboBox>

TEST_F(KespRuleMainTest, TheUltimateRatioTakesOnlyANumber)
{
  FM_Main& window = startOnItem(1);
  bool checked = false;
  myAnswerModal = [this, &checked](QDialog& dialog) {
    auto* run = dynamic_cast<FM_Prerun*>(&dialog);
    if (!run)
      return;
    dialog.show();
    // A free ultimate strength check asks for the ratio.
    if (!run->OP_HGS[2]->isChecked())
      run->OP_HGS[2]->click();
    if (run->OP_Options[2]->isChecked())
      run->OP_Options[2]->click();
    ASSERT_TRUE(run->FTX_Options->isEnabled());
    TypedNumbers::Probe probe;
    probe.box = [run] { return run->FTX_Options; };
    probe.elsewhere = [run] { return run->CB_Options[2]; };
    probe.stored = [run] { return run->FTX_Options->value(); };
    probe.field = "Ratio";
    probe.outOfBounds = "1e39";
    probe.beyond = "is larger than the box can hold (3.402823E+38)";
    probe.good = "0.75";
    probe.goodValue = 0.75;
    // Enter presses Compute, the dialog's default button, once the ratio is
    // taken: the good value is entered by leaving the box.
    probe.goodByEnter = false;
    TypedNumbers::CheckRefusals(probe, myBoxes);
    TypedNumbers::CheckGoodValue(probe, myBoxes);
    checked = true;
    dialog.reject();
  };
  window.ME_Compute->trigger();
  EXPECT_TRUE(checked);
}
