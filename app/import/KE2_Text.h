#pragma once
// Texts of the text database are single bytes of the Windows-1252 code page;
// the model holds UTF-8. Conversion happens once, where a text leaves the
// file.

#include <string>

namespace KE2_Text
{
// The UTF-8 form of `length` bytes of Windows-1252 text. The five bytes that
// the code page leaves undefined keep their value as the control characters
// U+0081, U+008D, U+008F, U+0090 and U+009D, as Windows converts them.
std::string fromWindows1252(const char* text, std::size_t length);
std::string fromWindows1252(const std::string& text);
} // namespace KE2_Text
