/*
 * Reads the stresses and pressures already stored in the members' results and turns them into
 * buckling ratios, one record per load case and loading condition. CalcBucklingChecks takes the
 * members panel by panel, and a member that throws a TextException is reported without stopping
 * the others. Only after the last panel does the governing pass pick the largest ratios, with
 * strakes drawing on the maxima of their plate panels. Stored normal stresses are tension
 * positive; the calculations work with compression positive and turn the sign back when they fill
 * a record.
 */
#include "KVB_BucklingChecksManager.h"

#include "FO_BucklingStress.h"
#include "FO_ratioCompCurved_Buck.h"
#include "FO_ratioLateral_Buck_Longitudinal.h"
#include "FO_ratioLateral_Buck_Transverse.h"
#include "FO_ratioShear_Buck.h"
#include "FO_ratioTorsional_Buck.h"
#include "KVB_ManagerHelpers.h"
#include "SM_GeomYZ.h"
#include "SM_GeomYZ_ArcSegment.h"
#include "SM_Tech_Compartment.h"
#include "SM_Tech_Epp.h"
#include "SM_Tech_EppResults.h"
#include "SM_Tech_LongStiffResults.h"
#include "SM_Tech_LongStiffener.h"
#include "SM_Tech_Material.h"
#include "SM_Tech_Panel.h"
#include "SM_Tech_Section.h"
#include "SM_Tech_Strake.h"
#include "SM_Tech_StrakeResults.h"
#include "SM_Tech_TransvSpanResults.h"
#include "SM_Tech_TransvStiffener.h"
#include "SM_Tech_Wall.h"
#include "TextException.h"
#include "__mlException.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>

