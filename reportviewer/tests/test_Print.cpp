#include "ReportPrint.h"
#include "ViewerTest.h"

#include <QPageSize>
#include <QPrinter>
#include <QRegularExpression>
#include <QTextDocument>

class Print : public ViewerTest
{
protected:
  // Numbered lines, one paragraph each: "line 1" ... "line <count>".
  static QString lines(int count)
  {
    QString html = "<html><body>";
    for (int i = 1; i <= count; ++i)
      html += QString("<p>line %1</p>").arg(i);
    return html + "</body></html>";
  }

  static std::unique_ptr<QPrinter> pdfPrinter(const QString& file)
  {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setFullPage(true);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setPageSize(QPageSize(QPageSize::A4));
    printer->setOutputFileName(file);
    return printer;
  }

  ReportPrint::Outcome printLines(int count, const QString& file, ReportPrint::PageSelection selection = {})
  {
    QTextDocument document;
    document.setHtml(lines(count));
    auto printer = pdfPrinter(file);
    return ReportPrint::print(document, QFont("DejaVu Sans", 12), QPalette(), *printer, selection);
  }

  // The lines "line n" of a page of the PDF, by number.
  static QList<int> linesOnPage(const QString& pdf, int page)
  {
    QList<int> numbers;
    const QRegularExpression line("line (\\d+)");
    for (auto match = line.globalMatch(pdfPageText(pdf, page)); match.hasNext();)
      numbers << match.next().captured(1).toInt();
    return numbers;
  }

  // The page number printed under the body: the last word of the page.
  static QString pageNumberOf(const QString& pdf, int page)
  {
    const QStringList words = pdfPageText(pdf, page).split(QRegularExpression("\\s+"), Qt::SkipEmptyParts);
    return words.isEmpty() ? QString() : words.last();
  }
};

TEST(PrintMargin, TwoCentimetresTruncated)
{
  EXPECT_EQ(ReportPrint::margin(1200), 944);
  EXPECT_EQ(ReportPrint::margin(600), 472);
  EXPECT_EQ(ReportPrint::margin(96), 75);
  EXPECT_EQ(ReportPrint::margin(72), 56);
}

TEST_F(Print, TheReportPrintsToPdfWithItsTablesLogoAndPageNumbers)
{
  REQUIRE_POPPLER();
  auto window = open({fixture("report.html")});
  const QString pdf = qpath(scratch / "report.pdf");
  prompts.printAnswers.push_back(ScriptedReportPrompts::PrintAnswer{pdf});
  action(*window, "filePrint")->trigger();
  ASSERT_EQ(pdfPages(pdf), 1);
  const QString text = pdfPageText(pdf, 1);
  for (const char* expected : {"Rule check report", "Main dimensions", "Rule length L", "217.000", "Section modulus at deck", "Keel plate"})
    EXPECT_TRUE(text.contains(expected)) << expected;
  EXPECT_EQ(pageNumberOf(pdf, 1), "1");
  // The logo goes to paper too.
  const QString images = popplerOutput("pdfimages", {"-list", pdf});
  EXPECT_TRUE(images.contains(QRegularExpression("\\s74\\s+68\\s"))) << images.toStdString();
  EXPECT_TRUE(prompts.warnings.isEmpty());
}

TEST_F(Print, EveryLineOnExactlyOnePageNumberedInOrder)
{
  REQUIRE_POPPLER();
  const QString pdf = qpath(scratch / "lines.pdf");
  const ReportPrint::Outcome outcome = printLines(150, pdf);
  ASSERT_TRUE(outcome.started);
  ASSERT_GE(outcome.pages, 3);
  ASSERT_EQ(pdfPages(pdf), outcome.pages);
  QList<int> all;
  for (int page = 1; page <= outcome.pages; ++page) {
    EXPECT_EQ(pageNumberOf(pdf, page), QString::number(page));
    EXPECT_EQ(outcome.printed[page - 1], page);
    all << linesOnPage(pdf, page);
  }
  ASSERT_EQ(all.size(), 150);
  for (int i = 0; i < 150; ++i)
    EXPECT_EQ(all[i], i + 1);
}

