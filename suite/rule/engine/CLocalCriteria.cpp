/*
 * Checks plating, and drives the checks of ordinary stiffeners, against local loads, panel by
 * panel. For each elementary plate a context is built with its load point, material and adjoining
 * compartments; the position code then picks the pressure criteria. Each criterion gathers pending
 * load cases, and one shared step adds the stresses, computes the required thickness or modulus
 * and stores the case with its owner. Summaries then reduce cases to plates and plates to strakes.
 * Numbering starts at 1 almost throughout, with 0 meaning none, and side 1 is right, side 2 left.
 */
#include "CLocalCriteria.h"
#include "CLocalCriteria_Kernel.h"

#include "CBuckAll.h"
#include "CManagerGlo.h"
#include "CPressure.h"
#include "CRuleKernel.h"
#include "CRuleShared.h"
#include "CStresses.h"
#include "CUltimateStrength.h"
#include "FIResult.h"
#include "MCompute.h"
#include "MHyperShared.h"
#include "Outils.h"
#include "SuiteProgram.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace KespRule::CLocalCriteria {
namespace {
// A negative index turns into a very large unsigned one, so the size tests that use this helper
// also turn down negative numbers.
std::size_t at(int i)
{
  return static_cast<std::size_t>(i);
}

// Lists here keep slot 0 out of use, so a vector of size 5 holds 4 items. The empty vector is
// handled apart because 0 - 1 would wrap round in an unsigned type.
int itemCount(std::size_t size)
{
  return size == 0 ? 0 : static_cast<int>(size - 1);
}

bool military()
{
  return SuiteProgram::state().MilitaryMode;
}

// Gives null for compartment 0, which stands for no compartment on that side, and for numbers
// beyond the declared count or the vector. Callers have to test the result or hand it on as null.
const CompartmentRecord* compartmentAt(const SectionRecord& section, int c)
{
  if (c < 1 || c > section.NComp || at(c) >= section.Compartments.size())
    return nullptr;
  return &section.Compartments[at(c)];
}

// Null means that no deck load zone applies to this plate or stiffener; both the declared count
// and the real vector size limit the number.
const DeckLoadRecord* deckLoadOf(const EppCalcContext& context, const PanelRecord& panel)
{
  const int d = context.DeckLoad;
  if (d < 1 || d > panel.NDeckL || at(d) >= panel.DeckLoads.size())
    return nullptr;
  return &panel.DeckLoads[at(d)];
}

// The type code of a wheel load differs by mode: military mode uses 7, and the other mode the
// constant of DeckLoadRecord.
bool isWheelLoad(const DeckLoadRecord& load)
{
  return load.Type == (military() ? 7 : DeckLoadRecord::WheelLoad);
}

// Case and variant numbers are recorded only when PsfKind is 1; with other kinds the stored
// records show 0. The real case stays available in PendingCase::Case.
std::int16_t caseKind(const RunOptions& options, int value)
{
  return static_cast<std::int16_t>(options.PsfKind == 1 ? value : 0);
}

// Two variants per case are laid out one after the other from slot 1, slot 0 being left for the
// static sea pressure. Case 1 variant 1 gives 1, case 3 variant 1 gives 5, and case 4 variant 2
// gives 8.
int slotOf(int kind, int variant)
{
  return variant + 2 * kind - 2;
}

std::string withPanel(const char* text, int p)
{
  return text + std::to_string(p);
}
} // namespace

// There is no range check here or in occurrences(). Run builds a PanelInput only for panels that
// its exists test has accepted, and any other caller has to ensure the same.
const PanelRecord& PanelInput::panel() const
{
  return Section.Panels[at(Panel)];
}

const OccurrenceList& PanelInput::occurrences() const
{
  return Run.Occurrences[at(Panel)];
}

// --- Context ---------------------------------------------------------------------

::EppRecord KernelEpp(const EppCalcContext& context)
{
  ::EppRecord e;
  // Only these fields are carried over for the shared rule formulas; the rest of the kernel record
  // keeps its defaults. Index 1 of the compartment pair is the right side and index 2 the left.
  e.YieldStress = context.ReH;
  e.PanelType = context.Position;
  e.Compartment[1] = context.Right;
  e.Compartment[2] = context.Left;
  e.LoadType[1] = context.LoadType[1];
  e.LoadType[2] = context.LoadType[2];
  e.Y1 = context.Y1;
  e.Z1 = context.Z1;
  e.Y2 = context.Y2;
  e.Z2 = context.Z2;
  e.Spacing = context.Spacing;
  e.Span = context.Span;
  e.EquivalentYield = context.Ry;
  e.Material = context.Material;
  return e;
}


void SetLoadPoint(const OccurrenceList& occurrences, EppCalcContext& context)
{
  const int n = itemCount(occurrences.size());
  if (context.First < 1 || context.First > n || context.Last < 1 || context.Last > n)
    return;
  const OccurrenceRecord& a = occurrences[at(context.First)];
  const OccurrenceRecord& b = occurrences[at(context.Last)];
  context.Y1 = a.Y;
  context.Z1 = a.Z;
  context.Y2 = b.Y;
  context.Z2 = b.Z;
  bool second;
  if (Outils::IsZero(a.Z - b.Z))
    second = std::fabs(b.Y) < std::fabs(a.Y);
  else
    second = b.Z < a.Z;
  const OccurrenceRecord& point = second ? b : a;
  context.LoadY = point.Y;
  context.LoadZ = point.Z;
  context.LoadOccurrence = second ? context.Last : context.First;
}

