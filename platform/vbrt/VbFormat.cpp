#include "VbDecimal.h"
#include "Vbrt.h"

#include <algorithm>
#include <vector>

// The number format patterns of the runtime, as far as the suite uses them:
// digit placeholders, decimal point, thousands grouping, scientific form,
// literal text and up to three sections.

namespace {
enum class Part { Integer, Decimal, Exponent };

struct Token
{
  enum Kind { Zero, Optional, Point, Literal, Exponent } kind;
  Part part = Part::Integer;
  std::string text; // literal text, or the exponent letter
  char sign = '-';  // exponent: '+' writes the sign of a positive exponent too
};

struct Section
{
  std::vector<Token> tokens;
  bool grouping = false;
  bool scientific = false;
  bool empty = true;
};

// Length of the UTF-8 character that starts with `lead`.
std::size_t characterLength(unsigned char lead)
{
  if (lead >= 0xF0)
    return 4;
  if (lead >= 0xE0)
    return 3;
  if (lead >= 0xC0)
    return 2;
  return 1;
}

std::vector<std::string_view> splitSections(std::string_view pattern)
{
  std::vector<std::string_view> sections;
  std::size_t start = 0;
  bool quoted = false;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const char c = pattern[i];
    if (c == '"')
      quoted = !quoted;
    else if (c == '\\' && !quoted)
      ++i;
    else if (c == ';' && !quoted) {
      sections.push_back(pattern.substr(start, i - start));
      start = i + 1;
    }
  }
  sections.push_back(pattern.substr(std::min(start, pattern.size())));
  return sections;
}

void addLiteral(Section& section, Part part, std::string_view text)
{
  if (!section.tokens.empty() && section.tokens.back().kind == Token::Literal && section.tokens.back().part == part)
    section.tokens.back().text += text;
  else
    section.tokens.push_back({Token::Literal, part, std::string(text), '-'});
}

Section parseSection(std::string_view text)
{
  Section section;
  section.empty = text.empty();
  Part part = Part::Integer;
  bool placeholderSeen = false;
  for (std::size_t i = 0; i < text.size();) {
    const char c = text[i];
    if (c == '0' || c == '#') {
      section.tokens.push_back({c == '0' ? Token::Zero : Token::Optional, part, {}, '-'});
      placeholderSeen = true;
      ++i;
    } else if (c == '.' && part == Part::Integer) {
      section.tokens.push_back({Token::Point, Part::Decimal, {}, '-'});
      part = Part::Decimal;
      ++i;
    } else if (c == ',' && part == Part::Integer && placeholderSeen) {
      section.grouping = true;
      ++i;
    } else if ((c == 'E' || c == 'e') && part != Part::Exponent && i + 1 < text.size() && (text[i + 1] == '+' || text[i + 1] == '-')) {
      section.tokens.push_back({Token::Exponent, Part::Exponent, std::string(1, c), text[i + 1]});
      section.scientific = true;
      part = Part::Exponent;
      i += 2;
    } else if (c == '\\' && i + 1 < text.size()) {
      const std::size_t length = characterLength(static_cast<unsigned char>(text[i + 1]));
      addLiteral(section, part, text.substr(i + 1, length));
      i += 1 + length;
    } else if (c == '"') {
      const std::size_t close = text.find('"', i + 1);
      const std::size_t end = close == std::string_view::npos ? text.size() : close;
      addLiteral(section, part, text.substr(i + 1, end - i - 1));
      i = end + 1;
    } else {
      const std::size_t length = characterLength(static_cast<unsigned char>(c));
      addLiteral(section, part, text.substr(i, length));
      i += length;
    }
  }
  return section;
}

int countPlaceholders(const Section& section, Part part, bool zerosOnly)
{
  return static_cast<int>(std::count_if(section.tokens.begin(), section.tokens.end(), [&](const Token& token) {
    return token.part == part && (token.kind == Token::Zero || (!zerosOnly && token.kind == Token::Optional));
  }));
}

