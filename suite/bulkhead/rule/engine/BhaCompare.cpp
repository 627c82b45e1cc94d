/*
 * Compares two arrangements of bulkheads and writes their differences as text. CompareBha starts
 * the report with a heading, checks that the bulkhead counts agree, then runs the comparisons of
 * nodes, members, stiffeners and strakes in that order. Each of them adds its findings to one
 * shared CompareReport, whose flag makes CompareBha stop after a level with differences. Records
 * are paired by index from 1 up, so the lengths of two lists are compared before their elements
 * are.
 */
#include "BhaCompare.h"

#include "ZqUtil32.h"

#include <algorithm>

namespace {
using ZqUtil32::ZqUBound;

// Leading and trailing blanks off, as the names are padded in the database.
std::string trimmedArrangementName(const std::string& name)
{
  const auto notBlank = [](char c) { return c != ' '; };
  const auto first = std::find_if(name.begin(), name.end(), notBlank);
  const auto last = std::find_if(name.rbegin(), name.rend(), notBlank).base();
  // For "  AB " first is at 2 and last at 4, which gives "AB". In a name of blanks only, first
  // reaches the end and last the beginning, so the test fails and the result is empty.
  return first < last ? std::string(first, last) : std::string();
}

// One report line: the parts, then a carriage return.
class CompareReport
{
public:
  explicit CompareReport(std::string& text) : myText(text) {}

  template <class... Parts> void line(const Parts&... parts)
  {
    (append(parts), ...);
    myText += '\r';
    myDifferent = true;
  }
  bool different() const { return myDifferent; }

private:
  void append(const char* text) { myText += text; }
  void append(int number) { myText += std::to_string(number); }

  // A reference to the caller's string, so the lines follow the heading already in it.
  std::string& myText;
  bool myDifferent = false;
};

bool isCircularSegment(std::int32_t kind)
{
  return kind == NodeShape::Arc || kind == NodeShape::TangentCircle;
}

void compareNodes(int b, const BulkheadRecord& first, const BulkheadRecord& second, CompareReport& report)
{
  // The count of the first outline also bounds the reads from the second. A mismatch therefore
  // ends this bulkhead's comparison, while the caller still goes on to the next bulkhead.
  const int count = ZqUBound(first.Outline);
  if (count != ZqUBound(second.Outline)) {
    report.line("Number of nodes in bulkhead ", b);
    return;
  }
  for (int n = 1; n <= count; ++n) {
    const NodeRecord& a = first.Outline[static_cast<std::size_t>(n)];
    const NodeRecord& c = second.Outline[static_cast<std::size_t>(n)];
    // A node gives at most one line: position hides segment kind, and kind hides radius. Positions
    // may differ within the 0.001 tolerance, but radii must be exactly equal and count only for
    // circular kinds.
    if (!ZqUtil32::IsSamePoint(a.y, a.z, c.y, c.z, 0.001f))
      report.line("Position of node ", n, " in bulkhead ", b);
    else if (a.Shape.Cur != c.Shape.Cur)
      report.line("Segment from node ", n - 1, " to node ", n, " in bulkhead ", b);
    else if (isCircularSegment(a.Shape.Cur) && a.Shape.R != c.Shape.R)
      report.line("Radius of the circular segment from node ", n - 1, " to node ", n, " in bulkhead ", b);
  }
}

void compareMembers(int b, const BulkheadRecord& first, const BulkheadRecord& second, CompareReport& report)
{
  const int count = ZqUBound(first.Members);
  if (count != ZqUBound(second.Members)) {
    report.line("Number of primary supporting members in bulkhead ", b);
    return;
  }
  for (int m = 1; m <= count; ++m) {
    const PrimaryMemberRecord& a = first.Members[static_cast<std::size_t>(m)];
    const PrimaryMemberRecord& c = second.Members[static_cast<std::size_t>(m)];
    // Orientation and coordinate are tested independently, so one member can give two lines.
    if (a.HV != c.HV)
      report.line("Orientation of primary supporting member  ", m, " of bulkhead ", b);
    if (a.Pos != c.Pos)
      report.line("Coordinate of primary supporting member  ", m, " of bulkhead ", b);
  }
}

void compareStiffeners(int b, const BulkheadRecord& first, const BulkheadRecord& second, CompareReport& report)
{
  const int count = ZqUBound(first.Stiffeners);
  if (count != ZqUBound(second.Stiffeners)) {
    report.line("Number of odinary stiffeners in bulkhead ", b);
    return;
  }
  for (int s = 1; s <= count; ++s)
    if (first.Stiffeners[static_cast<std::size_t>(s)].Pos != second.Stiffeners[static_cast<std::size_t>(s)].Pos)
      report.line("Coordinate of odinary stiffeners  ", s, " of bulkhead ", b);
}

void compareStrakes(int b, const BulkheadRecord& first, const BulkheadRecord& second, CompareReport& report)
{
  const int bands = ZqUBound(first.Bands);
  if (bands != ZqUBound(second.Bands)) {
    report.line("Number of strake band in bulkhead ", b);
    return;
  }
  for (int k = 1; k <= bands; ++k) {
    const StrakeBandRecord& a = first.Bands[static_cast<std::size_t>(k)];
    const StrakeBandRecord& c = second.Bands[static_cast<std::size_t>(k)];
    const int strakes = ZqUBound(a.Strakes);
    if (strakes != ZqUBound(c.Strakes)) {
      report.line("Number of strake in band ", k, " of bulkhead ", b);
      // Only this band is given up; the later bands of the bulkhead are still compared.
      continue;
    }
    for (int j = 1; j <= strakes; ++j)
      if (a.Strakes[static_cast<std::size_t>(j)].y != c.Strakes[static_cast<std::size_t>(j)].y)
        report.line("Coordinate of ", j, " strake in band ", k, " of bulkhead ", b);
  }
}
} // namespace

bool FIke2::CompareBha(const BhaRecord& first, const BhaRecord& second, std::string& report)
{
  // The caller's text is replaced, and the heading stands even when nothing differs. Only the
  // return value tells whether the arrangements agree.
  report = "Differences between ";
  report += trimmedArrangementName(first.Name);
  report += " and ";
  report += trimmedArrangementName(second.Name);
  report += " :\r";

  const int count = ZqUBound(first.Bulkheads);
  if (count != ZqUBound(second.Bulkheads)) {
    report += "Number of bulkheads";
    return false;
  }

  // Level by level: a level is compared only while the ones before it agree,
  // and then in every bulkhead, so that the report lists all differences of
  // the first level that has any.
  CompareReport lines(report);
  using Level = void (*)(int, const BulkheadRecord&, const BulkheadRecord&, CompareReport&);
  for (Level level : {&compareNodes, &compareMembers, &compareStiffeners, &compareStrakes}) {
    for (int b = 1; b <= count; ++b)
      level(b, first.Bulkheads[static_cast<std::size_t>(b)], second.Bulkheads[static_cast<std::size_t>(b)], lines);
    // Tested after the loop over the bulkheads, not inside it, so a difference in bulkhead 1 does
    // not hide those of the same level in bulkhead 2.
    if (lines.different())
      return false;
  }
  return true;
}
