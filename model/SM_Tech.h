#pragma once
// Enumerations, constants and numeric helpers shared by the whole model and
// the rule library. Per-load-case results are vectors of 48 elements, indexed
// load case * 4 + loading condition (see SM_Tech::slot).

#include <cstdint>

class SM_Tech
{
public:
  SM_Tech& operator=(const SM_Tech&) = default;

  static const double my_g;         // gravity acceleration, m/s2
  static const double my_rho_H2O;   // sea-water density, t/m3
  static const double my_t_reserve; // thickness reserve added to net thicknesses, mm

  // Dynamic load case.
  enum extLoadCase_e : std::int32_t {
    lca_H1 = 0,
    lca_H2 = 1,
    lca_F1 = 2,
    lca_F2 = 3,
    lca_R1_PortWea = 4,
    lca_R1_PortLee = 5,
    lca_R2_PortWea = 6,
    lca_R2_PortLee = 7,
    lca_P1_PortWea = 8,
    lca_P1_PortLee = 9,
    lca_P2_PortWea = 10,
    lca_P2_PortLee = 11,
    lca_None = 12 // no governing load case yet; never a valid index
  };

  // Loading condition.
  enum extLoadingCond_e : std::int32_t {
    lco_FL_H = 0, // full load homogeneous
    lco_FL_A = 1, // full load alternate
    lco_NB = 2,   // normal ballast
    lco_HB = 3,   // heavy ballast
    lco_None = 4
  };

  // Fatigue load case.
  enum extLoadCaseFat_e : std::int32_t {
    lcaFat_H = 0,
    lcaFat_F = 1,
    lcaFat_R_Wea = 2,
    lcaFat_R_Lee = 3,
    lcaFat_P_Wea = 4,
    lcaFat_P_Lee = 5
  };

  enum pressureCond_e : std::int32_t { Intact = 0, Flooding = 1, UniformC = 2, PressureCond_None = 3 };

  // Which pressure a view shows: the static part, the dynamic part or their
  // total.
  enum pressureType_e : std::int32_t { PressureType_Static = 0, PressureType_Dynamic = 1, PressureType_Total = 2, PressureType_None = 3 };

  // Calculation point k of a transverse span lies at the fraction k/7 of it.
  enum calcPoint_e : std::int32_t { calcPoint_0 = 0, calcPoint_1, calcPoint_2, calcPoint_3, calcPoint_4, calcPoint_5, calcPoint_6 };

  // Kind of analysis for which accelerations and pressures are taken: 2 is
  // fatigue, every other value yielding.
  enum analysisType_e : std::int32_t { Analysis_Fatigue = 2, Analysis_Yielding = 3 };

  // What part of the hull a wall belongs to; no other value has a meaning.
  enum positionCode_e : std::int32_t {
    pos_TransvWTBulkhead = -5,
    pos_Stool = -4,
    pos_SecondaryMember = -3,
    pos_PrimaryMember = -2,
    pos_Undefined = 0,
    pos_KeelPlate = 1,
    pos_Bottom = 2,
    pos_Bilge = 3,
    pos_SideShell = 4,
    pos_SheerStrake = 5,
    pos_UpperDeckWeather = 6,
    pos_UpperDeckNotWeather = 7,
    pos_TrunkDeck = 8,
    pos_LowerDeck = 9,
    pos_InnerBottom = 10,
    pos_DoubleBottomGirder = 11,
    pos_InnerSide = 12,
    pos_SideGirder = 13,
    pos_Keelson = 14,
    pos_WTBulkhead = 15,
    pos_WashBulkhead = 16,
    pos_CellularKey = 17,
    pos_HopperWellBulkhead = 18,
    pos_SolidBarKeel = 19,
    pos_GarboardPlate = 20,
    pos_MarginPlate = 21,
    pos_Miscellaneous = 22,
    pos_VerticalCorrugation = 23
  };

  // Profile type of a stiffener's scantling.
  enum scantlingType_e : std::int32_t {
    scant_None = 0,
    scant_Flat = 1,
    scant_Bulb = 2,
    scant_Angle = 3,
    scant_T = 4,
    scant_NoProfile = 5,
    scant_TVariant = 6,
    scant_Flanged = 20
  };

  // Deck load kind: carried from the input, interpreted by no model operation.
  enum deckLoadType_e : std::int32_t {};

  // Number of a structural fatigue detail, stored as a plain number.
  enum detailType_e : std::int32_t {};

  // Standard series of a bulb flat.
  enum bulbStandard_e : std::int32_t { bulb_None = 0, bulb_DIN = 1, bulb_AFNOR = 2, bulb_BS = 3, bulb_JIS = 4, bulb_Other = 5 };

  // Kind of welded joint of a fatigue detail.
  enum jointWeldType_e : std::int32_t {
    DEFAULT = 0,
    BUTT_PARA_FUL = 1,
    BUTT_PARA_PAR = 2,
    BUTT_PERP_FUL = 3,
    BUTT_PERP_PAR = 4,
    T_PARA = 5,
    T_PERP_WEL = 6,
    T_PERP_CON = 7,
    CRUCI_FUL = 8,
    CRUCI_PAR = 9
  };

  // Weld-toe treatment.
  enum optGrindType_e : std::int32_t { optGrind_Default = 0, optGrind_Ground = 1, optGrind_NotGround = 2 };

  static constexpr int nbLoadCases = 12;
  static constexpr int nbLoadingConds = 4;
  static constexpr int nbSlots = nbLoadCases * nbLoadingConds;

  // Index of a per-load-case result vector.
  static constexpr int slot(extLoadCase_e lca, extLoadingCond_e lco) { return lca * nbLoadingConds + lco; }
  static constexpr int slotFat(extLoadCaseFat_e lcaFat, extLoadingCond_e lco) { return lcaFat * nbLoadingConds + lco; }

  // 1.0 for x >= 0 (0 and not-a-number included), -1.0 below.
  static double sign(double x);
  static double abs(double x);
  static double sqrt_abs(double x);

  // Nearest integer, halves towards plus infinity, computed in round-to-nearest
  // mode whatever mode the caller runs in.
  static std::int32_t round_int(double x);
  // Up to, or to the nearest, multiple of 0.5; values already within 0.00005
  // of a multiple are returned unchanged.
  static double roundup05(double x);
  static double roundnear05(double x);

  static extLoadCaseFat_e extLca_To_extLcaFat(extLoadCase_e lca);
  // side 1 or 2
  static extLoadCase_e extLcaFat_To_extLca(extLoadCaseFat_e lcaFat, unsigned side);

private:
  SM_Tech() = delete;
};
