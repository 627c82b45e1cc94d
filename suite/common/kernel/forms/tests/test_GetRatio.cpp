/*
 * Checks how the ratio window's choice and the ratios of a run become the colour of a strake,
 * plate panel, stiffener or transverse span. RatioFixture holds a small ship with its ratios;
 * choose sets the criterion, colour asks RatioColour for the result, and band gives the colour
 * expected. A result of -1 means that the ratio view gives the element no colour. Many tests
 * change the fixture between checks, so later expectations depend on the changes above them.
 */
#include "GetRatio.h"

#include "BsdRecord.h"

#include <gtest/gtest.h>
#include <string>

namespace {
// One panel with two strakes (the first with two elementary plate panels)
// and two stiffeners of group 1, each with a result entry; no option of the
// ratio window chosen yet.
struct RatioFixture
{
  BsdRecord ship;
  SectionRecord section;
  RuleRunResults results;
  RatioResults ratios;
  ViewOptions view;
  RatioView ratioView;
  RatioWindow window;

  RatioFixture()
  {
    // At 200 the ship is above the 65 m limit, so its buckling ratios count until a test lowers
    // the value.
    ship.Sd[1] = 200.0f;
    section.NPanels = 1;
    section.CurPanel = 1;
    // Lists are numbered from 1 and element 0 is unused, hence a size of 2 for one panel and of 3
    // for two strakes.
    section.Panels.resize(2);
    PanelRecord& panel = section.Panels[1];
    SuiteList::resize(panel.NStrake, panel.Strakes, 2);
    panel.CurStrake = 1;
    results.Shear.resize(2);
    results.Panels.resize(2);
    auto& elements = results.Shear[1].Elements;
    elements.resize(4);
    elements[1].Kind = 3;
    elements[2].Kind = 5;
    // Elements and stiffener results point at each other: element 2 names stiffener 1, and
    // stiffener 1 names element 2 below. Both sides must be changed together.
    elements[2].Group = 1;
    elements[2].Stiffener = 1;
    elements[3].Kind = 5;
    elements[3].Group = 1;
    elements[3].Stiffener = 2;
    auto& strakes = results.Panels[1].Strakes;
    strakes.resize(3);
    strakes[1].Items.resize(3);
    strakes[1].Items[1] = {1, 2, 0};
    strakes[1].Items[2] = {1, 1, 0};
    auto& stiffeners = results.Panels[1].Stiffeners;
    stiffeners.resize(3);
    stiffeners[1].Kind = 1;
    stiffeners[1].Element = 2;
    stiffeners[2].Kind = 1;
    stiffeners[2].Element = 3;

    // The figures are spread over the bands so that a wrong criterion mostly shows as a wrong
    // colour: 0.96 falls in band 5, 0.82 in band 2, 1.2 in band 7, 0.91 in band 4, 0.99 in band 6
    // and 0.88 in band 3.
    PanelRatios p;
    p.Strakes.resize(3);
    p.Strakes[1].Sigma = 0.7f;
    p.Strakes[1].Tau = 0.96f;
    p.Strakes[1].ThicknessLoad = 0.6f;
    p.Strakes[1].ThicknessMini = 0.82f;
    p.Strakes[1].BucklingNormal = 1.2f;
    p.Strakes[1].GoverningCase = 2;
    p.Strakes[1].Panels.resize(3);
    p.Strakes[1].Panels[1].ThicknessLoad = 0.91f;
    p.Strakes[1].Panels[1].Buckling[2] = 0.99f;
    p.Stiffeners.resize(3);
    p.Stiffeners[1].Sigma = 0.4f;
    p.Stiffeners[1].NetModulus = 0.88f;
    p.Stiffeners[1].Buckling[3] = 1.5f;
    p.Stiffeners[1].GoverningCase = 3;
    // Stiffener 2 is skipped from the start; a test that wants a colour for it must clear this
    // first.
    p.Stiffeners[2].Skip = 1;
    p.Transverse.resize(2);
    p.Transverse[1].Spans.resize(2);
    // In member order: net modulus, net shear area, minimum thickness. The largest, 0.86, is the
    // shear area and falls in band 3.
    p.Transverse[1].Spans[1] = {0.3f, 0.86f, 0.1f};
    ratios.Panels.resize(2);
    ratios.Panels[1] = p;
  }

