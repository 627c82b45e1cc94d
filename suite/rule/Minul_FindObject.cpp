// The hit test of the section picture: which element of the section or of
// the run's results lies under a point, in a fixed order of kinds, each
// tested only while its drawing switch is on.
#include "CShear.h"
#include "GrKespDraw.h"
#include "GrKesp_Geometry.h"
#include "KespulState.h"
#include "MCompute.h"
#include "MHyperShared.h"
#include "Minul.h"
#include "Outils.h"
#include "ShearElements.h"
#include "ZqUtil32.h"

#include <cmath>
#include <functional>

namespace {
// Turns a point of the drawing into the first element found there, given as a kind, indexes and a
// value. FindObject builds one HitFinder over the caller's section, switches and results and runs
// its searches in turn; a search that finds something fills the hit and returns true, which ends
// the test. Searches along the plating project the point on a panel and compare the abscissa with
// zones, strakes or occurrences; nodes, welds and stiffeners are compared by coordinates. Many
// elements share one plating line, so the order of the searches decides which is reported.
constexpr int HitTestFailureText = 1088;

// One step of the test whose failure is told in the message list and
// skipped.
bool hitStep(const std::function<bool()>& step)
{
  // A step that throws counts as "nothing found", so the later kinds are still tried. Exceptions
  // not derived from std::exception pass through.
  try {
    return step();
  } catch (const std::exception& failure) {
    MHyperShared::TraceMessage(HitTestFailureText, {failure.what(), "FindObject"});
  }
  return false;
}

// Items are numbered from 1: index 0 and anything past the end give null. A list of size 4 has
// items 1 to 3.
template <class T> const T* hitItemOf(const std::vector<T>& list, int i)
{
  return i >= 1 && static_cast<std::size_t>(i) < list.size() ? &list[static_cast<std::size_t>(i)] : nullptr;
}

// The number of items of a list with its count, never past its end.
template <class T> int hitItemsOf(const std::vector<T>& list, int count)
{
  // Slot 0 is not an item, hence the size less one: a count of 5 with a vector of size 4 gives 3.
  // An empty vector gives -1 at most, and loops starting at 1 then do not run.
  return std::min<int>(count, static_cast<int>(list.size()) - 1);
}

// The unit shear values of an occurrence as the drawing library's shear
// element holds them: the net scantlings' ten, then the gross ones.
class HitFinder
{
public:
  HitFinder(const SectionRecord& section, const ViewOptions& view, const KespRule::RuleRunResults& run, float x, float y, float t)
      : s(section), v(view), r(run), x(x), y(y), t(t)
  {
  }

  int panels() const { return hitItemsOf(s.Panels, s.NPanels); }
  const PanelRecord& panel(int p) const { return s.Panels[static_cast<std::size_t>(p)]; }
  // The abscissa may be used only after a true result. The piece number YZToS also gives is not
  // needed here and is dropped.
  bool onPanel(int p, float& abscissa, float tolerance) const
  {
    std::int16_t piece = 0;
    return GrKesp::YZToS(panel(p), x, y, abscissa, &piece, tolerance);
  }
  // An empty list is reported like a missing one, so callers have a single null test to make.
  const OccurrenceList* occurrences(int p) const
  {
    const OccurrenceList* list = hitItemOf(r.Occurrences, p);
    return list && !list->empty() ? list : nullptr;
  }
  // The abscissa of occurrence i of panel p, when the panel's list has it.
  bool occurrenceS(int p, int i, float& abscissa) const
  {
    // Results name their ends by occurrence number, which may lie outside the list; the abscissa
    // is then left untouched and false is returned.
    const OccurrenceList* list = occurrences(p);
    const OccurrenceRecord* o = list ? hitItemOf(*list, i) : nullptr;
    if (o)
      abscissa = o->S;
    return o != nullptr;
  }
  const KespRule::PanelResultSet* results(int p) const { return hitItemOf(r.PanelResults, p); }

  // Panels and nodes are tried in rising order, so where two nodes lie within the tolerance the
  // one of the lower panel is returned.
  bool nodes(Minul::Hit& hit) const
  {
    for (int p = 1; p <= panels(); ++p) {
      const PanelRecord& pan = panel(p);
      for (int n = 1; n <= hitItemsOf(pan.Nodes, pan.Nnode); ++n) {
        const NodeRecord& node = pan.Nodes[static_cast<std::size_t>(n)];
        // A node without a number of its own is a copy: the one it copies is hit.
        if (node.Inter != 3 && ZqUtil32::IsSamePoint(node.y, node.z, x, y, t)) {
          hit = {2, static_cast<std::int16_t>(p), static_cast<std::int16_t>(n), 0, 0.0f};
          return true;
        }
      }
    }
    return false;
  }

