/*
 * Checks the arithmetic under the sketch without building a widget: metres to canvas pixels and
 * back, fitting a rectangle into a window, zoom steps and the forbidden stripe. The conversions
 * read one parameter set shared by the whole class, so a test installs its set before converting.
 * Fits and zoom steps are instead judged by the set they return, and a refused one returns the
 * null set. The fixture resets the shared set around each test, so no test depends on another's
 * scale.
 */
#include "SK2D_ModelRect.h"
#include "SK2D_Sketch.h"
#include "SketchTestSupport.h"

using VP = SK2D_Sketch::VisualParams;

class SK2D_SketchTest : public SketchTest
{
};

// The worked example: scale 0.02, origin (400, 300), 600 pixels high. Under
// upward rounding -1.0 / 0.02 comes out just above -50 and a plain division
// would truncate to -49 (pixel 351): the conversions divide to nearest.
TEST_F(SK2D_SketchTest, ConversionsGiveTheSamePixelsUnderEveryRoundingMode)
{
  // The scale is metres per pixel and rows count downwards: Y -1.0 gives 400 - 50 = 350, and Z 2.0
  // gives 600 - 300 - 100 = 200.
  Access::set(params(0.02, 400, 300));
  for (const NamedRounding& rounding : allRoundingModes()) {
    // Lives for one pass of the loop, so the caller's mode is back before the next one is set.
    RoundingMode mode(rounding.mode);
    SCOPED_TRACE(rounding.name);
    EXPECT_EQ(SK2D_Sketch::GeomToPresX(0.0), 400);
    EXPECT_EQ(SK2D_Sketch::GeomToPresY(0.0), 300);
    EXPECT_EQ(SK2D_Sketch::GeomToPresX(-1.0), 350);
    EXPECT_EQ(SK2D_Sketch::GeomToPresY(2.0), 200);
    EXPECT_EQ(SK2D_Sketch::GeomToPresScale(-1.0), -50);
    // The way back is compared without a tolerance: (350 - 400) * 0.02 must be exactly -1.0 in
    // each mode.
    EXPECT_EQ(SK2D_Sketch::PresToGeomX(350), -1.0);
    EXPECT_EQ(SK2D_Sketch::PresToGeomY(200), 2.0);
    EXPECT_EQ(SK2D_Sketch::PresToGeomScale(50), 1.0);
  }
}

TEST_F(SK2D_SketchTest, ConversionsTruncateTowardZero)
{
  // With both origins at 0 the truncated offset shows directly in the result.
  Access::set(params(0.02, 0, 0));
  // -0.039 / 0.02 = -1.95: toward zero gives -1, not -2.
  EXPECT_EQ(SK2D_Sketch::GeomToPresX(-0.039), -1);
  EXPECT_EQ(SK2D_Sketch::GeomToPresX(0.039), 1);
  EXPECT_EQ(SK2D_Sketch::GeomToPresScale(-0.039), -1);
  // Z is flipped: 1.95 pixels above the reference row 600 truncates to 1.
  EXPECT_EQ(SK2D_Sketch::GeomToPresY(0.039), 599);
  // 600 - (-1) = 601. The offset is truncated before the flip: truncating 600 - 1.95 = 598.05
  // would have given 598 instead of 599 for the point above the row.
  EXPECT_EQ(SK2D_Sketch::GeomToPresY(-0.039), 601);
}

TEST_F(SK2D_SketchTest, NullParametersPutEveryPointOnTheOrigin)
{
  // SetUp has installed the null set, so nothing is set here.
  EXPECT_TRUE(SK2D_Sketch::visualParams().isNull());
  EXPECT_EQ(SK2D_Sketch::GeomToPresX(12.0), 0);
  EXPECT_EQ(SK2D_Sketch::GeomToPresScale(3.0), 0);
  // The quotient overflows to infinity. It is held at INT_MAX, because casting such a double to
  // int is undefined in C++; the same goes for the NaN below, which becomes 0.
  EXPECT_EQ(SK2D_Sketch::lengthToPixels(1e300, 1e-300), INT_MAX);
  EXPECT_EQ(SK2D_Sketch::truncated(std::nan("")), 0);
}