// Integer digits at least shown: every placeholder from the leftmost "0" on.
int minimumIntegerDigits(const Section& section)
{
  int count = 0;
  bool zeroSeen = false;
  for (const Token& token : section.tokens) {
    if (token.part != Part::Integer || (token.kind != Token::Zero && token.kind != Token::Optional))
      continue;
    zeroSeen = zeroSeen || token.kind == Token::Zero;
    if (zeroSeen)
      ++count;
  }
  return count;
}

std::string grouped(const std::string& digits)
{
  std::string text;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0)
      text += ',';
    text += digits[i];
  }
  return text;
}

// The digits of a number split for the placeholders of a section.
struct Fields
{
  std::string integer;  // integer digits, separators included
  std::string decimals; // decimal digits actually shown
  std::string exponent; // sign and digits of the exponent
};

std::string digitRange(const Vbrt::VbDecimal& number, int from, int to)
{
  // Digits at positions [from, to) counted from the decimal point (0 is the
  // first digit after the point, -1 the units digit ...), zeros where the
  // number has none.
  std::string text;
  for (int position = from; position < to; ++position) {
    const int index = number.point + position;
    text += index >= 0 && index < static_cast<int>(number.digits.size()) ? number.digits[static_cast<std::size_t>(index)] : '0';
  }
  return text;
}

std::string trimDecimals(std::string decimals, int required)
{
  while (static_cast<int>(decimals.size()) > required && decimals.back() == '0')
    decimals.pop_back();
  return decimals;
}

Fields fixedFields(Vbrt::VbDecimal number, const Section& section)
{
  const int decimals = countPlaceholders(section, Part::Decimal, false);
  number.roundToDecimals(decimals);
  Fields fields;
  if (number.point > 0)
    fields.integer = digitRange(number, -number.point, 0);
  const int minimum = minimumIntegerDigits(section);
  if (static_cast<int>(fields.integer.size()) < minimum)
    fields.integer.insert(0, static_cast<std::size_t>(minimum) - fields.integer.size(), '0');
  fields.decimals = trimDecimals(digitRange(number, 0, decimals), countPlaceholders(section, Part::Decimal, true));
  return fields;
}

Fields scientificFields(Vbrt::VbDecimal number, const Section& section, char sign)
{
  const int integerDigits = std::max(1, countPlaceholders(section, Part::Integer, false));
  const int decimals = countPlaceholders(section, Part::Decimal, false);
  number.roundToSignificant(integerDigits + decimals);
  const int exponent = number.isZero() ? 0 : number.point - integerDigits;
  number.point = integerDigits; // the mantissa
  Fields fields;
  fields.integer = number.isZero() ? std::string(static_cast<std::size_t>(std::max(1, minimumIntegerDigits(section))), '0')
                                   : digitRange(number, -integerDigits, 0);
  fields.decimals = trimDecimals(digitRange(number, 0, decimals), countPlaceholders(section, Part::Decimal, true));
  if (exponent < 0)
    fields.exponent = "-";
  else if (sign == '+')
    fields.exponent = "+";
  std::string power = std::to_string(exponent < 0 ? -exponent : exponent);
  const int width = countPlaceholders(section, Part::Exponent, true);
  if (static_cast<int>(power.size()) < width)
    power.insert(0, static_cast<std::size_t>(width) - power.size(), '0');
  fields.exponent += power;
  return fields;
}

