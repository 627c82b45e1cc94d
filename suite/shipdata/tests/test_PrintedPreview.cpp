// The results on the preview: the printer-only title is left out, and the
// report ends with its window when the user closes it on the last page.

#include "CManagerGeneral.h"
#include "FM_PrintScreen.h"
#include "MPrintResults.h"
#include "TrapScope.h"
#include "YarbPrintFixture.h"

#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {
class PrintedPreview : public YarbPrintTest
{
protected:
  void SetUp() override
  {
    YarbPrintTest::SetUp();
    TrapScope traps;
    CManagerGeneral::ComputeHullGirder(myShip, myResults, 1, {true, true, true, false, false}, myCurves);
  }

  BsdRecord myShip = yarbBulkCarrier();
  BsdRuleResults myResults;
  HullGirderCurves myCurves;
};
} // namespace

TEST_F(PrintedPreview, ShipMotionsTitleOnlyOnThePrinter)
{
  const std::unique_ptr<FM_PrintScreen> window = PrintUtilities::MakePreviewWindow("Results");
  PrintTarget preview(*window);
  PrintUtilities::InitPage(preview, mySettings);
  PrintUtilities::InitPage(myTarget, mySettings);
  const double previewTop = preview.CurrentY, printerTop = myTarget.CurrentY;
  MPrintResults::PrintShipMotions(preview, mySettings, myShip, myResults.ShipMotions);
  MPrintResults::PrintShipMotions(myTarget, mySettings, myShip, myResults.ShipMotions);
  EXPECT_TRUE(printed("Ship Motions"));
  // The printer's chapter is longer by the title and the blank lines round it.
  const double extra = (myTarget.CurrentY - printerTop) / myTarget.TextHeight("Ég") - (preview.CurrentY - previewTop) / preview.TextHeight("Ég");
  EXPECT_GT(extra, 2.5);
}

TEST_F(PrintedPreview, ReportEndsWithItsWindow)
{
  const std::unique_ptr<FM_PrintScreen> window = PrintUtilities::MakePreviewWindow("Results");
  window->show();
  PrintTarget preview(*window);
  int waits = 0;
  QTimer timer;
  QObject::connect(&timer, &QTimer::timeout, [&] {
    if (SuiteProgram::state().Busy == 0)
      return;
    ++waits;
    QTest::mouseClick(&window->BT_Print(2), Qt::LeftButton); // close on the last page
  });
  timer.start(1);
  choose({3}, 5);
  MPrintData::ReportContext c = context();
  MPrintResults::PrintResults(preview, c, myShip, 1, myResults, myCurves);
  EXPECT_EQ(waits, 1);
  EXPECT_FALSE(window->isVisible());
  ASSERT_EQ(preview.PIC_Store().size(), 1u);
  EXPECT_FALSE(preview.PIC_Store()[0].isNull());
}