TEST_F(SK2D_SketchTest, ParameterSetsCompareScaleAndIntegersButNotTheHalfView)
{
  VP a(0.02, 1, 2, 3, 4, 3, false);
  VP b(0.02, 1, 2, 3, 4, 3, true);
  // Two sets that differ only in the half view compare equal, so a change of that flag cannot be
  // noticed with ==.
  EXPECT_EQ(a, b);
  b.originZ = 5;
  EXPECT_FALSE(a == b);
  EXPECT_TRUE(VP().isNull());
  EXPECT_FALSE(a.isNull());
  VP halfOnly;
  halfOnly.halfView = true;
  EXPECT_TRUE(halfOnly.isNull());
}

TEST_F(SK2D_SketchTest, FitTakesTheWidthRuleWhenTheHeightRuleOverflows)
{
  // 20 m x 10 m centred on (0, 5) into 800 x 600: the height rule would need
  // 1000 pixels of width, the width rule gives 0.0345 m per pixel.
  const VP fitted = Access::evalScale(800, 600, SK2D_ModelRect(-10.0, 0.0, 10.0, 10.0), true);
  // 20 m with the 1.15 margin is 23 m, spread over 800 pixels and widened by 1.2: 0.0345.
  EXPECT_DOUBLE_EQ(fitted.scale, 23.0 / 800.0 * 1.2);
  EXPECT_EQ(fitted.originX, 400);
  // The model's centre is 5 m up: 300 - 5 / 0.0345 = 155.07, truncated to 155.
  EXPECT_EQ(fitted.originZ, 155);
  EXPECT_EQ(fitted.presHeight, 600);
  EXPECT_EQ(fitted.canvasWidth, 800);
  EXPECT_EQ(fitted.canvasHeight, 600);
}

TEST_F(SK2D_SketchTest, FitTakesTheHeightRuleWhenTheModelIsTall)
{
  // 10 m wide, 20 m high into 800 x 600: 23 m over 600 pixels, times 1.2.
  const VP fitted = Access::evalScale(800, 600, SK2D_ModelRect(0.0, 0.0, 10.0, 20.0), true);
  EXPECT_DOUBLE_EQ(fitted.scale, 23.0 / 600.0 * 1.2);
  // The model's centre (5, 10) lands on the window's centre.
  Access::set(fitted);
  // Origin and offset are truncated separately, so the centre may miss by a pixel. At 0.046 the
  // origin is 291 and the offset 108, which gives 399.
  EXPECT_NEAR(SK2D_Sketch::GeomToPresX(5.0), 400, 1);
  EXPECT_NEAR(SK2D_Sketch::GeomToPresY(10.0), 300, 1);
}

TEST_F(SK2D_SketchTest, FitOfNothingIsTheNullSet)
{
  // With the 1.15 margin this extent comes to 0.000099, just under 0.0001.
  const double tooNarrow = 0.0001 / 1.15 * 0.99;
  struct Case
  {
    const char* what;
    int width, height;
    SK2D_ModelRect r;
  } cases[] = {
      {"zero width window", 0, 600, SK2D_ModelRect(0, 0, 10, 10)},
      {"zero height window", 800, 0, SK2D_ModelRect(0, 0, 10, 10)},
      {"zero rectangle", 800, 600, SK2D_ModelRect()},
      {"too narrow", 800, 600, SK2D_ModelRect(0, 0, tooNarrow, 10)},
      {"too low", 800, 600, SK2D_ModelRect(0, 0, 10, tooNarrow)},
      {"unbounded", 800, 600, SK2D_ModelRect(0, 0, 10, HUGE_VAL)},
      {"not a number", 800, 600, SK2D_ModelRect(0, 0, std::nan(""), 10)},
  };
  for (const Case& c : cases)
    EXPECT_TRUE(Access::evalScale(c.width, c.height, c.r, true).isNull()) << c.what;
}

