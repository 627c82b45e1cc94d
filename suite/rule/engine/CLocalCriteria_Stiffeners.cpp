/*
 * Checks the longitudinal stiffeners of one panel and afterwards relaxes the buckling ratios of
 * plate panels that slightly exceed 1. For each stiffener a context of geometry, material and
 * spacing is built first; the criteria then append pressure and wheel cases, buckling is added,
 * and the worst case of each kind is kept and written out. The results live in the run's panel
 * result set, whose lists are used from index 1. The strakes' Epps must be there first, since
 * stiffener spacing is taken from them, and the buckling tolerance reads finished stiffener
 * results, so it comes last.
 */
#include "CLocalCriteria.h"
#include "CLocalCriteria_Kernel.h"

#include "CBuckAll.h"
#include "CGeoStiff.h"
#include "CIniEPP.h"
#include "CManagerGlo.h"
#include "CRuleKernel.h"
#include "CRuleShared.h"
#include "FIResult.h"
#include "MCompute.h"
#include "MHyperShared.h"
#include "Outils.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace KespRule::CLocalCriteria {
namespace {
std::size_t idx(int i)
{
  return static_cast<std::size_t>(i);
}

// Looks up an Epp by strake and Epp number, both counted from 1. Null means there is no such Epp,
// for example beside a stiffener with plating on one side, and the caller then counts its spacing
// as 0.
const EppRecord* sideEpp(const std::vector<StrakeResult>& strakes, int s, int e)
{
  if (s < 1 || idx(s) >= strakes.size() || e < 1 || idx(e) >= strakes[idx(s)].Epps.size())
    return nullptr;
  return &strakes[idx(s)].Epps[idx(e)];
}

// The stiffener record of entry `result`: a group's stiffener, or the
// panel's corrugation stiffener, with its net web and flange thickness.
struct StiffenerSource
{
  // These two point into the section or into the run's net scantlings and own nothing, so they
  // hold only while those lists stay unchanged. A null Record tells the caller that the stiffener
  // cannot be checked.
  const StiffenerRecord* Record = nullptr;
  const StiffGroupRecord* Group = nullptr;
  int GroupIndex = 0, Index = 0;
  float NetWeb = 0.0f, NetFlange = 0.0f;
};

// Finds the stiffener through the occurrence: kind 1 by its group and number (I1, I2), kind 2 by
// AbsNu among the corrugations of the net scantlings. Kind 2 therefore has no source when the
// panel has no net entry, while kind 1 can still be found.
StiffenerSource sourceOf(const PanelInput& in, const StiffResult& result, const OccurrenceRecord& o)
{
  StiffenerSource source;
  const PanelRecord& panel = in.panel();
  const PanelNetScantlings* net = idx(in.Panel) < in.Run.Net.size() ? &in.Run.Net[idx(in.Panel)] : nullptr;
  if (result.Kind == 1) {
    const int g = o.I1, n = o.I2;
    if (g < 1 || g > panel.Nstigr || idx(g) >= panel.Groups.size())
      return source;
    const StiffGroupRecord& group = panel.Groups[idx(g)];
    if (n < 1 || n > group.Nstiff || idx(n) >= group.Stiffeners.size())
      return source;
    source.Record = &group.Stiffeners[idx(n)];
    source.Group = &group;
    source.GroupIndex = g;
    source.Index = n;
    // The gross thicknesses stand in as net ones until a net entry for this stiffener replaces
    // them below.
    source.NetWeb = source.Record->Scant.tweb;
    source.NetFlange = source.Record->Scant.tflan;
    if (net && idx(g) < net->Stiffeners.size() && idx(n) < net->Stiffeners[idx(g)].size()) {
      source.NetWeb = net->Stiffeners[idx(g)][idx(n)].Web;
      source.NetFlange = net->Stiffeners[idx(g)][idx(n)].Flange;
    }
  } else if (result.Kind == 2 && net) {
    const int k = o.AbsNu;
    if (k >= 1 && idx(k) < net->Corrugations.size()) {
      source.Record = &net->Corrugations[idx(k)].Record;
      source.NetWeb = net->Corrugations[idx(k)].NetWeb;
      source.NetFlange = net->Corrugations[idx(k)].NetFlange;
    }
  }
  return source;
}

// The note of a stiffener that is not computed, once a run: the local
// criteria and the fatigue step both build its context.
void notComputed(const PanelInput& in, const StiffResult& result, const std::string& why)
{
  const std::string note = "Panel " + std::to_string(in.Panel) + ", stiffener at occurrence " + std::to_string(result.Occur) +
                           ": not computed (" + why + ")";
  if (in.Run.NotesGiven.insert(note).second)
    MHyperShared::AddMessageLine(note);
}
} // namespace

