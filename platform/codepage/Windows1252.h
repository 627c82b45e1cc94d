#pragma once
// The files of the suite hold text in the Windows-1252 code page; the
// programs hold UTF-8. Conversion happens once, at the edge of a file.

#include "CodePage.h"

namespace Windows1252
{
// The UTF-8 form of Windows-1252 bytes (CodePage::toUtf8).
inline std::string toUtf8(const std::string& bytes)
{
  return CodePage::toUtf8(CodePage::Page::Windows1252, bytes);
}

// The Windows-1252 bytes of a UTF-8 text; nothing when the text is not valid
// UTF-8 or holds a character that the code page cannot hold.
inline std::optional<std::string> fromUtf8(const std::string& text)
{
  return CodePage::fromUtf8(CodePage::Page::Windows1252, text);
}
} // namespace Windows1252
