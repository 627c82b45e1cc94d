#pragma once
// Hull-girder loads at the section: still-water and wave moments and shear
// forces (moments in kN.m, forces in kN).

#include "SM_Tech_Object.h"

#include <vector>

class SM_Tech_HullGirderLoadsResults : public SM_Tech_Object
{
public:
  SM_Tech_HullGirderLoadsResults();
  // A copy has id 0; assignment keeps the target's id.
  SM_Tech_HullGirderLoadsResults(const SM_Tech_HullGirderLoadsResults&) = default;
  SM_Tech_HullGirderLoadsResults& operator=(const SM_Tech_HullGirderLoadsResults&) = default;
  ~SM_Tech_HullGirderLoadsResults() override = default;

  // Design wave moments and shear forces factored for the flooded (F) and the
  // reduced (P) checks.
  double M_WV_H_F() const { return 0.8 * myM_WV_H_Design; }
  double M_WV_S_F() const { return 0.8 * myM_WV_S_Design; }
  double Q_WV_Pos_F() const { return 0.8 * myQ_WV_Pos_Rule; }
  double Q_WV_Neg_F() const { return 0.8 * myQ_WV_Neg_Rule; }
  double M_WV_H_P() const { return 0.4 * myM_WV_H_Design; }
  double M_WV_S_P() const { return 0.4 * myM_WV_S_Design; }

  // Still-water moment, hogging and sagging: builder's proposal at the
  // section's location, preliminary at the location and at midship, design.
  double myM_SW_H_BsdAtX = 0.0;
  double myM_SW_S_BsdAtX = 0.0;
  double myM_SW_H_PrelimAtX = 0.0;
  double myM_SW_S_PrelimAtX = 0.0;
  double myM_SW_H_Prelim = 0.0;
  double myM_SW_S_Prelim = 0.0;
  double myM_SW_H_Design = 0.0;
  double myM_SW_S_Design = 0.0;
  // Design vertical wave moment at the section.
  double myM_WV_H_Design = 0.0;
  double myM_WV_S_Design = 0.0;
  double myM_WH_Rule = 0.0;          // maximum horizontal wave moment (scantling draught)
  std::vector<double> myM_WH_Lco;    // horizontal wave moment per loading condition, f_p = 1.0
  double myQ_SW_Design = 0.0;        // design vertical shear force
  double myQ_WV_Pos_Rule = 0.0;      // rules vertical wave shear force, positive
  double myQ_WV_Neg_Rule = 0.0;      // and negative
  double myQ_Tot_Perm = 0.0;         // total permissible vertical shear force
  double myQ_SW_Pos_Perm = 0.0;      // permissible still-water shear force, positive
  double myQ_SW_Neg_Perm = 0.0;      // and negative
  double myM_WV_H_fp05 = 0.0;        // vertical wave moment with f_p = 0.5, hogging
  double myM_WV_S_fp05 = 0.0;        // and sagging
  std::vector<double> myM_WH_Lco_fp05;    // as myM_WH_Lco with f_p = 0.5
  std::vector<double> myM_SW_Fatigue_Lco; // still-water moment for fatigue per loading condition
};
