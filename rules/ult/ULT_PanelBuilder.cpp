/*
 * Cuts a panel, along its running coordinate s in metres, into zones of stiffener plating, hard
 * corners, parts claimed by a neighbouring panel's stiffeners, and plain plating in short pieces.
 * Stiffener plating is laid out first; curved walls and tie points add hard corners, which then
 * give way to stiffener plating and to claims from next door. Gap filling and the coverage check
 * read the resulting sets, so they must follow the trimming. The searches rely on zones sorted by
 * start, so a step that moves starts in place needs a reorder before the next search.
 */
#include "ULT_PanelBuilder.h"

#include "SM_GeomYZ.h"
#include "SM_GeomYZ_ArcSegment.h"
#include "SM_Tech_Epp.h"
#include "SM_Tech_LongStiffener.h"
#include "SM_Tech_Node.h"
#include "SM_Tech_Panel.h"
#include "SM_Tech_Strake.h"
#include "SM_Tech_Wall.h"
#include "SM_Tech_WeldJoint.h"
#include "TextException.h"
#include "ULT_Common.h"
#include "__mlException.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {
// Pieces of gap plating and of curved walls are kept shorter than this, m.
constexpr double PieceLength = 0.1;
// Half the breadth of a hard corner at a plate junction, m.
constexpr double HalfHardCorner = 0.5;
// Pieces of one kind a panel may be cut into: a kilometre of plating in
// pieces of 0.1 m, far more than the longest panel of a ship's section. A
// panel that needs more has a wrong dimension, and cutting it would take
// memory and time without bound.
constexpr std::size_t MaxPiecesPerPanel = 10000;

bool byS1(const ULT_zone& a, const ULT_zone& b)
{
  return a.s1 < b.s1;
}

// The range of s of every curved wall of the panel, in wall order.
std::vector<ULT_PanelBuilder::Range> arcRanges(const SM_Tech_Panel& panel)
{
  // A pair follows the arc's own direction and may run downwards; __trimZone and __splitIntoZones
  // put it in order themselves.
  std::vector<ULT_PanelBuilder::Range> ranges;
  for (const SM_Tech_Wall* wall : panel.getWallList())
    if (const auto* arc = dynamic_cast<const SM_GeomYZ_ArcSegment*>(wall->segment()))
      ranges.emplace_back(panel.sAtPoint(arc->P1()), panel.sAtPoint(arc->P2()));
  return ranges;
}

SM_GeomYZ_Point pointAt(const SM_Tech_Panel& panel, double s)
{
  return panel.pointAtS(s, panel.pointAtZero());
}

std::string zoneText(double a, double b, const char* what, const SM_Tech_Panel& panel)
{
  std::string text("Preparation of Ultimate Strength data failed : Zone from s=");
  return text.append(ULT_Common::streamText(a)).append(" to s=").append(ULT_Common::streamText(b)).append(what).append(
      std::to_string(panel.Id()));
}
} // namespace

// ---------------------------------------------------------------- zone sets and ranges

bool ULT_PanelBuilder::__insert(ZoneSet& set, const ULT_zone& zone)
{
  // Relies on the set being sorted. A zone with exactly the same start is refused, not merged, and
  // the set stays as it was.
  const auto at = std::lower_bound(set.begin(), set.end(), zone, byS1);
  if (at != set.end() && at->s1 == zone.s1)
    return false;
  set.insert(at, zone);
  return true;
}

void ULT_PanelBuilder::__reorder(ZoneSet& set)
{
  std::stable_sort(set.begin(), set.end(), byS1);
}

void ULT_PanelBuilder::__removeEmptyZones(ZoneSet& set)
{
  std::erase_if(set, [](const ULT_zone& z) { return std::fabs(z.s1 - z.s2) < SM_GeomYZ::Confusion_Epsilon; });
}

