/*
 * Checks the welded end details of longitudinal stiffeners against fatigue and stores the required
 * net modulus, its ratio to the actual one and the life in each stiffener's result. Run fills a
 * ship-level template, then clears each stiffener's old figures, builds its context and detail,
 * tests whether the rule applies and calls FatigueCheck. Within that check DeflectionPressures
 * must run before EquivalentPressureRange, which reads the pressures it left in the result. A
 * check that cannot go on records a cause, and StoppedChecks turns the causes into message lines
 * after the loop. The record lists are indexed from 1.
 */
#include "CFatLocalCriteria.h"

#include "CGeoStiff.h"
#include "CLocalCriteria.h"
#include "CRuleKernel.h"
#include "CStresses.h"
#include "MHyperShared.h"
#include "Outils.h"
#include "SuiteProgram.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace KespRule::CFatLocalCriteria {
namespace {
std::size_t fatAt(int i)
{
  return static_cast<std::size_t>(i);
}

// The tolerance is absolute whatever the unit: a height difference of 0.0005 counts as zero, and
// so does a net modulus of 0.0005.
bool nearZero(double v)
{
  return std::fabs(v) < 0.001;
}

// Read from the program's shared state at each call. The cycle count and the life both depend on
// it, so the mode must not change during a run.
bool military()
{
  return SuiteProgram::state().MilitaryMode;
}

// The stress cycles over the ship's life and the life they stand for.
double cyclesOverLife(double L)
{
  // With L = 100 the logarithm is 2, so outside military mode the count is 5.36e8 / 8 = 6.7e7
  // cycles. L must be above 1, since log10(1) = 0 would end up as the divisor.
  return (military() ? 4.73e8 : 5.36e8) / (4.0 * std::log10(L));
}

double lifeYears()
{
  return military() ? 30.0 : 20.0;
}

// The values come from a default-constructed result, so the defaults are defined in one place. A
// new fatigue field in StiffResult has to be copied here too, or it would carry over from the
// previous run.
void clearFatigue(StiffResult& result)
{
  const StiffResult fresh;
  result.FatigueModulus = fresh.FatigueModulus;
  result.FatigueRatio = fresh.FatigueRatio;
  result.FatigueLife = fresh.FatigueLife;
  result.FatigueEntryScantling = fresh.FatigueEntryScantling;
  result.FatigueEntryBallast = fresh.FatigueEntryBallast;
  result.FatigueDeflections = fresh.FatigueDeflections;
  result.FatigueChecked = fresh.FatigueChecked;
  result.FatigueComputed = fresh.FatigueComputed;
  result.FatigueRatioComputed = fresh.FatigueRatioComputed;
  result.FatigueLifeComputed = fresh.FatigueLifeComputed;
  result.FatigueCause.clear();
}

// Where the check of a detail stops: the figures from there on are not
// computed, for this cause.
void fatigueStops(StiffResult& result, const char* cause)
{
  result.FatigueCause = cause;
}

// The detail's supports deflect relative to each other in a load case.
bool deflects(const FatigueDetail& detail)
{
  // One deflection at either draught is enough. The comparison with 0 is exact, so a very small
  // entered deflection still counts.
  for (int k = 1; k <= 4; ++k)
    if (detail.Data.DeflFL[fatAt(k)] != 0.0f || detail.Data.DeflBa[fatAt(k)] != 0.0f)
      return true;
  return false;
}

double cube(double v)
{
  return v * v * v;
}

// The longitudinals whose check stopped short, gathered over the run: by
// what was left out and its cause, the panels in order with the numbers
// of their longitudinals.
class StoppedChecks
{
public:
  explicit StoppedChecks(const SectionRecord& section) : mySection(section) {}

