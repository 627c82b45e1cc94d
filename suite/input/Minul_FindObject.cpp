// The hit test of the section view: which object of the section lies under
// a point of the drawing, in a fixed order of kinds.
#include "GrKesp_Geometry.h"
#include "KespInState.h"
#include "MCompute.h"
#include "MHyperShared.h"
#include "Minul.h"
#include "SuiteProgram.h"
#include "ZqUtil32.h"

#include <functional>

namespace {
constexpr int FindObjectFailure = 1088;

struct ObjectHit
{
  std::int32_t kind = Minul::NothingFound;
  int panel = 0, index = 0, subIndex = 0;
  float value = 0.0f;
};

// A step whose failure is skipped (and told under "/d").
bool triedStep(const std::function<bool()>& step)
{
  try {
    return step();
  } catch (const std::exception& failure) {
    if (Kespin::state().DebugMode || SuiteProgram::state().DebugMode)
      MHyperShared::TraceMessage(FindObjectFailure, {failure.what(), "FindObject"});
  }
  return false;
}

template <class F> void forEachItem(int count, std::size_t size, F f)
{
  for (int i = 1; i <= count && static_cast<std::size_t>(i) < size; ++i)
    if (f(i))
      return;
}

class ObjectFinder
{
public:
  ObjectFinder(const SectionRecord& section, float x, float y, float t) : s(section), x(x), y(y), t(t) {}

  // The panel's abscissa of the point, when the point lies on it.
  bool onPanel(int p, float& abscissa, float tolerance, std::int16_t* piece = nullptr) const
  {
    std::int16_t ignored = 0;
    return GrKesp::YZToS(panel(p), x, y, abscissa, piece ? piece : &ignored, tolerance);
  }
  const PanelRecord& panel(int p) const { return s.Panels[static_cast<std::size_t>(p)]; }
  int panels() const { return std::min<int>(s.NPanels, static_cast<int>(s.Panels.size()) - 1); }

  bool nodes(ObjectHit& hit) const
  {
    bool found = false;
    forEachItem(panels(), s.Panels.size(), [&](int p) {
      const PanelRecord& pan = panel(p);
      forEachItem(pan.Nnode, pan.Nodes.size(), [&](int n) {
        const NodeRecord& node = pan.Nodes[static_cast<std::size_t>(n)];
        // A copy is never hit, so that the node it copies is.
        found = node.Inter != 3 && ZqUtil32::IsSamePoint(node.y, node.z, x, y, t);
        if (found)
          hit = {Minul::NodeFound, p, n, 0, 0.0f};
        return found;
      });
      return found;
    });
    return found;
  }

  template <class Zone>
  bool zones(ObjectHit& hit, std::int32_t kind, const std::vector<Zone> PanelRecord::*list, const std::int16_t PanelRecord::*count,
             const std::function<float(const Zone&)>& value) const
  {
    bool found = false;
    forEachItem(panels(), s.Panels.size(), [&](int p) {
      float abscissa = 0.0f;
      if (!onPanel(p, abscissa, t))
        return false;
      const PanelRecord& pan = panel(p);
      const std::vector<Zone>& items = pan.*list;
      forEachItem(pan.*count, items.size(), [&](int i) {
        const Zone& zone = items[static_cast<std::size_t>(i)];
        found = MCompute::IsInZone(s.Panels, static_cast<std::int16_t>(p), abscissa, zone, t);
        if (found)
          hit = {kind, p, i, 0, value ? value(zone) : 0.0f};
        return found;
      });
      return found;
    });
    return found;
  }

  bool weldJoints(ObjectHit& hit) const
  {
    bool found = false;
    forEachItem(panels(), s.Panels.size(), [&](int p) {
      const PanelRecord& pan = panel(p);
      forEachItem(pan.NStrake, pan.Strakes.size(), [&](int k) {
        const StrakeRecord& strake = pan.Strakes[static_cast<std::size_t>(k)];
        found = ZqUtil32::IsSamePoint(strake.Yend, strake.Zend, x, y, t);
        if (found)
          hit = {Minul::WeldJointFound, p, k, 0, strake.Send};
        return found;
      });
      return found;
    });
    return found;
  }

  bool strakes(ObjectHit& hit) const
  {
    bool found = false;
    forEachItem(panels(), s.Panels.size(), [&](int p) {
      float abscissa = 0.0f;
      if (!onPanel(p, abscissa, t))
        return false;
      const PanelRecord& pan = panel(p);
      float start = 0.0f;
      forEachItem(pan.NStrake, pan.Strakes.size(), [&](int k) {
        const StrakeRecord& strake = pan.Strakes[static_cast<std::size_t>(k)];
        // Each end widened by the section's tolerance: a point on a
        // boundary belongs to the lower strake.
        found = abscissa >= start - s.Tolerance && abscissa <= strake.Send + s.Tolerance;
        if (found)
          hit = {Minul::StrakeFound, p, k, 0, strake.Th};
        start = strake.Send;
        return found;
      });
      return found;
    });
    return found;
  }