bool ULT_PanelBuilder::__contains(const SM_Tech_Panel& panel, const ULT_zone& zone, const SM_GeomYZ_Point& point)
{
  double s = 0.0;
  try {
    s = panel.sAtPoint(point);
  } catch (const TextException&) {
    return false;
  }
  return SM_Tech_Panel::areIntersecting(zone.s1, zone.s2, s, s);
}

bool ULT_PanelBuilder::__overlap(double a1, double a2, double b1, double b2)
{
  // Zones that only touch, or overlap by no more than the tolerance, do not count; the loops that
  // trim until no overlap is left can end because of this.
  return SM_Tech_Panel::lengthIntersecting(a1, a2, b1, b2) > SM_GeomYZ::Confusion_Epsilon;
}

void ULT_PanelBuilder::__clamp(ULT_zone& zone, double sEnd)
{
  zone.s1 = std::clamp(zone.s1, 0.0, sEnd);
  zone.s2 = std::clamp(zone.s2, 0.0, sEnd);
}

void ULT_PanelBuilder::__trimZone(const SM_Tech_Panel& panel, ULT_zone& Z, double w1, double w2)
{
  if (Z.s1 > Z.s2)
    std::swap(Z.s1, Z.s2);
  const double lo = std::min(w1, w2);
  const double hi = std::max(w1, w2);
  const auto inZ = [&Z](double w) { return w >= Z.s1 - SM_GeomYZ::Confusion_Epsilon && w <= Z.s2 + SM_GeomYZ::Confusion_Epsilon; };
  // Z = [2, 3] keeps [2, 2.6] against [2.6, 3.4] and [2.3, 3] against [1.5, 2.3]; covered by [1,
  // 4] it shrinks to nothing at its own point. The lower limit is tried first, so against [2.4,
  // 2.6] only [2, 2.4] is kept and the part beyond is given up.
  if (inZ(lo))
    Z.s2 = lo;
  else if (inZ(hi))
    Z.s1 = hi;
  else if (Z.s1 >= lo - SM_GeomYZ::Confusion_Epsilon && Z.s2 <= hi + SM_GeomYZ::Confusion_Epsilon)
    Z.s1 = Z.s2 = panel.sAtPoint(Z.point);
}

void ULT_PanelBuilder::__splitIntoZones(const SM_Tech_Panel& panel, double sa, double sb, ZoneSet& set)
{
  const double lo = std::min(sa, sb);
  const double hi = std::max(sa, sb);
  const double L = hi - lo;
  // One more than the whole multiples keeps each piece below the limit: 0.25 m gives 3 pieces of
  // 0.083 m.
  const double pieces = 1.0 + std::trunc(L / PieceLength);
  // Compared as doubles before the cast to long, which has no valid result for a huge or NaN
  // length; the negated form refuses NaN too. Zones already in the set count towards the limit.
  if (!(pieces + double(set.size()) <= double(MaxPiecesPerPanel)))
    throw TextException("Preparation of Ultimate Strength data failed : Plating from s=" + ULT_Common::streamText(lo) + " to s=" +
                        ULT_Common::streamText(hi) + " would make more than " + std::to_string(MaxPiecesPerPanel) +
                        " zones in panel " + std::to_string(panel.Id()));
  const long n = static_cast<long>(pieces);
  for (long k = 0; k < n; ++k) {
    const double a = lo + double(k) * L / double(n);
    // The same expression as the next piece's start, so neighbouring pieces meet exactly.
    const double b = lo + double(k + 1) * L / double(n);
    __insert(set, ULT_zone{a, b, pointAt(panel, (a + b) / 2.0), nullptr});
  }
}

// U must be sorted, and s should not lie inside a zone, because zones starting before s are passed
// over. With [0, 1.2] and [1.5, 2] and sEnd = 3, s = 0 finds (1.2, 1.5), going on from 1.5 finds
// (2, 3), and from 3 nothing.
std::optional<ULT_PanelBuilder::Range> ULT_PanelBuilder::__findGap(double s, const ZoneSet& U, double sEnd)
{
  auto zone = std::find_if(U.begin(), U.end(), [s](const ULT_zone& z) { return z.s1 >= s; });
  for (; zone != U.end(); ++zone) {
    if (zone->s1 - s > SM_GeomYZ::Confusion_Epsilon)
      return Range{s, zone->s1};
    s = zone->s2;
  }
  if (sEnd - s > SM_GeomYZ::Confusion_Epsilon)
    return Range{s, sEnd};
  return std::nullopt;
}

