// The pieces of the colour maps: hue ramps, colour lists, generators, the
// assigners, legend reduction and the value labels.

#include "GuiTextException.h"
#include "OffscreenApplication.h"
#include "Pres_ValueLabels.h"
#include "SK2D_ColorMapScales.h"
#include "SK2D_ColorSets.h"
#include "SM_Tech_Material.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <vector>

namespace {
// Reduces colours to their hues, which is what the ramps vary. For a gray, hsvHue() gives -1.
std::vector<int> hues(SK2D_ColorList colours)
{
  std::vector<int> result;
  for (const QColor& c : colours)
    result.push_back(c.hsvHue());
  return result;
}

template <class Ramp> std::vector<int> rampHues(int count)
{
  // One ramp object serves the whole run, since each call moves it on to the next hue. The count
  // given here must be the number of calls, because it decides which hues are picked.
  Ramp ramp{count, 0};
  SK2D_ColorList colours;
  for (int i = 0; i < count; ++i)
    colours.append(ramp());
  return hues(colours);
}

// The text of each row is its own index, so after a reduction texts() tells exactly which rows are
// left.
SK2D_Legend legendOfSize(int n)
{
  SK2D_Legend legend;
  for (int i = 0; i < n; ++i)
    legend.append({"#000000", QString::number(i)});
  return legend;
}

std::vector<int> texts(const SK2D_Legend& legend)
{
  std::vector<int> result;
  for (const auto& row : legend)
    result.push_back(row.second.toInt());
  return result;
}
} // namespace

TEST(HueRamps, RunsEndOnTheLastHueOfTheirTable)
{
  // The expected hues fit entry (i + 1) * 12 / count - 1 of the twelve listed for count 12. For
  // count 3 these are entries 3, 7 and 11, so 60, 180 and 230; for count 1 it is entry 11, the
  // last hue and not the first.
  EXPECT_EQ(rampHues<Pres_RedBlueHueRamp>(1), (std::vector<int>{230}));
  EXPECT_EQ(rampHues<Pres_BlueRedHueRamp>(1), (std::vector<int>{0}));
  EXPECT_EQ(rampHues<Pres_RedBlueHueRamp>(2), (std::vector<int>{120, 230}));
  EXPECT_EQ(rampHues<Pres_BlueRedHueRamp>(2), (std::vector<int>{120, 0}));
  EXPECT_EQ(rampHues<Pres_RedBlueHueRamp>(3), (std::vector<int>{60, 180, 230}));
  EXPECT_EQ(rampHues<Pres_BlueRedHueRamp>(3), (std::vector<int>{180, 60, 0}));
  EXPECT_EQ(rampHues<Pres_RedBlueHueRamp>(12), (std::vector<int>{22, 40, 52, 60, 75, 120, 165, 180, 191, 202, 215, 230}));
  // A ramp made for no colours can still be called and gives hue 0.
  Pres_RedBlueHueRamp none{0, 0};
  EXPECT_EQ(none().hsvHue(), 0);
  // Only the hue varies along a ramp; saturation and value stay at 255.
  const QColor c = Pres_BlueRedHueRamp{4, 0}();
  EXPECT_EQ(c.hsvSaturation(), 255);
  EXPECT_EQ(c.value(), 255);
}

TEST(ColorScale, UnknownPathsAreLightGrayAndAnEmptyPathThrows)
{
  SK2D_ColorScale scale;
  EXPECT_EQ(scale.colorOf("SM_Tech_Strake/1"), QColor(Qt::lightGray));
  EXPECT_TRUE(scale.legend().isEmpty());
  // An unknown path is normal and gets the fallback colour, while an empty one counts as an error
  // of the caller.
  EXPECT_THROW(scale.colorOf(""), GuiTextException);
  QMap<std::string, QColor> first{{"a/1", Qt::red}};
  QMap<std::string, QColor> second{{"b/2", Qt::blue}};
  scale.setColors(first, legendOfSize(2));
  // The second call replaces colours and legend instead of adding to them: "a/1" falls back to
  // light gray and the legend goes from two rows to one.
  scale.setColors(second, legendOfSize(1));
  EXPECT_EQ(scale.colorOf("a/1"), QColor(Qt::lightGray));
  EXPECT_EQ(scale.colorOf("b/2"), QColor(Qt::blue));
  EXPECT_EQ(scale.legend().size(), 1);
}