  void choose(int family, int option)
  {
    window.Family = family;
    // Clears the earlier choice, so that exactly one option is set; the first chosen one would
    // otherwise win. Option must be 0 to 7, and 0 is the family's "All".
    window.Options.assign(8, false);
    window.Options[static_cast<std::size_t>(option)] = true;
  }

  std::int32_t colour(int kind, int a, int b)
  {
    // The panel is fixed at 1. For a strake, a is its number; for a stiffener, b is its number.
    return GetRatio::RatioColour(ship, section, results, ratios, view, ratioView, window, kind, 1, a, b);
  }
  // Converted to the signed type RatioColour returns, which needs the sign for its -1.
  std::int32_t band(int b) const { return static_cast<std::int32_t>(window.BandColours[static_cast<std::size_t>(b)]); }
};
} // namespace

TEST(GetRatio, BandsAreBoundedAboveByTheirLimit)
{
  // A limit belongs to the band below it: 0.8 is still band 1 and 1.0 still band 6, while 1.0001
  // is over the rule and falls in band 7. Negative ratios go to band 0.
  const struct
  {
    float ratio;
    int band;
  } cases[] = {{-3.0f, 0}, {0.0f, 0}, {0.5f, 0}, {0.5001f, 1}, {0.8f, 1}, {0.85f, 2}, {0.9f, 3},
               {0.95f, 4}, {0.975f, 5}, {0.99f, 6}, {1.0f, 6}, {1.0001f, 7}, {40.0f, 7}};
  for (const auto& c : cases)
    EXPECT_EQ(GetRatio::Band(c.ratio), c.band) << c.ratio;
}

TEST(GetRatio, TheLegendHoldsTheEightBandsWithTheirLimits)
{
  ViewOptions view;
  GetRatio::LoadColourLegend(view, RatioWindow());
  ASSERT_EQ(view.Legend.size(), 8u);
  EXPECT_EQ(view.Legend[0].Text, "0 - 0.5");
  EXPECT_EQ(view.Legend[6].Text, "0.975 - 1");
  // The escaped bytes are the infinity sign in UTF-8.
  EXPECT_EQ(view.Legend[7].Text, "1 - \xE2\x88\x9E");
  // Red is in the lowest byte: in 0x66B200 it is 0x00, green is 0xB2 or 178, and blue is 0x66 or
  // 102.
  EXPECT_EQ(view.Legend[2].Color, 0x66B200u); // (0, 178, 102)
  EXPECT_EQ(view.Legend[7].Color, 0x3333CCu); // (204, 51, 51)
}

TEST(GetRatio, TheCodeIsTheFamilyAndTheFirstChosenOption)
{
  RatioFixture f;
  f.window.Family = 2;
  f.window.Options = {false, false, true, true};
  EXPECT_EQ(GetRatio::SelectedRatioOption(f.window), 2);
  // The code is a hundred times the family plus the option, so family 2 with option 2 gives 202.
  // The detailed view adds 1000, as in 1200 below.
  EXPECT_EQ(GetRatio::CriterionCode(f.window, f.ratioView), 202);
  f.window.Options.assign(4, false);
  EXPECT_EQ(GetRatio::CriterionCode(f.window, f.ratioView), 200) << "no option chosen: the family's All";
  f.window.DetailedVisible = true;
  f.window.DetailedChosen = true;
  EXPECT_EQ(GetRatio::CriterionCode(f.window, f.ratioView), 1200);
  f.ratioView.Detailed = true;
  f.window.DetailedVisible = false;
  // Called for its effect on the ratio view; the code it returns does not matter here.
  GetRatio::CriterionCode(f.window, f.ratioView);
  EXPECT_FALSE(f.ratioView.Detailed) << "a hidden detailed option clears the flag";
  f.window.FirstOptionEnabled = false;
  // A disabled first option gives no criterion at all, whatever the family.
  EXPECT_EQ(GetRatio::CriterionCode(f.window, f.ratioView), -1);
  f.window.FirstOptionEnabled = true;
  f.window.Family = -1;
  EXPECT_EQ(f.colour(GetRatio::Strake, 1, 0), -1);
}