namespace {
// The abscissa along the real outline of panel node k, from its own node
// occurrence; false when the list has none.
bool nodeRealAbscissa(const OccurrenceList& occurrences, int panel, int k, float& s)
{
  for (std::size_t i = 1; i < occurrences.size(); ++i) {
    const OccurrenceRecord& o = occurrences[i];
    if (o.Type == OccurNode && o.I1 == panel && o.I2 == k) {
      s = o.RealS;
      return true;
    }
  }
  return false;
}

bool isArc(const NodeRecord& node)
{
  return node.Shape.Cur == NodeShape::Arc || node.Shape.Cur == NodeShape::TangentCircle;
}
} // namespace

// Leaves Radius at 0, which later counts as flat, unless an arc of radius below 0.2 times the
// depth carries the plate. With a depth of 5 the limit is 1.0, so a radius of 0.9 is kept and one
// of 1.0 is dropped.
void CurvatureRadius(EppCalcContext& context, const OccurrenceList& occurrences, const PanelRecord& panel, float depth)
{
  context.Radius = 0.0f;
  const int n = itemCount(occurrences.size());
  if (context.First < 1 || context.First > n || context.Last < 1 || context.Last > n)
    return;
  const OccurrenceRecord& first = occurrences[at(context.First)];
  const OccurrenceRecord& last = occurrences[at(context.Last)];
  const int a = first.HdlNd, b = last.HdlNd;
  const auto valid = [&](int k) { return k >= 1 && k <= panel.Nnode && at(k) < panel.Nodes.size(); };
  const float limit = 0.2f * depth;
  // Both ends lie on the outline segment of one node, so that node alone decides and no length has
  // to be compared.
  if (a == b) {
    if (valid(a) && isArc(panel.Nodes[at(a)]) && std::fabs(panel.Nodes[at(a)].Shape.R) < limit)
      context.Radius = std::fabs(panel.Nodes[at(a)].Shape.R);
    return;
  }
  const float length = last.RealS - first.RealS;
  // The occurrences of a panel's own nodes name the panel in I1; the list
  // starts at the panel's first node.
  const int panelNumber = occurrences[1].Type == OccurNode ? occurrences[1].I1 : 0;
  // The segment of node k runs from node k - 1 to node k. At the two end segments the plate's own
  // ends take the place of the nodes, so start and end bound the part of the arc within the plate.
  for (int k = a; k <= b; ++k) {
    if (!valid(k) || !isArc(panel.Nodes[at(k)]))
      continue;
    float start = first.RealS, end = last.RealS;
    // Without the abscissa of a bounding node the covered length is unknown, so the segment is
    // passed over rather than guessed.
    if (k != a && !nodeRealAbscissa(occurrences, panelNumber, k - 1, start))
      continue;
    if (k != b && !nodeRealAbscissa(occurrences, panelNumber, k, end))
      continue;
    // The arc has to cover at least 80 percent of the plate. For a plate from 10.0 to 12.0, an arc
    // starting at 10.3 covers 1.7 of 2.0 and counts, since 1.6 is enough. Two separate segments
    // cannot both reach that share, so the search ends here even if the radius is too large.
    if (end - start >= 0.8f * length) {
      const float R = std::fabs(panel.Nodes[at(k)].Shape.R);
      context.Radius = R < limit ? R : 0.0f;
      return;
    }
  }
}

void BuildPlateContext(EppCalcContext& context, const PanelInput& in, int strake, const EppRecord& epp, float y1, float z1,
                                       float y2, float z2)
{
  const OccurrenceList& occurrences = in.occurrences();
  const PanelRecord& panel = in.panel();
  // Everything is reset first, so values of the plate handled before cannot carry over. The
  // occurrence range has to be set before SetLoadPoint, which reads it.
  context = EppCalcContext{};
  context.Kind = 1.0f;
  context.ShearDone = in.Run.Options.NetShearDone ? 1 : 0;
  context.First = epp.Occdeb;
  context.Last = epp.Occfin;
  SetLoadPoint(occurrences, context);
  // On a strake that is not level, the load point must not fall below the strake's own lower edge.
  // If the strake runs from Z 1.0 to 3.0 and the plate's lower end is at 0.8, the point moves up
  // to the edge at 1.0.
  if (!Outils::IsZero(z1 - z2)) {
    const bool firstLower = z1 < z2;
    const float yLow = firstLower ? y1 : y2, zLow = firstLower ? z1 : z2;
    if (context.LoadZ < zLow) {
      context.LoadY = yLow;
      context.LoadZ = zLow;
    }
  }
  // A bad last occurrence ends the build here, with only the load point and the flags above filled
  // in; position, material and compartments keep their defaults.
  if (context.Last < 1 || at(context.Last) >= occurrences.size())
    return;
  const OccurrenceRecord& end = occurrences[at(context.Last)];
  context.UY = end.TangentY[2];
  context.UZ = end.TangentZ[2];
  context.T = panel.Strakes[at(strake)].Th;
  // One branch is a temporary, so the expression yields a copy of the net list, and the reference
  // keeps that copy alive to the end of the function.
  const std::vector<float>& net = in.Run.Net.size() > at(in.Panel) ? in.Run.Net[at(in.Panel)].Strakes : std::vector<float>{};
  // A strake without a net value falls back on its own thickness.
  context.TNet = at(strake) < net.size() ? net[at(strake)] : context.T;
  context.Material = MCompute::GetStrakeMaterial(in.Section, static_cast<std::int16_t>(in.Panel), static_cast<std::int16_t>(strake));
  // Material numbers 1 to 6 are the ones looked up. Outside that range the yield stress, Ry and
  // Young's modulus keep their defaults, and CRThickLoad marks a case as impossible when Ry is not
  // above 0.
  if (context.Material >= 1 && context.Material <= 6) {
    context.ReH = in.Bsd.MatProps[at(context.Material)][1];
    if (context.ReH > 0.0f)
      context.Ry = static_cast<float>(CRuleKernel::EquivalentYield(context.ReH));
    context.E = static_cast<float>(CRuleKernel::YoungModulus(context.Material, in.Bsd));
  }
  context.Nu = 0.3f;
  context.Bending = context.PanelBending = panel.Bending;
  context.Transverse = end.Trans;
  if (context.Transverse)
    context.FrameType = end.TransType;
  CurvatureRadius(context, occurrences, panel, in.Bsd.Sd[3]);
  context.Spacing = epp.Spac;
  context.Span = epp.Span;
  context.Right = end.RightComp;
  context.Left = end.LeftComp;
  // Has to follow the two compartment numbers just set, since it completes the data of each side
  // from the context.
  SetSideData(context, in.Section);
  context.DeckLoad = end.DeckLoad;
  context.Position = end.Position;
  // A keel plate strake off the centre line is bottom, a bottom strake
  // reaching it keel plate.
  const bool offCentre = double(y1) * y2 > 1e-10;
  // The product of the two Y values is positive only when both edges lie on the same side, clear
  // of the centre line: 0.9 and 1.2 give 1.08, off centre, while 0 and 1.2 give 0, reaching it.
  if (context.Position == 1 && offCentre)
    context.Position = 2;
  else if (context.Position == 2 && !offCentre)
    context.Position = 1;
}

