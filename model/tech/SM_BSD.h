#pragma once
// Basic ship data: identification texts, main dimensions, draughts, stability
// and hull-girder data, notations. Numeric fields are read and written
// directly by the project input and the rule library.

#include "SM_Tech.h"

#include <cstdint>
#include <string>

class SM_BSD
{
public:
  SM_BSD() = default;
  SM_BSD(const SM_BSD&) = default;
  SM_BSD& operator=(const SM_BSD&) = default;
  virtual ~SM_BSD() = default;

  void setShipName(const char* text) { myShipName = text ? text : ""; }
  void setShipBuilder(const char* text) { myShipBuilder = text ? text : ""; }
  void setImoNumber(const char* text) { myImoNumber = text ? text : ""; }
  void setShipFlag(const char* text) { myShipFlag = text ? text : ""; }
  void setHullNumber(const char* text) { myHullNumber = text ? text : ""; }
  void setDescription(const char* text) { myDescription = text ? text : ""; }
  void setRI(const char* text) { myRI = text ? text : ""; }

  std::string myShipName;
  std::string myShipBuilder;
  std::string myImoNumber;
  std::string myShipFlag;
  std::string myHullNumber;
  std::string myDescription;
  std::string myRI;

  double myL = 0.0;                // scantling length L, m
  double myB = 0.0;                // moulded breadth B, m
  double myD_strength = 0.0;       // depth at the strength deck, m
  double myD_freeboard = 0.0;      // moulded depth, m
  double myD_topContMember = 0.0;  // depth at the top of continuous members, m
  double myT_S = 0.0;              // full-load (scantling) draught, m
  double myT_B_NB = 0.0;           // normal-ballast draught, m
  double myT_B_HB = 0.0;           // heavy-ballast draught, m
  double myCB = 0.0;               // block coefficient
  double myV = 0.0;                // contractual speed, knots
  double myGM_FL = 0.0;            // metacentric height, full load, m
  double myk_r_FL = 0.0;           // roll radius of gyration, full load, m
  double myGM_NB = 0.0;            // metacentric height, normal ballast, m
  double myk_r_NB = 0.0;           // roll radius of gyration, normal ballast, m
  double myGM_HB = 0.0;            // metacentric height, heavy ballast, m
  double myk_r_HB = 0.0;           // roll radius of gyration, heavy ballast, m
  double myHoldRegLocAft = 0.0;    // aft end of the hold region, m
  double myHoldRegLocFore = 0.0;   // fore end of the hold region, m
  double myM_SW_H = 0.0;           // still-water bending moment, hogging, kN.m
  double myM_SW_S = 0.0;           // still-water bending moment, sagging, kN.m
  std::int32_t myShipBehaviour = 0; // 0 hogging and sagging, 1 sagging only, 2 hogging only
  double myMinM_SW_H = 0.0;        // minimum still-water bending moment, hogging, kN.m
  double myM_WV_H = 0.0;           // vertical wave bending moment, hogging, kN.m
  double myM_WV_S = 0.0;           // vertical wave bending moment, sagging, kN.m
  double myExtra1 = 0.0;
  double myExtra2 = 0.0;
  double myExtra3 = 0.0;
  double myExtra4 = 0.0;
  // 1 cargo, 2 container ship, 3 ro-ro, 4 passenger ferry, 5 passenger ship,
  // 6 oil tanker, 7 bulk carrier, 8 liquefied gas carrier, 9 chemical carrier,
  // 10 tanker, 11 dredger, 12 hopper dredger, 13 split hopper dredger,
  // 14 fishing vessel, 15 launch, 16 sea-going launch, 17 yacht,
  // 18 tug or pusher, 19 supply vessel, 20 ore carrier, 21 combination carrier
  std::int32_t myServiceNotation = 0;
  static constexpr std::int32_t BulkCarrier = 7;
  // The name of a service notation as the ship data show it, blank-padded
  // to 19 characters; null for a code outside 1 to 21.
  static const char* serviceNotationText(std::int32_t code)
  {
    static const char* const texts[] = {"CARGO              ", "CONTAINERSHIP      ", "RORO               ", "PASSENGERFERRY     ",
                                        "PASSENGERSHIP      ", "OILTANKER          ", "BULKCARRIER        ", "LIQUEFIEDGASCARRIER",
                                        "CHEMICALCARRIER    ", "TANKER             ", "DREDGER            ", "HOPPERDREDGER      ",
                                        "SPLITHOPERDREDGER  ", "FISHINGVESSEL      ", "LAUNCH             ", "SEAGOINGLAUNCH     ",
                                        "YACHT              ", "TUGPUSHER          ", "SUPPLYVESSEL       ", "ORECARRIER         ",
                                        "COMBINATIONCARRIER "};
    return code >= 1 && code <= 21 ? texts[code - 1] : nullptr;
  }
  std::int32_t myAdditionalServiceFeature = 0; // 0 BC-A, 1 BC-B, 2 BC-C
  std::int32_t myNavigationNotation = 0;       // 1 unrestricted, 2 summer, 3 tropical, 4 coastal, 5 sheltered
  double myGrabMass = 0.0;                     // grab mass of the GRAB notation, t
  SM_Tech::bulbStandard_e myBulbStd = SM_Tech::bulb_None;
  std::int32_t myMainMaterialType = 0; // 1 steel, 2 aluminium
};