TEST(GetRatio, StrakesTakeTheBandOfTheirCriterion)
{
  RatioFixture f;
  f.choose(0, 0); // hull girder, All: sigma, and tau only with shear in the run
  // Tau is 0.96 but the run did not check shear, so sigma alone counts: 0.7 is band 1. With shear
  // switched on below, 0.96 is the larger and gives band 5.
  EXPECT_EQ(f.colour(GetRatio::Strake, 1, 0), f.band(1));
  f.ratios.ShearInHullGirder = true;
  EXPECT_EQ(f.colour(GetRatio::Strake, 1, 0), f.band(5));
  f.choose(1, 0); // local, All: buckling from 65 m on
  // The largest of 0.6, 0.82 and 1.2 is the buckling ratio, band 7. At 60 m it drops out and 0.82
  // leaves band 2.
  EXPECT_EQ(f.colour(GetRatio::Strake, 1, 0), f.band(7));
  f.ship.Sd[1] = 60.0f;
  EXPECT_EQ(f.colour(GetRatio::Strake, 1, 0), f.band(2)) << "a ship below 65 m ignores the buckling ratios";
  f.choose(1, 1);
  EXPECT_EQ(f.colour(GetRatio::Strake, 1, 0), f.band(1));
  EXPECT_EQ(f.view.Legend.size(), 8u) << "the legend is loaded on the first colouring";
}

TEST(GetRatio, TheDetailedViewColoursPanelsNotStrakes)
{
  RatioFixture f;
  f.choose(1, 1);
  f.window.DetailedVisible = f.window.DetailedChosen = true;
  EXPECT_EQ(f.colour(GetRatio::Strake, 1, 0), -1);
  // The plate panel has its own load ratio of 0.91, band 4, where its strake has 0.6, band 1; the
  // result shows which of the two was read.
  EXPECT_EQ(f.colour(GetRatio::Epp, 1, 1), f.band(4));
  f.choose(1, 3); // buckling of the strake's governing case 2
  EXPECT_EQ(f.colour(GetRatio::Epp, 1, 1), f.band(6));
  // The panel still holds a computed 0.99 for case 2, but without a governing case it is not
  // picked. Buckling figures that were not computed are treated differently, as a later test
  // shows.
  f.ratios.Panels[1].Strakes[1].GoverningCase = 0;
  EXPECT_EQ(f.colour(GetRatio::Epp, 1, 1), f.band(0)) << "no governing case reads 0";
  f.choose(1, 0);
  EXPECT_EQ(f.colour(GetRatio::Epp, 1, 1), -1) << "code 1100 colours nothing";
}

TEST(GetRatio, StiffenersAndTransverseSpans)
{
  RatioFixture f;
  f.choose(2, 0); // all stiffener criteria, with the buckling of case 3
  // The governing case selects Buckling[3], and its 1.5 outweighs the net modulus of 0.88. With
  // case 5 below, no buckling figure is selected and 0.88 gives band 3.
  EXPECT_EQ(f.colour(GetRatio::Stiffener, 1, 1), f.band(7));
  f.ratios.Panels[1].Stiffeners[1].GoverningCase = 5;
  EXPECT_EQ(f.colour(GetRatio::Stiffener, 1, 1), f.band(3)) << "a case outside 1 to 4 leaves buckling out";
  f.choose(2, 3);
  // The governing case is still 5 from above, so buckling alone has no figure to colour by.
  EXPECT_EQ(f.colour(GetRatio::Stiffener, 1, 1), -1);
  EXPECT_EQ(f.colour(GetRatio::Stiffener, 1, 2), -1) << "skipped";
  EXPECT_EQ(f.colour(GetRatio::Stiffener, 1, 0), -1) << "no stiffener number";
  f.choose(0, 2); // hull girder tau: no stiffener has one
  EXPECT_EQ(f.colour(GetRatio::Stiffener, 1, 1), -1);
  f.choose(3, 0);
  EXPECT_EQ(f.colour(GetRatio::TransverseSpan, 1, 1), f.band(3));
  f.ratios.Panels[1].Transverse[1].Skip = 1;
  EXPECT_EQ(f.colour(GetRatio::TransverseSpan, 1, 1), -1);
}