std::optional<ULT_PanelBuilder::Range> ULT_PanelBuilder::__findOverlap(double s, const ZoneSet& U)
{
  double c = s;
  auto zone = std::find_if(U.begin(), U.end(), [s](const ULT_zone& z) { return z.s1 >= s; });
  for (; zone != U.end(); ++zone) {
    // Each start is compared with the end of the zone before it: [0, 1.2] followed by [1, 2] gives
    // (1, 1.2). Only the first overlap is returned.
    if (c - zone->s1 > SM_GeomYZ::Confusion_Epsilon)
      return Range{zone->s1, c};
    c = zone->s2;
  }
  return std::nullopt;
}

ULT_PanelBuilder::ZoneSet ULT_PanelBuilder::__union(std::initializer_list<const ZoneSet*> sets)
{
  // Every zone is kept, also two starting at the same s: they overlap, and
  // the coverage check must see it.
  ZoneSet all;
  for (const ZoneSet* set : sets)
    all.insert(all.end(), set->begin(), set->end());
  // Acts on the copy: the stiffener set itself keeps its zones without plating.
  __removeEmptyZones(all);
  __reorder(all);
  return all;
}

// ---------------------------------------------------------------- cutting a panel

void ULT_PanelBuilder::__generateZones(const SM_Tech_Panel& panel)
{
  for (SM_Tech_LongStiffGroup* group : panel.getLongStiffGroupList())
    for (SM_Tech_LongStiffener* stiffener : group->getLongStiffList())
      __makeLsZone(panel, stiffener);

  // A curved wall carries no stiffener's plating.
  const std::vector<Range> arcs = arcRanges(panel);
  for (const auto& [w1, w2] : arcs) {
    for (;;) {
      const auto zone = std::find_if(m_LsZones.begin(), m_LsZones.end(), [&](const ULT_zone& z) { return __overlap(z.s1, z.s2, w1, w2); });
      if (zone == m_LsZones.end())
        break;
      __trimZone(panel, *zone, w1, w2);
      const double s = panel.sAtPoint(zone->point);
      // A zone [2, 3] with its stiffener at 2.5 and an arc over [2.2, 2.4] is cut to [2, 2.2],
      // which no longer holds the stiffener, so it is emptied at 2.5.
      if (s < zone->s1 - SM_GeomYZ::Confusion_Epsilon || s > zone->s2 + SM_GeomYZ::Confusion_Epsilon)
        zone->s1 = zone->s2 = s;
    }
  }
  __reorder(m_LsZones);

  // It is a hard corner, in pieces.
  for (const auto& [w1, w2] : arcs)
    __splitIntoZones(panel, w1, w2, m_HcZones);

  // Done after the curved walls, so that a tie point on one of them finds a hard corner there and
  // adds none.
  for (const SM_Tech_Epp* epp : panel.getEppList()) {
    __tieHardCorner(panel, epp->tie1().point());
    __tieHardCorner(panel, epp->tie2().point());
  }
}

void ULT_PanelBuilder::__makeLsZone(const SM_Tech_Panel& panel, SM_Tech_LongStiffener* stiffener)
{
  const SM_GeomYZ_Point& P = stiffener->tie().point();
  ULT_zone zone{0.0, 0.0, P, stiffener};
  // A second stiffener at the same place gets no plating of its own.
  const bool taken = std::any_of(m_LsZones.begin(), m_LsZones.end(), [&](const ULT_zone& z) { return __contains(panel, z, P); });
  if (taken) {
    zone.s1 = zone.s2 = panel.sAtPoint(P);
  } else {
    const auto [s1, s2] = stiffener->spacingStartEnd(false, true);
    zone.s1 = s1;
    zone.s2 = s2;
  }
  __insert(m_LsZones, zone);
}

