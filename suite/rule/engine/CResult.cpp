#include "CResult.h"

#include "CManagerGlo.h"

#include "CGeoStiff.h"
#include "CIniEPP.h"
#include "CIniKespResult.h"
#include "CRuleKernel.h"
#include "MHyperShared.h"
#include "NetScantlings.h"
#include "Outils.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace KespRule::CResult {
namespace {
constexpr float Tolerance = 0.001f;

std::size_t at(int index) { return static_cast<std::size_t>(index); }

bool validOccurrence(const OccurrenceList& list, int i) { return i >= 1 && at(i) < list.size(); }

bool isStiffenerAt(const OccurrenceList& list, int i) { return validOccurrence(list, i) && list[at(i)].Type == OccurStiffener; }

UltPoint pointOf(const OccurrenceRecord& o) { return {o.Y, o.Z, o.S}; }

// The stiffener record an occurrence of kind 5 stands for; null when the
// occurrence names no stiffener of the panel.
const StiffenerRecord* stiffenerOf(const SectionRecord& section, int panel, const OccurrenceRecord& o)
{
  if (o.Type != OccurStiffener || panel < 1 || at(panel) >= section.Panels.size())
    return nullptr;
  const PanelRecord& p = section.Panels[at(panel)];
  if (o.I1 < 1 || at(o.I1) >= p.Groups.size())
    return nullptr;
  const StiffGroupRecord& g = p.Groups[at(o.I1)];
  if (o.I2 < 1 || at(o.I2) >= g.Stiffeners.size())
    return nullptr;
  return &g.Stiffeners[at(o.I2)];
}

ProfileDimensions dimensionsOf(const UltProfile& profile)
{
  return {profile.Type,        profile.WebHeight,       profile.WebThickness, profile.WebThicknessNet,
          profile.FlangeWidth, profile.FlangeThickness, profile.FlangeThicknessNet};
}

// The profile of a stiffener as the record holds it, with its net web and
// flange from the net scantlings.
UltProfile recordProfile(const ElementSource& source, int panel, const OccurrenceRecord& o, const StiffenerRecord& st)
{
  UltProfile profile;
  profile.Type = st.Scant.Type;
  profile.WebHeight = st.Scant.hweb;
  profile.WebThickness = st.Scant.tweb;
  profile.WebThicknessNet = source.net.web(panel, o.I1, o.I2);
  profile.FlangeWidth = st.Scant.hflan;
  profile.FlangeThickness = st.Scant.tflan;
  profile.FlangeThicknessNet = source.net.flange(panel, o.I1, o.I2);
  return profile;
}

// The area (m²) of the stiffener at occurrence i of the panel, 0 when no
// stiffener stands there.
double stiffenerAreaAt(const ElementSource& source, int panel, const OccurrenceList& list, int i)
{
  if (!isStiffenerAt(list, i))
    return 0.0;
  const OccurrenceRecord& o = list[at(i)];
  const StiffenerRecord* st = stiffenerOf(source.section, panel, o);
  if (!st)
    return 0.0;
  return CGeoStiff::StiffenerArea(source.netScantling, dimensionsOf(recordProfile(source, panel, o, *st)), source.bulbs);
}

// A node occurrence on the centre line from which the plating leaves
// horizontally on the element's side (side 2 after the point, 1 before it)
// and through which no other panel passes: the element there is one half
// of a plate the centre line cuts.
bool isCentreLineNode(const OccurrenceRecord& o, int side)
{
  return o.Type == OccurNode && Outils::IsZero(o.Y, Tolerance) && Outils::IsZero(o.TangentZ[at(side)], Tolerance) && !o.Inter;
}

// The first node of arc shape from the node of the occurrence after the
// element's first one to the node of its last one.
void findArc(const PanelRecord& panel, const OccurrenceList& list, UltPlateElement& plate)
{
  if (plate.FirstOccurrence + 1 > plate.LastOccurrence)
    return;
  const int from = list[at(plate.FirstOccurrence + 1)].HdlNd;
  const int to = list[at(plate.LastOccurrence)].HdlNd;
  for (int n = std::max(from, 2); n <= to && at(n) < panel.Nodes.size(); ++n) {
    const NodeRecord& node = panel.Nodes[at(n)];
    if (node.Shape.Cur != NodeShape::Arc && node.Shape.Cur != NodeShape::TangentCircle)
      continue;
    const NodeRecord& before = panel.Nodes[at(n - 1)];
    plate.IsArc = true;
    plate.ArcRadius = node.Shape.R;
    plate.ArcCentreY = node.Shape.cY;
    plate.ArcCentreZ = node.Shape.cZ;
    plate.ArcEnd = {node.y, node.z, node.S};
    plate.ArcStart = {before.y, before.z, before.S};
    return;
  }
}

void setBoundary(bool halfSection, const OccurrenceList& list, UltPlateElement& plate)
{
  if (!halfSection || (Outils::IsZero(plate.Start[0], Tolerance) && Outils::IsZero(plate.End[0], Tolerance))) {
    plate.Boundary = 1;
    return;
  }
  if (isCentreLineNode(list[at(plate.FirstOccurrence)], 2)) {
    plate.Boundary = 2;
    plate.Start = {-plate.End[0], plate.End[1], plate.End[2]};
  } else if (isCentreLineNode(list[at(plate.LastOccurrence)], 1)) {
    plate.Boundary = 3;
    plate.End = {-plate.Start[0], plate.Start[1], plate.Start[2]};
  } else {
    plate.Boundary = 0;
  }
}

float unitOr0(float dy, float dz, std::array<float, 2>& unit)
{
  const float length = std::hypot(dy, dz);
  unit = length > 0.0f ? std::array<float, 2>{dy / length, dz / length} : std::array<float, 2>{0.0f, 0.0f};
  return length;
}
} // namespace

