// A compact report as KVB-Rules writes it (data/kvb_rules_report.html, see
// data/README.md): opened, saved and printed through the window, and its
// wide tables laid out for the page without breaking a number or an id.
#include "ReportPrint.h"
#include "ViewerTest.h"

#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QPageSize>
#include <QPrinter>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextTable>

namespace {
const char* const generated = "kvb_rules_report.html";

QList<QTextTable*> tablesOf(QTextFrame* frame)
{
  QList<QTextTable*> tables;
  for (QTextFrame* child : frame->childFrames()) {
    if (auto* table = qobject_cast<QTextTable*>(child))
      tables << table;
    tables << tablesOf(child);
  }
  return tables;
}

// The text of every table cell, table by table, row by row; on the line's
// baseline only, when asked, without raised or lowered characters (the "2"
// of "m/s2"), which a PDF reader may put on a line of their own.
QStringList cellTexts(QTextDocument& document, bool baselineOnly = false)
{
  QStringList texts;
  for (QTextTable* table : tablesOf(document.rootFrame()))
    for (int row = 0; row < table->rows(); ++row)
      for (int column = 0; column < table->columns(); ++column) {
        const QTextTableCell cell = table->cellAt(row, column);
        if (cell.row() != row || cell.column() != column)
          continue; // the spanned part of a merged cell
        QString text;
        for (QTextFrame::iterator it = cell.begin(); !it.atEnd(); ++it) {
          const QTextBlock block = it.currentBlock();
          if (!block.isValid())
            continue;
          if (!text.isEmpty())
            text += '\n';
          for (QTextBlock::iterator part = block.begin(); !part.atEnd(); ++part) {
            const QTextFragment fragment = part.fragment();
            if (!baselineOnly || fragment.charFormat().verticalAlignment() == QTextCharFormat::AlignNormal)
              text += fragment.text();
          }
        }
        texts << text;
      }
  return texts;
}

// The numbers, ids and units of the cells ("142.78", "-3.5", "VH-074",
// "[m/s2]"): words between blanks, of two characters or more, holding a
// digit.
QStringList numbersAndIds(const QStringList& cells)
{
  QStringList words;
  const QRegularExpression word("\\S*[0-9]\\S*");
  for (const QString& cell : cells)
    for (auto match = word.globalMatch(cell); match.hasNext();) {
      const QString found = match.next().captured();
      if (found.size() >= 2)
        words << found;
    }
  return words;
}

// Where a line of a table cell begins after a character that is no blank,
// the line break has split a word: the cell's text and the place.
QStringList splitWords(QTextDocument& document)
{
  QStringList splits;
  for (QTextTable* table : tablesOf(document.rootFrame()))
    for (int row = 0; row < table->rows(); ++row)
      for (int column = 0; column < table->columns(); ++column) {
        const QTextTableCell cell = table->cellAt(row, column);
        for (QTextFrame::iterator it = cell.begin(); !it.atEnd(); ++it) {
          const QTextBlock block = it.currentBlock();
          if (!block.isValid())
            continue;
          const QTextLayout* layout = block.layout();
          const QString text = block.text();
          for (int line = 1; line < layout->lineCount(); ++line) {
            const int start = layout->lineAt(line).textStart();
            if (start > 0 && !text.at(start - 1).isSpace())
              splits << text.left(start) + "|" + text.mid(start);
          }
        }
      }
  return splits;
}
} // namespace

class GeneratedReport : public ViewerTest
{
protected:
  static QString sourceText()
  {
    QFile file(fixture(generated));
    return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()) : QString();
  }
};

TEST_F(GeneratedReport, OpensAsRichTextWithItsTablesAndLogo)
{
  auto window = open({fixture(generated)});
  EXPECT_EQ(tabLabels(*window), QStringList{generated});
  QTextDocument& document = *window->currentDocument()->document();
  const QList<QTextTable*> tables = tablesOf(document.rootFrame());
  ASSERT_GE(tables.size(), 5);
  const QStringList cells = cellTexts(document);
  EXPECT_GE(numbersAndIds(cells).size(), 100);
  // What the report's markup says is what the window shows, without tags.
  const QString text = document.toPlainText();
  EXPECT_FALSE(text.contains("<TD")) << "shown as plain text";
  EXPECT_EQ(document.resource(QTextDocument::ImageResource, QUrl("Zuvizevu")).value<QImage>().size(), QSize(74, 68));
}