std::string render(const Section& section, const Fields& fields)
{
  // Integer digits go to the placeholders from the right; digits beyond the
  // placeholders all go to the leftmost one.
  const int placeholders = countPlaceholders(section, Part::Integer, false);
  const int available = static_cast<int>(fields.integer.size());
  std::string text;
  int integerIndex = 0; // placeholders met so far, from the left
  int decimalIndex = 0;
  bool digitWritten = false;
  bool placeholderMet = false;
  for (const Token& token : section.tokens) {
    switch (token.kind) {
    case Token::Zero:
    case Token::Optional:
      if (token.part == Part::Integer) {
        const int fromRight = placeholders - 1 - integerIndex++;
        placeholderMet = true;
        if (fromRight < available) {
          const int last = available - 1 - fromRight;
          const int first = fromRight == placeholders - 1 ? 0 : last;
          text.append(fields.integer, static_cast<std::size_t>(first), static_cast<std::size_t>(last - first + 1));
          digitWritten = true;
        }
      } else if (token.part == Part::Decimal) {
        if (decimalIndex < static_cast<int>(fields.decimals.size()))
          text += fields.decimals[static_cast<std::size_t>(decimalIndex)];
        ++decimalIndex;
      }
      break;
    case Token::Point:
      // Without integer placeholders the whole part still shows in full.
      if (placeholders == 0 && fields.integer.find_first_not_of('0') != std::string::npos)
        text += fields.integer;
      text += '.';
      break;
    case Token::Exponent:
      text += token.text + fields.exponent;
      break;
    case Token::Literal:
      // Inside the integer digits a literal separates groups: it is written
      // only once a digit stands on its left.
      if (token.part != Part::Integer || !placeholderMet || digitWritten)
        text += token.text;
      break;
    }
  }
  return text;
}

std::string formatNumber(const Vbrt::VbDecimal& number, std::string_view pattern, std::string (*general)(const Vbrt::VbDecimal&))
{
  if (pattern.empty())
    return general(number);
  const std::vector<std::string_view> texts = splitSections(pattern);
  std::vector<Section> sections;
  for (std::string_view text : texts)
    sections.push_back(parseSection(text));
  const Section* section = &sections[0];
  bool minus = number.negative;
  if (number.isZero() && sections.size() > 2 && !sections[2].empty) {
    section = &sections[2];
    minus = false;
  } else if (number.negative && sections.size() > 1 && !sections[1].empty) {
    section = &sections[1];
    minus = false;
  }
  Fields fields;
  if (section->scientific) {
    const auto exponent =
        std::find_if(section->tokens.begin(), section->tokens.end(), [](const Token& t) { return t.kind == Token::Exponent; });
    fields = scientificFields(number, *section, exponent->sign);
  } else {
    fields = fixedFields(number, *section);
  }
  if (section->grouping)
    fields.integer = grouped(fields.integer);
  std::string text = render(*section, fields);
  return minus ? "-" + text : text;
}

std::string generalFloat(const Vbrt::VbDecimal& number)
{
  return Vbrt::plainText(number, 7, true);
}

std::string generalDouble(const Vbrt::VbDecimal& number)
{
  return Vbrt::plainText(number, 15, true);
}

std::string generalInteger(const Vbrt::VbDecimal& number)
{
  return Vbrt::plainText(number, 1000, true);
}
} // namespace

std::string Vbrt::format(float value, std::string_view pattern)
{
  return formatNumber(VbDecimal::fromFloat(value), pattern, generalFloat);
}

std::string Vbrt::format(double value, std::string_view pattern)
{
  return formatNumber(VbDecimal::fromDouble(value), pattern, generalDouble);
}

std::string Vbrt::format(std::int32_t value, std::string_view pattern)
{
  return formatNumber(VbDecimal::fromInteger(value), pattern, generalInteger);
}

std::string Vbrt::format(std::int64_t value, std::string_view pattern)
{
  return formatNumber(VbDecimal::fromInteger(value), pattern, generalInteger);
}

std::string Vbrt::unsignedZero(std::string text)
{
  const std::size_t minus = text.find('-');
  if (minus == std::string::npos)
    return text;
  const std::size_t exponent = text.find_first_of("Ee", minus);
  const std::size_t end = exponent == std::string::npos ? text.size() : exponent;
  bool zeros = false;
  for (std::size_t k = 0; k < end; ++k) {
    if (text[k] >= '1' && text[k] <= '9')
      return text;
    zeros = zeros || text[k] == '0';
  }
  // A minus before nothing but zeros, or before a bare point ("-." of a
  // pattern without required digits).
  if (zeros || text.find('.', minus) != std::string::npos)
    text.erase(minus, 1);
  return text;
}
