#pragma once
// The net-profile operations that the result records of longitudinal
// stiffeners and of transverse spans share. Record is the record class; it
// holds the profile's corrosion addition myt_C (mm) and the governing
// requirements myw_R_Net_Local_yield (mm3) and myA_Sh_R_Net_Local_yield
// (mm2). No data and no virtual operation of its own.

#include "ResultsShared.h"
#include "SM_Tech_Scantling.h"

class SM_Tech_Material;

template <class Record> class SM_Tech_StiffNetChecks
{
public:
  // Net profile of the gross profile s for local checks: the profile loses
  // myt_C, the attached plate t_c_plate (mm).
  SM_Tech_Scantling scantling_Net_Local(const SM_Tech_Scantling& s, double t_c_plate) const
  {
    return SM_Tech_Scantling::scantling_Net_Local(s, record().myt_C, t_c_plate);
  }
  double ratio_web_depth_thick(const SM_Tech_Scantling& s, double t_c_plate) const
  {
    return SM_Tech_Scantling::ratio_web_depth_thick(s, record().myt_C, t_c_plate);
  }
  double ratio_flange_breadth_thick(const SM_Tech_Scantling& s) const
  {
    return SM_Tech_Scantling::ratio_flange_breadth_thick(s, record().myt_C);
  }
  bool is_web_buckled(const SM_Tech_Scantling& s, double t_c_plate, SM_Tech_Material* material) const
  {
    return SM_Tech_Scantling::is_web_buckled(s, record().myt_C, t_c_plate, material);
  }
  bool is_flange_buckled(const SM_Tech_Scantling& s, SM_Tech_Material* material) const
  {
    return SM_Tech_Scantling::is_flange_buckled(s, record().myt_C, material);
  }

  // Required over actual; an exactly zero actual value throws.
  double ratio_w_Net_Local_yield(double w_A) const
  {
    return ResultsShared::ratio(record().myw_R_Net_Local_yield, w_A, "w_A_Net_Local_yield found == 0 in ratio_w_Net_Local_yield");
  }
  double ratio_A_Sh_Net_Local_yield(double A_A) const
  {
    return ResultsShared::ratio(record().myA_Sh_R_Net_Local_yield, A_A, "A_Sh_A_Net_Local_yield found == 0 in ratio_A_Sh_Net_Local_yield");
  }

protected:
  // Required minimum web thickness t_R (to the nearest 0.5 mm when round is
  // true) over the web of the net profile without deduction on the plate.
  double ratio_t_Net_min_of(double t_R, const SM_Tech_Scantling& s, bool round) const
  {
    return ResultsShared::ratio(ResultsShared::requirement(t_R, round), scantling_Net_Local(s, 0.0).tWeb(),
                                "myt_web_A_Net found == 0 in ratio_t_Net_min");
  }

private:
  const Record& record() const { return static_cast<const Record&>(*this); }
};
