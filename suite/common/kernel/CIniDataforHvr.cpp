#include "CIniDataforHvr.h"

#include "BsdRecord.h"
#include "CGeoStiff.h"
#include "CRuleKernel.h"
#include "MCompute.h"
#include "Outils.h"
#include "SectionRecord.h"
#include "TextException.h"
#include "ZqUtil32.h"

#include <optional>

namespace {
constexpr float SameNodeTolerance = 0.0001f;

// The part of its panel's efficiency a panel lends the section, nothing when
// it takes no part: a panel needs two nodes, and one that does not work in
// bending still counts fully where a node after its first has position
// code 23.
std::optional<double> panelEfficiency(const PanelRecord& panel)
{
  if (panel.Nnode <= 1)
    return std::nullopt;
  const double f = panel.Bending / 100.0;
  if (!Outils::IsZero(f))
    return f;
  for (std::size_t i = 2; i < panel.Nodes.size(); ++i)
    if (panel.Nodes[i].PCod == 23)
      return 1.0;
  return std::nullopt;
}

const StiffenerRecord* stiffenerAt(const PanelRecord& panel, int group, int index)
{
  if (group < 1 || static_cast<std::size_t>(group) >= panel.Groups.size())
    return nullptr;
  const StiffGroupRecord& g = panel.Groups[static_cast<std::size_t>(group)];
  if (index < 1 || static_cast<std::size_t>(index) >= g.Stiffeners.size())
    return nullptr;
  return &g.Stiffeners[static_cast<std::size_t>(index)];
}

// What the record is being built from, and how far it has grown.
class ShearInputBuilder
{
public:
  ShearInputBuilder(bool net, const BsdRecord& bsd, const SectionRecord& section, const BulbTable& bulbs,
                    Hvr32::TY_ThinWallSection& record, ShearElementMap& map)
    : net_(net), bsd_(bsd), section_(section), bulbs_(bulbs), record_(record), map_(map),
      halfSection_(section.Main.SymFlag == 0), hullModulus_(bsd.Sd[24])
  {
    require(hullModulus_ > 0.0, "The hull material has no Young's modulus.");
  }

  // False when the panel would need a 701st node or element.
  bool addPanel(int p, const OccurrenceList& list, double f);
  int nodeCount() const { return nodeCount_; }
  int elementCount() const { return elementCount_; }

private:
  // The node at (y, z), created when none is there yet; 0 past the limit.
  int nodeAt(float y, float z);
  double modulusRatio(int material) const { return CRuleKernel::YoungModulus(material, bsd_) / hullModulus_; }
  double stiffenerArea(int p, const OccurrenceRecord& occurrence, double f) const;
  double wallThickness(int p, const OccurrenceRecord& occurrence) const;
  bool onCentreLine(int node) const { return Outils::IsZero(record_.Nodes[static_cast<std::size_t>(node - 1)].Y); }

