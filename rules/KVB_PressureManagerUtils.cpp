/*
 * Reduces the pressures at the calculation points of a transverse span to one formal pressure per
 * side, and settles the hopper height, breadth and length that a partly filled hold needs. The
 * span's result record is the shared state: the loaded-length routines count loaded points in it
 * and write lengths back, which the formal-pressure routine then reads. The lengths must therefore
 * be stored first, for both the static and the wave part, whenever the loaded length is to be
 * used. The hold functions are separate from this: they return a usable value or throw a message
 * naming the hold.
 */
#include "KVB_PressureManagerUtils.h"

#include "KVB_ManagerHelpers.h"
#include "NearestRounding.h"
#include "SM_Tech_Compartment.h"
#include "SM_Tech_Section.h"
#include "SM_Tech_OneSidePLengths.h"
#include "SM_Tech_OneSidePressures.h"
#include "SM_Tech_TransvStiffener.h"
#include "SM_Tech_TransvSpanResults.h"
#include "TextException.h"

#include <cmath>
#include <locale>
#include <sstream>
#include <string>

namespace
{
using Lca = SM_Tech::extLoadCase_e;
using Lco = SM_Tech::extLoadingCond_e;
using Point = SM_Tech::calcPoint_e;
constexpr int nbPoints = SM_Tech_TransvSpanResults::nbCalcPoints;

// A pressure part counts as loaded when it is not exactly zero; a value
// that is not a number counts as loaded too.
bool loaded(double p) { return !(p == 0.0); }

// This overload reads a pressure and the next one gives write access to a length; passing both the
// same flag keeps static counts in static lengths and wave counts in wave lengths.
double part(const SM_Tech_OneSidePressures& p, bool isStatic) { return isStatic ? p.myPs : p.myPw; }
double& part(SM_Tech_OneSidePLengths& l, bool isStatic) { return isStatic ? l.myL1s : l.myL1w; }

using KVB_ManagerHelpers::forEachLoadCaseAndCond;
} // namespace

void KVB_PressureManagerUtils::CheckUniquePtr(SM_Tech_Epp* epp, SM_Tech_LongStiffener* stiffener,
                                              SM_Tech_TransvSpan* span)
{
  // Each comparison adds 0 or 1, so the sum is the number of elements given; both none and two or
  // more are refused.
  const int given = (epp != nullptr) + (stiffener != nullptr) + (span != nullptr);
  if (given != 1)
    throw TextException("Alarm : Wrong use of _Calc_Pressure functions");
}

// One call fills only the half selected by isStatic and leaves the other half as it was, so a
// complete record takes two calls.
void KVB_PressureManagerUtils::Calc_and_Store_L1_I_F_BruteForce(SM_Tech_TransvSpan* span, bool isStatic)
{
  if (span == nullptr)
    return;
  const double l = span->length();
  SM_Tech_TransvSpanResults* res = span->results();
  forEachLoadCaseAndCond([&](Lca lca, Lco lco) {
    int intactL = 0, floodL = 0, intactR = 0, floodR = 0;
    for (int k = 0; k < nbPoints; ++k) {
      const SM_Tech_LoadResults_P& intact = res->PressureLoadsIntact_yielding_vect(lca, lco, Point(k));
      const SM_Tech_LoadResults_P& flood = res->PressureLoadsFlooding_yielding_vect(lca, lco, Point(k));
      // The count ignores where the loaded points lie: separated points add up just like adjacent
      // ones.
      intactL += loaded(part(intact.myLeft, isStatic));
      floodL += loaded(part(flood.myLeft, isStatic));
      intactR += loaded(part(intact.myRight, isStatic));
      floodR += loaded(part(flood.myRight, isStatic));
    }
    SM_Tech_LoadResults_PLengths& i = res->PLengths_Intact_yielding_vect(lca, lco);
    SM_Tech_LoadResults_PLengths& f = res->PLengths_Flooding_yielding_vect(lca, lco);
    // The count is multiplied by the double span length before the division, so nothing is
    // truncated as in integer division. With 7 points, 5 of them loaded, a span of 2.8 gives 5 *
    // 2.8 / 7 = 2.0.
    part(i.myLeft, isStatic) = intactL * l / nbPoints;
    part(i.myRight, isStatic) = intactR * l / nbPoints;
    part(f.myLeft, isStatic) = floodL * l / nbPoints;
    part(f.myRight, isStatic) = floodR * l / nbPoints;
  });
}

// The uniform-cargo record has a single side, so one pass counts the static and wave parts
// together.
void KVB_PressureManagerUtils::Calc_and_Store_L1_UC_BruteForce(SM_Tech_TransvSpan* span)
{
  if (span == nullptr)
    return;
  const double l = span->length();
  SM_Tech_TransvSpanResults* res = span->results();
  forEachLoadCaseAndCond([&](Lca lca, Lco lco) {
    int nStatic = 0, nWave = 0;
    for (int k = 0; k < nbPoints; ++k) {
      const SM_Tech_OneSidePressures& p = res->OneSidePressuresUniformC_yielding_vect(lca, lco, Point(k));
      nStatic += loaded(p.myPs);
      nWave += loaded(p.myPw);
    }
    _storeL1_UC_s_w(span, lca, lco, nStatic * l / nbPoints, nWave * l / nbPoints);
  });
}

