/*
 * Fills one result slot per element, selected case and pressure condition, then lets the governing
 * passes pick the largest. CalcYieldingChecks drives the run: plating first, then longitudinals
 * and transverse frames panel by panel, and the governing passes last, since they read the slots
 * written before them. The per-case routines build their formula objects once from geometry and
 * material, then loop over the selected cases. For plates and longitudinals, a permissible factor
 * falling with the hull-girder stress enters the thickness and modulus formulas. The methods are
 * const and hand their results on through the records of the section model.
 */
#include "KVB_LocalYieldingChecksManager.h"

#include "FO_A_Sh_Flooding_yielding.h"
#include "FO_A_Sh_Intact_yielding.h"
#include "FO_c_a.h"
#include "FO_c_r.h"
#include "FO_lambda_Plate.h"
#include "FO_lambda_Stiffener.h"
#include "FO_t_Flooding_yielding.h"
#include "FO_t_Intact_yielding.h"
#include "FO_w_Flooding_yielding.h"
#include "FO_w_Intact_yielding.h"
#include "KVB_LocalYieldingRecords.h"
#include "ML_Tracklog.h"
#include "SM_GeomYZ_ArcSegment.h"
#include "SM_Tech_Epp.h"
#include "SM_Tech_EppResults.h"
#include "SM_Tech_LongStiffResults.h"
#include "SM_Tech_LongStiffener.h"
#include "SM_Tech_Material.h"
#include "SM_Tech_Panel.h"
#include "SM_Tech_RunSteps.h"
#include "SM_Tech_Section.h"
#include "SM_Tech_Strake.h"
#include "SM_Tech_TransvStiffener.h"
#include "SM_Tech_Wall.h"
#include "TextException.h"

#include <cmath>
#include <utility>

namespace
{
using Lca = SM_Tech::extLoadCase_e;
using Lco = SM_Tech::extLoadingCond_e;
namespace Records = KVB_LocalYieldingRecords;

// The hull-girder stress of larger magnitude of the hogging and sagging
// records; on equal magnitudes the sagging one.
double governingStress(const SM_Tech_LoadResults_HG& hogging, const SM_Tech_LoadResults_HG& sagging)
{
  // The sign is kept although only magnitudes are compared: -120 in hogging and 90 in sagging give
  // -120. Callers take the magnitude again before using it.
  return std::fabs(hogging.mysigma) > std::fabs(sagging.mysigma) ? hogging.mysigma : sagging.mysigma;
}

// The permissible bending stress factor, capped at 0.9.
double capped(double lambda) { return lambda >= 0.9 ? 0.9 : lambda; }

// One warning per routine call, however many cases it passes over.
class WarnOnce
{
public:
  explicit WarnOnce(const char* text) : myText(text) {}
  void operator()()
  {
    // Callers create one object per element and pressure condition, so the same text can be logged
    // again for the next condition.
    if (!myDone)
      ML_Tracklog::GetInstance()->AppendWarning(myText, false);
    myDone = true;
  }

private:
  // Only the pointer is kept, so the text must outlive the object; the callers pass string
  // literals.
  const char* myText;
  bool myDone = false;
};

// A case whose permissible stress factor is not above 0: the hull-girder
// stress alone exhausts the element. Its slot is marked, so that no value of
// an earlier run stands for it, and the call warns once.
void passOver(double& slot, WarnOnce& warn)
{
  // The mark lies far below 0, so it cannot win a governing comparison that starts from 0 or more.
  slot = KVB_LocalYieldingChecksManager::NotComputed;
  warn();
}

// The arc radius of a wall on an arc segment, or 0 for any other wall.
double arcRadius(const SM_Tech_Wall* wall)
{
  // A null wall and a wall on another kind of segment both end in 0, which the caller reads as no
  // curvature.
  const auto* arc = wall ? dynamic_cast<const SM_GeomYZ_ArcSegment*>(wall->segment()) : nullptr;
  return arc ? arc->getRadius() : 0.0;
}
} // namespace

KVB_LocalYieldingChecksManager::KVB_LocalYieldingChecksManager(SM_BSD* bsd_, SM_Tech_Section* section_, const KVB_RuleInputs* runInputs)
    : KVB_Manager(bsd_, section_, runInputs)
{
}

double KVB_LocalYieldingChecksManager::yieldStress(SM_Tech_Material* material)
{
  const double k = material->get_k();
  // k = 1 gives 235 and k = 0.5 gives 470.
  return k > 0.0 ? 235.0 / k : 0.0;
}

void KVB_LocalYieldingChecksManager::checkCondition(SM_Tech::pressureCond_e cond, const char* text)
{
  // Callers test this inside their case loop, before they look up a record slot with the
  // condition.
  if (cond != SM_Tech::Intact && cond != SM_Tech::Flooding && cond != SM_Tech::UniformC)
    throw TextException(text);
}

bool KVB_LocalYieldingChecksManager::isChecked(const SM_Tech_TransvStiffener* stiffener)
{
  // Frames of other types are skipped here and in the span passes alike, so the three places must
  // keep using this one test.
  const int type = stiffener->myScantling.type();
  return type >= 1 && type <= 4;
}

