#pragma once
// Section tables of hot-rolled bulb flats, one per standard series. These
// rows are the system's one source of bulb data: the lookups of
// SM_Tech_Scantling read them, and the suite's bulb table files are written
// from them.

#include "SM_Tech.h"

// One size of bulb flat.
struct SM_Tech_BulbData
{
  double hw;      // web height, mm
  double tw;      // web thickness, mm
  double area;    // cm2
  double hcg;     // height of the centre of gravity above the heel, cm
  double inertia; // about the horizontal axis through the centre of gravity, cm4
};

namespace SM_Tech_BulbTables {
// Rows in ascending order of hw, then tw, ended by a record whose hw is 0.0.
extern const SM_Tech_BulbData DIN[];
extern const SM_Tech_BulbData AFNOR[];
extern const SM_Tech_BulbData BS[];
extern const SM_Tech_BulbData JIS[];

// The table of a standard that has one (DIN, AFNOR, BS, JIS), else null.
const SM_Tech_BulbData* table(SM_Tech::bulbStandard_e standard);
} // namespace SM_Tech_BulbTables