  void add(int p, const StiffResult& result, const OccurrenceList& occurrences)
  {
    if (!result.FatigueChecked || result.FatigueLifeComputed)
      return;
    // FatigueCheck computes the modulus, the ratio and the life in that order, so the first flag
    // that is not set tells everything that is missing.
    const char* what = !result.FatigueComputed        ? "the fatigue"
                       : !result.FatigueRatioComputed ? "the fatigue ratio and life"
                                                      : "the fatigue life";
    // Just the last panel is compared below, so the caller has to finish one panel before the
    // next; returning to an earlier panel would open a second entry for it.
    std::vector<std::pair<int, std::string>>& panels = myLines[{what, result.FatigueCause}];
    if (panels.empty() || panels.back().first != p)
      panels.emplace_back(p, std::string());
    std::string& numbers = panels.back().second;
    numbers += (numbers.empty() ? "" : ", ") + std::to_string(number(p, result, occurrences));
  }

  // One message line for each kind of stop.
  void tell() const
  {
    // The map gives the lines in the text order of figure and cause. Longitudinals 3 and 4 of
    // panel Deck and 7 of panel Side with the same cause read "longitudinals 3, 4 of panel Deck; 7
    // of panel Side".
    for (const auto& [key, panels] : myLines) {
      std::string names;
      bool several = panels.size() > 1;
      for (const auto& [p, numbers] : panels) {
        // A comma means more than one number, so a single panel with two longitudinals takes the
        // plural too.
        several = several || numbers.find(',') != std::string::npos;
        const std::string name = Outils::Trim(fatAt(p) < mySection.Panels.size() ? mySection.Panels[fatAt(p)].Name : "");
        names += (names.empty() ? "" : "; ") + numbers + " of panel " + (name.empty() ? std::to_string(p) : name);
      }
      MHyperShared::AddMessageLine("Not computed: " + key.first + " of longitudinal" + (several ? "s " : " ") + names + " (" + key.second +
                                   ")");
    }
  }

private:
  // The stiffener's number within its panel, as its window names it; the
  // place of its result where the record cannot be found.
  int number(int p, const StiffResult& result, const OccurrenceList& occurrences) const
  {
    if (result.Occur >= 1 && fatAt(result.Occur) < occurrences.size() && fatAt(p) < mySection.Panels.size()) {
      const OccurrenceRecord& o = occurrences[fatAt(result.Occur)];
      const PanelRecord& panel = mySection.Panels[fatAt(p)];
      if (o.I1 >= 1 && fatAt(o.I1) < panel.Groups.size() && o.I2 >= 1 && fatAt(o.I2) < panel.Groups[fatAt(o.I1)].Stiffeners.size())
        return panel.Groups[fatAt(o.I1)].Stiffeners[fatAt(o.I2)].AbsNo;
    }
    return result.Occur;
  }

  // Held by reference: the section must outlive the collector, as it does in Run.
  const SectionRecord& mySection;
  std::map<std::pair<std::string, std::string>, std::vector<std::pair<int, std::string>>> myLines;
};
} // namespace

void DetailFactors(int code, float& K1, float& K2)
{
  struct Pair { float k1, k2; };
  // Row 0 is a filler that lets the code be the index: code 1 gives K1 = 1.3 and K2 = 1.65.
  static const Pair table[14] = {{0, 0},       {1.3f, 1.65f}, {1.2f, 1.4f},  {1.15f, 1.4f}, {1.15f, 1.35f}, {1.1f, 1.35f}, {1.3f, 1.55f},
                                 {1.25f, 1.5f}, {1.25f, 1.5f}, {1.2f, 1.45f}, {1.15f, 1.15f}, {1.1f, 1.1f},  {1.1f, 1.1f},  {1.05f, 1.05f}};
  // For other codes FatigueCheck goes on with the K1 and K2 of the detail record, which are 0 by
  // default.
  if (code < 1 || code > 13)
    return;
  K1 = table[code].k1;
  K2 = table[code].k2;
}