void KVB_LocalYieldingChecksManager::CalcYieldingChecks(const KVB_CalcOptions& options) const
{
  const Selection& intact = options.myb_Use_LCA_LCO_I_vct_vct;
  const Selection& flooding = options.myb_Use_LCA_LCO_F_vct_vct;
  // The intact selection serves the intact and the uniform-cargo conditions.
  const std::pair<SM_Tech::pressureCond_e, const Selection*> conditions[] = {
      {SM_Tech::Intact, &intact}, {SM_Tech::Flooding, &flooding}, {SM_Tech::UniformC, &intact}};
  const auto& panels = section->getPanelList();
  // Collects the frames whose beam solution failed, for worstSpans at the end of the run.
  std::set<const SM_Tech_TransvStiffener*> unsolved;
  if (options.myb_CalcPlating)
    for (SM_Tech_Panel* panel : panels)
      for (SM_Tech_Epp* epp : panel->getEppList())
        for (SM_Tech_Strake* strake : epp->strakeList())
          for (const auto& [cond, selection] : conditions)
            _Calc_t_yielding(epp, strake, cond, *selection);
  for (SM_Tech_Panel* panel : panels) {
    if (options.myb_CalcLongStiffeners)
      for (SM_Tech_LongStiffGroup* group : panel->getLongStiffGroupList())
        for (SM_Tech_LongStiffener* stiffener : group->getLongStiffList())
          for (const auto& [cond, selection] : conditions) {
            _Calc_W_yielding(stiffener, cond, *selection);
            _Calc_A_Sh_yielding(stiffener, cond, *selection);
          }
    if (options.myb_CalcTransStiffeners)
      for (SM_Tech_TransvStiffener* stiffener : panel->getTransvStiffList()) {
        if (!isChecked(stiffener))
          continue;
        // A frame of one span goes through the rule formulas once per condition. The beam solution
        // takes all three conditions in one call, because it loads and solves the whole frame
        // together.
        if (stiffener->isMonoSpan()) {
          for (const auto& [cond, selection] : conditions) {
            _Calc_W_yielding(stiffener, cond, *selection);
            _Calc_A_Sh_yielding(stiffener, cond, *selection);
          }
          continue;
        }
        // A frame that cannot be solved as a beam is reported and the others
        // are still checked.
        try {
          // Only a text exception from the beam solution is caught. One thrown by the plating,
          // longitudinal or single-span routines leaves this method and ends the run.
          _Calc_MultiSpan_Transv(stiffener, intact, flooding);
        } catch (const TextException& e) {
          ML_Tracklog::GetInstance()->AppendError(e.what(), false);
          unsolved.insert(stiffener);
        }
      }
  }
  // The governing passes wait until the loops over all panels are done: a strake compares several
  // plate panels, so their slots must be complete first.
  if (options.myb_CalcPlating) {
    governingEpps();
    governingStrakes();
  }
  if (options.myb_CalcLongStiffeners)
    governingLongitudinals();
  if (options.myb_CalcTransStiffeners) {
    governingSpans();
    worstSpans(unsolved);
  }
}

void KVB_LocalYieldingChecksManager::_Calc_t_yielding(SM_Tech_Epp* epp, SM_Tech_Strake* strake, SM_Tech::pressureCond_e cond,
                                                      const Selection& selection) const
{
  if (epp == nullptr)
    throw TextException("Invalid Epp Pointer!");
  if (strake == nullptr)
    throw TextException("Invalid Strake Pointer!");
  const double R_Y = yieldStress(strake->material());
  const double l = epp->span();
  const double s = epp->spacing();
  const double ca = c_a(s, l);

  // A plate on a curved wall is helped by its curvature; the wall after the
  // point wins over the one before it.
  double cr = 1.0;
  const SM_GeomYZ_Point& point = epp->calcPoint(strake);
  const SM_Tech_Panel* panel = epp->panel();
  const SM_Tech_Wall* wallA = panel->wallAtPoint(point, true);
  const SM_Tech_Wall* wallB = panel->wallAtPoint(point, false);
  if (wallA && arcRadius(wallA) != 0.0)
    cr = c_r(s, arcRadius(wallA));
  // The test against wallA avoids working out the same factor twice when both lookups give one
  // wall. A flat wall here leaves the factor of the other wall in place.
  if (wallB && wallB != wallA && arcRadius(wallB) != 0.0)
    cr = c_r(s, arcRadius(wallB));

  // When this is false, the factor stays at 0.9 and the stored hull-girder stresses are not read.
  const bool hullGirder = SM_Tech_RunSteps::restsOnHullGirderStress(SM_Tech_RunSteps::LocalYieldingPlating, strake->myBendEfficiency);
  const bool longFramed = epp->yzLen() < epp->xLen();

  const FO_lambda_Plate lambdaPlate(R_Y);
  const FO_t_Intact_yielding tIntact(ca, cr, s, R_Y);
  const FO_t_Flooding_yielding tFlooding(ca, cr, s, R_Y, false);

  SM_Tech_EppResults* res = epp->results();
  WarnOnce warn("Lambda Plate Found <= 0. in t_yielding calculation");
  forEachSelected(selection, [&](Lca lca, Lco lco) {
    checkCondition(cond, "Undefined Pressure condition in _Calc_t_yielding");
    double& t = Records::t(res, strake, lca, lco, cond);
    double lambda = 0.9;
    if (hullGirder) {
      const double sigma = governingStress(res->HGLoads_Hogging_yielding_vect(strake, lca, lco), res->HGLoads_Sagging_yielding_vect(strake, lca, lco));
      // With a stress of 141 and a yield stress of 235 the ratio is 0.6: a plate shorter in the
      // section than along x gets 0.95 - 0.27 = 0.68, any other 0.95 - 0.54 = 0.41. Without
      // stress, 0.95 is capped to 0.9. The second kind reaches 0 at a ratio of about 1.06.
      lambda = capped(0.95 - (longFramed ? 0.45 : 0.9) * std::fabs(sigma / lambdaPlate.R_Y()));
    }
    // Leaves the lambda for this case only; the loop goes on with the next one.
    if (lambda <= 0.0)
      return passOver(t, warn);
    const SM_Tech_OneSidePressures& p = Records::pressure(res, strake, lca, lco, cond);
    // The flooding formula takes the sum of the two pressure parts, the intact one takes them
    // apart. Uniform cargo uses the intact formula.
    t = cond == SM_Tech::Flooding ? tFlooding(p.myPs + p.myPw, lambda) : tIntact(p.myPs, p.myPw, lambda);
  });
}