namespace {
using Lca = SM_Tech::extLoadCase_e;
using Lco = SM_Tech::extLoadingCond_e;

// With full values of 100 normal and 50 shear, the two combinations checked are 100 with 35 and 70
// with 50.
constexpr double reducedPart = 0.7; // share of the other stress in a combination

using KVB_ManagerHelpers::logWarning;

std::string idText(SM_Id id)
{
  return std::to_string(static_cast<unsigned long>(id));
}

// Decides the safety factor S: a material of type 3 or 4 raises it by 0.1 in every check here.
bool isAluminium(const SM_Tech_Material* m)
{
  return m->myType == 3 || m->myType == 4;
}

// Neither the yield stress nor the modulus may be zero: every resistance and
// ratio divides by them.
void checkMaterial(const SM_Tech_Material* m)
{
  // The null test has to come first, since the two after it read the material. The messages open
  // with "it" because the warning built by the caller has already named the member.
  if (m == nullptr)
    throw TextException("it has no material; enter its material");
  if (m->myR_eH <= 0.0)
    throw TextException("its material has no minimum yield stress (R_eH is 0); enter the material's yield stress");
  if (m->myE <= 0.0)
    throw TextException("its material has no Young's modulus (E is 0); enter the material's Young's modulus");
}

// Either side may have no compartment, so each pointer is tested before it is used. Bulk on one
// side is enough to raise the lateral safety factor from 1.0 to 1.15.
bool containsBulk(const std::pair<SM_Tech_Compartment*, SM_Tech_Compartment*>& lr)
{
  return (lr.first && lr.first->containsBulk()) || (lr.second && lr.second->containsBulk());
}

// Hogging or sagging stresses at a plate panel, compression positive.
struct EdgeStresses
{
  // Stresses at the two ends of the panel, which the flat plate formulas take as a pair.
  double sigma1 = 0.0;
  double sigma2 = 0.0;
  // Stress at the middle of the panel, the only normal stress a curved panel is checked with.
  double sigmaMid = 0.0;
  // One shear stress for the whole panel, combined from the three points.
  double tau = 0.0;
};

// Picks the sagging or hogging records of the three points and flips the sign of the normal
// stresses, so a stored -120 becomes 120 of compression. Shear is not flipped;
// FO_BucklingStress::tau reduces its three values to one.
EdgeStresses edgeStresses(SM_Tech_EppResults* r, Lca lca, Lco lco, bool sagging)
{
  const SM_Tech_LoadResults_HG& p1 =
      sagging ? r->HGLoads_Sagging_buckling_pnt1_vect(lca, lco) : r->HGLoads_Hogging_buckling_pnt1_vect(lca, lco);
  const SM_Tech_LoadResults_HG& pm =
      sagging ? r->HGLoads_Sagging_buckling_midp_vect(lca, lco) : r->HGLoads_Hogging_buckling_midp_vect(lca, lco);
  const SM_Tech_LoadResults_HG& p2 =
      sagging ? r->HGLoads_Sagging_buckling_pnt2_vect(lca, lco) : r->HGLoads_Hogging_buckling_pnt2_vect(lca, lco);
  // The values follow the member order of EdgeStresses, so the second end comes before the middle,
  // whereas tau takes the middle in second place.
  return {-p1.mysigma, -p2.mysigma, -pm.mysigma, FO_BucklingStress::tau(p1.mytau, pm.mytau, p2.mytau)};
}

// Load cases H1 and F1 are sagging cases, H2 and F2 hogging ones.
bool onlySagging(int lca)
{
  // For the load cases named in neither helper both hull conditions are looked at and the worse
  // one is kept.
  return lca == SM_Tech::lca_H1 || lca == SM_Tech::lca_F1;
}
bool onlyHogging(int lca)
{
  return lca == SM_Tech::lca_H2 || lca == SM_Tech::lca_F2;
}

// The governing one-side pressure of a stiffener (ties: intact).
SM_Tech_OneSidePressures* governingPressure(SM_Tech_OneSidePressures& intact, SM_Tech_OneSidePressures& uniformC)
{
  // The pointer returned refers to one of the two arguments and owns nothing, so it is good only
  // as long as the results that hold them.
  return uniformC.p_tot() > intact.p_tot() ? &uniformC : &intact;
}

// A pressure without a source compartment counts as acting from the stiffener side; otherwise its
// source must be the very compartment passed in.
bool fromStiffenerSide(const SM_Tech_OneSidePressures* p, const SM_Tech_Compartment* in)
{
  return p->myOrigin.mypSrcPrinc == nullptr || p->myOrigin.mypSrcPrinc == in;
}

// Web height under the flange of the net profile: an angle's web is measured
// over its flange.
double webHeight(const SM_Tech_Scantling& net)
{
  // An angle with a web of 200 and a flange of 12 gives 188; the other types keep their web
  // height.
  return net.type() == SM_Tech::scant_Angle ? net.hWeb() - net.tFlange() : net.hWeb();
}

// Keeps a running maximum together with the case and the record it came from. The comparison is
// strict, so on a tie the earlier case stays, and a NaN replaces nothing. The callers start max at
// 0, so a member with no ratio above 0 ends with no case and a null record.
template <class T> void replaceIfGreater(double value, double& max, Lca& maxLca, Lco& maxLco, T*& maxPtr, T* record, int lca, int lco)
{
  if (value > max) {
    max = value;
    maxLca = static_cast<Lca>(lca);
    maxLco = static_cast<Lco>(lco);
    maxPtr = record;
  }
}

using KVB_ManagerHelpers::forEachLoadCaseAndCond;
} // namespace

// The selection is copied, so changing the options object later does not alter the runs of this
// manager.
KVB_BucklingChecksManager::KVB_BucklingChecksManager(SM_BSD* bsd, SM_Tech_Section* section, const KVB_CalcOptions& options,
                                                     const KVB_RuleInputs* runInputs)
    : KVB_Manager(bsd, section, runInputs), myb_Use_LCA_LCO_I_vct_vct(options.myb_Use_LCA_LCO_I_vct_vct)
{
}

// The matrix is indexed by loading condition first, the reverse of the argument order. Both sizes
// are tested before the lookup, so a case beyond the stored matrix counts as not selected instead
// of being read out of bounds.
bool KVB_BucklingChecksManager::selected(int lca, int lco) const
{
  return static_cast<std::size_t>(lco) < myb_Use_LCA_LCO_I_vct_vct.size() &&
         static_cast<std::size_t>(lca) < myb_Use_LCA_LCO_I_vct_vct[lco].size() && myb_Use_LCA_LCO_I_vct_vct[lco][lca];
}