// Besides the context, this writes the spacing, gross and net moduli and shear areas into the
// result, which the summary later divides by. A false return can come after part of the context is
// filled, so the context must not be used then.
bool BuildStiffenerContext(EppCalcContext& context, const PanelInput& in, StiffResult& result)
{
  const OccurrenceList& occurrences = in.occurrences();
  const PanelRecord& panel = in.panel();
  if (result.Occur < 1 || idx(result.Occur) >= occurrences.size())
    return false;
  const OccurrenceRecord& o = occurrences[idx(result.Occur)];
  context = EppCalcContext{};
  context.Kind = 2.0f;
  context.ShearDone = in.Run.Options.NetShearDone ? 1 : 0;
  // A stiffener starts and ends at its own occurrence. Both ends are set before SetLoadPoint,
  // which has only the occurrence list and this context to work from.
  context.First = context.Last = result.Occur;
  SetLoadPoint(occurrences, context);

  const StiffenerSource source = sourceOf(in, result, o);
  if (!source.Record)
    return false;
  const StiffenerRecord& stiffener = *source.Record;
  // Corrugations have no group and so no side of their own; they take 1. For a group, side 1
  // becomes 2 and any other side becomes 1.
  context.StiffenerSide = result.Kind == 1 ? (source.Group->Side == 1 ? 2 : 1) : 1;
  if (stiffener.Scant.Type == 0 || stiffener.Scant.Type == 5)
    return false;
  context.ProfileType = stiffener.Scant.Type;

  // The attached plating is the strake the stiffener stands on.
  const int s = o.Strake;
  if (s >= 1 && s <= panel.NStrake && idx(s) < panel.Strakes.size()) {
    context.Geometry.PlateThicknessGross = panel.Strakes[idx(s)].Th;
    context.Geometry.PlateThicknessNet = context.Geometry.PlateThicknessGross;
    if (idx(in.Panel) < in.Run.Net.size() && idx(s) < in.Run.Net[idx(in.Panel)].Strakes.size())
      context.Geometry.PlateThicknessNet = in.Run.Net[idx(in.Panel)].Strakes[idx(s)];
  }
  context.T = context.Geometry.PlateThicknessGross;
  context.TNet = context.Geometry.PlateThicknessNet;
  ProfileDimensions profile;
  profile.ProfileType = stiffener.Scant.Type;
  profile.WebHeight = stiffener.Scant.hweb;
  profile.WebThicknessGross = stiffener.Scant.tweb;
  profile.WebThicknessNet = source.NetWeb;
  profile.FlangeBreadth = stiffener.Scant.hflan;
  profile.FlangeThicknessGross = stiffener.Scant.tflan;
  profile.FlangeThicknessNet = source.NetFlange;
  CGeoStiff::SetProfile(profile, context.Geometry, in.Bulbs);

  if (result.Kind == 1)
    context.Material = MCompute::GetStiffMaterial(in.Section, static_cast<std::int16_t>(in.Panel),
                                                  static_cast<std::int16_t>(source.GroupIndex), static_cast<std::int16_t>(source.Index));
  else
    context.Material = stiffener.Mater != 0 ? stiffener.Mater : o.Mat;
  // Codes outside 1 to 6 are turned away before the code is used as an index into the material
  // table on the next steps.
  if (context.Material < 1 || context.Material > 6) {
    notComputed(in, result, "material " + std::to_string(context.Material));
    return false;
  }
  context.ReH = in.Bsd.MatProps[idx(context.Material)][1];
  if (context.ReH > 0.0f)
    context.Ry = static_cast<float>(CRuleKernel::EquivalentYield(context.ReH));
  context.E = static_cast<float>(CRuleKernel::YoungModulus(context.Material, in.Bsd));
  context.Nu = 0.3f;
  context.PanelBending = panel.Bending;
  // A Beff of -1 means the stiffener has no bending value of its own and takes the panel's.
  // PanelBending keeps the panel's value in either case.
  context.Bending = stiffener.Beff != -1 ? static_cast<float>(stiffener.Beff) : panel.Bending;

  float s0 = 0.0f;
  if (result.Kind == 1) {
    const EppRecord* e1 = sideEpp(in.Run.PanelResults[idx(in.Panel)].Strakes, result.Stk1, result.Epp1);
    const EppRecord* e2 = sideEpp(in.Run.PanelResults[idx(in.Panel)].Strakes, result.Stk2, result.Epp2);
    // The spacing is the mean of the Epp spacings on the two sides: 0.8 and 0.6 give 0.7. A
    // missing side counts as 0, so a lone Epp of 0.8 gives 0.4.
    s0 = ((e1 ? CIniEPP::EppSpacing(*e1) : 0.0f) + (e2 ? CIniEPP::EppSpacing(*e2) : 0.0f)) / 2.0f;
  } else {
    s0 = CIniEPP::StiffenerSpacing(result.Occur, occurrences, in.Section, in.Panel);
  }
  // Written as a negated comparison so that a spacing that is not a number is turned away together
  // with zero and negative ones.
  if (!(s0 > 0.0f))
    return false;
  context.Spacing = result.Spacing = s0;
  context.Span = result.Span;

  context.UY = o.TangentY[2];
  context.UZ = o.TangentZ[2];
  context.Right = o.RightComp;
  context.Left = o.LeftComp;
  SetSideData(context, in.Section);
  context.DeckLoad = o.DeckLoad;
  context.Position = o.Position;

  // An end connection the modulus formula has no factor for would ask a
  // modulus of 0, which every stiffener passes.
  context.EndCode = stiffener.TypeConn;
  if (MCompute::EndFactor(context.EndCode) == 0.0f) {
    notComputed(in, result, "end connection code " + std::to_string(context.EndCode));
    return false;
  }

  // For groups with direction 1 or 2 the moduli are reduced by the size of one tangent component:
  // with UZ at -0.8 and direction 1, a modulus of 500 counts as 400. Shear areas, inertias and
  // total areas are not scaled.
  double f = 1.0;
  if (result.Kind == 1) {
    if (source.Group->Dir == 1)
      f = std::fabs(context.UZ);
    else if (source.Group->Dir == 2)
      f = std::fabs(context.UY);
  }
  // A corrugation works with its own gross flange breadth as the width, whereas an ordinary
  // stiffener takes the whole spacing times 1000, so 0.7 gives 700.
  const double width = result.Kind == 2 ? double(context.Geometry.FlangeBreadthGross) : 1000.0 * s0;
  NetProperties gross, net, alone;
  CGeoStiff::ComputeNetProperties(false, context.Geometry, width, in.Bulbs, gross);
  CGeoStiff::ComputeNetProperties(true, context.Geometry, width, in.Bulbs, net);
  // The third set uses a width of 0 and describes the net profile without attached plating. Mind
  // the order in Properties: inertia and area list the profile alone first, but the neutral axis
  // lists it second.
  CGeoStiff::ComputeNetProperties(true, context.Geometry, 0.0, in.Bulbs, alone);
  result.Modulus1 = static_cast<float>(gross.Modulus * f);
  result.Area1 = gross.WebArea;
  result.Modulus = static_cast<float>(net.Modulus * f);
  result.ShearArea = net.WebArea;
  context.Properties[1] = alone.Inertia;
  context.Properties[2] = net.Inertia;
  context.Properties[3] = alone.TotalArea;
  context.Properties[4] = net.TotalArea;
  context.Properties[5] = net.NeutralAxis;
  context.Properties[6] = alone.NeutralAxis;

  // Factors of 1 mean no relief from end brackets; only group stiffeners with a bracket code have
  // them recomputed, from the net profile without plating.
  float m = 1.0f, n = 1.0f;
  if (result.Kind == 1 && stiffener.Bracket != 0) {
    BracketedStiffener bracketed;
    bracketed.Span = result.Span;
    bracketed.Area = alone.TotalArea;
    bracketed.Inertia = alone.Inertia;
    bracketed.NeutralAxis = alone.NeutralAxis;
    bracketed.PlateThickness = context.Geometry.PlateThicknessNet;
    ProfileDimensions bracket;
    bracket.ProfileType = stiffener.BrScant.Type;
    bracket.WebHeight = stiffener.BrScant.hweb;
    bracket.WebThicknessGross = bracket.WebThicknessNet = stiffener.BrScant.tweb;
    bracket.FlangeBreadth = stiffener.BrScant.hflan;
    bracket.FlangeThicknessGross = bracket.FlangeThicknessNet = stiffener.BrScant.tflan;
    CRuleShared::EndBracketFactors(m, n, bracketed, bracket, stiffener.BrLen, stiffener.Bracket, in.Bulbs);
  }
  // The bending factor is not allowed below 0.55, so an m of 0.4 counts as 0.55. The shear factor
  // has no such floor.
  context.BetaB = std::max(m, 0.55f);
  context.BetaS = n;
  return true;
}

