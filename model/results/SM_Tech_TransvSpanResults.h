#pragma once
// What the rule calculation finds for one span of a transverse stiffener:
// pressures at each of its seven calculation points, loaded lengths, formal
// pressures, per-case requirements, the governing requirements and bending
// buckling ratio with the case that gives each, and the corrosion addition of
// the profile over this span. Required moduli in mm3, shear areas in mm2,
// thicknesses in mm. Registered; the span points to it without owning it.

#include "SM_Tech.h"
#include "SM_Tech_LoadResults_BuckTS.h"
#include "SM_Tech_LoadResults_P.h"
#include "SM_Tech_LoadResults_PLengths.h"
#include "SM_Tech_Object.h"
#include "SM_Tech_OneSidePLengths.h"
#include "SM_Tech_OneSidePressures.h"
#include "SM_Tech_Scantling.h"
#include "SM_Tech_StiffNetChecks.h"

#include <array>
#include <string>
#include <vector>

class SM_Tech_TransvSpanResults : public SM_Tech_Object, public SM_Tech_StiffNetChecks<SM_Tech_TransvSpanResults>
{
public:
  static constexpr const char* ClassName = "SM_Tech_TransvSpanResults";
  static constexpr int nbCalcPoints = 7;
  using Lca = SM_Tech::extLoadCase_e;
  using Lco = SM_Tech::extLoadingCond_e;
  using Point = SM_Tech::calcPoint_e;
  using PressureCond = SM_Tech::pressureCond_e;

  SM_Tech_TransvSpanResults();
  // Every field is copied, pointers as pointers: a copied governing pointer
  // still points into the source record. A copy has id 0; assignment keeps
  // the target's id.
  SM_Tech_TransvSpanResults(const SM_Tech_TransvSpanResults&) = default;
  SM_Tech_TransvSpanResults& operator=(const SM_Tech_TransvSpanResults&) = default;
  ~SM_Tech_TransvSpanResults() override = default;

  // Writable references to one element. Load cases 0 to 11 and loading
  // conditions 0 to 3 are not checked; a calculation point outside 0 to 6
  // throws "Alarm: Point code Out of bounds".
  SM_Tech_OneSidePressures& OneSidePressuresUniformC_yielding_vect(Lca lca, Lco lco, Point point);
  SM_Tech_LoadResults_P& PressureLoadsIntact_yielding_vect(Lca lca, Lco lco, Point point);
  SM_Tech_LoadResults_P& PressureLoadsFlooding_yielding_vect(Lca lca, Lco lco, Point point);
  SM_Tech_OneSidePLengths& PLengths_UniformC_yielding_vect(Lca lca, Lco lco);
  SM_Tech_LoadResults_PLengths& PLengths_Intact_yielding_vect(Lca lca, Lco lco);
  SM_Tech_LoadResults_PLengths& PLengths_Flooding_yielding_vect(Lca lca, Lco lco);
  SM_Tech_LoadResults_P& PressureLoads_Formal_Intact_yielding_vect(Lca lca, Lco lco);
  SM_Tech_LoadResults_P& PressureLoads_Formal_Flooding_yielding_vect(Lca lca, Lco lco);
  SM_Tech_OneSidePressures& OneSideP_Formal_Intact_yielding_vect(Lca lca, Lco lco);
  SM_Tech_OneSidePressures& OneSideP_Formal_Flooding_yielding_vect(Lca lca, Lco lco);
  SM_Tech_OneSidePressures& OneSideP_Formal_UniformC_yielding_vect(Lca lca, Lco lco);
  double& w_R_Net_Intact_yielding_vect(Lca lca, Lco lco);
  double& w_R_Net_Flooding_yielding_vect(Lca lca, Lco lco);
  double& w_R_Net_UniformC_yielding_vect(Lca lca, Lco lco);
  double& A_Sh_R_Net_Intact_yielding_vect(Lca lca, Lco lco);
  double& A_Sh_R_Net_Flooding_yielding_vect(Lca lca, Lco lco);
  double& A_Sh_R_Net_UniformC_yielding_vect(Lca lca, Lco lco);
  SM_Tech_LoadResults_BuckTS& TSBucklingResults(Lca lca, Lco lco);

  // The intact (0), flooding (1) or uniform-cargo (2) element; any other
  // condition throws "Alarm: Undefined Pressure condition".
  SM_Tech_OneSidePressures& OneSideP_Formal_yielding_vect(Lca lca, Lco lco, PressureCond cond);
  double& w_R_Net_yielding_vect(Lca lca, Lco lco, PressureCond cond);
  double& A_Sh_R_Net_yielding_vect(Lca lca, Lco lco, PressureCond cond);