// Each member has its own try block, which confines a TextException to that member; an exception
// of another type ends the run before the governing pass.
void KVB_BucklingChecksManager::CalcBucklingChecks() const
{
  // A member whose check cannot be made keeps the cause in its results,
  // where every view of its figures reads it, and the warning names the
  // member and what to mend.
  const auto report = [](const char* format, SM_Id id, const std::string& reason) {
    // The format must hold one %lu and then one %s. snprintf cuts a longer warning at 1023
    // characters, but the full reason stays in the member's results.
    char text[1024];
    std::snprintf(text, sizeof text, format, static_cast<unsigned long>(id), reason.c_str());
    logWarning(text);
  };
  for (SM_Tech_Panel* panel : section->getPanelList()) {
    for (SM_Tech_Epp* epp : panel->getEppList()) {
      std::string& cause = epp->results()->myBucklingCause;
      cause.clear();
      try {
        _Calc_Epp_buckling_LCO_X_LCA(epp);
      } catch (const TextException& e) {
        cause = KVB_ManagerHelpers::inEngineerWords(e.what());
        report("Buckling check on Epp %lu  cannot be performed (Reason: %s)", epp->Id(), cause);
      }
    }
    for (SM_Tech_LongStiffGroup* group : panel->getLongStiffGroupList())
      for (SM_Tech_LongStiffener* stiffener : group->getLongStiffList()) {
        std::string& cause = stiffener->results()->myBucklingCause;
        // Emptied before the call because the stiffener check also writes a cause here, without
        // throwing, when single cases fail.
        cause.clear();
        try {
          _Calc_LongStiffener_buckling_LCO_X_LCA(stiffener);
        } catch (const TextException& e) {
          cause = KVB_ManagerHelpers::inEngineerWords(e.what());
          report("Buckling check on Stiffener %lu  cannot be performed (Reason: %s)", stiffener->Id(), cause);
        }
      }
    for (SM_Tech_TransvStiffener* stiffener : panel->getTransvStiffList()) {
      for (SM_Tech_TransvSpan* span : stiffener->spanList())
        span->results()->myBucklingCause.clear();
      try {
        _Calc_TransvStiffener_buckling_LCO_X_LCA(stiffener);
      } catch (const TextException& e) {
        const std::string cause = KVB_ManagerHelpers::inEngineerWords(e.what());
        // The exception concerns the stiffener as a whole, so each of its spans gets the same
        // cause.
        for (SM_Tech_TransvSpan* span : stiffener->spanList())
          span->results()->myBucklingCause = cause;
        report("Buckling check on transv. stiffener %lu  cannot be performed (Reason: %s)", stiffener->Id(), cause);
      }
    }
  }
  // Has to follow all the checks, because it reads their finished records. It also resets the old
  // maxima of members whose check failed.
  _Calc_Governing();
}

