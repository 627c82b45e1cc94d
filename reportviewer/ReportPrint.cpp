#include "ReportPrint.h"

#include <QAbstractTextDocumentLayout>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPalette>
#include <QPrinter>
#include <QTextDocument>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextCursor>
#include <QTextFrame>
#include <QTextOption>
#include <QTextTable>
#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

namespace {
// One printed page: the body's stretch of the laid-out text, shrunk by the
// document's factor, and the page number under the body's right edge.
class PagePainter
{
public:
  PagePainter(QPainter& painter, QTextDocument& document, const QRect& body, double scale, const QFont& font,
              const QPalette& colours)
      : myPainter(painter), myDocument(document), myBody(body), myScale(scale), myFont(font), myColours(colours)
  {
  }

  // Draws the page whose text starts at `top` in the document's units.
  void draw(double top, int number)
  {
    const QSizeF page = myDocument.pageSize();
    myPainter.save();
    myPainter.setClipRect(myBody);
    myPainter.translate(myBody.left(), myBody.top());
    myPainter.scale(myScale, myScale);
    myPainter.translate(0, -top);
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette = myColours;
    context.clip = QRectF(0, top, page.width(), page.height());
    myDocument.documentLayout()->draw(&myPainter, context);
    myPainter.restore();

    myPainter.setFont(myFont);
    const QFontMetrics metrics(myFont, myPainter.device());
    const QString text = QString::number(number);
    myPainter.drawText(myBody.right() - metrics.horizontalAdvance(text), myBody.bottom() + metrics.ascent() + 5, text);
  }

private:
  QPainter& myPainter;
  QTextDocument& myDocument;
  QRect myBody;
  double myScale;
  QFont myFont;
  QPalette myColours;
};
} // namespace

ReportPrint::PageSelection ReportPrint::selectionOf(const QPrinter& printer)
{
  PageSelection selection;
  switch (printer.printRange()) {
  case QPrinter::AllPages:
    selection.kind = PageSelection::Kind::AllPages;
    break;
  case QPrinter::PageRange:
    selection.kind = PageSelection::Kind::PageRange;
    selection.from = printer.fromPage();
    selection.to = printer.toPage();
    break;
  default:
    selection.kind = PageSelection::Kind::Other;
    break;
  }
  return selection;
}

int ReportPrint::margin(int dpiY)
{
  return static_cast<int>(dpiY * 2 / 2.54);
}

namespace {
QList<QTextTable*> tablesIn(QTextFrame* frame)
{
  QList<QTextTable*> tables;
  for (QTextFrame* child : frame->childFrames()) {
    if (auto* table = qobject_cast<QTextTable*>(child))
      tables << table;
    tables << tablesIn(child);
  }
  return tables;
}

// Joins the characters of every word in the table cells, so that a cell
// breaks only at blanks: the line breaking rules alone break after a hyphen
// or a slash, which splits ids ("VH-|074") and units ("m/|s2").
void joinWordsInCells(QTextDocument& document)
{
  const QChar wordJoiner(0x2060);
  for (QTextTable* table : tablesIn(document.rootFrame()))
    for (int row = 0; row < table->rows(); ++row)
      for (int column = 0; column < table->columns(); ++column) {
        const QTextTableCell cell = table->cellAt(row, column);
        if (cell.row() != row || cell.column() != column)
          continue;
        for (QTextFrame::iterator it = cell.begin(); !it.atEnd(); ++it) {
          const QTextBlock block = it.currentBlock();
          if (!block.isValid())
            continue;
          const QString text = block.text();
          QList<int> joins;
          QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
          for (int at = breaks.toNextBoundary(); at > 0 && at < text.size(); at = breaks.toNextBoundary())
            if (!text.at(at - 1).isSpace() && !text.at(at).isSpace())
              joins << at;
          // From the end, so that the places before stay where they are.
          for (int i = joins.size() - 1; i >= 0; --i) {
            QTextCursor cursor(block);
            cursor.setPosition(block.position() + joins[i]);
            cursor.insertText(QString(wordJoiner));
          }
        }
      }
}

// Lets the lines of pre-formatted paragraphs outside tables break between
// words, as any paragraph's: a paragraph kept whole, and the blanks of a
// plain text shown pre-formatted, which are non-breaking spaces.
void breakPreformattedLines(QTextDocument& document)
{
  const QChar nonBreaking(0x00a0);
  QTextCursor edit(&document);
  // One edit: the document is laid out again once, at its end.
  edit.beginEditBlock();
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    QTextCursor cursor(block);
    if (cursor.currentTable())
      continue;
    if (block.blockFormat().nonBreakableLines()) {
      QTextBlockFormat format;
      format.setNonBreakableLines(false);
      cursor.mergeBlockFormat(format);
    }
    // Fragment by fragment, each keeping its own format; replacing a
    // fragment by text of the same length keeps the later ones in place.
    QList<QPair<int, int>> spans;
    for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it)
      if (it.fragment().isValid() && it.fragment().text().contains(nonBreaking))
        spans << qMakePair(it.fragment().position(), it.fragment().length());
    for (const auto& [position, length] : spans) {
      cursor.setPosition(position);
      cursor.setPosition(position + length, QTextCursor::KeepAnchor);
      const QTextCharFormat format = cursor.charFormat();
      cursor.insertText(cursor.selectedText().replace(nonBreaking, QLatin1Char(' ')), format);
    }
  }
  edit.endEditBlock();
}
} // namespace

