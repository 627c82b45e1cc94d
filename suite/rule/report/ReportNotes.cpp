/*
 * Joins each item and its cause into a sentence, then fills lines word by word, measuring the line
 * with the next word added before deciding whether to print it.
 */
#include "ReportNotes.h"

#include "FIResultText.h"
#include "PrintTarget.h"
#include "PrintUtilities.h"

#include <QString>

namespace ReportNotes {

std::string NoteText(const std::string& what, const std::string& why)
{
  std::string text = KespRule::FIResult::NotComputed;
  text += ": ";
  text += what;
  text += " not computed: ";
  text += why;
  text += ".";
  return text;
}

int PrintNotes(PrintTarget& target, PrintSettings& settings, const std::vector<Note>& notes, double right)
{
  std::vector<std::string> texts;
  for (const auto& [what, why] : notes)
    if (!why.empty())
      texts.push_back(NoteText(what, why));
  if (texts.empty())
    return 0;
  // The room asked for is fixed before wrapping, at two lines per note plus one: 3 notes give 7.
  PrintUtilities::CheckPageBreak(target, settings, 2 * static_cast<int>(texts.size()) + 1);
  const double width = right - PrintUtilities::TabToX(target, 1);
  for (const std::string& text : texts) {
    QString line;
    for (const QString& word : QString::fromStdString(text).split(u' ', Qt::SkipEmptyParts)) {
      QString longer = line;
      if (!longer.isEmpty())
        longer += u' ';
      longer += word;
      // A line without words takes the next one whatever its width, so a word wider than the
      // column overruns the edge instead of printing a blank line first.
      if (!line.trimmed().isEmpty() && target.TextWidth(longer) > width) {
        PrintUtilities::PrintCellLeft(target, 1, line);
        PrintUtilities::NewLine(target);
        line = QStringLiteral("      ");
        line += word;
      } else {
        line = longer;
      }
    }
    PrintUtilities::PrintCellLeft(target, 1, line);
    PrintUtilities::NewLine(target);
  }
  return static_cast<int>(texts.size());
}

} // namespace ReportNotes
