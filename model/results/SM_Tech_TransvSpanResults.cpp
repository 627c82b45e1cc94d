#include "SM_Tech_TransvSpanResults.h"

#include "ResultsShared.h"
#include "SM_Registry.h"
#include "TextException.h"

#include <cstdint>

SM_DEFINE_TECH_KIND(SM_Tech_TransvSpanResults, TransvSpanResults)

namespace {
template <class T> std::array<std::vector<T>, SM_Tech_TransvSpanResults::nbCalcPoints> pointSlots()
{
  std::array<std::vector<T>, SM_Tech_TransvSpanResults::nbCalcPoints> slots;
  for (std::vector<T>& perPoint : slots)
    perPoint.resize(SM_Tech::nbSlots);
  return slots;
}

// The element of the vector of the pressure condition.
template <class T>
T& byCondition(std::vector<T>& intact, std::vector<T>& flooding, std::vector<T>& uniformC, int slot, SM_Tech::pressureCond_e cond)
{
  switch (cond) {
  case SM_Tech::Intact:
    return intact[slot];
  case SM_Tech::Flooding:
    return flooding[slot];
  case SM_Tech::UniformC:
    return uniformC[slot];
  default:
    throw TextException("Alarm: Undefined Pressure condition");
  }
}
} // namespace

SM_Tech_TransvSpanResults::SM_Tech_TransvSpanResults()
    : myOneSideUniformC(pointSlots<SM_Tech_OneSidePressures>()), myPressureIntact(pointSlots<SM_Tech_LoadResults_P>()),
      myPressureFlooding(pointSlots<SM_Tech_LoadResults_P>()), myPLengthsUniformC(SM_Tech::nbSlots), myPLengthsIntact(SM_Tech::nbSlots),
      myPLengthsFlooding(SM_Tech::nbSlots), myFormalIntact(SM_Tech::nbSlots), myFormalFlooding(SM_Tech::nbSlots),
      myOneSideFormalIntact(SM_Tech::nbSlots), myOneSideFormalFlooding(SM_Tech::nbSlots), myOneSideFormalUniformC(SM_Tech::nbSlots),
      myw_R_Intact(SM_Tech::nbSlots, 0.0), myw_R_Flooding(SM_Tech::nbSlots, 0.0), myw_R_UniformC(SM_Tech::nbSlots, 0.0),
      myA_Sh_R_Intact(SM_Tech::nbSlots, 0.0), myA_Sh_R_Flooding(SM_Tech::nbSlots, 0.0), myA_Sh_R_UniformC(SM_Tech::nbSlots, 0.0),
      myBuckling(SM_Tech::nbSlots)
{
}

int SM_Tech_TransvSpanResults::checkedPoint(Point point)
{
  // Taken unsigned, so that a negative code is refused as well.
  if (static_cast<std::uint32_t>(point) >= static_cast<std::uint32_t>(nbCalcPoints))
    throw TextException("Alarm: Point code Out of bounds");
  return point;
}

SM_Tech_OneSidePressures& SM_Tech_TransvSpanResults::OneSidePressuresUniformC_yielding_vect(Lca lca, Lco lco, Point point)
{
  return myOneSideUniformC[checkedPoint(point)][SM_Tech::slot(lca, lco)];
}

SM_Tech_LoadResults_P& SM_Tech_TransvSpanResults::PressureLoadsIntact_yielding_vect(Lca lca, Lco lco, Point point)
{
  return myPressureIntact[checkedPoint(point)][SM_Tech::slot(lca, lco)];
}

SM_Tech_LoadResults_P& SM_Tech_TransvSpanResults::PressureLoadsFlooding_yielding_vect(Lca lca, Lco lco, Point point)
{
  return myPressureFlooding[checkedPoint(point)][SM_Tech::slot(lca, lco)];
}