TEST_F(Print, ALastPageHoldingOneLineIsPrinted)
{
  REQUIRE_POPPLER();
  // The fewest lines that need a third page: the third holds the last line
  // alone, less than a margin below the second page's end.
  int count = 40;
  ReportPrint::Outcome outcome;
  for (; count < 400; ++count) {
    outcome = printLines(count, qpath(scratch / "probe.pdf"));
    if (outcome.pages == 3)
      break;
  }
  ASSERT_EQ(outcome.pages, 3);
  const QString pdf = qpath(scratch / "last.pdf");
  outcome = printLines(count, pdf);
  EXPECT_EQ(outcome.printed, (QVector<int>{1, 2, 3}));
  ASSERT_EQ(pdfPages(pdf), 3);
  EXPECT_EQ(linesOnPage(pdf, 3), QList<int>{count});
  EXPECT_EQ(pageNumberOf(pdf, 3), "3");
}

TEST_F(Print, APageRangePrintsThosePagesWithTheirOwnNumbers)
{
  REQUIRE_POPPLER();
  using Kind = ReportPrint::PageSelection::Kind;
  struct Case
  {
    int from, to;
    QVector<int> printed;
  };
  const QString all = qpath(scratch / "all.pdf");
  const int pages = printLines(150, all).pages;
  ASSERT_GE(pages, 3);
  const QList<int> linesOfPage2 = linesOnPage(all, 2);
  for (const Case& c : {Case{3, 2, {2, 3}}, Case{2, 2, {2}}, Case{-4, 1, {1}}, Case{pages, 99, {pages}}}) {
    SCOPED_TRACE(QString("%1 to %2").arg(c.from).arg(c.to).toStdString());
    const QString pdf = qpath(scratch / "range.pdf");
    const ReportPrint::Outcome outcome = printLines(150, pdf, {Kind::PageRange, c.from, c.to});
    EXPECT_EQ(outcome.printed, c.printed);
    ASSERT_EQ(pdfPages(pdf), c.printed.size()); // no blank sheets
    for (int i = 0; i < c.printed.size(); ++i)
      EXPECT_EQ(pageNumberOf(pdf, i + 1), QString::number(c.printed[i]));
    if (c.printed.front() == 2) {
      EXPECT_EQ(linesOnPage(pdf, 1), linesOfPage2);
    }
  }
  EXPECT_TRUE(printLines(150, qpath(scratch / "other.pdf"), {Kind::Other, 0, 0}).printed.isEmpty());
}

TEST_F(Print, ThePrintDialogsRangeReachesThePrintout)
{
  REQUIRE_POPPLER();
  auto window = open();
  window->currentDocument()->setHtml(lines(150));
  const QString pdf = qpath(scratch / "dialog.pdf");
  prompts.printAnswers.push_back(ScriptedReportPrompts::PrintAnswer{pdf, 2, 3});
  action(*window, "filePrint")->trigger();
  ASSERT_EQ(pdfPages(pdf), 2);
  EXPECT_EQ(pageNumberOf(pdf, 1), "2");
  EXPECT_EQ(pageNumberOf(pdf, 2), "3");
}

TEST_F(Print, ACancelledSetUpPrintsNothing)
{
  auto window = open({fixture("report.html")});
  action(*window, "filePrint")->trigger(); // no answer: cancelled
  EXPECT_EQ(scratch.entries(), 0u);
  EXPECT_TRUE(prompts.warnings.isEmpty());
}

TEST_F(Print, APaperWithoutRoomInsideItsMarginsIsReportedNotLoopedOver)
{
  QTextDocument document;
  document.setHtml(lines(10));
  auto printer = pdfPrinter(qpath(scratch / "tiny.pdf"));
  printer->setPageSize(QPageSize(QSizeF(30, 30), QPageSize::Millimeter));
  const ReportPrint::Outcome outcome = ReportPrint::print(document, QFont(), QPalette(), *printer, {});
  EXPECT_FALSE(outcome.started);
  EXPECT_TRUE(outcome.printed.isEmpty());
}

TEST_F(Print, APrinterThatCannotBeOpenedIsReported)
{
  auto window = open({fixture("report.html")});
  prompts.printAnswers.push_back(ScriptedReportPrompts::PrintAnswer{qpath(scratch / "no-such-folder" / "report.pdf")});
  action(*window, "filePrint")->trigger();
  ASSERT_EQ(prompts.warnings.size(), 1);
  EXPECT_TRUE(prompts.warnings[0].contains("could not be printed"));
}
