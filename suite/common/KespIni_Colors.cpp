/*
 * Colours pass between the settings file and a ColorScheme as hexadecimal text. On reading, each
 * key's text goes through ParseColor, a missing or unreadable value is replaced from one of two
 * fixed tables, and ResolveSystemColor then turns system codes into plain colours unless the
 * caller keeps them. On writing, the scheme's numbers go out as they stand, so a scheme read
 * without keeping the codes is written back with fixed colours in their place.
 */
#include "DLL_GrKesp.h"
#include "KespIni.h"
#include "Outils.h"
#include "SettingsValues.h"
#include "Vbrt.h"
#include "WinSysColors.h"

#include <algorithm>
#include <cctype>

namespace {
// Catalogue numbers of the colour key names.
enum : int { ColorKey = 426, ItemKey = 427 };

// The top bit marks a colour as a system code and the other 31 bits hold the system index:
// 0x8000000F is index 15.
constexpr std::uint32_t SystemColour = 0x80000000u;

using WinSysColors::rgb;

std::string keyName(int number, std::size_t index)
{
  std::string key = DLL_GrKesp::GetResString(number);
  key += std::to_string(index);
  return key;
}

std::string colourText(std::uint32_t colour)
{
  std::string text = "&h";
  text += Vbrt::hex(colour);
  return text;
}
} // namespace

std::uint32_t KespIni::ParseColor(const std::string& text, bool keepSystemColours, bool* valid)
{
  const std::string trimmed = Outils::Trim(Outils::CutAtNull(text));
  std::string s;
  // The prefix is optional in the text: "FF" and "&hFF" both end up as "&hFF&", and the h may be
  // of either case.
  if (trimmed.size() < 2 || trimmed[0] != '&' || std::tolower(static_cast<unsigned char>(trimmed[1])) != 'h')
    s = "&h";
  s += trimmed;
  // The closing "&" makes the literal 32-bit: &hFFFF is 65535, not -1, and a
  // system colour keeps its top bit.
  if (s.back() != '&')
    s += '&';
  std::uint32_t value = 0;
  bool isNumber = false;
  try {
    // The whole text must be read as a number. Val stops quietly at the first character it cannot
    // use, so comparing the length read with the full length is what rejects a number followed by
    // other text.
    isNumber = Vbrt::valLength(s) == s.size();
    value = static_cast<std::uint32_t>(Vbrt::toLong(Vbrt::val(s)));
  } catch (const std::exception&) {
    isNumber = false; // more than 32 bits
    value = 0;
  }
  if (!isNumber)
    value = 0;
  // A failed parse and a true black both return 0; only this flag tells them apart.
  if (valid)
    *valid = isNumber;
  if (!keepSystemColours && (value & SystemColour) != 0)
    value = WinSysColors::GetSysColor(static_cast<int>(value & ~SystemColour));
  return value;
}

std::uint32_t KespIni::DefaultColorTable(std::int16_t index)
{
  const std::uint32_t face = SystemColour | WinSysColors::ButtonFace;
  const std::uint32_t shadow = SystemColour | WinSysColors::ButtonShadow;
  // The position is the number in the key, so a new entry belongs at the end, with the 28 here, in
  // the range test and in ReadColors raised together. Face and shadow stay system codes in the
  // table, which lets ReadColors hand them on unresolved when asked.
  static const std::uint32_t table[28] = {face,
                                          face,
                                          rgb(255, 255, 0),
                                          rgb(255, 0, 255),
                                          shadow,
                                          rgb(255, 0, 0),
                                          rgb(0, 0, 255),
                                          rgb(255, 0, 255),
                                          shadow,
                                          rgb(255, 0, 0),
                                          rgb(255, 0, 0),
                                          rgb(0, 192, 0),
                                          shadow,
                                          rgb(0, 192, 0),
                                          shadow,
                                          rgb(255, 0, 0),
                                          rgb(255, 192, 192),
                                          rgb(255, 255, 0),
                                          face,
                                          rgb(0, 255, 255),
                                          face,
                                          rgb(255, 0, 255),
                                          face,
                                          rgb(0, 255, 0),
                                          face,
                                          rgb(0, 255, 0),
                                          face,
                                          rgb(192, 64, 0)};
  // An index outside the table, a negative one included, gives 0, which is black.
  return index >= 0 && index < 28 ? table[index] : 0u;
}