TEST(GetRatio, DetailedBucklingColoursOnlyTheStiffenersThatBoundACurrentPanel)
{
  RatioFixture f;
  f.choose(1, 3);
  f.window.DetailedVisible = f.window.DetailedChosen = true;
  f.ratioView.Detailed = true;
  // Stiffener 2 gets a valid ratio of 0.7 and is no longer skipped, so the -1 expected below can
  // come from its position alone.
  f.ratios.Panels[1].Stiffeners[2].Skip = 0;
  f.ratios.Panels[1].Stiffeners[2].Buckling[3] = 0.7f;
  f.ratios.Panels[1].Stiffeners[2].GoverningCase = 3;
  EXPECT_EQ(f.colour(GetRatio::Stiffener, 1, 1), f.band(7));
  EXPECT_EQ(f.colour(GetRatio::Stiffener, 1, 2), -1) << "stiffener 2 bounds no panel of the current strake";
  // The window still has the detailed option chosen; the flag in the ratio view must be set as
  // well for a stiffener to be coloured.
  f.ratioView.Detailed = false;
  EXPECT_EQ(f.colour(GetRatio::Stiffener, 1, 1), -1);
}

namespace {
const std::string NoStress = "no hull girder stress: no effective area";

// The strake's thickness for the loads and its buckling not computed, its
// minimum computed; the stiffener's modulus not computed, its shear area
// computed; the strake's plate panel as the strake.
void withoutHullGirderStress(RatioFixture& f)
{
  StrakeRatios& s = f.ratios.Panels[1].Strakes[1];
  s.ThicknessLoad.setNotComputed(NoStress);
  s.BucklingNormal.setNotComputed(NoStress);
  s.BucklingShear.setNotComputed(NoStress);
  // With no governing case there is no single case to read, so the four cases of the plate panel
  // are marked not computed too. The loops start at 1 because element 0 is unused.
  s.GoverningCase = 0;
  s.Panels[1].ThicknessLoad.setNotComputed(NoStress);
  for (std::size_t c = 1; c <= 4; ++c)
    s.Panels[1].Buckling[c].setNotComputed(NoStress);
  LongStiffRatios& t = f.ratios.Panels[1].Stiffeners[1];
  t.NetModulus.setNotComputed(NoStress);
  t.NetShearArea = 0.3f;
  t.GoverningCase = 0;
  for (std::size_t c = 1; c <= 4; ++c)
    t.Buckling[c].setNotComputed(NoStress);
}
} // namespace

TEST(GetRatio, ARatioIsComputedNotComputedWithItsCauseOrNoPartOfTheRun)
{
  RatioFigure none;
  EXPECT_FALSE(none.partOfRun());
  EXPECT_FALSE(none.value().has_value());
  const RatioFigure missing = RatioFigure::NotComputed(NoStress);
  EXPECT_TRUE(missing.notComputed());
  EXPECT_FALSE(missing.value().has_value()) << "a ratio not computed has no value to compare";
  EXPECT_EQ(missing.cause(), NoStress);
  EXPECT_EQ(GetRatio::NotComputedTip(missing), "N.C.: " + NoStress);
  RatioFigure figure = missing;
  // A computed 0 must remain distinct from a ratio not computed: it has a value, and the earlier
  // cause is cleared.
  figure.set(0.0f);
  EXPECT_TRUE(figure.computed());
  EXPECT_EQ(figure.value(), 0.0f);
  EXPECT_TRUE(figure.cause().empty());
  EXPECT_EQ(GetRatio::NotComputedTip(figure), "");
  // A cause that is not empty wins over the 0.4 passed with it.
  figure.set(0.4f, NoStress);
  EXPECT_TRUE(figure.notComputed()) << "a cause makes it not computed";
}

