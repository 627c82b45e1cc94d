/*
 * Checks the pixel outlines of stiffener profiles and the graphics items that show them. The
 * outline functions are called directly first, with dimensions and scale in metres; their web
 * stands on (0, 0) and rises towards negative y. The later tests build items in a scene, where the
 * view parameters set through Access give the scale, and updatePoints turns them into a position,
 * an outline and a choice between true shape and symbol. A test that changes the scale therefore
 * calls updatePoints again before it reads the outline.
 */
#include "SkObj_LongStiff.h"
#include "SkObj_PointOutlines.h"
#include "SkObj_ProfileOutlines.h"
#include "SketchTestSupport.h"

namespace Profiles = SkObj_ProfileOutlines;

namespace {
// 1 mm per pixel: profile dimensions in mm are pixel counts.
constexpr double mm = 0.001;
} // namespace

class SkObj_ProfilesTest : public SketchTest
{
protected:
  void SetUp() override
  {
    SketchTest::SetUp();
    // With these parameters the model point (y, z) in metres lands on pixel (100 + 1000 y, 350 -
    // 1000 z): the origin is 100 pixels from the left and 50 above the bottom of a 400-pixel
    // canvas.
    Access::set(params(mm, 100, 50, 400, 400));
  }

  // The scene outlives the items made in a test body. They leave it when they are destroyed, so
  // the scene, which deletes what it still holds, does not delete them a second time.
  QGraphicsScene scene{0, 0, 400, 400};
};

TEST(SkObj_ProfileOutlines, AWebThreePixelsThickIsDrawnTwoPixelsWide)
{
  // Half the thickness is truncated to whole pixels and laid off on both sides of x = 0: 1.5 gives
  // 1, so the web runs from -1 to 1, while 4 mm gives 2 and 12 mm gives 6.
  EXPECT_EQ(Profiles::flatBar(0.200, 0.003, mm), polygon({QPoint(-1, 0), QPoint(-1, -200), QPoint(1, -200), QPoint(1, 0)}));
  EXPECT_EQ(Profiles::flatBar(0.200, 0.004, mm), polygon({QPoint(-2, 0), QPoint(-2, -200), QPoint(2, -200), QPoint(2, 0)}));
  EXPECT_EQ(Profiles::flatBar(0.200, 0.012, mm), polygon({QPoint(-6, 0), QPoint(-6, -200), QPoint(6, -200), QPoint(6, 0)}));
}

TEST(SkObj_ProfileOutlines, TBarFlangeSitsOnTopOfTheWeb)
{
  // The flange adds its 15 pixels above the web height, from -300 to -315. One thin part makes the
  // whole outline thin: with the 3 mm flange below, the 12 mm web also shrinks from a half width
  // of 6 to 1.
  EXPECT_EQ(Profiles::tBar(0.300, 0.012, 0.100, 0.015, mm), polygon({QPoint(-6, 0), QPoint(-6, -300), QPoint(-50, -300), QPoint(-50, -315),
                                                                     QPoint(50, -315), QPoint(50, -300), QPoint(6, -300), QPoint(6, 0)}));
  // A thin flange is 2 pixels on a thin web.
  EXPECT_EQ(Profiles::tBar(0.300, 0.012, 0.100, 0.003, mm), polygon({QPoint(-1, 0), QPoint(-1, -300), QPoint(-50, -300), QPoint(-50, -302),
                                                                     QPoint(50, -302), QPoint(50, -300), QPoint(1, -300), QPoint(1, 0)}));
}

