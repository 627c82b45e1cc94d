#pragma once
// Section moduli of the hull girder: actual gross and net, and those the rules
// require. Moduli in m3, heights in m, inertia in m4.

#include "SM_Tech_Object.h"

#include <string>

class SM_Tech_SectionModuliResults : public SM_Tech_Object
{
public:
  SM_Tech_SectionModuliResults() = default;
  // A copy has id 0; assignment keeps the target's id.
  SM_Tech_SectionModuliResults(const SM_Tech_SectionModuliResults&) = default;
  SM_Tech_SectionModuliResults& operator=(const SM_Tech_SectionModuliResults&) = default;
  ~SM_Tech_SectionModuliResults() override = default;

  // Rules over actual gross modulus.
  double ratio_RGross_Z_AB() const;
  double ratio_RGross_Z_AD() const;
  double ratio_RGross_Z_AT() const;
  // Rules over actual net modulus.
  double ratio_Z_AB() const;
  double ratio_Z_AD() const;
  double ratio_Z_AT() const;
  // Net over gross modulus.
  double ratio_NetGross_Z_AB() const;
  double ratio_NetGross_Z_AD() const;
  double ratio_NetGross_Z_AT() const;
  // Rules moment of inertia over the actual one.
  double ratio_I_y(double actual) const;

  // Actual gross modulus at bottom, deck, top of continuous members.
  double myZ_AB_Gross = 0.0;
  double myZ_AD_Gross = 0.0;
  double myZ_AT_Gross = 0.0;
  double myZ_R_MIN_k1 = 0.0; // minimum rules modulus for k = 1
  double myZ_R_MIN_AB = 0.0;
  double myZ_R_MIN_AD = 0.0;
  double myZ_R_MIN_AT = 0.0;
  // Required by the design still-water moment: hogging / sagging (H / S),
  // intact / flooded (I / F).
  double myZ_R_Deck_Yield_H_I = 0.0;
  double myZ_R_Bottom_Yield_H_I = 0.0;
  double myZ_R_Top_Yield_H_I = 0.0;
  double myZ_R_Deck_Yield_S_I = 0.0;
  double myZ_R_Bottom_Yield_S_I = 0.0;
  double myZ_R_Top_Yield_S_I = 0.0;
  double myZ_R_Deck_Yield_H_F = 0.0;
  double myZ_R_Bottom_Yield_H_F = 0.0;
  double myZ_R_Top_Yield_H_F = 0.0;
  double myZ_R_Deck_Yield_S_F = 0.0;
  double myZ_R_Bottom_Yield_S_F = 0.0;
  double myZ_R_Top_Yield_S_F = 0.0;
  // Rules modulus at bottom, deck, top.
  double myZ_R_AB = 0.0;
  double myZ_R_AD = 0.0;
  double myZ_R_AT = 0.0;
  // Heights of the bottom, deck and top points of the moduli.
  double myz_B = 0.0;
  double myz_D = 0.0;
  double myz_T = 0.0;
  double myI_R_y = 0.0; // rules moment of inertia
  // Actual net modulus at bottom, deck, top.
  double myZ_AB_Net = 0.0;
  double myZ_AD_Net = 0.0;
  double myZ_AT_Net = 0.0;
  // Why the run could not find an actual modulus (the input to mend, in the
  // engineer's words), empty when it was found; the modulus then reads 0,
  // which is no result.
  std::string myZ_AB_GrossCause, myZ_AD_GrossCause, myZ_AT_GrossCause;
  std::string myZ_AB_NetCause, myZ_AD_NetCause, myZ_AT_NetCause;
};