// Result1 is the required modulus and Result2 the required shear area; record.Ps, Pw and SigmaX1
// must be filled beforehand. With P 50, spacing 0.7, span 2.8, Ry 250, SigmaX1 50 and all factors
// 1 outside flooding, the reduction is 0.875 and 200 of the yield remains, giving a modulus of
// about 100 and a shear area of 3.43.
void StiffenerModulusLoad(LoadCaseResult& record, const EppCalcContext& context, const PartialSafetyFactors& psf, bool group)
{
  const int g = group ? 5 : 4;
  const double m = group ? 18.56 : 12.0;
  const double gS2 = psf.factor(g, 3), gW2 = psf.factor(g, 4), gm = psf.factor(g, 5), gR = psf.factor(g, 6);
  const double s = context.Spacing, l = context.Span, Ry = context.Ry;
  const double P = std::fabs(gS2 * record.Ps + gW2 * record.Pw);
  // A zero span would divide by zero; it gives a reduction of 0 instead, and the span factors in
  // the formulas are 0 as well.
  const double reduction = l == 0.0 ? 0.0 : 1.0 - s / (2.0 * l);
  const double available = Ry - gR * gm * record.SigmaX1;
  // A hull girder stress that uses up the yield stress leaves nothing for
  // the pressure: no modulus can do.
  record.Result1 = available <= 0.0 ? CBuckAll::Impossible
                                    : static_cast<float>(MCompute::EndFactor(context.EndCode) * reduction * P / (available * m) * s * l * l *
                                                         1000.0 * gR * gm * context.BetaB);
  // Shear is measured against the full Ry, without taking off the hull girder stress, and has no
  // end connection factor.
  record.Result2 = Ry <= 0.0 ? CBuckAll::Impossible : static_cast<float>(reduction * (P / Ry) * s * l * 10.0 * gR * gm * context.BetaS);
}