void ClearResult(Ergon2000::TY_UltResult& result) { result = Ergon2000::TY_UltResult{}; }

void StiffenerDirections(const StiffenerRecord& stiffener, std::array<float, 2>& web, std::array<float, 2>& flange)
{
  const StiffenerCalc& c = stiffener.Calc;
  unitOr0(c.YTop - c.Y, c.ZTop - c.Z, web);
  flange = {0.0f, 0.0f};
  const std::int32_t type = stiffener.Scant.Type;
  if (type != 0 && type != 1 && type != 5)
    unitOr0(c.YFl[1] - c.YTop, c.ZFl[1] - c.ZTop, flange);
}

ProfileInertias StiffenerInertias(bool net, const UltProfile& profile, const BulbTable& bulbs)
{
  StiffenerGeometry geometry;
  CGeoStiff::SetProfile(dimensionsOf(profile), geometry, bulbs);
  // An angle's flange, and a bulb's equivalent one, stands out on one side
  // of the web; a T-bar's is centred on it.
  const int eccentricity = (profile.Type == 2 || profile.Type == 3) ? 2 : 0;
  ProfileSectionValues v;
  ProfileInertias out;
  if (!CGeoStiff::ComputeProfileSection(net, geometry, eccentricity, 0.0, -1.0, bulbs, v))
    return out;
  const double area = v.TotalArea, a = v.NeutralAxis, b = v.FlangeEccentricity;
  out.Inertia1 = static_cast<float>(v.Inertia - a * a * area);
  out.Inertia2 = static_cast<float>(v.LateralInertia - b * b * area);
  out.A = static_cast<float>(a);
  out.B = static_cast<float>(b);
  return out;
}