void ULT_PanelBuilder::__tieHardCorner(const SM_Tech_Panel& panel, const SM_GeomYZ_Point& point)
{
  const SM_Tech_Node* node = panel.nodeAtPoint(point);
  bool make = false;
  // At a panel end the node alone decides, whether or not a stiffener stands there; elsewhere a
  // stiffener at the point rules the hard corner out.
  if (node != nullptr && (node == panel.firstNode() || node == panel.lastNode()))
    make = node->isShared() && !node->isSmoothConnection();
  else
    make = panel.stiffAtPoint(point) == nullptr;
  if (make)
    __makeHcZone(panel, point);
}

void ULT_PanelBuilder::__makeHcZone(const SM_Tech_Panel& panel, const SM_GeomYZ_Point& point)
{
  if (std::any_of(m_HcZones.begin(), m_HcZones.end(), [&](const ULT_zone& z) { return __contains(panel, z, point); }))
    return;
  const double s = panel.sAtPoint(point);
  // May reach past the panel's ends until it is clamped: a tie at s = 0.2 gives [-0.3, 0.7], later
  // [0, 0.7].
  __insert(m_HcZones, ULT_zone{s - HalfHardCorner, s + HalfHardCorner, point, nullptr});
}

void ULT_PanelBuilder::__trimHardCorners(const SM_Tech_Panel& panel)
{
  const double sEnd = panel.sAtEnd();
  // Hard corners yield to stiffener plating, then to hard corners later in the set: [1.5, 2.5]
  // before [2.1, 3.1] becomes [1.5, 2.1]. The set is reordered and thinned only after the loop, so
  // that H, the iterators and the index stay valid.
  for (std::size_t i = 0; i < m_HcZones.size(); ++i) {
    ULT_zone& H = m_HcZones[i];
    const auto overlapsH = [&H](const ULT_zone& z) { return __overlap(H.s1, H.s2, z.s1, z.s2); };
    for (auto z = std::find_if(m_LsZones.begin(), m_LsZones.end(), overlapsH); z != m_LsZones.end();
         z = std::find_if(m_LsZones.begin(), m_LsZones.end(), overlapsH))
      __trimZone(panel, H, z->s1, z->s2);
    const auto later = m_HcZones.begin() + std::ptrdiff_t(i) + 1;
    for (auto z = std::find_if(later, m_HcZones.end(), overlapsH); z != m_HcZones.end();
         z = std::find_if(later, m_HcZones.end(), overlapsH))
      __trimZone(panel, H, z->s1, z->s2);
    __clamp(H, sEnd);
  }
  __reorder(m_HcZones);
  __removeEmptyZones(m_HcZones);
}

// Works on the neighbour's side: m_HcZones here are the neighbour's, while Z is a zone of the
// stiffener's own panel and is changed through the reference. Z.object must be a longitudinal
// stiffener, since the cast is unchecked.
void ULT_PanelBuilder::__negotiate(ULT_zone& Z, const SM_Tech_Panel& neighbour, bool atEnd)
{
  const auto* stiffener = static_cast<const SM_Tech_LongStiffener*>(Z.object);
  const SM_Tech_Panel* own = stiffener->panel();
  const auto [a, b] = neighbour.sContinuedFrom(own, atEnd ? Z.s2 : Z.s1);
  ULT_zone Z2{a, b, SM_GeomYZ_Point(), Z.object};

  // The neighbour's curved walls take no stiffener plating: what the claimed
  // part loses there, the stiffener's zone loses at its end beyond its own
  // panel, whichever way the two panels run.
  for (const auto& [w1, w2] : arcRanges(neighbour)) {
    if (!__overlap(Z2.s1, Z2.s2, w1, w2))
      continue;
    const double before = Z2.s2 - Z2.s1;
    __trimZone(neighbour, Z2, w1, w2);
    // If Z ends at 10.3 and claims [0, 0.3] here, an arc from 0.1 onwards takes 0.2 of the claim,
    // and Z.s2 goes back to 10.1.
    const double lost = before - (Z2.s2 - Z2.s1);
    if (atEnd)
      Z.s2 -= lost;
    else
      Z.s1 += lost;
  }

  const double sEnd = neighbour.sAtEnd();
  for (ULT_zone& H : m_HcZones)
    if (__overlap(H.s1, H.s2, Z2.s1, Z2.s2))
      __trimZone(neighbour, H, Z2.s1, Z2.s2);
  for (ULT_zone& H : m_HcZones)
    __clamp(H, sEnd);
  __reorder(m_HcZones);
  __removeEmptyZones(m_HcZones);

  __insert(m_ForeignZones, Z2);
}