TEST(SkObj_ProfileOutlines, AngleFlangeLiesWithinTheWebHeightOnTheSideOfItsFlags)
{
  // Each whole expression is divided and truncated once: (0.090 - 0.005) /
  // 0.001 is 84.999... in doubles and gives 84, (0.250 - 0.016) / 0.001 gives
  // 233.
  EXPECT_EQ(Profiles::angle(0.250, 0.010, 0.090, 0.016, true, mm),
            polygon({QPoint(-5, 0), QPoint(-5, -250), QPoint(84, -250), QPoint(84, -233), QPoint(5, -233), QPoint(5, 0)}));
  // Mirroring changes the sign of x after truncation, so 84 becomes -84 and not -85; the heights
  // stay the same.
  EXPECT_EQ(Profiles::angle(0.250, 0.010, 0.090, 0.016, false, mm),
            polygon({QPoint(5, 0), QPoint(5, -250), QPoint(-84, -250), QPoint(-84, -233), QPoint(-5, -233), QPoint(-5, 0)}));
}

TEST(SkObj_ProfileOutlines, AMirroredAngleTestsOnlyItsWebForTheTrueOutline)
{
  // A 1-pixel flange on a thick web: drawn to scale when mirrored...
  EXPECT_EQ(Profiles::angle(0.250, 0.010, 0.090, 0.001, false, mm),
            polygon({QPoint(5, 0), QPoint(5, -250), QPoint(-84, -250), QPoint(-84, -249), QPoint(-5, -249), QPoint(-5, 0)}));
  // ... and thin with equal flags: a 1-pixel flange reaching 90 - 2 pixels.
  EXPECT_EQ(Profiles::angle(0.250, 0.010, 0.090, 0.001, true, mm),
            polygon({QPoint(-1, 0), QPoint(-1, -250), QPoint(88, -250), QPoint(88, -249), QPoint(1, -249), QPoint(1, 0)}));
  // A thin web makes the mirrored outline thin as well. Its 10 mm flange is then drawn 1 pixel
  // thick, from -250 to -249, and reaches 90 - 2 = 88 pixels.
  EXPECT_EQ(Profiles::angle(0.250, 0.003, 0.090, 0.010, false, mm),
            polygon({QPoint(1, 0), QPoint(1, -250), QPoint(-88, -250), QPoint(-88, -249), QPoint(-1, -249), QPoint(-1, 0)}));
}

TEST(SkObj_ProfileOutlines, BulbProportionsComeFromTheWebHeight)
{
  // The proportions are in metres. Corner heights subtract B and then C from the web height and
  // truncate last: 200 - 15.77 gives 184, and 200 - 15.77 - 15.04 gives 169.
  const auto [A, B, C] = Profiles::bulbProportions(0.200);
  EXPECT_DOUBLE_EQ(A, 0.0260445);
  EXPECT_DOUBLE_EQ(B, 0.0157669);
  EXPECT_DOUBLE_EQ(C, 0.5774 * 0.0260445);
  // The bulb reaches 26 pixels beyond a 10-pixel web's face, its face is 15
  // pixels high and its underside drops 15 more.
  EXPECT_EQ(Profiles::bulb(0.200, 0.010, true, mm),
            polygon({QPoint(-5, 0), QPoint(-5, -200), QPoint(31, -200), QPoint(31, -184), QPoint(5, -169), QPoint(5, 0)}));
  EXPECT_EQ(Profiles::bulb(0.200, 0.010, false, mm),
            polygon({QPoint(5, 0), QPoint(5, -200), QPoint(-31, -200), QPoint(-31, -184), QPoint(-5, -169), QPoint(-5, 0)}));
  // A thin web narrows only the web. The bulb keeps its reach of 26 pixels, now counted from a
  // face at 1, which gives 27.
  EXPECT_EQ(Profiles::bulb(0.200, 0.003, true, mm),
            polygon({QPoint(-1, 0), QPoint(-1, -200), QPoint(27, -200), QPoint(27, -184), QPoint(1, -169), QPoint(1, 0)}));
  EXPECT_EQ(Profiles::bulb(0.200, 0.003, false, mm),
            polygon({QPoint(1, 0), QPoint(1, -200), QPoint(-27, -200), QPoint(-27, -184), QPoint(-1, -169), QPoint(-1, 0)}));
}

