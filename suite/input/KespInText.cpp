/*
 * Walks the catalogue numbers 0 to 10000 through a lookup the caller supplies and lists those that
 * hold a text, as a string, a file or printed lines. The file route builds the whole string first
 * and then converts and writes it. The print route has its own copy of the loop, so a change to
 * the range or the gap rule must be made in both.
 */
#include "KespInText.h"

#include "CodePage.h"
#include "PrintTarget.h"
#include "PrintUtilities.h"
#include "SafeFile.h"
#include "SettingsRecords.h"

std::string KespInText::CatalogueListing(const std::string& firstLine, const std::function<std::string(int)>& text,
                                         const std::string& missingPrefix)
{
  std::string listing = firstLine;
  listing += "\r\n";
  int last = 0;
  for (int n = 0; n <= 10000; ++n) {
    const std::string found = text(n);
    if (found.rfind(missingPrefix, 0) == 0)
      continue;
    // With last starting at 0, a first text at 0 or 1 gets no empty line but one at 2 does; after
    // 5, text 8 gets a single empty line however wide the gap.
    if (n > last + 1)
      listing += "\r\n";
    listing += std::to_string(n);
    listing += '\t';
    listing += found;
    listing += "\r\n";
    last = n;
  }
  return listing;
}

bool KespInText::WriteCatalogueListing(const std::string& path, const std::string& firstLine, const std::function<std::string(int)>& text,
                                       const std::string& missingPrefix)
{
  const std::string listing = CatalogueListing(firstLine, text, missingPrefix);
  return SafeFile::replaceContents(path, CodePage::fromUtf8Replacing(CodePage::Page::Windows1252, listing));
}

void KespInText::PrintCatalogueListing(PrintTarget& target, PrintSettings& settings, const std::string& title,
                                       const std::function<std::string(int)>& text, const std::string& missingPrefix)
{
  settings.StartPage = 1;
  settings.HeaderLeft1 = title;
  PrintUtilities::InitPage(target, settings);
  PrintUtilities::PrintPageHeader(target, settings);
  int last = 0;
  for (int n = 0; n <= 10000; ++n) {
    const std::string found = text(n);
    // The search can match only at position 0, so a text holding the prefix further on is still
    // printed; an empty prefix would match every text and leave only the page header.
    if (found.rfind(missingPrefix, 0) == 0)
      continue;
    if (n > last + 1)
      PrintUtilities::SkipLine(target);
    PrintUtilities::PrintCellRight(target, 1, n);
    PrintUtilities::PrintDotsLeft(target, 12, found);
    target.Print(QString(), true);
    PrintUtilities::CheckPageBreak(target, settings);
    last = n;
  }
}