// Tells whether a deck counts as exposed. With a compartment on both sides it never does;
// otherwise the deck load zone decides, and a deck without a zone counts as exposed.
bool DeckFlag(const EppCalcContext& context, const PanelRecord& panel)
{
  if (context.Right != 0 && context.Left != 0)
    return false;
  const DeckLoadRecord* zone = deckLoadOf(context, panel);
  return zone ? CPressure::IsCargoDeckLoad(*zone) : true;
}

// The order of the returned codes is the order in which the criteria run and so the order of the
// stored cases. An unlisted position gives an empty list, hence no pressure cases at all.
std::vector<int> CriteriaOfPosition(std::int32_t t, bool exposed, bool stiffener, bool& deck)
{
  constexpr int Sea = 1, Internal = 2, Resonance = 3, Deck = 4;
  deck = false;
  if (t >= 1 && t <= 5)
    return {Sea, Resonance};
  // Position 9 belongs here only if exposed. Otherwise it falls through to the next test, which
  // accepts it without condition, so the two tests must stay in this order.
  if (t == 6 || t == 8 || (t == 9 && exposed)) {
    deck = true;
    return {Sea, Deck, Resonance};
  }
  if (t == 7 || t == 10 || t == 9) {
    // Position 10 also gets the deck load criterion but keeps the deck flag off, which leaves the
    // flooding cases of InternalPressureCriterion open to it.
    deck = t != 10;
    return {Internal, Deck, Resonance};
  }
  // Position 22 has pressure criteria for plating only; a stiffener there gets the empty list.
  if (t == 11 || t == 12 || t == 13 || t == 15 || t == 21 || (t == 22 && !stiffener))
    return {Internal, Resonance};
  return {};
}

// --- Load cases ------------------------------------------------------------------

std::vector<std::pair<int, int>> UsedPairs(std::int16_t loadingKind, const SectionRecord& section,
                                                           const RunOptions& options, std::int32_t deckLoadType)
{
  LoadCaseMatrix matrix{};
  CRuleShared::SelectLoadCases(loadingKind, section.Main.SymFlag, options.PsfKind, static_cast<std::int16_t>(deckLoadType), matrix);
  std::vector<std::pair<int, int>> pairs;
  // The matrix is indexed by variant first and case second, the reverse of the pairs returned. A
  // LoadCaseChoice of 0 keeps each selected case; a choice of 5 or 6 matches none here and leaves
  // only the resonance cases.
  for (int c = 1; c <= 4; ++c)
    for (int v = 1; v <= 2; ++v)
      if (matrix[at(v)][at(c)] && (options.LoadCaseChoice == 0 || options.LoadCaseChoice == c))
        pairs.emplace_back(c, v);
  return pairs;
}

void AppendLoadCaseResults(const PanelInput& in, const EppCalcContext& context, std::vector<PendingCase>& pending,
                                           CaseOwner& owner, bool wheel)
{
  const RunOptions& options = in.Run.Options;
  const GlobalResults& global = in.Run.Global;
  const OccurrenceList& occurrences = in.occurrences();
  const DeckLoadRecord* zone = deckLoadOf(context, in.panel());
  const bool shearFlow = options.NetShearDone && options.UseDesignShear;
  // The stress step runs first for each case, because the thickness formula reads SigmaX1 and Tau1
  // from the same record.
  for (PendingCase& pc : pending) {
    LoadCaseResult& record = pc.Record;
    CStresses::LocalCriteriaStresses(pc.Case, shearFlow, options.UseDaririvResults, in.Bsd, context, pc.Side, global, occurrences, record,
                                     options);
    // An owner is either a plate or a stiffener; the plate is tested first, and with neither set
    // the cases are dropped.
    if (owner.Epp) {
      // The wheel formula takes off the corrosion additions of both sides to reach a net
      // thickness, so their sum is passed in.
      if (wheel && zone)
        CRThickWhLoad(record, context, *zone, owner.Epp->CMRight + owner.Epp->CMleft);
      else
        CRThickLoad(record, context, global.Psf, pc.Group);
      // Slot 0 is created before the first case is added, so that case lands at index 1 and the
      // count is the size less one.
      owner.Epp->Cases.resize(std::max<std::size_t>(owner.Epp->Cases.size(), 1));
      owner.Epp->Cases.push_back(record);
      owner.Epp->CaseCount = static_cast<std::int16_t>(owner.Epp->Cases.size() - 1);
    } else if (owner.Stiffener) {
      StiffResult& result = *owner.Stiffener;
      if (pc.Ultimate) {
        // The ultimate strength check works on a copy, because it replaces SigmaX1 with its own
        // stress. The modulus formula further down must still see the stress of the local
        // criterion.
        LoadCaseResult copy = record;
        copy.SigmaX1 = std::fabs(CStresses::UltimateCheckStress(pc.Case, options.UseDaririvResults, in.Bsd, context, global, occurrences));
        OneBased<float, 6> group7{};
        for (int f = 1; f <= 6; ++f)
          group7[at(f)] = global.Psf.factor(7, f);
        CUltimateStrength::CheckStiffener(copy, context, group7, pc.Side, in.Bulbs);
        result.UltCases.resize(std::max<std::size_t>(result.UltCases.size(), 1));
        result.UltCases.push_back(copy);
        result.UltCount = static_cast<std::int16_t>(result.UltCases.size() - 1);
      }
      if (wheel && zone)
        StiffenerModulusWheelLoad(record, context, global.Psf, *zone);
      else
        StiffenerModulusLoad(record, context, global.Psf, pc.Group);
      result.Cases.resize(std::max<std::size_t>(result.Cases.size(), 1));
      result.Cases.push_back(record);
      result.CaseCount = static_cast<std::int16_t>(result.Cases.size() - 1);
    }
  }
  pending.clear();
}

