/*
 * Checks each panel's strakes and stiffeners against the hull girder stress criteria and derives
 * the section's admissible shear force from the strakes. For one piece, a stress and an allowable
 * are obtained from CStresses, stored in its result record and turned into a ratio. The strake
 * pass also yields a force per panel; the smallest non-zero one is stored in the run's loads
 * together with the still water values. Everything is read from and written to the shared run
 * record, so its occurrences, panel results and shear flow flag must be filled beforehand.
 */
#include "CHulGirdLocalCriteria.h"

#include "CManagerGlo.h"
#include "CStresses.h"
#include "MCompute.h"
#include "MHyperShared.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace KespRule::CHulGirdLocalCriteria {
namespace {
std::size_t at(int i)
{
  return static_cast<std::size_t>(i);
}

// Allowables of a corroded run are raised by 1 / 0.9.
double corrosionFactor(const RunOptions& options)
{
  // Callers divide by this factor: with RunKind 2 an allowable of 180 becomes 180 / 0.9 = 200.
  return options.RunKind > 1 ? 0.9 : 1.0;
}

// Element 0 is unused, so a list of size 5 holds 4 items. The empty case is split off because size
// - 1 would wrap around on an unsigned 0.
int itemCount(std::size_t size)
{
  return size == 0 ? 0 : static_cast<int>(size - 1);
}

std::string withPanel(const char* text, int p)
{
  std::string s = text;
  s += std::to_string(p);
  return s;
}
} // namespace

// Needs Stress and Allowable already set. An allowable of 0 gives ratio 0 instead of a division by
// zero. For criterion 1 a ratio above 1 may then be brought back to exactly 1, depending on the
// section's own stress check.
void Ratio(int criterion, const BsdRecord& bsd, const GlobalResults& global, const EppCalcContext& context, CriterionValues& values)
{
  values.Ratio = values.Allowable == 0.0f ? 0.0f : values.Stress / values.Allowable;
  if (criterion != 1 || !(values.Ratio > 1.0f))
    return;
  const HullGirderCheck& check = global.Check;
  // The cap needs a passed section check and a piece whose higher end lies strictly above the
  // checked fibre; at equal height the ratio stays.
  if (!check.StressOk || !(std::max(context.Z1, context.Z2) > check.StressFibreZ))
    return;
  // The material number is rounded to an integer, and both numbers must lie in 1..6 before they
  // index MatProps.
  const long reference = std::lround(check.StressMaterial);
  if (reference < 1 || reference > 6 || context.Material < 1 || context.Material > 6)
    return;
  // With stress 180 and allowable 175 the ratio 1.029 becomes 1, provided the piece's material
  // property is at least that of the checked fibre's material.
  if (bsd.MatProps[at(context.Material)][1] >= bsd.MatProps[static_cast<std::size_t>(reference)][1])
    values.Ratio = 1.0f;
}

float AdmissibleShearForce(const BsdRecord& /*bsd*/, const RuleRunResults& /*run*/, const OccurrenceList& occurrences,
                           const EppCalcContext& context, const StrakeResult& strake, double /*k*/, double rho, double tauAll)
{
  // The larger magnitude at the strake's two ends governs, because the sign of the flow does not
  // matter for the limit.
  const double qMax = std::max(std::fabs(double(CStresses::UnitValue(occurrences, context.First, 2, CStresses::UnitShear, false))),
                               std::fabs(double(CStresses::UnitValue(occurrences, context.Last, 1, CStresses::UnitShear, false))));
  const double e = context.Bending / 100.0;
  // Without a normal stress the strake has no bending efficiency or
  // modulus ratio to divide by.
  if (qMax == 0.0 || strake.HullGirderCriteria[1].Stress == 0.0f || rho * e == 0.0)
    return 0.0f;
  // The force falls as the flow rises: with tauAll 110, rho 1, bending 100 % and qMax 50 it is
  // 1000 * 110 / 50 = 2200.
  return static_cast<float>(1000.0 * tauAll / (rho * e * qMax));
}