TEST_F(GeneratedReport, SavedAndOpenedAgainItHoldsTheSameCells)
{
  auto window = open({fixture(generated)});
  const QString copy = qpath(scratch / "copy.html");
  boxes.files = {copy.toStdString()};
  action(*window, "fileSaveAs")->trigger();
  ASSERT_TRUE(prompts.warnings.isEmpty()) << prompts.warnings.join("; ").toStdString();
  EXPECT_EQ(tabLabels(*window), QStringList{"copy.html"});
  auto again = open({copy});
  const QStringList before = cellTexts(*window->currentDocument()->document());
  EXPECT_EQ(cellTexts(*again->currentDocument()->document()), before);
  // Word for word the same text; the rich-text form keeps no empty
  // paragraphs between tables.
  const QRegularExpression blanks("\\s+");
  EXPECT_EQ(again->currentDocument()->toPlainText().split(blanks, Qt::SkipEmptyParts),
            window->currentDocument()->toPlainText().split(blanks, Qt::SkipEmptyParts));
}

TEST_F(GeneratedReport, ItsWideTablesAreShrunkToThePageAndBreakOnlyBetweenWords)
{
  auto window = open({fixture(generated)});
  std::unique_ptr<QTextDocument> copy(window->currentDocument()->document()->clone());
  QPrinter printer(QPrinter::HighResolution);
  printer.setFullPage(true);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setPageSize(QPageSize(QPageSize::A4));
  copy->documentLayout()->setPaintDevice(&printer);
  QFont font = window->currentDocument()->font();
  font.setPointSize(10);
  copy->setDefaultFont(font);
  const int edge = ReportPrint::margin(printer.logicalDpiY());
  const QSizeF body(printer.width() - 2 * edge, printer.height() - 2 * edge);

  const double scale = ReportPrint::layOutForBody(*copy, body);
  EXPECT_LT(scale, 1.0); // the tables need more than the page's width
  EXPECT_GT(scale, 0.3);
  EXPECT_LE(copy->pageSize().width() * scale, body.width());
  EXPECT_GT(copy->pageSize().width() * scale, body.width() * 0.999);
  EXPECT_LE(copy->pageSize().height() * scale, body.height());
  EXPECT_GT(copy->pageSize().height() * scale, body.height() * 0.999);
  // Nothing stands out to the right of the body once shrunk.
  EXPECT_LE(copy->documentLayout()->documentSize().width() * scale, body.width());
  const QStringList splits = splitWords(*copy);
  EXPECT_TRUE(splits.isEmpty()) << splits.mid(0, 10).join("\n").toStdString();
}

TEST_F(GeneratedReport, PrintedEveryNumberAndIdOfItsCellsStandsWhole)
{
  REQUIRE_POPPLER();
  auto window = open({fixture(generated)});
  const QString pdf = qpath(scratch / "report.pdf");
  prompts.printAnswers.push_back(ScriptedReportPrompts::PrintAnswer{pdf});
  action(*window, "filePrint")->trigger();
  ASSERT_TRUE(prompts.warnings.isEmpty()) << prompts.warnings.join("; ").toStdString();
  const int pages = pdfPages(pdf);
  ASSERT_GE(pages, 1);
  QString printed;
  for (int page = 1; page <= pages; ++page) {
    const QString text = pdfPageText(pdf, page);
    const QStringList words = text.split(QRegularExpression("\\s+"), Qt::SkipEmptyParts);
    ASSERT_FALSE(words.isEmpty()) << "page " << page;
    EXPECT_EQ(words.last(), QString::number(page)); // the page number under the body
    printed += text + "\n";
  }
  // Each number or id is on paper at least as often as the cells hold it,
  // standing on its own: a split "142."/"78" is not "142.78".
  QMap<QString, int> wanted;
  for (const QString& word : numbersAndIds(cellTexts(*window->currentDocument()->document(), true)))
    ++wanted[word];
  ASSERT_FALSE(wanted.isEmpty());
  QStringList missing;
  for (auto it = wanted.cbegin(); it != wanted.cend(); ++it) {
    const QRegularExpression whole("(?<!\\S)" + QRegularExpression::escape(it.key()) + "(?!\\S)");
    int found = 0;
    for (auto match = whole.globalMatch(printed); match.hasNext(); match.next())
      ++found;
    if (found < it.value())
      missing << QString("%1 (%2 of %3)").arg(it.key()).arg(found).arg(it.value());
  }
  EXPECT_TRUE(missing.isEmpty()) << missing.mid(0, 20).join(", ").toStdString();
}