  bool transverse(Minul::Hit& hit) const
  {
    for (int p = 1; p <= panels(); ++p) {
      float abscissa = 0.0f;
      if (!onPanel(p, abscissa, t))
        continue;
      const PanelRecord& pan = panel(p);
      for (int i = 1; i <= hitItemsOf(pan.Trans, pan.NTrans); ++i) {
        if (!MCompute::IsInZone(s.Panels, static_cast<std::int16_t>(p), abscissa, pan.Trans[static_cast<std::size_t>(i)], t))
          continue;
        // The zone itself is stored first as kind 7. spanOf replaces it with kind 16 only when it
        // finds a span, so a stiffening without a result is still hit.
        hit = {7, static_cast<std::int16_t>(p), static_cast<std::int16_t>(i), 0, 0.0f};
        if (v.ShowTransverseResults != 0)
          spanOf(p, i, abscissa, hit);
        return true;
      }
    }
    return false;
  }

  // The span of the transverse stiffening's result that holds the abscissa.
  void spanOf(int p, int i, float abscissa, Minul::Hit& hit) const
  {
    const KespRule::PanelResultSet* set = results(p);
    const KespRule::TransResult* result = set ? hitItemOf(set->Transverses, i) : nullptr;
    if (!result)
      return;
    for (int k = 1; k <= hitItemsOf(result->Spans, result->SpanCount); ++k) {
      const KespRule::TransSpanResult& span = result->Spans[static_cast<std::size_t>(k)];
      float from = 0.0f, to = 0.0f;
      // Both ends must exist in the occurrence list before the range is tested. With ends at 2.0
      // and 4.5, an abscissa of 3.1 gives that span. The section's own tolerance is used here, not
      // the wider or narrower one of the pick.
      if (occurrenceS(p, span.StartOccurrence, from) && occurrenceS(p, span.EndOccurrence, to) &&
          Outils::IsInRange(abscissa, from, to, s.Tolerance)) {
        hit = {16, static_cast<std::int16_t>(p), static_cast<std::int16_t>(i), static_cast<std::int16_t>(k), abscissa};
        return;
      }
    }
  }

  // One search serves special spans, work zones and deck loads: the member pointers choose the
  // panel's list and its count, and `value` gives the number to report. An empty `value` reports
  // 0.
  template <class Zone> bool zones(Minul::Hit& hit, std::int32_t kind, const std::vector<Zone> PanelRecord::*list, const std::int16_t PanelRecord::*count,
                                   const std::function<float(const Zone&)>& value) const
  {
    for (int p = 1; p <= panels(); ++p) {
      const PanelRecord& pan = panel(p);
      const std::vector<Zone>& items = pan.*list;
      // A list held without a count: every element it has.
      const int n = count ? hitItemsOf(items, pan.*count) : static_cast<int>(items.size()) - 1;
      float abscissa = 0.0f;
      // The count is tested first, which spares the projection for panels without such zones.
      if (n < 1 || !onPanel(p, abscissa, t))
        continue;
      for (int i = 1; i <= n; ++i) {
        const Zone& zone = items[static_cast<std::size_t>(i)];
        if (MCompute::IsInZone(s.Panels, static_cast<std::int16_t>(p), abscissa, zone, t)) {
          hit = {kind, static_cast<std::int16_t>(p), static_cast<std::int16_t>(i), 0, value ? value(zone) : 0.0f};
          return true;
        }
      }
    }
    return false;
  }

