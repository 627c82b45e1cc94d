// The texts of the bulkhead model's enumerations, and no text beyond them.

#include "BhaConstantes.h"

#include <gtest/gtest.h>

using namespace BhaConstantes;

// Codes 0 to 7 are the known kinds. The two rows after them, 8 and -1, lie just outside either end
// and must give a text without characters, not a missing value as the other name functions do.
TEST(BhaConstantes, EveryObjectKindHasItsTextAndOthersTheEmptyOne)
{
  const std::pair<int, const char*> cases[] = {{0, "Bulkhead Arrangement"},
                                               {1, "Bulkhead"},
                                               {2, "Node"},
                                               {3, "Primary supporting members"},
                                               {4, "Ordinary Stiffener"},
                                               {5, "Corrugation"},
                                               {6, "Strake band"},
                                               {7, "Compartment"},
                                               {8, ""},
                                               {-1, ""}};
  for (const auto& [kind, text] : cases)
    EXPECT_EQ(ObjectKindName(kind), text) << kind;
}

TEST(BhaConstantes, TypesSidesAndOrientationsHaveTheirTexts)
{
  // These functions return an optional, and an optional without a value never equals a text, so
  // each comparison also proves that the code is known.
  EXPECT_EQ(BulkheadTypeName(0), "Single skin");
  EXPECT_EQ(BulkheadTypeName(1), "Double skin");
  EXPECT_EQ(BulkheadTypeName(2), "Corrugated");
  EXPECT_EQ(CompartmentSideName(0), "Forward compartment");
  EXPECT_EQ(CompartmentSideName(1), "Aftward compartment");
  EXPECT_EQ(OrientationName(0), "Horizontal");
  EXPECT_EQ(OrientationName(1), "Vertical");
}

// Tries the first code past the end of each list, 3 for the types and 2 for the sides and
// orientations, and -1 for types and orientations.
TEST(BhaConstantes, AnUnknownCodeGivesNoValueRatherThanAnEmptyText)
{
  EXPECT_FALSE(BulkheadTypeName(3).has_value());
  EXPECT_FALSE(BulkheadTypeName(-1).has_value());
  EXPECT_FALSE(OrientationName(-1).has_value());
  EXPECT_FALSE(OrientationName(2).has_value());
  EXPECT_FALSE(CompartmentSideName(2).has_value());
}