  bool net_;
  const BsdRecord& bsd_;
  const SectionRecord& section_;
  const BulbTable& bulbs_;
  Hvr32::TY_ThinWallSection& record_;
  ShearElementMap& map_;
  bool halfSection_;
  double hullModulus_;
  int nodeCount_ = 0;
  int elementCount_ = 0;
};

int ShearInputBuilder::nodeAt(float y, float z)
{
  for (int n = 1; n <= nodeCount_; ++n) {
    const Hvr32::TY_ThinWallNode& node = record_.Nodes[static_cast<std::size_t>(n - 1)];
    if (CIniDataforHvr::IsSamePoint({node.Y, node.Z}, {y, z}, SameNodeTolerance))
      return n;
  }
  if (nodeCount_ >= Hvr32::MaxSectionNodes)
    return 0;
  ++nodeCount_;
  record_.Nodes[static_cast<std::size_t>(nodeCount_ - 1)] = {y, z, 0.0f};
  return nodeCount_;
}

// The profile area of the stiffener (m²), as stiff as the hull's material
// would be, weighted by its own efficiency or else by its panel's.
double ShearInputBuilder::stiffenerArea(int p, const OccurrenceRecord& occurrence, double f) const
{
  const PanelRecord& panel = section_.Panels[static_cast<std::size_t>(p)];
  const StiffenerRecord* stiffener = stiffenerAt(panel, occurrence.I1, occurrence.I2);
  if (!stiffener)
    return 0.0;
  const ScantlingRecord& s = stiffener->Scant;
  // The section holds one set of dimensions: gross in the gross run, net
  // in the net run (see the header).
  const ProfileDimensions profile{s.Type, s.hweb, s.tweb, s.tweb, s.hflan, s.tflan, s.tflan};
  const double a = CGeoStiff::StiffenerArea(net_, profile, bulbs_);
  const double ratio = modulusRatio(MCompute::GetStiffMaterial(section_, static_cast<std::int16_t>(p), occurrence.I1, occurrence.I2));
  if (stiffener->Beff == -1)
    return a * ratio * f;
  return stiffener->Beff * a * ratio / 100.0;
}

// The thickness (mm) of the plating ending at the occurrence, unweighted.
double ShearInputBuilder::wallThickness(int p, const OccurrenceRecord& occurrence) const
{
  if (!net_)
    return occurrence.Thick;
  const PanelRecord& panel = section_.Panels[static_cast<std::size_t>(p)];
  require(occurrence.Strake >= 1 && static_cast<std::size_t>(occurrence.Strake) < panel.Strakes.size(),
          "An occurrence names a strake its panel does not have.");
  return panel.Strakes[static_cast<std::size_t>(occurrence.Strake)].Th;
}

bool ShearInputBuilder::addPanel(int p, const OccurrenceList& list, double f)
{
  int current = 0;            // the node of the last point met
  int previousNode = 0;       // where the next element starts
  int previousOccurrence = 0;
  int wall = 0;               // the occurrence whose thickness the next element takes
  for (int k = 1; k < static_cast<int>(list.size()); ++k) {
    const OccurrenceRecord& occurrence = list[static_cast<std::size_t>(k)];
    if (occurrence.Type == OccurOpeningEnd || occurrence.Type == OccurMidPoint)
      continue;
    if (occurrence.HdlOcc == 0) {
      current = nodeAt(occurrence.Y, occurrence.Z);
      if (current == 0)
        return false;
    }
    if (occurrence.Type == OccurStiffener && current != 0) {
      double a = stiffenerArea(p, occurrence, f);
      if (halfSection_ && onCentreLine(current))
        a /= 2.0;
      float& area = record_.Nodes[static_cast<std::size_t>(current - 1)].Area;
      area = static_cast<float>(area + a);
    }
    // A junction that coincides with what follows it leaves the thickness
    // to the last occurrence at that point.
    if (occurrence.Type != OccurStrakeJunction || Occur::LastOfChain(list, k) == k)
      wall = k;
    if (current == 0)
      continue;
    if (previousNode == 0) {
      previousNode = current;
      previousOccurrence = k;
    } else if (current != previousNode) {
      if (elementCount_ >= Hvr32::MaxSectionElements)
        return false;
      ++elementCount_;
      const OccurrenceRecord& source = list[static_cast<std::size_t>(wall)];
      const double t = wall == 0 ? 0.0 : wallThickness(p, source) * f * modulusRatio(source.Mat);
      const double d = halfSection_ && onCentreLine(previousNode) && onCentreLine(current) ? 2000.0 : 1000.0;
      record_.Elements[static_cast<std::size_t>(elementCount_ - 1)] = {
          static_cast<std::int16_t>(previousNode), static_cast<std::int16_t>(current), static_cast<float>(t / d)};
      map_.push_back({p, previousOccurrence, k});
      previousNode = current;
      previousOccurrence = k;
    }
  }
  return true;
}
} // namespace

bool CIniDataforHvr::IsSamePoint(const PlanePoint& point1, const PlanePoint& point2, float tolerance)
{
  return ZqUtil32::IsSamePoint(point1[0], point1[1], point2[0], point2[1], tolerance);
}

