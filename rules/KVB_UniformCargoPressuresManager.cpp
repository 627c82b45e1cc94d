/*
 * Turns the deck loads of a panel into pressure records for its plate strakes, longitudinal
 * stiffeners and transverse span points, one per load case and loading condition. A single worker
 * serves the three element kinds: it takes the element's point and plate angle, gets the
 * accelerations there, projects them on the surface and writes the record into the element's
 * results. Spans need a fixed order: points first, then loaded lengths, then formal pressures. The
 * ship motions are read from the section's results and must be there beforehand.
 */
#include "KVB_UniformCargoPressuresManager.h"

#include "KVB_PressureManagerUtils.h"
#include "SM_GeomYZ.h"
#include "SM_GeomYZ_Point.h"
#include "SM_Tech_DeckLoad.h"
#include "SM_Tech_Epp.h"
#include "SM_Tech_EppResults.h"
#include "SM_Tech_LongStiffResults.h"
#include "SM_Tech_LongStiffener.h"
#include "SM_Tech_Panel.h"
#include "SM_Tech_Section.h"
#include "SM_Tech_SectionResults.h"
#include "SM_Tech_TransvSpanResults.h"
#include "SM_Tech_TransvStiffener.h"
#include "TextException.h"

#include <cmath>

namespace {
using Lca = SM_Tech::extLoadCase_e;
using Lco = SM_Tech::extLoadingCond_e;
} // namespace

KVB_UniformCargoPressuresManager::KVB_UniformCargoPressuresManager(SM_BSD* bsd, SM_Tech_Section* section, const KVB_RuleInputs* runInputs)
    : KVB_Manager(bsd, section, runInputs), myAccelerations(bsd, section, runInputs)
{
}

void KVB_UniformCargoPressuresManager::Calc_Uniform_Cargo_Pressures()
{
  for (SM_Tech_Panel* panel : section->getPanelList()) {
    // A panel without deck loads is passed over, so nothing is written to its elements here.
    if (panel->getDeckLoadList().empty())
      continue;
    // The 7 passed for plates and stiffeners is a filler: the worker reads k only in its span
    // branches.
    for (SM_Tech_Epp* epp : panel->getEppList())
      for (SM_Tech_Strake* strake : epp->strakeList())
        _Calc_Uniform_Cargo_Pressures(panel, epp, strake, nullptr, nullptr, 7);
    for (SM_Tech_LongStiffGroup* group : panel->getLongStiffGroupList())
      for (SM_Tech_LongStiffener* stiffener : group->getLongStiffList())
        _Calc_Uniform_Cargo_Pressures(panel, nullptr, nullptr, stiffener, nullptr, 7);
    for (SM_Tech_TransvStiffener* stiffener : panel->getTransvStiffList())
      for (SM_Tech_TransvSpan* span : stiffener->spanList()) {
        for (int k = 0; k < SM_Tech_TransvSpanResults::nbCalcPoints; ++k)
          _Calc_Uniform_Cargo_Pressures(panel, nullptr, nullptr, nullptr, span, k);
        // Both calls get the span alone and no records, so they come after the loop has stored
        // every calculation point.
        KVB_PressureManagerUtils::Calc_and_Store_L1_UC_BruteForce(span);
        _Calc_and_Store_Formal_Pressures_yielding_LCO_X_LCA(span);
      }
  }
}

void KVB_UniformCargoPressuresManager::_Calc_and_Store_Formal_Pressures_yielding_LCO_X_LCA(SM_Tech_TransvSpan* span) const
{
  const double l = span->length();
  const bool useLoadedLength = !span->isHorizontalBy20deg();
  for (int c = 0; c < SM_Tech::nbLoadingConds; ++c)
    for (int k = 0; k < SM_Tech::nbLoadCases; ++k)
      KVB_PressureManagerUtils::Calc_and_Store_Formal_Pressures_yielding_Left_Right(span->results(), Lca(k), Lco(c), l, useLoadedLength,
                                                                                    SM_Tech::UniformC);
}

