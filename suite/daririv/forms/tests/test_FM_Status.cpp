// The calculation dialog runs the calculation it is given, shows its
// progress texts and closes; cancelled, it runs nothing. The save dialog
// names the model, the file and the item, and offers what it may.

#include "FM_Save.h"
#include "FM_Status.h"
#include "NumText.h"
#include "OffscreenApplication.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace Daririv;

// The click on Start runs the calculation inside click() itself, so each check after it can read
// the outcome at once, without waiting for events.
TEST(DaririvStatusDialog, StartRunsTheCalculationWithItsProgressInTheStatusBox)
{
  ensureApplication();
  std::vector<std::string> seen;
  bool buttonsOff = false;
  // The callback needs the dialog's buttons and status box, but it is built before the dialog is
  // complete. It captures this pointer by reference instead, and the pointer must be set before
  // the click that runs the callback.
  FM_Status* dialog = nullptr;
  FM_Status status(
      [&](NumUtil::WindowHandle window) {
        buttonsOff = !dialog->BT_YES->isEnabled() && !dialog->BT_NO->isEnabled();
        for (const char* text : {"Converting section", "Global analysis"}) {
          NumUtil::MESSAGESTATUS(window, text);
          seen.push_back(dialog->TX_Status->text().toStdString());
        }
        // A text for another window does not land here.
        NumUtil::MESSAGESTATUS(window + 1, "elsewhere");
        // The text sent to window + 1 must leave the box as it was, so the third entry repeats the
        // second: "Global analysis" stands twice in the expected list.
        seen.push_back(dialog->TX_Status->text().toStdString());
        return true;
      },
      nullptr);
  dialog = &status;
  EXPECT_EQ(status.windowTitle(), "TorHVR Calculation");
  EXPECT_EQ(status.BT_YES->text(), "&Start");
  EXPECT_EQ(status.BT_NO->text(), "Cancel");
  EXPECT_TRUE(status.TX_Status->text().isEmpty());
  status.show();

  status.BT_YES->click();
  EXPECT_TRUE(buttonsOff) << "no closing by the buttons while it runs";
  EXPECT_EQ(seen, (std::vector<std::string>{"Converting section", "Global analysis", "Global analysis"}));
  EXPECT_TRUE(status.started());
  EXPECT_TRUE(status.succeeded());
  EXPECT_EQ(status.result(), QDialog::Accepted);
  EXPECT_FALSE(status.isVisible());
  // The texts go nowhere once the dialog is done.
  NumUtil::MESSAGESTATUS(status.statusHandle(), "after");
  EXPECT_EQ(status.TX_Status->text(), "Global analysis");
}

TEST(DaririvStatusDialog, CancelRunsNothingAndAFailedRunIsTold)
{
  ensureApplication();
  int runs = 0;
  // Had the calculation run, it would have counted itself and reported success, so a count of 0
  // proves that Cancel never called it.
  FM_Status cancelled([&runs](NumUtil::WindowHandle) { return ++runs > 0; });
  cancelled.show();
  cancelled.BT_NO->click();
  EXPECT_EQ(runs, 0);
  EXPECT_FALSE(cancelled.started());
  EXPECT_EQ(cancelled.result(), QDialog::Rejected);

  // Both dialogs share one counter: it is 0 after the cancelled dialog, so 1 after this one means
  // a single run. A run that returns false still counts as started, but not as succeeded.
  FM_Status failing([&runs](NumUtil::WindowHandle) {
    ++runs;
    return false;
  });
  failing.show();
  failing.BT_YES->click();
  EXPECT_EQ(runs, 1);
  EXPECT_TRUE(failing.started());
  EXPECT_FALSE(failing.succeeded());
}

TEST(DaririvSaveDialog, LabelResultsChoiceAndNo)
{
  ensureApplication();
  const struct
  {
    bool hasResults, showNo;
  } cases[] = {{true, true}, {false, true}, {true, false}, {false, false}};
  for (const auto& c : cases) {
    FM_Save save;
    // The label takes the last part of the path: "/data/ships/bulk carrier.ke2" shows as 'bulk
    // carrier.ke2', while the item name and ID 7 appear as given.
    save.Load("Holds 4 and 5", "/data/ships/bulk carrier.ke2", 7, c.hasResults, c.showNo);
    EXPECT_EQ(save.windowTitle(), "Save");
    EXPECT_EQ(save.LB_Save->text(), "Save 'Holds 4 and 5' in 'bulk carrier.ke2' at ID = 7");
    // The dialog is not shown in this loop, so isVisible() would be false for the children in all
    // four cases. isHidden() tells what Load itself hid.
    EXPECT_EQ(save.OP_Result->isHidden(), !c.hasResults);
    EXPECT_EQ(save.includeResults(), c.hasResults) << "checked when offered, never when hidden";
    EXPECT_EQ(save.OP_Result->text(), "&Include calculation results");
    EXPECT_EQ(save.BT_No->isHidden(), !c.showNo);
    EXPECT_EQ(save.answer(), "Cancel");
  }
  const std::pair<const char*, const char*> buttons[] = {{"BT_Ok", "Ok"}, {"BT_No", "Nib"}, {"BT_Cancel", "Cancel"}};
  for (const auto& [name, answer] : buttons) {
    // A fresh dialog for each button keeps the answer of the previous click out of the check. The
    // No button is offered here so that all three can be tried.
    FM_Save save;
    save.Load("M", "m.ke2", 1, false, true);
    save.show();
    save.findChild<QPushButton*>(QString::fromLatin1(name))->click();
    EXPECT_EQ(save.answer(), answer) << name;
    EXPECT_FALSE(save.isVisible()) << name;
  }
}