// alphaS goes into the required modulus and alphaT into the shear area. With x and y at 0,
// configurations 0, 1 and 2 give 1, 2 and 3 for a single axle, and twice that for twin axles. A
// twin axle in configuration 0 with y 0.5 gives alphaS 1.125 and alphaT 2.5. An axle case or
// configuration not listed leaves both at 0.
void WheelLoadCoefficients(const EppCalcContext& context, const DeckLoadRecord& wheel, float& alphaS, float& alphaT)
{
  alphaS = alphaT = 0.0f;
  // Zero spacing or span gives a ratio of 0, which avoids the division and treats the wheels or
  // axles as standing at one point.
  const double x = context.Spacing == 0.0f ? 0.0 : wheel.dWhGroup / context.Spacing;
  const double y = context.Span == 0.0f ? 0.0 : wheel.dAxle / context.Span;
  const double y2 = (2.0 - y) * (2.0 - y);
  const bool single = wheel.AxleCase == 0, twin = wheel.AxleCase == 1;
  if (!single && !twin)
    return;
  switch (wheel.WhConfig) {
  case 0:
    alphaS = static_cast<float>(single ? 1.0 : 0.5 * y2);
    alphaT = static_cast<float>(single ? 1.0 : y + 2.0);
    break;
  case 1:
    alphaS = static_cast<float>(single ? 2.0 * (1.0 - x) : (1.0 - x) * y2);
    alphaT = static_cast<float>(single ? 2.0 * (1.0 - x) : 2.0 * (1.0 - x) * (y + 2.0));
    break;
  case 2:
    alphaS = static_cast<float>(single ? 3.0 - 2.0 * x : 0.5 * (3.0 - 2.0 * x) * y2);
    alphaT = static_cast<float>(single ? 3.0 - 2.0 * x : (3.0 - 2.0 * x) * (y + 2.0));
    break;
  default:
    break;
  }
}