// Each view of an element whose ratio the run did not compute paints it
// in the neutral colour, outside every class; a ratio computed keeps its
// class; the legend says "not computed" once, after the eight bands.
TEST(GetRatio, ARatioNotComputedIsPaintedNeutralAndTheLegendSaysSo)
{
  const std::int32_t neutral = static_cast<std::int32_t>(GetRatio::NotComputedColour);
  RatioFixture f;
  // If a band shared the neutral colour, a case below could pass with the wrong result.
  for (const std::uint32_t band : f.window.BandColours)
    ASSERT_NE(band, GetRatio::NotComputedColour);
  withoutHullGirderStress(f);
  struct Case
  {
    const char* what;
    int family, option;
    bool detailed;
    int kind, a, b;
    // The marker cannot be -1, since RatioColour returns that for an element it gives no colour.
    std::int32_t colour; // -2: the neutral colour
  };
  // Computed figures keep their band beside missing ones: the strake's minimum thickness of 0.82
  // is band 2 and the stiffener's shear area of 0.3 is band 0. "All" for the same strake is
  // neutral, because 0.82 passes and the load's ratio is missing.
  const Case cases[] = {
      {"strake, thickness for the loads", 1, 1, false, GetRatio::Strake, 1, 0, -2},
      {"strake, minimum thickness", 1, 2, false, GetRatio::Strake, 1, 0, f.band(2)},
      {"strake, All: the load's missing", 1, 0, false, GetRatio::Strake, 1, 0, -2},
      {"strake, normal buckling", 1, 3, false, GetRatio::Strake, 1, 0, -2},
      {"plate panel, load", 1, 1, true, GetRatio::Epp, 1, 1, -2},
      {"plate panel, buckling without a governing case", 1, 3, true, GetRatio::Epp, 1, 1, -2},
      {"stiffener, net modulus", 2, 1, false, GetRatio::Stiffener, 1, 1, -2},
      {"stiffener, net shear area", 2, 2, false, GetRatio::Stiffener, 1, 1, f.band(0)},
      {"stiffener, buckling without a governing case", 2, 3, false, GetRatio::Stiffener, 1, 1, -2},
      {"stiffener, All", 2, 0, false, GetRatio::Stiffener, 1, 1, -2},
      {"hull girder sigma, computed", 0, 1, false, GetRatio::Strake, 1, 0, f.band(1)},
  };
  for (const Case& c : cases) {
    // The legend outlives a colouring, so a "not computed" entry from the case before would spoil
    // this one's check. An empty legend is loaded again on the next colouring.
    f.view.Legend.clear();
    f.choose(c.family, c.option);
    // The window's choice and the view's flag are set together, as the detailed view depends on
    // both.
    f.window.DetailedVisible = f.window.DetailedChosen = c.detailed;
    f.ratioView.Detailed = c.detailed;
    const std::int32_t expected = c.colour == -2 ? neutral : c.colour;
    EXPECT_EQ(f.colour(c.kind, c.a, c.b), expected) << c.what;
    const bool said = !f.view.Legend.empty() && f.view.Legend.back().Text == "not computed" &&
                      f.view.Legend.back().Color == GetRatio::NotComputedColour;
    EXPECT_EQ(said, c.colour == -2) << c.what;
    if (said) {
      // Eight bands and one entry for "not computed"; colouring the same element again must not
      // add a tenth.
      EXPECT_EQ(f.view.Legend.size(), 9u) << c.what;
      f.colour(c.kind, c.a, c.b);
      EXPECT_EQ(f.view.Legend.size(), 9u) << c.what << ": said once";
    }
  }
}

// "All" is the largest of the criteria the run checked: a criterion not
// part of the run is left out, one not computed leaves the whole not
// computed, unless a computed one already fails the rule.
TEST(GetRatio, AllIsNotComputedUnlessAComputedCriterionAlreadyFails)
{
  const std::int32_t neutral = static_cast<std::int32_t>(GetRatio::NotComputedColour);
  RatioFixture f;
  f.choose(1, 0);
  StrakeRatios& s = f.ratios.Panels[1].Strakes[1];
  // Puts the strake's figures back to no part of the run, so that the checks below add them one at
  // a time.
  s = StrakeRatios{};
  s.ThicknessMini = 0.6f;
  EXPECT_EQ(f.colour(GetRatio::Strake, 1, 0), f.band(1)) << "the criteria not part of the run are left out";
  s.BucklingShear.setNotComputed("no shear flow");
  EXPECT_EQ(f.colour(GetRatio::Strake, 1, 0), neutral) << "a passing figure beside one not computed";
  s.ThicknessLoad = 1.3f;
  EXPECT_EQ(f.colour(GetRatio::Strake, 1, 0), f.band(7)) << "a computed failure fails whatever the others";
  // A ratio of exactly 1.0 still meets the rule, so it cannot settle the result while the shear
  // buckling is missing.
  s.ThicknessLoad = 1.0f;
  EXPECT_EQ(f.colour(GetRatio::Strake, 1, 0), neutral) << "on the rule is no failure";
  f.ship.Sd[1] = 60.0f;
  // The missing shear buckling no longer counts, so the larger of 0.6 and 1.0 decides, and 1.0 is
  // band 6.
  EXPECT_EQ(f.colour(GetRatio::Strake, 1, 0), f.band(6)) << "below 65 m the buckling is no criterion";
  s = StrakeRatios{};
  EXPECT_EQ(f.colour(GetRatio::Strake, 1, 0), -1) << "nothing of the run: the ordinary colour";
}
