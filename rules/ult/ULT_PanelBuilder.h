#pragma once
// The zones of one panel while the ultimate-strength section builder cuts it,
// in four sets: the plating of the panel's own longitudinal stiffeners, hard
// corners (plate junctions without a stiffener, curved walls), pieces of
// transversely framed plating filling what is left, and plating claimed by a
// stiffener of a neighbouring panel. Only ULT_SectionBuilder uses it; every
// operation takes the panel the zones belong to.
//
// Abscissae are in m along the panel; ranges are compared within
// SM_GeomYZ::Confusion_Epsilon.

#include "SM_Tech_Panel.h"
#include "ULT_zone.h"

#include <optional>
#include <utility>
#include <vector>

class SM_Tech_LongStiffener;
class ULT_Section;

class ULT_PanelBuilder
{
public:
  // Ordered by s1 ascending, at most one zone per s1 value.
  using ZoneSet = std::vector<ULT_zone>;
  using Range = std::pair<double, double>;

  ZoneSet m_LsZones;
  ZoneSet m_HcZones;
  ZoneSet m_TspZones;
  ZoneSet m_ForeignZones;

  // --- zone sets and ranges
  // Inserts in s1 order; a zone whose s1 is already present is not inserted.
  static bool __insert(ZoneSet& set, const ULT_zone& zone);
  // Puts the set back in s1 order after zones were trimmed in place.
  static void __reorder(ZoneSet& set);
  static void __removeEmptyZones(ZoneSet& set);
  // The zone covers or touches the point; a point off the panel is in none.
  static bool __contains(const SM_Tech_Panel& panel, const ULT_zone& zone, const SM_GeomYZ_Point& point);
  static bool __overlap(double a1, double a2, double b1, double b2);
  static void __clamp(ULT_zone& zone, double sEnd);
  // Cuts Z by the interval [w1, w2]: the part before it stays, else the part
  // after it; a zone inside it becomes empty at its point.
  static void __trimZone(const SM_Tech_Panel& panel, ULT_zone& Z, double w1, double w2);
  // Cuts [sa, sb] into equal pieces shorter than 0.1 m, inserted into set
  // with the point at their middle and no object. Refuses, before cutting,
  // plating that would bring the set past 10,000 zones.
  static void __splitIntoZones(const SM_Tech_Panel& panel, double sa, double sb, ZoneSet& set);
  // The first uncovered range after s, walking the zones of U from the first
  // that starts at or after s, up to the end of the panel at sEnd.
  static std::optional<Range> __findGap(double s, const ZoneSet& U, double sEnd);
  // The first range after s covered twice, by the same walk.
  static std::optional<Range> __findOverlap(double s, const ZoneSet& U);
  // The sets together in s1 order, keeping every zone, without empty ones.
  static ZoneSet __union(std::initializer_list<const ZoneSet*> sets);

  // --- cutting a panel
  void __generateZones(const SM_Tech_Panel& panel);
  void __makeLsZone(const SM_Tech_Panel& panel, SM_Tech_LongStiffener* stiffener);
  void __tieHardCorner(const SM_Tech_Panel& panel, const SM_GeomYZ_Point& point);
  void __makeHcZone(const SM_Tech_Panel& panel, const SM_GeomYZ_Point& point);
  void __trimHardCorners(const SM_Tech_Panel& panel);
  // This panel (neighbour) takes its share of zone Z of a stiffener on an
  // adjacent panel, the part beyond the end of Z's own panel that they share
  // (its end when atEnd, else its start).
  void __negotiate(ULT_zone& Z, const SM_Tech_Panel& neighbour, bool atEnd);
  void __fillGaps(const SM_Tech_Panel& panel);
  static void __splitAtStrakeJoints(const SM_Tech_Panel& panel, ZoneSet& set);
  // Logs every gap as an error; throws the first overlap, or an empty panel,
  // as an ML::__mlException<ML::__mlError>.
  void __checkCoverage(const SM_Tech_Panel& panel) const;

  // --- elements
  static double __spanOf(SM_Tech_Panel::Abscissas& abscissas, const ULT_zone& zone);
  void __generateLs(const SM_Tech_Panel& panel, ULT_Section& section) const;
  void __generateHc(const SM_Tech_Panel& panel, ULT_Section& section) const;
  void __generateTsp(const SM_Tech_Panel& panel, ULT_Section& section) const;
};
