#pragma once
// The builder of each of the 47 views of the "Sketcher 2D" tab, by view id:
// the structure views (0 to 6 and 46), the pressure view (7), the check and
// result views (8 to 44) and the ultimate-strength zones (45).

#include "SK2D_SectionViewBldr.h"

// A new builder for the view id (the caller owns it); null outside 0 to 46.
SK2D_AbstractViewBldr* SK2D_MakeViewBldr(int id, const SK2D_SectionViewBldr::ShipData& shipData);
