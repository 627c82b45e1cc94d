#pragma once
// Texts of the suite programs are UTF-8; the procedures that count, cut or
// replace characters work on code points.

#include <string>

namespace SuiteText {
std::u32string toCodePoints(const std::string& utf8);
std::string toUtf8(const std::u32string& codePoints);
} // namespace SuiteText