TEST(SkObj_ProfileOutlines, ABulbNeedsAWebOfAboutTwelveAndAHalfMillimetres)
{
  // A turns negative below 12.36 mm, B below 9.58 mm.
  const std::pair<double, bool> cases[] = {{0.0124, true}, {0.0123, false}, {0.0100, false}, {0.0090, false}};
  // The cases lie on both sides of the two limits: 12.4 mm is drawn, at 12.3 and 10 mm only A is
  // negative, and at 9 mm B is negative too.
  for (const auto& [hw, drawn] : cases) {
    // The capture copies hw into a new variable because a lambda cannot capture a structured
    // binding before C++20. An empty text means that nothing was thrown.
    const QString text = thrownText([hw = hw] { Profiles::bulb(hw, 0.005, true, mm); });
    EXPECT_EQ(text, drawn ? QString() : QString("Cannot draw correct presentation for a Bulb")) << hw;
  }
}

TEST(SkObj_ProfileOutlines, SymbolsAreMirroredWithTheFlags)
{
  // Symbols take neither dimensions nor scale. Bulb and angle share their first four corners and
  // differ in the fifth: -6 gives the bulb a sloping underside, -9 gives the angle a level one.
  EXPECT_EQ(Profiles::bulbSymbol(false),
            polygon({QPoint(1, 0), QPoint(1, -11), QPoint(-4, -11), QPoint(-4, -9), QPoint(-1, -6), QPoint(-1, 0)}));
  EXPECT_EQ(Profiles::bulbSymbol(true),
            polygon({QPoint(-1, 0), QPoint(-1, -11), QPoint(4, -11), QPoint(4, -9), QPoint(1, -6), QPoint(1, 0)}));
  EXPECT_EQ(Profiles::angleSymbol(false),
            polygon({QPoint(1, 0), QPoint(1, -11), QPoint(-4, -11), QPoint(-4, -9), QPoint(-1, -9), QPoint(-1, 0)}));
  EXPECT_EQ(Profiles::tBarSymbol().size(), 8);
  EXPECT_EQ(Profiles::flatBarSymbol(), polygon({QPoint(-1, 0), QPoint(-1, -11), QPoint(1, -11), QPoint(1, 0)}));
}

TEST(SkObj_ProfileOutlines, OutlinesDoNotDependOnTheRoundingMode)
{
  const double scales[] = {mm, 0.02, 0.0123, 0.007};
  for (double scale : scales) {
    // The reference outlines are computed before any mode is set. Truncation makes them sensitive:
    // the angle's 84.999... would become 85 if upward rounding lifted the quotient to the whole
    // number.
    const QPolygon expected[] = {Profiles::flatBar(0.2, 0.012, scale), Profiles::tBar(0.3, 0.012, 0.1, 0.015, scale),
                                 Profiles::angle(0.25, 0.01, 0.09, 0.016, true, scale), Profiles::bulb(0.2, 0.01, false, scale)};
    for (const NamedRounding& rounding : allRoundingModes()) {
      // This must be a named object. It lives to the end of the pass and so covers all four calls;
      // an unnamed temporary would be destroyed before the first of them.
      RoundingMode mode(rounding.mode);
      EXPECT_EQ(Profiles::flatBar(0.2, 0.012, scale), expected[0]) << rounding.name << " " << scale;
      EXPECT_EQ(Profiles::tBar(0.3, 0.012, 0.1, 0.015, scale), expected[1]) << rounding.name << " " << scale;
      EXPECT_EQ(Profiles::angle(0.25, 0.01, 0.09, 0.016, true, scale), expected[2]) << rounding.name << " " << scale;
      EXPECT_EQ(Profiles::bulb(0.2, 0.01, false, scale), expected[3]) << rounding.name << " " << scale;
    }
  }
}

