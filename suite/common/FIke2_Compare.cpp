// The comparison of a survey section with its as-built reference: a full
// reassessment looks the as-built values up at the survey section's indices,
// so the two must have the same structure.

#include "FIke2.h"
#include "MCompute.h"
#include "Outils.h"
#include "SectionRecord.h"
#include "ZqUtil32.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {
constexpr float PointTolerance = 0.001f;
const std::string Cr = "\r";

// The items 1..count of a list, count limited to what the list holds.
template <class T> std::size_t itemsOf(std::int16_t count, const std::vector<T>& list)
{
  // The stored count and the list may disagree, so the count is held between 0 and the last index.
  // A count of 5 on a list with items 1 to 3 gives 3, and a negative count gives 0, so loops up to
  // the result stay inside the list.
  return static_cast<std::size_t>(std::clamp<int>(count, 0, SuiteList::upperBound(list)));
}

std::string num(std::size_t n)
{
  return std::to_string(n);
}

bool sameCorrugation(const NodeShape& a, const NodeShape& b)
{
  // A node without corrugation data is compared as if it had a default record. Two nodes without
  // data therefore agree, and so does one without data against one whose data equal the defaults.
  const CorrugationRecord none;
  const CorrugationRecord& x = a.Corr ? *a.Corr : none;
  const CorrugationRecord& y = b.Corr ? *b.Corr : none;
  return Outils::IsZero(x.x0 - y.x0) && Outils::IsZero(x.h0 - y.h0) && Outils::IsZero(x.x1 - y.x1) && Outils::IsZero(x.x2 - y.x2) &&
         Outils::IsZero(x.h1 - y.h1) && x.Ncorr == y.Ncorr;
}

// The line of the first check two nodes fail, "" when they agree.
std::string nodeDifference(const NodeRecord& a, const NodeRecord& b, std::size_t n, std::size_t p)
{
  // The shape kept in a node describes the segment that ends there, so a difference at node 3 of
  // panel 2 reads "from node 2 to node 3 in panel 2".
  const std::string segment = " from node " + std::to_string(int(n) - 1) + " to node " + num(n) + " in panel " + num(p);
  if (!ZqUtil32::IsSamePoint(a.y, a.z, b.y, b.z, PointTolerance))
    return "Position of node " + num(n) + " in panel " + num(p);
  if (a.Shape.Cur != b.Shape.Cur)
    return "Segment" + segment;
  // The radius is compared just for the circular shapes and the corrugation data just for the
  // corrugated one, so leftover values on other segments do not count as a difference. The shapes
  // themselves are known to be equal at this point.
  const bool circular = a.Shape.Cur == NodeShape::Arc || a.Shape.Cur == NodeShape::TangentCircle;
  if (circular && a.Shape.R != b.Shape.R)
    return "Radius of the circular segment" + segment;
  if (a.Shape.Cur == NodeShape::Corrugation && !sameCorrugation(a.Shape, b.Shape))
    return "Data of the corrugated segment" + segment;
  return "";
}

std::string stiffenerDifference(const StiffenerRecord& a, const StiffenerRecord& b, std::size_t p)
{
  // The stiffener is named by the absolute number it has in the survey section, not by its place
  // in the group that the loop runs over.
  const std::string where = " of the longitudinal stiffener " + std::to_string(a.AbsNo) + " in panel " + num(p);
  if (a.Scant.Type != b.Scant.Type)
    return "Type" + where;
  if (!MCompute::SharesStiffenerPoint(a, b, PointTolerance))
    return "Position" + where;
  return "";
}

bool sameLimits(const ZoneLimits& a, const ZoneLimits& b)
{
  // Taking both sides as ZoneLimits narrows the comparison to the limits, so that transverse
  // stiffeners and span zones can share it while their other values are checked separately.
  return a == b;
}

std::string transDifference(const TransStiffRecord& a, const TransStiffRecord& b, std::size_t k, std::size_t p)
{
  // Types, spacing, location and side are checked in this order and the first mismatch is
  // returned, so one stiffener gives at most one line even if several of its values differ.
  const std::string where = " of the transverse stiffener " + num(k) + " of panel " + num(p);
  for (std::size_t s = 1; s < a.Scant.size(); ++s)
    if (a.Scant[s].Type != b.Scant[s].Type)
      return "Type" + where;
  if (!Outils::IsZero(a.Spac - b.Spac))
    return "Spacing" + where;
  if (!sameLimits(a, b))
    return "Location" + where;
  if (a.Side != b.Side)
    return "Side" + where;
  return "";
}

std::string spanDifference(const SpecialSpanRecord& a, const SpecialSpanRecord& b, std::size_t k, std::size_t p)
{
  const std::string where = " of the special span zone " + num(k) + " of panel " + num(p);
  if (!sameLimits(a, b))
    return "Location" + where;
  if (!Outils::IsZero(a.SpanS - b.SpanS) || !Outils::IsZero(a.SpanL - b.SpanL))
    return "Value of span" + where;
  return "";
}

// Adds a line per element that differs; true when one did.
class Report
{
public:
  explicit Report(std::string& text) : text(text) {}
  void add(const std::string& line)
  {
    // The difference functions return an empty text for elements that agree, so their result can
    // be passed here without a test.
    if (line.empty())
      return;
    text += line + Cr;
    found = true;
  }
  // Once set it stays set. CompareSections reads it after a level has gone through all the panels
  // and stops if any of them had a difference.
  bool found = false;

private:
  std::string& text;
};