// Fills the four criteria of each strake in place and returns the smallest strake force, or 0 when
// the panel has no strakes.
float StrakeCriteria(int p, const BsdRecord& bsd, const SectionRecord& section, const RuleRunResults& run,
                     const OccurrenceList& occurrences, std::vector<StrakeResult>& strakes)
{
  const PanelRecord& panel = section.Panels[at(p)];
  const double fc = corrosionFactor(run.Options);
  // Bounded by both the section record and the result list, so neither is indexed past its end.
  const int count = std::min<int>(panel.NStrake, itemCount(strakes.size()));
  float panelForce = 0.0f;
  for (int s = 1; s <= count; ++s) {
    StrakeResult& result = strakes[at(s)];
    const StrakeRecord& strake = panel.Strakes[at(s)];
    EppCalcContext context;
    context.Kind = 1.0f;
    context.Material = MCompute::GetStrakeMaterial(section, static_cast<std::int16_t>(p), static_cast<std::int16_t>(s));
    context.Bending = panel.Bending;
    // A strake record holds only its end point, so the start is the previous strake's end, or the
    // panel's first node for strake 1.
    if (s == 1) {
      context.Y1 = panel.Nodes[1].y;
      context.Z1 = panel.Nodes[1].z;
    } else {
      context.Y1 = panel.Strakes[at(s - 1)].Yend;
      context.Z1 = panel.Strakes[at(s - 1)].Zend;
    }
    context.Y2 = strake.Yend;
    context.Z2 = strake.Zend;
    context.First = result.FirstOccurrence;
    context.Last = result.LastOccurrence;

    const double k = CStresses::MaterialK(bsd, context.Material);
    const double rho = CStresses::ModulusRatio(bsd, context.Material);
    float force = 0.0f;
    // Ascending order matters: the force worked out at criterion 3 reads the stress stored by
    // criterion 1.
    for (int n = 1; n <= 4; ++n) {
      CriterionValues& v = result.HullGirderCriteria[at(n)];
      v.Stress = CStresses::HullGirderCriterionStress(n, bsd, run, context, occurrences);
      const float allowable = CStresses::AllowableHullGirderStress(n, k, 1.0);
      // Takes the allowable before the division by fc, so the corroded run's increase does not
      // enter the force.
      if (n == 3)
        force = AdmissibleShearForce(bsd, run, occurrences, context, result, k, rho, allowable);
      v.Allowable = static_cast<float>(allowable / fc);
      Ratio(n, bsd, run.Global, context, v);
    }
    // The first strake sets the value; taking the minimum with the initial 0 would keep any
    // positive force out.
    panelForce = s == 1 ? force : std::min(panelForce, force);
  }
  return panelForce;
}

void StiffenerCriteria(int p, const BsdRecord& bsd, const SectionRecord& section, const RuleRunResults& run,
                       const OccurrenceList& occurrences, std::vector<StiffResult>& stiffeners)
{
  const PanelRecord& panel = section.Panels[at(p)];
  const double fc = corrosionFactor(run.Options);
  for (std::size_t i = 1; i < stiffeners.size(); ++i) {
    StiffResult& result = stiffeners[i];
    if (result.Kind != 1)
      continue; // corrugation stiffeners have no hull girder criteria
    // Occur indexes the occurrence list, where 0 is no entry; a stiffener without a valid one
    // keeps its criteria untouched.
    if (result.Occur < 1 || at(result.Occur) >= occurrences.size())
      continue;
    const OccurrenceRecord& o = occurrences[at(result.Occur)];
    // The occurrence names the group and the stiffener within it; both are checked against the
    // panel before use.
    const int g = o.I1, n = o.I2;
    if (g < 1 || g > panel.Nstigr || n < 1 || n > panel.Groups[at(g)].Nstiff)
      continue;
    const StiffenerRecord& stiffener = panel.Groups[at(g)].Stiffeners[at(n)];
    EppCalcContext context;
    context.Kind = 2.0f;
    context.Material = MCompute::GetStiffMaterial(section, static_cast<std::int16_t>(p), static_cast<std::int16_t>(g), static_cast<std::int16_t>(n));
    // A Beff of -1 means the stiffener takes the panel's bending efficiency.
    context.Bending = stiffener.Beff == -1 ? panel.Bending : static_cast<float>(stiffener.Beff);
    // A stiffener is treated as a point, so both ends coincide and Ratio compares its own height
    // with the checked fibre.
    context.Y1 = context.Y2 = o.Y;
    context.Z1 = context.Z2 = o.Z;
    context.First = context.Last = context.LoadOccurrence = result.Occur;
    context.LoadY = o.Y;
    context.LoadZ = o.Z;

    const double k = CStresses::MaterialK(bsd, context.Material);
    for (int c = 1; c <= 2; ++c) {
      CriterionValues& v = result.HullGirderCriteria[at(c)];
      v.Stress = CStresses::HullGirderCriterionStress(c, bsd, run, context, occurrences);
      v.Allowable = static_cast<float>(CStresses::AllowableHullGirderStress(c, k, 1.0) / fc);
      Ratio(c, bsd, run.Global, context, v);
    }
  }
}

