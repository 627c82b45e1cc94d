/*
 * Decides whether a typed text is a number that a field's rule accepts, and words the refusal when
 * it is not. The judgement goes from the text to its value, then to the bounds and the capacity,
 * and last to the number as the field would store it; the first failure settles the verdict. The
 * wording is made separately from the verdict, so a caller passes the same text and rule to both
 * steps. The prompt loop at the end joins the two and asks again until an answer is taken or the
 * user cancels.
 */
#include "NumberRule.h"

#include "NearestRounding.h"
#include "Vbrt.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace {
// Strips spaces and tabs only. The result is a view into the caller's text, which must stay alive
// as long as the view is used.
std::string_view trimmed(std::string_view text)
{
  const auto blank = [](char c) { return c == ' ' || c == '\t'; };
  while (!text.empty() && blank(text.front()))
    text.remove_prefix(1);
  while (!text.empty() && blank(text.back()))
    text.remove_suffix(1);
  return text;
}

std::string boundNumber(double bound)
{
  const NearestRounding nearest;
  // Seven digits, as a single-precision field shows them, where they hold it.
  if (std::fabs(bound) <= std::numeric_limits<float>::max())
    return Vbrt::generalNumber(static_cast<float>(bound));
  // A bound beyond the float range, such as 1e300, must not be narrowed and is written as a
  // double.
  return Vbrt::generalNumber(bound);
}

// A text written as a decimal number whose value no double holds: its
// power of ten (the place of its first significant digit, exponent
// included) says whether it is too large or too near 0. Nothing for a text
// that is no decimal number.
std::optional<long long> writtenPowerOfTen(std::string_view text)
{
  // Two examples: "123e400" has three digits before the point with the first one significant, so 3
  // - 1 + 400 = 402; "0.00012e-400" has its first significant digit in the fourth place after the
  // point, so -4 - 400 = -404.
  std::size_t at = 0;
  if (at < text.size() && (text[at] == '+' || text[at] == '-'))
    ++at;
  // Digits before the point, and the place of the first significant digit:
  // its power of ten counted from the point once the digits are known.
  long long before = 0, after = 0, firstBefore = -1, firstAfter = 0;
  bool point = false;
  std::size_t digits = 0;
  for (; at < text.size(); ++at) {
    const char c = text[at];
    if (c == '.' && !point) {
      point = true;
      continue;
    }
    if (!std::isdigit(static_cast<unsigned char>(c)))
      break;
    ++digits;
    if (point)
      ++after;
    else
      ++before;
    // Only the first digit other than 0 is recorded. Both counters have already been raised for
    // this digit, so a recorded place is at least 1 and firstAfter == 0 can mean none yet.
    if (c != '0' && firstBefore < 0 && firstAfter == 0) {
      if (point)
        firstAfter = after;
      else
        firstBefore = before;
    }
  }
  const bool significant = firstBefore >= 0 || firstAfter > 0;
  if (digits == 0)
    return std::nullopt;
  long long exponent = 0;
  if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
    ++at;
    bool negative = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-'))
      negative = text[at++] == '-';
    std::size_t expDigits = 0;
    // The exponent is capped at every step, so a long row of digits cannot overflow it, while the
    // sign and the sheer size of the power survive.
    for (; at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])); ++at, ++expDigits)
      exponent = std::min(exponent * 10 + (text[at] - '0'), 1000000000LL);
    // An exponent mark without digits, as in "1e" or "1e+", makes the text no number.
    if (expDigits == 0)
      return std::nullopt;
    if (negative)
      exponent = -exponent;
  }
  // Left-over characters mean the text is no number; one made of zeros alone has no first
  // significant digit and so no power to report.
  if (at != text.size() || !significant)
    return std::nullopt;
  const long long place = firstBefore >= 0 ? before - firstBefore : -firstAfter;
  return place + exponent;
}

// Looks at the written digits, not the value, because a tiny number may already have become 0. It
// stops at the exponent, so "0e5" still counts as zero.
bool notZeroWritten(std::string_view text)
{
  for (const char c : text) {
    if (c == 'e' || c == 'E')
      break;
    if (c >= '1' && c <= '9')
      return true;
  }
  return false;
}

std::string smallestHeld(const NumberRule& rule)
{
  const NearestRounding nearest;
  return rule.single ? Vbrt::generalNumber(std::numeric_limits<float>::denorm_min())
                     : Vbrt::generalNumber(std::numeric_limits<double>::denorm_min());
}
} // namespace