void StiffenerModulusWheelLoad(LoadCaseResult& record, const EppCalcContext& context, const PartialSafetyFactors& psf,
                                               const DeckLoadRecord& wheel)
{
  const double gS2 = psf.factor(4, 3), gW2 = psf.factor(4, 4), gm = psf.factor(4, 5), gR = psf.factor(4, 6);
  // The wave part counts for only 0.4 of its usual weight here, and the factors are those of group
  // 4, never the flooding group.
  const double P = std::fabs(gS2 * record.Ps + 0.4 * gW2 * record.Pw);
  float aS = 0.0f, aT = 0.0f;
  WheelLoadCoefficients(context, wheel, aS, aT);
  const double available = context.Ry - gR * gm * record.SigmaX1;
  // P acts as a load rather than a pressure, so the spacing enters only through the coefficients.
  // With P 50, span 2.8, 200 of the yield left, aS 1 and safety factors of 1, the modulus is 175.
  record.Result1 =
      available <= 0.0 ? CBuckAll::Impossible : static_cast<float>(gR * gm * aS * P * context.Span / (4.0 * available) * 1000.0);
  record.Result2 = context.Ry <= 0.0f ? CBuckAll::Impossible : static_cast<float>(10.0 * gR * gm * aT * P / context.Ry);
}

