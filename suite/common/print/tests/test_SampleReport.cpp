// The sample report of the example database as a real PDF file, read back
// as text; and on the preview, page by page.

#include "PrintTestSupport.h"

#include "FM_PrintScreen.h"
#include "FiBSD2000.h"
#include "PainterSurface.h"
#include "SampleReport.h"
#include "ScratchDir.h"

#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

namespace {
class SampleReport : public PrintTest
{
protected:
  SampleReport()
  {
    FiBSD2000::ReadBsdFromDatabase(VH_EXAMPLES_DIR "/bulk_carrier.ke2", myData.bsd);
    myData.itemName = "Midship section";
    myData.logo = QImage(200, 100, QImage::Format_RGB32);
    myData.logo.fill(Qt::darkBlue);
    mySettings.User = "A. Engineer";
    mySettings.Organisation = "Vandrel Hull";
  }

  // The text of each page of the PDF file (pdftotext -layout).
  static std::vector<QString> pages(const std::string& pdf)
  {
    QProcess process;
    process.start("pdftotext", {"-layout", QString::fromStdString(pdf), "-"});
    EXPECT_TRUE(process.waitForFinished(30000));
    const QString text = QString::fromUtf8(process.readAllStandardOutput());
    std::vector<QString> found;
    for (const QString& page : text.split(QChar(u'\f')))
      if (!page.trimmed().isEmpty())
        found.push_back(page);
    return found;
  }

  PrintSamples::SampleData myData;
  ScratchDir myScratch;
};
} // namespace

TEST_F(SampleReport, APdfFileHoldsTheFrontPageHeadersTablesAndPageFooters)
{
  const std::string pdf = (myScratch / "sample.pdf").string();
  {
    Draw::PdfSurface printer(pdf);
    PrintTarget target(printer, "Sample report");
    EXPECT_EQ(PrintSamples::PrintSampleReport(target, mySettings, myData), 2);
  }
  const std::vector<QString> text = pages(pdf);
  ASSERT_GE(text.size(), 4u);
  const QString& front = text[0];
  EXPECT_TRUE(front.contains("VANDRELHULL"));
  EXPECT_TRUE(front.contains("Vandrel Trader"));
  EXPECT_TRUE(front.contains("Vandrel Shipyard"));
  EXPECT_TRUE(front.contains("User : A. Engineer"));
  EXPECT_TRUE(front.contains("Organisation : Vandrel Hull"));
  EXPECT_FALSE(front.contains("Login : "));
  EXPECT_FALSE(front.contains("Page ")); // no footer on the front page

  // Every later page has the header and its footer; the page counter
  // starts after the settings' start page.
  for (std::size_t i = 1; i < text.size(); ++i) {
    EXPECT_TRUE(text[i].contains("VandrelHull")) << i;
    EXPECT_TRUE(text[i].contains("Midship section")) << i;
    EXPECT_TRUE(text[i].contains(QStringLiteral("Page %1").arg(i + 1))) << i;
  }
  EXPECT_EQ(mySettings.StartPage, static_cast<int>(text.size()));
  EXPECT_TRUE(text[1].contains("Main data"));
  EXPECT_TRUE(text[1].contains("217.000"));
  EXPECT_TRUE(text[1].contains(QString::fromUtf8("σ")));
  EXPECT_TRUE(text[1].contains("Frame positions"));
  // The first frame of the table: frame -8 at -0.28 - 8 x 0.7 m.
  EXPECT_TRUE(text[1].contains(QRegularExpression("-8\\s+-5\\.880")));
}

TEST_F(SampleReport, ThePreviewDrawsEachPageOnceAndStopsWhenClosed)
{
  const auto window = PrintUtilities::MakePreviewWindow("Sample report");
  window->show();
  PrintTarget target(*window);
  int waits = 0;
  QTimer pager;
  // Next through the first three pages, then close.
  QObject::connect(&pager, &QTimer::timeout, [&] {
    if (SuiteProgram::state().Busy == 0)
      return;
    ++waits;
    QTest::mouseClick(&window->BT_Print(waits < 4 ? 1 : 2), Qt::LeftButton);
  });
  pager.start(1);
  PrintSamples::PrintSampleReport(target, mySettings, myData);
  EXPECT_EQ(waits, 4);
  // Four pages stored, and the fifth begun before the window was closed.
  EXPECT_EQ(target.PIC_Store().size(), 5u);
  EXPECT_TRUE(PrintUtilities::PrintCancelled(target));
  EXPECT_EQ(mySettings.StartPage, 1); // the preview prints no footers
}
