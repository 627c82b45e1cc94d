// The 47 views of the "Sketcher 2D" tab on the example section after the
// rule calculation: every view builds, every colour map paints its items by
// the values of the section and its results, and fills the legend.

#include "ActMan_Uri.h"
#include "GuiTextException.h"
#include "KVB_RulesOverallManager.h"
#include "SK2D_CheckViewBldr.h"
#include "SK2D_ColorMapLegend.h"
#include "SK2D_ColorScale.h"
#include "SK2D_ColorScaleManager.h"
#include "SK2D_ColorSets.h"
#include "SK2D_ViewBldrTable.h"
#include "SM_Tech_LongStiffResults.h"
#include "SM_Tech_LongStiffener.h"
#include "SM_Tech_Panel.h"
#include "SM_Tech_PanelResults.h"
#include "SM_Tech_SectionResults.h"
#include "SM_Tech_Strake.h"
#include "SM_Tech_StrakeResults.h"
#include "SM_Tech_Wall.h"
#include "SkObj_ItemFactory.h"
#include "TextException.h"
#include "TrapScope.h"
#include "AllViewsTest.h"

#include <QGraphicsScene>
#include <map>
#include <set>

using ColorMapsTest = AllViewsTest;

TEST(ColorScaleManager, EachCheckAndResultViewHasItsFunctor)
{
  // Runs one id past each end of the views 0 to 46, so -1 and 47 must give null, just like the
  // plain views 0 to 7, 45 and 46.
  for (int id = -1; id <= 47; ++id) {
    const bool hasMap = id >= 8 && id <= 44;
    EXPECT_EQ(SK2D_ColorScaleManager::lookup(id) != nullptr, hasMap) << id;
  }
  // One functor serves the six strake ratio views.
  EXPECT_EQ(SK2D_ColorScaleManager::lookup(22), SK2D_ColorScaleManager::lookup(27));
  EXPECT_NE(SK2D_ColorScaleManager::lookup(27), SK2D_ColorScaleManager::lookup(28));
}

TEST_F(ColorMapsTest, EveryViewBuildsAndEveryColourMapPaints)
{
  // The result maps throw without results, so the calculation comes first.
  calculate();
  // Drops what the calculation posted; the error check at the end then covers only building and
  // painting.
  ML_Tracklog::GetInstance()->ClearHistory();
  // The example's longitudinals have no end brackets: their two bracket
  // maps have no rows.
  bool longitudinalBrackets = false;
  // Reads from the section whether an empty legend is right for views 11 and 12, so the
  // expectation follows the data instead of being fixed.
  for (const SM_Tech_LongStiffener* stiffener : longitudinals())
    longitudinalBrackets |= stiffener->myBracket1.myLength != 0.0 || stiffener->myBracket2.myLength != 0.0;
  for (int id = 0; id < 47; ++id) {
    sketch->selectView(id);
    EXPECT_EQ(sketch->currentViewId(), id);
    const SK2D_ColorScaleManager::ColorScaleManagerITF* functor = SK2D_ColorScaleManager::lookup(id);
    // View 17 has a functor, but it paints nothing and signals nothing, so the checks below would
    // fail on it; CompartmentBoundariesPaintNothing covers it.
    if (functor == nullptr || id == 17)
      continue;
    // Emptied before each paint, so that back() below can only be the signal of this view.
    signalled.clear();
    EXPECT_NO_THROW(functor->paint(id, section, sketch.get())) << id;
    EXPECT_FALSE(SK2D_ColorMapLegend::current().title().isEmpty()) << id;
    const bool bracketMap = id == 11 || id == 12;
    EXPECT_EQ(SK2D_ColorMapLegend::current().rows().isEmpty(), bracketMap && !longitudinalBrackets) << id;
    // Stops the test here because back() on an empty vector is undefined.
    ASSERT_FALSE(signalled.empty());
    EXPECT_EQ(signalled.back(), "select://noAuth/COLOR_MAP?viewId&eq;" + std::to_string(id)) << id;
  }
  // The streamed front() is evaluated only when the check fails, that is when there is at least
  // one message.
  EXPECT_TRUE(posted(ML_MSG_ERROR).empty()) << posted(ML_MSG_ERROR).front();
  // Every view shows items of the section.
  for (int id = 0; id < 47; ++id)
    EXPECT_GT(itemsOf(id).size(), 1u) << id;
}