// Xi is the ship's value here; DetailRecord copies the template and then replaces Xi by the one at
// the stiffener's height.
void InitRunData(FatigueDetail& templ, const BsdRecord& bsd)
{
  templ.Alpha = CRuleKernel::FatigueShipTypeFactor(bsd.SdN[1]);
  CRuleKernel::FatigueDamageTerms(bsd.Sd[1], templ.LnNR, templ.Xi, bsd);
}

bool DetailRecord(FatigueDetail& detail, const FatigueDetail& templ, const EppCalcContext& context, const PanelRecord& panel,
                  const StiffResult& result, const SectionRecord& section, const BsdRecord& bsd, const OccurrenceList& occurrences)
{
  // The copy comes first, so a detail rejected below still holds the run-level values, with
  // DataPresent false.
  detail = templ;
  detail.DataPresent = false;
  if (result.Kind != 1 || result.Occur < 1 || fatAt(result.Occur) >= occurrences.size())
    return false;
  const OccurrenceRecord& o = occurrences[fatAt(result.Occur)];
  const int g = o.I1, n = o.I2;
  if (g < 1 || g > panel.Nstigr || fatAt(g) >= panel.Groups.size())
    return false;
  const StiffGroupRecord& group = panel.Groups[fatAt(g)];
  if (n < 1 || n > group.Nstiff || fatAt(n) >= group.Stiffeners.size())
    return false;
  const StiffenerRecord& stiffener = group.Stiffeners[fatAt(n)];
  if (!stiffener.Fatigue)
    return false;
  detail.DataPresent = true;
  detail.Data = *stiffener.Fatigue;

  const StiffenerGeometry& p = context.Geometry;
  const std::int32_t type = context.ProfileType;
  detail.T = type == 1 || type == 2 ? p.WebThicknessGross : p.FlangeThicknessGross;
  const float tw = p.WebThicknessGross, bf = p.FlangeBreadthGross;
  // A reference into the detail's own copy of the data, so the correction does not reach the
  // stiffener's record.
  float& d = detail.Data.b;
  // With tw = 12 and bf = 150 the accepted range is 6 to 144. An entry of 0 lies outside it and
  // becomes 6 for type 3 and bf / 2 = 75 for type 4.
  const bool outside = d < tw / 2.0f || d > bf - tw / 2.0f;
  if (type == 3)
    d = outside ? tw / 2.0f : d;
  else if (type == 4)
    d = outside ? bf / 2.0f : d;
  else
    d = 0.0f;
  // A 0 at the stiffener takes the section's general choice. This has to precede the toe angle,
  // which is selected by OptFull.
  if (detail.Data.OptFull == 0)
    detail.Data.OptFull = section.Main.OptFull;
  if (detail.Data.OptGrind == 0)
    detail.Data.OptGrind = section.Main.OptGrind;
  const std::int32_t joint = detail.Data.OptFull;
  if (joint >= 1 && joint <= 4)
    detail.Theta = section.Main.ToeAngle[1];
  else if (joint >= 5 && joint <= 9)
    detail.Theta = section.Main.ToeAngle[2];

  // The Weibull shape at the stiffener from the ship's, by its height.
  const double xi0 = templ.Xi, D = bsd.Sd[3], T1 = bsd.Sd[6];
  // With D = 20 and T1 = 10, a stiffener at 9 has share 0 and shape 1.04 xi0. One at 20 has share
  // 1, which would give 0.79 xi0, so the floor of 0.9 xi0 holds; the floor takes over once the
  // share passes 0.56.
  const double share = nearZero(D - 0.9 * T1) ? 0.0 : std::fabs(context.LoadZ - 0.9 * T1) / (D - 0.9 * T1);
  detail.Xi = std::max((1.04 - 0.25 * share) * xi0, 0.9 * xi0);
  const double Nt = cyclesOverLife(bsd.Sd[1]);
  // Cubed, this is LnNR^(3/Xi) / (Nt * gamma(3/Xi + 1)). FatigueCheck uses the same terms for the
  // life, so Nt and Xi have to be the same in both places.
  detail.Mu = std::pow(detail.LnNR, 1.0 / detail.Xi) / std::cbrt(Nt * std::tgamma(3.0 / detail.Xi + 1.0));
  return true;
}