// Picks the governing case for modulus, shear area and ultimate strength separately, so the three
// case numbers may differ. Comparisons are strict: among equal cases the first is kept, and a case
// number of 0 means no case asked for more than 0.
void SummariseStiffener(StiffResult& result, const EppCalcContext& context)
{
  result.Status = 0;
  result.RequiredModulus = result.ModulusRatio = 0.0f;
  result.ModulusCase = 0;
  result.RequiredShearArea = result.ShearAreaRatio = 0.0f;
  result.ShearAreaCase = 0;
  result.UltCapacity = result.UltStress = result.UltRatio = 0.0f;
  result.UltCase = 0;
  if (result.CaseCount > 0) {
    for (int i = 1; i <= result.CaseCount && idx(i) < result.Cases.size(); ++i) {
      const LoadCaseResult& r = result.Cases[idx(i)];
      if (r.Result1 > result.RequiredModulus) {
        result.RequiredModulus = r.Result1;
        result.ModulusCase = static_cast<std::int16_t>(i);
      }
      if (r.Result2 > result.RequiredShearArea) {
        result.RequiredShearArea = r.Result2;
        result.ShearAreaCase = static_cast<std::int16_t>(i);
      }
    }
    result.ModulusRatio = result.Modulus == 0.0f ? 0.0f : result.RequiredModulus / result.Modulus;
    // Uses the ratio formed just above, so it has to stay after it.
    result.ProfileLimit =
        CRuleShared::RequiredGrossModulus(result.RequiredModulus, result.CM, context.ProfileType, result.ModulusRatio, result.Modulus1);
    result.ShearAreaRatio = result.ShearArea == 0.0f ? 0.0f : result.RequiredShearArea / result.ShearArea;
  }
  for (int i = 1; i <= result.UltCount && idx(i) < result.UltCases.size(); ++i) {
    const LoadCaseResult& r = result.UltCases[idx(i)];
    const float C = r.Result3, S = r.SigmaX1;
    float ratio = 0.0f;
    // Three outcomes: no stress and no capacity count as 0; stress with zero capacity governs at
    // once and ends the search; otherwise the ratio is stress over capacity, so 150 against 200
    // gives 0.75.
    if (Outils::IsZero(C, 1e-20) && Outils::IsZero(S, 1e-20)) {
      ratio = 0.0f;
    } else if (C == 0.0f) {
      result.UltRatio = CBuckAll::ZeroCapacity;
      result.UltCapacity = C;
      result.UltStress = S;
      result.UltCase = static_cast<std::int16_t>(i);
      break;
    } else {
      ratio = S / C;
    }
    if (ratio > result.UltRatio) {
      result.UltRatio = ratio;
      result.UltCapacity = C;
      result.UltStress = S;
      result.UltCase = static_cast<std::int16_t>(i);
    }
  }
  const float web = context.Geometry.WebThicknessNet;
  result.MinimumWebRatio = web == 0.0f ? 0.0f : result.MinimumWeb / web;
}

void CheckPanelStiffeners(const PanelInput& in)
{
  const PanelRecord& panel = in.panel();
  PanelResultSet& set = in.Run.PanelResults[idx(in.Panel)];
  for (int k = 1; idx(k) < set.Stiffeners.size(); ++k) {
    StiffResult& result = set.Stiffeners[idx(k)];
    result.CaseCount = 0;
    result.UltCount = 0;
    // One blank record fills index 0, so that real cases start at 1 and match the counts and case
    // numbers. It also drops the cases of an earlier pass.
    result.Cases.assign(1, LoadCaseResult{});
    result.UltCases.assign(1, LoadCaseResult{});
    EppCalcContext context;
    if (!BuildStiffenerContext(context, in, result)) {
      // A stiffener without a usable context is marked and gets no criteria, buckling or output
      // lines. For the others SummariseStiffener sets the status back to 0.
      result.Status = 1;
      continue;
    }
    result.NoPositionCode = !PositionCodeDefined(context.Position);
    const bool exposed = DeckFlag(context, panel);
    result.MinimumWeb = CRuleShared::MinimumWebThickness(KernelEpp(context), in.Bsd);
    CaseOwner owner;
    owner.Stiffener = &result;
    ApplyCriteria(in, context, exposed, owner);
    CBuckAll::StiffenerBuckling(in.Run.Options, in.Bsd, context, in.occurrences(), in.Run.Global, result, set.Strakes, in.Bulbs);
    SummariseStiffener(result, context);
    // An empty message from this call means that the hull girder stress was computed; both writers
    // take the flag.
    const bool stressComputed = CManagerGlo::HullGirderStressNotComputed(in.Run).empty();
    FIResult::WriteStiffenerFile(in.Run.Files, static_cast<std::int16_t>(in.Panel), static_cast<std::int16_t>(k), result, context.Spacing,
                                 context.Span, stressComputed);
    FIResult::WriteUltimateStrengthFile(in.Run.Files, static_cast<std::int16_t>(in.Panel), static_cast<std::int16_t>(k), result,
                                        context.Spacing, context.Span, stressComputed);
  }
}

