// The bulkhead program's standard drawing scale for the printed page, and
// the sorting of the value lists its checks build.

#include "BhaTools.h"
#include "Outils.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace {
// A page of 102 cm by 102 cm: 1 m of paper each way inside its 2 cm
// margins, so that the drawing's extent in metres is its ratio.
constexpr double Page = 102.0;

// Every standard scale from 1:0.001 to 1:10^7, ascending.
std::vector<double> standardScales()
{
  std::vector<double> scales;
  for (int k = -5; k <= 5; ++k)
    for (double base : {15.0, 20.0, 25.0, 100.0 / 3.0, 50.0, 100.0})
      scales.push_back(base * std::pow(10.0, k));
  std::sort(scales.begin(), scales.end());
  return scales;
}

// The index of the standard scale nearest to n, and whether it is n (to a
// float's precision).
bool isStandard(double n, std::size_t& index)
{
  const std::vector<double> scales = standardScales();
  for (std::size_t i = 0; i < scales.size(); ++i)
    if (std::fabs(n - scales[i]) <= 1e-5 * scales[i]) {
      index = i;
      return true;
    }
  return false;
}
} // namespace

TEST(BhaToolsScale, RoundsTheRatioUpToAStandardScale)
{
  const struct
  {
    double pageWidth, pageHeight;
    float width, height;
    int symmetry;
    double scale;
    const char* what;
  } cases[] = {
      {Page, Page, 133.6f, 0.01f, 1, 150.0, "ratio 133.6 normalises to 13.36 and rounds to 15"},
      {Page, Page, 15.0f, 0.01f, 1, 15.0, "a normalised ratio of exactly 15 keeps 15"},
      {Page, Page, 15.01f, 0.01f, 1, 20.0, "one just above 15 takes 20"},
      {Page, Page, 100.0f, 0.01f, 1, 100.0, "exactly 100 stays"},
      {Page, Page, 30.0f, 0.01f, 1, 100.0 / 3.0, "the third"},
      {Page, Page, 12.0f, 0.01f, 1, 15.0, "a ratio between 10 and 14 takes 15"},
      {Page, Page, 1.2f, 0.01f, 1, 1.5, "small ratios are scaled up by decades"},
      {Page, Page, 700.0f, 0.01f, 1, 1000.0, "large ratios are scaled down by decades"},
      {Page, Page, 267.2f, 0.01f, 0, 150.0, "a half section is scaled on half its width"},
      {Page, Page, 267.2f, 0.01f, 2, 150.0, "so is a thin walled structure"},
      {Page, Page, 1.0f, 60.0f, 1, 100.0, "a tall drawing is scaled on its height"},
      {52.0, Page, 40.0f, 0.01f, 1, 100.0, "the usable width is the page width less 2 cm"},
      {Page, Page, 0.01f, 99.0f, 1, 100.0, "the usable height is the page height less 2 cm"},
      {Page, Page, 0.01f, 100.0f, 1, 100.0, "a drawing that exactly fills the usable height fits"},
  };
  for (const auto& c : cases)
    EXPECT_NEAR(BhaTools::FitDrawingScale(c.pageWidth, c.pageHeight, c.width, c.height, c.symmetry), c.scale, 1e-4 * c.scale) << c.what;
}

TEST(BhaToolsScale, IsTheSmallestStandardScaleAtWhichTheDrawingFits)
{
  // An A3 page in landscape and in portrait, drawings of every size.
  const std::vector<double> scales = standardScales();
  for (const auto& page : {std::pair{42.0, 29.7}, std::pair{29.7, 42.0}})
    for (float width : {0.3f, 2.7f, 14.0f, 23.5f, 41.0f, 180.0f})
      for (float height : {0.05f, 1.9f, 12.0f, 17.3f, 66.0f})
        for (int symmetry : {0, 1, 2}) {
          const double usableWidth = (page.first - 2.0) / 100.0;
          const double usableHeight = (page.second - 2.0) / 100.0;
          const double drawn = symmetry == 1 ? width : 0.5 * width;
          const double needed = std::max(drawn / usableWidth, height / usableHeight);
          const double n = BhaTools::FitDrawingScale(page.first, page.second, width, height, symmetry);
          std::size_t i = 0;
          ASSERT_TRUE(isStandard(n, i)) << n << " for " << width << " x " << height;
          EXPECT_GE(n, needed * (1.0 - 1e-5)) << "the drawing must fit: " << width << " x " << height << " sym " << symmetry;
          ASSERT_GT(i, 0u);
          EXPECT_LT(scales[i - 1], needed * (1.0 + 1e-5))
              << "a smaller standard scale would fit: " << width << " x " << height << " sym " << symmetry;
        }
}

TEST(BhaToolsScale, IsPositiveForADrawingWithoutExtent)
{
  const struct
  {
    double pageWidth, pageHeight;
    float width, height;
    double scale;
    const char* what;
  } cases[] = {
      {Page, Page, 0.0f, 50.0f, 50.0, "no width: scaled on the height"},
      {Page, Page, -3.0f, 50.0f, 50.0, "a negative width counts as none"},
      {Page, Page, 0.0f, 0.0f, 100.0, "no extent at all"},
      {Page, Page, -1.0f, -1.0f, 100.0, "a negative extent"},
      {Page, Page, std::nanf(""), std::nanf(""), 100.0, "an extent that is not a number"},
      {2.0, 2.0, 40.0f, 30.0f, 100.0, "a page with no room inside its margins"},
  };
  for (const auto& c : cases)
    EXPECT_NEAR(BhaTools::FitDrawingScale(c.pageWidth, c.pageHeight, c.width, c.height, 1), c.scale, 1e-4 * c.scale) << c.what;
  // A width that is 0 once halved for a half section is no width either.
  EXPECT_NEAR(BhaTools::FitDrawingScale(Page, Page, 0.0f, 0.3f, 0), 1.0 / 3.0, 1e-5);
}

TEST(BhaToolsValueLists, SortAscendingUnlessTheFlagIsZeroOrNegative)
{
  const struct
  {
    std::optional<int> flag;
    std::vector<double> sorted;
  } cases[] = {{std::nullopt, {1, 2, 3}}, {1, {1, 2, 3}}, {2, {1, 2, 3}}, {0, {3, 2, 1}}, {-1, {3, 2, 1}}};
  for (const auto& c : cases) {
    std::vector<double> values{3, 1, 2};
    Outils::SortValues(values, c.flag);
    EXPECT_EQ(values, c.sorted) << (c.flag ? *c.flag : 99);
  }
  // The checks sort numbers as numbers and texts as texts.
  using Value = std::variant<double, std::string>;
  std::vector<Value> numbers{10.0, 9.0, 100.0};
  Outils::SortValues(numbers);
  EXPECT_EQ(numbers, (std::vector<Value>{9.0, 10.0, 100.0}));
  std::vector<Value> texts{std::string("10"), std::string("9"), std::string("100")};
  Outils::SortValues(texts);
  EXPECT_EQ(texts, (std::vector<Value>{std::string("10"), std::string("100"), std::string("9")}));
}