TEST_F(SkObj_ProfilesTest, AProfileStandsOnItsAnchorTurnedByItsAngle)
{
  // Items take their anchor in metres, their angle in degrees and their dimensions in mm, whereas
  // the outline functions take metres. canvasPolygon adds the anchor to the outline: 100 - 6 gives
  // 94 and 350 - 200 gives 150.
  SkObj_I upright(&scene, "SM_Tech_LongStiffener/1", 0.0, 0.0, 0.0, 200.0, 12.0);
  upright.updatePoints();
  EXPECT_FALSE(upright.symbolMode());
  EXPECT_EQ(upright.pos(), QPointF(100, 350));
  EXPECT_EQ(upright.canvasPolygon(), polygon({QPoint(94, 350), QPoint(94, 150), QPoint(106, 150), QPoint(106, 350)}));

  // On a base line turned by 90 degrees the web points towards -x.
  SkObj_I turned(&scene, "SM_Tech_LongStiffener/2", 0.2, 0.1, 90.0, 200.0, 12.0);
  turned.updatePoints();
  EXPECT_EQ(turned.pos(), QPointF(300, 250));
  // The quarter turn maps (x, y) to (y, -x), so the top corner (-6, -200) goes to (-200, 6). These
  // points are relative to the anchor.
  EXPECT_EQ(turned.points(), polygon({QPoint(0, 6), QPoint(-200, 6), QPoint(-200, -6), QPoint(0, -6)}));
  EXPECT_FALSE(turned.isOnNegativeSide());
  // The side comes from the anchor's position alone and can be asked before updatePoints; 1 mm
  // below zero is enough.
  SkObj_I port(&scene, "SM_Tech_LongStiffener/3", -0.001, 0.0, 0.0, 200.0, 12.0);
  EXPECT_TRUE(port.isOnNegativeSide());
}

TEST_F(SkObj_ProfilesTest, ATinyProfileShowsItsSymbolUntilZoomedIn)
{
  SkObj_Bulb bulb(&scene, "SM_Tech_LongStiffener/1", 0.0, 0.0, 0.0, 200.0, 10.0, true, false);
  Access::set(params(0.05, 100, 50, 400, 400)); // 50 mm per pixel: 4 x 5 pixels
  bulb.updatePoints();
  EXPECT_TRUE(bulb.symbolMode());
  // The symbol is mirrored by the same rule as the outline: the item's two flags differ, so both
  // use the form for false.
  EXPECT_EQ(bulb.points(), Profiles::bulbSymbol(false));

  // Symbol mode is decided anew at each update, so the same item goes back to its true outline.
  Access::set(params(mm, 100, 50, 400, 400));
  bulb.updatePoints();
  EXPECT_FALSE(bulb.symbolMode());
  EXPECT_EQ(bulb.points(), Profiles::bulb(0.2, 0.01, false, mm));
}

TEST_F(SkObj_ProfilesTest, EachProfileHasItsOwnSymbolLimit)
{
  struct Case
  {
    const char* what;
    std::unique_ptr<SkObj_LongStiff> below; // an outline one pixel smaller than the limit both ways
    std::unique_ptr<SkObj_LongStiff> at;    // an outline as high as the limit
  };
  std::vector<Case> cases;
  // Heights: web H gives H + 1 rows (0 to -H).
  cases.push_back({"flat bar 12", std::make_unique<SkObj_I>(&scene, "p/1", 0, 0, 0, 10.0, 3.0),
                   std::make_unique<SkObj_I>(&scene, "p/2", 0, 0, 0, 11.0, 3.0)});
  // The thin flange adds 2 pixels above the web, so 8 + 2 + 1 gives 11 rows and 9 + 2 + 1 gives
  // 12.
  cases.push_back({"T-bar 12", std::make_unique<SkObj_T>(&scene, "p/3", 0, 0, 0, 8.0, 3.0, 10.0, 3.0),
                   std::make_unique<SkObj_T>(&scene, "p/4", 0, 0, 0, 9.0, 3.0, 10.0, 3.0)});
  cases.push_back({"angle 16", std::make_unique<SkObj_L>(&scene, "p/5", 0, 0, 0, 14.0, 3.0, 10.0, 3.0, true, true),
                   std::make_unique<SkObj_L>(&scene, "p/6", 0, 0, 0, 15.0, 3.0, 10.0, 3.0, true, true)});
  // Both webs must stay above 12.36 mm, or updatePoints would throw instead of choosing a symbol.
  cases.push_back({"bulb 18", std::make_unique<SkObj_Bulb>(&scene, "p/7", 0, 0, 0, 16.0, 3.0, true, true),
                   std::make_unique<SkObj_Bulb>(&scene, "p/8", 0, 0, 0, 17.0, 3.0, true, true)});
  for (Case& c : cases) {
    c.below->updatePoints();
    c.at->updatePoints();
    EXPECT_TRUE(c.below->symbolMode()) << c.what;
    // Height alone is enough to leave symbol mode: the 11 mm flat bar has 12 rows but only 3
    // columns.
    EXPECT_FALSE(c.at->symbolMode()) << c.what;
  }
}