// A detail with data is checked when Right and Left of the context differ, or, when they are
// equal, if an entry of type 7 or 8 is among the pressures.
bool IsNotApplicable(const FatigueDetail& detail, const EppCalcContext& context, const StiffResult& result)
{
  if (!detail.DataPresent)
    return true;
  if (context.Right != context.Left)
    return false;
  for (std::size_t k = 1; k < result.Pressures.size() && k <= fatAt(result.PressureCount); ++k)
    if (result.Pressures[k].Type == 7 || result.Pressures[k].Type == 8)
      return false;
  return true;
}

void DeflectionPressures(StiffResult& result, const FatigueDetail& detail, const EppCalcContext& context)
{
  const double l = result.Span, s = result.Spacing, W = result.Modulus;
  const double E = context.E, I = context.Properties[2];
  // When this is false the deflections are still stored, while Sigma, Q and P keep their defaults.
  // FatigueCheck stops on a zero span or spacing, and on a zero modulus with deflections, so those
  // defaults are not used as results.
  const bool computable = !(W * l * l == 0.0 || l * l == 0.0 || s == 0.0);
  if (!computable)
    MHyperShared::TraceMessage("Cannot compute deflection pressure", {std::string("CDeflectionData")});
  for (int draught = 1; draught <= 2; ++draught)
    for (int k = 1; k <= 4; ++k) {
      FatigueDeflection& v = result.FatigueDeflections[fatAt(draught)][fatAt(k)];
      v = FatigueDeflection{};
      v.Delta = draught == 1 ? detail.Data.DeflFL[fatAt(k)] : detail.Data.DeflBa[fatAt(k)];
      if (!computable)
        continue;
      const double sigma = 4.0 * E * I * v.Delta * 1e-5 / (W * l * l);
      // The modulus cancels out over these two steps: q = 48e-8 * E * I * Delta / l^4. W therefore
      // affects Sigma but not the pressure.
      const double q = sigma * 12.0 * W * 0.001 / (l * l);
      v.Sigma = static_cast<float>(sigma);
      v.Q = static_cast<float>(q);
      v.P = static_cast<float>(q / s);
    }
}

// Finds the worst entry at each draught and weighs the two by the time fraction Alpha, in the cube
// as for the damage. If each range is p at both draughts, PF = PB = 2p^3 and the result is p.
double EquivalentPressureRange(StiffResult& result, const FatigueDetail& detail)
{
  double PF = 0.0, PB = 0.0;
  result.FatigueEntryScantling = result.FatigueEntryBallast = 0;
  for (std::size_t e = 1; e < result.Pressures.size() && e <= fatAt(result.PressureCount); ++e) {
    const PressureEntry& entry = result.Pressures[e];
    // Flooding, accommodation decks and wheels take no part in fatigue.
    if (entry.Type == 6 || entry.Type == 8 || entry.Type == 10)
      continue;
    const int d = entry.Draught;
    OneBased<double, 4> dp{};
    for (int k = 1; k <= 4; ++k) {
      const double deflection = d == 1 || d == 2 ? result.FatigueDeflections[fatAt(d)][fatAt(k)].P : 0.0;
      // The slots pair up as 1-2, 3-4, 5-6 and 7-8, and each pair gives one range.
      dp[fatAt(k)] = std::fabs(static_cast<double>(entry.Set2.Slots[fatAt(2 * k - 1)]) - entry.Set2.Slots[fatAt(2 * k)]) + deflection;
    }
    const double value = cube(std::max(dp[1], dp[2])) + cube(std::max(dp[3], dp[4]));
    // The comparison is strict, so the first of equal entries governs, and the entry number stays
    // 0 when no value is above 0.
    if (d == 1 && value > PF) {
      PF = value;
      result.FatigueEntryScantling = static_cast<std::int16_t>(e);
    } else if (d == 2 && value > PB) {
      PB = value;
      result.FatigueEntryBallast = static_cast<std::int16_t>(e);
    }
  }
  const double alpha = detail.Alpha;
  return std::cbrt((1.0 - alpha) * PB / 2.0 + alpha * PF / 2.0);
}