void ULT_PanelBuilder::__fillGaps(const SM_Tech_Panel& panel)
{
  // A snapshot: the new pieces go to m_TspZones and do not show in it, so s has to move past each
  // gap or the loop would find the same one again.
  const ZoneSet U = __union({&m_LsZones, &m_HcZones, &m_ForeignZones});
  const double sEnd = panel.sAtEnd();
  double s = U.empty() ? 0.0 : U.front().s1;
  while (const auto gap = __findGap(s, U, sEnd)) {
    __splitIntoZones(panel, gap->first, gap->second, m_TspZones);
    s = gap->second;
  }
  // Stiffener zones are not split: their plating stays in one piece across a joint.
  __splitAtStrakeJoints(panel, m_HcZones);
  __splitAtStrakeJoints(panel, m_TspZones);
}

void ULT_PanelBuilder::__splitAtStrakeJoints(const SM_Tech_Panel& panel, ZoneSet& set)
{
  for (const SM_Tech_Strake* strake : panel.getStrakeList()) {
    const SM_GeomYZ_Point P = strake->WJ2()->tie().point();
    const double s = panel.sAtPoint(P);
    const auto across = std::find_if(set.begin(), set.end(), [&](const ULT_zone& z) {
      return __contains(panel, z, P) && std::fabs(z.s1 - s) > SM_GeomYZ::Confusion_Epsilon && std::fabs(z.s2 - s) > SM_GeomYZ::Confusion_Epsilon;
    });
    if (across == set.end())
      continue;
    const ULT_zone whole = *across;
    // The whole zone must go first: its left part has the same start, and __insert would refuse
    // it.
    set.erase(across);
    __insert(set, ULT_zone{whole.s1, s, pointAt(panel, (whole.s1 + s) / 2.0), whole.object});
    __insert(set, ULT_zone{s, whole.s2, pointAt(panel, (s + whole.s2) / 2.0), whole.object});
  }
}

void ULT_PanelBuilder::__checkCoverage(const SM_Tech_Panel& panel) const
{
  const ZoneSet U = __union({&m_LsZones, &m_HcZones, &m_TspZones, &m_ForeignZones});
  if (U.empty())
    throw ML::__mlException<ML::__mlError>() << "Preparation of Ultimate Strength data failed : empty set of zones";
  const double sEnd = panel.sAtEnd();
  const double start = U.front().s1;
  double s = start;
  while (const auto gap = __findGap(s, U, sEnd)) {
    // A gap is only logged and the search goes on, so that later gaps are reported too; an overlap
    // is logged and then thrown.
    ML_Tracklog::GetInstance()->AppendError(zoneText(gap->first, gap->second, " is not covered in panel ", panel).c_str(), false);
    s = gap->second;
  }
  if (const auto overlap = __findOverlap(start, U)) {
    const std::string text = zoneText(overlap->first, overlap->second, " is overlapped in panel ", panel);
    ML_Tracklog::GetInstance()->AppendError(text.c_str(), false);
    throw ML::__mlException<ML::__mlError>() << text;
  }
}
