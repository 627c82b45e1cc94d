/*
 * Colours the elements of a bulkhead arrangement by one property at a time and builds the legend
 * that explains the colours. Apart from the material check, a check collects elements with their
 * values, sorts the distinct values, writes a colour number into the elements' Result and appends
 * one legend entry per value. The place of a value in the sorted list decides its colour, so
 * colouring and legend must use the same list. The collected elements point into the arrangement's
 * records, whose lists must therefore not be resized before the colouring is done.
 */
#include "BhaChecks.h"

#include "DLL_GrKesp.h"
#include "FiBSD2000.h"
#include "MHyperShared.h"
#include "Outils.h"
#include "SuiteProgram.h"
#include "Vbrt.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <optional>
#include <utility>

namespace BhaArrangementChecks {
namespace {
enum : int { StiffenerTypeStatusText = 606, ThicknessStatusText = 608, MaterialStatusText = 609, MetresText = 117, MillimetresText = 154 };

// Shows at least one digit on both sides of the point, so zero becomes "0.0".
// CheckBracketScantling compares texts with "0.0 x 0.0" and depends on this form.
const char* const CheckNumberFormat = "###0.0###";
const char* const NoBracketText = "no bracket";
const char* const NoScantlingText = "no scantling";

// The status line names the check while it runs and is cleared after it.
class BhaCheckStatus
{
public:
  // Hold it in a named local variable: an unnamed temporary would be destroyed at the end of its
  // own statement and clear the text before the check runs. An early return clears it too.
  explicit BhaCheckStatus(int number) { DLL_GrKesp::ShowStatusRes(number); }
  ~BhaCheckStatus() { MHyperShared::SetStatusText(""); }
  // A copy would clear the status line when the first of the two is destroyed.
  BhaCheckStatus(const BhaCheckStatus&) = delete;
  BhaCheckStatus& operator=(const BhaCheckStatus&) = delete;
};

// One element a check colours: where its check value goes and its value.
struct CheckedElement
{
  // The two constructors settle whether the value is held as number or as text, which later
  // decides between std::get<double> and textOf(). The target must outlive the element.
  CheckedElement(float& target, double number) : checkValue(&target), value(number) {}
  CheckedElement(float& target, std::string text) : checkValue(&target), value(std::move(text)) {}