TEST(ColorScale, ReducedLegendsKeepEveryStepAndTheLastRow)
{
  struct Case
  {
    unsigned max;
    int size;
    // Indices of the rows that must be left, in order.
    std::vector<int> kept;
  };
  // Where a legend is longer than max, every second row stays, plus the last one if the step
  // misses it. With max 9, 20 rows leave 0, 2 to 18 and then 19, eleven in all, so max decides
  // whether to thin out and is no hard upper limit. A legend of exactly max rows is left alone,
  // and a max of 0 must not break the step.
  const Case cases[] = {
      {9, 17, {0, 2, 4, 6, 8, 10, 12, 14, 16}},
      {9, 20, {0, 2, 4, 6, 8, 10, 12, 14, 16, 18, 19}},
      {3, 4, {0, 2, 3}},
      {0, 4, {0, 2, 3}},
      {1, 4, {0, 2, 3}},
      {3, 3, {0, 1, 2}},
      {0, 2, {0, 1}},
      {9, 9, {0, 1, 2, 3, 4, 5, 6, 7, 8}},
  };
  for (const Case& c : cases) {
    SK2D_ColorScale scale;
    QMap<std::string, QColor> colours{{"a/1", Qt::red}};
    scale.setColors(colours, legendOfSize(c.size));
    scale.reduceLegend(c.max);
    EXPECT_EQ(texts(scale.legend()), c.kept) << c.max << " of " << c.size;
    // Reducing concerns the legend only; the colours of the items stay.
    EXPECT_EQ(scale.colorOf("a/1"), QColor(Qt::red));
  }
}

TEST(ColorLists, HoldTheirColoursInOrder)
{
  const SK2D_ColorList defaults = Pres_DefaultColorList();
  // Stops before the indexing below if the list is shorter than expected.
  ASSERT_EQ(defaults.size(), 27);
  EXPECT_EQ(defaults[0], QColor::fromHsv(230, 255, 150));
  EXPECT_EQ(defaults[9], QColor::fromHsv(230, 95, 255));
  EXPECT_EQ(defaults[26], QColor::fromHsv(320, 255, 255));
  const SK2D_ColorList materials = Pres_MaterialColorList();
  ASSERT_EQ(materials.size(), 7);
  EXPECT_EQ(materials[5], QColor(128, 128, 0));
  EXPECT_EQ(Pres_FatigueDetailColorList().size(), 22);
  EXPECT_EQ(Pres_FatigueDetailColorList()[19], QColor::fromHsv(0, 255, 255));
}

TEST(RatioGenerator, PutsRatiosInTheirBands)
{
  _Pres_ZP2DRatio_ColorSetGenerator generator;
  // The next double above the bound. It proves that the bound itself belongs to the band below:
  // 1.0 is still in (0.975; 1.0], and the next value is already in "> 1.0".
  const double justAbove1 = std::nextafter(1.0, 2.0);
  const double justAboveHalf = std::nextafter(0.5, 1.0);
  // Each band includes its upper bound, so 0.96 and 0.95 differ, as do the value just above 0.5
  // and 0.5 itself. NaN lands in the lowest band: comparisons with it are false, so it exceeds no
  // bound.
  const std::pair<double, QColor> cases[] = {{justAbove1, QColor(255, 0, 0)},
                                             {1.0, QColor(164, 80, 80)},
                                             {0.96, QColor(128, 128, 0)},
                                             {0.95, QColor(255, 255, 0)},
                                             {0.9, QColor(0, 255, 0)},
                                             {0.85, QColor(0, 128, 0)},
                                             {0.8, QColor(0, 255, 255)},
                                             {justAboveHalf, QColor(0, 255, 255)},
                                             {0.5, QColor(0, 0, 255)},
                                             {0.0, QColor(0, 0, 255)},
                                             {std::numeric_limits<double>::quiet_NaN(), QColor(0, 0, 255)}};
  for (const auto& [ratio, colour] : cases)
    EXPECT_EQ(generator.colorOf(ratio), colour) << ratio;
  // A negative ratio is refused, whereas NaN is accepted.
  EXPECT_THROW(generator.colorOf(-0.1), GuiTextException);
  const SK2D_Legend legend = generator.legend();
  // One row for each band, from the highest to the lowest; the generator lists them whether or not
  // a value fell into them.
  ASSERT_EQ(legend.size(), 8);
  EXPECT_EQ(legend[0], qMakePair(QString("#ff0000"), QString("> 1.0")));
  EXPECT_EQ(legend[1], qMakePair(QString("#a45050"), QString("(0.975; 1.0]")));
  EXPECT_EQ(legend[7], qMakePair(QString("#0000ff"), QString::fromUtf8("\u2264 0.5")));
}

