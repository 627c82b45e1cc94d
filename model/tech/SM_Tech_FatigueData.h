#pragma once
// Fatigue description of a longitudinal stiffener: its structural detail and
// welds. Stored and copied here; the fatigue check interprets them.

#include "SM_Tech.h"
#include "SM_Tech_Object.h"

class SM_Tech_LongStiffener;

class SM_Tech_FatigueData : public SM_Tech_Object
{
public:
  SM_Tech_FatigueData() = default;
  SM_Tech_FatigueData(const SM_Tech_LongStiffener* owner, double b, SM_Tech::detailType_e detailType,
                      SM_Tech::jointWeldType_e jointWeldType, SM_Tech::optGrindType_e optGrindType, double km, bool isWatertight,
                      double xf);
  // Copies every field, the owner included; the id of a copy is 0.
  SM_Tech_FatigueData(const SM_Tech_FatigueData&) = default;
  SM_Tech_FatigueData& operator=(const SM_Tech_FatigueData&) = default;
  ~SM_Tech_FatigueData() override = default;

  const SM_Tech_LongStiffener* myOwner = nullptr; // not owned
  // Distance from the web's centre line to the flange edge on the short side
  // of an asymmetric flange, mm; 0 for a symmetric flange.
  double my_b = 0.0;
  SM_Tech::detailType_e myDetailType = SM_Tech::detailType_e(0); // number of the structural detail
  SM_Tech::jointWeldType_e myJointWeldType = SM_Tech::DEFAULT;
  SM_Tech::optGrindType_e myOptGrindType = SM_Tech::optGrind_Default;
  double myKm = 0.0; // factor km of the detail
  bool myIsWatertight = false;
  double myXf = 0.0; // distance x_f along the span used by the fatigue stress
};
