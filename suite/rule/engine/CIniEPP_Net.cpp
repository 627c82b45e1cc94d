// The corrosion additions of the faces of plating and stiffeners, the net
// scantlings they give, and the stiffeners that stand for corrugations.

#include "CIniEPP.h"

#include "GrKesp_Geometry.h"
#include "MCompute.h"
#include "Outils.h"

#include <algorithm>
#include <cmath>

namespace KespRule::CIniEPP {
namespace {
// Heights within this distance are the same height: the compartments'
// heights and the plating's come from separately entered decimal values.
constexpr double HeightTolerance = 0.001;

// Any number outside 1 to 6 gives type 0, which FaceCorrosionAddition treats as a material that
// does not corrode, so an unset material leads to no addition rather than a read past the table.
float materialTypeOf(const BsdRecord& bsd, int material)
{
  return material >= 1 && material <= 6 ? bsd.MaterialIndexes[static_cast<std::size_t>(material)] : 0.0f;
}

// Both bounds are needed: NComp is the entered count and the vector's size is what can really be
// read. Slot 0 stands for no compartment, and the null result makes FaceCorrosionAddition take its
// fixed 0.50 for corroding materials.
const CompartmentRecord* compartmentOf(const SectionRecord& section, int c)
{
  if (c < 1 || c > section.NComp || c >= static_cast<int>(section.Compartments.size()))
    return nullptr;
  return &section.Compartments[static_cast<std::size_t>(c)];
}

const OccurrenceRecord* occurrenceAt(const OccurrenceList& occurrences, int i)
{
  return i >= 1 && i < static_cast<int>(occurrences.size()) ? &occurrences[static_cast<std::size_t>(i)] : nullptr;
}

// Strake and panel numbers start at 1 on both levels, so 0 in a stiffener result means no plating
// was noted and gives null.
const EppRecord* eppAt(const PanelResultSet& results, int s, int e)
{
  if (s < 1 || s >= static_cast<int>(results.Strakes.size()))
    return nullptr;
  const StrakeResult& strake = results.Strakes[static_cast<std::size_t>(s)];
  return e >= 1 && e < static_cast<int>(strake.Epps.size()) ? &strake.Epps[static_cast<std::size_t>(e)] : nullptr;
}

// Only these two types lose thickness on the flange in netOf; other types keep their tflan as
// entered.
bool hasFlange(std::int32_t type)
{
  return type == 3 || type == 4;
}

// Net web and flange of a stiffener whose faces lose `tc` in all.
StiffenerNetScantlings netOf(const StiffenerRecord& stiffener, float tc)
{
  // The caller passes the loss of both faces together: a web of 12.0 with tc 2.0 gives 10.0. With
  // tc 0 the same code yields the gross values, which is how ResetNetToGross uses it.
  StiffenerNetScantlings net;
  net.Web = stiffener.Scant.tweb - tc;
  net.Flange = hasFlange(stiffener.Scant.Type) ? stiffener.Scant.tflan - tc : stiffener.Scant.tflan;
  // Without a bracket the second pair stays at the entered bracket values, untouched by corrosion.
  if (stiffener.Bracket != 0) {
    net.SecondWeb = stiffener.BrScant.tweb - tc;
    net.SecondFlange = hasFlange(stiffener.BrScant.Type) ? stiffener.BrScant.tflan - tc : stiffener.BrScant.tflan;
  } else {
    net.SecondWeb = stiffener.BrScant.tweb;
    net.SecondFlange = stiffener.BrScant.tflan;
  }
  return net;
}
} // namespace

// H1 is the top; H2 is the higher of the hopper height and the compartment's bottom. A hopper
// height below the bottom therefore has no effect: bottom 2.0 with hopper 5.0 gives 5.0, with
// hopper 0 it gives 2.0.
ReferenceHeights CompartmentReferenceHeights(const CompartmentRecord& compartment, float hopperHeight)
{
  // The compartment's top and bottom heights, as its geometry computes
  // them (or as entered): the same heights the pressures take.
  const float top = compartment.VcoG[9], bottom = compartment.VcoG[8];
  return {top, hopperHeight > bottom ? hopperHeight : bottom};
}

// Gives the addition for one face only; callers add the two faces up. Kind 1 is plating and kind 2
// a stiffener, and the horizontal flag, zTop and the node position matter for kind 1 alone.
float FaceCorrosionAddition(int kind, float materialType, float zTop, float zBottom, bool horizontal, std::int32_t nodePosition,
                            const CompartmentRecord* compartment, const BsdRecord& bsd, float hopperHeight)
{
  // This test comes before the one for a missing compartment, so a material of another type gets 0
  // even where no compartment is known.
  if (std::lround(materialType) != 1)
    return 0.0f;
  if (!compartment)
    return 0.50f;
  const ReferenceHeights h = CompartmentReferenceHeights(*compartment, hopperHeight);
  const double depth = bsd.Sd[3];
  // A face within 1.5 m below the top of a compartment whose top lies in
  // the upper half of the depth is in the upper zone.
  const bool nearTop = static_cast<double>(zBottom) >= static_cast<double>(h.H1) - 1.5 - HeightTolerance;
  // With depth 24 and a top at 20, a face whose lowest point is 18.5 passes the 18.499 limit and
  // is in the upper zone, so destination 1 gives 1.25. At 18.0 it gives 1.00, and so does any face
  // of a compartment whose top is below 12.
  const bool lowerZone = !nearTop || static_cast<double>(h.H1) < depth / 2.0;
  switch (compartment->MainDest) {
  case 1:
    return lowerZone ? 1.00f : 1.25f;
  case 2:
    if (kind == 2 || (kind == 1 && horizontal))
      return lowerZone ? 0.75f : 1.00f;
    if (kind == 1)
      return lowerZone ? 0.50f : 1.00f;
    return 0.0f;
  case 3:
  case 6:
    return 0.0f;
  case 4:
    // With H2 at 5.0, plating that ends at 4.2 gets 1.75, while plating that reaches 5.0 gets 1.00
    // unless its node position is 4 or 12. Stiffeners always take 1.00 here.
    if (kind == 1 && (static_cast<double>(zTop) < static_cast<double>(h.H2) - HeightTolerance || nodePosition == 4 || nodePosition == 12))
      return 1.75f;
    return 1.00f;
  case 5:
    return 2.00f;
  case 7:
    return 0.50f;
  default:
    return 0.0f;
  }
}

void ComputeEppCorrosion(const SectionRecord& section, int panel, float materialType, EppRecord& epp, const OccurrenceList& occurrences,
                         const BsdRecord& bsd)
{
  const OccurrenceRecord* start = occurrenceAt(occurrences, epp.Occdeb);
  const OccurrenceRecord* end = occurrenceAt(occurrences, epp.Occfin);
  // On this return the two additions keep their values, so the caller must have zeroed them first,
  // as ComputeNetScantlings does.
  if (!start || !end || panel < 1 || panel >= static_cast<int>(section.Panels.size()))
    return;
  const PanelRecord& record = section.Panels[static_cast<std::size_t>(panel)];
  const float zTop = std::max(start->Z, end->Z), zBottom = std::min(start->Z, end->Z);
  NodeRecord node;
  // The node, like the compartments below, is read from the end occurrence, which describes the
  // plating leading up to it. Without a valid node the default record is used.
  if (end->HdlNd >= 1 && end->HdlNd < static_cast<int>(record.Nodes.size()))
    node = record.Nodes[static_cast<std::size_t>(end->HdlNd)];
  // Equal end heights are not enough: plating of another node shape between two points at one
  // height is not counted as horizontal.
  const bool horizontal =
    Outils::IsZero(zTop - zBottom) && (node.Shape.Cur == NodeShape::Straight || node.Shape.Cur == NodeShape::Corrugation);
  const CompartmentRecord* right = compartmentOf(section, end->RightComp);
  const CompartmentRecord* left = compartmentOf(section, end->LeftComp);
  epp.CMRight = FaceCorrosionAddition(1, materialType, zTop, zBottom, horizontal, node.PCod, right, bsd, section.Main.HopperHeight);
  epp.CMleft = FaceCorrosionAddition(1, materialType, zTop, zBottom, horizontal, node.PCod, left, bsd, section.Main.HopperHeight);
  // Plating on the centre line of a half section: the side not modelled
  // is the mirror of the other.
  if (Outils::IsZero(start->Y) && Outils::IsZero(end->Y) && section.Main.SymFlag == 0) {
    if (!right)
      epp.CMRight = epp.CMleft;
    else if (!left)
      epp.CMleft = epp.CMRight;
  }
}

// Strakes and stiffeners are rebuilt from the section, but the corrugation list is kept and only
// its net values are set back. AddCorrugationStiffeners must therefore have filled it beforehand.
void ResetNetToGross(const SectionRecord& section, std::vector<PanelNetScantlings>& net)
{
  const int panels = std::max<int>(section.NPanels, 0);
  net.resize(static_cast<std::size_t>(panels) + 1);
  for (int p = 1; p <= panels && p < static_cast<int>(section.Panels.size()); ++p) {
    const PanelRecord& panel = section.Panels[static_cast<std::size_t>(p)];
    PanelNetScantlings& target = net[static_cast<std::size_t>(p)];
    // At least one element is kept so that slot 0 exists even for an empty list and numbering can
    // start at 1.
    target.Strakes.assign(std::max<std::size_t>(panel.Strakes.size(), 1), 0.0f);
    for (std::size_t s = 1; s < panel.Strakes.size(); ++s)
      target.Strakes[s] = panel.Strakes[s].Th;
    target.Stiffeners.assign(std::max<std::size_t>(panel.Groups.size(), 1), {});
    for (std::size_t g = 1; g < panel.Groups.size(); ++g) {
      const std::vector<StiffenerRecord>& stiffeners = panel.Groups[g].Stiffeners;
      target.Stiffeners[g].assign(std::max<std::size_t>(stiffeners.size(), 1), {});
      for (std::size_t k = 1; k < stiffeners.size(); ++k)
        target.Stiffeners[g][k] = netOf(stiffeners[k], 0.0f);
    }
    for (std::size_t k = 1; k < target.Corrugations.size(); ++k) {
      target.Corrugations[k].NetWeb = target.Corrugations[k].Record.Scant.tweb;
      target.Corrugations[k].NetFlange = target.Corrugations[k].Record.Scant.tflan;
    }
  }
}

void ComputeNetScantlings(bool applyCorrosion, const BsdRecord& bsd, const SectionRecord& section,
                          const std::vector<OccurrenceList>& occurrences, std::vector<PanelResultSet>& results,
                          std::vector<PanelNetScantlings>& net)
{
  // Starting from gross means that whatever the loops below skip, such as a stiffener without an
  // occurrence, still has a usable thickness.
  ResetNetToGross(section, net);
  const int panels = std::min<int>({section.NPanels, static_cast<int>(section.Panels.size()) - 1, static_cast<int>(results.size()) - 1});
  for (int p = 1; p <= panels; ++p) {
    const PanelRecord& panel = section.Panels[static_cast<std::size_t>(p)];
    PanelResultSet& set = results[static_cast<std::size_t>(p)];
    PanelNetScantlings& target = net[static_cast<std::size_t>(p)];
    static const OccurrenceList none;
    const OccurrenceList& list = p < static_cast<int>(occurrences.size()) ? occurrences[static_cast<std::size_t>(p)] : none;

    for (int s = 1; s < static_cast<int>(set.Strakes.size()); ++s) {
      StrakeResult& strake = set.Strakes[static_cast<std::size_t>(s)];
      const float gross = s < static_cast<int>(panel.Strakes.size()) ? panel.Strakes[static_cast<std::size_t>(s)].Th : 0.0f;
      const float type = materialTypeOf(bsd, MCompute::GetStrakeMaterial(section, static_cast<std::int16_t>(p), static_cast<std::int16_t>(s)));
      float tc = 0.0f;
      for (std::size_t e = 1; e < strake.Epps.size(); ++e) {
        EppRecord& epp = strake.Epps[e];
        // Cleared on every run, so additions from an earlier run with corrosion do not survive one
        // without it.
        epp.CMRight = epp.CMleft = 0.0f;
        // Plating without a thickness gets no addition, which keeps its net value from falling
        // below 0.
        if (applyCorrosion && gross > 1e-5f)
          ComputeEppCorrosion(section, p, type, epp, list, bsd);
        // The strake has a single thickness, so its worst panel governs. Sums of 2.25 and 1.50
        // give 2.25, and 15.0 gross becomes 12.75 net.
        tc = std::max(tc, epp.CMRight + epp.CMleft);
      }
      strake.CorrosionAddition = tc;
      if (s < static_cast<int>(target.Strakes.size()))
        target.Strakes[static_cast<std::size_t>(s)] = gross - tc;
    }

    // Counts the Kind 2 entries in list order, exactly as AddCorrugationStiffeners adds them; it
    // must advance for every such entry or later corrugations would take each other's additions.
    int corrugation = 0;
    for (std::size_t k = 1; k < set.Stiffeners.size(); ++k) {
      StiffResult& entry = set.Stiffeners[k];
      entry.CM = 0.0f;
      const OccurrenceRecord* o = occurrenceAt(list, entry.Occur);
      if (entry.Kind == 1 && o) {
        const std::size_t g = static_cast<std::size_t>(o->I1), i = static_cast<std::size_t>(o->I2);
        if (g < 1 || g >= panel.Groups.size() || i < 1 || i >= panel.Groups[g].Stiffeners.size())
          continue;
        const StiffGroupRecord& group = panel.Groups[g];
        float tc = 0.0f;
        if (applyCorrosion) {
          // The stiffener stands wholly on one side of the plating, so one compartment serves both
          // of its faces.
          const CompartmentRecord* side = compartmentOf(section, group.Side == 1 ? o->LeftComp : o->RightComp);
          const float type =
            materialTypeOf(bsd, MCompute::GetStiffMaterial(section, static_cast<std::int16_t>(p), o->I1, o->I2));
          const float a = FaceCorrosionAddition(2, type, o->Z, o->Z, false, o->Position, side, bsd, section.Main.HopperHeight);
          entry.CM = a;
          // CM keeps the addition of one face while the thickness loses both: CM 0.75 takes 1.50
          // off. For a corrugation, below, CM already holds the sum of both sides and is not
          // doubled.
          tc = 2.0f * a;
        }
        target.Stiffeners[g][i] = netOf(group.Stiffeners[i], tc);
      } else if (entry.Kind == 2) {
        ++corrugation;
        float tc = 0.0f;
        if (applyCorrosion) {
          // Reads additions that the strake loop above has just computed, so that loop has to run
          // first.
          if (const EppRecord* epp = eppAt(set, entry.Stk2, entry.Epp2))
            entry.CM = epp->CMRight + epp->CMleft;
          tc = entry.CM;
        }
        if (corrugation < static_cast<int>(target.Corrugations.size())) {
          CorrugationStiffener& stiffener = target.Corrugations[static_cast<std::size_t>(corrugation)];
          stiffener.NetWeb = stiffener.Record.Scant.tweb - tc;
          stiffener.NetFlange = stiffener.Record.Scant.tflan - tc;
        }
      }
    }
  }
}

void AddCorrugationStiffeners(const SectionRecord& section, int panel, const OccurrenceList& occurrences,
                              const PanelResultSet& results, PanelNetScantlings& net)
{
  // A new list at every build: the k-th stands for the k-th mid-point.
  net.Corrugations.assign(1, CorrugationStiffener{});
  if (panel < 1 || panel >= static_cast<int>(section.Panels.size()))
    return;
  const PanelRecord& record = section.Panels[static_cast<std::size_t>(panel)];
  for (std::size_t k = 1; k < results.Stiffeners.size(); ++k) {
    const StiffResult& entry = results.Stiffeners[k];
    if (entry.Kind != 2)
      continue;
    // Added before the checks that may give up on the entry, so that a corrugation without usable
    // data still holds its place in the numbering.
    CorrugationStiffener& added = net.Corrugations.emplace_back();
    StiffenerRecord& stiffener = added.Record;
    stiffener.Scant.Type = 20;
    stiffener.Beff = -1;
    const OccurrenceRecord* o = occurrenceAt(occurrences, entry.Occur);
    // For a Kind 2 entry I2 is a node number of the panel, whereas for a longitudinal stiffener it
    // is the number within group I1.
    if (!o || o->I2 < 1 || o->I2 >= static_cast<int>(record.Nodes.size()))
      continue;
    const NodeRecord& node = record.Nodes[static_cast<std::size_t>(o->I2)];
    if (!node.Shape.Corr)
      continue;
    const CorrugationRecord& corrugation = *node.Shape.Corr;
    const double b = corrugation.x1, e = corrugation.x2, d = corrugation.h1;
    float t = 0.0f;
    if (o->Strake >= 1 && o->Strake < static_cast<int>(record.Strakes.size())) {
      t = record.Strakes[static_cast<std::size_t>(o->Strake)].Th;
      stiffener.Mater = MCompute::GetStrakeMaterial(section, static_cast<std::int16_t>(panel), o->Strake);
    }
    // The web runs along the inclined side of the corrugation; a
    // corrugation without depth has no inclined web.
    const double cosine = std::fabs(d) > 1e-6 ? std::cos(std::atan(std::fabs(e / d))) : 1.0;
    stiffener.Scant.hweb = static_cast<float>(std::fabs(d) * 1000.0);
    stiffener.Scant.tweb = static_cast<float>(t / cosine);
    // Half the flange width, converted from metres to millimetres: b 0.6 gives 300.
    stiffener.Scant.hflan = static_cast<float>(std::fabs(b) * 500.0);
    stiffener.Scant.tflan = t;
    float uY = 0.0f, uZ = 0.0f;
    GrKesp::UnitVector(record, node, 1, uY, uZ, 0.0f);
    // The occurrence lies at mid-depth, so the web reaches half the depth to either side, at right
    // angles to the direction (uY, uZ). The sign of d is kept here, unlike in the sizes above, and
    // decides which side the top is on.
    const double y = o->Y, z = o->Z, h = d / 2.0, f = b / 2.0;
    stiffener.Calc.Y = static_cast<float>(y - h * uZ);
    stiffener.Calc.Z = static_cast<float>(z + h * uY);
    stiffener.Calc.S = o->S;
    stiffener.Calc.YTop = static_cast<float>(y + h * uZ);
    stiffener.Calc.ZTop = static_cast<float>(z - h * uY);
    stiffener.Calc.YFl[1] = stiffener.Calc.YTop;
    stiffener.Calc.ZFl[1] = stiffener.Calc.ZTop;
    // The flange runs from the web's top along the plating direction by f, the same half width as
    // hflan.
    stiffener.Calc.YFl[2] = static_cast<float>(y + h * uZ + f * uY);
    stiffener.Calc.ZFl[2] = static_cast<float>(z - h * uY + f * uZ);
    added.NetWeb = stiffener.Scant.tweb;
    added.NetFlange = stiffener.Scant.tflan;
  }
}
} // namespace KespRule::CIniEPP