// Tries hogging and sagging with two stress combinations each and keeps, for each selected case,
// the candidate with the highest RatioComb. The records are cleared before material and thickness
// are tested, so a panel that throws is already empty.
void KVB_BucklingChecksManager::_Calc_Epp_buckling_LCO_X_LCA(SM_Tech_Epp* epp) const
{
  SM_Tech_EppResults* results = epp->results();
  // A slot left out holds no reduction factor: the mark of a value not
  // computed keeps it out of the effective width of the attached plating.
  SM_Tech_LoadResults_BuckEpp cleared;
  cleared.mykappa_x = SM_GeomYZ::Inf;
  forEachLoadCaseAndCond([&](int lca, int lco) { results->EppBucklingResults(Lca(lca), Lco(lco)) = cleared; });

  const SM_Tech_Material* material = epp->worstMaterialBuck();
  checkMaterial(material);
  const double R_eH = material->myR_eH;
  const double E = material->myE;
  const double xLen = epp->xLen() * 1000.0;
  const double yzLen = epp->yzLenWeighted() * 1000.0;
  // Side a is the longer and b the shorter, whichever way they run. With 800 along x and 2400
  // across, a is 2400, b is 800 and the panel is transversely framed; a square panel counts as
  // transversely framed too.
  const double a = std::max(xLen, yzLen);
  const double b = std::min(xLen, yzLen);
  const bool transverseFraming = xLen <= yzLen;
  const double t = epp->tNetMinOnStrakes();
  if (t <= 0.0)
    throw TextException("its plating has no net thickness (the corrosion addition takes it all); check the thickness of its strakes");
  // An edge may have no stiffener; it then gets the value 6 in place of a scantling type.
  const auto edgeType = [](const SM_Tech_LongStiffener* s) {
    return s ? static_cast<std::int32_t>(s->myScantling.type()) : std::int32_t(6);
  };
  SM_Tech_Wall* wall = epp->panel()->wallAtPoint(epp->midPoint(), true);
  if (!wall)
    throw TextException("no wall of its panel holds its middle; check the panel's nodes");
  // The cast gives null for a segment that is not an arc. This one result decides between the
  // curved and the flat formulas for every case of the panel.
  const auto* arc = dynamic_cast<const SM_GeomYZ_ArcSegment*>(wall->segment());
  const double S = isAluminium(material) ? 1.1 : 1.0;

  // Built once and reused for all cases, since only the thickness and the stresses are passed at
  // each call.
  const FO_ratioShear_Buck flat(E, R_eH, S, b, a, transverseFraming, edgeType(epp->extStiffAtTie1()), edgeType(epp->extStiffAtTie2()));
  std::unique_ptr<FO_ratioCompCurved_Buck> curved;
  if (arc)
    curved = std::make_unique<FO_ratioCompCurved_Buck>(E, R_eH, S, xLen, arc->getRadius() * 1000.0);

  // Computes one complete record from a stress set and the factors for its normal and shear parts.
  // A curved panel uses the stress at its middle and fixed values of mye_1 and mye_3; a flat one
  // uses both end stresses, and its two values follow from the reduction factors.
  const auto candidate = [&](const EdgeStresses& s, double fSigma, double fTau) {
    SM_Tech_LoadResults_BuckEpp r;
    const double tau = fTau * s.tau;
    if (curved) {
      const double sigma = fSigma * s.sigmaMid;
      r.myratio_sigma = curved->ratioComp(t, sigma);
      r.myratio_tau = curved->ratioShear(t, tau);
      // Turned back to tension positive, the sign the stored stresses have.
      r.mysigma_A = -sigma;
      r.mykappa_x = curved->get_Kappa_x(t);
      r.mye_1 = 1.25;
      r.mykappa_tau = curved->get_Kappa_Tau(t);
      r.mye_3 = 2.0;
    } else {
      const double sigma1 = fSigma * s.sigma1;
      const double sigma2 = fSigma * s.sigma2;
      // Called with three arguments the object gives the normal stress ratio, with four the shear
      // ratio.
      r.myratio_sigma = flat(t, sigma1, sigma2);
      r.myratio_tau = flat(t, sigma1, sigma2, tau);
      r.mysigma_A = -FO_BucklingStress::sigma_gov(sigma1, sigma2);
      r.mykappa_x = flat.get_Kappa(t, sigma1, sigma2);
      r.mye_1 = flat.get_e_1(r.mykappa_x);
      r.mykappa_tau = flat.get_Kappa_Tau(t);
      r.mye_3 = flat.get_e_3(r.mykappa_x, r.mykappa_tau);
    }
    r.mytau_A = tau;
    // With kappa_x 0.8, R_eH 235 and S 1.0 the normal resistance is 188; with kappa_tau 1.0 the
    // shear resistance is 235 / 1.732 = 135.7.
    r.mysigma_R = r.mykappa_x * R_eH / S;
    r.mytau_R = r.mykappa_tau * R_eH / (std::sqrt(3.0) * S);
    return r;
  };

  forEachLoadCaseAndCond([&](int lca, int lco) {
    if (!selected(lca, lco))
      return;
    // A sagging-only case gets zero hogging stresses and the reverse, so the loop below can run
    // over the same four candidates in every case.
    const EdgeStresses hogging = onlySagging(lca) ? EdgeStresses() : edgeStresses(results, Lca(lca), Lco(lco), false);
    const EdgeStresses sagging = onlyHogging(lca) ? EdgeStresses() : edgeStresses(results, Lca(lca), Lco(lco), true);
    SM_Tech_LoadResults_BuckEpp& record = results->EppBucklingResults(Lca(lca), Lco(lco));
    // The first candidate takes the slot whatever its ratio, so a selected case does not stay at
    // the cleared record even when all its stresses are zero. Later ones must be strictly greater:
    // on equal ratios hogging stays ahead of sagging.
    bool first = true;
    for (int condition = 0; condition < 2; ++condition)
      for (int comb = 0; comb < 2; ++comb) {
        SM_Tech_LoadResults_BuckEpp r =
            candidate(condition == 0 ? hogging : sagging, comb == 0 ? 1.0 : reducedPart, comb == 0 ? reducedPart : 1.0);
        // 0 stands for hogging and 1 for sagging, the same code as in the stiffener records.
        r.mydeflCond = condition;
        r.mycomb = comb;
        if (first || r.RatioComb() > record.RatioComb())
          record = r;
        first = false;
      }
  });
}

