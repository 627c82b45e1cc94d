// The arrangement checks: the colour number of a value in its list, the
// check values written into strakes, spans and brackets over every
// bulkhead, and the legend of each check.

#include "BhaChecks.h"
#include "FiBSD2000.h"
#include "MHyperShared.h"
#include "SuiteProgram.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace BhaArrangementChecks;

namespace {
// A value no check writes: an element that keeps it was left alone.
constexpr float Untouched = 99.0f;

// The sixteen colours are all different and none is 0, so a legend or value colour of 0 can only
// mean that no palette colour was given. Colour 0 plus the fifteen that cycle make the sixteen.
ViewOptions checkView()
{
  ViewOptions view;
  for (std::uint32_t i = 0; i < 16; ++i)
    view.Colors.Item.push_back(0x010000u * (i + 1));
  // A leftover legend entry: each check has to replace it, or the exact legend comparisons below
  // fail.
  view.Legend = {{1, "left from before"}};
  return view;
}

// Indexes the palette with the same number a check writes as its value, from 0 to 15. The index
// isn't range-checked, so a test that expects a cycled value passes the number after cycling, such
// as 2 for the 17th value.
std::uint32_t item(const ViewOptions& view, int n)
{
  return view.Colors.Item[static_cast<std::size_t>(n)];
}

// Takes the web height before its thickness, while the texts print the thickness first: profile(1,
// 150, 12) reads "F- 12.0 x 150.0".
ScantlingRecord profile(std::int32_t type, float hweb, float tweb, float hflan = 0.0f, float tflan = 0.0f)
{
  ScantlingRecord s;
  s.Type = type;
  s.hweb = hweb;
  s.tweb = tweb;
  s.hflan = hflan;
  s.tflan = tflan;
  return s;
}

// The length and scantling are stored for a disabled bracket too, so tests can show that a check
// ignores them.
BhaBracketRecord bracket(bool enabled, float length = 0.0f, ScantlingRecord scantling = {})
{
  BhaBracketRecord b;
  b.Enabled = enabled ? SuiteTrue : SuiteFalse;
  b.Length = length;
  b.Scant = scantling;
  b.Result = Untouched;
  return b;
}

// The material counts only together with ownScantling: without it the checks take the stiffener's
// material and profile, as the material test shows with span(5, false).
BhaSpanRecord span(std::int16_t material = 0, bool ownScantling = false, ScantlingRecord scantling = {})
{
  BhaSpanRecord s;
  s.Material = material;
  s.OwnScant = ownScantling ? SuiteTrue : SuiteFalse;
  s.Scant = scantling;
  s.Result = Untouched;
  return s;
}

// A stiffener with these spans (none: a stiffener never computed) and
// brackets.
SecondaryStiffRecord stiffener(std::vector<BhaSpanRecord> spans, BhaBracketRecord lower = bracket(false),
                               BhaBracketRecord upper = bracket(false))
{
  SecondaryStiffRecord s;
  // Lists count from 1 with an unused record at index 0. With no spans the list stays wholly
  // empty, without even that record.
  if (!spans.empty()) {
    s.Spans.push_back({});
    for (const BhaSpanRecord& one : spans)
      s.Spans.push_back(one);
  }
  // Brackets[1] is the lower end and goes with the first span, Brackets[2] the upper end with the
  // last one.
  s.Brackets[1] = lower;
  s.Brackets[2] = upper;
  return s;
}

// Each inner list of thicknesses becomes one band, its numbers the strakes in order. Without
// thicknesses the band list stays empty, so the bulkhead has stiffeners at most.
BulkheadRecord bulkhead(std::vector<SecondaryStiffRecord> stiffeners, std::vector<std::vector<float>> bandThicknesses = {})
{
  BulkheadRecord b;
  b.Stiffeners.push_back({});
  for (const SecondaryStiffRecord& s : stiffeners)
    b.Stiffeners.push_back(s);
  if (!bandThicknesses.empty()) {
    b.Bands.push_back({});
    for (const std::vector<float>& thicknesses : bandThicknesses) {
      StrakeBandRecord band;
      band.Strakes.push_back({});
      for (float th : thicknesses) {
        BhaStrakeRecord strake;
        strake.Th = th;
        // Set by hand because the checks write only the elements they concern; a strake that was
        // skipped then shows up as 99 in strakeValues.
        strake.Result = Untouched;
        band.Strakes.push_back(strake);
      }
      b.Bands.push_back(band);
    }
  }
  return b;
}

// Puts the unused record at index 0, so the first bulkhead passed in is Bulkheads[1]. An empty
// argument gives a list holding that record alone.
BhaRecord arrangement(std::vector<BulkheadRecord> bulkheads)
{
  BhaRecord bha;
  bha.Bulkheads.push_back({});
  for (const BulkheadRecord& b : bulkheads)
    bha.Bulkheads.push_back(b);
  return bha;
}

// Flattens the results by bulkhead, then band, then strake, leaving out index 0 at each level.
// Starting at 1 also copes with lists that are wholly empty, as a bulkhead without bands has.
std::vector<float> strakeValues(const BhaRecord& bha)
{
  std::vector<float> values;
  for (std::size_t b = 1; b < bha.Bulkheads.size(); ++b)
    for (std::size_t n = 1; n < bha.Bulkheads[b].Bands.size(); ++n)
      for (std::size_t k = 1; k < bha.Bulkheads[b].Bands[n].Strakes.size(); ++k)
        values.push_back(bha.Bulkheads[b].Bands[n].Strakes[k].Result);
  return values;
}

// Keeps the order of the legend, so comparing with a list checks the sorting and the number of
// entries as well as the wording.
std::vector<std::string> legendTexts(const ViewOptions& view)
{
  std::vector<std::string> texts;
  for (const LegendEntry& entry : view.Legend)
    texts.push_back(entry.Text);
  return texts;
}

// Runs parallel to legendTexts: the same position in both belongs to the same legend entry.
std::vector<std::uint32_t> legendColours(const ViewOptions& view)
{
  std::vector<std::uint32_t> colours;
  for (const LegendEntry& entry : view.Legend)
    colours.push_back(entry.Color);
  return colours;
}

// Both indexes count from 1. The result refers into the arrangement itself, so it shows what a
// later check writes, and is lost if the stiffener list is resized.
const SecondaryStiffRecord& stiffenerOf(const BhaRecord& bha, std::size_t b, std::size_t i)
{
  return bha.Bulkheads[b].Stiffeners[i];
}
} // namespace

