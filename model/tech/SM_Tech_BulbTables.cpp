// Bulb flat tables: plain rows of (hw mm, tw mm, area cm2, centre of gravity
// above the heel cm, inertia about it cm4).
//
// Only sizes whose three section values are known from the published tables
// are listed. A size that is not listed is no error: its profile is computed
// as the equivalent angle, so a missing row costs accuracy, never a result.

#include "SM_Tech_BulbTables.h"

namespace SM_Tech_BulbTables {
const SM_Tech_BulbData DIN[] = {
    {60, 4, 3.58, 3.82, 12.2},
    {200, 10, 25.6, 11.9, 1020},
    {430, 21, 120, 26.1, 21950},
    {0, 0, 0, 0, 0},
};

const SM_Tech_BulbData AFNOR[] = {
    {80, 5, 5.71, 5.02, 35.5},
    {430, 17, 107, 27.4, 19490},
    {0, 0, 0, 0, 0},
};

// Where the BS and DIN series list the same size, the BS row carries the DIN
// values (the areas of 140 x 7, 280 x 13, 320 x 14 and 340 x 15 excepted).
const SM_Tech_BulbData BS[] = {
    {140, 6.5, 11.7, 8.37, 228}, {200, 10, 25.6, 11.9, 1020}, {220, 9, 26.8, 13.6, 1296}, {430, 20, 115, 26.3, 21180}, {0, 0, 0, 0, 0},
};

const SM_Tech_BulbData JIS[] = {
    {180, 9.5, 21.06, 10.51, 671},
    {200, 10, 25.23, 11.84, 997},
    {230, 11, 31.98, 13.64, 1680},
    {250, 12, 38.13, 14.9, 2360},
    {0, 0, 0, 0, 0},
};

const SM_Tech_BulbData* table(SM_Tech::bulbStandard_e standard)
{
  switch (standard) {
  case SM_Tech::bulb_DIN:
    return DIN;
  case SM_Tech::bulb_AFNOR:
    return AFNOR;
  case SM_Tech::bulb_BS:
    return BS;
  case SM_Tech::bulb_JIS:
    return JIS;
  default:
    return nullptr;
  }
}
} // namespace SM_Tech_BulbTables
