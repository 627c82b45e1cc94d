// Values checked against their rule limit: red when broken, never a pass for
// a value or a limit that is not a number.
#include "HtmlMan_Composer.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace {
enum class Kind { Abs, Min, Max };

// The page is nothing but the placeholder, so the text returned is exactly what the composer put
// in its place.
QString checked(Kind kind, double value, double limit, bool anchors = false)
{
  QString page = "v";
  HtmlMan_Composer composer(page, anchors);
  switch (kind) {
  case Kind::Abs:
    composer.setValueAbsLimit("v", value, limit);
    break;
  case Kind::Min:
    composer.setValueMinLimit("v", value, limit);
    break;
  case Kind::Max:
    composer.setValueMaxLimit("v", value, limit);
    break;
  }
  return page;
}

const QString red = "<FONT COLOR='RED'>%1</FONT>";
const double notANumber = std::numeric_limits<double>::quiet_NaN();
} // namespace

TEST(LimitChecks, StrictComparisonsOfTheUnroundedNumbers)
{
  // A value equal to its limit passes. 1.004 against 1.0 is red although it prints as 1.00, and an
  // Abs limit of -235 counts by its magnitude, so 100 passes.
  const struct
  {
    Kind kind;
    double value, limit;
    QString expected;
  } cases[] = {
      {Kind::Max, 1.0, 1.0, "1.00"},
      {Kind::Max, 1.02, 1.0, red.arg("1.02")},
      {Kind::Max, 1.004, 1.0, red.arg("1.00")},
      {Kind::Abs, -250.0, 235.0, red.arg("-250.00")},
      {Kind::Abs, -235.0, 235.0, "-235.00"},
      {Kind::Abs, 100.0, -235.0, "100.00"},
      {Kind::Min, 9.5, 10.0, red.arg("9.50")},
      {Kind::Min, 10.0, 10.0, "10.00"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(checked(c.kind, c.value, c.limit), c.expected) << c.value << " " << c.limit;
}

TEST(LimitChecks, NotANumberIsNeverAPass)
{
  // Ordering comparisons with a NaN are false, so a check that only asked whether the limit is
  // exceeded would let one through. Both sides of the comparison are tried.
  for (Kind kind : {Kind::Abs, Kind::Min, Kind::Max}) {
    EXPECT_TRUE(checked(kind, notANumber, 1.0).startsWith("<FONT COLOR='RED'>"));
    EXPECT_TRUE(checked(kind, 1.0, notANumber).startsWith("<FONT COLOR='RED'>"));
  }
}

TEST(LimitChecks, AnchorValuesAreNeverRedAndANullPlaceholderChangesNothing)
{
  EXPECT_FALSE(checked(Kind::Max, 2.0, 1.0, true).contains("RED"));
  // Only the number is looked for, which leaves the markup around it free.
  EXPECT_TRUE(checked(Kind::Max, 2.0, 1.0, true).contains("2.00"));
  QString page = "v";
  HtmlMan_Composer composer(page, false);
  composer.setValueMaxLimit(nullptr, 2.0, 1.0);
  EXPECT_EQ(page, "v");
}

TEST(LimitChecks, NestedQueryArgument)
{
  // The equals sign comes out as &eq; and the value follows unchanged.
  EXPECT_EQ(toNestedQueryArg("lco", QString("__lco_NB_REF__")), "lco&eq;__lco_NB_REF__");
}