void KVB_LocalYieldingChecksManager::_Calc_W_yielding(SM_Tech_LongStiffener* stiffener, SM_Tech::pressureCond_e cond,
                                                      const Selection& selection) const
{
  const FO_lambda_Stiffener lambdaStiffener(yieldStress(stiffener->material()));
  const double R_Y = lambdaStiffener.R_Y();
  const double s = stiffener->spacing(false, true);
  const double l = stiffener->reducedSpan();
  const FO_w_Intact_yielding wIntact(s, l, R_Y, false);
  const FO_w_Flooding_yielding wFlooding(s, l, R_Y, false);
  const bool hullGirder =
      SM_Tech_RunSteps::restsOnHullGirderStress(SM_Tech_RunSteps::LocalYieldingLongitudinals, stiffener->myBendEfficiency);

  SM_Tech_LongStiffResults* res = stiffener->results();
  WarnOnce warn("Lambda Stiffener Found <= 0. in W_yielding calculation");
  forEachSelected(selection, [&](Lca lca, Lco lco) {
    checkCondition(cond, "Undefined Pressure condition in _Calc_W_yielding");
    double& w = Records::w(res, lca, lco, cond);
    double lambda = 0.9;
    if (hullGirder) {
      const double sigma = governingStress(res->HGLoads_Hogging_yielding_vect(lca, lco), res->HGLoads_Sagging_yielding_vect(lca, lco));
      // A ratio of 0.6 gives 1.2 * 0.49 = 0.588. The cap of 0.9 holds up to a ratio of about 0.29,
      // and the factor reaches 0 at about 1.18.
      lambda = capped(1.2 * (1.0 - 0.85 * std::fabs(sigma / R_Y)));
    }
    if (lambda <= 0.0)
      return passOver(w, warn);
    const SM_Tech_OneSidePressures& p = Records::pressure(res, lca, lco, cond);
    w = cond == SM_Tech::Flooding ? wFlooding(p.myPs + p.myPw, lambda) : wIntact(p.myPs, p.myPw, lambda);
  });
}

void KVB_LocalYieldingChecksManager::_Calc_A_Sh_yielding(SM_Tech_LongStiffener* stiffener, SM_Tech::pressureCond_e cond,
                                                         const Selection& selection) const
{
  // Shear needs no permissible factor from the hull-girder stress, so no case is passed over here,
  // even one whose modulus slot is marked NotComputed.
  const double R_Y = yieldStress(stiffener->material());
  const double s = stiffener->spacing(false, true);
  const double l = stiffener->reducedSpan();
  const double phi = stiffener->angleFromPanel();
  const FO_A_Sh_Intact_yielding aIntact(s, l, R_Y, phi);
  const FO_A_Sh_Flooding_yielding aFlooding(s, l, R_Y, phi, false);

  SM_Tech_LongStiffResults* res = stiffener->results();
  forEachSelected(selection, [&](Lca lca, Lco lco) {
    checkCondition(cond, "Undefined Pressure condition in _Calc_A_Sh_yielding");
    const SM_Tech_OneSidePressures& p = Records::pressure(res, lca, lco, cond);
    Records::A_Sh(res, lca, lco, cond) = cond == SM_Tech::Flooding ? aFlooding(p.myPs + p.myPw) : aIntact(p.myPs, p.myPw);
  });
}