void KVB_PressureManagerUtils::_storeL1_UC_s_w(SM_Tech_TransvSpan* span, Lca lca, Lco lco, double L1_static,
                                               double L1_wave)
{
  // The counts passed in cannot be negative, so a negative length here comes from a negative span
  // length.
  if (L1_static < 0.0 || L1_wave < 0.0)
    throw TextException("Invalid L1 found in _storeL1_UC_s_w for TransvSpan " + std::to_string(span->Id()));
  SM_Tech_OneSidePLengths& pair = span->results()->PLengths_UniformC_yielding_vect(lca, lco);
  pair.myL1s = L1_static;
  pair.myL1w = L1_wave;
}

SM_Tech_OneSidePressures KVB_PressureManagerUtils::Calc_Formal_Pressures_yielding(const SM_Tech_OneSidePressures& p0,
                                                                                  const SM_Tech_OneSidePressures& p3,
                                                                                  const SM_Tech_OneSidePressures& p6,
                                                                                  const SM_Tech_OneSidePLengths& L1,
                                                                                  double l, bool useLoadedLength)
{
  // In this mode the span length, the loaded lengths and the origins are not looked at, so a zero
  // length is accepted.
  if (!useLoadedLength)
    return p3;
  // The loaded lengths are taken as a share of the span: a span without
  // length has no share to take.
  if (!(l > 0.0))
    throw TextException("Span length is found <= 0.0 in Calc_Formal_Pressures_yielding");
  // End average scaled by the loaded share: ends of 40 and 60 with 2.0 loaded out of 2.8 give 50 *
  // 2.0 / 2.8 = 35.7.
  const double S = 0.5 * (p0.myPs + p6.myPs) * L1.myL1s / l;
  const double W = 0.5 * (p0.myPw + p6.myPw) * L1.myL1w / l;
  // The three points are merged into one pressure carrying one origin, so they must agree on it.
  if (p0.myOrigin != p6.myOrigin || p0.myOrigin != p3.myOrigin)
    throw TextException("Alarm: Inconsistent Info Found");
  SM_Tech_OneSidePressures result;
  // Magnitudes are compared but the signed value is stored. A scaled average of 35.7 replaces a
  // middle pressure of 30 but not one of 50. Static and wave parts are chosen independently, so
  // the result may mix the two sources.
  result.myPs = std::fabs(S) >= std::fabs(p3.myPs) ? S : p3.myPs;
  result.myPw = std::fabs(W) >= std::fabs(p3.myPw) ? W : p3.myPw;
  result.myOrigin = p0.myOrigin;
  return result;
}

void KVB_PressureManagerUtils::Calc_and_Store_Formal_Pressures_yielding_Left_Right(SM_Tech_TransvSpanResults* res,
                                                                                   Lca lca, Lco lco, double l,
                                                                                   bool useLoadedLength,
                                                                                   SM_Tech::pressureCond_e cond)
{
  // Shared by the intact and flooding cases; pointRecord selects which set of point records is
  // read, and each side uses its own loaded lengths.
  const auto leftRight = [&](auto pointRecord, const SM_Tech_LoadResults_PLengths& L1, SM_Tech_LoadResults_P& out) {
    const SM_Tech_LoadResults_P& p0 = pointRecord(SM_Tech::calcPoint_0);
    const SM_Tech_LoadResults_P& p3 = pointRecord(SM_Tech::calcPoint_3);
    const SM_Tech_LoadResults_P& p6 = pointRecord(SM_Tech::calcPoint_6);
    out.myLeft = Calc_Formal_Pressures_yielding(p0.myLeft, p3.myLeft, p6.myLeft, L1.myLeft, l, useLoadedLength);
    out.myRight = Calc_Formal_Pressures_yielding(p0.myRight, p3.myRight, p6.myRight, L1.myRight, l, useLoadedLength);
  };
  switch (cond) {
  case SM_Tech::Intact:
    // The explicit reference return type matters: without it the lambda would return a copy of the
    // record.
    leftRight([&](Point k) -> SM_Tech_LoadResults_P& { return res->PressureLoadsIntact_yielding_vect(lca, lco, k); },
              res->PLengths_Intact_yielding_vect(lca, lco), res->PressureLoads_Formal_Intact_yielding_vect(lca, lco));
    break;
  case SM_Tech::Flooding:
    leftRight([&](Point k) -> SM_Tech_LoadResults_P& { return res->PressureLoadsFlooding_yielding_vect(lca, lco, k); },
              res->PLengths_Flooding_yielding_vect(lca, lco),
              res->PressureLoads_Formal_Flooding_yielding_vect(lca, lco));
    break;
  case SM_Tech::UniformC:
    // Uniform cargo has one side only, so it bypasses leftRight and stores a single pressure.
    res->OneSideP_Formal_UniformC_yielding_vect(lca, lco) = Calc_Formal_Pressures_yielding(
        res->OneSidePressuresUniformC_yielding_vect(lca, lco, SM_Tech::calcPoint_0),
        res->OneSidePressuresUniformC_yielding_vect(lca, lco, SM_Tech::calcPoint_3),
        res->OneSidePressuresUniformC_yielding_vect(lca, lco, SM_Tech::calcPoint_6),
        res->PLengths_UniformC_yielding_vect(lca, lco), l, useLoadedLength);
    break;
  default:
    throw TextException("Alarm: Unknown Pressure condition");
  }
}

