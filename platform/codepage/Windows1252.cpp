/*
 * Converts between Windows-1252 bytes and UTF-8 with one table for the bytes 0x80 to 0x9F; other
 * bytes equal their code points. Encoding maps each byte to a code point and appends its UTF-8
 * form. Decoding reads one code point at a time and looks up its byte, giving up on the whole text
 * at the first failure.
 */
#include "Windows1252.h"

#include <cstdint>

namespace
{
// Code points of the bytes 0x80 to 0x9F; the rest of the page is Latin-1.
const char16_t high[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
                           0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
                           0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Three bytes are enough, as the page's highest code point is U+2122. The euro sign, 0x20AC,
// becomes E2 82 AC.
void appendUtf8(std::string& out, char32_t code)
{
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

// The code point starting at text[i], advancing i; nothing for a malformed
// sequence.
std::optional<char32_t> nextCodePoint(const std::string& text, std::size_t& i)
{
  const auto lead = static_cast<std::uint8_t>(text[i++]);
  if (lead < 0x80)
    return lead;
  int extra = 0;
  char32_t code = 0;
  if ((lead & 0xE0) == 0xC0) {
    extra = 1;
    code = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    extra = 2;
    code = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    extra = 3;
    code = lead & 0x07;
  } else {
    return std::nullopt;
  }
  for (int k = 0; k < extra; ++k) {
    if (i >= text.size())
      return std::nullopt;
    const auto next = static_cast<std::uint8_t>(text[i++]);
    if ((next & 0xC0) != 0x80)
      return std::nullopt;
    code = (code << 6) | (next & 0x3F);
  }
  // Indexed by the number of continuation bytes, this rejects overlong forms: C0 AF decodes to
  // 0x2F, below the 0x80 that two bytes must reach.
  const char32_t smallest[4] = {0, 0x80, 0x800, 0x10000};
  if (code < smallest[extra] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
    return std::nullopt;
  return code;
}

std::optional<char> byteOf(char32_t code)
{
  if (code < 0x80 || (code >= 0xA0 && code <= 0xFF))
    return static_cast<char>(code);
  // The position in the table gives the byte: U+2013 stands at index 22, hence 0x96.
  for (int k = 0; k < 32; ++k)
    if (high[k] == code)
      return static_cast<char>(0x80 + k);
  return std::nullopt;
}
} // namespace

std::string Windows1252::toUtf8(const std::string& bytes)
{
  std::string out;
  out.reserve(bytes.size());
  for (const char c : bytes) {
    // Where char is signed, 0x80 and above would be negative and spoil the range test and the
    // table index.
    const auto byte = static_cast<std::uint8_t>(c);
    appendUtf8(out, byte >= 0x80 && byte < 0xA0 ? char32_t(high[byte - 0x80]) : char32_t(byte));
  }
  return out;
}

std::optional<std::string> Windows1252::fromUtf8(const std::string& text)
{
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const std::optional<char32_t> code = nextCodePoint(text, i);
    if (!code)
      return std::nullopt;
    const std::optional<char> byte = byteOf(*code);
    if (!byte)
      return std::nullopt;
    out += *byte;
  }
  return out;
}