float AsymmetryFactor(const FatigueDetail& detail, const EppCalcContext& context, const BulbTable& bulbs)
{
  if (context.ProfileType == 1)
    return 1.0f;
  ProfileSectionValues v;
  if (!CGeoStiff::ComputeProfileSection(true, context.Geometry, 0, 0.0, 0.0, bulbs, v))
    return 1.0f;
  const double d = detail.Data.b, bf = context.Geometry.FlangeBreadthNet, tf = context.Geometry.FlangeThicknessNet;
  // For d = bf / 2 both parts are equal, b2^2 - b1^2 is 0 and the factor is exactly 1.
  const double b1 = std::min(d, bf - d), b2 = std::max(d, bf - d);
  const double zG = v.NeutralAxis, A = v.ProfileArea;
  const double In = (v.Inertia - zG * zG * A) * 1e-4;
  // A profile whose moduli cannot be formed is taken as symmetrical.
  if (nearZero(b2 - zG) || nearZero(zG + b1) || nearZero(b1 + b2) || In == 0.0)
    return 1.0f;
  const double W1 = 10.0 * In / (b2 - zG), W2 = 10.0 * In / (zG + b1);
  const double beta = 1.0 - (W2 / W1 + 1.0) * b1 / (b1 + b2);
  return static_cast<float>(1.0 + beta * (b2 * b2 - b1 * b1) * tf / (2.0 * W2) * 0.001);
}

void FatigueCheck(StiffResult& result, const FatigueDetail& detail, const BsdRecord& bsd, const EppCalcContext& context,
                  const RunOptions& options, const GlobalResults& global, const BulbTable& bulbs)
{
  float K1 = detail.K1, K2 = detail.K2;
  DetailFactors(detail.Data.CoTyp, K1, K2);
  const double Ks = CRuleKernel::StressConcentrationFactors(detail.Data.OptFull, detail.Data.OptGrind == 1, detail.Theta, 0);
  const double Kn = AsymmetryFactor(detail, context, bulbs);
  const double KSN = CRuleKernel::SnCurveConstant(detail.T);
  const double Km = detail.Data.Km;

  DeflectionPressures(result, detail, context);

  OneBased<float, 4> ranges{};
  CStresses::FatigueStressRanges(options, bsd, context, global, context.LoadY, context.LoadZ, ranges);
  // A cubic mean of the two worst ranges: if both are r, it gives back r.
  const double hg = std::cbrt(cube(std::max(ranges[1], ranges[2])) / 2.0 + cube(std::max(ranges[3], ranges[4])) / 2.0);

  const double D = bsd.Sd[3], z = context.LoadZ;
  const double c = z >= 0.1 * D && z <= 0.9 * D ? 0.45 : 0.54;
  const double gamma = global.Psf.factor(8, 6), gammaP = global.Psf.factor(8, 4);
  const double g3 = std::cbrt(gamma);
  const double fromCurve = std::cbrt(KSN) * detail.Mu / (g3 * c);
  const double allowable = fromCurve - 0.7 * Ks * Km * K1 * hg;
  // Set before the first possible stop, because StoppedChecks passes over results without it.
  result.FatigueChecked = true;
  result.FatigueComputed = result.FatigueRatioComputed = result.FatigueLifeComputed = false;
  result.FatigueCause.clear();
  // Written so that a range that is not a number stops here too.
  if (nearZero(allowable) || !(allowable > 0.0)) {
    fatigueStops(result, fromCurve > 0.0 ? FatigueNoAllowableRangeText : FatigueNoCurveRangeText);
    return;
  }

  const double l = result.Span, s = result.Spacing, W = result.Modulus, betaB = context.BetaB;
  // W_f rests on the span and the spacing, and on the deflection
  // pressures where the supports deflect: a 0 in their place would ask
  // less than the rule.
  if (l == 0.0 || s == 0.0) {
    fatigueStops(result, FatigueNoSpanText);
    return;
  }
  // The deflection pressures were left at 0 for want of a modulus.
  if (W == 0.0 && deflects(detail)) {
    fatigueStops(result, FatigueNoDeflectionText);
    return;
  }
  const double peq = EquivalentPressureRange(result, detail);
  const double spanFactor = 1.0 - s / (2.0 * l);
  const double local = Ks * 0.7 * Km * Kn * K2 * spanFactor * betaB * gammaP * peq * s * l * l * 1000.0 / 12.0;
  const double Wf = local / allowable;
  result.FatigueModulus = static_cast<float>(Wf);
  result.FatigueComputed = true;
  if (nearZero(W)) {
    fatigueStops(result, FatigueNoModulusText);
    return;
  }
  result.FatigueRatio = static_cast<float>(Wf / W);
  result.FatigueRatioComputed = true;
  const double range = local / W + 0.7 * Ks * Km * K1 * hg;
  const double rangeAtToe = g3 * c * range;
  const double damage = cube(rangeAtToe) * std::tgamma(3.0 / detail.Xi + 1.0);
  if (nearZero(damage) || !(damage > 0.0)) {
    fatigueStops(result, FatigueNoToeRangeText);
    return;
  }
  const double L = bsd.Sd[1];
  // When W equals Wf, the range equals fromCurve and the damage becomes KSN * LnNR^(3/Xi) / Nt, so
  // the life comes out as lifeYears(). A ratio of 1 thus means 20 years, or 30 in military mode;
  // changing a factor in one of the two paths alone breaks this.
  result.FatigueLife = static_cast<float>(lifeYears() / cyclesOverLife(L) * KSN * std::pow(detail.LnNR, 3.0 / detail.Xi) / damage);
  result.FatigueLifeComputed = true;
}

