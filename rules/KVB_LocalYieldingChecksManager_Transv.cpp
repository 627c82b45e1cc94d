// Local yielding of transverse stiffeners: frames of one span by the rule
// formulas, frames over several spans as continuous beams.

#include "KVB_LocalYieldingChecksManager.h"
#include "KVB_ManagerHelpers.h"

#include "CB_Beam.h"
#include "FO_A_Sh_Flooding_yielding.h"
#include "FO_A_Sh_Intact_yielding.h"
#include "FO_A_Sh_SideFrame_Intact_yielding.h"
#include "FO_lambda_Stiffener.h"
#include "FO_w_Flooding_yielding.h"
#include "FO_w_Intact_yielding.h"
#include "FO_w_SideFrame_Intact_yielding.h"
#include "KVB_LocalYieldingRecords.h"
#include "ML_Tracklog.h"
#include "SM_GeomYZ.h"
#include "SM_Tech_Material.h"
#include "SM_Tech_TransvSpanResults.h"
#include "SM_Tech_TransvStiffener.h"
#include "TextException.h"

#include <cstdio>

namespace
{
using Lca = SM_Tech::extLoadCase_e;
using Lco = SM_Tech::extLoadingCond_e;
namespace Records = KVB_LocalYieldingRecords;

// The only span of a frame checked by the rule formulas (the callers refuse
// a frame of several spans).
SM_Tech_TransvSpan* onlySpan(const SM_Tech_TransvStiffener* stiffener)
{
  // Both an empty list and a null first entry are refused, as the caller uses the result without a
  // test.
  const auto& spans = stiffener->spanList();
  if (spans.empty() || spans.front() == nullptr)
    throw TextException("Alarm: Corrupted Transv stiffener found in _Calc_W_yielding");
  return spans.front();
}

// Length of the rigid zone that a bracket of web height hw and length l_b
// gives a frame of total height h (mm): none without either height.
double rigidLength(double h, double hw, double l_b)
{
  // The factor equals hw / (hw + h): a frame of 300 mm with a bracket web of 200 mm and a length
  // of 500 mm gives 0.4 * 500 = 200 mm. The deeper the bracket against the frame, the nearer the
  // zone comes to the full bracket length. The test on both heights also avoids dividing 0 by 0.
  return h > 0.0 && hw > 0.0 ? (1.0 - h / (hw + h)) * l_b : 0.0;
}
} // namespace

void KVB_LocalYieldingChecksManager::_Calc_W_yielding(SM_Tech_TransvStiffener* stiffener, SM_Tech::pressureCond_e cond,
                                                      const Selection& selection) const
{
  // Frames of several spans are refused because the formulas below treat the stiffener as one
  // span. An empty list passes this test and is caught by onlySpan.
  if (stiffener->spanList().size() > 1)
    throw TextException("Alarm: Wrong Use of function _Calc_W_yielding.");
  const FO_lambda_Stiffener lambdaStiffener(yieldStress(stiffener->material()));
  const double R_Y = lambdaStiffener.R_Y();
  const bool vertical = !stiffener->isHorizontalBy20deg();
  const double s = stiffener->spacing();
  const double l = stiffener->reducedSpan(nullptr);
  const double L = stiffener->length();
  const FO_w_Intact_yielding wIntact(s, l, R_Y, vertical);
  const FO_w_Flooding_yielding wFlooding(s, l, R_Y, false);
  // Built for ordinary frames too, although intactLike calls it for side frames only. It takes the
  // full length, where the other two formulas take the reduced span.
  const FO_w_SideFrame_Intact_yielding wSideFrame(s, L, D, R_Y, vertical, serviceFeature);

  SM_Tech_TransvSpanResults* res = onlySpan(stiffener)->results();
  const bool sideFrame = stiffener->isSideFrame();
  const bool inBallast = stiffener->isInBallast();
  // The factor is fixed, as the hull-girder stress does not enter for transverse frames; no case
  // is therefore marked NotComputed here.
  const double lambda = 0.9;
  // A side frame in ballast takes the larger of its own and the ordinary
  // requirement; equal values keep its own.
  const auto intactLike = [&](const SM_Tech_OneSidePressures& p) {
    // For a side frame needing 420 by its own formula and 450 by the ordinary one, the result is
    // 450 in ballast and 420 otherwise.
    if (!sideFrame)
      return wIntact(p.myPs, p.myPw, lambda);
    const double w = wSideFrame(p.myPs, p.myPw);
    if (!inBallast)
      return w;
    const double ordinary = wIntact(p.myPs, p.myPw, lambda);
    return ordinary > w ? ordinary : w;
  };
  forEachSelected(selection, [&](Lca lca, Lco lco) {
    checkCondition(cond, "Undefined Pressure condition in _Calc_W_yielding");
    const SM_Tech_OneSidePressures& p = Records::pressure(res, lca, lco, cond);
    // Uniform cargo goes through intactLike as well, so the side-frame choice applies to it, while
    // flooding uses the ordinary formula even for a side frame.
    Records::w(res, lca, lco, cond) = cond == SM_Tech::Flooding ? wFlooding(p.myPs + p.myPw, lambda) : intactLike(p);
  });
}