// A difference of 0.0004 counts as equal and one of 0.002 does not. Texts that read wholly as
// numbers follow the same rule, leading blanks included; other texts must match letter for letter,
// case included.
TEST(BhaChecksValues, MatchesNumbersWithinTheToleranceAndTextsByEquality)
{
  struct Case
  {
    Value a, b;
    bool same;
  } cases[] = {
      {10.0004, 10.0, true},
      {10.002, 10.0, false},
      {std::string("1.50"), std::string("1.5"), true}, // numeric texts compare as numbers
      {std::string(" 2"), 2.0, true},
      {std::string("Soft toe"), std::string("Soft toe"), true},
      {std::string("Soft toe"), std::string("soft toe"), false},
      {std::string(""), std::string(""), true},
      {std::string(""), 0.0, false},
      {std::string("nan"), std::string("nan"), true}, // a word, equal as a word
      {std::string("1.5x"), 1.5, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(SameValue(c.a, c.b, Tolerance), c.same) << testing::PrintToString(c.a) << " / " << testing::PrintToString(c.b);

  // The first value met stands for those close to it: 10.0004 is dropped because 10.0 is already
  // there, and 12.0 is kept.
  ValueList list;
  AddDistinctValue(list, 10.0, Tolerance);
  AddDistinctValue(list, 10.0004, Tolerance);
  AddDistinctValue(list, 12.0, Tolerance);
  AddDistinctValue(list, 10.0, Tolerance);
  EXPECT_EQ(list, (ValueList{10.0, 12.0}));
  // 11.9995 is 0.0005 away from 12.0, so membership uses the tolerance just as adding does.
  EXPECT_TRUE(IsInList(list, 11.9995, Tolerance));
  EXPECT_FALSE(IsInList(list, 11.0, Tolerance));
}

// The number is the position in the list counted from 1, or from 0 when the first value is below
// the tolerance. So 10.0 is number 1 in both {0, 10, 12} and {10, 12}. A negative first value and
// the blank-led number " 5" also start at 0, but the blank-led word " None" starts at 1.
TEST(BhaChecksValues, ColourNumberStartsAtZeroOnlyForAZeroFirstValue)
{
  const ValueList withZero{0.0, 10.0, 12.0};
  const ValueList withoutZero{10.0, 12.0};
  const ValueList blankFirst{std::string(" 5"), std::string("6")};
  const ValueList wordFirst{std::string(" None"), std::string("F-100x8")};
  const ValueList negativeFirst{-2.0, 3.0};
  struct Case
  {
    const ValueList* list;
    Value value;
    int number;
  } cases[] = {
      {&withZero, 0.0, 0},
      {&withZero, 10.0, 1},
      {&withZero, 12.0, 2},
      {&withZero, 11.0, 0}, // not in the list
      {&withoutZero, 10.0, 1},
      {&withoutZero, 12.0, 2},
      {&blankFirst, std::string(" 5"), 0},
      {&blankFirst, 6.0, 1},
      {&wordFirst, std::string(" None"), 1},
      {&wordFirst, std::string("F-100x8"), 2},
      {&negativeFirst, -2.0, 0}, // below the tolerance
  };
  for (const Case& c : cases)
    EXPECT_EQ(ValueColourIndex(c.value, *c.list, 15, Tolerance), c.number) << testing::PrintToString(c.value);
  // An empty list gives 0, the same number as a value that is not listed, so 0 alone doesn't prove
  // that the value was found.
  EXPECT_EQ(ValueColourIndex(1.0, ValueList{}, 15, Tolerance), 0);
}

// With fifteen colours the 16th value returns to 1 and the 17th to 2.
TEST(BhaChecksValues, ColourNumbersCycleThroughOneToTheColourCount)
{
  ValueList list;
  for (int i = 1; i <= 17; ++i)
    list.push_back(double(i));
  std::vector<int> numbers;
  for (const Value& v : list)
    numbers.push_back(ValueColourIndex(v, list, 15, Tolerance));
  EXPECT_EQ(numbers, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 1, 2}));
  // A zero first value keeps colour 0 to itself: the cycle never comes back to it.
  list.insert(list.begin(), 0.0);
  // With the zero in front, 15.0 sits at position 15 counted from 0 and keeps colour 15, while
  // 16.0 starts the cycle again at 1 instead of 0.
  EXPECT_EQ(ValueColourIndex(0.0, list, 15, Tolerance), 0);
  EXPECT_EQ(ValueColourIndex(15.0, list, 15, Tolerance), 15);
  EXPECT_EQ(ValueColourIndex(16.0, list, 15, Tolerance), 1);

  const ViewOptions view = checkView();
  // ValueColour turns the number into a palette entry, and tells apart what the number alone
  // cannot: a listed zero gets the first palette colour, an unlisted value such as 99.0 gets plain
  // 0.
  EXPECT_EQ(ValueColour(0.0, list, view.Colors.Item, Tolerance), item(view, 0));
  EXPECT_EQ(ValueColour(16.0, list, view.Colors.Item, Tolerance), item(view, 1));
  EXPECT_EQ(ValueColour(99.0, list, view.Colors.Item, Tolerance), 0u);
  EXPECT_EQ(ValueColour(1.0, list, {}, Tolerance), 0u); // no palette, no colour
}

