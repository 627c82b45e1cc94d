// Renewal thicknesses and moduli of strakes, longitudinal stiffeners and
// transverse stiffenings.

#include "BsdRecord.h"
#include "CRuleKernel.h"
#include "CRuleShared.h"
#include "MCompute.h"
#include "RuleResultRecord.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {
constexpr float NoRatio = 1.0E+38f; // a ratio whose divisor is nearly zero

// The tolerance is absolute, so it means 0.001 mm for a thickness and 0.001 cm3 for a modulus.
bool renewalIsZero(double value)
{
  return std::fabs(value) < 0.001;
}

// A missing divisor yields the huge value rather than an infinity or a division by zero, so it
// still compares as larger than an ordinary ratio.
float ratioOrHuge(double value, double divisor)
{
  return renewalIsZero(divisor) ? NoRatio : static_cast<float>(value / divisor);
}

// Lists are 1-based with element 0 unused. Any index outside the list gives null, which lets the
// callers chain lookups and stop at the first missing link.
template <class T> const T* renewalItem(const std::vector<T>& list, int i)
{
  return i >= 1 && static_cast<std::size_t>(i) < list.size() ? &list[static_cast<std::size_t>(i)] : nullptr;
}

bool isRenewedProfile(std::int32_t type)
{
  return type >= 1 && type <= 4;
}

// The renewal modulus and its gross value from the required net modulus W,
// as the coefficients of the profile type give them.
void renewModulus(std::int32_t runKind, const BsdRecord& ship, std::int32_t type, double W, double tc, ModulusRenewal& renewal)
{
  const float L = ship.Sd[1];
  const double CNs = CRuleKernel::CoefficientCNs(runKind, L, type);
  float a = 0.0f, b = 0.0f;
  CRuleKernel::ProfileCoefficients(static_cast<float>(W), type, a, b);
  const double divisor = 1.0 - a * tc;
  // The factor is the required gross modulus, (W + b tc) / (1 - a tc), divided by W. It becomes 0
  // where that quotient cannot be formed, which makes the renewal modulus 0 too.
  const double factor = !renewalIsZero(divisor) && !renewalIsZero(W) ? (b * tc / W + 1.0) / divisor : 0.0;
  // The result is the share CNs of the required gross modulus, but never more than the net W. For
  // example W = 100, tc = 2, a = 0.1 and b = 5 give a factor of 1.1 / 0.8 = 1.375; CNs = 0.7 then
  // gives 96.25, while CNs = 0.8 reaches 1.1 and is capped at 100.
  const double modulus = std::min(CNs * factor, 1.0) * W;
  renewal.Modulus = static_cast<float>(modulus);
  // Gross keeps its earlier value when the divisor is nearly zero. In the example above it is (10
  // + 96.25) / 0.8 = 132.8.
  if (!renewalIsZero(divisor))
    renewal.Gross = static_cast<float>((b * tc + modulus) / divisor);
}

// The web and flange renewal of a stiffener of the given scantling, material
// and reference thicknesses; ratios to the scantling present in a corroded
// run. A material outside the ship's six has no yield stress: the values
// stay as they were.
void renewWebAndFlange(std::int32_t runKind, const BsdRecord& ship, const ScantlingRecord& scantling, int material, double tw0,
                       double tf0, PartRenewal& web, PartRenewal& flange)
{
  if (material < 1 || material > 6)
    return;
  float Cw = 0.0f, Cf = 0.0f;
  CRuleKernel::CoefficientCCwACfA(runKind, ship.Sd[1], Cw, Cf);
  float C1 = 0.0f, C2 = 0.0f;
  CRuleKernel::RenewalStressTerms(ship.MatProps[static_cast<std::size_t>(material)][1], scantling.Type, C1, C2);
  // Only types 3 and 4 have a flange to renew; for the others the flange result is not touched.
  const bool flanged = scantling.Type == 3 || scantling.Type == 4;

  web.ThicknessTerm = static_cast<float>(tw0 * Cw);
  // A zero coefficient means no slenderness demand, so the thickness term alone decides.
  web.SlendernessTerm = C1 != 0.0f ? static_cast<float>(scantling.hweb / C1) : 0.0f;
  web.Thickness = std::max(web.ThicknessTerm, web.SlendernessTerm);
  if (flanged) {
    flange.ThicknessTerm = static_cast<float>(tf0 * Cf);
    flange.SlendernessTerm = C2 != 0.0f ? static_cast<float>(scantling.hflan / C2) : 0.0f;
    flange.Thickness = std::max(flange.ThicknessTerm, flange.SlendernessTerm);
  }
  // In a general run the ratios keep what they held, since there is no corroded scantling to
  // compare with.
  if (runKind == 1)
    return;
  web.Ratio = ratioOrHuge(web.Thickness, scantling.tweb);
  if (flanged)
    flange.Ratio = ratioOrHuge(flange.Thickness, scantling.tflan);
}
// The web and flange thicknesses a profile's renewal starts from: its own in
// a general run, the reference section's in a corroded run that has one (the
// reference profile found by `reference`, null when it has none), none
// otherwise.
template <class FindReference>
std::pair<double, double> startingThicknesses(const RuleRunResults& runResults, const ScantlingRecord& own, FindReference reference)
{
  if (runResults.RunKind == 1)
    return {own.tweb, own.tflan};
  if (runResults.Reference != 0)
    if (const ScantlingRecord* scantling = reference())
      return {scantling->tweb, scantling->tflan};
  // Starting thicknesses of zero make the thickness terms vanish, leaving the slenderness terms to
  // set the renewal.
  return {0.0, 0.0};
}
} // namespace