std::uint32_t KespIni::DefaultItemColor(std::int16_t index)
{
  // Dark and light by turns, each hue unlike its neighbours', so that a
  // black-and-white printer still tells neighbouring classes apart.
  static const std::uint32_t table[16] = {rgb(128, 128, 128), rgb(0, 0, 192),     rgb(255, 200, 0),   rgb(0, 150, 0),
                                          rgb(255, 140, 200), rgb(128, 0, 128),   rgb(0, 220, 220),   rgb(200, 0, 0),
                                          rgb(170, 230, 80),  rgb(0, 90, 160),    rgb(255, 150, 60),  rgb(110, 70, 20),
                                          rgb(180, 160, 255), rgb(0, 120, 120),   rgb(240, 240, 100), rgb(64, 64, 64)};
  return index >= 0 && index < 16 ? table[index] : 0u;
}

std::uint32_t KespIni::ResolveSystemColor(std::uint32_t colour)
{
  if ((colour & SystemColour) == 0)
    return colour;
  const std::uint32_t current = WinSysColors::GetSysColor(static_cast<int>(colour & ~SystemColour));
  static constexpr std::uint32_t Lightest{192};
  // Each 8-bit component is capped by itself, so 240, 240, 240 becomes 192, 192, 192, while 160,
  // 100, 0 is unchanged.
  const auto part = [current](int shift) { return std::min((current >> shift) & 0xFFu, Lightest); };
  return rgb(static_cast<int>(part(0)), static_cast<int>(part(8)), static_cast<int>(part(16)));
}

void KespIni::ReadColors(const std::string& file, const std::string& section, ColorScheme& scheme, bool keepSystemColours)
{
  // Codes are kept while reading and resolved at the end, so that a default
  // entry and a value read from the file resolve alike.
  const auto resolved = [keepSystemColours](std::uint32_t colour) { return keepSystemColours ? colour : ResolveSystemColor(colour); };
  scheme.Color.resize(28, 0u);
  scheme.Item.resize(16, 0u);
  for (std::size_t i = 0; i < scheme.Color.size(); ++i) {
    const std::string key = keyName(ColorKey, i);
    // The fallback "&h1" is the marker for the default table, so an absent key takes the same
    // branch below as a stored 1.
    const std::string text = SettingsValues::text(section, key, "&h1", file);
    bool valid = true;
    std::uint32_t colour = ParseColor(text, true, &valid);
    if (!valid)
      SettingsValues::warnBadValue(file, section, key, text, "&h1");
    // 1 (and a text that is no colour) stands for the default table's entry.
    if (colour == 1u || !valid)
      colour = DefaultColorTable(static_cast<std::int16_t>(i));
    scheme.Color[i] = resolved(colour);
  }
  for (std::size_t i = 0; i < scheme.Item.size(); ++i) {
    // There is no marker value for these entries: the fallback is the default colour's own text,
    // so an absent key parses straight to it and a stored 1 is kept as the colour 1.
    const std::string fallback = colourText(DefaultItemColor(static_cast<std::int16_t>(i)));
    const std::string key = keyName(ItemKey, i);
    const std::string text = SettingsValues::text(section, key, fallback, file);
    bool valid = true;
    std::uint32_t colour = ParseColor(text, true, &valid);
    if (!valid) {
      SettingsValues::warnBadValue(file, section, key, text, fallback);
      colour = DefaultItemColor(static_cast<std::int16_t>(i));
    }
    scheme.Item[i] = resolved(colour);
  }
}

void KespIni::WriteColors(const std::string& file, const std::string& section, const ColorScheme& scheme)
{
  SettingsValues::Writes writes(file);
  // Both loops follow the scheme's own sizes, so an empty scheme adds no keys.
  for (std::size_t i = 0; i < scheme.Color.size(); ++i)
    writes.write(section, keyName(ColorKey, i), colourText(scheme.Color[i]));
  for (std::size_t i = 0; i < scheme.Item.size(); ++i)
    writes.write(section, keyName(ItemKey, i), colourText(scheme.Item[i]));
  writes.commit();
}