TEST(BhaChecksThickness, SortedThicknessesColourTheStrakesOfEveryBulkhead)
{
  // Strakes of 12 and 10 mm in the first bulkhead, 0 and 10.0004 mm in two bands of the second.
  // One list serves the whole arrangement: sorted it is 0, 10, 12, so the strakes get 2, 1, 0 and
  // 1.
  BhaRecord bha = arrangement({bulkhead({stiffener({span()}, bracket(true))}, {{12.0f, 10.0f}}), bulkhead({}, {{0.0f}, {10.0004f}})});
  ViewOptions view = checkView();
  CheckThickness(bha, view);
  EXPECT_EQ(strakeValues(bha), (std::vector<float>{2.0f, 1.0f, 0.0f, 1.0f}));
  EXPECT_EQ(legendTexts(view), (std::vector<std::string>{"  0.0 mm", "  10.0 mm", "  12.0 mm"}));
  EXPECT_EQ(legendColours(view), (std::vector<std::uint32_t>{item(view, 0), item(view, 1), item(view, 2)}));
  // Spans and brackets are not the thickness check's.
  EXPECT_EQ(stiffenerOf(bha, 1, 1).Spans[1].Result, Untouched);
  EXPECT_EQ(stiffenerOf(bha, 1, 1).Brackets[1].Result, Untouched);
}

