#pragma once
// The arrangement checks: which strakes, ordinary stiffener spans and
// brackets share the same material, thickness, profile, span reduction,
// bracket scantling, bracket length or type of end connection. Each check
// gathers the distinct values over every bulkhead, writes into each element
// it concerns its colour number (the element's Result, which the drawing
// fills with that item colour of the screen scheme) and replaces the view
// options' legend by one colour and one text per distinct value.
//
// The host of the shared windows already calls its table of check
// procedures BhaChecks (BhaHost.h), so the procedures themselves live in
// BhaArrangementChecks.

#include "BhaRecord.h"
#include "BsdRecord.h"
#include "DrawingRecords.h"

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace BhaArrangementChecks {
// Two numbers closer than this are one value.
inline constexpr float Tolerance = 0.001f;
// The check value of the enabled brackets in the checks on spans.
inline constexpr float SpanCheckBracketValue = 7.0f;

// A value of a check: a number or a text. A text that reads wholly as a
// number counts as that number where values are matched.
using Value = std::variant<double, std::string>;
using ValueList = std::vector<Value>; // from 0

// The text reads wholly as a number (blanks around it allowed).
bool IsNumeric(const Value& value);
// The two values are one: both numeric and closer than the tolerance, or
// otherwise equal.
bool SameValue(const Value& a, const Value& b, float tolerance);
bool IsInList(const ValueList& list, const Value& value, float tolerance);
// Appends the value unless the list holds it already.
void AddDistinctValue(ValueList& list, const Value& value, float tolerance);

// The colour number of the value's place in the list: from 1 (from 0 when
// the list's first value is numeric and below the tolerance or begins with
// a blank), one more for each value before it, from colourCount + 1 back to
// 1 (never to 0); 0 for a value the list does not hold.
std::int16_t ValueColourIndex(const Value& value, const ValueList& list, int colourCount, float tolerance);
// The palette entry of that number, the colour count being the palette's
// upper bound; 0 for a value the list does not hold.
std::uint32_t ValueColour(const Value& value, const ValueList& list, const std::vector<std::uint32_t>& palette, float tolerance);

// The texts the checks compare: a bracket's scantling ("F- 12.0 x 150.0",
// "T- 10.0 x 200.0 - 100.0 x 12.0", "P- " for type 6) and a stiffener's end
// connection (0 "Without Soft toe", 1 "Soft toe", any other the empty text).
std::string BracketText(const ScantlingRecord& scantling);
std::string ConnectionText(std::int32_t type);

// The checks. Each shows its status text while it runs, writes the check
// values of the elements it concerns (the others keep theirs) and replaces
// view.Legend; the palette is view.Colors.Item.
void CheckOrdinaryStiffeners(BhaRecord& bha, ViewOptions& view, const BsdRecord& bsd);
void CheckMaterial(BhaRecord& bha, ViewOptions& view, const BsdRecord& bsd);
void CheckThickness(BhaRecord& bha, ViewOptions& view);
void CheckSpanReduction(BhaRecord& bha, ViewOptions& view);
void CheckBracketScantling(BhaRecord& bha, ViewOptions& view);
void CheckBracketLength(BhaRecord& bha, ViewOptions& view);
void CheckTypeConnection(BhaRecord& bha, ViewOptions& view);
} // namespace BhaArrangementChecks