namespace {
// The hold as its messages name it: the name as the database holds it (it
// may end with its line's end), or its id.
std::string holdName(const SM_Tech_Compartment& hold)
{
  std::string held = hold.getName();
  // For a name of blanks only, find_last_not_of gives npos, and npos + 1 wraps to 0: the whole
  // string is erased and the id is used instead.
  held.erase(held.find_last_not_of(" \t\r\n") + 1);
  return held.empty() ? std::to_string(hold.Id()) : "'" + held + "'";
}

// A height as the messages write it, whatever the rounding of the run or the
// program's locale.
std::string metres(double value)
{
  const NearestRounding nearest;
  std::ostringstream out;
  // The classic locale fixes the point as decimal sign and adds no digit grouping, so 12.5 is
  // written as 12.500.
  out.imbue(std::locale::classic());
  out.setf(std::ios::fixed, std::ios::floatfield);
  out.precision(3);
  out << value;
  return out.str();
}
} // namespace

double KVB_PressureManagerUtils::PartialHoldBreadth(const SM_Tech_Compartment& hold, double B_H, double hopperHeight)
{
  if (B_H > 0.0)
    return B_H;
  throw TextException("Hold " + holdName(hold) + " is partly filled, but has no breadth: none is given in its data and it has none at the " +
                      "hopper's top height (" + metres(hopperHeight) + " m above base line); enter the hold's breadth or the section's hopper height");
}

double KVB_PressureManagerUtils::HopperTopHeight(const SM_Tech_Section& section, SM_Tech_Compartment& hold, bool* assumed)
{
  const SM_Tech_SectionProperties& props = section.getProperties();
  // Cleared before any return, so the caller's flag is defined on every path.
  if (assumed != nullptr)
    *assumed = false;
  // One positive value is enough to count as having hoppers. A breadth of 4 with a height of 0
  // returns 0, which RequireHopperHeight then refuses, rather than falling back to the inner
  // bottom.
  if (props.myHopper_h_BL > 0.0 || props.myHopperBreadth > 0.0)
    return props.myHopper_h_BL;
  const double h_DB = hold.zBottomOnBL();
  // Without a positive bottom height there is no fallback: the section's own non-positive height
  // is returned and the flag stays false.
  if (!(h_DB > 0.0))
    return props.myHopper_h_BL;
  if (assumed != nullptr)
    *assumed = true;
  return h_DB;
}

void KVB_PressureManagerUtils::RequireHopperHeight(const SM_Tech_Compartment& hold, double h_HT)
{
  // Meant for the height HopperTopHeight returns, since that function reports a missing height
  // only through a non-positive value.
  if (h_HT > 0.0)
    return;
  throw TextException("Hold " + holdName(hold) + " is partly filled, but the section gives no height of its hopper tanks' top above " +
                      "base line (" + metres(h_HT) + " m): enter it in KespIn2000, Main data > Hold Data, \"Hopper heigth / BL\"; " +
                      "for a hold without hoppers enter a hopper breadth and height of 0 there, and the hold's inner bottom is taken");
}

void KVB_PressureManagerUtils::RequireHoldLength(const SM_Tech_Compartment& hold)
{
  if (hold.myLength > 0.0)
    return;
  throw TextException("Hold " + holdName(hold) + " is partly filled, but has no length (" + metres(hold.myLength) +
                      " m): enter its length in KespIn2000, the compartment's Dimensions (\"Compartment Dimensions (m)\")");
}

std::string KVB_PressureManagerUtils::InnerBottomTaken(const SM_Tech_Compartment& hold, double h_DB)
{
  // Only builds the text; issuing the warning is left to the caller, and h_DB should be the height
  // HopperTopHeight returned with its flag set.
  return "Hold " + holdName(hold) + " is partly filled and the section has no hopper tanks (Hold Data: hopper breadth and height 0): " +
         "the hopper tanks' top is taken at its inner bottom, " + metres(h_DB) +
         " m above base line, and its cargo level is that of a hold without hoppers";
}