// Makes a lateral and a torsional check per case, each in its own try block, so a failure in one
// still leaves the ratio of the other. A TextException from the preparation before the loop goes
// to the caller instead, and then no case is computed.
void KVB_BucklingChecksManager::_Calc_LongStiffener_buckling_LCO_X_LCA(SM_Tech_LongStiffener* stiffener) const
{
  SM_Tech_LongStiffResults* results = stiffener->results();
  forEachLoadCaseAndCond([&](int lca, int lco) { results->LSBucklingResults(Lca(lca), Lco(lco)) = SM_Tech_LoadResults_BuckLS(); });

  const SM_Tech_Material* material = stiffener->material();
  checkMaterial(material);
  const double R_eH = material->myR_eH;
  const double E = material->myE;
  const double a = stiffener->unreducedSpan() * 1000.0;
  const double b = stiffener->spacing(true, false) * 1000.0;
  const SM_Tech_Scantling net = results->scantling_Net_Local(stiffener->myScantling, stiffener->plateTCBuck());
  // The divisors match the step from millimetres to centimetres: 1e3 for a modulus, 1e4 for an
  // inertia and 1e6 for I_omega below.
  const double I_x = stiffener->inertiaWithPlateBuck() / 1e4;
  const double W_st_f = stiffener->flangeModulusBuck() / 1000.0;
  const double W_st_p = stiffener->plateModulusBuck() / 1000.0;
  const double t = stiffener->plateThicknessBuck(false);
  const double t_a = stiffener->plateThicknessBuck(true);
  const double h_w = webHeight(net);
  const bool aluminium = isAluminium(material);
  // Aluminium beside a bulk compartment gives 1.15 + 0.1 = 1.25. Bulk plays no part in the
  // torsional factor.
  const double S_lat = (containsBulk(stiffener->compartmentsLR()) ? 1.15 : 1.0) + (aluminium ? 0.1 : 0.0);
  const double S_tors = aluminium ? 1.1 : 1.0;

  const FO_ratioLateral_Buck_Longitudinal lateral(E, a, b, W_st_f, W_st_p, t, t_a, h_w, R_eH, S_lat, net.getArea(), I_x);
  const FO_ratioTorsional_Buck torsional(E, a, b, net.getI_P() / 1e4, net.getI_T() / 1e4, net.getI_omega() / 1e6, t, h_w, net.tWeb(), R_eH,
                                         S_tors);
  const SM_Tech_Compartment* in = KVB_ManagerHelpers::compartmentOf(*stiffener);
  const std::string id = idText(stiffener->Id());
  // The two flags limit the log to one warning per kind of check and stiffener, however many cases
  // fail.
  bool lateralReported = false;
  bool torsionalReported = false;

  forEachLoadCaseAndCond([&](int lca, int lco) {
    if (!selected(lca, lco))
      return;
    const SM_Tech_LoadResults_HG& hog = results->HGLoads_Hogging_buckling_vect(Lca(lca), Lco(lco));
    const SM_Tech_LoadResults_HG& sag = results->HGLoads_Sagging_buckling_vect(Lca(lca), Lco(lco));
    // Chooses the one hull condition to check. If neither compresses the stiffener, the larger
    // shear decides; otherwise the lower stress does, being the stronger compression. Ties go to
    // sagging. Hogging at -80 against sagging at 60 selects hogging and gives sigma_a = 80.
    bool sagging;
    if (onlySagging(lca))
      sagging = true;
    else if (onlyHogging(lca))
      sagging = false;
    else if (hog.mysigma >= 0.0 && sag.mysigma >= 0.0)
      sagging = std::fabs(sag.mytau) >= std::fabs(hog.mytau);
    else
      sagging = sag.mysigma <= hog.mysigma;
    const SM_Tech_LoadResults_HG& hg = sagging ? sag : hog;
    // Tension brings no relief: it counts as zero axial compression.
    const double sigma_a = std::max(-hg.mysigma, 0.0);
    const double tau = std::fabs(hg.mytau);

    SM_Tech_LoadResults_BuckLS& record = results->LSBucklingResults(Lca(lca), Lco(lco));
    // Condition and pressure are set outside the try blocks, so they stay readable even where both
    // checks fail.
    record.mydeflCond = sagging ? 1 : 0;
    record.mypOneSideP = governingPressure(results->OneSidePressuresIntact_yielding_vect(Lca(lca), Lco(lco)),
                                           results->OneSidePressuresUniformC_yielding_vect(Lca(lca), Lco(lco)));
    const double p = record.mypOneSideP->p_tot();
    const bool side = fromStiffenerSide(record.mypOneSideP, in);
    try {
      const double sigma_b = lateral.sigma_b(sigma_a, tau, p, side);
      // Without pressure the ratio compares the required with the actual inertia. Otherwise it
      // sets bending plus axial stress against the resistance: with sigma_b 60, sigma_a 80, R_eH
      // 235 and S_lat 1.15 that is 140 / 204.3 = 0.69.
      record.myratio_bend = p == 0.0 ? lateral.I_req(sigma_a, tau) / I_x : (sigma_b + sigma_a) / (R_eH / S_lat);
      record.mysigma_a_A = -sigma_a;
      record.mysigma_b_A = -sigma_b;
      record.mytau_A = tau;
      record.mysigma_R = -R_eH / S_lat;
    } catch (const TextException& e) {
      // A case left out leaves the governing ratio without a result.
      if (!lateralReported) {
        const std::string cause = KVB_ManagerHelpers::inEngineerWords(e.what());
        // A lateral cause overwrites a torsional one already stored, while the torsional branch
        // writes only into an empty cause. When both fail, the lateral cause is the one that
        // remains.
        results->myBucklingCause = "lateral buckling: " + cause;
        logWarning("Lateral Buckling check on Stiffener " + id + "  has problems (Reason: " + cause + " )");
      }
      lateralReported = true;
    }
    try {
      record.myratio_tors = torsional(sigma_a);
      record.mysigma_tors_A = -sigma_a;
      record.mysigma_tors_R = -torsional.resistance();
      record.mykappa_T = torsional.Kappa_T();
    } catch (const TextException& e) {
      if (!torsionalReported) {
        const std::string cause = KVB_ManagerHelpers::inEngineerWords(e.what());
        if (results->myBucklingCause.empty())
          results->myBucklingCause = "torsional buckling: " + cause;
        logWarning("Torsional Buckling check on Stiffener " + id + "  has problems (Reason: " + cause + " )");
      }
      torsionalReported = true;
    }
  });
}

