#pragma once
// What the rule calculation finds for a transverse stiffener as a whole: its
// required minimum net web thickness and the spans that govern its checks.
// The per-span results are in each span's own record. Registered; the
// stiffener points to it without owning it.

#include "SM_Tech_Object.h"

class SM_Tech_TransvSpan;
class SM_Tech_TransvStiffener;

class SM_Tech_TransvStiffResults : public SM_Tech_Object
{
public:
  static constexpr const char* ClassName = "SM_Tech_TransvStiffResults";

  SM_Tech_TransvStiffResults() = default;
  // A copy has id 0; assignment keeps the target's id.
  SM_Tech_TransvStiffResults(const SM_Tech_TransvStiffResults&) = default;
  SM_Tech_TransvStiffResults& operator=(const SM_Tech_TransvStiffResults&) = default;
  ~SM_Tech_TransvStiffResults() override = default;

  // Whether the web (flange) of the stiffener's net profile is too slender
  // over any of its spans, each span with its own corrosion addition and
  // attached plating. They work on the stiffener passed and read nothing of
  // this record. A stiffener without material fails; one without spans has
  // nothing buckled.
  bool is_web_buckled(SM_Tech_TransvStiffener* stiffener) const;
  bool is_flange_buckled(SM_Tech_TransvStiffener* stiffener) const;

  double myt_web_R_Net_min = 0.0; // required minimum net web thickness, mm
  // The spans (not owned) that govern the section-modulus, shear-area and
  // minimum-web-thickness checks.
  SM_Tech_TransvSpan* mypSpan_w_A_Net_Local = nullptr;
  SM_Tech_TransvSpan* mypSpan_Ash_A_Net_Local = nullptr;
  SM_Tech_TransvSpan* mypSpan_t_Web_Net_Local = nullptr;
};
