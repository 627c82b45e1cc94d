// Renewal values of the strakes and ordinary stiffener spans of a bulkhead:
// the thickness, section modulus and web and flange thicknesses below which
// they must be renewed, from the net requirements of the local criteria. A
// reassessment replaces the check ratios by renewal ratios against the
// present scantlings.

#include "BhaLocalCriteria.h"
#include "CGeoStiffSpans.h"
#include "CRuleKernel.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Septrule::CLocalCriteria {
namespace {
// Each chosen bulkhead is passed over twice, first for its strakes and then for its stiffener
// spans. Both passes work on results that already exist: they read the net requirements, corrosion
// additions and governing points stored in BhaResults and write the renewal values beside them. So
// the criteria must have filled those results first. Present scantlings come from the arrangement,
// as-built ones through a helper that depends on the run options. Lists are read from index 1, and
// a missing bulkhead ends its pass without a message.
constexpr float RenewalHugeRatio = 1.0E+38f; // a ratio whose actual value is zero

template <class T> T* renewalItem(std::vector<T>& list, int i)
{
  // Slot 0 is never handed out, and a bad index gives null. A list of size 4 therefore has items 1
  // to 3.
  return i >= 1 && static_cast<std::size_t>(i) < list.size() ? &list[static_cast<std::size_t>(i)] : nullptr;
}
template <class T> const T* renewalItem(const std::vector<T>& list, int i)
{
  return i >= 1 && static_cast<std::size_t>(i) < list.size() ? &list[static_cast<std::size_t>(i)] : nullptr;
}

bool renewalIsZero(double value)
{
  return std::fabs(value) < 0.001;
}

float renewalRatio(double value, double divisor)
{
  // The divisor is tested with a tolerance of 0.001, so an actual value of 0.0005 counts as none
  // and gives the huge ratio instead of a division.
  return renewalIsZero(divisor) ? RenewalHugeRatio : static_cast<float>(value / divisor);
}

float renewalYield(const BsdRecord& bsd, int material)
{
  // Only materials 1 to 6 are looked up; any other number yields 0 rather than a read outside the
  // table.
  return material >= 1 && material <= 6 ? bsd.MatProps[static_cast<std::size_t>(material)][1] : 0.0f;
}

// The as-built web and flange thicknesses of span sp: the arrangement's own
// in a normal run, the as-built arrangement's in a full reassessment, none
// otherwise (the rule terms alone decide).
std::pair<float, float> renewalAsBuiltThicknesses(const BhaRunOptions& run, int b, int st, int sp, const SecondaryStiffRecord& stiffener,
                                                  const BhaRecord& asBuilt)
{
  if (run.CalcMode == 1) {
    const ScantlingRecord profile = CGeoStiff::SpanProfile(sp, stiffener);
    return {profile.tweb, profile.tflan};
  }
  if (!run.FullReassess)
    return {0.0f, 0.0f};
  const BulkheadRecord* bulkhead = renewalItem(asBuilt.Bulkheads, b);
  const SecondaryStiffRecord* original = bulkhead ? renewalItem(bulkhead->Stiffeners, st) : nullptr;
  if (!original)
    return {0.0f, 0.0f};
  const ScantlingRecord profile = CGeoStiff::SpanProfile(sp, *original);
  return {profile.tweb, profile.tflan};
}
} // namespace

void ComputeRenewal(const BhaRecord& bha, BhaResults& results, const BsdRecord& bsd, const BhaRecord& asBuilt)
{
  const int count = static_cast<int>(bha.Bulkheads.size()) - 1;
  for (int b = 1; b <= count; ++b)
    if (results.Run.chosen(b))
      StrakeRenewal(b, bsd, bha, results);
  for (int b = 1; b <= count; ++b)
    if (results.Run.chosen(b))
      StiffenerRenewal(b, bsd, bha, results, asBuilt);
}

void StrakeRenewal(int b, const BsdRecord& bsd, const BhaRecord& bha, BhaResults& results)
{
  const BulkheadRecord* bulkhead = renewalItem(bha.Bulkheads, b);
  BhaBulkheadResult* bulkheadResult = renewalItem(results.Bulkheads, b);
  if (!bulkhead || !bulkheadResult)
    return;
  const std::int32_t mode = results.Run.CalcMode;
  // The coefficient depends on the ship and the mode only, so one value serves all strakes of the
  // bulkhead.
  const double CNp = CRuleKernel::CoefficientCNp(mode, bsd.Sd[1], bsd.SdN[1], -5);

  const int count = static_cast<int>(bulkheadResult->Strakes.size()) - 1;
  for (int s = 1; s <= count; ++s) {
    BhaStrakeResult& strake = bulkheadResult->Strakes[static_cast<std::size_t>(s)];
    const double a = strake.CorrMax;
    const StrakeBandRecord* band = renewalItem(bulkhead->Bands, strake.Band);
    const BhaStrakeRecord* record = band ? renewalItem(band->Strakes, strake.StrakeNo) : nullptr;
    const double t = record ? record->Th : 0.0;

    // A requirement of 0 renews nothing, whatever its factor.
    const double f1 = strake.TMini != 0.0f ? a / strake.TMini + 1.0 : 0.0;
    // Works out as the smaller of CNp * (TMini + a) and TMini, so the renewal thickness never
    // exceeds the net requirement. With TMini 8, a 1 and, say, CNp 0.8: f1 is 1.125, the factor
    // 0.9 and the result 7.2.
    strake.TRenMini = static_cast<float>(std::min(CNp * f1, 1.0) * strake.TMini);
    const double f2 = strake.TLoad != 0.0f ? a / strake.TLoad + 1.0 : 0.0;
    // The same cap at the full requirement, applied to the square of the factor before the root is
    // taken.
    strake.TRenLoad = static_cast<float>(strake.TLoad * std::sqrt(std::min(CNp * CNp * f2 * f2, 1.0)));
    strake.TRen = std::max(strake.TRenMini, strake.TRenLoad);
    // The larger of the two is still net; the corrosion addition turns it into the gross value.
    strake.TRenGross = static_cast<float>(strake.TRen + a);

    // In mode 1 the ratios already stored stay as they are. Otherwise they are replaced, and a
    // strake whose record is not found has t = 0 and so gets the huge ratio.
    if (mode != 1) {
      strake.TMiniRatio = renewalRatio(strake.TRenMini, t);
      strake.TLoadRatio = renewalRatio(strake.TRenLoad, t);
    }
  }
}