TEST_F(ColorMapsTest, CompartmentBoundariesPaintNothing)
{
  // View 2 and a marked legend are set up first, so that a change of either by paint(17) would
  // show.
  sketch->selectView(2);
  SK2D_ColorMapLegend::replace("before", "x");
  paint(17);
  EXPECT_EQ(sketch->currentViewId(), 2);
  EXPECT_EQ(SK2D_ColorMapLegend::current().title(), "before");
  EXPECT_TRUE(signalled.empty());
}

TEST_F(ColorMapsTest, StrakeRatiosTakeTheBandOfTheirEnvelope)
{
  calculate();
  paint(27);
  EXPECT_EQ(SK2D_ColorMapLegend::current().title(), "Strake Ratio: Envelope of all ratios");
  EXPECT_EQ(SK2D_ColorMapLegend::current().valueName(), "Ratio");
  EXPECT_EQ(SK2D_ColorMapLegend::current().rows().size(), 8);
  const SK2D_ColorList bands = Pres_RatioColorList();
  std::set<int> used;
  for (const SM_Tech_Strake* strake : strakes()) {
    // The expected band is worked out here from the strake's own result, through the same bandOf()
    // that indexes the colour list; painted() then looks the item up by its path.
    const double ratio = strake->results()->ratio_envelope_Net(strake->myt_Gross, true);
    const int band = _Pres_ZP2DRatio_ColorSetGenerator::bandOf(ratio);
    used.insert(band);
    EXPECT_EQ(painted(27, ActMan_Uri::toPath(*strake)), bands[band]) << ratio;
  }
  // With a single band in use, a map that gave all strakes one colour would pass the loop above.
  EXPECT_GE(used.size(), 2u);
  // On the screen the strakes show their band colours.
  const QImage picture = shown();
  keep(picture, "strake-envelope");
  std::map<QRgb, int> pixels;
  // Setting the alpha bits makes the key comparable with QColor::rgb(), which reports an opaque
  // colour.
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x)
      ++pixels[picture.pixel(x, y) | 0xff000000u];
  // A band colour missing from the picture gets a count of 0 from operator[] and so fails. The
  // limit of 20 asks for more than a few stray pixels.
  for (int band : used)
    EXPECT_GT(pixels[bands[band].rgb()], 20) << bands[band].name().toStdString();
}

TEST_F(ColorMapsTest, LongitudinalRatiosFollowTheBucklingResults)
{
  calculate();
  paint(31);
  const SK2D_ColorList bands = Pres_RatioColorList();
  // Each longitudinal is checked against its own buckling ratio, put into the same eight bands as
  // the strake ratios.
  for (const SM_Tech_LongStiffener* stiffener : longitudinals()) {
    const double ratio = stiffener->results()->ratio_bend_Net_buck();
    EXPECT_EQ(painted(31, ActMan_Uri::toPath(*stiffener)), bands[_Pres_ZP2DRatio_ColorSetGenerator::bandOf(ratio)]);
  }
  // The strakes stay in their own colours, light gray where painted.
  EXPECT_EQ(SK2D_ColorMapLegend::current().title(), "Long. Stiffener Ratio: Buckling - Lateral Failure");
}

