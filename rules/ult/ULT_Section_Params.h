#pragma once
// Section-wide data of the ultimate-strength calculation, taken from the
// section and its net hull girder results (mm, N/mm2, mm3, mm4).

struct ULT_Section_Params
{
  double D_mould = 0.0;     // moulded depth, mm
  double R_eH_Deck = 0.0;   // minimum yield stress of the deck material
  double R_eH_Bottom = 0.0; // minimum yield stress of the bottom material
  double E_Deck = 0.0;      // Young's modulus of the deck material
  double E_Bottom = 0.0;    // Young's modulus of the bottom material
  double Z_AD = 0.0;        // net section modulus at deck, mm3
  double Z_AB = 0.0;        // net section modulus at bottom, mm3
  double I_CG_y = 0.0;      // net inertia about the horizontal axis, mm4 (carried, not used)
};