// One level of the comparison: `panel` reports the differences of panel p.
using Level = std::function<void(const PanelRecord&, const PanelRecord&, std::size_t, Report&)>;

void nodesOf(const PanelRecord& a, const PanelRecord& b, std::size_t p, Report& report)
{
  // Elements are paired by index, so with different counts the pairs would no longer match. The
  // count is then reported alone and this panel's nodes are skipped; the other lists of a panel
  // are handled the same way.
  if (a.Nnode != b.Nnode)
    return report.add("Number of nodes in panel " + num(p));
  for (std::size_t n = 1; n <= std::min(itemsOf(a.Nnode, a.Nodes), itemsOf(b.Nnode, b.Nodes)); ++n)
    report.add(nodeDifference(a.Nodes[n], b.Nodes[n], n, p));
}

void stiffenersOf(const PanelRecord& a, const PanelRecord& b, std::size_t p, Report& report)
{
  if (a.Nstigr != b.Nstigr)
    return report.add("Number of longitudinal stiffeners groups in panel " + num(p));
  for (std::size_t g = 1; g <= std::min(itemsOf(a.Nstigr, a.Groups), itemsOf(b.Nstigr, b.Groups)); ++g) {
    const StiffGroupRecord& ga = a.Groups[g];
    const StiffGroupRecord& gb = b.Groups[g];
    // Unequal counts skip just this group. The remaining groups are still paired and compared.
    if (ga.Nstiff != gb.Nstiff) {
      report.add("Number of stiffeners in group " + num(g) + " of panel " + num(p));
      continue;
    }
    for (std::size_t s = 1; s <= std::min(itemsOf(ga.Nstiff, ga.Stiffeners), itemsOf(gb.Nstiff, gb.Stiffeners)); ++s)
      report.add(stiffenerDifference(ga.Stiffeners[s], gb.Stiffeners[s], p));
  }
}

void strakesOf(const PanelRecord& a, const PanelRecord& b, std::size_t p, Report& report)
{
  if (a.NStrake != b.NStrake)
    return report.add("Number of strakes in panel " + num(p));
  // Both end coordinates are compared as one point within the tolerance; other strake data play no
  // part in the result.
  for (std::size_t k = 1; k <= std::min(itemsOf(a.NStrake, a.Strakes), itemsOf(b.NStrake, b.Strakes)); ++k)
    if (!ZqUtil32::IsSamePoint(a.Strakes[k].Yend, a.Strakes[k].Zend, b.Strakes[k].Yend, b.Strakes[k].Zend, PointTolerance))
      report.add("Position of the welding joint " + num(k) + " of panel " + num(p));
}

void transOf(const PanelRecord& a, const PanelRecord& b, std::size_t p, Report& report)
{
  if (a.NTrans != b.NTrans)
    return report.add("Number of transverse stiffeners in panel " + num(p));
  for (std::size_t k = 1; k <= std::min(itemsOf(a.NTrans, a.Trans), itemsOf(b.NTrans, b.Trans)); ++k)
    report.add(transDifference(a.Trans[k], b.Trans[k], k, p));
}

void spansOf(const PanelRecord& a, const PanelRecord& b, std::size_t p, Report& report)
{
  if (a.NSpan != b.NSpan)
    return report.add("Number of special span zones in panel " + num(p));
  for (std::size_t k = 1; k <= std::min(itemsOf(a.NSpan, a.Spans), itemsOf(b.NSpan, b.Spans)); ++k)
    report.add(spanDifference(a.Spans[k], b.Spans[k], k, p));
}
} // namespace

// Returns true when the two sections have the same structure. The text starts with its heading in
// either case, so the caller has to go by the result and not by whether the text is empty.
bool FIke2::CompareSections(const SectionRecord& section, const SectionRecord& reference, std::string& text)
{
  text = "Differences between " + Outils::Trim(section.Main.Name) + " and " + Outils::Trim(reference.Main.Name) + " :" + Cr;
  // Without the same number of panels there is nothing to pair, so the comparison ends here.
  if (section.NPanels != reference.NPanels) {
    text += "Number of panels";
    return false;
  }
  // The levels run from the panel's span and nodes to what is fitted on the panel. A lambda stands
  // for the first one, as a single value per panel needs no loop.
  const std::vector<Level> levels = {
      [](const PanelRecord& a, const PanelRecord& b, std::size_t p, Report& report) {
        if (!Outils::IsZero(a.SpanS - b.SpanS))
          report.add("Span value in panel " + num(p));
      },
      nodesOf, stiffenersOf, strakesOf, transOf, spansOf};
  const std::size_t panels = std::min(itemsOf(section.NPanels, section.Panels), itemsOf(reference.NPanels, reference.Panels));
  Report report(text);
  // Each level goes through all the panels before the next one starts. If nodes differ in panels 1
  // and 3, both are listed, and the stiffeners and later levels are left out of the report.
  for (const Level& level : levels) {
    for (std::size_t p = 1; p <= panels; ++p)
      level(section.Panels[p], reference.Panels[p], p, report);
    if (report.found)
      return false;
  }
  return true;
}
