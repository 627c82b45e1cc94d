#pragma once
// The small section of the old-database tests, as its records.

#include "KespRecords.h"

// A box open at the centre line, with a girder and a stringer that cross it:
//
//   4 (0,5) ---- 6 ---------- 3 (10,5)   panel 4 deck: 3, 6 (copy), 4
//                |            |
//                8 ---------- 7 (10,2)   panel 5 stringer: 7, 8
//                |            |
//   1 (0,0) ---- 5 ---------- 2 (10,0)   panel 1 bottom: 1, 5 (copy), 2
//
// Panel 2, the side: 2, 7 (copy), 3. Panel 3, the girder: 5, 8 (copy), 6.
inline KespRecords boxSection()
{
  KespRecords r;
  r.name("MIDSHIP FR. 120");
  r.point(1, 1, 0.0f, 0.0f);
  r.point(2, 1, 10.0f, 0.0f);
  r.point(3, 1, 10.0f, 5.0f);
  r.point(4, 1, 0.0f, 5.0f);
  r.point(5, 2, 5.0f, 0.0f);
  r.point(6, 2, 5.0f, 5.0f);
  r.point(7, 2, 10.0f, 2.0f);
  r.point(8, 2, 5.0f, 2.0f);
  r.panel(1, {{1}, {5, 1}, {2}}, "BOTTOM");
  r.panel(2, {{2}, {7, 2}, {3}}, "SIDE");
  r.panel(3, {{5}, {8, 1}, {6}}, "GIRDER");
  r.panel(4, {{3}, {6, 2}, {4}}, "DECK");
  r.panel(5, {{7}, {8}}, "STRINGER");
  return r;
}