// --- The pressure criteria --------------------------------------------------------

namespace {

// Cases are marked for the ultimate strength check by default; criteria that do not want it switch
// the flag off afterwards. The mark matters for stiffeners only.
PendingCase pendingCase(const RunOptions& options, int c, int v, float ps, float pw, const std::string& label, bool side)
{
  PendingCase pc;
  pc.Case = c;
  pc.Record.Kind = caseKind(options, c);
  pc.Record.Variant = caseKind(options, v);
  pc.Record.Label = label;
  pc.Record.Ps = ps;
  pc.Record.Pw = pw;
  pc.Side = side;
  pc.Ultimate = true;
  return pc;
}

int compartmentOfSide(const EppCalcContext& context, int k)
{
  return k == 1 ? context.Right : context.Left;
}

// The load point, draught and load type all come from the context, so BuildPlateContext or its
// stiffener counterpart must have filled them for side k first.
int compartmentPressures(const PanelInput& in, const EppCalcContext& context, int k, bool contents, bool flooding,
                         CPressure::PressureRecords& records)
{
  return CPressure::CompartmentPressures(in.Run, records, contents, contents, flooding, in.Bsd, in.Section, compartmentOfSide(context, k),
                                         context.Draught[at(k)], context.LoadType[at(k)], context.LoadY, context.LoadZ, context.UY,
                                         context.UZ);
}

// Load type 0 or less means nothing is carried. The upper limit differs by criterion: 6 for
// internal pressure, 3 for resonance.
bool carriesContents(std::int32_t loadType, int last)
{
  return loadType >= 1 && loadType <= last;
}
} // namespace

void SeaPressureCriterion(const PanelInput& in, bool deck, const EppCalcContext& context, CaseOwner& owner)
{
  const RunOptions& options = in.Run.Options;
  // Finds the side with a compartment. If both sides have one, the left is kept because it is
  // tested last; 0 means neither.
  int side = 0;
  if (context.Right != 0)
    side = 1;
  if (context.Left != 0)
    side = 2;
  CPressure::PressureSet sea{}, sea2{};
  CPressure::SeaPressures(1, context.LoadY, context.LoadZ, deck, sea, sea2, in.Bsd, in.Section, in.Run);
  std::vector<PendingCase> pending;
  // The sea acts on the face away from the compartment, so the stiffener is on the loaded side
  // when its side differs from that one.
  for (const auto& [c, v] : UsedPairs(1, in.Section, options, 0))
    pending.push_back(pendingCase(options, c, v, sea[0], sea[at(slotOf(c, v))], "SEA", side != context.StiffenerSide));

  // The contents of the compartment inside the shell act against the sea.
  if (side != 0 && carriesContents(context.LoadType[at(side)], 6)) {
    // The sea is worked out again at the draught that goes with this compartment's loading. For a
    // deck it is left at zero, so the contents act there without relief from outside.
    sea.fill(0.0f);
    sea2.fill(0.0f);
    if (!deck)
      CPressure::SeaPressures(context.Draught[at(side)], context.LoadY, context.LoadZ, false, sea, sea2, in.Bsd, in.Section, in.Run);
    CPressure::PressureRecords records{};
    const int n = compartmentPressures(in, context, side, true, false, records);
    const auto pairs = UsedPairs(2, in.Section, options, 0);
    for (int r = 1; r <= std::min(n, 2); ++r) {
      const PressureValues& p = records[at(r)];
      for (const auto& [c, v] : pairs) {
        const int slot = slotOf(c, v);
        // The wave part of the sea is taken off only when PsfKind is not 2, whereas the static
        // part is always taken off in the next line. A static pressure of 30 inside against 12
        // outside leaves 18.
        const float pw = options.PsfKind == 2 ? p.Slots[at(slot)] : p.Slots[at(slot)] - sea[at(slot)];
        pending.push_back(pendingCase(options, c, v, p.Static - sea[0], pw, deck ? p.Origin : "SEA" + p.Origin,
                                      side == context.StiffenerSide));
      }
    }
  }
  AppendLoadCaseResults(in, context, pending, owner, false);
}