TEST_F(SkObj_ProfilesTest, ABulbTooLowToDrawLeavesTheItemAsItWas)
{
  // At 13 rows this bulb is under the symbol limit of 18, yet it gets no symbol: the 12 mm web
  // makes the outline calculation throw first.
  SkObj_Bulb bulb(&scene, "SM_Tech_LongStiffener/1", 0.05, 0.0, 0.0, 12.0, 5.0, true, true);
  bulb.setPoints(polygon({QPoint(1, 1), QPoint(2, 2), QPoint(3, 1)}));
  bulb.setPos(7, 8);
  EXPECT_EQ(thrownText([&] { bulb.updatePoints(); }), "Cannot draw correct presentation for a Bulb");
  EXPECT_EQ(bulb.points(), polygon({QPoint(1, 1), QPoint(2, 2), QPoint(3, 1)}));
  // The exception comes before anything is stored; a finished update would have moved the item to
  // (150, 350).
  EXPECT_EQ(bulb.pos(), QPointF(7, 8));
  EXPECT_FALSE(bulb.symbolMode());
  // Every call throws again.
  EXPECT_EQ(thrownText([&] { bulb.updatePoints(); }), "Cannot draw correct presentation for a Bulb");
}

TEST_F(SkObj_ProfilesTest, AProfileIsAFilledShapeHitAroundItsThinWeb)
{
  SkObj_L angle(&scene, "SM_Tech_LongStiffener/1", 0.1, 0.0, 0.0, 250.0, 10.0, 90.0, 16.0, false, false);
  angle.setNrmBrush(QBrush(Qt::black, Qt::SolidPattern));
  angle.setHglBrush(QBrush(QColor(255, 128, 0), Qt::SolidPattern));
  angle.updatePoints();
  angle.show();
  // Anchor (200, 350); web from x 195 to 205, flange from 200 + 85 out to 285.
  QImage image = render(scene);
  EXPECT_EQ(image.pixelColor(200, 300), QColor(Qt::black)); // web
  EXPECT_EQ(image.pixelColor(270, 110), QColor(Qt::black)); // flange
  EXPECT_EQ(image.pixelColor(250, 200), QColor(Qt::white)); // under the flange
  EXPECT_EQ(image.pixelColor(190, 300), QColor(Qt::white)); // the flange lies towards +x

  angle.setHighlighted(true);
  image = render(scene);
  EXPECT_EQ(image.pixelColor(200, 300), QColor(255, 128, 0));
  // The highlight is cleared first so that the gray below comes from the disabled state alone.
  angle.setHighlighted(false);
  angle.setEnabled(false);
  image = render(scene);
  EXPECT_EQ(image.pixelColor(200, 300), QColor(Qt::gray));

  // A thin flat bar is hit 3 pixels beside its web, where its polygon is not.
  SkObj_I thin(&scene, "SM_Tech_LongStiffener/2", -0.05, 0.0, 0.0, 100.0, 2.0);
  thin.updatePoints();
  thin.show();
  // The anchor is at x 50 and the web's edge at 49. A point 3 pixels from the anchor still hits
  // and one 10 pixels away does not, so the hit area is wider than the polygon but limited.
  EXPECT_TRUE(scene.items(QPointF(47, 300)).contains(&thin));
  EXPECT_FALSE(scene.items(QPointF(40, 300)).contains(&thin));
}