  bool stiffeners(ObjectHit& hit) const
  {
    bool found = false;
    forEachItem(panels(), s.Panels.size(), [&](int p) {
      const PanelRecord& pan = panel(p);
      forEachItem(pan.Nstigr, pan.Groups.size(), [&](int g) {
        const StiffGroupRecord& group = pan.Groups[static_cast<std::size_t>(g)];
        forEachItem(group.Nstiff, group.Stiffeners.size(), [&](int k) {
          const StiffenerCalc& c = group.Stiffeners[static_cast<std::size_t>(k)].Calc;
          found = ZqUtil32::IsPointInSegment(c.Y, c.Z, c.YTop, c.ZTop, x, y, t);
          if (found)
            hit = {Minul::StiffenerFound, p, g, k, c.S};
          return found;
        });
        return found;
      });
      return found;
    });
    return found;
  }

  bool panelUnderPoint(ObjectHit& hit) const
  {
    bool found = false;
    forEachItem(panels(), s.Panels.size(), [&](int p) {
      float abscissa = 0.0f;
      std::int16_t piece = 0;
      found = onPanel(p, abscissa, t, &piece);
      if (found)
        hit = {Minul::PanelFound, p, piece, 0, abscissa};
      return found;
    });
    return found;
  }

  bool compartmentLabels(ObjectHit& hit) const
  {
    bool found = false;
    forEachItem(s.NComp, s.Compartments.size(), [&](int c) {
      const CompartmentRecord& compartment = s.Compartments[static_cast<std::size_t>(c)];
      found = ZqUtil32::IsSamePoint(compartment.VcoG[6], compartment.VcoG[7], x, y, 3.0f * t);
      if (found)
        hit = {Minul::CompartmentFound, 0, c, 0, 0.0f};
      return found;
    });
    return found;
  }

  bool compartmentBoundaries(ObjectHit& hit) const
  {
    bool found = false;
    forEachItem(s.NComp, s.Compartments.size(), [&](int c) {
      const CompartmentRecord& compartment = s.Compartments[static_cast<std::size_t>(c)];
      for (std::size_t k = 1; k < compartment.Contour.size() && !found; ++k) {
        const CompartmentStretch& stretch = compartment.Contour[k];
        if (stretch.Ipan < 1 || stretch.Ipan > panels())
          continue;
        float abscissa = 0.0f;
        if (!onPanel(stretch.Ipan, abscissa, 3.0f * t))
          continue;
        ZoneLimits limits;
        limits.Ipan1 = stretch.Ipan1;
        limits.Inod1 = stretch.Inod1;
        limits.Ipan2 = stretch.Ipan2;
        limits.Inod2 = stretch.Inod2;
        found = MCompute::IsInZone(s.Panels, stretch.Ipan, abscissa, limits, 3.0f * t);
      }
      if (found)
        hit = {Minul::CompartmentFound, 0, c, 0, 0.0f};
      return found;
    });
    return found;
  }

private:
  const SectionRecord& s;
  float x, y, t;
};
} // namespace

std::int32_t Minul::FindObject(float x, float y, int& panel, int& index, int& subIndex, float& value, float tolerance)
{
  panel = index = subIndex = 0;
  const Kespin::State& state = Kespin::state();
  const SectionRecord& section = state.Section;
  if (section.NPanels < 1)
    return NothingFound;
  const ViewOptions& shown = state.View;
  const std::int32_t mode = state.MouseMode;
  const std::int32_t kind = state.ObjectKind;
  const ObjectFinder finder(section, x, y, tolerance);
  ObjectHit hit;
  const auto found = [&] {
    panel = hit.panel;
    index = hit.index;
    subIndex = hit.subIndex;
    value = hit.value;
    return hit.kind;
  };

  if (shown.Nodes != 0 && mode != Kespin::MouseIntersectY && mode != Kespin::MouseIntersectZ &&
      triedStep([&] { return finder.nodes(hit); }))
    return found();
  if (mode == Kespin::MouseSelect) {
    if (shown.Transverse != 0 &&
        triedStep([&] { return finder.zones<TransStiffRecord>(hit, TransverseFound, &PanelRecord::Trans, &PanelRecord::NTrans, {}); }))
      return found();
    if (shown.SpecialSpans != 0 && triedStep([&] {
          return finder.zones<SpecialSpanRecord>(hit, SpecialSpanFound, &PanelRecord::Spans, &PanelRecord::NSpan,
                                                 [](const SpecialSpanRecord& span) { return span.SpanL; });
        }))
      return found();
    if (shown.DeckLoads != 0 &&
        triedStep([&] { return finder.zones<DeckLoadRecord>(hit, DeckLoadFound, &PanelRecord::DeckLoads, &PanelRecord::NDeckL, {}); }))
      return found();
    // The strake result views keep their own picking of strake ends.
    if (shown.Welding != 0 && shown.ShowStrakeResults == 0 && triedStep([&] { return finder.weldJoints(hit); }))
      return found();
    if (shown.Strakes != 0 && kind != Kespin::KindNodes && triedStep([&] { return finder.strakes(hit); }))
      return found();
    if (shown.Stiffeners != 0 && triedStep([&] { return finder.stiffeners(hit); }))
      return found();
  }
  if (kind != Kespin::KindCompartments && triedStep([&] { return finder.panelUnderPoint(hit); }))
    return found();
  if (shown.Compartments != 0) {
    if (triedStep([&] { return finder.compartmentLabels(hit); }))
      return found();
    if (kind == Kespin::KindCompartments && triedStep([&] { return finder.compartmentBoundaries(hit); }))
      return found();
  }
  return NothingFound;
}
