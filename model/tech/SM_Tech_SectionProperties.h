#pragma once
// A section's own dimensions, material zones and weld data, held by value in
// the section.

#include "SM_Tech.h"

#include <cstdint>
#include <string>

class SM_Tech_Material;

class SM_Tech_SectionProperties
{
public:
  SM_Tech_SectionProperties() = default;
  SM_Tech_SectionProperties(const SM_Tech_SectionProperties&) = default;
  SM_Tech_SectionProperties& operator=(const SM_Tech_SectionProperties&) = default;
  virtual ~SM_Tech_SectionProperties() = default;

  void setName(const char* name) { myName = name ? name : ""; }

  std::string myName;
  double myLongLocation = 0.0;           // longitudinal location X, m
  double myD_mould = 0.0;                // moulded depth at the section, m
  double myD_topContMember = 0.0;        // depth at the top of continuous members, m
  double myBreadth = 0.0;                // breadth at the section, m
  SM_Tech_Material* myMatNeutral = nullptr; // material of the neutral-axis zone; not owned
  SM_Tech_Material* myMatDeck = nullptr;    // material of the deck zone; not owned
  SM_Tech_Material* myMatBottom = nullptr;  // material of the bottom zone; not owned
  double myBottomZtop = 0.0;             // top of the bottom zone, m
  double myNeutralZtop = 0.0;            // top of the neutral-axis zone, m
  double myToeAngleButtWeld = 0.0;       // deg
  double myToeAngleFilletWeld = 0.0;     // deg
  SM_Tech::optGrindType_e myOptGrindType = SM_Tech::optGrind_Default;
  SM_Tech::jointWeldType_e myJointWeldType = SM_Tech::DEFAULT;
  std::int32_t myState = 0;              // section state code of the section input
  double myStoolVolume = 0.0;            // m3
  double myHopperBreadth = 0.0;          // m
  double myHopper_h_BL = 0.0;            // hopper tank height above the base line, m
  std::int32_t myFlag = 0;               // section flag of the section input
};