std::int16_t AddStiffenerElement(const ElementSource& source, int panel, int occurrence, bool halfSection, UltSectionModel& model)
{
  const OccurrenceRecord& o = source.occurrences[at(panel)][at(occurrence)];
  const PanelRecord& p = source.section.Panels[at(panel)];
  UltStiffenerElement& e = SuiteList::append(model.StiffenerCount, model.Stiffeners);
  e.Material = o.Mat;
  e.Span = o.StiffSpan;
  e.Root = pointOf(o);
  e.Mirrored = (halfSection && !Outils::IsZero(o.Y, Tolerance)) ? 0 : 1;
  e.Efficiency = p.Bending;
  const StiffenerRecord* st = stiffenerOf(source.section, panel, o);
  if (!st)
    return model.StiffenerCount;
  if (st->Beff != -1)
    e.Efficiency = st->Beff;
  const UltProfile own = recordProfile(source, panel, o, *st);
  e.Profile = own;
  if (own.Type == 2) {
    StiffenerGeometry equivalent;
    CGeoStiff::SetProfile(dimensionsOf(own), equivalent, source.bulbs);
    e.Profile.FlangeWidth = source.netScantling ? equivalent.FlangeBreadthNet : equivalent.FlangeBreadthGross;
    e.Profile.FlangeThickness = equivalent.FlangeThicknessGross;
    e.Profile.FlangeThicknessNet = equivalent.FlangeThicknessNet;
  }
  const ProfileInertias inertias = StiffenerInertias(source.netScantling, e.Profile, source.bulbs);
  e.OwnInertia1 = inertias.Inertia1;
  e.OwnInertia2 = inertias.Inertia2;
  std::array<float, 2> web{}, flange{};
  StiffenerDirections(*st, web, flange);
  e.CentroidY = 1000.0f * o.Y + inertias.A * web[0] + inertias.B * flange[0];
  e.CentroidZ = 1000.0f * o.Z + inertias.A * web[1] + inertias.B * flange[1];
  e.Area = static_cast<float>(CGeoStiff::StiffenerArea(source.netScantling, dimensionsOf(own), source.bulbs));
  e.Area2 = e.Area;
  return model.StiffenerCount;
}

void PlateMeanThickness(const ElementSource& source, UltPlateElement& plate)
{
  const OccurrenceList& list = source.occurrences[at(plate.Panel)];
  const PanelRecord& panel = source.section.Panels[at(plate.Panel)];
  double sum = 0.0;
  int pieceStart = plate.FirstOccurrence;
  for (int i = plate.FirstOccurrence + 1; i <= plate.LastOccurrence; ++i) {
    const OccurrenceRecord& o = list[at(i)];
    if (o.Type != OccurStrakeJunction && i != plate.LastOccurrence)
      continue;
    double t = 0.0;
    if (o.Strake >= 1 && at(o.Strake) < panel.Strakes.size())
      t = (source.netScantling ? source.net.strake(plate.Panel, o.Strake) : panel.Strakes[at(o.Strake)].Th) / 1000.0;
    sum += t * (double(o.S) - list[at(pieceStart)].S);
    pieceStart = i;
  }
  const double length = double(list[at(plate.LastOccurrence)].S) - list[at(plate.FirstOccurrence)].S;
  const float mean = static_cast<float>(length > 0.0 ? sum / length : sum);
  (source.netScantling ? plate.NetThickness : plate.GrossThickness) = mean;
  plate.Area = mean * plate.Breadth;
}

