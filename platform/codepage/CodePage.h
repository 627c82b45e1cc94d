#pragma once
// The single-byte code pages of the suite's files and the UTF-8 of the
// programs, converted by Qt's codecs: Windows-1252 (the databases, the
// settings and the text catalogue) and the OEM page 850 (the old section
// database). Conversion happens once, at the edge of a file.

#include <optional>
#include <string>

namespace CodePage
{
enum class Page { Windows1252, Oem850 };

// The UTF-8 form of bytes of the page. Every byte has a character: the five
// bytes that Windows-1252 leaves undefined keep their value as the control
// characters U+0081, U+008D, U+008F, U+0090 and U+009D, as Windows converts
// them.
std::string toUtf8(Page page, const std::string& bytes);
// The 16-bit units of the bytes' characters: one unit for each byte.
std::u16string toUtf16(Page page, const std::string& bytes);

// The bytes of a UTF-8 text in the page; nothing when the text is not valid
// UTF-8 or holds a character that the page cannot hold.
std::optional<std::string> fromUtf8(Page page, const std::string& text);
// The same with "?" for each character that the page cannot hold (and for
// what is not valid UTF-8), as the system's conversion writes.
std::string fromUtf8Replacing(Page page, const std::string& text);
} // namespace CodePage
