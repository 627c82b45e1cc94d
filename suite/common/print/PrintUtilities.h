#pragma once
// PrintUtilities: the page model of every printed text report of the suite
// programs and its primitives: page set-up, page header and footer, the
// page-break test with the preview's paging, titles, rules, table cells on
// tab columns, leader dots, label-value lines and rich text. Every
// primitive takes the print target first (the printer or the preview page,
// PrintTarget.h); lengths are centimetres, y grows downwards, x = 0 is the
// left margin on the printer and the page's left edge on the preview.
//
// Rich text: "^" raises the next character, "_" lowers it, "~" prints it as
// the letter the Symbol font has at that code ("~d" is δ) in the report's
// font; a doubled marker prints the marker itself.

#include "PrintTarget.h"
#include "SettingsRecords.h"

#include <QString>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

class FM_PrintScreen;
class QComboBox;
class QWidget;
namespace Draw {
class DrawSurface;
}

namespace PrintUtilities {
// A line count that ends a previewed document, one that always breaks the page.
constexpr int EndOfDocument = 9129;
constexpr int ForcedBreak = 200;
// The bottom margin of the preview page, cm.
constexpr double PreviewBottomMargin = 0.3;
inline constexpr const char* NumberFormat = "###0.000";
// The printer that writes a PDF file, last in every printer list.
inline constexpr const char* PdfFilePrinter = "PDF file";

// What the printing module keeps for its program. The busy flag is the
// program's (SuiteProgram::state().Busy).
struct State
{
  int PreviewPage = 0;           // page shown in the preview, 0 the first
  int PreviewLastPage = -1;      // last page of a finished document, -1 before
  std::string CurrentSymbolFont; // font named for "~" pieces; their letters print in the report font
  std::string CurrentPrinter;    // an installed printer's name or PdfFilePrinter; empty: the default
  double PageTop = 0.0;          // cm: the print position under the current page's header, 0 without one
  // The program's database: the "PDF file" prompt proposes a file beside
  // it, named after it. Empty: the prompt opens where the system puts it.
  std::string DatabasePath;
};
State& state();

// A table value: a text, or a number shown in its plain form.
class Value
{
public:
  Value(const char* text) : myValue(std::string(text)) {}
  Value(std::string text) : myValue(std::move(text)) {}
  Value(const QString& text) : myValue(text.toStdString()) {}
  Value(int number) : myValue(std::int32_t(number)) {}
  Value(float number) : myValue(number) {}
  Value(double number) : myValue(number) {}

  // Numbers in their general number form, texts as they are.
  QString text() const;
  // Numbers, and texts that are wholly a number, through the format
  // pattern; other texts as they are.
  QString formatted(const std::string& pattern) const;
  // The number, or the number a text wholly is; nothing for other texts.
  std::optional<double> number() const;

private:
  std::variant<std::string, double, float, std::int32_t> myValue;
};

// One piece of a rich text: its characters and the marker that applies to
// them (0 for plain text).
struct Piece
{
  QString text;
  QChar marker;
  bool operator==(const Piece&) const = default;
};
std::vector<Piece> SplitMarkup(const QString& text);
// The letters of the Symbol font at the codes of the text's characters.
QString SymbolText(const QString& text);

void InitPage(PrintTarget& target, PrintSettings& settings);
void PrintPageHeader(PrintTarget& target, const PrintSettings& settings);
void PrintPageFooter(PrintTarget& target, PrintSettings& settings);
bool FitsOnPage(PrintTarget& target, double bottomMargin, double lineCount = 0.0);
bool CheckPageBreak(PrintTarget& target, PrintSettings& settings, int lineCount = 0, bool noFooter = false);
// Nothing printed yet on the current page but its header: a chapter that
// wants a page of its own needs no new one.
bool AtPageTop(const PrintTarget& target);
// The end of a report: the last footer when `withFooter` (a report of more
// than its front page), the printer's document ended or the preview's last
// page kept for browsing, the preview window closed, the default pointer.
void EndReport(PrintTarget& target, PrintSettings& settings, bool withFooter);
bool PrintCancelled(const PrintTarget& target);
// Prints at the print position, staying on the line, and returns 0; when
// measuring, prints nothing and returns the width.
double PrintRichText(PrintTarget& target, const QString& text, bool measureOnly = false);
void PrintTitle(PrintTarget& target, const QString& text, std::optional<double> rightX = std::nullopt, double sizeIncrease = 2.0);
void PrintRightAligned(PrintTarget& target, const QString& text, std::optional<double> rightX = std::nullopt);
void PrintRule(PrintTarget& target, std::optional<double> endX = std::nullopt, double startX = 0.0);
void SkipLine(PrintTarget& target, double divisor = 2.0);
// Ends the current line as printing an empty text with its line end does:
// the print position goes to the start of the next line.
void NewLine(PrintTarget& target);
void PrintCellLeft(PrintTarget& target, int column, const Value& value, bool italic = false);
void PrintCellRight(PrintTarget& target, int column, const Value& value);
void PrintCellCentered(PrintTarget& target, int column, const Value& value);
void PrintCellNumber(PrintTarget& target, int column, const Value& value, const std::string& format = "", bool italic = false);
void PrintDotsLeft(PrintTarget& target, int column, const Value& value);
void PrintDotsRight(PrintTarget& target, int column, const Value& value);
void PrintLabelValue(PrintTarget& target, int labelColumn, int valueColumn, const Value& label, const Value& value,
                     const std::string& format = "", bool italic = false);
QString FormatNumber(const Value& value);
// The value through the format, followed by " E-" (exponent form) when it is
// `threshold` or more in absolute value.
QString FormatExp(const Value& value, float threshold, const std::string& format);
double TabToX(PrintTarget& target, int column);
double LastTabX(PrintTarget& target, const std::vector<int>& columns);
void DrawColumnLine(PrintTarget& target, int column);
// The chapter flags are 16-bit Booleans (non-zero true), from index 0.
bool NothingSelected(const std::vector<std::int16_t>& flags, std::optional<int> start = std::nullopt);
void FillPrinterCombo(QComboBox& combo);
void SelectPrinter(const QComboBox& combo);
void SetTransparentText(PrintTarget& target);
// The preview's paging while the report waits in CheckPageBreak: True while
// the user pages through stored pages, False to go on (next page, or closed).
bool WaitPreviewCommand(PrintTarget& target, bool last);

// The page window of a preview, its buttons BT_Print(0, 1, 2) previous,
// next and close, titled with the caption.
std::unique_ptr<FM_PrintScreen> MakePreviewWindow(const QString& caption, QWidget* parent = nullptr);
// The current printer opened for a document: for "PDF file" a PDF surface
// on the file the user names (nothing when the prompt is cancelled; the
// prompt proposes the file beside State::DatabasePath), else the
// installed printer.
std::unique_ptr<Draw::DrawSurface> OpenPrinter();
// Paper height less the printable height of the current printer, cm.
double UnprintableHeight();
// The smallest foot and bottom margins the dialog accepts without a warning:
// that height rounded to one decimal.
double MinimumMargin(double unprintableHeight);
} // namespace PrintUtilities