  bool shear(Minul::Hit& hit) const
  {
    // Only the current panel is searched, unlike the other searches, which go through all panels.
    const int p = s.CurPanel;
    const OccurrenceList* list = p >= 1 && p <= panels() ? occurrences(p) : nullptr;
    if (list == nullptr)
      return false;
    float abscissa = 0.0f;
    const bool on = onPanel(p, abscissa, t);
    // An element is named by its end occurrence k and starts at the occurrence j that
    // PreviousShearElement gives, so the first possible end is 2. For each k the plating is tested
    // before the diagram; the diagram of a lower k can therefore win over the plating of a higher
    // one.
    for (int k = 2; k < static_cast<int>(list->size()); ++k) {
      const int j = KespRule::CShear::PreviousShearElement(*list, k);
      const OccurrenceRecord& ok = (*list)[static_cast<std::size_t>(k)];
      const OccurrenceRecord& oj = (*list)[static_cast<std::size_t>(j)];
      // A third of the pick tolerance is used along the plating, so that a point near a joint
      // reaches less far into the neighbouring element.
      if (on && Outils::IsInRange(abscissa, ok.S, oj.S, t / 3.0f)) {
        hit = {13, static_cast<std::int16_t>(p), static_cast<std::int16_t>(k), 0, abscissa};
        return true;
      }
      if (inDiagram(oj, ok)) {
        // A point in the diagram may be off the plating and have no abscissa of its own, so the
        // middle of the element is reported: ends at 2.0 and 3.0 give 2.5.
        hit = {13, static_cast<std::int16_t>(p), static_cast<std::int16_t>(k), 0, (oj.S + ok.S) / 2.0f};
        return true;
      }
    }
    return false;
  }

  // The point lies inside the diagram drawn over the element from j to k:
  // near its middle, on the side the diagram is drawn, between the cuts
  // at both ends.
  bool inDiagram(const OccurrenceRecord& j, const OccurrenceRecord& k) const
  {
    const double value = GrKesp::ShearValue(KespRule::ShearElementOf(k), v.ShearComponent, 0, r.Global.Loads, 1.0f);
    // The signed height of the diagram: its size limits the distance, its sign tells the side. A
    // label offset of 0.02 and a value of 0.4 give 0.2.
    const double d = double(v.Sizes.LabelOffset) * value * 25.0;
    const float my = (j.Y + k.Y) / 2.0f, mz = (j.Z + k.Z) / 2.0f;
    // Written as a negated "less than" so that a value that is not a number is refused too. A zero
    // value gives a zero height and no hit.
    if (!(ZqUtil32::Distance(x, y, my, mz) < std::fabs(d)))
      return false;
    // The sign of the cross product tells the side of the line from j to k. With j at (0, 0), k at
    // (2, 0) and the point at (1, 0.1) it is 1 * 0 - 0.1 * 2 = -0.2, so the point is accepted only
    // for a negative height.
    const double cross = (double(x) - j.Y) * (double(k.Z) - j.Z) - (double(y) - j.Z) * (double(k.Y) - j.Y);
    // A point exactly on the line has no side. Without the zero test it would pass as being on the
    // negative one.
    if ((cross > 0.0) != (d > 0.0) || cross == 0.0)
      return false;
    // Both projections must be negative, so the tangents used, index 1 at j and index 2 at k, are
    // taken as pointing away from the element. With j at 0 and tangent -1, k at 2 and tangent +1,
    // a point at 1 gives -1 for both.
    const double before = (double(x) - j.Y) * j.TangentY[1] + (double(y) - j.Z) * j.TangentZ[1];
    const double after = (double(x) - k.Y) * j.TangentY[2] + (double(y) - k.Z) * j.TangentZ[2];
    return before < 0.0 && after < 0.0;
  }

  // A weld is the end point of a strake, the last strake of a panel included, and is reported with
  // the abscissa of that end.
  bool welds(Minul::Hit& hit) const
  {
    for (int p = 1; p <= panels(); ++p) {
      const PanelRecord& pan = panel(p);
      for (int k = 1; k <= hitItemsOf(pan.Strakes, pan.NStrake); ++k) {
        const StrakeRecord& strake = pan.Strakes[static_cast<std::size_t>(k)];
        if (ZqUtil32::IsSamePoint(strake.Yend, strake.Zend, x, y, t)) {
          hit = {6, static_cast<std::int16_t>(p), static_cast<std::int16_t>(k), 0, strake.Send};
          return true;
        }
      }
    }
    return false;
  }

  bool strakes(Minul::Hit& hit) const
  {
    for (int p = 1; p <= panels(); ++p) {
      float abscissa = 0.0f;
      if (!onPanel(p, abscissa, t))
        continue;
      const PanelRecord& pan = panel(p);
      // A strake stores only its end, so its start is the end of the one before, and the first
      // starts at 0. The strakes must be in rising order: with ends at 1.8 and 3.6, an abscissa of
      // 2.0 falls in strake 2. At a shared end the lower strake wins.
      float start = 0.0f;
      for (int k = 1; k <= hitItemsOf(pan.Strakes, pan.NStrake); ++k) {
        const StrakeRecord& strake = pan.Strakes[static_cast<std::size_t>(k)];
        if (Outils::IsInRange(abscissa, start, strake.Send, s.Tolerance)) {
          // The value is the strake's `Th`; when eppOf finds a plate panel the hit becomes kind 14
          // and the value the abscissa. Readers of the value must look at the kind first.
          hit = {3, static_cast<std::int16_t>(p), static_cast<std::int16_t>(k), 0, strake.Th};
          if (v.ShowStrakeResults != 0)
            eppOf(p, k, abscissa, hit);
          return true;
        }
        start = strake.Send;
      }
    }
    return false;
  }

