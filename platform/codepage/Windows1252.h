#pragma once
// The files of the suite hold text in the Windows-1252 code page; the
// programs hold UTF-8. Conversion happens once, at the edge of a file.

#include <optional>
#include <string>

namespace Windows1252
{
// The UTF-8 form of Windows-1252 bytes. The five bytes that the code page
// leaves undefined keep their value as the control characters U+0081, U+008D,
// U+008F, U+0090 and U+009D, as Windows converts them.
std::string toUtf8(const std::string& bytes);

// The Windows-1252 bytes of a UTF-8 text; nothing when the text is not valid
// UTF-8 or holds a character that the code page cannot hold.
std::optional<std::string> fromUtf8(const std::string& text);
} // namespace Windows1252
