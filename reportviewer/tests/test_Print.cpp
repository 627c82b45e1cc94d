#include "ReportPrint.h"
#include "ModalAnswerer.h"
#include "ViewerTest.h"

#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMessageBox>
#include <QPageSize>
#include <QPrintDialog>
#include <QPushButton>
#include <QTimer>
#include <QPrinter>
#include <QRegularExpression>
#include <QTextDocument>
#include <algorithm>
#include <cstdio>
#include <fstream>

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

namespace {
// A plain text table of the kind the rules application writes: a header and
// `rows` lines much wider than a page, each starting with its row number.
std::string wideTextTable(int rows)
{
  std::string text = "Row    Id        Strake  tGross   tNet     tReq     Ratio    Governing  Zone       Material  Remark\r\n";
  for (int row = 1; row <= rows; ++row) {
    char line[400];
    std::snprintf(line, sizeof line,
                  "R%03d   LS%04d    %6d  %7.2f  %7.2f  %7.2f  %7.3f  %-9s  %-9s  %-8s  %s\r\n", row, row, row % 40, 12.5 + row * 0.01,
                  11.0 + row * 0.01, 10.0 + row * 0.02, 0.8 + row * 0.001, "pressure", "bottom", "AH32",
                  "longitudinal framing, continuous through the floors and the transverse bulkheads");
    text += line;
  }
  return text;
}

// The heights of the words of a page, in points (pdftotext's boxes).
QList<double> wordHeights(const QString& pdf, int page)
{
  QList<double> heights;
  const QString boxes = popplerOutput("pdftotext", {"-bbox", "-f", QString::number(page), "-l", QString::number(page), pdf, "-"});
  const QRegularExpression word("yMin=\"([0-9.]+)\"[^>]*yMax=\"([0-9.]+)\"");
  for (auto match = word.globalMatch(boxes); match.hasNext();) {
    const auto found = match.next();
    heights << found.captured(2).toDouble() - found.captured(1).toDouble();
  }
  return heights;
}
} // namespace

TEST_F(Print, ALongWideTextTableGoesOnOverSeveralPagesOfReadableText)
{
  REQUIRE_POPPLER();
  const std::filesystem::path table = scratch / "iacs.txt";
  std::ofstream(table, std::ios::binary) << wideTextTable(145);
  auto window = open({qpath(table)});
  // The set-up proposes the PDF beside the table, named after it.
  prompts.printAnswers.push_back(ScriptedReportPrompts::PrintAnswer{});
  action(*window, "filePrint")->trigger();
  ASSERT_EQ(prompts.proposedFiles, QStringList{qpath(scratch / "iacs.pdf")});
  const QString pdf = qpath(scratch / "iacs.pdf");
  EXPECT_TRUE(prompts.warnings.isEmpty()) << prompts.warnings.join("\n").toStdString();
  const int pages = pdfPages(pdf);
  ASSERT_GE(pages, 4) << "145 lines, each taking two, at a readable size";
  QString text;
  for (int page = 1; page <= pages; ++page) {
    const QList<double> heights = wordHeights(pdf, page);
    ASSERT_FALSE(heights.isEmpty()) << "page " << page;
    QList<double> sorted = heights;
    std::sort(sorted.begin(), sorted.end());
    // 10-point text shrunk at most to 7.5 points: its words stand some 8
    // points high, where a page shrunk to the longest line had 4.
    EXPECT_GE(sorted[sorted.size() / 2], 7.0) << "page " << page;
    text += pdfPageText(pdf, page);
  }
  // Every row, whole and in order, the end of each long line included.
  int at = 0;
  for (int row = 1; row <= 145; ++row) {
    const QString id = QString("LS%1").arg(row, 4, 10, QChar('0'));
    const int found = text.indexOf(id, at);
    ASSERT_GE(found, 0) << id.toStdString();
    at = found;
  }
  // The end of every long line is printed, on the line after it.
  EXPECT_GE(text.count("the floors and the transverse bulkheads"), 145);
}