TEST_F(SK2D_SketchTest, RecentringKeepsTheCurrentScaleAndHalfView)
{
  // Without the fit the scale and the half view come from the shared set, so it has to be
  // installed before the call.
  VP current = params(0.05, 0, 0);
  current.halfView = true;
  Access::set(current);
  const VP centred = Access::evalScale(400, 300, SK2D_ModelRect(0, 0, 10, 10), false);
  EXPECT_DOUBLE_EQ(centred.scale, 0.05);
  // The rectangle's centre lies 5 / 0.05 = 100 pixels from the model's zero, and the window's
  // centre is at (200, 150).
  EXPECT_EQ(centred.originX, 200 - 100);
  EXPECT_EQ(centred.originZ, 150 - 100);
  EXPECT_TRUE(centred.halfView);
}

TEST_F(SK2D_SketchTest, AReversedRectangleFitsAndWarnsWhenCopied)
{
  const SK2D_ModelRect reversed(10.0, 0.0, -10.0, 10.0);
  const VP fitted = Access::evalScale(800, 600, reversed, true);
  EXPECT_FALSE(fitted.isNull());
  // The extent counts without its sign: the scale is that of the same rectangle the right way
  // round.
  EXPECT_DOUBLE_EQ(fitted.scale, 23.0 / 800.0 * 1.2);
  // Cleared after the fit, so that the history holds only what the copy below posts.
  ML_Tracklog::GetInstance()->ClearHistory();
  SK2D_ModelRect copy(reversed);
  EXPECT_EQ(posted(ML_MSG_WARNING), std::vector<std::string>{"SK2D_ModelRect rectangle has been created with x1 < x0"});
  // The warning changes nothing: the copy keeps the reversed coordinates.
  EXPECT_EQ(copy, reversed);
}

TEST_F(SK2D_SketchTest, RectangleCopiesWarnAboutEachReversedDirection)
{
  SK2D_ModelRect target;
  // Assignment warns with "set" and copy construction with "created"; building a rectangle from
  // coordinates posts nothing, however they are ordered.
  target = SK2D_ModelRect(0.0, 5.0, 1.0, 2.0);
  const SK2D_ModelRect both(3.0, 5.0, 1.0, 2.0);
  const SK2D_ModelRect copied(both);
  const SK2D_ModelRect flat(1.0, 2.0, 1.0, 2.0);
  const SK2D_ModelRect flatCopy(flat); // equal coordinates are accepted silently
  EXPECT_EQ(posted(ML_MSG_WARNING), (std::vector<std::string>{"SK2D_ModelRect rectangle has been set with y1 < y0",
                                                              "SK2D_ModelRect rectangle has been created with x1 < x0",
                                                              "SK2D_ModelRect rectangle has been created with y1 < y0"}));
}

TEST_F(SK2D_SketchTest, RectanglesAreEqualWithinTheLengthTolerance)
{
  const SK2D_ModelRect r(0.0, 0.0, 10.0, 10.0);
  // 0.00009 m is still taken as equal, 0.0002 m no longer. The test for zero has a tolerance too.
  EXPECT_EQ(r, SK2D_ModelRect(0.00009, 0.0, 10.0, 10.0));
  EXPECT_FALSE(r == SK2D_ModelRect(0.0, 0.0, 10.0, 10.0002));
  EXPECT_TRUE(SK2D_ModelRect(0.00005, 0, 0, 0).isZero());
}

TEST_F(SK2D_SketchTest, ZoomStepScalesAndSizesTheCanvas)
{
  SK2D_ModelRect r(-10.0, 0.0, 10.0, 10.0);
  VP vp = params(0.046, 400, 155);
  vp.halfView = true; // the result takes the current half view, not vp's
  int width = -1, height = -1;
  // The set passed in is changed in place and also returned. The scale is divided by the factor,
  // 0.046 / 2 = 0.023, so a factor above 1 zooms in.
  const VP zoomed = Access::changeScale(2.0, r, vp, width, height);
  EXPECT_DOUBLE_EQ(vp.scale, 0.023);
  // 1.15 x 20 m / 0.023 x 1.2 = 1200 pixels, 1.15 x 10 m / 0.023 x 1.2 = 600.
  EXPECT_EQ(width, 1200);
  EXPECT_EQ(height, 600);
  EXPECT_EQ(vp.canvasWidth, 1200);
  EXPECT_EQ(vp.canvasHeight, 600);
  EXPECT_EQ(vp.presHeight, 600);
  // The model's centre (0, 5) on the canvas's centre: 300 - 5 / 0.023 = 82.6.
  EXPECT_EQ(vp.originX, 600);
  EXPECT_EQ(vp.originZ, 82);
  // The current half view is that of the null set installed by SetUp.
  EXPECT_FALSE(vp.halfView);
  EXPECT_EQ(zoomed, vp);
}