void BuildElements(const ElementSource& source, UltSectionModel& model)
{
  const SectionRecord& section = source.section;
  model.HalfSection = section.Main.SymFlag == 0;
  SuiteList::resize(model.PlateCount, model.Plates, 0);
  SuiteList::resize(model.StiffenerCount, model.Stiffeners, 0);
  const bool half = model.HalfSection;

  int previousEnd = 0, previousPanel = 0;
  for (int p = 1; p <= section.NPanels; ++p) {
    if (at(p) >= source.occurrences.size() || at(p) >= source.results.size() || at(p) >= section.Panels.size())
      continue;
    const OccurrenceList& list = source.occurrences[at(p)];
    const std::vector<StrakeResult>& strakes = source.results[at(p)].Strakes;
    const PanelRecord& panel = section.Panels[at(p)];
    // The stiffener element the next plate starts at, 0 none.
    std::int16_t pendingStart = 0;

    if (strakes.size() > 1 && strakes[1].Epps.size() > 1 && isStiffenerAt(list, strakes[1].Epps[1].Occdeb)) {
      pendingStart = AddStiffenerElement(source, p, strakes[1].Epps[1].Occdeb, half, model);
      model.Stiffeners[at(pendingStart)].PlateAfter = static_cast<std::int16_t>(model.PlateCount + 1);
    }
    for (std::size_t s = 1; s < strakes.size(); ++s) {
      const std::vector<EppRecord>& epps = strakes[s].Epps;
      if (epps.size() < 2 || !validOccurrence(list, epps[1].Occfin))
        continue;
      const std::int16_t material = list[at(epps[1].Occfin)].Mat;
      for (std::size_t e = 1; e < epps.size(); ++e) {
        const EppRecord& epp = epps[e];
        if (!validOccurrence(list, epp.Occdeb) || !validOccurrence(list, epp.Occfin) || epp.Occdeb > epp.Occfin)
          continue;
        // An Epp across a strake junction is listed under both strakes.
        if (epp.Occfin == previousEnd && p == previousPanel)
          continue;
        UltPlateElement& plate = SuiteList::append(model.PlateCount, model.Plates);
        const std::int16_t k = model.PlateCount;
        plate.Panel = static_cast<std::int16_t>(p);
        plate.FirstOccurrence = epp.Occdeb;
        plate.LastOccurrence = epp.Occfin;
        plate.Material = material;
        plate.Span = epp.Span;
        plate.Breadth = epp.Spac;
        plate.Efficiency = panel.Bending;
        plate.Start = pointOf(list[at(epp.Occdeb)]);
        plate.End = pointOf(list[at(epp.Occfin)]);
        plate.StartStiffener = pendingStart;
        pendingStart = 0;
        findArc(panel, list, plate);
        plate.HalfStiffenerArea =
            static_cast<float>(0.5 * (stiffenerAreaAt(source, p, list, epp.Occdeb) + stiffenerAreaAt(source, p, list, epp.Occfin)));
        plate.TransverseZone = list[at(epp.Occfin)].Trans ? 1 : 0;
        setBoundary(half, list, plate);
        previousEnd = epp.Occfin;
        previousPanel = p;

        if (isStiffenerAt(list, epp.Occfin)) {
          const std::int16_t m = AddStiffenerElement(source, p, epp.Occfin, half, model);
          model.Plates[at(k)].EndStiffener = m;
          pendingStart = m;
          model.Stiffeners[at(m)].PlateBefore = k;
          model.Stiffeners[at(m)].PlateAfter = static_cast<std::int16_t>(k + 1);
        }
      }
    }
    // A stiffener at the panel's end has no plate after it on this panel.
    if (model.StiffenerCount > 0 && model.Stiffeners.back().PlateAfter > model.PlateCount)
      model.Stiffeners.back().PlateAfter = 0;
  }

  for (std::size_t k = 1; k < model.Plates.size(); ++k) {
    UltPlateElement& plate = model.Plates[k];
    PlateMeanThickness(source, plate);
    if (plate.Boundary == 2 || plate.Boundary == 3) {
      plate.Area *= 2.0f;
      plate.Breadth *= 2.0f;
    }
  }
  auto plateArea = [&](std::int16_t k) { return k > 0 ? model.Plates[at(k)].Area : 0.0f; };
  for (std::size_t m = 1; m < model.Stiffeners.size(); ++m) {
    UltStiffenerElement& st = model.Stiffeners[m];
    st.AttachedArea = 0.5f * (plateArea(st.PlateBefore) + plateArea(st.PlateAfter));
  }
}

void FillSectionValues(const SectionRecord& section, const BsdRecord& bsd, const RuleRunResults& run, bool netScantling,
                       OneBased<float, 30>& values)
{
  const HullGirderResults& properties = netScantling ? run.Global.NetProperties : run.Global.GrossProperties;
  const ::HullGirderResults& loads = run.Global.Loads;
  values = {};
  values[1] = properties.InertiaY;
  values[2] = properties.InertiaZ;
  // The still water moments the design totals are formed of, the wave
  // moments used (the rule ones or the section's own) and the rule still
  // water moment at the section.
  values[3] = loads.DesignSwbm[1];
  values[4] = loads.DesignSwbm[2];
  values[5] = loads.WaveUsed[1];
  values[6] = loads.WaveUsed[2];
  values[7] = loads.RuleSwbmSection[1];
  for (std::size_t i = 1; i <= 10; ++i)
    values[7 + i] = bsd.Sd[i];
  for (std::size_t m = 1; m <= 6; ++m) {
    values[17 + m] = bsd.MatProps[m][1];
    values[23 + m] = static_cast<float>(CRuleKernel::YoungModulus(static_cast<int>(m), bsd));
  }
  values[30] = section.Main.SectX;
}

