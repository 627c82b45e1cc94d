#pragma once
// The occurrences of a section: for every panel, the ordered list of the
// points along it where something happens (nodes of this or another panel,
// strake junctions, longitudinal stiffeners, the ends of openings, the
// knuckles of a corrugation and the mid-points between them), each with
// what the later steps need to know about the stretch of plating that ends
// there. Every calculation of the section rule program, and the torsion
// program, walks these lists.
//
// A list follows SectionRecord.h: element 0 exists and is unused, the
// occurrences are 1..n in order of increasing curvilinear abscissa; an
// empty list is a panel without any occurrence.

#include "SectionRecord.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// The kinds of occurrence.
enum OccurrenceKind : std::int32_t
{
  OccurNode = 2,
  OccurStrakeJunction = 3,
  OccurStiffener = 5,
  OccurOpeningEnd = 11,  // "hole"
  OccurKnuckle = 12,     // "nodec"
  OccurMidPoint = 15,    // mid-point between corrugation knuckles
};

// The unit shear results at an occurrence: for each of the five unit loads
// (horizontal shear, vertical shear, Saint Venant torque, warping torque,
// warping moment) two slots, slot 1 the value of the wall element that ends
// here, slot 2 that of the element that starts here. Value (slot, quantity)
// at index (slot - 1) + 2 * (quantity - 1).
struct UnitShearBlock
{
  std::array<float, 10> Values{};
  float at(int slot, int quantity) const { return Values[static_cast<std::size_t>((slot - 1) + 2 * (quantity - 1))]; }
  float& at(int slot, int quantity) { return Values[static_cast<std::size_t>((slot - 1) + 2 * (quantity - 1))]; }

  bool operator==(const UnitShearBlock&) const = default;
};

struct OccurrenceRecord
{
  std::int32_t Type = 0;  // an OccurrenceKind
  // Node: the node's panel and index in it. Stiffener: its group and index
  // in the group. Strake junction and opening end: this panel and the
  // strake. Knuckle and mid-point: this panel and the corrugated node.
  std::int16_t I1 = 0, I2 = 0;
  // Node, strake junction, stiffener: the absolute number. Opening end: 0
  // start, 1 end. Knuckle: its index. Mid-point: its running number.
  std::int16_t AbsNu = 0;
  float Y = 0.0f, Z = 0.0f; // m
  float S = 0.0f;           // curvilinear abscissa along this panel, m
  float RealS = 0.0f;       // length along the real panel outline
  OneBased<float, 2> TangentY{}, TangentZ{}; // unit tangent before (1) and after (2)
  std::int16_t HdlOcc = 0;  // the occurrence this one is linked to, 0 none (a point of the panel line)
  bool Inter = false;       // node: another panel passes through it
  std::int16_t NodeFlag = 0; // node: its knuckle mark
  float StiffSpan = 0.0f;   // stiffener and mid-point: span less the span reduction
  UnitShearBlock NetShear{}, GrossShear{};
  // The stretch of plating that ends here (from the previous occurrence's
  // abscissa; for the first occurrence, the point itself).
  std::int32_t Position = 0; // position code of the node ending the node interval
  std::int16_t RightComp = 0, LeftComp = 0; // compartments beside it, 0 none
  bool Trans = false;        // a transverse stiffening's zone holds it
  float Span = 0.0f;
  std::int16_t DeckLoad = 0; // first deck load whose zone holds it, 0 none
  std::int16_t HdlNd = 0;    // the panel node ending its node interval
  std::int16_t Strake = 0;   // the strake holding it
  std::int32_t TransType = 0; // profile type of that transverse stiffening, 0 none
  float TransSpacing = 0.0f;
  std::int16_t Mat = 0;      // material of that strake
  float Thick = 0.0f;        // thickness of that strake, mm

  bool operator==(const OccurrenceRecord&) const = default;
};

using OccurrenceList = std::vector<OccurrenceRecord>; // 0 unused, 1..n; empty: none

namespace Occur {
// Where the plating of a panel is open. The section rule program takes a
// strake without plating (thickness 0) as the opening, from its start to
// its end; the torsion program takes the hole a strake carries (breadth HBr
// not 0), from its computed start point (YHole1, ZHole1) to its end point
// (YHole2, ZHole2).
enum class Openings
{
  ZeroThicknessStrakes,
  StrakeHoles,
};

// The occurrence lists of every panel: element p for panel p, element 0
// empty, each list linked (LinkOccurrences).
std::vector<OccurrenceList> ComputeAllOccurrences(const SectionRecord& section, Openings openings = Openings::ZeroThicknessStrakes);
// The list of one panel, not yet linked.
OccurrenceList BuildPanelOccurrences(const SectionRecord& section, int panel, Openings openings = Openings::ZeroThicknessStrakes);
// Links every list: HdlOcc of the occurrences that coincide with a
// stiffener, a knuckle or an inner node.
void LinkOccurrences(const SectionRecord& section, std::vector<OccurrenceList>& lists);
// The last index reached from `start` by following HdlOcc; 0 when the chain
// is longer than the list (a loop), or leaves it.
int LastOfChain(const OccurrenceList& list, int start);

// The node k (2 to the node count) of panel p whose interval from node k - 1
// holds s within the section's tolerance, 0 when none; a panel the section
// does not have gives the warning "Bad panel number" and 0.
int FindNodeInterval(const SectionRecord& section, int p, float s);
// The first strake of panel p whose end is not before s; 1 when none.
int FindStrakeAt(const SectionRecord& section, int p, float s);
// The first deck load of panel p whose zone holds s; 0 when none.
int FindDeckLoadAt(const SectionRecord& section, int p, float s);
// The point lies inside the compartment's contour (an odd number of its
// boundary lines crossed on the way out); false without a contour.
bool IsPointInCompartment(const SectionRecord& section, std::int16_t c, float y, float z);

// The debugging list of panel p's occurrences, written to occur.txt in the
// temporary folder (replacing an earlier one); returns its path for the
// caller to open. Panel 0 writes nothing; a panel without occurrences
// gives the warning "No occurence" and writes nothing; a file that cannot
// be written gives a warning. The path is empty whenever nothing was
// written.
std::string WriteOccurrenceReport(const SectionRecord& section, const std::vector<OccurrenceList>& lists, int p);
} // namespace Occur