void Run(const BsdRecord& bsd, const SectionRecord& section, RuleRunResults& run, const BulbTable& bulbs)
{
  FatigueDetail templ;
  InitRunData(templ, bsd);
  // Back to true only after the last message, so an exception in between leaves the step marked as
  // not done.
  run.Options.FatigueDone = false;
  StoppedChecks stopped(section);
  for (int p = 1; p <= section.NPanels && fatAt(p) < section.Panels.size(); ++p) {
    MHyperShared::SetStatusText("Stiff Fatigue Criteria panel " + std::to_string(p));
    if (fatAt(p) >= run.PanelResults.size() || fatAt(p) >= run.Occurrences.size())
      continue;
    const CLocalCriteria::PanelInput in{bsd, section, run, p, bulbs};
    std::vector<StiffResult>& stiffeners = run.PanelResults[fatAt(p)].Stiffeners;
    for (std::size_t i = 1; i < stiffeners.size(); ++i) {
      StiffResult& result = stiffeners[i];
      // Results of an earlier run never stand for this one.
      clearFatigue(result);
      EppCalcContext context;
      // Stiffeners passed over here or by the two tests below keep their cleared figures and do
      // not appear in the messages.
      if (!CLocalCriteria::BuildStiffenerContext(context, in, result))
        continue;
      FatigueDetail detail;
      if (!DetailRecord(detail, templ, context, section.Panels[fatAt(p)], result, section, bsd, run.Occurrences[fatAt(p)]))
        continue;
      if (IsNotApplicable(detail, context, result))
        continue;
      FatigueCheck(result, detail, bsd, context, run.Options, run.Global, bulbs);
      stopped.add(p, result, run.Occurrences[fatAt(p)]);
    }
  }
  stopped.tell();
  run.Options.FatigueDone = true;
}

} // namespace KespRule::CFatLocalCriteria