void InternalPressureCriterion(const PanelInput& in, bool deck, const EppCalcContext& context, CaseOwner& owner)
{
  // Equal numbers mean the same compartment on both sides, or none on either, so there is no
  // pressure difference to check.
  if (context.Right == context.Left)
    return;
  const RunOptions& options = in.Run.Options;
  const auto pairs = UsedPairs(2, in.Section, options, 0);
  const bool dry = CRuleKernel::IsDryOnBothSides(context.LoadType[1], context.LoadType[2]);
  std::vector<PendingCase> pending;
  for (int k = 1; k <= 2; ++k) {
    const bool side = k == context.StiffenerSide;
    if (carriesContents(context.LoadType[at(k)], 6)) {
      CPressure::PressureRecords records{};
      const int n = compartmentPressures(in, context, k, true, false, records);
      for (int r = 1; r <= std::min(n, 2); ++r)
        for (const auto& [c, v] : pairs)
          pending.push_back(pendingCase(options, c, v, records[at(r)].Static, records[at(r)].Slots[at(slotOf(c, v))],
                                        records[at(r)].Origin, side));
    }
    // Flooding is looked at only where neither side carries liquid, the element is no deck and the
    // side has a compartment.
    if (!deck && dry && compartmentOfSide(context, k) != 0) {
      CPressure::PressureRecords records{};
      if (compartmentPressures(in, context, k, false, true, records) < 1)
        continue;
      // One flooding pressure serves all four load cases, since only the stresses differ between
      // them. The group flag makes CRThickLoad use the second set of partial factors, and these
      // cases take no part in the ultimate strength check.
      for (int lc = 1; lc <= 4; ++lc) {
        if (options.LoadCaseChoice != 0 && options.LoadCaseChoice != lc)
          continue;
        PendingCase pc = pendingCase(options, lc, 0, records[1].Static, records[1].Slots[1], records[1].Origin, side);
        pc.Record.Variant = 0;
        pc.Group = true;
        pc.Ultimate = false;
        pending.push_back(pc);
      }
    }
  }
  AppendLoadCaseResults(in, context, pending, owner, false);
}

void ResonancePressureCriterion(const PanelInput& in, bool /*deck*/, const EppCalcContext& context, CaseOwner& owner)
{
  const RunOptions& options = in.Run.Options;
  // There are no resonance cases when PsfKind is 2, nor when both sides are the same compartment.
  if (options.PsfKind == 2 || context.Right == context.Left)
    return;
  // The compartment's risks of resonance in roll and in sway.
  const auto flags = [&](int k, bool& roll, bool& sway) {
    const CompartmentRecord* c = compartmentAt(in.Section, compartmentOfSide(context, k));
    roll = c && c->LoadFlag[2] != 0;
    sway = c && c->LoadFlag[3] != 0;
    return c != nullptr;
  };
  std::vector<PendingCase> pending;
  for (int k = 1; k <= 2; ++k) {
    bool roll = false, sway = false;
    // A side is skipped if it has no compartment, no resonance risk, or a load type outside 1 to
    // 3.
    if (!flags(k, roll, sway) || !(roll || sway) || !carriesContents(context.LoadType[at(k)], 3))
      continue;
    const int number = compartmentOfSide(context, k);
    const std::size_t e = at(number);
    // A compartment without stored extents is given a width from 0 to 0 instead of an index past
    // the end.
    const float yMax = e < in.Run.Global.Extents.size() ? in.Run.Global.Extents[e].HighY : 0.0f;
    const float yMin = e < in.Run.Global.Extents.size() ? in.Run.Global.Extents[e].LowY : 0.0f;
    CPressure::PressureRecords records{};
    CPressure::SloshingAndImpact(records, in.Bsd, in.Section, number, in.Run.Global.Motions, context.Draught[at(k)], context.LoadZ,
                                 context.LoadY, yMax, yMin, true, false, 0.0f);
    for (int r = 1; r <= 2; ++r)
      for (int c = 3; c <= 4; ++c) {
        // Case 3 belongs to roll and case 4 to sway, and each runs only if its own risk is
        // flagged. They read slots 5 and 7.
        if (!(c == 3 ? roll : sway))
          continue;
        // The user's choice numbers these cases 5 and 6, hence the offset of 2; choosing 3 or 4
        // means the ordinary cases and leaves resonance out.
        if (options.LoadCaseChoice != 0 && options.LoadCaseChoice != c + 2)
          continue;
        PendingCase pc = pendingCase(options, c, 1, records[at(r)].Static, records[at(r)].Slots[at(slotOf(c, 1))], records[at(r)].Origin,
                                     k == context.StiffenerSide);
        pc.Ultimate = false;
        pending.push_back(pc);
      }
  }
  AppendLoadCaseResults(in, context, pending, owner, false);
}

void DeckLoadCriterion(const PanelInput& in, bool /*deck*/, const EppCalcContext& context, CaseOwner& owner)
{
  const DeckLoadRecord* zone = deckLoadOf(context, in.panel());
  if (!zone)
    return;
  const RunOptions& options = in.Run.Options;
  PressureValues p;
  CPressure::DeckLoadPressures(context.LoadY, context.LoadZ, in.Bsd, p, in.Section, *zone, in.Run);
  // The wheel test goes by the zone's type and selects the formula, while the ultimate strength
  // flag below goes by the origin text of the pressure.
  const bool wheel = isWheelLoad(*zone);
  std::vector<PendingCase> pending;
  for (const auto& [c, v] : UsedPairs(3, in.Section, options, zone->Type)) {
    PendingCase pc = pendingCase(options, c, v, p.Static, p.Slots[at(slotOf(c, v))], p.Origin, context.StiffenerSide == 0);
    pc.Ultimate = p.Origin != "Wheel";
    pending.push_back(pc);
  }
  AppendLoadCaseResults(in, context, pending, owner, wheel);
}