// A check the run did not compute colours no object: every one keeps the
// neutral colour outside the ratio bands, which the legend names, and no
// ratio is formed (none is posted as an error). The buckling rests on the
// hull-girder loads; the local yielding of the plating was computed, but
// only for the strakes outside hull-girder bending: that of the others rests
// on the hull-girder stress, and they stay neutral too.
TEST_F(ColorMapsTest, AViewOfACheckNotComputedStaysNeutralAndSaysSo)
{
  // Takes the first strake of the first panel that has any; once it is found, the null test keeps
  // later panels from replacing it.
  SM_Tech_Strake* outOfBending = nullptr;
  for (SM_Tech_Panel* panel : section->getPanelList())
    if (outOfBending == nullptr && panel->hasStrakes())
      outOfBending = panel->getStrakeList().front();
  ASSERT_NE(outOfBending, nullptr);
  // Must be set before calculate(), which is to treat this strake as standing outside hull-girder
  // bending. It becomes the one strake with a ratio in view 22.
  outOfBending->myBendEfficiency = 0;
  KVB_CalcOptions platingOnly;
  // The list holds addresses, so the loop clears the switches in platingOnly itself. Switches not
  // listed keep their default.
  for (bool* step : {&platingOnly.mybCalcGeomPropGross, &platingOnly.mybCalcHullGirderLoads, &platingOnly.mybCalcGeomCheckGross,
                     &platingOnly.mybCalcYieldCheckGross, &platingOnly.mybCalcShearCheckGross, &platingOnly.mybCalcGeomPropNet,
                     &platingOnly.mybCalcGeomCheckNet, &platingOnly.mybCalcYieldCheckNet, &platingOnly.mybCalcShearCheckNet,
                     &platingOnly.mybCalcUltimateStrengthCheckNet, &platingOnly.myb_CalcLongStiffeners,
                     &platingOnly.myb_CalcTransStiffeners, &platingOnly.myb_CalcFatigue, &platingOnly.myb_CalcMinThickness})
    *step = false;
  calculate(platingOnly);
  ML_Tracklog::GetInstance()->ClearHistory();
  const SK2D_ColorList bands = Pres_RatioColorList();
  // The checks below tell computed from neutral by asking whether a colour is among the bands,
  // which works only if the neutral colour is not one of them.
  ASSERT_FALSE(bands.contains(SK2D_ColorScale::notComputedColour()));
  const struct
  {
    // The flag says whether the run computed the check at all. View 22 is true, yet only
    // outOfBending gets a ratio there, which is why the expectations below name that view
    // separately.
    int viewId;
    bool computed;
  } views[] = {{22, true}, {23, false}, {24, false}, {25, false}, {26, false}, {27, false}, {41, false}, {42, false}, {43, false},
               {28, false}, {34, false}};
  for (const auto& view : views) {
    SCOPED_TRACE(view.viewId);
    paint(view.viewId);
    const QList<SK2D_ColorMapLegend::Row>& rows = SK2D_ColorMapLegend::current().rows();
    ASSERT_FALSE(rows.isEmpty());
    // The extra row is looked for at the end of the legend, with both its text and its colour.
    // View 22 needs it as well, because its other strakes stay neutral.
    const bool legendSaysSo = rows.back().text == "not computed" && rows.back().colour == SK2D_ColorScale::notComputedColour().name();
    // The example's other strakes are in hull-girder bending.
    EXPECT_EQ(legendSaysSo, !view.computed || view.viewId == 22);
    // In view 22 the expected value is true for outOfBending and false for the other strakes; in
    // view 23 it is false for all of them, since computed is false.
    for (const SM_Tech_Strake* strake : strakes()) {
      const QColor colour = painted(view.viewId, ActMan_Uri::toPath(*strake));
      if (!colour.isValid())
        continue; // the view does not draw strakes
      EXPECT_EQ(bands.contains(colour), view.computed && (view.viewId != 22 || strake == outOfBending)) << strake->Id();
    }
    if (view.viewId == 24)
      keep(shown(), "buckling-not-computed");
  }
  EXPECT_TRUE(posted(ML_MSG_ERROR).empty()) << posted(ML_MSG_ERROR).front();
}

