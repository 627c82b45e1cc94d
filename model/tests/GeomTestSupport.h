/*
 * Builds small geometry for tests and checks what comes out of it. The fixture's helpers turn
 * coordinates into registered points and join those into segments, the coordinate forms going
 * through the pointer forms. One macro matches the whole text of a thrown TextException, the other
 * compares a point's coordinates within a tolerance. Both report through non-fatal gtest checks,
 * so a test runs on after a mismatch.
 */
#pragma once
// Helpers shared by the plane-geometry tests: a registry emptied around each
// test, registered points and segments, and point comparisons.

#include "SM.h"
#include "SM_GeomYZ_ArcSegment.h"
#include "SM_GeomYZ_LineSegment.h"
#include "SM_GeomYZ_Point.h"
#include "TextException.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

// sin 60°: the height of an equilateral triangle of unit side.
inline const double s3 = std::sqrt(3.0) / 2.0;

class GeomTest : public ::testing::Test
{
protected:
  // Emptied before as well as after, so objects left by a test outside this fixture do not leak
  // in.
  void SetUp() override { SM::clean(); }
  void TearDown() override { SM::clean(); }

  static SM_GeomYZ_Point* pt(double y, double z) { return SM::createObj(SM_GeomYZ_Point(y, z)); }
  static SM_GeomYZ_LineSegment* line(SM_GeomYZ_Point* a, SM_GeomYZ_Point* b) { return SM::createObj(SM_GeomYZ_LineSegment(a, b)); }
  // Registers two new points on each call, so lines built this way never share an end point
  // object, even at equal coordinates. Use the pointer form when segments must share one.
  static SM_GeomYZ_LineSegment* line(double y1, double z1, double y2, double z2) { return line(pt(y1, z1), pt(y2, z2)); }
  static SM_GeomYZ_ArcSegment* arc(SM_GeomYZ_Point* a, SM_GeomYZ_Point* b, double r, bool left)
  {
    return SM::createObj(SM_GeomYZ_ArcSegment(a, b, r, left));
  }
  static SM_GeomYZ_ArcSegment* arc(double y1, double z1, double y2, double z2, double r, bool left)
  {
    return arc(pt(y1, z1), pt(y2, z2), r, left);
  }
};

// The text of the TextException that `statement` throws.
#define EXPECT_TEXT(statement, text)                                                                                   \
  do {                                                                                                                 \
    try {                                                                                                              \
      (void)(statement);                                                                                               \
      ADD_FAILURE() << "no exception from " #statement;                                                                \
    } catch (const TextException& e) {                                                                                 \
      EXPECT_EQ(std::string(e.what()), std::string(text));                                                            \
    }                                                                                                                  \
  } while (0)

// The expression is evaluated once into a local point, so a call that registers objects is safe to
// pass; its source text is printed with a mismatch.
#define EXPECT_POINT(p, y, z, tol)                                                                                     \
  do {                                                                                                                 \
    const SM_GeomYZ_Point _p = (p);                                                                                    \
    EXPECT_NEAR(_p.Y(), (y), (tol)) << #p;                                                                             \
    EXPECT_NEAR(_p.Z(), (z), (tol)) << #p;                                                                             \
  } while (0)