  // Zero the static (isStatic) or wave pressure of one side at the point and
  // clear that side's principal source; the point is checked first.
  void Reset_PressureLoadsIntact_yielding_vect(Lca lca, Lco lco, Point point, bool left, bool isStatic);
  void Reset_PressureLoadsFlooding_yielding_vect(Lca lca, Lco lco, Point point, bool left, bool isStatic);

  // The net profile over this span and the slenderness checks are those of
  // SM_Tech_StiffNetChecks; a span has no hull-girder net profile.
  double ratio_bend_Net_buck() const { return myratio_bend_Net_buck; }
  // The stiffener's required minimum web thickness t_R (to the nearest
  // 0.5 mm when round is true) over the web of the net profile.
  double ratio_t_Net_min(double t_R, const SM_Tech_Scantling& s, bool round) const;
  // The largest of the minimum-web, modulus, shear-area and bending buckling
  // ratios.
  double ratio_envelope_Net(double t_R, const SM_Tech_Scantling& s, double w_A, double A_A, bool round) const;

  // Governing requirements for local yielding, each the largest seen so far
  // with its formal pressure (an element of this record) and case.
  double myw_R_Net_Local_yield = 0.0;
  SM_Tech_OneSidePressures* mypOneSideP_w_Net_Local_yield = nullptr;
  Lca mylca_w_Net_Local_yield = SM_Tech::lca_None;
  Lco mylco_w_Net_Local_yield = SM_Tech::lco_None;
  PressureCond myPressureCond_w_Net_Local_yield = SM_Tech::PressureCond_None;
  double myA_Sh_R_Net_Local_yield = 0.0;
  SM_Tech_OneSidePressures* mypOneSideP_A_Sh_Net_Local_yield = nullptr;
  Lca mylca_A_Sh_Net_Local_yield = SM_Tech::lca_None;
  Lco mylco_A_Sh_Net_Local_yield = SM_Tech::lco_None;
  PressureCond myPressureCond_A_Sh_Net_Local_yield = SM_Tech::PressureCond_None;

  // Governing bending buckling ratio with its case and record (an element of
  // this record's buckling vector).
  double myratio_bend_Net_buck = 0.0;
  Lca mylca_bend_Net_buck = SM_Tech::lca_None;
  Lco mylco_bend_Net_buck = SM_Tech::lco_None;
  SM_Tech_LoadResults_BuckTS* mypBuck_bend_Net_buck = nullptr;
  // Why the buckling check of this span could not be made, in the
  // engineer's words; empty when it was made.
  std::string myBucklingCause;

  double myt_C = 0.0; // corrosion addition of the profile over this span, mm

private:
  template <class T> using Slots = std::vector<T>;
  template <class T> using PointSlots = std::array<Slots<T>, nbCalcPoints>;

  // The index of the point's vector, or the out-of-bounds failure.
  static int checkedPoint(Point point);

  PointSlots<SM_Tech_OneSidePressures> myOneSideUniformC;
  PointSlots<SM_Tech_LoadResults_P> myPressureIntact;
  PointSlots<SM_Tech_LoadResults_P> myPressureFlooding;
  Slots<SM_Tech_OneSidePLengths> myPLengthsUniformC;
  Slots<SM_Tech_LoadResults_PLengths> myPLengthsIntact;
  Slots<SM_Tech_LoadResults_PLengths> myPLengthsFlooding;
  std::array<SM_Tech_LoadResults_P, nbCalcPoints> mySpareP; // carried along, read by nothing
  Slots<SM_Tech_LoadResults_P> myFormalIntact;
  Slots<SM_Tech_LoadResults_P> myFormalFlooding;
  Slots<SM_Tech_OneSidePressures> myOneSideFormalIntact;
  Slots<SM_Tech_OneSidePressures> myOneSideFormalFlooding;
  Slots<SM_Tech_OneSidePressures> myOneSideFormalUniformC;
  Slots<double> myw_R_Intact;
  Slots<double> myw_R_Flooding;
  Slots<double> myw_R_UniformC;
  double mySpare_w = 0.0; // carried along, read by nothing
  Slots<double> myA_Sh_R_Intact;
  Slots<double> myA_Sh_R_Flooding;
  Slots<double> myA_Sh_R_UniformC;
  double mySpare_A_Sh = 0.0; // carried along, read by nothing
  Slots<SM_Tech_LoadResults_BuckTS> myBuckling;
};
