#pragma once
// The listing of a numbered text catalogue that the debug mode prints: every
// number from 0 to 10000 that holds a text, an empty line where numbers are
// missing, written as a text file of the suite.

#include <functional>
#include <string>

class PrintTarget;
struct PrintSettings;

namespace KespInText {
// The listing's text: the first line, then "number<tab>text" for each text
// that exists (a missing one reads as `missingPrefix` followed by its
// number), an empty line before a text when numbers were skipped since the
// last one. Lines end with CR LF.
std::string CatalogueListing(const std::string& firstLine, const std::function<std::string(int)>& text, const std::string& missingPrefix);
// The listing written to the file in the suite's code page; false when it
// could not be written.
bool WriteCatalogueListing(const std::string& path, const std::string& firstLine, const std::function<std::string(int)>& text,
                           const std::string& missingPrefix);
// The same listing printed: the page header titled `title`, each number
// right-aligned in the first column and its text after leader dots at tab
// 12, half a blank line where numbers are missing, a new page when one is
// full. The caller ends the document.
void PrintCatalogueListing(PrintTarget& target, PrintSettings& settings, const std::string& title,
                           const std::function<std::string(int)>& text, const std::string& missingPrefix);
} // namespace KespInText