void StiffenerRenewal(int b, const BsdRecord& bsd, const BhaRecord& bha, BhaResults& results, const BhaRecord& asBuilt)
{
  const BulkheadRecord* bulkhead = renewalItem(bha.Bulkheads, b);
  BhaBulkheadResult* bulkheadResult = renewalItem(results.Bulkheads, b);
  if (!bulkhead || !bulkheadResult)
    return;
  const BhaRunOptions& run = results.Run;
  const std::int32_t mode = run.CalcMode;
  const float L = bsd.Sd[1];

  const int count = static_cast<int>(bulkheadResult->Stiffeners.size()) - 1;
  for (int st = 1; st <= count; ++st) {
    BhaStiffenerResult& result = bulkheadResult->Stiffeners[static_cast<std::size_t>(st)];
    const SecondaryStiffRecord* stiffener = renewalItem(bulkhead->Stiffeners, st);
    // A stiffener given up by the criteria has no requirements to renew from.
    if (result.NotCalc > 0 || !stiffener)
      continue;
    const int spans = std::min<int>(result.NbSpan, static_cast<int>(result.Spans.size()) - 1);
    for (int sp = 1; sp <= spans; ++sp) {
      BhaSpanResult& span = result.Spans[static_cast<std::size_t>(sp)];
      const auto [tw0, tf0] = renewalAsBuiltThicknesses(run, b, st, sp, *stiffener, asBuilt);
      const ScantlingRecord profile = CGeoStiff::SpanProfile(sp, *stiffener);
      const std::int32_t type = profile.Type;
      // Profiles of other types, corrugations of type 20 among them, are passed over and keep
      // their span results unchanged.
      if (type < 1 || type > 4)
        continue;

      const double CNs = CRuleKernel::CoefficientCNs(mode, L, type);
      float alpha = 0.0f, beta = 0.0f;
      CRuleKernel::ProfileCoefficients(span.WReq, type, alpha, beta);
      const double c = span.Corr;
      const double divisor = 1.0 - alpha * c;
      // Each span stands on its own requirement: one whose factor cannot be
      // formed has no renewal modulus rather than its neighbour's.
      if (!renewalIsZero(divisor) && !renewalIsZero(span.WReq)) {
        // The factor is the gross modulus belonging to WReq, divided by WReq. With WReq 100, c 1,
        // alpha 0.02 and beta 5 it is 1.05 / 0.98 = 1.071; a CNs of 0.8 then gives WRen 85.7 and
        // WRenGross 90.7 / 0.98 = 92.6.
        const double f = (beta * c / span.WReq + 1.0) / divisor;
        span.WRen = static_cast<float>(std::min(CNs * f, 1.0) * span.WReq);
        span.WRenGross = static_cast<float>((beta * c + span.WRen) / divisor);
      } else {
        span.WRen = 0.0f;
        span.WRenGross = 0.0f;
      }

      float CCw = 0.0f, CCf = 0.0f;
      CRuleKernel::CoefficientCCwACfA(mode, L, CCw, CCf);
      float sigmaW = 0.0f, sigmaF = 0.0f;
      CRuleKernel::RenewalStressTerms(renewalYield(bsd, CGeoStiff::SpanMaterial(sp, *stiffener)), type, sigmaW, sigmaF);

      span.TwRenAsBuilt = tw0 * CCw;
      // The rule term is a slenderness limit: a web of height 300 with a limit of 60 needs 5. A
      // limit of 0 gives no rule thickness instead of a division by zero.
      span.TwRenRule = sigmaW != 0.0f ? profile.hweb / sigmaW : 0.0f;
      span.TwRen = std::max(span.TwRenAsBuilt, span.TwRenRule);
      const bool flanged = type == 3 || type == 4;
      if (flanged) {
        span.TfRenAsBuilt = tf0 * CCf;
        span.TfRenRule = sigmaF != 0.0f ? profile.hflan / sigmaF : 0.0f;
        span.TfRen = std::max(span.TfRenAsBuilt, span.TfRenRule);
      }

      if (mode > 1) {
        // The ratio must use the net modulus at the point that governed WReq. Where no point
        // governed, GovWPoint is 0 and the first one is taken, which keeps the index within WNet.
        const int point = span.GovWPoint >= 1 && span.GovWPoint <= 3 ? span.GovWPoint : 1;
        span.WRatio = renewalRatio(span.WRen, span.WNet[static_cast<std::size_t>(point)]);
        span.TwRenRatio = renewalRatio(span.TwRen, profile.tweb);
        // A profile without a flange has no flange to renew.
        if (flanged)
          span.TfRenRatio = renewalRatio(span.TfRen, profile.tflan);
      }
    }
  }
}

} // namespace Septrule::CLocalCriteria