TEST(PercentGenerator, PutsWholePercentsInTheirFields)
{
  _Pres_PercentValueFields_ColorSetGenerator generator;
  // 0 and 100 have fields of their own. Between them the field is value / 10 + 1 in whole numbers:
  // 9 gives 1, 10 gives 2 and 99 gives 10.
  const std::pair<double, int> cases[] = {{0, 0}, {1, 1}, {9, 1}, {10, 2}, {99, 10}, {100, 11}};
  // The twelve fields take the full red to blue ramp in order, so a field number is also an index
  // into this list.
  const SK2D_ColorList ramp = [] {
    Pres_RedBlueHueRamp r{12, 0};
    SK2D_ColorList l;
    for (int i = 0; i < 12; ++i)
      l.append(r());
    return l;
  }();
  for (const auto& [value, field] : cases)
    EXPECT_EQ(generator.colorOf(value), ramp[field]) << value;
  // 0.5 lies inside the range but in no field, as the fields start at whole percents, and gives
  // black. Values outside 0 to 100 throw instead.
  EXPECT_EQ(generator.colorOf(0.5), QColor(0, 0, 0));
  EXPECT_THROW(generator.colorOf(101), GuiTextException);
  EXPECT_THROW(generator.colorOf(-1), GuiTextException);
  const SK2D_Legend legend = generator.legend();
  ASSERT_EQ(legend.size(), 12);
  EXPECT_EQ(legend[0].second, "0 %");
  EXPECT_EQ(legend[1].second, "1% to 9%");
  EXPECT_EQ(legend[11].second, "100%");
}

TEST(FatigueDetailGenerator, GivesEachDetailTypeItsColourAndListsAllRows)
{
  _Pres_FatigueDBG_ColorSetGenerator generator;
  EXPECT_EQ(generator.colorOf(0), QColor::fromHsv(230, 255, 150));
  EXPECT_EQ(generator.colorOf(21), QColor::fromHsv(320, 255, 255));
  // Types outside 0 to 21 give black here and do not throw, unlike colorAt() with an index past
  // the list.
  EXPECT_EQ(generator.colorOf(22), QColor(0, 0, 0));
  EXPECT_EQ(generator.colorOf(-1), QColor(0, 0, 0));
  const SK2D_Legend legend = generator.legend();
  ASSERT_EQ(legend.size(), 22);
  EXPECT_EQ(legend.front().second, "DT_NONE");
  EXPECT_EQ(legend.back().second, "DT_21");
}

TEST(PosCodeGenerator, LegendListsTheCodesHandedOut)
{
  // Two walls share a code, one code is negative and one is 0, to show how each is coloured and
  // listed.
  QMap<std::string, double> walls{{"SM_Tech_Wall/1", 1}, {"SM_Tech_Wall/2", 1}, {"SM_Tech_Wall/3", -4}, {"SM_Tech_Wall/4", 0}};
  _Pres_PosCode_ColorSetGenerator generator;
  SK2D_ColorScale scale;
  // The extra parentheses keep the commas inside the braces from splitting the macro's argument.
  EXPECT_TRUE((Pres_Static_ColorAssigner{&walls, &scale, &generator}()));
  const SK2D_ColorList defaults = Pres_DefaultColorList();
  // A positive code takes the colour at code - 1, so code 1 takes entry 0. Code -4 takes entry 25,
  // near the end of the list, and 0 gets black.
  EXPECT_EQ(scale.colorOf("SM_Tech_Wall/1"), defaults[0]);
  EXPECT_EQ(scale.colorOf("SM_Tech_Wall/3"), defaults[25]);
  EXPECT_EQ(scale.colorOf("SM_Tech_Wall/4"), QColor(0, 0, 0));
  // Four walls give two rows: code 1 is listed once and code 0 not at all. The generator notes the
  // codes as it colours them, so the legend has to be asked for after the assignment.
  ASSERT_EQ(scale.legend().size(), 2);
  EXPECT_EQ(scale.legend()[0], qMakePair(defaults[0].name(), QString("Keel Plate")));
  EXPECT_EQ(scale.legend()[1], qMakePair(defaults[25].name(), QString("Stool")));
}