  // The elementary plate panel of the strake's result that holds the abscissa.
  void eppOf(int p, int k, float abscissa, Minul::Hit& hit) const
  {
    const KespRule::PanelResultSet* set = results(p);
    const KespRule::StrakeResult* result = set ? hitItemOf(set->Strakes, k) : nullptr;
    if (!result)
      return;
    for (int e = 1; e <= hitItemsOf(result->Epps, result->EppCount); ++e) {
      const KespRule::EppRecord& epp = result->Epps[static_cast<std::size_t>(e)];
      float from = 0.0f, to = 0.0f;
      // A plate panel whose end occurrences are not both in the list is passed over, and the
      // strake hit stays as it was.
      if (occurrenceS(p, epp.Occdeb, from) && occurrenceS(p, epp.Occfin, to) && Outils::IsInRange(abscissa, from, to, s.Tolerance)) {
        hit = {14, static_cast<std::int16_t>(p), static_cast<std::int16_t>(k), static_cast<std::int16_t>(e), abscissa};
        return;
      }
    }
  }

  bool stiffeners(Minul::Hit& hit) const
  {
    for (int p = 1; p <= panels(); ++p) {
      const PanelRecord& pan = panel(p);
      for (int g = 1; g <= hitItemsOf(pan.Groups, pan.Nstigr); ++g) {
        const StiffGroupRecord& group = pan.Groups[static_cast<std::size_t>(g)];
        for (int k = 1; k <= hitItemsOf(group.Stiffeners, group.Nstiff); ++k) {
          const StiffenerCalc& c = group.Stiffeners[static_cast<std::size_t>(k)].Calc;
          // The stiffener is hit along its whole line from its foot to its top, so the point need
          // not be near the plating. Index holds the group and Sub the place in it.
          if (ZqUtil32::IsPointInSegment(c.Y, c.Z, c.YTop, c.ZTop, x, y, t)) {
            hit = {5, static_cast<std::int16_t>(p), static_cast<std::int16_t>(g), static_cast<std::int16_t>(k), c.S};
            return true;
          }
        }
      }
    }
    return false;
  }

  bool corrugationStiffeners(Minul::Hit& hit) const
  {
    for (int p = 1; p <= panels(); ++p) {
      const std::vector<StiffenerRecord>& list = panel(p).PanStiffeners;
      // This list has no count beside it, so its size is the bound.
      for (int k = 1; k < static_cast<int>(list.size()); ++k) {
        const StiffenerCalc& c = list[static_cast<std::size_t>(k)].Calc;
        if (ZqUtil32::IsPointInSegment(c.Y, c.Z, c.YTop, c.ZTop, x, y, t)) {
          hit = {15, static_cast<std::int16_t>(p), static_cast<std::int16_t>(k), 0, c.S};
          return true;
        }
      }
    }
    return false;
  }

  bool panelUnderPoint(Minul::Hit& hit) const
  {
    for (int p = 1; p <= panels(); ++p) {
      float abscissa = 0.0f;
      if (onPanel(p, abscissa, t)) {
        hit = {1, static_cast<std::int16_t>(p), 0, 0, abscissa};
        return true;
      }
    }
    return false;
  }

  bool compartmentLabels(Minul::Hit& hit) const
  {
    for (int c = 1; c <= hitItemsOf(s.Compartments, s.NComp); ++c) {
      const CompartmentRecord& compartment = s.Compartments[static_cast<std::size_t>(c)];
      // Labels are found within three times the tolerance. A compartment belongs to no single
      // panel, so its hit has panel 0.
      if (ZqUtil32::IsSamePoint(compartment.VcoG[6], compartment.VcoG[7], x, y, 3.0f * t)) {
        hit = {4, 0, static_cast<std::int16_t>(c), 0, 0.0f};
        return true;
      }
    }
    return false;
  }

