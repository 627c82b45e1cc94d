#pragma once
// MCompute: the geometry of a whole section held in a SectionRecord (nodes,
// strakes, stiffeners, zone limits, overlap and material checks), the editing
// of stiffener groups, node references, zone tests, materials by zone, and
// the words and tables that go with the section's coded values.
//
// Geometry problems never stop a computation: each is a line of the main
// window's message list (MHyperShared), and the section keeps its last
// computed values.

#include "SectionRecord.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

struct BsdRecord;

namespace MCompute {
using PanelList = std::vector<PanelRecord>;

// The index a count names in a list that may hold fewer entries: the count
// kept within the list, 0 for an empty one.
template <class T> int usable(std::int16_t count, const std::vector<T>& list)
{
  return std::max(0, std::min<int>(count, static_cast<int>(list.size()) - 1));
}

// Placing status of a stiffener (its CalcErr).
enum StiffenerStatus : std::int32_t { Placed = 0, FlangeMissing = 3, PanelEnded = 4, NotPlaced = 5 };

// --- The whole section ------------------------------------------------------

// What the material check does with a strake or stiffener material the
// basic ship data lack: a computation takes the default in its place (the
// material set to 0); the section input program keeps the number, which the
// engineer gave or a file brought, so that saving writes it back.
enum class UnknownMaterials { UseDefault, Keep };

// The geometry, the compartment contours, then the materials against the
// basic ship data.
void ComputeSection(SectionRecord& section, const BsdRecord& bsd, UnknownMaterials unknown = UnknownMaterials::UseDefault);
void ComputeSectionGeometry(SectionRecord& section);
// The nodes of panel i (first those of the higher panels they cut or copy),
// then its strakes.
void ComputePanelNodes(PanelList& panels, std::int16_t i, float tolerance);
void ComputeStrakes(PanelList& panels, std::int16_t i, float tolerance);
void ComputeTransverseZones(SectionRecord& section);
void ComputeZoneLimits(SectionRecord& section, std::int16_t i, ZoneLimits& zone, std::int16_t n, const std::string& label);
void CheckNodesOnPanels(const SectionRecord& section);
// Each material beyond the basic ship data's is listed in the message list.
void CheckMaterials(SectionRecord& section, const BsdRecord& bsd, UnknownMaterials unknown = UnknownMaterials::UseDefault);
// The drawing unit: the drawn web height of a stiffener without scantling.
float DefWebLoc(const SectionRecord& section);
// Lets the missing-materials warning be shown again (a new program run).
void ResetMaterialWarning();
// Counts the missing-materials warning as given: the program has already
// said that it goes on without ship data.
void SkipMaterialWarning();

// --- Stiffener groups -------------------------------------------------------

void ComputePanelStiffeners(SectionRecord& section, std::int16_t i, float unit, float tolerance);
void ComputeStiffGroup(std::int16_t i, std::int16_t g, PanelList& panels, StiffGroupRecord& group, float unit, float tolerance);
struct ItemPoint
{
  float y = 0.0f, z = 0.0f, S = 0.0f;
};
void GetItemStartPoint(PanelList& panels, std::int16_t i, std::int16_t g, std::int16_t k, ItemPoint& point, float tolerance);
void PlaceRemainingStiffeners(StiffGroupRecord& group, std::int16_t k, std::int32_t status);
void EraseIfEmpty(StiffenerRecord& stiffener);
void CheckStiffGroups(std::int16_t i, const PanelList& panels, float tolerance);
void InitStiffGroup(StiffGroupRecord& group, const SectionRecord& section);
// A new group n on panel i, made current; the selection becomes its
// stiffeners.
void InsertStiffGroup(SectionRecord& section, std::int16_t i, std::int16_t n);
void RemoveStiffGroup(SectionRecord& section, std::int16_t i, std::vector<StiffGroupRecord>& groups, std::int16_t n, std::int16_t& count);
void ToggleStiffSelection(SectionRecord& section, std::int16_t n);
// Selects exactly the stiffeners of the current group of the current panel.
void MarkGroupStiffeners(SectionRecord& section);

// --- Node references and zones ----------------------------------------------

// Panel i of the section, or null when it has none of that number; the
// stiffener n of group g of a panel, or null.
const PanelRecord* FindPanel(const SectionRecord& section, std::int16_t i);
const StiffenerRecord* FindStiffener(const PanelRecord& panel, std::int16_t g, std::int16_t n);
void GetCurrentNode(const SectionRecord& section, NodeRecord& node);
NodeRef MakeNodeRef(std::int16_t panel, std::int16_t node);
bool RefDiffers(const NodeRef& a, const NodeRef& b);
// Absolute number of the node; a copy answers with the number of the node
// it copies.
std::int16_t AbsNode(const NodeRef& ref, const SectionRecord& section);
void RelNode(std::int16_t number, NodeRef& ref, const SectionRecord& section);
// The node lies on panel i; its abscissa there. The node is found on the
// panel within the section's drawing tolerance, or within `tolerance` when
// given.
bool NodeToS(const SectionRecord& section, const NodeRef& ref, std::int16_t i, float& s);
bool NodeToS(const SectionRecord& section, const NodeRef& ref, std::int16_t i, float& s, float tolerance);
// The panel on which both nodes lie nearest to each other along it; 0 when
// none. The nodes are found on the panels within `tolerance`.
std::int16_t CommonPanel(const SectionRecord& section, const NodeRef& a, const NodeRef& b, float tolerance);
bool IsInZone(const PanelList& panels, std::int16_t i, float s, const ZoneLimits& zone, float tolerance);

// --- Section queries of the rule engine -------------------------------------

// The first transverse stiffening of panel i whose zone holds s: true with
// its index, its spacing and the profile type of its stiffener; false, with
// type and spacing 0 (the index 0), when none.
bool FindTransverseAtAbscissa(const SectionRecord& section, std::int16_t i, float s, std::int32_t& type, float& spacing,
                              std::int16_t& index, float tolerance);
// The first panel other than the node's own that the node lies on, leaving
// out with `checkNodes` a panel that already holds the node as one of its
// own nodes (an intersection node that is that node); 0 when none.
std::int16_t HasConnectedPanel(const SectionRecord& section, const NodeRef& ref, bool checkNodes = true);
// The node k (2 to the node count) whose interval from node k - 1 holds s
// within the tolerance, the first such; 0 when none.
std::int16_t NodeIntervalAt(const PanelRecord& panel, float s, float tolerance);
// The position code of the node ending the first node interval of panel i
// that holds s; 0 when the panel has fewer than two nodes or none holds it.
std::int32_t GetNodeValueAt(const SectionRecord& section, std::int16_t i, float s);
// The factor of a stiffener's required section modulus by its end fixity:
// 1 for code 0, 0.9 for code 1, 0 otherwise.
float EndFactor(std::int32_t endCode);
// (panel, node) is one of the two ends of a record that holds them as its
// two panel numbers followed by its two node numbers: (ends[0], ends[2]) and
// (ends[1], ends[3]).
bool IsEndOfRecord(const std::array<std::int16_t, 4>& ends, std::int16_t panel, std::int16_t node);
bool IsInPairList(const std::array<NodeRef, 2>& pairs, std::int16_t panel, std::int16_t node);
// One of the four computed points of stiffener a (foot, top of the web, the
// two ends of the flange) lies within the tolerance of the same point of b.
bool SharesStiffenerPoint(const StiffenerRecord& a, const StiffenerRecord& b, float tolerance);
// The transverse stiffening's own material, else the default material of
// the panel's strake of the same index.
std::int16_t GetTransverseMaterial(const SectionRecord& section, std::int16_t i, std::int16_t n);

// --- Materials by zone ------------------------------------------------------

std::int16_t GetStrakeMaterial(const SectionRecord& section, std::int16_t i, std::int16_t n);
std::int16_t DefaultStrakeMaterial(const SectionRecord& section, std::int16_t i, std::int16_t n);
// The lowest and highest points of strake n, found along its panel with one
// fixed abscissa tolerance, not the program's drawing tolerance.
void StrakeZBounds(const PanelRecord& panel, std::int16_t n, float& zmin, float& zmax);
std::int16_t GetStiffMaterial(const SectionRecord& section, std::int16_t i, std::int16_t g, std::int16_t n);
std::int16_t DefaultStiffMaterial(const SectionRecord& section, std::int16_t i, std::int16_t g, std::int16_t n);
std::int16_t StrakeOfStiffener(const PanelRecord& panel, std::int16_t g, std::int16_t n);

// --- Label texts and fatigue and weld tables --------------------------------

std::string SoftToeName(int code);
std::string DeckLoadTypeText(int type);
std::string TyreDirectionText(int code);
std::string AxleCaseText(int code);
std::string WheelConfigText(int code);
void DetailStressFactors(int type, float& kh, float& kl);
void DetailStressFactors21(int type, float& kh, float& kl, bool watertight);
std::string JointTypeText(int own, int byDefault);
std::string StressDirectionText(int own, int byDefault);
std::string PenetrationText(int own, int byDefault);
std::string GrindText(int own, int byDefault);
float WeldClassFactor(int ownClass, int ownGrind, int defaultClass, int defaultGrind);
float WeldToeAngle(int ownClass, const SectionRecord& section);
std::string DirectionText(int dir);
std::string SideText(int side);
std::string FlangeText(int flange);
std::string AxisText(int cot);
} // namespace MCompute