// clang-format off
SM_Tech_OneSidePLengths& SM_Tech_TransvSpanResults::PLengths_UniformC_yielding_vect(Lca lca, Lco lco) { return myPLengthsUniformC[SM_Tech::slot(lca, lco)]; }
SM_Tech_LoadResults_PLengths& SM_Tech_TransvSpanResults::PLengths_Intact_yielding_vect(Lca lca, Lco lco) { return myPLengthsIntact[SM_Tech::slot(lca, lco)]; }
SM_Tech_LoadResults_PLengths& SM_Tech_TransvSpanResults::PLengths_Flooding_yielding_vect(Lca lca, Lco lco) { return myPLengthsFlooding[SM_Tech::slot(lca, lco)]; }
SM_Tech_LoadResults_P& SM_Tech_TransvSpanResults::PressureLoads_Formal_Intact_yielding_vect(Lca lca, Lco lco) { return myFormalIntact[SM_Tech::slot(lca, lco)]; }
SM_Tech_LoadResults_P& SM_Tech_TransvSpanResults::PressureLoads_Formal_Flooding_yielding_vect(Lca lca, Lco lco) { return myFormalFlooding[SM_Tech::slot(lca, lco)]; }
SM_Tech_OneSidePressures& SM_Tech_TransvSpanResults::OneSideP_Formal_Intact_yielding_vect(Lca lca, Lco lco) { return myOneSideFormalIntact[SM_Tech::slot(lca, lco)]; }
SM_Tech_OneSidePressures& SM_Tech_TransvSpanResults::OneSideP_Formal_Flooding_yielding_vect(Lca lca, Lco lco) { return myOneSideFormalFlooding[SM_Tech::slot(lca, lco)]; }
SM_Tech_OneSidePressures& SM_Tech_TransvSpanResults::OneSideP_Formal_UniformC_yielding_vect(Lca lca, Lco lco) { return myOneSideFormalUniformC[SM_Tech::slot(lca, lco)]; }
double& SM_Tech_TransvSpanResults::w_R_Net_Intact_yielding_vect(Lca lca, Lco lco) { return myw_R_Intact[SM_Tech::slot(lca, lco)]; }
double& SM_Tech_TransvSpanResults::w_R_Net_Flooding_yielding_vect(Lca lca, Lco lco) { return myw_R_Flooding[SM_Tech::slot(lca, lco)]; }
double& SM_Tech_TransvSpanResults::w_R_Net_UniformC_yielding_vect(Lca lca, Lco lco) { return myw_R_UniformC[SM_Tech::slot(lca, lco)]; }
double& SM_Tech_TransvSpanResults::A_Sh_R_Net_Intact_yielding_vect(Lca lca, Lco lco) { return myA_Sh_R_Intact[SM_Tech::slot(lca, lco)]; }
double& SM_Tech_TransvSpanResults::A_Sh_R_Net_Flooding_yielding_vect(Lca lca, Lco lco) { return myA_Sh_R_Flooding[SM_Tech::slot(lca, lco)]; }
double& SM_Tech_TransvSpanResults::A_Sh_R_Net_UniformC_yielding_vect(Lca lca, Lco lco) { return myA_Sh_R_UniformC[SM_Tech::slot(lca, lco)]; }
SM_Tech_LoadResults_BuckTS& SM_Tech_TransvSpanResults::TSBucklingResults(Lca lca, Lco lco) { return myBuckling[SM_Tech::slot(lca, lco)]; }
// clang-format on

SM_Tech_OneSidePressures& SM_Tech_TransvSpanResults::OneSideP_Formal_yielding_vect(Lca lca, Lco lco, PressureCond cond)
{
  return byCondition(myOneSideFormalIntact, myOneSideFormalFlooding, myOneSideFormalUniformC, SM_Tech::slot(lca, lco), cond);
}

double& SM_Tech_TransvSpanResults::w_R_Net_yielding_vect(Lca lca, Lco lco, PressureCond cond)
{
  return byCondition(myw_R_Intact, myw_R_Flooding, myw_R_UniformC, SM_Tech::slot(lca, lco), cond);
}

double& SM_Tech_TransvSpanResults::A_Sh_R_Net_yielding_vect(Lca lca, Lco lco, PressureCond cond)
{
  return byCondition(myA_Sh_R_Intact, myA_Sh_R_Flooding, myA_Sh_R_UniformC, SM_Tech::slot(lca, lco), cond);
}

void SM_Tech_TransvSpanResults::Reset_PressureLoadsIntact_yielding_vect(Lca lca, Lco lco, Point point, bool left, bool isStatic)
{
  ResultsShared::resetSide(PressureLoadsIntact_yielding_vect(lca, lco, point), left, isStatic);
}

void SM_Tech_TransvSpanResults::Reset_PressureLoadsFlooding_yielding_vect(Lca lca, Lco lco, Point point, bool left, bool isStatic)
{
  ResultsShared::resetSide(PressureLoadsFlooding_yielding_vect(lca, lco, point), left, isStatic);
}

double SM_Tech_TransvSpanResults::ratio_t_Net_min(double t_R, const SM_Tech_Scantling& s, bool round) const
{
  return ratio_t_Net_min_of(t_R, s, round);
}

double SM_Tech_TransvSpanResults::ratio_envelope_Net(double t_R, const SM_Tech_Scantling& s, double w_A, double A_A, bool round) const
{
  return ResultsShared::envelope(
      {ratio_t_Net_min(t_R, s, round), ratio_w_Net_Local_yield(w_A), ratio_A_Sh_Net_Local_yield(A_A), myratio_bend_Net_buck});
}