TEST(BhaChecksThickness, SeventeenThicknessesCycleThroughTheItemColours)
{
  std::vector<float> thicknesses;
  // Filled from thickest to thinnest, so that the expected legend order can only come from
  // sorting.
  for (int i = 17; i >= 1; --i)
    thicknesses.push_back(float(i));
  BhaRecord bha = arrangement({bulkhead({}, {thicknesses})});
  ViewOptions view = checkView();
  CheckThickness(bha, view);
  // The strakes run from 17 mm down to 1 mm: 17 wraps to 2, 16 to 1, and 15 down to 1 keep their
  // own numbers.
  EXPECT_EQ(strakeValues(bha), (std::vector<float>{2, 1, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1}));
  ASSERT_EQ(view.Legend.size(), 17u);
  EXPECT_EQ(view.Legend[0].Text, "  1.0 mm");
  // The last entry, 17 mm, shares its colour with the 2 mm one: the legend still lists both,
  // because only the colours repeat.
  EXPECT_EQ(view.Legend[16].Color, item(view, 2));
}

// Type 1 prints the web alone; types 2, 3 and 4 print web and flange behind their letter. Type 6
// gives only its prefix, and types 0 and 5 the full dimensions without one. Numbers show at least
// one decimal, and 15.25 keeps both of its own.
TEST(BhaChecksBrackets, BracketTextsByProfileType)
{
  struct Case
  {
    ScantlingRecord scantling;
    std::string text;
  } cases[] = {
      {profile(1, 150.0f, 12.0f), "F- 12.0 x 150.0"},
      {profile(2, 200.0f, 11.5f, 30.0f, 4.0f), "B- 11.5 x 200.0 - 30.0 x 4.0"},
      {profile(3, 250.0f, 10.0f, 90.0f, 12.0f), "A- 10.0 x 250.0 - 90.0 x 12.0"},
      {profile(4, 300.0f, 12.0f, 100.0f, 15.25f), "T- 12.0 x 300.0 - 100.0 x 15.25"},
      {profile(6, 300.0f, 12.0f), "P- "},
      {profile(0, 0.0f, 0.0f), "0.0 x 0.0 - 0.0 x 0.0"},
      {profile(5, 80.0f, 8.0f, 1.0f, 2.0f), "8.0 x 80.0 - 1.0 x 2.0"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(BracketText(c.scantling), c.text) << c.scantling.Type;
}

TEST(BhaChecksBrackets, ScantlingCheckColoursEnabledBracketsAndListsThem)
{
  const ScantlingRecord flat = profile(1, 150.0f, 12.0f);
  const ScantlingRecord tee = profile(4, 300.0f, 12.0f, 100.0f, 15.0f);
  // Half of the brackets enabled, one of them without scantling.
  BhaRecord bha = arrangement({bulkhead({stiffener({span(), span()}, bracket(true, 0.5f, tee), bracket(false, 0.0f, flat)),
                                         stiffener({span()}, bracket(true, 0.5f, flat), bracket(true, 0.5f, profile(0, 0, 0))),
                                         stiffener({span()}, bracket(false), bracket(false))})});
  ViewOptions view = checkView();
  // Three of the six brackets are enabled, each with a different text, so they take numbers 1 to 3
  // in text order. The spans are all set to 0, the value that goes with the "no bracket" entry.
  CheckBracketScantling(bha, view);
  // Sorted texts: "0.0 x 0.0 - ...", "F- ...", "T- ...".
  EXPECT_EQ(stiffenerOf(bha, 1, 1).Brackets[1].Result, 3.0f);
  EXPECT_EQ(stiffenerOf(bha, 1, 1).Brackets[2].Result, Untouched); // disabled
  EXPECT_EQ(stiffenerOf(bha, 1, 2).Brackets[1].Result, 2.0f);
  EXPECT_EQ(stiffenerOf(bha, 1, 2).Brackets[2].Result, 1.0f);
  for (std::size_t i = 1; i <= 3; ++i)
    for (std::size_t s = 1; s < stiffenerOf(bha, 1, i).Spans.size(); ++s)
      EXPECT_EQ(stiffenerOf(bha, 1, i).Spans[s].Result, 0.0f) << i << " " << s;
  // "no bracket" comes ahead of the sorted texts with colour 0, outside the palette. The all-zero
  // scantling text is shown as "no scantling" but keeps its sorted place and number 1.
  EXPECT_EQ(legendTexts(view),
            (std::vector<std::string>{"no bracket", "no scantling", "F- 12.0 x 150.0", "T- 12.0 x 300.0 - 100.0 x 15.0"}));
  EXPECT_EQ(legendColours(view), (std::vector<std::uint32_t>{0u, item(view, 1), item(view, 2), item(view, 3)}));
}

TEST(BhaChecksBrackets, ScantlingLegendWithAllOrNoBracketsEnabled)
{
  // With both brackets enabled there is no "no bracket" entry, and their equal profiles share a
  // single one.
  BhaRecord all =
      arrangement({bulkhead({stiffener({span()}, bracket(true, 1.0f, profile(1, 150, 12)), bracket(true, 1.0f, profile(1, 150, 12)))})});
  ViewOptions view = checkView();
  CheckBracketScantling(all, view);
  EXPECT_EQ(legendTexts(view), (std::vector<std::string>{"F- 12.0 x 150.0"}));
  EXPECT_EQ(legendColours(view), (std::vector<std::uint32_t>{item(view, 1)}));

  BhaRecord none = arrangement({bulkhead({stiffener({span()})})});
  // The same view is used again, so this also shows that the flat bar's entry from the first
  // arrangement is gone.
  CheckBracketScantling(none, view);
  EXPECT_EQ(legendTexts(view), (std::vector<std::string>{"no bracket"}));
  EXPECT_EQ(legendColours(view), (std::vector<std::uint32_t>{0u}));
  EXPECT_EQ(stiffenerOf(none, 1, 1).Spans[1].Result, 0.0f);
}

TEST(BhaChecksBrackets, LengthCheckListsTheLengthsOfEnabledBrackets)
{
  // The disabled bracket's 0.7 must not reach the list, which would otherwise gain an entry
  // between 0.5 and 1.25 and move the latter to number 3.
  BhaRecord bha = arrangement({bulkhead({stiffener({span()}, bracket(true, 0.5f), bracket(false, 0.7f)),
                                         stiffener({span()}, bracket(true, 1.25f), bracket(true, 0.5004f))})});
  ViewOptions view = checkView();
  CheckBracketLength(bha, view);
  // The lengths' texts ".5" and "1.25" sort as texts; 0.5004 is 0.5.
  EXPECT_EQ(stiffenerOf(bha, 1, 1).Brackets[1].Result, 1.0f);
  EXPECT_EQ(stiffenerOf(bha, 1, 1).Brackets[2].Result, Untouched);
  EXPECT_EQ(stiffenerOf(bha, 1, 2).Brackets[1].Result, 2.0f);
  EXPECT_EQ(stiffenerOf(bha, 1, 2).Brackets[2].Result, 1.0f);
  EXPECT_EQ(stiffenerOf(bha, 1, 1).Spans[1].Result, 0.0f);
  // Half of the brackets enabled: no "no bracket" entry here.
  EXPECT_EQ(legendTexts(view), (std::vector<std::string>{"0.5 m", "1.25 m"}));
  EXPECT_EQ(legendColours(view), (std::vector<std::uint32_t>{item(view, 1), item(view, 2)}));

  // Both brackets have a length but are disabled, so only "no bracket" remains.
  BhaRecord none = arrangement({bulkhead({stiffener({span()}, bracket(false, 0.5f), bracket(false, 0.5f))})});
  CheckBracketLength(none, view);
  EXPECT_EQ(legendTexts(view), (std::vector<std::string>{"no bracket"}));
  EXPECT_EQ(legendColours(view), (std::vector<std::uint32_t>{0u}));
}

// The reduction belongs to the stiffener and is written into each of its spans. Enabled brackets
// get one fixed value instead of a colour number from the list, and disabled ones are left alone.
TEST(BhaChecksSpans, SpanReductionOneValuePerSpanBracketsSeven)
{
  SecondaryStiffRecord twoSpans = stiffener({span(), span()}, bracket(true), bracket(false));
  twoSpans.SpanRed = 0.25f;
  SecondaryStiffRecord none = stiffener({span()}, bracket(false), bracket(true));
  none.SpanRed = 0.0f;
  SecondaryStiffRecord other = stiffener({span()});
  other.SpanRed = 1.5f;
  // The value 1.5 is in the second bulkhead, yet it is numbered 2 after 0.0 and 0.25 of the first:
  // the list spans all bulkheads.
  BhaRecord bha = arrangement({bulkhead({twoSpans, none}), bulkhead({other})});
  ViewOptions view = checkView();
  CheckSpanReduction(bha, view);
  // "0.0" opens the sorted list: it takes colour 0.
  EXPECT_EQ(stiffenerOf(bha, 1, 1).Spans[1].Result, 1.0f);
  EXPECT_EQ(stiffenerOf(bha, 1, 1).Spans[2].Result, 1.0f);
  EXPECT_EQ(stiffenerOf(bha, 1, 2).Spans[1].Result, 0.0f);
  EXPECT_EQ(stiffenerOf(bha, 2, 1).Spans[1].Result, 2.0f);
  EXPECT_EQ(stiffenerOf(bha, 1, 1).Brackets[1].Result, SpanCheckBracketValue);
  EXPECT_EQ(stiffenerOf(bha, 1, 1).Brackets[2].Result, Untouched);
  EXPECT_EQ(stiffenerOf(bha, 1, 2).Brackets[2].Result, SpanCheckBracketValue);
  EXPECT_EQ(legendTexts(view), (std::vector<std::string>{"0.0 m", "0.25 m", "1.5 m"}));
  EXPECT_EQ(legendColours(view), (std::vector<std::uint32_t>{item(view, 0), item(view, 1), item(view, 2)}));
}

TEST(BhaChecksSpans, TypeConnectionTextsPerSpan)
{
  SecondaryStiffRecord without = stiffener({span()}, bracket(true));
  without.TypeConn = 0;
  SecondaryStiffRecord soft = stiffener({span()});
  soft.TypeConn = 1;
  SecondaryStiffRecord unknown = stiffener({span()});
  unknown.TypeConn = 2;
  // The same connection code as the soft toe stiffener, but with two spans over two bays: both
  // spans then read "Not applicable". The one-bay stiffener below still gets "Soft toe".
  SecondaryStiffRecord twoBays = stiffener({span(), span()});
  twoBays.TypeConn = 1;
  twoBays.SpanOfBay = {0, 1, 2};
  SecondaryStiffRecord oneBay = stiffener({span()});
  oneBay.TypeConn = 1;
  oneBay.SpanOfBay = {0, 1};
  BhaRecord bha = arrangement({bulkhead({without, soft, unknown, twoBays, oneBay})});
  ViewOptions view = checkView();
  CheckTypeConnection(bha, view);
  // Sorted: "", "Not applicable", "Soft toe", "Without Soft toe".
  EXPECT_EQ(legendTexts(view), (std::vector<std::string>{"", "Not applicable", "Soft toe", "Without Soft toe"}));
  EXPECT_EQ(legendColours(view), (std::vector<std::uint32_t>{item(view, 1), item(view, 2), item(view, 3), item(view, 4)}));
  // Given in stiffener order, not legend order: code 0 takes the fourth text, code 1 the third,
  // code 2 the first, two bays the second and one bay the third again.
  const float expected[] = {4.0f, 3.0f, 1.0f, 2.0f, 3.0f};
  for (std::size_t i = 1; i <= 5; ++i)
    EXPECT_EQ(stiffenerOf(bha, 1, i).Spans[1].Result, expected[i - 1]) << i;
  EXPECT_EQ(stiffenerOf(bha, 1, 4).Spans[2].Result, 2.0f);
  EXPECT_EQ(stiffenerOf(bha, 1, 1).Brackets[1].Result, SpanCheckBracketValue);
  EXPECT_EQ(stiffenerOf(bha, 1, 1).Brackets[2].Result, Untouched);
}

TEST(BhaChecksProfiles, OrdinaryStiffenersBySpanAndBracketProfile)
{
  const BsdRecord bsd;
  const ScantlingRecord bulb = profile(2, 200.0f, 11.5f);
  const ScantlingRecord flat = profile(1, 150.0f, 12.0f);
  // The first span falls back on the stiffener's bulb and the second has its own flat bar. The
  // disabled bracket carries the bulb too, so only its untouched result shows that it was skipped.
  SecondaryStiffRecord s = stiffener({span(), span(0, true, flat)}, bracket(true, 0.5f, flat), bracket(false, 0.5f, bulb));
  s.Scant = bulb;
  BhaRecord bha = arrangement({bulkhead({s})});
  ViewOptions view = checkView();
  CheckOrdinaryStiffeners(bha, view, bsd);
  const std::string bulbText = MHyperShared::ProfileToText(bulb, bsd, true, true);
  const std::string flatText = MHyperShared::ProfileToText(flat, bsd, true, true);
  // The numbers 1 and 2 expected below rest on the bulb's text sorting before the flat bar's, so
  // the test stops here if that changes.
  ASSERT_LT(bulbText, flatText);
  EXPECT_EQ(bulbText.substr(0, 2), "B-");
  EXPECT_EQ(legendTexts(view), (std::vector<std::string>{bulbText, flatText}));
  EXPECT_EQ(stiffenerOf(bha, 1, 1).Spans[1].Result, 1.0f); // the stiffener's profile
  EXPECT_EQ(stiffenerOf(bha, 1, 1).Spans[2].Result, 2.0f); // its own
  EXPECT_EQ(stiffenerOf(bha, 1, 1).Brackets[1].Result, 2.0f);
  EXPECT_EQ(stiffenerOf(bha, 1, 1).Brackets[2].Result, Untouched);
}

TEST(BhaChecksProfiles, BulkheadCalculationLeavesTheBracketProfilesOut)
{
  const BsdRecord bsd;
  const ScantlingRecord bulb = profile(2, 200.0f, 11.5f);
  const ScantlingRecord flat = profile(1, 150.0f, 12.0f);
  const ScantlingRecord angle = profile(3, 250.0f, 10.0f);
  // The bracket's angle would come first in the sorted legend.
  SecondaryStiffRecord s = stiffener({span(), span(0, true, flat)}, bracket(true, 0.5f, angle), bracket(false, 0.5f, bulb));
  s.Scant = bulb;
  BhaRecord bha = arrangement({bulkhead({s})});
  ViewOptions view = checkView();
  // The flag is program-wide state read during the check, not an argument. It is put back right
  // after the call, because the second half of this test and later tests expect it off.
  SuiteProgram::state().BulkheadCalculation = true;
  CheckOrdinaryStiffeners(bha, view, bsd);
  SuiteProgram::state().BulkheadCalculation = false;
  const std::string bulbText = MHyperShared::ProfileToText(bulb, bsd, true, true);
  const std::string flatText = MHyperShared::ProfileToText(flat, bsd, true, true);
  EXPECT_EQ(legendTexts(view), (std::vector<std::string>{bulbText, flatText}));
  EXPECT_EQ(stiffenerOf(bha, 1, 1).Spans[1].Result, 1.0f);
  EXPECT_EQ(stiffenerOf(bha, 1, 1).Spans[2].Result, 2.0f);
  // Untouched although the bracket is enabled: in this mode the check neither lists nor marks
  // brackets.
  EXPECT_EQ(stiffenerOf(bha, 1, 1).Brackets[1].Result, Untouched);

  // The shared version, on the same arrangement, lists the bracket's angle.
  BhaRecord shared = arrangement({bulkhead({s})});
  CheckOrdinaryStiffeners(shared, view, bsd);
  // The bracket's angle is now a third profile beside the bulb and the flat bar.
  EXPECT_EQ(legendTexts(view).size(), 3u);
  EXPECT_NE(stiffenerOf(shared, 1, 1).Brackets[1].Result, Untouched);
}

TEST(BhaChecksMaterial, MaterialNumbersAreTheCheckValuesAndTheLegendFollowsThem)
{
  BsdRecord bsd;
  // Defines six materials whose property differs, from 210 for the first to 260 for the sixth, so
  // that their names can be told apart.
  for (std::size_t m = 1; m <= 6; ++m) {
    bsd.MaterialIndexes[m] = 1.0f;
    bsd.MatProps[m][1] = 200.0f + 10.0f * float(m);
  }
  BulkheadRecord first = bulkhead({}, {{10.0f, 12.0f}});
  first.Bands[1].Strakes[1].Material = 3;
  first.Bands[1].Strakes[2].Material = 1;
  // Material 5 on the first span is a decoy: the span has no scantling of its own, so it takes the
  // stiffener's 3.
  SecondaryStiffRecord s = stiffener({span(5, false), span(4, true), span(2, true)}, bracket(false), bracket(true));
  s.Material = 3;
  // A stiffener without spans gives its brackets no end span to take a material from: they stay
  // untouched, and material 6 never enters the legend.
  SecondaryStiffRecord noSpans = stiffener({}, bracket(true), bracket(true));
  noSpans.Material = 6;
  BhaRecord bha = arrangement({first, bulkhead({s, noSpans})});
  ViewOptions view = checkView();
  CheckMaterial(bha, view, bsd);
  EXPECT_EQ(strakeValues(bha), (std::vector<float>{3.0f, 1.0f}));
  const SecondaryStiffRecord& checked = stiffenerOf(bha, 2, 1);
  EXPECT_EQ(checked.Spans[1].Result, 3.0f); // the stiffener's material
  EXPECT_EQ(checked.Spans[2].Result, 4.0f);
  EXPECT_EQ(checked.Spans[3].Result, 2.0f);
  // Brackets, enabled or not, take their end span's material.
  EXPECT_EQ(checked.Brackets[1].Result, 3.0f);
  // The upper bracket follows the last span, 2, and not the stiffener's own material 3.
  EXPECT_EQ(checked.Brackets[2].Result, 2.0f);
  EXPECT_EQ(stiffenerOf(bha, 2, 2).Brackets[1].Result, Untouched);
  // In the order first met, each named and coloured by its own number.
  ASSERT_EQ(view.Legend.size(), 4u);
  // Strakes give 3 and 1, then the spans give 3 again, which adds nothing, followed by 4 and 2.
  // Unlike the other checks this legend isn't sorted, and the colour comes from the material
  // number, not from the position.
  const int met[] = {3, 1, 4, 2};
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(view.Legend[i].Text, FiBSD2000::GetMaterialName(met[i], bsd)) << i;
    EXPECT_EQ(view.Legend[i].Color, item(view, met[i])) << i;
  }
  EXPECT_NE(view.Legend[0].Text, view.Legend[1].Text);
}

TEST(BhaChecksEmpty, AnArrangementWithoutElementsGetsAnEmptyLegend)
{
  const BsdRecord bsd;
  // Two ways to be empty: no bulkhead at all, and one bulkhead without stiffeners or bands.
  for (const BhaRecord& start : {arrangement({}), arrangement({bulkhead({})})}) {
    ViewOptions view = checkView();
    BhaRecord bha = start;
    CheckOrdinaryStiffeners(bha, view, bsd);
    EXPECT_TRUE(view.Legend.empty());
    // The check before has emptied the legend, so an entry is put back each time; otherwise an
    // empty result would prove nothing about the next check.
    view.Legend = {{1, "x"}};
    CheckMaterial(bha, view, bsd);
    EXPECT_TRUE(view.Legend.empty());
    view.Legend = {{1, "x"}};
    CheckThickness(bha, view);
    EXPECT_TRUE(view.Legend.empty());
    view.Legend = {{1, "x"}};
    CheckSpanReduction(bha, view);
    EXPECT_TRUE(view.Legend.empty());
    view.Legend = {{1, "x"}};
    CheckTypeConnection(bha, view);
    EXPECT_TRUE(view.Legend.empty());
    CheckBracketScantling(bha, view);
    EXPECT_EQ(legendTexts(view), (std::vector<std::string>{"no bracket"}));
    // Both bracket checks give the same single entry, so the legend is cleared to make sure that
    // the one compared next was written by the length check.
    view.Legend.clear();
    CheckBracketLength(bha, view);
    EXPECT_EQ(legendTexts(view), (std::vector<std::string>{"no bracket"}));
  }
}
