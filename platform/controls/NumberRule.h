#pragma once
// What a number field takes, declared once per field, and the one judgement
// of a typed text against it: a number box (ZqInput), a grid cell
// (GridCellDelegate) and a number asked for in a prompt all judge here.
// A text is taken only when it is wholly one decimal number
// (`Vbrt::typedNumber`), whole where the field counts, within the field's
// bounds, and stored as typed: a number the stored value cannot hold, above
// or below in size ("1e400", "1e-400", "1e-50" in a single-precision field,
// which would be stored as 0), is refused, never changed.

#include "WinPrompts.h"

#include <limits>
#include <optional>
#include <string>
#include <string_view>

struct NumberRule
{
  // The engineer's bounds, named in a refusal.
  std::optional<double> minimum;
  std::optional<double> maximum;
  // What the stored number holds, either sign, when no bound says less.
  double capacity = std::numeric_limits<float>::max();
  // Only whole numbers (a count, a node, a panel, a group number).
  bool whole = false;
  // An empty text is taken as "no value": the form gives it a meaning.
  bool emptyAccepted = false;
  // The minimum itself is refused too (a length, a spacing, a thickness).
  bool lowerExcluded = false;
  // The value is stored in single precision: it is judged as stored.
  bool single = true;
  // The field said what it takes; a field that says nothing takes any
  // number its storage holds, which a field of the suite never should.
  bool declared = false;

  static NumberRule anySign()
  {
    NumberRule rule;
    rule.declared = true;
    return rule;
  }
  static NumberRule notNegative()
  {
    NumberRule rule = anySign();
    rule.minimum = 0.0;
    return rule;
  }
  static NumberRule positive()
  {
    NumberRule rule = notNegative();
    rule.lowerExcluded = true;
    return rule;
  }
  // From `minimum` to `maximum`, both taken.
  static NumberRule between(double minimum, double maximum)
  {
    NumberRule rule = anySign();
    rule.minimum = minimum;
    rule.maximum = maximum;
    return rule;
  }
  // Greater than `minimum`, at most `maximum` (a block coefficient).
  static NumberRule above(double minimum, double maximum)
  {
    NumberRule rule = between(minimum, maximum);
    rule.lowerExcluded = true;
    return rule;
  }
  // A count or a number of a node: whole, from `first`, at most `last`,
  // which is what the stored integer holds.
  static NumberRule wholeNumber(double first, double last)
  {
    NumberRule rule = anySign();
    rule.minimum = first;
    rule.capacity = last;
    rule.whole = true;
    return rule;
  }
  NumberRule& orEmpty()
  {
    emptyAccepted = true;
    return *this;
  }
  NumberRule& inDoublePrecision()
  {
    single = false;
    if (capacity == std::numeric_limits<float>::max())
      capacity = std::numeric_limits<double>::max();
    return *this;
  }
};

// The grids' name of the same rule.
using CellBounds = NumberRule;

namespace NumberRules {
enum class Verdict
{
  Taken,
  NotANumber,
  NotWhole,
  Empty,
  OutOfBounds,
  TooLarge,   // beyond what the stored number holds, positive
  TooSmall,   // beyond what the stored number holds, negative
  NearerZero  // not 0, but nearer 0 than any stored number but 0
};

struct Judgement
{
  Verdict verdict = Verdict::Taken;
  // The number taken; none for an empty text that may stay empty.
  std::optional<double> number;
};

// Judges the whole of `typed` against the rule. A number within the
// tolerance of a bound (what the field's format shows as that bound) is
// taken as the bound; an excluded lower bound has none.
Judgement judge(std::string_view typed, const NumberRule& rule, double lowerTolerance = 0.0, double upperTolerance = 0.0);

// What the warning says of a refused text, after the field's name and ": "
// and before the full stop: "\"3a5\" is not a number", "\"-2\" is out of
// bounds: the value must be greater than 0". `holder` names what holds the
// number ("box", "cell", "answer").
std::string reason(Verdict verdict, std::string_view typed, const NumberRule& rule, const std::string& holder);
// The bounds as a refusal states them: "the value must be greater than 0".
std::string boundsText(const NumberRule& rule);

// A number asked for through the prompts layer's text prompt, judged by the
// same rule: a refused text is warned of ("<field>: \"3a5\" is not a
// number.") and asked for again, offered as typed; nothing when the prompt
// is cancelled. `field` names it in the warning (by default the prompt's
// label without "&", ":" and a trailing "..."). An empty answer the rule
// accepts gives nothing, as a cancelled prompt does.
std::optional<double> ask(WinPrompts::TextPrompt prompt, const NumberRule& rule, const std::string& field = "");
} // namespace NumberRules