TEST_F(SK2D_SketchTest, ZoomStepRefusesFactorsBelowAThousandth)
{
  SK2D_ModelRect r(0.0, 0.0, 1.0, 1.0);
  VP vp = params(1.0, 0, 0);
  int width = 7, height = 9;
  EXPECT_TRUE(Access::changeScale(0.0009, r, vp, width, height).isNull());
  // A refusal also nulls the caller's set, which is why it is filled again before the next call.
  EXPECT_TRUE(vp.isNull());
  EXPECT_EQ(width, 7); // the sizes are left untouched
  EXPECT_EQ(height, 9);

  vp = params(1.0, 0, 0);
  // The limit itself is accepted: 1.0 / 0.001 = 1000 m per pixel.
  EXPECT_FALSE(Access::changeScale(0.001, r, vp, width, height).isNull());
  EXPECT_DOUBLE_EQ(vp.scale, 1000.0);
}

TEST_F(SK2D_SketchTest, ZoomStepRefusesACanvasBeyondItsLimits)
{
  // At 1.38 m per pixel the canvas is as many pixels wide as the model is
  // metres: 9333 is the widest canvas accepted.
  int width = 0, height = 0;
  // 1.15 x 1.2 = 1.38, so this scale cancels both margins and the pixels equal the metres. The
  // height is accepted at 6999 and refused at 7001.
  struct Case
  {
    double breadth;
    double height;
    bool accepted;
  } cases[] = {{9333.0, 10.0, true}, {9334.0, 10.0, false}, {10.0, 6999.0, true}, {10.0, 7001.0, false}};
  for (const Case& c : cases) {
    SK2D_ModelRect r(0.0, 0.0, c.breadth, c.height);
    VP vp = params(1.38, 0, 0);
    const VP result = Access::changeScale(1.0, r, vp, width, height);
    // Unlike a refused factor, which leaves the sizes alone, a refused canvas leaves the width at
    // 0 and not at that of the previous case.
    EXPECT_EQ(!result.isNull(), c.accepted) << c.breadth << " x " << c.height;
    if (c.accepted)
      EXPECT_EQ(width, static_cast<int>(c.breadth));
    else
      EXPECT_EQ(width, 0); // cleared before the refusal
  }
}

TEST_F(SK2D_SketchTest, ZoomOfNullParametersOrNoModelIsNull)
{
  SK2D_ModelRect none;
  VP vp = params(1.0, 0, 0);
  int width = 0, height = 0;
  EXPECT_TRUE(Access::changeScale(2.0, none, vp, width, height).isNull());
  SK2D_ModelRect r(0, 0, 1, 1);
  // There is no scale to divide here; above, there is no extent to size a canvas from.
  VP nothing;
  EXPECT_TRUE(Access::changeScale(2.0, r, nothing, width, height).isNull());
}

TEST_F(SK2D_SketchTest, ForbiddenStripeEndsFourteenPixelsLeftOfTheMidLine)
{
  const VP vp = params(0.02, 400, 300, 800, 600);
  // A QRect made from two points includes both corners, so the stripe covers columns 0 to 386 (400
  // - 14) and rows 0 to 599.
  EXPECT_EQ(Access::getForbidStripe(SK2D_ModelRect(0.0, 0.0, 10.0, 10.0), vp), QRect(QPoint(0, 0), QPoint(386, 599)));
  EXPECT_EQ(Access::getForbidStripe(SK2D_ModelRect(), vp), QRect());
  EXPECT_EQ(Access::getForbidStripe(SK2D_ModelRect(0, 0, 1, 1), VP()), QRect());
}