TEST_F(ColorMapsTest, GrossThicknessLegendListsTheDistinctThicknesses)
{
  // Needs no calculate(), as the gross thickness is input of the section.
  paint(9);
  // The set is sorted and free of duplicates, so its size is the expected number of rows, and its
  // first and last elements are the texts of the first and last row.
  std::set<double> thicknesses;
  for (const SM_Tech_Strake* strake : strakes())
    thicknesses.insert(strake->myt_Gross);
  const QList<SK2D_ColorMapLegend::Row>& rows = SK2D_ColorMapLegend::current().rows();
  ASSERT_EQ(rows.size(), static_cast<int>(thicknesses.size()));
  EXPECT_EQ(rows.front().text, QString::number(*thicknesses.begin(), 'g', 6));
  EXPECT_EQ(rows.back().text, QString::number(*thicknesses.rbegin(), 'g', 6));
  // The thickest strakes take the ramp's last hue.
  for (const SM_Tech_Strake* strake : strakes())
    if (strake->myt_Gross == *thicknesses.rbegin()) {
      // 230 is where the red to blue ramp ends for whatever number of colours, so the value does
      // not depend on how many thicknesses the example has.
      EXPECT_EQ(painted(9, ActMan_Uri::toPath(*strake)).hsvHue(), 230);
    }
  EXPECT_EQ(SK2D_ColorMapLegend::current().valueName(), "Value [mm]");
}

TEST_F(ColorMapsTest, PositionCodeLegendNamesTheCodesOfTheWalls)
{
  paint(8);
  std::set<int> codes;
  for (SM_Tech_Panel* panel : section->getPanelList())
    for (SM_Tech_Wall* wall : panel->getWallList())
      codes.insert(wall->getPositionCode());
  const QList<SK2D_ColorMapLegend::Row>& rows = SK2D_ColorMapLegend::current().rows();
  // Code 0 gets no row: count(0) is 1 if some wall has it and 0 otherwise, so the subtraction fits
  // both cases.
  EXPECT_EQ(rows.size(), static_cast<int>(codes.size() - codes.count(0)));
  // upper_bound(0) finds the smallest positive code, and the class names count from 0: for code 1
  // the text is className(0). The example must have at least one positive code for this.
  EXPECT_EQ(rows.front().text, _Pres_PosCode_ColorSetGenerator::className(*codes.upper_bound(0) - 1));
  EXPECT_EQ(SK2D_ColorMapLegend::current().title(), "Position Code Check");
}

TEST_F(ColorMapsTest, OmegaNReadsTheSectorialCoordinatesWithoutAddingAny)
{
  calculate();
  // A reference to the live map, not a copy, so that an entry added while painting shows in the
  // size afterwards. Reading with operator[] would add one for a missing key.
  const auto& stored = section->results()->myGeomNet.myOmega_N_map;
  const std::size_t before = stored.size();
  paint(44);
  EXPECT_EQ(stored.size(), before);
  EXPECT_LE(SK2D_ColorMapLegend::current().rows().size(), 11);
  EXPECT_EQ(SK2D_ColorMapLegend::current().title(), "Omega N");
}

TEST_F(ColorMapsTest, FatigueDamageMapWritesTheLifeOnEachLongitudinal)
{
  calculate();
  paint(34);
  EXPECT_EQ(SK2D_ColorMapLegend::current().title(), "Long. Stiffener Fatigue: ");
  const SK2D_ColorList bands = Pres_RatioColorList();
  for (const SM_Tech_LongStiffener* stiffener : longitudinals()) {
    if (stiffener->fatigueData().myDetailType == 0)
      continue; // not assessed (ObjectViewsTest)
    // The damage is banded like a ratio, so a value above 1.0 takes the first band.
    const double damage = stiffener->results()->fatigue_damage();
    EXPECT_EQ(painted(34, ActMan_Uri::toPath(*stiffener)), bands[_Pres_ZP2DRatio_ColorSetGenerator::bandOf(damage)]);
  }
}

