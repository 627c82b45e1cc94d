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

// The geometry, the compartment contours, then the materials against the
// basic ship data.
void ComputeSection(SectionRecord& section, const BsdRecord& bsd);
void ComputeSectionGeometry(SectionRecord& section);
// The nodes of panel i (first those of the higher panels they cut or copy),
// then its strakes.
void ComputePanelNodes(PanelList& panels, std::int16_t i, float tolerance);
void ComputeStrakes(PanelList& panels, std::int16_t i, float tolerance);
void ComputeTransverseZones(SectionRecord& section);
void ComputeZoneLimits(SectionRecord& section, std::int16_t i, ZoneLimits& zone, std::int16_t n, const std::string& label);
void CheckNodesOnPanels(const SectionRecord& section);
void CheckMaterials(SectionRecord& section, const BsdRecord& bsd);
// The drawing unit: the drawn web height of a stiffener without scantling.
float DefWebLoc(const SectionRecord& section);
// Lets the missing-materials warning be shown again (a new program run).
void ResetMaterialWarning();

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

void GetCurrentNode(const SectionRecord& section, NodeRecord& node);
NodeRef MakeNodeRef(std::int16_t panel, std::int16_t node);
bool RefDiffers(const NodeRef& a, const NodeRef& b);
// Absolute number of the node; a copy answers with the number of the node
// it copies.
std::int16_t AbsNode(const NodeRef& ref, const SectionRecord& section);
void RelNode(std::int16_t number, NodeRef& ref, const SectionRecord& section);
// The node lies on panel i; its abscissa there.
bool NodeToS(const SectionRecord& section, const NodeRef& ref, std::int16_t i, float& s);
// The panel on which both nodes lie nearest to each other along it; 0 when
// none.
std::int16_t CommonPanel(const SectionRecord& section, const NodeRef& a, const NodeRef& b);
bool IsInZone(const PanelList& panels, std::int16_t i, float s, const ZoneLimits& zone, float tolerance);

// --- Materials by zone ------------------------------------------------------

std::int16_t GetStrakeMaterial(const SectionRecord& section, std::int16_t i, std::int16_t n);
std::int16_t DefaultStrakeMaterial(const SectionRecord& section, std::int16_t i, std::int16_t n);
void StrakeZBounds(const PanelRecord& panel, std::int16_t n, float& zmin, float& zmax, float tolerance);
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
