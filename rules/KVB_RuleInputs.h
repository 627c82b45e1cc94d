#pragma once
// The values of the ship and of the section that the rule managers read:
// taken from the basic ship data and the section once, with the draughts
// checked once, and handed to every manager of a rule run. A manager built
// on its own builds its own from the same two objects.
//
// A plain value: once built nothing updates it from the ship data, and no
// manager writes into it.

#include "SM_Tech.h"

#include <array>
#include <cstdint>

class SM_BSD;
class SM_Tech_Section;

class KVB_RuleInputs
{
public:
  // One value per loading condition (SM_Tech::extLoadingCond_e): full load
  // homogeneous, full load alternate, normal ballast, heavy ballast.
  using PerLoadingCond = std::array<double, SM_Tech::nbLoadingConds>;

  // How the draughts are checked, and the texts that report it: a negative
  // draught is refused with `negative`, a draught of exactly 0 is warned of
  // with its own text, the scantling draught first, then heavy and normal
  // ballast. A null text leaves that check out.
  struct DraughtChecks
  {
    const char* negative = nullptr;
    const char* zeroScantling = nullptr;
    const char* zeroHeavyBallast = nullptr;
    const char* zeroNormalBallast = nullptr;
  };

  // Throws "Pointer to tech section not initialized in KVB_Manager" when
  // either is null, then checks the draughts as `checks` says.
  KVB_RuleInputs(const SM_BSD* bsd, const SM_Tech_Section* section, const DraughtChecks& checks);

  // The refusal of a missing ship data or section, shared with the managers
  // that are handed their inputs.
  static void requireShipAndSection(const SM_BSD* bsd, const SM_Tech_Section* section);

  // From the basic ship data.
  double L = 0.0;                  // rule length, m
  double C_B = 0.0;                // block coefficient
  double V = 0.0;                  // contractual speed, knots
  double T_S = 0.0;                // scantling draught, m
  double T_B_HB = 0.0;             // heavy ballast draught, m
  double T_B_NB = 0.0;             // normal ballast draught, m
  double D_F = 0.0;                // freeboard depth, m
  double M_H = 0.0;                // grab mass, t
  std::int32_t serviceFeature = 0; // additional service feature: 0 BC-A, 1 BC-B, 2 BC-C

  // Per loading condition: the draught (T_S, T_S, T_B_NB, T_B_HB), and the
  // given metacentric height and roll radius of gyration (full load twice,
  // then normal and heavy ballast), m.
  PerLoadingCond T_LC{};
  PerLoadingCond GM_given{};
  PerLoadingCond k_r_given{};

  // From the section.
  double x = 0.0;            // longitudinal position of the section, m
  double B = 0.0;            // breadth of the section, m
  double D = 0.0;            // moulded depth of the section, m
  double deckHighestZ = 0.0; // highest point of the decks above the base line, m
};
