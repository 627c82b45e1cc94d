#pragma once
// Printing a document page by page: 2 cm margins measured from the paper
// edge, the text laid out for the body's width and broken into pages of the
// body's height, and each page's number right-aligned under its body.
#include <QSizeF>
#include <QVector>

class QFont;
class QPalette;
class QPrinter;
class QTextDocument;

namespace ReportPrint {
// The pages asked for: every page, or the pages from `from` to `to`
// (numbered from 1; negative numbers count as 0, and the two are swapped
// when `from` is the greater). Any other choice prints nothing.
struct PageSelection
{
  enum class Kind { AllPages, PageRange, Other };
  Kind kind = Kind::AllPages;
  int from = 0;
  int to = 0;
};

PageSelection selectionOf(const QPrinter& printer);

// The margin for a vertical resolution in dots per inch: 2 cm, truncated.
int margin(int dpiY);

struct Outcome
{
  bool started = false; // false: the printer could not be opened or its body is empty
  int pages = 0;        // the document's pages
  QVector<int> printed; // the numbers of the pages drawn, in order
};

// The least a document is shrunk to: 10 points become 7.5, still read
// without a glass.
constexpr double MinimumScale = 0.75;

// Lays the document out for a body of that size, lines broken only between
// words. A document that does not fit the body's width (a table whose cells
// hold more than its columns' share) is laid out as wide as it needs and
// shrunk to the body: the page then holds proportionally more text. It is
// laid out no wider than MinimumScale allows where its lines can break:
// pre-formatted lines longer than that (a plain text table) then break
// between words and go on on the next line, and the text goes on on further
// pages. Returns the shrink factor, 1 when the document fits; the
// document's page size times that factor is then the body's size or a pixel
// less.
double layOutForBody(QTextDocument& document, const QSizeF& body);

// Prints the document in the widget's font family at 10 points, in the
// window's colours, on a printer set to full-page coordinates.
Outcome print(const QTextDocument& document, const QFont& widgetFont, const QPalette& colours, QPrinter& printer,
              const PageSelection& selection);
} // namespace ReportPrint