void KVB_UniformCargoPressuresManager::_Calc_Uniform_Cargo_Pressures(SM_Tech_Panel* panel, SM_Tech_Epp* epp, SM_Tech_Strake* strake,
                                                                     SM_Tech_LongStiffener* stiffener, SM_Tech_TransvSpan* span, int k)
{
  KVB_PressureManagerUtils::CheckUniquePtr(epp, stiffener, span);
  // A plate needs its strake as well, since both the calculation point and the place of the result
  // depend on it.
  if (epp && !strake)
    throw TextException("Wrong use of the function _Calc_Uniform_Cargo_Pressures");
  SM_GeomYZ_Point point;
  double theta = 0.0;
  if (epp) {
    point = epp->calcPoint(strake);
    theta = epp->angleAtPoint(point);
  } else if (stiffener) {
    point = stiffener->tie().point();
    // The angle comes from the plate before the stiffener, and from the one after it only where
    // there is none before.
    SM_Tech_Epp* plate = stiffener->eppBefore() ? stiffener->eppBefore() : stiffener->eppAfter();
    if (!plate)
      throw TextException("Alarm: No epps attached to a Long. Stiff.");
    theta = plate->angleAtPoint(point);
  } else if (span) {
    point = span->pointAtCode(SM_Tech::calcPoint_e(k));
    theta = span->epp()->angleAtPoint(point);
  } else {
    throw TextException("Alarm: Impossible Error");
  }
  const double phi = _angle_for_uniform_cargo_pressures(theta);
  const double c = std::cos(phi);
  const double s = std::sin(phi);
  const SM_Tech_ShipMotionResults& motions = section->results()->myShipMotions_yield;
  const KVB_AccelerationsManager::Table a_y = myAccelerations.Calc_a_y_At(point, motions);
  const KVB_AccelerationsManager::Table a_z = myAccelerations.Calc_a_z_At(point, section->getProperties().myLongLocation, motions);
  const double s_P = panel->sAtPoint(point);

  for (int lca = 0; lca < SM_Tech::nbLoadCases; ++lca)
    for (int lco = 0; lco < SM_Tech::nbLoadingConds; ++lco) {
      SM_Tech_OneSidePressures record;
      double bestTotal = 0.0;
      for (const SM_Tech_DeckLoad& load : panel->getDeckLoadList()) {
        // The point is passed as an interval of zero length, which makes the overlap test a test
        // of the point lying on the load.
        if (!SM_Tech_Panel::areIntersecting(s_P, s_P, load.myStart, load.myEnd))
          continue;
        const double p = load.myCargoLoad;
        // p / g is the cargo mass per area, so an acceleration equal to my_g gives back p itself.
        // The tables are indexed by loading condition first, the results below by load case first.
        const double Q_y = a_y[lco][lca] * p / SM_Tech::my_g;
        const double Q_z = a_z[lco][lca] * p / SM_Tech::my_g;
        // The two branches differ only in sign. On a surface with phi = pi the sine vanishes and
        // the cosine is -1, leaving Q_z for Y >= 0 and -Q_z for Y < 0.
        const double wave = point.Y() >= 0.0 ? Q_y * s - Q_z * c : Q_z * c - Q_y * s;
        record.myPs = p;
        record.myPw = wave;
        // Several loads over one point: the origin names the one that presses most.
        if (p + wave > bestTotal) {
          bestTotal = p + wave;
          // The origin only names the load; the panel's list is not changed through it.
          record.myOrigin.mypDeckLoad = const_cast<SM_Tech_DeckLoad*>(&load);
        }
      }
      // A point under none of the loads still gets its default record stored, which replaces
      // whatever an earlier run left there.
      if (epp)
        epp->results()->OneSidePressuresUniformC_yielding_vect(strake, Lca(lca), Lco(lco)) = record;
      else if (stiffener)
        stiffener->results()->OneSidePressuresUniformC_yielding_vect(Lca(lca), Lco(lco)) = record;
      else
        span->results()->OneSidePressuresUniformC_yielding_vect(Lca(lca), Lco(lco), SM_Tech::calcPoint_e(k)) = record;
    }
}

double KVB_UniformCargoPressuresManager::_angle_for_uniform_cargo_pressures(double angle)
{
  const double eps = SM_GeomYZ::Confusion_Epsilon;
  const double pi = SM_GeomYZ::Pi;
  // Compared before any ordering test, which a NaN would trap.
  if (std::isnan(angle))
    throw TextException("Invalid tangent angle found in angle_for_uniform_cargo_pressures");
  // Snapping comes before folding: an angle a hair above pi would otherwise fold to nearly 0 and
  // turn the cosine from -1 to 1.
  if (std::fabs(angle - pi) < eps)
    angle = pi;
  // Also accepts angles just above 2 pi, which the range tests below would refuse.
  if (std::fabs(angle - 2.0 * pi) < eps)
    return pi;
  if (angle >= 0.0 && angle <= pi)
    return angle;
  // For example 1.5 pi becomes 0.5 pi.
  if (angle > pi && angle <= 2.0 * pi)
    return angle - pi;
  throw TextException("Invalid tangent angle found in angle_for_uniform_cargo_pressures");
}