  bool compartmentBoundaries(Minul::Hit& hit) const
  {
    for (int c = 1; c <= hitItemsOf(s.Compartments, s.NComp); ++c) {
      const CompartmentRecord& compartment = s.Compartments[static_cast<std::size_t>(c)];
      for (std::size_t k = 1; k < compartment.Contour.size(); ++k) {
        const CompartmentStretch& stretch = compartment.Contour[k];
        float abscissa = 0.0f;
        // The panel number comes from the contour, and panel() does not check its index, so the
        // range must be tested before onPanel is called.
        if (stretch.Ipan < 1 || stretch.Ipan > panels() || !onPanel(stretch.Ipan, abscissa, 3.0f * t))
          continue;
        // The two ends of the stretch are put in the form the zone test takes, so that a stretch
        // covering part of a panel is not hit on the rest of it.
        ZoneLimits limits;
        limits.Ipan1 = stretch.Ipan1;
        limits.Inod1 = stretch.Inod1;
        limits.Ipan2 = stretch.Ipan2;
        limits.Inod2 = stretch.Inod2;
        if (MCompute::IsInZone(s.Panels, stretch.Ipan, abscissa, limits, 3.0f * t)) {
          hit = {4, 0, static_cast<std::int16_t>(c), 0, 0.0f};
          return true;
        }
      }
    }
    return false;
  }

private:
  // References, not copies: the finder is valid only while FindObject's arguments are, and is not
  // to be kept after the call.
  const SectionRecord& s;
  const ViewOptions& v;
  const KespRule::RuleRunResults& r;
  // x is compared with the section's Y and y with its Z.
  float x, y, t;
};
} // namespace

Minul::Hit Minul::FindObject(float x, float y, float tolerance, const SectionRecord& section, const ViewOptions& view,
                             const KespRule::RuleRunResults& results, std::int32_t viewKind, std::int32_t mouseMode)
{
  Hit hit;
  const HitFinder find(section, view, results, x, y, tolerance);
  // Without panels nothing is tested, compartments included.
  if (find.panels() < 1)
    return hit;
  if (view.Nodes != 0 && hitStep([&] { return find.nodes(hit); }))
    return hit;
  // Nodes and panels can be hit in the other mouse modes too; the kinds in this block only in the
  // pick mode.
  if (mouseMode == Kespul::MousePick) {
    if (view.Transverse != 0 && hitStep([&] { return find.transverse(hit); }))
      return hit;
    if (view.SpecialSpans != 0 && hitStep([&] {
          return find.zones<SpecialSpanRecord>(hit, 8, &PanelRecord::Spans, &PanelRecord::NSpan,
                                              [](const SpecialSpanRecord& span) { return span.SpanS; });
        }))
      return hit;
    // The transverse scantling view's zone list, held without a count.
    if (view.WorkZones3 != 0 && hitStep([&] { return find.zones<WorkZoneRecord>(hit, 10, &PanelRecord::Work3, nullptr, {}); }))
      return hit;
    if (view.ShowShearFlow != 0 && hitStep([&] { return find.shear(hit); }))
      return hit;
    if (view.DeckLoads != 0 &&
        hitStep([&] { return find.zones<DeckLoadRecord>(hit, 9, &PanelRecord::DeckLoads, &PanelRecord::NDeckL, {}); }))
      return hit;
    // With the plate panels shown, a strake's end belongs to the plate panels.
    if (view.Welding != 0 && view.ShowStrakeResults == 0 && hitStep([&] { return find.welds(hit); }))
      return hit;
    if (view.Strakes != 0 && viewKind != 2 && hitStep([&] { return find.strakes(hit); }))
      return hit;
    if (view.Stiffeners != 0 && hitStep([&] { return find.stiffeners(hit); }))
      return hit;
    if (view.ShowSpecialStiffeners != 0 && hitStep([&] { return find.corrugationStiffeners(hit); }))
      return hit;
  }
  // Panels come after the kinds lying on their line, which they would otherwise hide. In view kind
  // 5 they are left out, since a panel hit would keep the compartment boundaries below from being
  // reached.
  if (viewKind != 5 && hitStep([&] { return find.panelUnderPoint(hit); }))
    return hit;
  if (view.Compartments != 0) {
    if (hitStep([&] { return find.compartmentLabels(hit); }))
      return hit;
    if (viewKind == 5 && hitStep([&] { return find.compartmentBoundaries(hit); }))
      return hit;
  }
  // A new hit, not `hit`: a step that failed after filling it, such as transverse throwing in
  // spanOf, may have left values there.
  return Hit{};
}