// A stiffener with several spans leaves with its records cleared and no check made. For a single
// span the stresses come from the plate panel it belongs to and the pressures from the span's own
// results.
void KVB_BucklingChecksManager::_Calc_TransvStiffener_buckling_LCO_X_LCA(SM_Tech_TransvStiffener* stiffener) const
{
  const std::vector<SM_Tech_TransvSpan*>& spans = stiffener->spanList();
  for (SM_Tech_TransvSpan* span : spans) {
    SM_Tech_TransvSpanResults* r = span->results();
    forEachLoadCaseAndCond([&](int lca, int lco) { r->TSBucklingResults(Lca(lca), Lco(lco)) = SM_Tech_LoadResults_BuckTS(); });
  }
  if (stiffener->isMultiSpan() || spans.empty())
    return;

  SM_Tech_TransvSpan* span = spans.front();
  SM_Tech_TransvSpanResults* results = span->results();
  SM_Tech_EppResults* eppResults = span->epp()->results();
  const SM_Tech_Material* material = stiffener->material();
  checkMaterial(material);
  const double R_eH = material->myR_eH;
  const SM_Tech_Scantling net = results->scantling_Net_Local(stiffener->myScantling, span->plateTCBuck());
  const double S = (containsBulk(span->epp()->compartmentsLR()) ? 1.15 : 1.0) + (isAluminium(material) ? 0.1 : 0.0);
  const FO_ratioLateral_Buck_Transverse lateral(material->myE, stiffener->spacing() * 1000.0, span->length() * 1000.0,
                                                span->flangeModulusBuck() / 1000.0, span->plateModulusBuck() / 1000.0,
                                                span->plateThicknessBuck(false), span->plateThicknessBuck(true), webHeight(net), R_eH, S,
                                                net.getArea(), span->inertiaWithPlateBuck(false) / 1e4, 1);
  const SM_Tech_Compartment* in = span->compartmentIn();
  bool reported = false;

  forEachLoadCaseAndCond([&](int lca, int lco) {
    if (!selected(lca, lco))
      return;
    SM_Tech_LoadResults_BuckTS& record = results->TSBucklingResults(Lca(lca), Lco(lco));
    try {
      SM_Tech_OneSidePressures* pressure = governingPressure(results->OneSideP_Formal_Intact_yielding_vect(Lca(lca), Lco(lco)),
                                                             results->OneSideP_Formal_UniformC_yielding_vect(Lca(lca), Lco(lco)));
      const double p = pressure->p_tot();
      const bool side = fromStiffenerSide(pressure, in);
      const EdgeStresses sag = edgeStresses(eppResults, Lca(lca), Lco(lco), true);
      const EdgeStresses hog = edgeStresses(eppResults, Lca(lca), Lco(lco), false);
      // Pressure and side are fixed above, so the two hull conditions differ only in their
      // stresses.
      const auto ratio = [&](const EdgeStresses& s) { return lateral(s.sigma1, s.sigma2, s.tau, p, side); };
      // Unlike the longitudinal check, which compares stresses, this one works out the full ratio
      // for both conditions and takes the higher, sagging on a tie. In a case tied to one
      // condition the ratio of the other is not evaluated, so it cannot make the case fail.
      bool sagging;
      if (onlySagging(lca))
        sagging = true;
      else if (onlyHogging(lca))
        sagging = false;
      else
        sagging = ratio(sag) >= ratio(hog);
      const EdgeStresses& s = sagging ? sag : hog;
      // Everything is computed before the record is written: a failure
      // leaves the slot cleared, not half filled.
      const double ratioBend = ratio(s);
      const double sigma_b = lateral.sigma_b(s.sigma1, s.sigma2, s.tau, p, side);
      record.mypOneSideP = pressure;
      // The axial entry is zero here; the plate's governing stress goes into mysigma_A below.
      record.mysigma_a_A = 0.0;
      record.mysigma_R = -R_eH / S;
      record.myratio_bend = ratioBend;
      record.mytau_A = s.tau;
      record.mysigma_A = -FO_BucklingStress::sigma_gov(s.sigma1, s.sigma2);
      record.mypsi_A = FO_BucklingStress::psi(s.sigma1, s.sigma2);
      record.mysigma_b_A = -sigma_b;
      record.mydeflCond = sagging ? 1 : 0;
    } catch (const TextException& e) {
      // Only the first failing case is stored and logged; later ones just keep their cleared
      // record.
      if (!reported) {
        const std::string cause = KVB_ManagerHelpers::inEngineerWords(e.what());
        results->myBucklingCause = cause;
        logWarning("Lateral Buckling check on Transverse Stiffener " + idText(stiffener->Id()) + "  has problems (Reason: " + cause + " )");
      }
      reported = true;
    }
  });
}