void ApplyCriteria(const PanelInput& in, const EppCalcContext& context, bool exposed, CaseOwner& owner)
{
  bool deck = false;
  // The call also sets deck, which the criteria then receive, so it must come before them. Whether
  // the owner has a stiffener changes the list for position 22.
  for (int criterion : CriteriaOfPosition(context.Position, exposed, owner.Stiffener != nullptr, deck)) {
    switch (criterion) {
    case 1:
      SeaPressureCriterion(in, deck, context, owner);
      break;
    case 2:
      InternalPressureCriterion(in, deck, context, owner);
      break;
    case 3:
      ResonancePressureCriterion(in, deck, context, owner);
      break;
    default:
      DeckLoadCriterion(in, deck, context, owner);
      break;
    }
  }
}

// --- Plating formulas ---------------------------------------------------------------

float CurvatureCoefficient(float radius, float spacing)
{
  if (Outils::IsZero(radius))
    return 1.0f;
  return std::max(1.0f - 0.5f * spacing / radius, 0.75f);
}

void CRThickLoad(LoadCaseResult& record, const EppCalcContext& context, const PartialSafetyFactors& psf, bool group)
{
  const int g = group ? 2 : 1;
  // Group 1 holds the factors for ordinary cases and group 2 those for flooding.
  const double gS2 = psf.factor(g, 3), gW2 = psf.factor(g, 4), gm = psf.factor(g, 5), gR = psf.factor(g, 6);
  const double s = context.Spacing, l = context.Span, Ry = context.Ry;
  const double ca = CRuleShared::AspectRatioCoefficient(l, s);
  const double cr = CurvatureCoefficient(context.Radius, context.Spacing);
  // A zero Ry would divide by zero here, so the ratios are set to 0; the test after the formula
  // still rejects the case.
  const double sx = Ry == 0.0 ? 0.0 : gm * record.SigmaX1 / Ry;
  const double tx = Ry == 0.0 ? 0.0 : gm * record.Tau1 / Ry;
  double root, lambda, C = 14.9;
  // Lambda is the share of strength left for pressure, and stress along the hull costs a
  // transversely framed plate more. With sx at 0.5 and no shear, longitudinal framing leaves about
  // 0.76 and transverse framing 1 - 0.445 = 0.555.
  if (!context.Transverse) {
    root = 1.0 - 3.0 * tx * tx - 0.95 * sx * sx;
    lambda = std::sqrt(std::max(root, 0.0)) - 0.225 * sx;
  } else {
    root = 1.0 - 3.0 * tx * tx;
    lambda = std::sqrt(std::max(root, 0.0)) - 0.89 * sx;
    const bool shearedWall = !Outils::IsZero(record.Tau1) && (context.Position == 12 || context.Position == 15);
    if (!(context.Bending == 0.0f || shearedWall))
      C = 17.2;
  }
  // The pressure enters by its size alone, so a load from either face asks for the same thickness.
  // The value -1 marks a zero divisor and is caught by the test below, as is a negative lambda.
  const double under = lambda * Ry == 0.0 ? -1.0 : gR * gm * std::fabs(gS2 * record.Ps + gW2 * record.Pw) / (lambda * Ry);
  const double t = C * ca * cr * s * std::sqrt(under);
  // Root is tested as well because the square root above clips it to 0, which would hide stresses
  // beyond the limit.
  if (Ry <= 0.0 || root < 0.0 || lambda < 0.0 || under < 0.0 || !std::isfinite(t)) {
    record.Result1 = CBuckAll::Impossible;
    if (SuiteProgram::state().DebugMode)
      MHyperShared::AddMessageLine("Error in CRThickLoad");
    return;
  }
  record.Result1 = static_cast<float>(t);
}

void CRThickWhLoad(LoadCaseResult& record, const EppCalcContext& context, const DeckLoadRecord& wheel, float tc)
{
  const double s = context.Spacing, l = context.Span;
  // Starting from NaN means that data failing a test below ends in the impossible result without a
  // branch of its own.
  double t = std::nan("");
  if (context.ReH > 0.0f && s > 0.0 && l > 0.0) {
    const double k = CRuleKernel::MaterialFactor(context.ReH);
    const double alpha = wheel.TyrArea / (s * l);
    // The aspect ratio is capped at 3. For s 0.7, l 2.8 and a tyre area of 0.1225, alpha is 0.0625
    // and the ratio 4 becomes 3, so cww is 2.0 + 0.005 - 0.85 = 1.155.
    const double ratio = std::min(l / s, 3.0);
    const double cww = 2.15 - 0.05 * ratio + 0.02 * (4.0 - ratio) * std::sqrt(alpha) - 1.7 * std::pow(alpha, 0.25);
    const double under = wheel.nWhEpp * (record.Ps + 0.5 * record.Pw) * k;
    // Both values go under roots, so a negative one leaves t at NaN. Half of the wave pressure is
    // counted, and tc is taken off because the result is a net thickness.
    if (under >= 0.0 && alpha >= 0.0)
      t = cww * std::sqrt(under) - tc;
  }
  if (!std::isfinite(t)) {
    record.Result1 = CBuckAll::Impossible;
    if (SuiteProgram::state().DebugMode)
      MHyperShared::AddMessageLine("Error in CRThickWhLoad");
    return;
  }
  record.Result1 = static_cast<float>(t);
}

// --- Summaries ------------------------------------------------------------------------