void CRuleShared::StrakeRenewal(std::int32_t runKind, const StrakeRecord& strake, const BsdRecord& ship, StrakeResult& result,
                                std::int32_t panelTypeCode)
{
  const double CNp = CRuleKernel::CoefficientCNp(runKind, ship.Sd[1], ship.SdN[1], panelTypeCode);
  StrakeRenewalValues& renewal = result.Renewal;
  for (int i = 1; i <= 4; ++i) {
    const double t = result.Required[i];
    // This is required gross over required net thickness. With t = 10, Tc = 2 and CNp = 0.8 the
    // product is 0.96 and the renewal value 9.6 mm; CNp = 0.9 gives 1.08, capped so that the value
    // stays at 10 mm. A criterion that requires nothing gets 0 without a division.
    const double f = t != 0.0 ? result.Tc / t + 1.0 : 0.0;
    // The second criterion caps the square of its factor, the others the
    // factor: the same for the positive factors the criteria give.
    renewal.R[i] = static_cast<float>(i == 2 ? t * std::sqrt(std::min((CNp * f) * (CNp * f), 1.0)) : std::min(CNp * f, 1.0) * t);
  }
  // The strictest of the four criteria governs. The corrosion addition goes on after the choice,
  // so 9.6 mm with Tc = 2 gives a gross value of 11.6 mm.
  float largest = renewal.R[1];
  for (int i = 2; i <= 4; ++i)
    if (renewal.R[i] > largest)
      largest = renewal.R[i];
  renewal.Thickness = largest;
  renewal.Gross = result.Tc + largest;
  if (runKind == 1)
    return;
  // A strake of no thickness has no ratio, as every divisor here.
  renewal.Ratio = ratioOrHuge(renewal.Thickness, strake.Th);
  for (int i = 1; i <= 4; ++i)
    renewal.Ratios[i] = ratioOrHuge(renewal.R[i], strake.Th);
}

void CRuleShared::LongStiffenerRenewal(const RuleRunResults& runResults, int panelIndex, const SectionRecord& section,
                                       const SectionRecord& referenceSection, const BsdRecord& ship, StiffenerResult& result,
                                       const std::vector<ShearElement>& occurrenceList)
{
  if (result.Kind == 2) // corrugated
    return;
  // The result names its stiffener only through an occurrence, which holds the group and the
  // position in the group. If any link of that chain is missing, the result stays as it was.
  const ShearElement* occurrence = renewalItem(occurrenceList, result.Element);
  const PanelRecord* panel = renewalItem(section.Panels, panelIndex);
  if (!occurrence || !panel)
    return;
  const StiffGroupRecord* group = renewalItem(panel->Groups, occurrence->Group);
  const StiffenerRecord* stiffener = group ? renewalItem(group->Stiffeners, occurrence->Stiffener) : nullptr;
  if (!stiffener)
    return;
  const ScantlingRecord& scantling = stiffener->Scant;
  const std::int32_t runKind = runResults.RunKind;

  // The reference stiffener is looked up with the same panel, group and stiffener numbers, so both
  // sections must be numbered alike. A miss is not an error: it gives starting thicknesses of
  // zero.
  const auto [tw0, tf0] = startingThicknesses(runResults, scantling, [&]() -> const ScantlingRecord* {
    const PanelRecord* reference = renewalItem(referenceSection.Panels, panelIndex);
    const StiffGroupRecord* referenceGroup = reference ? renewalItem(reference->Groups, occurrence->Group) : nullptr;
    const StiffenerRecord* referenceStiffener = referenceGroup ? renewalItem(referenceGroup->Stiffeners, occurrence->Stiffener) : nullptr;
    return referenceStiffener ? &referenceStiffener->Scant : nullptr;
  });
  if (!isRenewedProfile(scantling.Type))
    return;

  renewModulus(runKind, ship, scantling.Type, result.RequiredModulus, result.Tc, result.Renewal);
  // The modulus is already stored at this point, so a material outside 1 to 6 loses only the web
  // and flange values.
  const int material = MCompute::GetStiffMaterial(section, static_cast<std::int16_t>(panelIndex), occurrence->Group, occurrence->Stiffener);
  renewWebAndFlange(runKind, ship, scantling, material, tw0, tf0, result.Web, result.Flange);
  // With hardly any actual modulus the ratio keeps its old value; it is not set to the huge one
  // used for thicknesses.
  if (runKind != 1 && !renewalIsZero(result.ActualModulus))
    result.Renewal.Ratio = result.Renewal.Modulus / result.ActualModulus;
}