TEST_F(Print, AFailedPrintLeavesAnEarlierPdfAsItWasAndNoTemporaryFile)
{
  auto window = open({fixture("report.html")});
  const std::filesystem::path pdf = scratch / "kept.pdf";
  std::ofstream(pdf, std::ios::binary) << "an earlier print";
  // A paper without room inside its margins: nothing can be printed.
  prompts.paperMillimetres = QSizeF(30, 30);
  prompts.printAnswers.push_back(ScriptedReportPrompts::PrintAnswer{qpath(pdf)});
  action(*window, "filePrint")->trigger();
  EXPECT_EQ(prompts.warnings, QStringList{window->windowTitle() + ": The document could not be printed."});
  EXPECT_EQ(ScratchDir::read(pdf.string()), "an earlier print");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(scratch.path()), {}), 1) << "no temporary file left";
}

// The program's own print set-up, no script in its place: its print to a
// file proposes the PDF beside the report and, for a file that is there,
// asks the one question every program asks, never the dialog's own. No
// keeps the dialog open and the earlier file byte for byte; Yes prints it
// whole.
TEST_F(Print, TheSetUpsPrintToAFileIsProposedBesideTheReportAndAsksTheOneQuestion)
{
  const std::filesystem::path report = scratch / "hold4.html";
  std::filesystem::copy_file(fixture("report.html").toStdString(), report);
  const std::filesystem::path pdf = scratch / "hold4.pdf";
  const std::string earlier = "an earlier print\r\n";
  std::ofstream(pdf, std::ios::binary) << earlier;
  ReportPrompts::setHandler(nullptr); // the program's own dialogs
  auto window = open({qpath(report)});

  QStringList proposed, othersAsked;
  bool openAfterNo = false;
  int step = 0;
  ModalAnswerer driver(20000, [&](QWidget* modal, const ModalAnswerer::Answer& answer) {
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
      othersAsked << box->text(); // a question not of the prompt layer
      answer(box, "reject");
      return;
    }
    auto* dialog = qobject_cast<QPrintDialog*>(modal);
    if (dialog == nullptr)
      return;
    auto* file = dialog->findChild<QLineEdit*>("filename");
    auto* buttons = dialog->findChild<QDialogButtonBox*>();
    if (file == nullptr || buttons == nullptr) {
      answer(dialog, "reject");
      return;
    }
    if (step++ % 2 == 0) {
      proposed << file->text();
      // A picture of the set-up as the engineer sees it, when asked for.
      if (const QByteArray folder = qgetenv("VH_SCREENSHOT_DIR"); !folder.isEmpty() && step == 1)
        dialog->grab().save(QString::fromLocal8Bit(folder) + "/report-print-setup.png");
      answer(buttons->button(QDialogButtonBox::Ok), "click");
    } else {
      openAfterNo = dialog->isVisible();
      answer(dialog, "reject");
    }
  });
  driver.start();

  boxes.answers = {WinPrompts::Answer::No};
  action(*window, "filePrint")->trigger();
  EXPECT_EQ(proposed, QStringList{qpath(pdf)});
  ASSERT_EQ(boxes.messages.size(), 1u);
  EXPECT_EQ(boxes.messages[0].title, "Overriding " + pdf.string());
  EXPECT_EQ(boxes.messages[0].text, "File " + pdf.string() + " already exists <p><b>Do you want to override it?</b>");
  EXPECT_TRUE(openAfterNo) << "No leaves the set-up open for another name";
  EXPECT_TRUE(ScratchDir::read(pdf) == earlier) << "the earlier file byte for byte";
  EXPECT_EQ(scratch.entries(), 2u);

  step = 0;
  boxes.answers = {WinPrompts::Answer::Yes};
  action(*window, "filePrint")->trigger();
  driver.stop();
  EXPECT_EQ(boxes.messages.size(), 2u);
  EXPECT_EQ(ScratchDir::read(pdf).substr(0, 5), "%PDF-");
  EXPECT_TRUE(othersAsked.isEmpty()) << othersAsked.join("\n").toStdString();
  EXPECT_FALSE(driver.gaveUp());
  EXPECT_TRUE(prompts.warnings.isEmpty());
  EXPECT_EQ(scratch.entries(), 2u) << "no temporary file left";
}