void SummariseEpp(EppRecord& epp, float g, float tc, float tNet)
{
  const auto ratio = [tNet](float t) { return tNet == 0.0f ? 0.0f : t / tNet; };
  epp.LoadNet = 0.0f;
  epp.GoverningCase = 0;
  for (int i = 1; i <= epp.CaseCount && at(i) < epp.Cases.size(); ++i) {
    LoadCaseResult& record = epp.Cases[at(i)];
    record.Result1 += g;
    // The strict comparison keeps the first of equal cases, and GoverningCase stays 0 when no case
    // asks for a thickness above 0.
    if (record.Result1 > epp.LoadNet) {
      epp.LoadNet = record.Result1;
      epp.GoverningCase = static_cast<std::int16_t>(i);
    }
  }
  epp.LoadRounded = CRuleShared::RoundThickness(epp.LoadNet, tc);
  epp.LoadRatio = ratio(epp.LoadRounded);
  epp.LoadGross = epp.LoadNet + tc;
  epp.MinimumNet += g;
  epp.MinimumRounded = CRuleShared::RoundThickness(epp.MinimumNet, tc);
  epp.MinimumRatio = ratio(epp.MinimumRounded);
  epp.MinimumGross = epp.MinimumNet + tc;
  // Compares the net values before rounding; the rounded and gross figures are kept separately for
  // loads and minimum.
  epp.RequiredNet = std::max(epp.MinimumNet, epp.LoadNet);
}

// Takes the worst of the strake's plates field by field, so figures in the result may come from
// different plates. SummariseEpp must have run on each plate first.
void SummariseStrake(StrakeResult& result, float tNet)
{
  const auto ratio = [tNet](float t) { return tNet == 0.0f ? 0.0f : t / tNet; };
  const float tc = result.CorrosionAddition;
  result.MinimumNet = result.MinimumGross = 0.0f;
  result.LoadNet = result.LoadGross = 0.0f;
  result.GoverningEpp = 0;
  result.CompRatio = result.CompCriticalStress = result.CompAppliedStress = 0.0f;
  result.CompCase = 0;
  result.ShearRatio = result.ShearCritical = result.ShearStress = 0.0f;
  result.ShearCase = 0;
  result.CompThickness = result.ShearThickness = 0.0f;
  for (int e = 1; e <= result.EppCount && at(e) < result.Epps.size(); ++e) {
    const EppRecord& epp = result.Epps[at(e)];
    if (epp.MinimumNet > result.MinimumNet) {
      result.MinimumNet = epp.MinimumNet;
      result.MinimumGross = std::max(result.MinimumGross, epp.MinimumGross);
    }
    if (epp.LoadNet > result.LoadNet) {
      result.LoadNet = epp.LoadNet;
      result.GoverningEpp = static_cast<std::int16_t>(e);
    }
    result.LoadGross = std::max(result.LoadGross, epp.LoadGross);
    // CompCase serves as an index into the four-case arrays, so 0, meaning no governing case, has
    // to be kept out.
    if (epp.CompCase >= 1 && epp.CompCase <= 4) {
      const float r = epp.CompRatio[at(epp.CompCase)];
      if (r > result.CompRatio) {
        result.CompRatio = r;
        result.CompCriticalStress = epp.CompCritical[at(epp.CompCase)];
        result.CompAppliedStress = epp.CompApplied[at(epp.CompCase)];
        result.CompCase = epp.CompCase;
      }
    }
    if (epp.ShearRatio > result.ShearRatio) {
      result.ShearRatio = epp.ShearRatio;
      result.ShearCritical = epp.ShearCritical;
      result.ShearStress = epp.ShearStress;
      result.ShearCase = epp.ShearCase;
    }
    result.CompThickness = std::max(result.CompThickness, epp.CompThickness);
    result.ShearThickness = std::max(result.ShearThickness, epp.ShearThickness);
  }
  result.MinimumRounded = CRuleShared::RoundThickness(result.MinimumNet, tc);
  result.MinimumRatio = ratio(result.MinimumRounded);
  result.LoadRounded = CRuleShared::RoundThickness(result.LoadNet, tc);
  result.LoadRatio = ratio(result.LoadRounded);
  result.RequiredNet = std::max(result.LoadNet, result.MinimumNet);
  result.RequiredRatio = ratio(result.RequiredNet);
  result.RequiredGross = std::max(result.LoadGross, result.MinimumGross);
  // The load and minimum figures are rounded net values, but this one gets the corrosion addition
  // on top: 9.5 and 8.0 with an addition of 1.5 give 11.0. RequiredRatio, in contrast, comes from
  // the unrounded net thickness.
  result.RequiredRounded = std::max(result.LoadRounded, result.MinimumRounded);
  if (!Outils::IsZero(tc))
    result.RequiredRounded += tc;
  result.CompRatioAccepted = result.CompRatio;
}

// --- Strakes ---------------------------------------------------------------------------