void ConvertUnits(UltSectionModel& model)
{
  constexpr float ToMm4 = 1.0e12f; // 999999995904 in single precision
  constexpr float ToMm2 = 1.0e6f;  // also kN.m to N.mm
  constexpr float ToMm = 1000.0f;
  for (std::size_t i = 1; i <= 2; ++i)
    model.Values[i] *= ToMm4;
  for (std::size_t i = 3; i <= 7; ++i)
    model.Values[i] *= ToMm2;
  for (std::size_t i = 8; i <= 15; ++i)
    model.Values[i] *= ToMm;
  auto scale = [](UltPoint& point) {
    for (float& v : point)
      v *= ToMm;
  };
  for (std::size_t k = 1; k < model.Plates.size(); ++k) {
    UltPlateElement& p = model.Plates[k];
    p.Area *= ToMm2;
    p.HalfStiffenerArea *= ToMm2;
    for (float* v : {&p.Span, &p.GrossThickness, &p.NetThickness, &p.Breadth, &p.Spare, &p.ArcRadius, &p.ArcCentreY, &p.ArcCentreZ})
      *v *= ToMm;
    scale(p.Start);
    scale(p.End);
    scale(p.ArcEnd);
    scale(p.ArcStart);
  }
  for (std::size_t m = 1; m < model.Stiffeners.size(); ++m) {
    UltStiffenerElement& s = model.Stiffeners[m];
    s.Area *= ToMm2;
    s.Area2 *= ToMm2;
    s.AttachedArea *= ToMm2;
    s.Span *= ToMm;
    scale(s.Root);
  }
}

Ergon2000::TY_UltSection ErgonSection(const UltSectionModel& model)
{
  Ergon2000::TY_UltSection out;
  out.MirrorHalf = model.HalfSection ? SuiteTrue : SuiteFalse;
  out.PlateCount = model.PlateCount;
  out.StiffenerCount = model.StiffenerCount;
  for (std::size_t k = 1; k < model.Plates.size(); ++k) {
    const UltPlateElement& p = model.Plates[k];
    Ergon2000::TY_UltPlate e;
    e.MaterialCode = p.Material;
    e.Area = p.Area;
    e.Stiffener1 = p.StartStiffener;
    e.Stiffener2 = p.EndStiffener;
    e.Span = p.Span;
    e.Y1 = p.Start[0], e.Z1 = p.Start[1], e.S1 = p.Start[2];
    e.Y2 = p.End[0], e.Z2 = p.End[1], e.S2 = p.End[2];
    e.ThicknessGross = p.GrossThickness;
    e.ThicknessNet = p.NetThickness;
    e.Breadth = p.Breadth;
    e.Curved = p.IsArc ? SuiteTrue : SuiteFalse;
    // The sign of a node's radius tells the way the panel turns; Ergon
    // finds that from the centre and the limits, and takes a radius that
    // is not positive for no arc at all (its points on the chord).
    e.Radius = std::fabs(p.ArcRadius);
    e.CentreY = p.ArcCentreY;
    e.CentreZ = p.ArcCentreZ;
    // Ergon walks the arc from its first limit to its second along the
    // panel: the limit nearer the panel's start comes first.
    const bool endFirst = p.ArcEnd[2] < p.ArcStart[2];
    const UltPoint& first = endFirst ? p.ArcEnd : p.ArcStart;
    const UltPoint& second = endFirst ? p.ArcStart : p.ArcEnd;
    e.LimitY1 = first[0], e.LimitZ1 = first[1], e.LimitS1 = first[2];
    e.LimitY2 = second[0], e.LimitZ2 = second[1], e.LimitS2 = second[2];
    e.CarriedStiffenerArea = p.HalfStiffenerArea;
    e.Transverse = p.TransverseZone != 0 ? SuiteTrue : SuiteFalse;
    e.MirrorCode = p.Boundary;
    out.Plates.push_back(e);
  }
  for (std::size_t m = 1; m < model.Stiffeners.size(); ++m) {
    const UltStiffenerElement& s = model.Stiffeners[m];
    Ergon2000::TY_UltStiffener e;
    e.MaterialCode = s.Material;
    e.CentroidY = s.CentroidY;
    e.CentroidZ = s.CentroidZ;
    e.Area = s.Area;
    e.Plate1 = s.PlateBefore;
    e.Plate2 = s.PlateAfter;
    e.Span = s.Span;
    e.FootY = s.Root[0], e.FootZ = s.Root[1], e.FootS = s.Root[2];
    e.ProfileType = static_cast<std::int16_t>(s.Profile.Type);
    e.WebHeight = s.Profile.WebHeight;
    e.WebThicknessGross = s.Profile.WebThickness;
    e.WebThicknessNet = s.Profile.WebThicknessNet;
    e.FlangeBreadth = s.Profile.FlangeWidth;
    e.FlangeThicknessGross = s.Profile.FlangeThickness;
    e.FlangeThicknessNet = s.Profile.FlangeThicknessNet;
    e.InertiaY = s.OwnInertia1;
    e.InertiaZ = s.OwnInertia2;
    e.MirrorCode = s.Mirrored;
    out.Stiffeners.push_back(e);
  }
  for (std::size_t i = 1; i <= 30; ++i)
    out.SectionValues[i - 1] = model.Values[i];
  return out;
}