TEST(StaticAssigner, EmptyTableGivesTheGeneratorsLegend)
{
  QMap<std::string, double> none;
  _Pres_ZP2DRatio_ColorSetGenerator generator;
  SK2D_ColorScale scale;
  // An empty table is a success here, with no colours and the full legend. The numerical assigner
  // returns false in the same case.
  EXPECT_TRUE((Pres_Static_ColorAssigner{&none, &scale, &generator}()));
  EXPECT_TRUE(scale.colors().isEmpty());
  EXPECT_EQ(scale.legend().size(), 8);
}

TEST(NumericalAssigner, ColoursDistinctValuesInAscendingOrder)
{
  QMap<std::string, double> strakes{{"SM_Tech_Strake/1", 12.5}, {"SM_Tech_Strake/2", 10.0}, {"SM_Tech_Strake/3", 12.5}};
  SK2D_ColorScale scale;
  // The last argument picks the ramp: 1 ends at hue 230, 2 ends at hue 0, and other values such as
  // 3 throw. Two distinct values make a run of two, so 10 takes hue 120 and 12.5 hue 230, shared
  // by both strakes that have it.
  EXPECT_TRUE((Pres_NumericalValueDriven_ColorAssigner{&strakes, &scale, {}, 1}()));
  EXPECT_EQ(scale.colorOf("SM_Tech_Strake/2").hsvHue(), 120);
  EXPECT_EQ(scale.colorOf("SM_Tech_Strake/1").hsvHue(), 230);
  EXPECT_EQ(scale.colorOf("SM_Tech_Strake/3").hsvHue(), 230);
  ASSERT_EQ(scale.legend().size(), 2);
  EXPECT_EQ(scale.legend()[0].second, "10");
  EXPECT_EQ(scale.legend()[1].second, "12.5");

  // The values differ only past the digits shown in the legend. They still count as two, so there
  // are two rows with the same text "12" and two colours.
  QMap<std::string, double> close{{"a/1", 12.0000001}, {"a/2", 12.0000002}};
  SK2D_ColorScale twelve;
  Pres_NumericalValueDriven_ColorAssigner{&close, &twelve, {}, 2}();
  ASSERT_EQ(twelve.legend().size(), 2);
  EXPECT_EQ(twelve.legend()[0].second, "12");
  EXPECT_EQ(twelve.legend()[1].second, "12");
  EXPECT_EQ(twelve.colorOf("a/2").hsvHue(), 0);

  QMap<std::string, double> none;
  SK2D_ColorScale untouched;
  // With no values there is nothing to spread the ramp over, so the call reports false.
  EXPECT_FALSE((Pres_NumericalValueDriven_ColorAssigner{&none, &untouched, {}, 1}()));
  EXPECT_THROW((Pres_NumericalValueDriven_ColorAssigner{&strakes, &untouched, {}, 3}()), GuiTextException);
}

TEST(TextAssigner, StartsTheColoursAgainAfterTheLastOne)
{
  QMap<std::string, QString> materials;
  // Eight materials, ST235 to ST242, against a list of seven colours, so that the last one has to
  // start the list again.
  for (int i = 0; i < 8; ++i)
    materials.insert("SM_Tech_Strake/" + std::to_string(i), QString("ST%1").arg(235 + i));
  SK2D_ColorScale scale;
  EXPECT_TRUE((Pres_TextDriven_ColorAssigner{&materials, &scale, Pres_MaterialColorList()}()));
  ASSERT_EQ(scale.legend().size(), 8);
  // The eighth text has index 7, and 7 modulo 7 is 0, so it shares red with ST235 but keeps its
  // own row.
  EXPECT_EQ(scale.legend()[7], qMakePair(QColor(Qt::red).name(), QString("ST242")));
  EXPECT_EQ(scale.colorOf("SM_Tech_Strake/7"), QColor(Qt::red));
  EXPECT_EQ(scale.colorOf("SM_Tech_Strake/1"), QColor(Qt::green));
  SK2D_ColorScale untouched;
  // An empty colour list leaves nothing to repeat, so the result is false instead of an index into
  // an empty list.
  EXPECT_FALSE((Pres_TextDriven_ColorAssigner{&materials, &untouched, {}}()));
}