double ReportPrint::layOutForBody(QTextDocument& document, const QSizeF& body)
{
  joinWordsInCells(document);
  // Breaking anywhere, Qt's default, splits numbers and ids across lines
  // when a table's columns are narrower than their cells' text.
  QTextOption option = document.defaultTextOption();
  option.setWrapMode(QTextOption::WordWrap);
  document.setDefaultTextOption(option);
  document.setPageSize(body);
  double width = body.width();
  // The widest page that, shrunk to the body, still prints text one reads.
  const double widest = body.width() / MinimumScale;
  bool linesBroken = false;
  // A table given in per cent of the page takes its share of a wider page
  // again, so the width it needs is looked for a few times.
  for (int attempt = 0; attempt < 5; ++attempt) {
    const double needed = std::ceil(document.documentLayout()->documentSize().width());
    if (needed <= width)
      break;
    if (needed > widest && !linesBroken) {
      // Pre-formatted lines longer than that (a text table of many
      // columns) break between words at the widest readable width and
      // continue on the next line, instead of shrinking every page to the
      // longest line.
      breakPreformattedLines(document);
      linesBroken = true;
      width = widest;
    } else {
      width = needed;
    }
    document.setPageSize(QSizeF(width, body.height() * width / body.width()));
  }
  // A table of the full width with its border may stand out a pixel or two
  // however wide the page: the shrinking takes it in too.
  return body.width() / std::max(width, document.documentLayout()->documentSize().width());
}

ReportPrint::Outcome ReportPrint::print(const QTextDocument& document, const QFont& widgetFont, const QPalette& colours, QPrinter& printer,
                                        const PageSelection& selection)
{
  Outcome outcome;
  const int edge = margin(printer.logicalDpiY());
  const QRect body(edge, edge, printer.width() - 2 * edge, printer.height() - 2 * edge);
  // A paper no larger than its margins has no body to print on: without
  // this the pages would never advance through the text.
  if (body.width() <= 0 || body.height() <= 0)
    return outcome;
  QPainter painter;
  if (!painter.begin(&printer))
    return outcome;
  outcome.started = true;

  QFont font = widgetFont;
  font.setPointSize(10);
  // A copy laid out for the printer; it asks the shown document for the
  // images the report refers to.
  std::unique_ptr<QTextDocument> copy(document.clone(const_cast<QTextDocument*>(&document)));
  copy->documentLayout()->setPaintDevice(&printer);
  copy->setDefaultFont(font);
  const double scale = layOutForBody(*copy, body.size());
  QPalette pageColours = colours;
  pageColours.setColor(QPalette::Link, Qt::blue);

  const double textHeight = copy->documentLayout()->documentSize().height();
  const double bodyHeight = copy->pageSize().height();
  outcome.pages = static_cast<int>(std::ceil(textHeight / bodyHeight));
  PagePainter pages(painter, *copy, body, scale, font, pageColours);
  // A page exists as long as its top lies inside the text.
  auto pageExists = [&](int page) { return double(page - 1) * bodyHeight < textHeight; };

  if (selection.kind == PageSelection::Kind::AllPages) {
    pages.draw(0, 1);
    outcome.printed << 1;
    for (int page = 2; pageExists(page); ++page) {
      printer.newPage();
      pages.draw((page - 1) * bodyHeight, page);
      outcome.printed << page;
    }
  } else if (selection.kind == PageSelection::Kind::PageRange) {
    int from = std::max(selection.from, 0);
    int to = std::max(selection.to, 0);
    if (from > to)
      std::swap(from, to);
    for (int page = 1; page <= outcome.pages && pageExists(page); ++page) {
      if (from <= page && page <= to) {
        pages.draw((page - 1) * bodyHeight, page);
        outcome.printed << page;
      }
      // No blank sheet after the last page when the range reaches beyond it.
      if (from <= page && page < to && page < outcome.pages && pageExists(page + 1))
        printer.newPage();
    }
  }
  painter.end();
  return outcome;
}