void KVB_LocalYieldingChecksManager::_Calc_A_Sh_yielding(SM_Tech_TransvStiffener* stiffener, SM_Tech::pressureCond_e cond,
                                                         const Selection& selection) const
{
  if (stiffener->spanList().size() > 1)
    throw TextException("Alarm: Wrong Use of function _Calc_W_yielding.");
  const FO_lambda_Stiffener lambdaStiffener(yieldStress(stiffener->material()));
  const double R_Y = lambdaStiffener.R_Y();
  const double s = stiffener->spacing();
  const double l = stiffener->reducedSpan(nullptr);
  const double L = stiffener->length();
  // The angle is fixed at 90 degrees for transverse frames, unlike the longitudinals, which pass
  // their own angle from the panel.
  const double phi = SM_GeomYZ::Pi / 2.0;
  // The lower bracket enters the side-frame shear formula only; the modulus formula does not take
  // it.
  const double l_B = stiffener->lowerBracketLength();
  const FO_A_Sh_Intact_yielding aIntact(s, l, R_Y, phi);
  const FO_A_Sh_Flooding_yielding aFlooding(s, l, R_Y, phi, false);
  const FO_A_Sh_SideFrame_Intact_yielding aSideFrame(s, L, l_B, D, R_Y, phi, true, serviceFeature);

  SM_Tech_TransvSpanResults* res = onlySpan(stiffener)->results();
  const bool sideFrame = stiffener->isSideFrame();
  const bool inBallast = stiffener->isInBallast();
  // Makes the same choice as for the modulus, but on shear areas, so one frame may take its
  // modulus from one formula and its shear area from the other.
  const auto intactLike = [&](const SM_Tech_OneSidePressures& p) {
    if (!sideFrame)
      return aIntact(p.myPs, p.myPw);
    const double a = aSideFrame(p.myPs, p.myPw);
    if (!inBallast)
      return a;
    const double ordinary = aIntact(p.myPs, p.myPw);
    return ordinary > a ? ordinary : a;
  };
  forEachSelected(selection, [&](Lca lca, Lco lco) {
    checkCondition(cond, "Undefined Pressure condition in _Calc_A_Sh_yielding");
    const SM_Tech_OneSidePressures& p = Records::pressure(res, lca, lco, cond);
    Records::A_Sh(res, lca, lco, cond) = cond == SM_Tech::Flooding ? aFlooding(p.myPs + p.myPw) : intactLike(p);
  });
}