namespace {
// The run's lists may be shorter than the section's panel count, hence the size checks.
bool panelExists(const SectionRecord& section, const RuleRunResults& run, int p)
{
  return section.Panels[at(p)].Nnode > 1 && at(p) < run.PanelResults.size() && at(p) < run.Occurrences.size();
}

// Q_adm and the still water values from it, when the gross shear flow and
// the hull girder stress it is weighed with exist.
void storeAdmissible(RuleRunResults& run, float admissible)
{
  ::HullGirderResults& loads = run.Global.Loads;
  // Without the shear flow there is no admissible force: the still water
  // values would be the wave shear forces themselves, passing for results.
  // Without the hull girder stress every strake's force is 0.
  run.Options.AdmissibleShearDone = run.Options.GrossShearDone && CManagerGlo::HullGirderStressNotComputed(run).empty();
  if (!run.Options.AdmissibleShearDone) {
    // Clearing keeps values of an earlier calculation from remaining in the record.
    loads.AdmissibleShear = {};
    return;
  }
  // With an admissible force of 5000 and wave shear forces of 1200 and -1500, elements 2 and 3
  // become 3800 and 3500.
  loads.AdmissibleShear[1] = admissible;
  loads.AdmissibleShear[2] = std::fabs(admissible - loads.WaveShearSection[1]);
  loads.AdmissibleShear[3] = std::fabs(admissible - std::fabs(loads.WaveShearSection[2]));
}

// The section's value: the smallest panel value that is not 0.
void lowerTo(float& admissible, float force)
{
  // A panel without shear flow does not lower the section's value.
  if (force != 0.0f)
    admissible = admissible == 0.0f ? force : std::min(admissible, force);
}
} // namespace

void Run(const BsdRecord& bsd, const SectionRecord& section, RuleRunResults& run)
{
  // 0 stands for no value yet; lowerTo replaces it with the first non-zero panel force.
  float admissible = 0.0f;
  for (int p = 1; p <= section.NPanels; ++p) {
    if (!panelExists(section, run, p))
      continue;
    MHyperShared::SetStatusText(withPanel("Hull Girder Criteria Strake panel ", p));
    lowerTo(admissible, StrakeCriteria(p, bsd, section, run, run.Occurrences[at(p)], run.PanelResults[at(p)].Strakes));
  }
  for (int p = 1; p <= section.NPanels; ++p) {
    if (!panelExists(section, run, p))
      continue;
    MHyperShared::SetStatusText(withPanel("Hull Stiff Criteria Longi panel ", p));
    StiffenerCriteria(p, bsd, section, run, run.Occurrences[at(p)], run.PanelResults[at(p)].Stiffeners);
  }
  storeAdmissible(run, admissible);
}

// Gives the same admissible force as Run but leaves the panel results unchanged and skips the
// stiffeners, which contribute no force.
void AdmissibleShearForces(const BsdRecord& bsd, const SectionRecord& section, RuleRunResults& run)
{
  float admissible = 0.0f;
  for (int p = 1; p <= section.NPanels; ++p) {
    if (!panelExists(section, run, p))
      continue;
    // The strakes' criteria are worked on a copy: a run without the
    // yielding check shows none of them.
    std::vector<StrakeResult> strakes = run.PanelResults[at(p)].Strakes;
    lowerTo(admissible, StrakeCriteria(p, bsd, section, run, run.Occurrences[at(p)], strakes));
  }
  storeAdmissible(run, admissible);
}

// Returns the first reason that applies, or an empty text once the force is stored. The order
// counts, as later reasons assume the earlier ones were ruled out.
std::string AdmissibleShearNotComputed(const RuleRunResults& run)
{
  const RunOptions& options = run.Options;
  if (options.AdmissibleShearDone)
    return {};
  if (!options.RunFlags[3] && !options.RunFlags[9])
    return "neither the yielding check nor the shear flow was chosen";
  if (std::string stress = CManagerGlo::HullGirderStressNotComputed(run); !stress.empty())
    return stress;
  // Reached without flag 9 only if flag 3 is set, so the yielding check was chosen here.
  if (!options.RunFlags[9] && !options.UseDesignShear)
    return "the design still water shear force was not taken into account, so no shear flow was computed";
  return "the shear flow could not be computed";
}

} // namespace KespRule::CHulGirdLocalCriteria