  float* checkValue;
  Value value;
};

std::optional<double> numberOf(const Value& value)
{
  if (const double* number = std::get_if<double>(&value))
    return *number;
  const std::string text = Outils::Trim(std::get<std::string>(value));
  if (text.empty())
    return std::nullopt;
  // Digits, a point or a sign must open it: "nan" and "inf" are words.
  const char first = text.front();
  if (!(std::isdigit(static_cast<unsigned char>(first)) || first == '.' || first == '-' || first == '+'))
    return std::nullopt;
  // std::from_chars takes a leading minus but not a plus, so the plus is stepped over.
  const char* begin = text.data() + (first == '+' ? 1 : 0);
  const char* end = text.data() + text.size();
  double number = 0.0;
  const auto [stop, error] = std::from_chars(begin, end, number);
  // Stopping short means trailing characters, so "12 mm" and "12,5" are not numbers. Overflow as
  // in "1e999" comes back as an error, and "-inf", which passes the sign test above, is caught by
  // isfinite.
  if (error != std::errc() || stop != end || !std::isfinite(number))
    return std::nullopt;
  return number;
}

// The palette's upper bound, as the colour numbers count it (0 for an
// empty palette).
int upperBoundOf(const std::vector<std::uint32_t>& palette)
{
  // A palette of 16 colours gives 15. Colour 0 is kept apart for a zero value, so the other values
  // share the numbers 1 to 15.
  return palette.empty() ? 0 : static_cast<int>(palette.size()) - 1;
}

std::string formatNumber(float value)
{
  return Outils::Trim(Vbrt::format(value, CheckNumberFormat));
}

template <class Visit> void forBulkheads(BhaRecord& bha, Visit visit)
{
  // The records count from 1 and slot 0 is passed over; an upper bound below 1 gives no visit. The
  // other walks below follow the same rule.
  for (int b = 1; b <= SuiteList::upperBound(bha.Bulkheads); ++b)
    visit(bha.Bulkheads[static_cast<std::size_t>(b)]);
}

template <class Visit> void forStrakes(BulkheadRecord& bulkhead, Visit visit)
{
  for (int n = 1; n <= SuiteList::upperBound(bulkhead.Bands); ++n) {
    StrakeBandRecord& band = bulkhead.Bands[static_cast<std::size_t>(n)];
    for (int k = 1; k <= SuiteList::upperBound(band.Strakes); ++k)
      visit(band.Strakes[static_cast<std::size_t>(k)]);
  }
}

template <class Visit> void forStiffeners(BulkheadRecord& bulkhead, Visit visit)
{
  for (int i = 1; i <= SuiteList::upperBound(bulkhead.Stiffeners); ++i)
    visit(bulkhead.Stiffeners[static_cast<std::size_t>(i)]);
}

template <class Visit> void forSpans(SecondaryStiffRecord& stiffener, Visit visit)
{
  for (int s = 1; s <= SuiteList::upperBound(stiffener.Spans); ++s)
    visit(stiffener.Spans[static_cast<std::size_t>(s)]);
}

template <class Visit> void forEnabledBrackets(SecondaryStiffRecord& stiffener, Visit visit)
{
  // A stiffener has exactly two bracket places, 1 and 2; any non-zero Enabled counts as enabled.
  for (std::size_t k = 1; k <= 2; ++k)
    if (stiffener.Brackets[k].Enabled != 0)
      visit(stiffener.Brackets[k]);
}

// Every enabled bracket of the arrangement takes the value.
void setEnabledBrackets(BhaRecord& bha, float value)
{
  // Disabled brackets keep the Result they had before.
  forBulkheads(bha, [&](BulkheadRecord& bulkhead) {
    forStiffeners(bulkhead, [&](SecondaryStiffRecord& stiffener) {
      forEnabledBrackets(stiffener, [&](BhaBracketRecord& bracket) { bracket.Result = value; });
    });
  });
}

void setSpans(BhaRecord& bha, float value)
{
  forBulkheads(bha, [&](BulkheadRecord& bulkhead) {
    forStiffeners(bulkhead,
                  [&](SecondaryStiffRecord& stiffener) { forSpans(stiffener, [&](BhaSpanRecord& span) { span.Result = value; }); });
  });
}

// The distinct values of the elements, sorted ascending.
ValueList sortedDistinct(const std::vector<CheckedElement>& elements)
{
  // Values closer than the tolerance fall together, and the one met first stands for them. Sorting
  // comes last and brings a zero to the front, where ValueColourIndex looks for it.
  ValueList distinct;
  for (const CheckedElement& element : elements)
    AddDistinctValue(distinct, element.value, Tolerance);
  Outils::SortValues(distinct);
  return distinct;
}

void colourElements(const std::vector<CheckedElement>& elements, const ValueList& distinct, const ViewOptions& view)
{
  const int colours = upperBoundOf(view.Colors.Item);
  for (const CheckedElement& element : elements)
    *element.checkValue = static_cast<float>(ValueColourIndex(element.value, distinct, colours, Tolerance));
}

// One legend entry per distinct value, in the list's order, coloured as its
// elements are, with the text the check gives the value.
template <class Label> void appendLegend(ViewOptions& view, const ValueList& distinct, Label label)
{
  for (const Value& value : distinct)
    view.Legend.push_back({ValueColour(value, distinct, view.Colors.Item, Tolerance), label(value)});
}

const std::string& textOf(const Value& value)
{
  // A number has no text, and the function returns a reference, so the empty string must outlive
  // the call. Otherwise the reference is good for as long as the value itself.
  static const std::string none;
  const std::string* text = std::get_if<std::string>(&value);
  return text ? *text : none;
}

// The scantling that applies to a span: its own or its stiffener's.
const ScantlingRecord& spanScantling(const SecondaryStiffRecord& stiffener, const BhaSpanRecord& span)
{
  return span.OwnScant != 0 ? span.Scant : stiffener.Scant;
}

std::int16_t spanMaterial(const SecondaryStiffRecord& stiffener, const BhaSpanRecord& span)
{
  return span.OwnScant != 0 ? span.Material : stiffener.Material;
}

// How many brackets the arrangement has, and how many of them are enabled.
struct BracketCount
{
  int all = 0, enabled = 0;
};

BracketCount countBrackets(BhaRecord& bha)
{
  BracketCount count;
  forBulkheads(bha, [&](BulkheadRecord& bulkhead) {
    forStiffeners(bulkhead, [&](SecondaryStiffRecord& stiffener) {
      // Goes over both places itself, because forEnabledBrackets would skip the disabled ones that
      // all has to include. Three stiffeners give 6.
      for (std::size_t k = 1; k <= 2; ++k) {
        ++count.all;
        if (stiffener.Brackets[k].Enabled != 0)
          ++count.enabled;
      }
    });
  });
  return count;
}

// The enabled brackets of the arrangement with their values.
template <class ValueOf> std::vector<CheckedElement> enabledBrackets(BhaRecord& bha, ValueOf valueOf)
{
  std::vector<CheckedElement> elements;
  forBulkheads(bha, [&](BulkheadRecord& bulkhead) {
    forStiffeners(bulkhead, [&](SecondaryStiffRecord& stiffener) {
      forEnabledBrackets(stiffener, [&](BhaBracketRecord& bracket) { elements.emplace_back(bracket.Result, valueOf(bracket)); });
    });
  });
  return elements;
}

// The spans of the arrangement with their values.
template <class ValueOf> std::vector<CheckedElement> allSpans(BhaRecord& bha, ValueOf valueOf)
{
  std::vector<CheckedElement> elements;
  forBulkheads(bha, [&](BulkheadRecord& bulkhead) {
    forStiffeners(bulkhead, [&](SecondaryStiffRecord& stiffener) {
      forSpans(stiffener, [&](BhaSpanRecord& span) { elements.emplace_back(span.Result, valueOf(bulkhead, stiffener, span)); });
    });
  });
  return elements;
}
} // namespace

bool IsNumeric(const Value& value)
{
  return numberOf(value).has_value();
}

// Compares by number where both sides can be read as one, so the text "2.0" and the number 2 are
// the same. Otherwise type and text must match exactly. The comparison is strict: a difference
// equal to the tolerance counts as different, and a tolerance of 0 would make even equal numbers
// differ.
bool SameValue(const Value& a, const Value& b, float tolerance)
{
  const std::optional<double> x = numberOf(a);
  const std::optional<double> y = numberOf(b);
  if (x && y)
    return std::fabs(*x - *y) < tolerance;
  return a == b;
}

bool IsInList(const ValueList& list, const Value& value, float tolerance)
{
  for (const Value& element : list)
    if (SameValue(element, value, tolerance))
      return true;
  return false;
}

// The order of adding matters. With tolerance 0.1, adding 1.00, 1.07 and 1.14 keeps 1.00 and 1.14,
// because 1.07 is compared with 1.00 and dropped.
void AddDistinctValue(ValueList& list, const Value& value, float tolerance)
{
  if (!IsInList(list, value, tolerance))
    list.push_back(value);
}

// Finds the value's place in the list and turns it into a colour number, starting again at 1 after
// colourCount. With colourCount 2, the list 0, 8, 10, 12 gives 0, 1, 2, 1, and the list 8, 10, 12
// gives 1, 2, 1.
std::int16_t ValueColourIndex(const Value& value, const ValueList& list, int colourCount, float tolerance)
{
  if (list.empty())
    return 0;
  int number = 1;
  // A first value of zero (or a numeric text opening with a blank) takes
  // colour 0; the others follow from 1.
  if (const std::optional<double> first = numberOf(list.front())) {
    // For a value held as a number this text is empty, so the test for a blank concerns texts
    // alone.
    const std::string& text = textOf(list.front());
    if (*first < tolerance || (!text.empty() && text.front() == ' '))
      number = 0;
  }
  for (const Value& element : list) {
    if (SameValue(element, value, tolerance))
      return static_cast<std::int16_t>(number);
    ++number;
    if (number > colourCount)
      number = 1;
  }
  // A value not in the list gets the same 0 as a zero value; ValueColour therefore asks IsInList
  // first.
  return 0;
}

std::uint32_t ValueColour(const Value& value, const ValueList& list, const std::vector<std::uint32_t>& palette, float tolerance)
{
  if (!IsInList(list, value, tolerance))
    return 0;
  const int index = ValueColourIndex(value, list, upperBoundOf(palette), tolerance);
  // The range test matters for small palettes: with an empty one the index can still be 1, and the
  // result is then 0.
  return index >= 0 && index < static_cast<int>(palette.size()) ? palette[static_cast<std::size_t>(index)] : 0;
}

// Gives web thickness by web height, then flange height by flange thickness, behind a letter for
// the type. Type 1 with a web of 10 by 150 becomes "F- 10.0 x 150.0"; type 6 gets its prefix
// without dimensions.
std::string BracketText(const ScantlingRecord& scantling)
{
  if (scantling.Type == 6)
    return "P- ";
  std::string text = formatNumber(scantling.tweb) + " x " + formatNumber(scantling.hweb);
  if (scantling.Type != 1)
    text += " - " + formatNumber(scantling.hflan) + " x " + formatNumber(scantling.tflan);
  switch (scantling.Type) {
  case 1:
    return "F- " + text;
  case 2:
    return "B- " + text;
  case 3:
    return "A- " + text;
  case 4:
    return "T- " + text;
  default:
    // No prefix for other types, so with all dimensions zero the text is "0.0 x 0.0 - 0.0 x 0.0",
    // which CheckBracketScantling shows as "no scantling".
    return text;
  }
}

std::string ConnectionText(std::int32_t type)
{
  switch (type) {
  case 0:
    return "Without Soft toe";
  case 1:
    return "Soft toe";
  default:
    // An unknown type still forms a value of its own, with an empty legend text.
    return std::string();
  }
}

void CheckOrdinaryStiffeners(BhaRecord& bha, ViewOptions& view, const BsdRecord& bsd)
{
  const BhaCheckStatus status(StiffenerTypeStatusText);
  const auto profile = [&bsd](const ScantlingRecord& scantling) { return MHyperShared::ProfileToText(scantling, bsd, true, true); };
  std::vector<CheckedElement> elements;
  forBulkheads(bha, [&](BulkheadRecord& bulkhead) {
    forStiffeners(bulkhead, [&](SecondaryStiffRecord& stiffener) {
      // Spans and brackets go into one list, so a bracket with the same profile text as a span
      // gets the same colour and shares its legend entry.
      forSpans(stiffener, [&](BhaSpanRecord& span) { elements.emplace_back(span.Result, profile(spanScantling(stiffener, span))); });
      // The bulkhead calculation lists the profiles of the stiffeners and
      // their spans only; its brackets are not checked here.
      if (!SuiteProgram::state().BulkheadCalculation)
        forEnabledBrackets(stiffener, [&](BhaBracketRecord& bracket) { elements.emplace_back(bracket.Result, profile(bracket.Scant)); });
    });
  });
  const ValueList distinct = sortedDistinct(elements);
  colourElements(elements, distinct, view);
  view.Legend.clear();
  appendLegend(view, distinct, textOf);
}

void CheckMaterial(BhaRecord& bha, ViewOptions& view, const BsdRecord& bsd)
{
  const BhaCheckStatus status(MaterialStatusText);
  // The drawing fills an element with the item colour of its material's
  // number, so the check value is the number itself and the legend names
  // and colours each material met, in the order first met, by its number.
  ValueList materials;
  // The number is stored as a double, which the std::get<double> in the legend loop below relies
  // on.
  const auto take = [&](float& checkValue, std::int16_t material) {
    checkValue = static_cast<float>(material);
    AddDistinctValue(materials, static_cast<double>(material), Tolerance);
  };
  forBulkheads(bha, [&](BulkheadRecord& bulkhead) {
    forStrakes(bulkhead, [&](BhaStrakeRecord& strake) { take(strake.Result, strake.Material); });
    forStiffeners(bulkhead, [&](SecondaryStiffRecord& stiffener) {
      forSpans(stiffener, [&](BhaSpanRecord& span) { take(span.Result, spanMaterial(stiffener, span)); });
      // Brackets, enabled or not, take the material value of the span at their end: the first span
      // for bracket 1, the last for bracket 2. With a single span both get the same. A stiffener
      // without spans leaves its brackets untouched.
      const int spans = SuiteList::upperBound(stiffener.Spans);
      if (spans >= 1) {
        stiffener.Brackets[1].Result = stiffener.Spans[1].Result;
        stiffener.Brackets[2].Result = stiffener.Spans[static_cast<std::size_t>(spans)].Result;
      }
    });
  });
  view.Legend.clear();
  const std::vector<std::uint32_t>& palette = view.Colors.Item;
  for (const Value& material : materials) {
    const int m = static_cast<int>(std::get<double>(material));
    // A material number outside the palette gets colour 0 but still has its legend entry.
    const std::uint32_t colour = m >= 0 && m < static_cast<int>(palette.size()) ? palette[static_cast<std::size_t>(m)] : 0;
    view.Legend.push_back({colour, FiBSD2000::GetMaterialName(m, bsd)});
  }
}

void CheckThickness(BhaRecord& bha, ViewOptions& view)
{
  const BhaCheckStatus status(ThicknessStatusText);
  std::vector<CheckedElement> elements;
  forBulkheads(bha, [&](BulkheadRecord& bulkhead) {
    // Stored as a number, not as text, so the legend below can take it back with std::get<double>.
    forStrakes(bulkhead, [&](BhaStrakeRecord& strake) { elements.emplace_back(strake.Result, static_cast<double>(strake.Th)); });
  });
  const ValueList distinct = sortedDistinct(elements);
  colourElements(elements, distinct, view);
  view.Legend.clear();
  const std::string millimetres = DLL_GrKesp::GetResString(MillimetresText);
  appendLegend(view, distinct, [&](const Value& thickness) {
    return "  " + MHyperShared::FormatValue(static_cast<float>(std::get<double>(thickness))) + millimetres;
  });
}

void CheckSpanReduction(BhaRecord& bha, ViewOptions& view)
{
  const BhaCheckStatus status(StiffenerTypeStatusText);
  // The reduction belongs to the stiffener, so its spans share one colour. It is compared in
  // formatted form: values that differ only beyond the format's decimals count as one.
  const std::vector<CheckedElement> elements =
      allSpans(bha, [](BulkheadRecord&, SecondaryStiffRecord& stiffener, BhaSpanRecord&) { return formatNumber(stiffener.SpanRed); });
  const ValueList distinct = sortedDistinct(elements);
  colourElements(elements, distinct, view);
  setEnabledBrackets(bha, SpanCheckBracketValue);
  view.Legend.clear();
  const std::string metres = DLL_GrKesp::GetResString(MetresText);
  appendLegend(view, distinct, [&](const Value& text) { return textOf(text) + metres; });
}

void CheckBracketScantling(BhaRecord& bha, ViewOptions& view)
{
  const BhaCheckStatus status(StiffenerTypeStatusText);
  const std::vector<CheckedElement> elements = enabledBrackets(bha, [](BhaBracketRecord& bracket) { return BracketText(bracket.Scant); });
  const ValueList distinct = sortedDistinct(elements);
  // Resets what an earlier check left in the spans, since this one colours brackets alone.
  setSpans(bha, 0.0f);
  colourElements(elements, distinct, view);
  view.Legend.clear();
  const BracketCount count = countBrackets(bha);
  // "no bracket" is listed when at least one place is disabled, say 3 enabled of 4, or when there
  // are no places at all.
  if (count.enabled < count.all || count.all == 0)
    view.Legend.push_back({0, NoBracketText});
  if (count.enabled == 0)
    return;
  appendLegend(view, distinct, [](const Value& value) {
    const std::string& text = textOf(value);
    return text == "0.0 x 0.0" || text == "0.0 x 0.0 - 0.0 x 0.0" ? std::string(NoScantlingText) : text;
  });
}

void CheckBracketLength(BhaRecord& bha, ViewOptions& view)
{
  const BhaCheckStatus status(StiffenerTypeStatusText);
  // The trimming matters: a numeric text opening with a blank at the head of the list would be
  // given colour 0.
  const std::vector<CheckedElement> elements =
      enabledBrackets(bha, [](BhaBracketRecord& bracket) { return Outils::Trim(Vbrt::printForm(bracket.Length)); });
  const ValueList distinct = sortedDistinct(elements);
  setSpans(bha, 0.0f);
  colourElements(elements, distinct, view);
  view.Legend.clear();
  // Here "no bracket" appears just when nothing is enabled; unlike in CheckBracketScantling, a
  // mixture adds no such entry.
  if (elements.empty()) {
    view.Legend.push_back({0, NoBracketText});
    return;
  }
  const std::string metres = DLL_GrKesp::GetResString(MetresText);
  appendLegend(view, distinct,
               [&](const Value& length) { return formatNumber(static_cast<float>(numberOf(length).value_or(0.0))) + metres; });
}

void CheckTypeConnection(BhaRecord& bha, ViewOptions& view)
{
  const BhaCheckStatus status(StiffenerTypeStatusText);
  // An upper bound of 2 or more for SpanOfBay gives "Not applicable", which is coloured and listed
  // like any other value.
  const std::vector<CheckedElement> elements = allSpans(bha, [](BulkheadRecord&, SecondaryStiffRecord& stiffener, BhaSpanRecord&) {
    // The connection matters only where the stiffener spans one bay.
    return SuiteList::upperBound(stiffener.SpanOfBay) <= 1 ? ConnectionText(stiffener.TypeConn) : std::string("Not applicable");
  });
  const ValueList distinct = sortedDistinct(elements);
  colourElements(elements, distinct, view);
  setEnabledBrackets(bha, SpanCheckBracketValue);
  view.Legend.clear();
  appendLegend(view, distinct, textOf);
}
} // namespace BhaArrangementChecks