bool CIniDataforHvr::AnyPanelInShearInput(const SectionRecord& section)
{
  for (int p = 1; p <= section.NPanels && static_cast<std::size_t>(p) < section.Panels.size(); ++p)
    if (panelEfficiency(section.Panels[static_cast<std::size_t>(p)]))
      return true;
  return false;
}

bool CIniDataforHvr::BuildShearInput(bool net, const BsdRecord& bsd, const SectionRecord& section,
                                     const std::vector<OccurrenceList>& lists, const BulbTable& bulbs,
                                     Hvr32::TY_ThinWallSection& record, ShearElementMap& map)
{
  record.Nodes.assign(Hvr32::MaxSectionNodes, {});
  record.Elements.assign(Hvr32::MaxSectionElements, {});
  map.assign(1, {});
  ShearInputBuilder builder(net, bsd, section, bulbs, record, map);
  for (int p = 1; p <= section.NPanels && static_cast<std::size_t>(p) < section.Panels.size(); ++p) {
    const std::optional<double> f = panelEfficiency(section.Panels[static_cast<std::size_t>(p)]);
    if (!f || static_cast<std::size_t>(p) >= lists.size())
      continue;
    if (!builder.addPanel(p, lists[static_cast<std::size_t>(p)], *f)) {
      Outils::MsgWarning(TooManyObjectsText);
      return false;
    }
  }
  record.Nodes.resize(static_cast<std::size_t>(builder.nodeCount()));
  record.Elements.resize(static_cast<std::size_t>(builder.elementCount()));
  record.NodeCount = static_cast<std::int16_t>(builder.nodeCount());
  record.ElementCount = static_cast<std::int16_t>(builder.elementCount());
  return true;
}

void CIniDataforHvr::StoreEndValues(int e, int j, UnitShearBlock& block, const Hvr32::UnitShearFlows& results)
{
  const Hvr32::TY_UnitShearFlow& r = results.at(e, j);
  const int slot = j == 1 ? 2 : 1;
  block.at(slot, 1) = r.HorizontalShear;
  block.at(slot, 2) = r.VerticalShear;
  block.at(slot, 3) = r.SaintVenantTorque;
  block.at(slot, 4) = r.WarpingTorque;
  block.at(slot, 5) = r.WarpingMoment;
}

void CIniDataforHvr::StoreShearResults(bool net, std::vector<OccurrenceList>& lists, const ShearElementMap& map,
                                       const Hvr32::UnitShearFlows& results, int elementCount)
{
  const auto blockOf = [&](int p, int k) -> UnitShearBlock& {
    OccurrenceRecord& occurrence = lists.at(static_cast<std::size_t>(p)).at(static_cast<std::size_t>(k));
    return net ? occurrence.NetShear : occurrence.GrossShear;
  };
  for (int e = 1; e <= elementCount; ++e) {
    const ShearElementEnds& ends = map.at(static_cast<std::size_t>(e));
    StoreEndValues(e, 1, blockOf(ends.Panel, ends.FirstOccurrence), results);
    StoreEndValues(e, 2, blockOf(ends.Panel, ends.SecondOccurrence), results);
  }
}

bool CIniDataforHvr::ComputeUnitShear(bool net, const BsdRecord& bsd, const SectionRecord& section,
                                      std::vector<OccurrenceList>& lists, const BulbTable& bulbs)
{
  Hvr32::TY_ThinWallSection record;
  record.FullSection = section.Main.SymFlag != 0 ? 1 : 0;
  ShearElementMap map;
  if (!BuildShearInput(net, bsd, section, lists, bulbs, record, map))
    return false;
  Hvr32::UnitShearFlows results(record.ElementCount);
  // The library has shown why when it does not answer 0; its results are
  // then not to be stored over the earlier ones.
  if (Hvr32::hvr32local(record, results) != 0)
    return false;
  StoreShearResults(net, lists, map, results, record.ElementCount);
  return true;
}