void CheckPanelStrakes(const PanelInput& in)
{
  const PanelRecord& panel = in.panel();
  const RunOptions& options = in.Run.Options;
  std::vector<StrakeResult>& strakes = in.Run.PanelResults[at(in.Panel)].Strakes;
  const std::vector<float> noNet;
  const std::vector<float>& net = in.Run.Net.size() > at(in.Panel) ? in.Run.Net[at(in.Panel)].Strakes : noNet;
  const int count = std::min<int>(panel.NStrake, itemCount(strakes.size()));
  for (int s = 1; s <= count; ++s) {
    const StrakeRecord& strake = panel.Strakes[at(s)];
    const float tNet = at(s) < net.size() ? net[at(s)] : strake.Th;
    if (strake.Th < 1e-5f || tNet < 1e-5f)
      continue; // a strake without plating keeps its initial results
    // A strake begins where the one before it ends, and the first begins at the panel's node 1, as
    // only the end point is stored.
    const float y1 = s == 1 ? panel.Nodes[1].y : panel.Strakes[at(s - 1)].Yend;
    const float z1 = s == 1 ? panel.Nodes[1].z : panel.Strakes[at(s - 1)].Zend;
    StrakeResult& result = strakes[at(s)];
    for (int e = 1; e <= result.EppCount && at(e) < result.Epps.size(); ++e) {
      EppRecord& epp = result.Epps[at(e)];
      // The cases are emptied down to slot 0 before each calculation, otherwise those of an
      // earlier run would be appended to and counted again.
      epp.Cases.assign(1, LoadCaseResult{});
      epp.CaseCount = 0;
      EppCalcContext context;
      BuildPlateContext(context, in, s, epp, y1, z1, strake.Yend, strake.Zend);
      // An unknown position does not stop the plate: it gets no pressure cases but still its
      // minimum thickness and buckling check. The flag lets TellNoPositionCode name the panel at
      // the end.
      if (!PositionCodeDefined(context.Position))
        result.NoPositionCode = true;
      const bool exposed = DeckFlag(context, panel);
      const DeckLoadRecord* zone = deckLoadOf(context, panel);
      const ::EppRecord kernel = KernelEpp(context);
      // The military ship rules have their own minima.
      const auto minimum = military() ? CRuleShared::MilitaryMinimumPlateThickness : CRuleShared::MinimumPlateThickness;
      epp.MinimumNet = minimum(kernel, in.Bsd, compartmentAt(in.Section, context.Right), compartmentAt(in.Section, context.Left),
                               in.Section.Main.SectX, zone ? zone->Type : 0);
      CaseOwner owner;
      owner.Epp = &epp;
      ApplyCriteria(in, context, exposed, owner);
      CBuckAll::CheckEppBuckling(options, in.Bsd, context, in.occurrences(), in.Run.Global, epp);
      float g = 0.0f;
      const int service = in.Bsd.SdN[1];
      const bool bulkService = service == 1 || service == 7 || service == 20 || service == 21;
      // The allowance is limited to four service codes and three positions. Elsewhere g stays 0
      // and SummariseEpp leaves the thicknesses as they are.
      if (bulkService && (context.Position == 10 || context.Position == 12 || context.Position == 15)) {
        result.GrabAllowance = true;
        CRuleShared::AddGrabAllowance(in.Section, kernel, in.Run.Global.GrossProperties.NeutralAxis, g);
      }
      SummariseEpp(epp, g, result.CorrosionAddition, tNet);
      // Written after the summary, so the trace shows the cases with the allowance already added.
      FIResult::WritePressureFile(in.Run.Files, static_cast<std::int16_t>(in.Panel), strake.AbsNo, static_cast<std::int16_t>(e), epp,
                                  context.Spacing, context.Span, CManagerGlo::HullGirderStressNotComputed(in.Run).empty());
    }
    SummariseStrake(result, tNet);
  }
}

void Run(const BsdRecord& bsd, const SectionRecord& section, RuleRunResults& run, const BulbTable& bulbs)
{
  // Each stage indexes the section, the results and the occurrences, so a panel has to be present
  // in all three and have at least two nodes.
  const auto exists = [&](int p) {
    return p < static_cast<int>(section.Panels.size()) && section.Panels[at(p)].Nnode > 1 && at(p) < run.PanelResults.size() &&
           at(p) < run.Occurrences.size();
  };
  // Each pass goes through the panels completely before the next begins: plating, then stiffeners,
  // then the buckling tolerance. The closing message comes last because it reads flags set on the
  // way.
  for (int p = 1; p <= section.NPanels; ++p)
    if (exists(p)) {
      MHyperShared::SetStatusText(withPanel("Strake Local Criteria panel ", p));
      CheckPanelStrakes(PanelInput{bsd, section, run, p, bulbs});
    }
  for (int p = 1; p <= section.NPanels; ++p)
    if (exists(p)) {
      MHyperShared::SetStatusText(withPanel("Stiff Local Criteria panel ", p));
      CheckPanelStiffeners(PanelInput{bsd, section, run, p, bulbs});
    }
  for (int p = 1; p <= section.NPanels; ++p)
    if (exists(p)) {
      MHyperShared::SetStatusText(withPanel("Strake Local Criteria panel ", p));
      BucklingTolerance(PanelInput{bsd, section, run, p, bulbs});
    }
  for (int p = 1; p <= section.NPanels; ++p)
    MHyperShared::SetStatusText(withPanel("Transv. Local Criteria panel ", p));
  TellNoPositionCode(section, run);
}

// Gathers the affected panels into one message instead of one per panel, and says nothing when
// there are none.
void TellNoPositionCode(const SectionRecord& section, const RuleRunResults& run)
{
  std::string names;
  const std::size_t panels = std::min(section.Panels.size(), run.PanelResults.size());
  for (std::size_t p = 1; p < panels; ++p) {
    const PanelResultSet& set = run.PanelResults[p];
    const bool without = std::any_of(set.Strakes.begin(), set.Strakes.end(), [](const StrakeResult& r) { return r.NoPositionCode; }) ||
                         std::any_of(set.Stiffeners.begin(), set.Stiffeners.end(), [](const StiffResult& r) { return r.NoPositionCode; });
    if (!without)
      continue;
    if (!names.empty())
      names += ", ";
    // A panel whose name is blank after trimming is listed by its number.
    const std::string name = Outils::Trim(section.Panels[p].Name);
    names += name.empty() ? std::to_string(p) : name;
  }
  if (names.empty())
    return;
  std::string text = "Not computed: the plating and stiffeners of panel";
  text += names.find(", ") != std::string::npos ? "s " : " ";
  text += names;
  text += " (";
  text += NoPositionCodeText;
  text += ")";
  MHyperShared::AddMessageLine(text);
}

} // namespace KespRule::CLocalCriteria