// --- The buckling tolerance -------------------------------------------------------------

const StiffResult* StiffenerAtOccurrence(const std::vector<StiffResult>& stiffeners, const OccurrenceList& occurrences,
                                                         int occurrence)
{
  // Both occurrences are followed to the end of their chains, so two that merely share an end also
  // match. The first such stiffener in the list is returned.
  const int target = CIniEPP::ChainEnd(occurrences, occurrence);
  for (std::size_t k = 1; k < stiffeners.size(); ++k) {
    const int o = stiffeners[k].Occur;
    if (o == occurrence || (o >= 1 && CIniEPP::ChainEnd(occurrences, o) == target))
      return &stiffeners[k];
  }
  return nullptr;
}

void BucklingTolerance(const PanelInput& in)
{
  const float L = in.Bsd.Sd[1];
  // Leaves the accepted ratios of shorter ships untouched.
  if (L < 65.0f)
    return;
  const bool longShip = L >= 150.0f;
  const PanelRecord& panel = in.panel();
  const OccurrenceList& occurrences = in.occurrences();
  PanelResultSet& set = in.Run.PanelResults[idx(in.Panel)];
  const std::vector<float>* net = idx(in.Panel) < in.Run.Net.size() ? &in.Run.Net[idx(in.Panel)].Strakes : nullptr;
  // Tells whether an occurrence can hold the edge of a plate panel. A node needs its Inter flag; a
  // stiffener needs a governing buckling case with a ratio of at most 1 and, from a length of 150,
  // an ultimate ratio of at most 1 too. Any other occurrence does not count.
  const auto supports = [&](int occurrence) {
    if (occurrence < 1 || idx(occurrence) >= occurrences.size())
      return false;
    const OccurrenceRecord& o = occurrences[idx(occurrence)];
    if (o.Type == OccurNode)
      return o.Inter;
    if (o.Type != OccurStiffener)
      return false;
    const StiffResult* stiffener = StiffenerAtOccurrence(set.Stiffeners, occurrences, occurrence);
    if (!stiffener || stiffener->BuckCase < 1 || stiffener->BuckCase > 4)
      return false;
    return stiffener->BuckRatio[idx(stiffener->BuckCase)] <= 1.0f && (!longShip || stiffener->UltRatio <= 1.0f);
  };
  const int count = std::min<int>(panel.NStrake, static_cast<int>(set.Strakes.size()) - 1);
  for (int s = 1; s <= count; ++s) {
    const float th = panel.Strakes[idx(s)].Th;
    const float tNet = net && idx(s) < net->size() ? (*net)[idx(s)] : th;
    if (!(th > 1e-5f && tNet > 1e-5f))
      continue;
    StrakeResult& result = set.Strakes[idx(s)];
    float a = 0.0f;
    for (int e = 1; e <= result.EppCount && idx(e) < result.Epps.size(); ++e) {
      EppRecord& epp = result.Epps[idx(e)];
      if (epp.CompCase < 1 || epp.CompCase > 4)
        continue;
      const float r = epp.CompRatio[idx(epp.CompCase)];
      float accepted = r;
      // Both limits are strict and both ends must hold: 1.10 between two sound supports becomes 1,
      // while 1.15, or 1.10 with one failing end, stays as it is. Epps flagged Trans get no
      // tolerance.
      if (r > 1.0f && r < 1.15f && !epp.Trans && supports(epp.Occdeb) && supports(epp.Occfin))
        accepted = 1.0f;
      epp.CompRatioAccepted = accepted;
      a = std::max(a, accepted);
    }
    // The strake takes the greatest accepted ratio of its Epps: 1.10 accepted beside 0.9 gives 1,
    // but beside an Epp at 1.30 it gives 1.30. Strakes not over 1 are left alone.
    if (result.CompRatio > 1.0f)
      result.CompRatioAccepted = a;
  }
}

} // namespace KespRule::CLocalCriteria
