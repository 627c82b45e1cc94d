/*
 * Answers, for one plate panel, what pressure a compartment beside it puts on a strake's part and
 * which way its arrow points. Both queries first settle through sideOf whether the compartment
 * lies left, right or on neither side, and the last case ends them with zero. valueFor then checks
 * its indices, reads one load record and picks a side from it, while angleFor needs only the
 * panel's geometry.
 */
#include "EppPressDescr.h"

#include "SM_GeomYZ.h"
#include "SM_Tech_Compartment.h"
#include "SM_Tech_Epp.h"
#include "SM_Tech_EppResults.h"
#include "SM_Tech_LoadResults_P.h"
#include "TextException.h"

namespace {
double partOf(const SM_Tech_OneSidePressures& side, int pressureType)
{
  switch (pressureType) {
  case 0:
    return side.myPs;
  case 1:
    return side.myPw;
  case 2:
    return side.myPs + side.myPw;
  default:
    throw TextException("Invalid pressure type in PressDescr::valueFor");
  }
}
} // namespace

EppPressDescr::EppPressDescr(SM_Tech_Epp* epp, int loadCases, int loadingConds)
    : myEpp(epp), myResults(epp != nullptr ? epp->results() : nullptr), myLoadCases(loadCases), myLoadingConds(loadingConds)
{
}

EppPressDescr::Side EppPressDescr::sideOf(const SM_Tech_Compartment* compartment, const SM_Tech_Strake* strake) const
{
  if (compartment == nullptr)
    throw TextException("Invalid compartment found in PressDescr::valueFor");
  if (strake == nullptr)
    throw TextException("Invalid strake found in PressDescr::valueFor");
  const auto [left, right] = myEpp->compartmentsLR();
  if (left == nullptr && right == nullptr)
    return Side::None;
  // A compartment found on both sides of the panel counts as left, because this comparison comes
  // first.
  if (compartment == left)
    return Side::Left;
  return compartment == right ? Side::Right : Side::None;
}

double EppPressDescr::valueFor(const SM_Tech_Compartment* compartment, const SM_Tech_Strake* strake, int loadCase, int loadingCond,
                               int pressureType, bool differential) const
{
  const Side side = sideOf(compartment, strake);
  // This return precedes the index check, so a compartment on neither side yields 0 even for a
  // load case of -1.
  if (side == Side::None)
    return 0.0;
  // The records are indexed by load case and loading condition: an unset
  // choice must not reach them.
  if (loadCase < 0 || loadCase >= myLoadCases || loadingCond < 0 || loadingCond >= myLoadingConds)
    throw TextException("Invalid load case or loading condition in PressDescr::valueFor");
  const SM_Tech_LoadResults_P& p = myResults->PressureLoadsIntact_yielding_vect(strake, SM_Tech::extLoadCase_e(loadCase),
                                                                                SM_Tech::extLoadingCond_e(loadingCond));
  const double leftValue = partOf(p.myLeft, pressureType);
  const double rightValue = partOf(p.myRight, pressureType);
  const auto [left, right] = myEpp->compartmentsLR();
  if (side == Side::Left) {
    // The subtraction needs ballast on this side and sea on the other: 50 here against 30 from the
    // sea gives 20. It may turn negative.
    if (differential && right != nullptr && left->containsBallast() && right->isSeaAndAir())
      return leftValue - rightValue;
    return leftValue;
  }
  if (differential && left != nullptr && right->containsBallast() && left->isSeaAndAir())
    return rightValue - leftValue;
  return rightValue;
}

double EppPressDescr::angleFor(const SM_Tech_Compartment* compartment, const SM_Tech_Strake* strake, int, int) const
{
  const Side side = sideOf(compartment, strake);
  if (side == Side::None)
    return 0.0;
  const double a = myEpp->angleAtPoint(myEpp->calcPoint(strake));
  // The angle is in radians until here: Pi/2 gives 90 for the left side and -90 for the right.
  return side == Side::Left ? a * 180.0 / SM_GeomYZ::Pi : (a - SM_GeomYZ::Pi) * 180.0 / SM_GeomYZ::Pi;
}