NumberRules::Judgement NumberRules::judge(std::string_view typed, const NumberRule& rule, double lowerTolerance, double upperTolerance)
{
  Judgement judgement;
  const std::string_view text = trimmed(typed);
  if (text.empty()) {
    // An accepted empty text is Taken without a number being assigned, so callers have to check
    // for one even after Taken.
    judgement.verdict = rule.emptyAccepted ? Verdict::Taken : Verdict::Empty;
    return judgement;
  }
  const std::optional<double> number = Vbrt::typedNumber(text);
  if (!number) {
    // No value was obtained, so the written power tells why: "1e400" is too large, "-1e400" too
    // small and "1e-400" nearer to 0 than can be held.
    const std::optional<long long> power = writtenPowerOfTen(text);
    if (!power)
      judgement.verdict = Verdict::NotANumber;
    else if (*power < 0)
      judgement.verdict = Verdict::NearerZero;
    else
      judgement.verdict = text.front() == '-' ? Verdict::TooSmall : Verdict::TooLarge;
    return judgement;
  }
  const double x = *number;
  if (rule.whole && x != std::trunc(x)) {
    judgement.verdict = Verdict::NotWhole;
    return judgement;
  }
  // The engineer's bounds first, on the number typed.
  if (rule.minimum && !rule.lowerExcluded && x < *rule.minimum - lowerTolerance)
    judgement.verdict = Verdict::OutOfBounds;
  else if (rule.minimum && rule.lowerExcluded && !(x > *rule.minimum))
    judgement.verdict = Verdict::OutOfBounds;
  else if (rule.maximum && x > *rule.maximum + upperTolerance)
    judgement.verdict = Verdict::OutOfBounds;
  else if (x > rule.capacity)
    judgement.verdict = Verdict::TooLarge;
  else if (x < -rule.capacity)
    judgement.verdict = Verdict::TooSmall;
  // Relies on a new Judgement starting out as Taken, since no check above sets that for a number
  // that passes. Returning here also keeps a value beyond the capacity from being narrowed to
  // float below.
  if (judgement.verdict != Verdict::Taken)
    return judgement;
  // Then the number as it will be stored: never 0 for a number that is
  // not, never at an excluded bound.
  const double stored = rule.single ? double(static_cast<float>(x)) : x;
  // For a single-precision field "1e-50" narrows to 0 although a 1 was written, so it is refused
  // instead of being stored as 0.
  if (stored == 0.0 && notZeroWritten(text)) {
    judgement.verdict = Verdict::NearerZero;
    return judgement;
  }
  // The bound is tested again after narrowing: with an excluded minimum of 1, a typed 1.00000001
  // passes the first test but becomes exactly 1 as a float.
  if (rule.minimum && rule.lowerExcluded && !(stored > *rule.minimum)) {
    judgement.verdict = Verdict::OutOfBounds;
    return judgement;
  }
  // A number let through by a tolerance is pulled back to the bound: with a minimum of 10 and a
  // lower tolerance of 0.5, 9.7 is taken as 10. The result stays a double even for a
  // single-precision rule; narrowing it is left to the caller.
  double taken = x;
  if (rule.minimum)
    taken = std::max(taken, *rule.minimum);
  if (rule.maximum)
    taken = std::min(taken, *rule.maximum);
  judgement.number = taken;
  return judgement;
}

// Gives a clause without a full stop, to follow the colon in reason(). The tolerances are not part
// of the rule and so go unmentioned.
std::string NumberRules::boundsText(const NumberRule& rule)
{
  std::string text = "the value must ";
  if (rule.minimum && rule.maximum && rule.lowerExcluded)
    text.append("be greater than ").append(boundNumber(*rule.minimum)).append(" and at most ").append(boundNumber(*rule.maximum));
  else if (rule.minimum && rule.maximum)
    text.append("lie between ").append(boundNumber(*rule.minimum)).append(" and ").append(boundNumber(*rule.maximum));
  else if (rule.minimum)
    text.append(rule.lowerExcluded ? "be greater than " : "be at least ").append(boundNumber(*rule.minimum));
  else if (rule.maximum)
    text.append("be at most ").append(boundNumber(*rule.maximum));
  else
    text.append("be a number");
  return text;
}

// The sentence is left without its full stop, which the caller adds after putting its own field
// name in front. Taken yields an empty text.
std::string NumberRules::reason(Verdict verdict, std::string_view typed, const NumberRule& rule, const std::string& holder)
{
  std::string quoted = "\"";
  quoted.append(trimmed(typed)).append("\"");
  switch (verdict) {
  case Verdict::NotANumber: return quoted + " is not a number";
  case Verdict::NotWhole: return quoted + " is not a whole number";
  case Verdict::Empty: return "the " + holder + " is empty; it needs a number";
  case Verdict::OutOfBounds: return quoted + " is out of bounds: " + boundsText(rule);
  case Verdict::TooLarge: return quoted + " is larger than the " + holder + " can hold (" + boundNumber(rule.capacity) + ")";
  case Verdict::TooSmall: return quoted + " is smaller than the " + holder + " can hold (" + boundNumber(-rule.capacity) + ")";
  case Verdict::NearerZero:
    return quoted + " is too small: the " + holder + " holds no number nearer 0 than " + smallestHeld(rule);
  case Verdict::Taken: break;
  }
  return {};
}

// Works on its own copy of the prompt, because the loop changes the text it offers.
std::optional<double> NumberRules::ask(WinPrompts::TextPrompt prompt, const NumberRule& rule, const std::string& field)
{
  std::string name = field;
  if (name.empty()) {
    // Without a field name, the warning borrows the prompt's label: "&Depth ...:" loses its
    // mnemonic mark and colon here, then the trailing dots and space, leaving "Depth".
    for (const char c : prompt.label)
      if (c != '&' && c != ':')
        name.push_back(c);
    while (!name.empty() && (name.back() == '.' || name.back() == ' '))
      name.pop_back();
  }
  for (;;) {
    const std::optional<std::string> typed = WinPrompts::text(prompt);
    if (!typed)
      return std::nullopt;
    const Judgement judgement = judge(*typed, rule);
    if (judgement.verdict == Verdict::Taken) {
      return judgement.number;
    }
    WinPrompts::message({name + ": " + reason(judgement.verdict, *typed, rule, "answer") + ".", "", WinPrompts::Buttons::OK,
                         WinPrompts::Icon::Exclamation});
    // Offers the refused text again, so the user can correct it instead of typing it anew.
    prompt.text = *typed;
  }
}