void KVB_LocalYieldingChecksManager::_Calc_MultiSpan_Transv(SM_Tech_TransvStiffener* stiffener, const Selection& intact,
                                                            const Selection& flooding) const
{
  // The beam works in N and mm.
  SM_Tech_Material* material = stiffener->material();
  const double E = material->myE;
  const FO_lambda_Stiffener lambdaStiffener(yieldStress(material));
  // Model lengths are in metres: a spacing of 0.75 becomes 750 mm.
  const double s = stiffener->spacing() * 1000.0;

  const double l_b1 = stiffener->myBracket1.myLength * 1000.0;
  const double l_b2 = stiffener->myBracket2.myLength * 1000.0;
  const double h = stiffener->myScantling.getTotHeight();
  // The rigid zones come from the bracket webs and are worked out whether or not the end counts as
  // clamped below.
  const double r1 = rigidLength(h, stiffener->myBracket1.myScantling.hWeb(), l_b1);
  const double r2 = rigidLength(h, stiffener->myBracket2.myScantling.hWeb(), l_b2);

  CB_Beam beam;
  // An end is clamped only if its bracket has both a shear area and a length above a small
  // threshold; a bracket lacking either leaves the end unclamped.
  beam.clampedAtStart = stiffener->myBracket1.myScantling.getShearArea() >= 0.001 && l_b1 > 1e-6;
  beam.clampedAtEnd = stiffener->myBracket2.myScantling.getShearArea() >= 0.001 && l_b2 > 1e-6;
  beam.C_bend = 0.9;
  beam.R_Y = lambdaStiffener.R_Y();
  beam.C_flood = 0.95;

  const auto& spans = stiffener->spanList();
  // Indexed by the pressure condition, so the order must stay intact, flooding, uniform cargo. The
  // same array serves loading and reading back, which keeps both on the same cases.
  const Selection* selections[] = {&intact, &flooding, &intact};
  for (std::size_t k = 0; k < spans.size(); ++k) {
    SM_Tech_TransvSpan* span = spans[k];
    double J = 0.0, A_s = 0.0;
    try {
      J = span->inertiaWithPlateYield(false);
      A_s = span->shearAreaYield(false);
    } catch (const TextException& e) {
      // Named with its stiffener and span; the caller logs it, once.
      const std::string text = "Transverse Stiffener " + std::to_string(static_cast<unsigned long>(stiffener->Id())) + ", span " +
                               std::to_string(static_cast<unsigned long>(span->Id())) + ": " +
                               KVB_ManagerHelpers::inEngineerWords(e.what());
      // Thrown on to CalcYieldingChecks, which logs the text, notes the frame as unsolved and goes
      // on with the next one.
      throw TextException(text);
    }
    const double L = span->length() * 1000.0;
    // Only the outer ends have rigid zones: the first span takes the one at its start and the last
    // the one at its end. A frame with a single span would take both.
    CB_Span beamSpan(&beam, J, E, A_s, L, k == 0 ? r1 : 0.0, k + 1 == spans.size() ? r2 : 0.0);

    // The formal pressure pushes from its compartment's side of the frame.
    SM_Tech_TransvSpanResults* res = span->results();
    for (int c = 0; c < 3; ++c) {
      const auto cond = SM_Tech::pressureCond_e(c);
      forEachSelected(*selections[c], [&](Lca lca, Lco lco) {
        const SM_Tech_OneSidePressures& p = res->OneSideP_Formal_yielding_vect(lca, lco, cond);
        const SM_Tech_Compartment* origin = p.myOrigin.mypSrcPrinc;
        // A pressure without a source compartment counts as acting from the left. The sign matters
        // because loads on neighbouring spans may then add to or relieve each other at the
        // supports.
        const double sign = origin == nullptr || span->isCompOnLeft(origin) ? 1.0 : -1.0;
        // Dividing kN/m2 by 1000 gives N/mm2, and the spacing in mm turns that into N/mm: 50 + 30
        // on a spacing of 750 mm gives 0.08 * 750 = 60, or -60 from the other side.
        const double q = (p.myPs + p.myPw) / 1000.0 * sign * s;
        // Equal values at both ends make the load uniform over the span.
        beamSpan.CBDistributedLoad_vect(lca, lco, cond) = CB_DistributedLoad(q, q);
      });
    }
    // Added after its loads are set, since the list holds a copy and later changes to beamSpan
    // would not reach it.
    beam.spans.push_back(beamSpan);
  }
  // Solved once all spans are in place, because the moments at a support depend on the spans on
  // both sides of it.
  beam.CalcRequired();
  // The loop below pairs beam spans and frame spans by index, so the counts must agree.
  if (beam.spans.size() != spans.size())
    throw TextException("Alarm: wrong number of spans in _Calc_MultiSpan_Transv");

  // Requirements are written only now, so a frame that failed earlier leaves the requirement slots
  // of its spans as they were.
  for (std::size_t k = 0; k < spans.size(); ++k) {
    SM_Tech_TransvSpanResults* res = spans[k]->results();
    const CB_Span& beamSpan = beam.spans[k];
    for (int c = 0; c < 3; ++c) {
      const auto cond = SM_Tech::pressureCond_e(c);
      forEachSelected(*selections[c], [&](Lca lca, Lco lco) {
        res->w_R_Net_yielding_vect(lca, lco, cond) = beamSpan.w_R_Net_vect(lca, lco, cond);
        res->A_Sh_R_Net_yielding_vect(lca, lco, cond) = beamSpan.A_Sh_R_Net_vect(lca, lco, cond);
      });
    }
  }
}