void ComputeWithLists(const ElementSource& source, const BsdRecord& bsd, RuleRunResults& run, Ergon2000::TY_UltResult& result,
                      const Ergon2000::TY_UltOptions& options)
{
  ClearResult(result);
  // The answer of an earlier call is gone: so is its marker.
  run.Options.UltimateStrengthDone = false;
  UltSectionModel model;
  BuildElements(source, model);
  FillSectionValues(source.section, bsd, run, source.netScantling, model.Values);
  ConvertUnits(model);
  MHyperShared::SetStatusText(StatusText);
  const Ergon2000::TY_UltSection section = ErgonSection(model);
  // A section the calculation refuses has no curve: the reason is kept for
  // the results, which would otherwise only tell that no moment was found.
  if (const std::optional<std::string> fault = Ergon2000::InputFault(section, options)) {
    // Values refused because the section's own properties could not be
    // worked out (no effective area, no area): that cause, which the run
    // has already told, is the one the results give, and the calculation
    // is not asked to refuse them once more in its own terms.
    if (!run.Options.GrossGeometryDone && run.Options.RunFlags[1]) {
      run.Global.Check.UltNotComputed = CManagerGlo::GeometricPropertiesNotComputed(run.Global.GrossProperties);
      return;
    }
    std::string cause = "the section values were refused (";
    cause += *fault;
    cause += ")";
    if (!run.Options.GrossGeometryDone)
      cause += ": the section's gross geometric properties were not computed";
    run.Global.Check.UltNotComputed = cause;
  } else {
    run.Global.Check.UltNotComputed.clear();
  }
  Ergon2000::ergon2000(section, result, options);
  // Ergon reports its failures through the statuses: the step is done only
  // when it came as far as the yield moment.
  if (result.status_yield_moment_evaluation == 1)
    run.Options.UltimateStrengthDone = true;
}

void ComputeUltimateStrength(const SectionRecord& section, const BsdRecord& bsd, RuleRunResults& run, const BulbTable& bulbs,
                             Ergon2000::TY_UltResult& result, const Ergon2000::TY_UltOptions& options)
{
  const bool netScantling = (options.NetScantling & 1) != 0;
  if (netScantling && section.NComp == 0) {
    Outils::MsgWarning(NoCompartmentText);
    run.Global.Check.UltNotComputed = "no compartment: the net thicknesses cannot be evaluated";
    return;
  }
  // Epps and stiffener lists of this step's own, the stiffener rule of the
  // ultimate strength (swap) and built afresh on every call: nothing of an
  // earlier call, nor of the run's lists, is carried over.
  RuleRunResults local;
  local.Occurrences = run.Occurrences;
  CIniKespResult::IniKespResult(bsd, section, local);
  CIniEPP::IniEpp(bsd, section, local, true);
  // The run's net scantlings when it has them for this section, else those
  // the step just derived the same way.
  const std::vector<PanelNetScantlings>& net = run.Net.size() == section.Panels.size() ? run.Net : local.Net;
  const NetThicknesses thicknesses = NetThicknessesOf(net);
  const ElementSource source{section, run.Occurrences, local.PanelResults, thicknesses, bulbs, netScantling};
  ComputeWithLists(source, bsd, run, result, options);
}

} // namespace KespRule::CResult