TEST(GeneratorBase, ColourIndexPastTheListThrows)
{
  _Pres_FatigueDBG_ColorSetGenerator generator;
  // 21 is the last index of the 22 colours and 22 the first one past them.
  EXPECT_EQ(generator.colorAt(21), Pres_FatigueDetailColorList()[21]);
  EXPECT_THROW(generator.colorAt(22), GuiTextException);
}

TEST(ValueLabels, ScantlingBracketAndMaterialTexts)
{
  // The first argument selects the prefix: 1 gives F, 2 gives B, 4 gives T and 0 none. Only the T
  // text adds the second pair of sizes; for B the 30 is left out.
  EXPECT_EQ(_Pres_ScantlingLabel(1, 200, 12, 0, 0).text(), "F-200x12");
  EXPECT_EQ(_Pres_ScantlingLabel(4, 400, 12, 150, 15).text(), "T-400x12-150x15");
  EXPECT_EQ(_Pres_ScantlingLabel(0, 100, 10, 0, 0).text(), "100x10");
  EXPECT_EQ(_Pres_ScantlingLabel(2, 200, 11.5, 30, 0).text(), "B-200x11.5");

  // With 0 as first argument one text stands for both ends, so the lengths must be equal or one of
  // them 0.
  EXPECT_EQ(_Pres_BracketLengthLabel(0, 0.5, 0.5).text(), "0.5 (Both ends)");
  EXPECT_EQ(_Pres_BracketLengthLabel(0, 0.5, 0).text(), "0.5 (One end)");
  EXPECT_EQ(_Pres_BracketLengthLabel(0, 0, 0.4).text(), "0.4 (One end)");
  EXPECT_EQ(_Pres_BracketLengthLabel(1, 0.7, 0).text(), "0.7");
  // With 2 the text stays empty even though lengths are given.
  EXPECT_EQ(_Pres_BracketLengthLabel(2, 0.7, 0.3).text(), "");
  // Two different lengths cannot share one text, and two zeros mean there is no bracket to label,
  // so both throw. With 1, a second length beside the first is refused too, even an equal one.
  EXPECT_THROW(_Pres_BracketLengthLabel(0, 0.5, 0.6), GuiTextException);
  EXPECT_THROW(_Pres_BracketLengthLabel(0, 0, 0), GuiTextException);
  EXPECT_THROW(_Pres_BracketLengthLabel(1, 0.5, 0.5), GuiTextException);

  SM_Tech_Material steel;
  // Type 1 puts ST before the yield stress. The material below keeps its default type and shows
  // the bare number.
  steel.myType = 1;
  steel.myR_eH = 315;
  EXPECT_EQ(_Pres_MaterialLabel(&steel).text(), "ST315");
  SM_Tech_Material unknown;
  // The fraction is cut off, not rounded: 235.9 becomes 235.
  unknown.myR_eH = 235.9;
  EXPECT_EQ(_Pres_MaterialLabel(&unknown).text(), "235");
  EXPECT_THROW(_Pres_MaterialLabel(nullptr), GuiTextException);
}

TEST(FatigueLife, WholeYearsUpToFifty)
{
  // Years are cut to whole ones, so 0.4 gives 0 and 23.9 gives 23. Exactly 50 is still written as
  // a number, and anything above it as "50+".
  EXPECT_EQ(Pres_FatigueLifeText(0.4), "0");
  EXPECT_EQ(Pres_FatigueLifeText(23.9), "23");
  EXPECT_EQ(Pres_FatigueLifeText(50), "50");
  EXPECT_EQ(Pres_FatigueLifeText(50.01), "50+");
  // NaN is not less than or equal to 50, so it ends up with the long lives.
  EXPECT_EQ(Pres_FatigueLifeText(std::numeric_limits<double>::quiet_NaN()), "50+");
}
