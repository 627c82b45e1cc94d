// A result window docked in the main window's client area.

#include "FrameFormsTest.h"
#include "MHyperSharedForms.h"
#include "McontrolsForms.h"
#include "SectionWindows.h"

namespace {
class DockedForms : public FrameFormsTest
{
protected:
  // The chooser lives on the test's stack and is gone by now, so the earlier windows are put back
  // before another test can reach it.
  void TearDown() override { Mcontrols::SetProgramWindows(myPrevious); }

  Mcontrols::SectionProgramWindows myPrevious = Mcontrols::programWindows();
};

TEST_F(DockedForms, AtTheChooserOrTheRightSideAndUnderTheChooserWhenTagged)
{
  QWidget client;
  client.resize(900, 600);
  FM_CBPanel chooser(&client);
  chooser.setGeometry(650, 0, 250, 40);
  QWidget result(&client);
  result.setGeometry(10, 10, 300, 100);
  Mcontrols::SectionProgramWindows windows = myPrevious;
  windows.panelChooser = &chooser;
  Mcontrols::SetProgramWindows(windows);

  MHyperShared::PositionForm(result, false);
  // The left edge is the chooser's, 650, though 650 + 300 passes the client's 900.
  EXPECT_EQ(result.geometry(), QRect(650, 0, 300, 600)) << "no tag: at the top";
  result.setProperty("Tag", "1");
  MHyperShared::PositionForm(result, true);
  // Against the right side x is 900 - 300 = 600; below the chooser the height left is 600 - 40 =
  // 560.
  EXPECT_EQ(result.geometry(), QRect(600, 40, 300, 560)) << "under the chooser, against the right side";
  result.setProperty("Tag", "0");
  client.resize(1000, 500);
  MHyperShared::PositionForm(result, false);
  // Tag "0" acts like no tag, and the height follows the resized client.
  EXPECT_EQ(result.geometry(), QRect(650, 0, 300, 500));
}
} // namespace