// Reduces the records to one maximum per kind of ratio and member. Plate panels must come before
// strakes, which read the panels' maxima. Each maximum is reset before its comparison, because
// from there on it can only rise.
void KVB_BucklingChecksManager::_Calc_Governing() const
{
  const std::vector<SM_Tech_Panel*>& panels = section->getPanelList();
  for (SM_Tech_Panel* panel : panels)
    for (SM_Tech_Epp* epp : panel->getEppList()) {
      SM_Tech_EppResults* r = epp->results();
      r->myratio_sigma_Net_buck = r->myratio_tau_Net_buck = r->myratio_comb_Net_buck = 0.0;
      r->mylca_sigma_Net_buck = r->mylca_tau_Net_buck = r->mylca_comb_Net_buck = SM_Tech::lca_None;
      r->mylco_sigma_Net_buck = r->mylco_tau_Net_buck = r->mylco_comb_Net_buck = SM_Tech::lco_None;
      r->mypBuck_sigma_Net_buck = r->mypBuck_tau_Net_buck = r->mypBuck_comb_Net_buck = nullptr;
      forEachLoadCaseAndCond([&](int lca, int lco) {
        // The address is kept, not a copy, so the governing pointers lead into the panel's own
        // records and show any later change to them.
        SM_Tech_LoadResults_BuckEpp* rec = &r->EppBucklingResults(Lca(lca), Lco(lco));
        // The three maxima are independent: normal stress may govern in one case, shear in another
        // and the combination in a third.
        replaceIfGreater(rec->myratio_sigma, r->myratio_sigma_Net_buck, r->mylca_sigma_Net_buck, r->mylco_sigma_Net_buck,
                         r->mypBuck_sigma_Net_buck, rec, lca, lco);
        replaceIfGreater(rec->myratio_tau, r->myratio_tau_Net_buck, r->mylca_tau_Net_buck, r->mylco_tau_Net_buck, r->mypBuck_tau_Net_buck,
                         rec, lca, lco);
        replaceIfGreater(rec->RatioComb(), r->myratio_comb_Net_buck, r->mylca_comb_Net_buck, r->mylco_comb_Net_buck,
                         r->mypBuck_comb_Net_buck, rec, lca, lco);
      });
    }

  // A strake keeps the plate panel behind each maximum but no load case; the case is found through
  // that panel.
  const auto keepGreater = [](double value, double& max, SM_Tech_Epp*& maxEpp, SM_Tech_Epp* epp) {
    if (value > max) {
      max = value;
      maxEpp = epp;
    }
  };
  for (SM_Tech_Panel* panel : panels)
    for (SM_Tech_Strake* strake : panel->getStrakeList()) {
      SM_Tech_StrakeResults* r = strake->results();
      r->myratio_sigma_Net_buck = r->myratio_tau_Net_buck = r->myratio_combined_Net_buck = 0.0;
      r->mypEpp_sigma_Net_buck = r->mypEpp_tau_Net_buck = r->mypEpp_combined_Net_buck = nullptr;
      for (SM_Tech_Epp* epp : strake->eppList()) {
        const SM_Tech_EppResults* e = epp->results();
        keepGreater(e->myratio_sigma_Net_buck, r->myratio_sigma_Net_buck, r->mypEpp_sigma_Net_buck, epp);
        keepGreater(e->myratio_tau_Net_buck, r->myratio_tau_Net_buck, r->mypEpp_tau_Net_buck, epp);
        keepGreater(e->myratio_comb_Net_buck, r->myratio_combined_Net_buck, r->mypEpp_combined_Net_buck, epp);
      }
    }

  for (SM_Tech_Panel* panel : panels)
    for (SM_Tech_LongStiffGroup* group : panel->getLongStiffGroupList())
      for (SM_Tech_LongStiffener* stiffener : group->getLongStiffList()) {
        SM_Tech_LongStiffResults* r = stiffener->results();
        // Lateral and torsional maxima are kept apart, each with its own case and record.
        r->myratio_bend_Net_buck = r->myratio_tors_Net_buck = 0.0;
        r->mylca_bend_Net_buck = r->mylca_tors_Net_buck = SM_Tech::lca_None;
        r->mylco_bend_Net_buck = r->mylco_tors_Net_buck = SM_Tech::lco_None;
        r->mypBuck_bend_Net_buck = r->mypBuck_tors_Net_buck = nullptr;
        forEachLoadCaseAndCond([&](int lca, int lco) {
          SM_Tech_LoadResults_BuckLS* rec = &r->LSBucklingResults(Lca(lca), Lco(lco));
          replaceIfGreater(rec->myratio_bend, r->myratio_bend_Net_buck, r->mylca_bend_Net_buck, r->mylco_bend_Net_buck,
                           r->mypBuck_bend_Net_buck, rec, lca, lco);
          replaceIfGreater(rec->myratio_tors, r->myratio_tors_Net_buck, r->mylca_tors_Net_buck, r->mylco_tors_Net_buck,
                           r->mypBuck_tors_Net_buck, rec, lca, lco);
        });
      }

  for (SM_Tech_Panel* panel : panels)
    for (SM_Tech_TransvStiffener* stiffener : panel->getTransvStiffList())
      for (SM_Tech_TransvSpan* span : stiffener->spanList()) {
        SM_Tech_TransvSpanResults* r = span->results();
        r->myratio_bend_Net_buck = 0.0;
        r->mylca_bend_Net_buck = SM_Tech::lca_None;
        r->mylco_bend_Net_buck = SM_Tech::lco_None;
        r->mypBuck_bend_Net_buck = nullptr;
        // The reset above has to come before this skip, so that spans without a check show no
        // governing result. The conditions mirror those of the check, which leaves out multi-span
        // stiffeners and computes the first span only.
        if (stiffener->isMultiSpan() || span != stiffener->spanList().front())
          continue;
        forEachLoadCaseAndCond([&](int lca, int lco) {
          SM_Tech_LoadResults_BuckTS* rec = &r->TSBucklingResults(Lca(lca), Lco(lco));
          replaceIfGreater(rec->myratio_bend, r->myratio_bend_Net_buck, r->mylca_bend_Net_buck, r->mylco_bend_Net_buck,
                           r->mypBuck_bend_Net_buck, rec, lca, lco);
        });
      }
}