TEST_F(ColorMapsTest, ResultMapsBeforeTheCalculationFailAndKeepTheLegend)
{
  // A marked legend shows whether the failing paint below touches it.
  SK2D_ColorMapLegend::replace("before", "x");
  const SK2D_ColorScaleManager::ColorScaleManagerITF* functor = SK2D_ColorScaleManager::lookup(22);
  EXPECT_THROW(functor->paint(22, section, sketch.get()), TextException);
  // The view is switched although the paint throws, so selecting comes before the results are
  // needed; the legend is replaced only after them.
  EXPECT_EQ(sketch->currentViewId(), 22);
  EXPECT_EQ(SK2D_ColorMapLegend::current().title(), "before");
  // The input maps need no results.
  EXPECT_NO_THROW(paint(13));
  // One row for each fatigue detail type, whether or not the example uses it.
  EXPECT_EQ(SK2D_ColorMapLegend::current().rows().size(), 22);
  // A null sketch does nothing.
  SK2D_ColorScaleManager::lookup(9)->paint(9, section, nullptr);
  // Still the title that paint(13) left, so the call with a null sketch for view 9 changed
  // nothing.
  EXPECT_EQ(SK2D_ColorMapLegend::current().title(), "Long. Stiffener Fatigue Detail");
}

TEST_F(ColorMapsTest, RatioFunctorsRefuseViewsNotTheirs)
{
  // With results present, the exceptions below can only come from the wrong view id, not from a
  // missing calculation.
  calculate();
  // Both functors get id 9, the gross thickness view. The strake and the stiffener functor throw
  // different types, so a caller has to catch both.
  EXPECT_THROW(SK2D_ColorScaleManager::lookup(22)->paint(9, section, sketch.get()), ML::__mlException<ML::__mlError>);
  EXPECT_THROW(SK2D_ColorScaleManager::lookup(28)->paint(9, section, sketch.get()), GuiTextException);
}

TEST_F(ColorMapsTest, CheckViewsEnableOnlyTheObjectsTheirMapColours)
{
  using B = SK2D_CheckViewBldr;
  // Each view id with the item kinds that must be enabled in it. Kinds drawn only as context must
  // be disabled and so stay out of the found set.
  const std::pair<int, std::set<int>> cases[] = {
      {8, {B::WallItem}},       {9, {B::StrakeItem}},  {18, {B::StrakeItem, B::LongStiffItem}}, {20, {B::EppItem, B::LongStiffItem}},
      {28, {B::LongStiffItem}}, {44, {B::MarkerItem}},
  };
  for (const auto& [id, enabled] : cases) {
    sketch->selectView(id);
    // A set, since only the kinds matter and not how many items there are. The rtti range 1006 to
    // 1019 leaves out other items, such as the labels with 1020.
    std::set<int> found;
    for (SkObj_Item* item : itemsOf(id))
      if (item->isEnabled() && item->rtti() >= 1006 && item->rtti() <= 1019)
        found.insert(item->rtti());
    EXPECT_EQ(found, enabled) << id;
  }
}

TEST_F(ColorMapsTest, TheFourthZoneListHasAColourOfItsOwn)
{
  QGraphicsScene canvas;
  SM_Tech_Panel* panel = section->getPanelList().front();
  // The same panel and zone serve all four calls, so only the list number can change the pen
  // colour.
  SM_Tech_PanelResults::zone zone{0.0, 0.5, nullptr};
  std::set<QRgb> colours;
  for (int list = 0; list < 4; ++list) {
    SkObj_Item* item = SkObj_ItemFactory::createItem(&canvas, panel, zone, list);
    ASSERT_NE(item, nullptr);
    colours.insert(item->nrmPen().color().rgb());
  }
  // Equal colours collapse in the set, so a size of 4 means that list 3 shares its colour with
  // none of the lists 0 to 2.
  EXPECT_EQ(colours.size(), 4u);
}
