#pragma once
// What the report tests read back from a printed report: the texts of each
// page of a recording printer, of each page of a PDF file (pdftotext, from
// poppler-utils), and whether a list of texts holds one.

#include "RecordingSurface.h"

#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace ReportPages {
// The texts of each recorded page, in the order drawn.
inline std::vector<std::vector<std::string>> Recorded(const Draw::RecordingSurface& printer)
{
  std::vector<std::vector<std::string>> result;
  for (const Draw::RecordedCall& call : printer.calls()) {
    if (call.call == Draw::Call::StartPage)
      result.emplace_back();
    else if (call.call == Draw::Call::Text && !result.empty())
      result.back().push_back(call.text);
  }
  return result;
}

// A recorded text where it was drawn: its upper left corner in centimetres
// (the surface's pixels at `unitsPerCm`) and its page, 1 the first.
struct PlacedText
{
  std::string text;
  double x = 0.0, y = 0.0;
  int page = 0;
};

// Every non-empty text of the recording printer, in the order drawn.
inline std::vector<PlacedText> Placed(const Draw::RecordingSurface& printer, double unitsPerCm)
{
  std::vector<PlacedText> out;
  int page = 0;
  for (const Draw::RecordedCall& call : printer.calls()) {
    if (call.call == Draw::Call::StartPage)
      ++page;
    else if (call.call == Draw::Call::Text && !call.text.empty())
      out.push_back({call.text, call.points[0].x / unitsPerCm, call.points[0].y / unitsPerCm, page});
  }
  return out;
}

inline bool Has(const std::vector<std::string>& texts, const std::string& text)
{
  return std::find(texts.begin(), texts.end(), text) != texts.end();
}

inline long Count(const std::vector<std::string>& texts, const std::string& text)
{
  return std::count(texts.begin(), texts.end(), text);
}

// The standard output of a tool run on its arguments.
inline QString Run(const QString& program, const QStringList& arguments)
{
  QProcess process;
  process.start(program, arguments);
  EXPECT_TRUE(process.waitForFinished(30000)) << program.toStdString() << " (poppler-utils) runs";
  return QString::fromUtf8(process.readAllStandardOutput());
}

// The text of each page of the PDF file (pdftotext -layout).
inline std::vector<QString> Pdf(const std::string& pdf)
{
  std::vector<QString> found;
  for (const QString& page : Run("pdftotext", {"-layout", QString::fromStdString(pdf), "-"}).split(QChar(u'\f')))
    found.push_back(page);
  // pdftotext ends the last page with a form feed too.
  if (!found.empty() && found.back().trimmed().isEmpty())
    found.pop_back();
  return found;
}
// The number the footer of each page prints ("Page N", the page's last
// text), 0 for a page without a footer.
inline std::vector<int> FooterNumbers(const std::vector<QString>& pages)
{
  static const QRegularExpression footer(QStringLiteral("\\bPage (\\d+)\\s*$"));
  std::vector<int> numbers;
  for (const QString& page : pages) {
    const QRegularExpressionMatch found = footer.match(page);
    numbers.push_back(found.hasMatch() ? found.captured(1).toInt() : 0);
  }
  return numbers;
}

// Every page from `first` (0 the first) to the last carries its footer, the
// first of them numbered `number` and each next one more: the printed
// numbers follow the sheets.
inline void ExpectSheetsNumbered(const std::vector<QString>& pages, std::size_t first, int number)
{
  const std::vector<int> numbers = FooterNumbers(pages);
  // A report that wrote nothing has no sheet to be numbered: that is a
  // failure, not a pass.
  EXPECT_GT(numbers.size(), first) << "no sheet from sheet " << first + 1 << " on";
  for (std::size_t p = first; p < numbers.size(); ++p)
    EXPECT_EQ(numbers[p], number + static_cast<int>(p - first)) << "the footer of sheet " << p + 1 << " of " << numbers.size();
}
} // namespace ReportPages
