/*
 * Converts texts between UTF-8 and code points, six payload bits to a continuation byte. Decoding
 * rejects nothing: a continuation byte standing alone becomes the code point of its own value.
 */
#include "SuiteText.h"

std::u32string SuiteText::toCodePoints(const std::string& utf8)
{
  std::u32string out;
  for (std::size_t i = 0; i < utf8.size();) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
    char32_t code = extra == 3 ? lead & 0x07u : extra == 2 ? lead & 0x0Fu : extra == 1 ? lead & 0x1Fu : lead;
    ++i;
    // Stops at the first byte that is not a continuation byte and leaves it as the next lead, so a
    // cut sequence still gives one code point from the bits read so far. The bytes E2 82 AC give
    // 0x2, 0x82, then 0x20AC.
    for (; extra > 0 && i < utf8.size() && (static_cast<unsigned char>(utf8[i]) & 0xC0) == 0x80; --extra, ++i)
      code = (code << 6) | (static_cast<unsigned char>(utf8[i]) & 0x3Fu);
    out += code;
  }
  return out;
}

std::string SuiteText::toUtf8(const std::u32string& codePoints)
{
  std::string out;
  for (const char32_t code : codePoints) {
    if (code < 0x80) {
      out += static_cast<char>(code);
    } else if (code < 0x800) {
      out += static_cast<char>(0xC0 | (code >> 6));
      out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
      out += static_cast<char>(0xE0 | (code >> 12));
      out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (code >> 18));
      out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (code & 0x3F));
    }
  }
  return out;
}