void CRuleShared::TransverseRenewal(const RuleRunResults& runResults, int panelIndex, int stiffeningIndex, const SectionRecord& section,
                                    const SectionRecord& referenceSection, const BsdRecord& ship, TransverseResult& result)
{
  const PanelRecord* panel = renewalItem(section.Panels, panelIndex);
  const TransStiffRecord* stiffening = panel ? renewalItem(panel->Trans, stiffeningIndex) : nullptr;
  if (!stiffening)
    return;
  // Element 1 supplies the scantling for the whole stiffening, so all spans share its profile type
  // and there is one web and flange result, while the modulus is renewed span by span.
  const ScantlingRecord& scantling = stiffening->Scant[1];
  const std::int32_t runKind = runResults.RunKind;

  const auto [tw0, tf0] = startingThicknesses(runResults, scantling, [&]() -> const ScantlingRecord* {
    const PanelRecord* reference = renewalItem(referenceSection.Panels, panelIndex);
    const TransStiffRecord* referenceStiffening = reference ? renewalItem(reference->Trans, stiffeningIndex) : nullptr;
    return referenceStiffening ? &referenceStiffening->Scant[1] : nullptr;
  });
  if (!isRenewedProfile(scantling.Type))
    return;

  for (int k = 1; k <= result.NSpans; ++k) {
    // NSpans is a stored count and may exceed the list, so the list's size also bounds the loop.
    if (static_cast<std::size_t>(k) >= result.Spans.size())
      break;
    TransSpanResult& span = result.Spans[static_cast<std::size_t>(k)];
    renewModulus(runKind, ship, scantling.Type, span.RequiredModulus, span.Tc, span.Renewal);
  }
  renewWebAndFlange(runKind, ship, scantling, stiffening->Mater, tw0, tf0, result.Web, result.Flange);
  if (runKind == 1)
    return;
  for (int k = 1; k <= result.NSpans && static_cast<std::size_t>(k) < result.Spans.size(); ++k) {
    TransSpanResult& span = result.Spans[static_cast<std::size_t>(k)];
    // The ratio uses the actual modulus at the governing point. A point outside 1 to 3 leaves the
    // ratio alone.
    const int point = span.GoverningPoint;
    if (point >= 1 && point <= 3 && !renewalIsZero(span.ActualModulus[static_cast<std::size_t>(point)]))
      span.Renewal.Ratio = span.Renewal.Modulus / span.ActualModulus[static_cast<std::size_t>(point)];
  }
}

void CRuleShared::ComputeRenewalLongitudinals(const SectionRecord& section, const SectionRecord& referenceSection, const BsdRecord& ship,
                                              RuleRunResults& results)
{
  // Panels are paired by index and the shorter list sets the limit; with either list empty the
  // loops do not run.
  const auto panels = std::min(section.Panels.size(), results.Panels.size());
  for (std::size_t p = 1; p < panels; ++p) {
    const PanelRecord& panel = section.Panels[p];
    std::vector<StrakeResult>& strakes = results.Panels[p].Strakes;
    const std::vector<ShearElement>* occurrences = p < results.Shear.size() ? &results.Shear[p].Elements : nullptr;
    for (std::size_t i = 1; i < panel.Strakes.size() && i < strakes.size(); ++i) {
      // The panel type that selects the strake's coefficient comes from its governing occurrence,
      // with 0 when there is none.
      const ShearElement* governing = occurrences ? renewalItem(*occurrences, strakes[i].Governing) : nullptr;
      StrakeRenewal(results.RunKind, panel.Strakes[i], ship, strakes[i], governing ? governing->PanelType : 0);
    }
  }
  // Stands in for the occurrences of a panel without shear results; every lookup in it fails, so
  // the stiffener results there stay unchanged.
  const std::vector<ShearElement> none;
  for (std::size_t p = 1; p < panels; ++p) {
    std::vector<StiffenerResult>& stiffeners = results.Panels[p].Stiffeners;
    const std::vector<ShearElement>& occurrences = p < results.Shear.size() ? results.Shear[p].Elements : none;
    for (std::size_t j = 1; j < stiffeners.size(); ++j)
      LongStiffenerRenewal(results, static_cast<int>(p), section, referenceSection, ship, stiffeners[j], occurrences);
  }
}

void CRuleShared::ComputeRenewalTransverses(const SectionRecord& section, const SectionRecord& referenceSection, const BsdRecord& ship,
                                            RuleRunResults& results)
{
  const auto panels = std::min(section.Panels.size(), results.Panels.size());
  for (std::size_t p = 1; p < panels; ++p) {
    // The position j of a result is also the stiffening's number in the section's panel, so the
    // two lists must keep the same order.
    std::vector<TransverseResult>& transverse = results.Panels[p].Transverse;
    for (std::size_t j = 1; j < transverse.size(); ++j)
      TransverseRenewal(results, static_cast<int>(p), static_cast<int>(j), section, referenceSection, ship, transverse[j]);
  }
}
