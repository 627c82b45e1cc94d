// The sketch widget: its views, the fit to its window, zoom, half section,
// the commands it decodes, colouring and the failures it reports.

#include "SK2D_AbstractColorScale.h"
#include "SM_Tech_Strake.h"
#include "SkObj_HighlightArea.h"
#include "SkObj_Item.h"
#include "SketchWidgetTest.h"
#include "TextException.h"
#include "__mlException.h"

#include <QGraphicsRectItem>
#include <QResizeEvent>
#include <cfenv>
#include <list>

namespace {
// The text after the question mark is the query the commands decode, so a test reaches the on,
// off, missing and unknown branches just by varying the URI.
ActMan_Action actionOf(const std::string& uri)
{
  return ActMan_Action(uri, ActMan_Action::Statement);
}
const ActMan_Action ZoomOn = actionOf("ui://WSP_Toolbar/QToolButton/ZOOMIN_BTN?status=on");
const ActMan_Action ZoomOff = actionOf("ui://WSP_Toolbar/QToolButton/ZOOMIN_BTN?status=off");
const ActMan_Action NoZoom = actionOf("ui://WSP_Toolbar/QToolButton/NOZOOM_BTN");
const ActMan_Action HalfOn = actionOf("ui://WSP_MainWindow/QAction/m_acViewHalfModel?status=on");
const ActMan_Action HalfOff = actionOf("ui://WSP_MainWindow/QAction/m_acViewHalfModel?status=off");

// Gives the same colour for any path, so a painted item can be told from the shell's own black pen
// by colour alone.
class OneColour : public SK2D_AbstractColorScale
{
public:
  QColor colorOf(const std::string&) const override { return Qt::magenta; }
};

// Returns the text of the exception the action throws, or an empty string when it throws nothing.
// An exception of an unrelated type passes through and fails the test, so the check covers the
// type as well as the text.
template <class Exception> std::string thrownBy(const std::function<void()>& action)
{
  try {
    action();
  } catch (const Exception& e) {
    return e.text();
  }
  return "";
}

// A view whose drawing fails as told.
class FailingBuilder : public SK2D_AbstractViewBldr
{
public:
  explicit FailingBuilder(std::function<void()> failure) : myFailure(std::move(failure)) {}
  QList<QGraphicsItem*> buildItems() override
  {
    // The failure is meant to throw from here, in the middle of filling the view; the empty list
    // is reached only if it returns.
    myFailure();
    return {};
  }

private:
  std::function<void()> myFailure;
};
} // namespace

TEST_F(SketchWidgetTest, NoViewCanBeShownBeforeASectionIsLoaded)
{
  // The model goes first, so that selectView has no section to fit. The call must then fail
  // without leaving a half-prepared scene on the widget.
  SM::clean();
  EXPECT_EQ(thrownBy<ML::__mlException<ML::__mlError>>([&] { sketch->selectView(SectionView); }), "Bad sketch 2D initialization!");
  EXPECT_EQ(sketch->scene(), nullptr);
}

TEST_F(SketchWidgetTest, ViewsAreAddedUnderTheirIdAndHandTheirBuilderBack)
{
  // A view without a builder could never be filled, so the call leaves its id unused.
  sketch->addView(2, nullptr, "nothing");
  EXPECT_EQ(sketch->view(2), nullptr);
  SectionBuilder other;
  sketch->addView(7, &other, "other");
  ASSERT_NE(sketch->view(7), nullptr);
  EXPECT_EQ(other.getView(), sketch->view(7));
  EXPECT_EQ(sketch->view(7)->objectName(), "other");
  EXPECT_EQ(sketch->viewId(sketch->view(7)), 7);
  EXPECT_EQ(sketch->viewId(nullptr), -1);
  // Adding a view does not show it: the current id stays -1, the same value that viewId gives for
  // a null view.
  EXPECT_EQ(sketch->currentViewId(), -1);
  // The builder is a local of this test, and removal returns the pointer to it. A second removal
  // finds no view under the id and returns null.
  EXPECT_EQ(sketch->removeView(7), &other);
  EXPECT_EQ(sketch->view(7), nullptr);
  EXPECT_EQ(sketch->removeView(7), nullptr);
}

TEST_F(SketchWidgetTest, ShowingAViewFitsTheSectionIntoTheWindow)
{
  sketch->selectView(SectionView);
  EXPECT_EQ(sketch->currentViewId(), SectionView);
  EXPECT_EQ(sketch->scene(), view());
  // The parameters are static, shared by the class and not held per widget. The scale is model
  // length per pixel: in a window 600 pixels high, 21.6 x 1.15 = 24.84 m spread over 600 / 1.2 =
  // 500 pixels gives about 0.0497 m per pixel.
  const SK2D_Sketch::VisualParams vp = SK2D_Sketch::visualParams();
  const QSize window = sketch->viewport()->size();
  EXPECT_EQ(vp.canvasWidth, window.width());
  EXPECT_EQ(vp.canvasHeight, window.height());
  EXPECT_EQ(view()->width(), window.width());
  EXPECT_EQ(view()->height(), window.height());
  // The section with its margin fills 1 / 1.2 of the height; its middle in
  // the middle of the window.
  EXPECT_NEAR(21.6 * 1.15 / vp.scale, window.height() / 1.2, 1.0);
  EXPECT_NEAR(SK2D_Sketch::GeomToPresX(0.0), window.width() / 2, 1);
  EXPECT_NEAR(SK2D_Sketch::GeomToPresY(10.8), window.height() / 2, 1);
  // The rectangle is symmetric about y = 0 and runs up from z = 0, which is why y = 0 and z = 21.6
  // / 2 = 10.8 were expected in the middle of the window.
  EXPECT_EQ(sketch->getModelRect(), SK2D_ModelRect(-16.13, 0.0, 16.13, 21.6));
  EXPECT_EQ(builder.calls, 1);
  // Every panel drawn and shown.
  for (SM_Tech_Panel* panel : fixture->section()->getPanelList()) {
    // Items are registered under the path of the model object they draw. The size is asserted
    // before front() is called, as front() on an empty list is undefined.
    const auto items = view()->registeredItems(ActMan_Uri::toPath(*panel));
    ASSERT_EQ(items.size(), 1u);
    EXPECT_TRUE(items.front()->isVisible());
    EXPECT_TRUE(items.front()->isOnCanvas());
  }
  // Shown again, it is not built again.
  sketch->selectView(SectionView);
  EXPECT_EQ(builder.calls, 1);
}

TEST_F(SketchWidgetTest, ZoomClicksDivideTheScaleStepByStepAboutThePointClicked)
{
  sketch->selectView(SectionView);
  const SK2D_Sketch::VisualParams fitted = SK2D_Sketch::visualParams();
  // Computing the bands around segments can register helper geometry in the model for a while. The
  // counts are taken after the first drawing, so growth during a zoom would show up as a leak.
  const std::size_t points = SM::PointSet().size(), lines = SM::LineSegmentSet().size(), arcs = SM::ArcSegmentSet().size();

  // This only switches the mode on; the scale stays at the fit until the first click.
  sketch->zoomIn(ZoomOn);
  EXPECT_TRUE(sketch->isZoomMode());
  EXPECT_EQ(sketch->cursor().shape(), Qt::BitmapCursor);
  EXPECT_EQ(sketch->cursor().hotSpot(), QPoint(10, 9));
  // The steps multiply: after three clicks the scale is the fitted one divided by 1.2 x 1.3 x 1.4
  // = 2.184.
  double expected = fitted.scale;
  for (double factor : {1.2, 1.3, 1.4}) {
    // The pixel is worked out again in each pass, because the previous click changed the scale
    // that maps the model onto the canvas.
    const QPoint target = at(8.0, 2.0); // the bottom of the starboard hopper
    mouse(QEvent::MouseButtonPress, target, Qt::LeftButton);
    mouse(QEvent::MouseButtonRelease, target, Qt::NoButton);
    expected /= factor;
    EXPECT_DOUBLE_EQ(SK2D_Sketch::getScale(), expected) << factor;
    // The factor reported is that of the last step, not the product of the steps so far.
    EXPECT_DOUBLE_EQ(sketch->getZoomFactor(), factor);
    // The canvas holds the whole model; the point clicked is in view.
    EXPECT_EQ(view()->width(), SK2D_Sketch::visualParams().canvasWidth);
    const QPoint shown = sketch->mapFromScene(QPointF(at(8.0, 2.0)));
    EXPECT_TRUE(sketch->viewport()->rect().contains(shown)) << factor;
    // Redrawing at each step leaves the model's registry alone.
    EXPECT_EQ(SM::PointSet().size(), points);
    EXPECT_EQ(SM::LineSegmentSet().size(), lines);
    EXPECT_EQ(SM::ArcSegmentSet().size(), arcs);
  }
  // The counter starts at 1 and not at 0, so three clicks bring it to 4 and noZoom sets it back to
  // 1.
  EXPECT_EQ(sketch->getZoomClicks(), 4);
  EXPECT_TRUE(takeStarted().empty()); // zooming selects nothing

  // Leaving zoom mode keeps the zoom; no zoom returns to the fit.
  sketch->zoomIn(ZoomOff);
  EXPECT_FALSE(sketch->isZoomMode());
  EXPECT_DOUBLE_EQ(SK2D_Sketch::getScale(), expected);
  // The fit is restored although zoom mode is already off. The whole parameter set has to match,
  // so an origin left over from the zoom would be noticed as well as a wrong scale.
  sketch->noZoom(NoZoom);
  EXPECT_EQ(SK2D_Sketch::visualParams(), fitted);
  EXPECT_EQ(sketch->getZoomFactor(), 1.0);
  EXPECT_EQ(sketch->getZoomClicks(), 1);
  EXPECT_EQ(view()->width(), fitted.canvasWidth);
}

TEST_F(SketchWidgetTest, AZoomBeyondTheLargestCanvasIsRefusedWithAWarning)
{
  sketch->selectView(SectionView);
  sketch->zoomIn(ZoomOn);
  SK2D_Sketch::VisualParams last = SK2D_Sketch::visualParams();
  // The limit of 12 clicks ends the loop even if no warning ever comes; the assertion after it
  // then fails instead of the test hanging.
  for (int click = 0; click < 12 && posted(ML_MSG_WARNING).empty(); ++click) {
    // Taken before each click, so when the loop ends this holds the state just before the refused
    // one.
    last = SK2D_Sketch::visualParams();
    // The press alone performs the zoom step; no release is needed.
    mouse(QEvent::MouseButtonPress, QPoint(100, 100), Qt::LeftButton);
  }
  ASSERT_EQ(posted(ML_MSG_WARNING),
            std::vector<std::string>{"Cannot perform zoom in operation: Invalid visualization parameters (limits exceeded)"});
  // A refused step has to leave the shared parameters and the size of the canvas as they were. If
  // one changed without the other, drawing and hit tests would use different scales.
  EXPECT_EQ(SK2D_Sketch::visualParams(), last);
  EXPECT_LE(last.canvasWidth, 9333);
  EXPECT_LE(last.canvasHeight, 7000);
  EXPECT_EQ(view()->width(), last.canvasWidth);
  // The items are shown again.
  EXPECT_TRUE(view()->registeredItems(ActMan_Uri::toPath(*fixture->panel(BulkCarrierFixture::Shell))).front()->isVisible());
}

TEST_F(SketchWidgetTest, CommandsWithAnUnknownValueAreRefused)
{
  sketch->selectView(SectionView);
  // A value that is present but unknown and a query that is absent are told apart by their
  // messages.
  const ActMan_Action maybe = actionOf("ui://WSP_Toolbar/QToolButton/ZOOMIN_BTN?status=maybe");
  const ActMan_Action bare = actionOf("ui://WSP_Toolbar/QToolButton/ZOOMIN_BTN");
  EXPECT_EQ(thrownBy<ML::__mlException<ML::__mlFatal>>([&] { sketch->zoomIn(maybe); }),
            "Unexpected action query value for current command");
  EXPECT_EQ(thrownBy<ML::__mlException<ML::__mlFatal>>([&] { sketch->zoomIn(bare); }),
            "Unexpected empty action query value for current command");
  // Unlike zoomIn, this command catches the failure itself and posts it with its own prefix, so
  // nothing is thrown here and the view stays whole.
  sketch->viewHalfSection(maybe);
  EXPECT_EQ(posted(ML_MSG_ERROR),
            std::vector<std::string>{"Cannot complete view half/complete section: Unexpected action query value for current command"});
  EXPECT_FALSE(SK2D_Sketch::isHalfView());
}

TEST_F(SketchWidgetTest, TheHalfViewMasksThePortSide)
{
  sketch->selectView(SectionView);
  SM_Tech_Strake* starboard = strakeAt(10.2, 0.0);
  ASSERT_NE(starboard, nullptr);
  const QString starboardPath = QString::fromStdString(ActMan_Uri::toPath(*starboard));
  const QString portPath = QString::fromStdString(ActMan_Uri::toPath(*strakeAt(-10.2, 0.0)));
  // Checked before masking, so that the later miss is due to the mask and not to a wrong point or
  // path.
  EXPECT_TRUE(view()->pathsAt(at(-10.2, 0.0), true).contains(portPath));

  sketch->viewHalfSection(HalfOn);
  EXPECT_TRUE(SK2D_Sketch::isHalfView());
  // The model rectangle is cut at the centre line and now runs from 0 to 16.13, so its middle is
  // 8.065. The sketch fits itself anew to this half, which also puts the click counter back to 1.
  EXPECT_EQ(sketch->getModelRect().x0, 0.0);
  EXPECT_EQ(sketch->getZoomClicks(), 1);
  ASSERT_NE(view()->forbidRect(), nullptr);
  // The centre line lies 14 pixels right of the mask's edge.
  EXPECT_EQ(view()->forbidRect()->rect().width() - 1, SK2D_Sketch::GeomToPresX(0.0) - 14);
  // The port strake lies wholly under the mask; the shell, which reaches
  // the centre line, stays within reach.
  const QStringList port = view()->pathsAt(at(-10.2, 0.0), true);
  EXPECT_FALSE(port.contains(portPath)) << port.join(", ").toStdString();
  EXPECT_TRUE(view()->pathsAt(at(10.2, 0.0), true).contains(starboardPath));
  // The middle of the starboard half is now in the middle of the window.
  EXPECT_NEAR(SK2D_Sketch::GeomToPresX(16.13 / 2.0), sketch->viewport()->width() / 2, 1);

  sketch->viewHalfSection(HalfOff);
  EXPECT_EQ(view()->forbidRect(), nullptr);
  EXPECT_TRUE(view()->pathsAt(at(-10.2, 0.0), true).contains(portPath));
}

TEST_F(SketchWidgetTest, OpeningASectionRefitsAndRebuildsEveryView)
{
  sketch->selectView(SectionView);
  const SK2D_Sketch::VisualParams fitted = SK2D_Sketch::visualParams();
  // A query that names a file leaves the drawing alone: neither the fit nor the number of builds
  // changes.
  sketch->fileOpen(actionOf("ui://WSP_MainWindow/QAction/m_acFileOpen?fileName=x.ke2;sectionId=1"));
  EXPECT_EQ(SK2D_Sketch::visualParams(), fitted);
  EXPECT_EQ(builder.calls, 1);

  // The model is replaced by another one; the empty query tells the sketch.
  SM::clean();
  BulkCarrierFixture other;
  other.prepare();
  // Without a query the command refits and rebuilds, so the new model must be complete before it
  // is sent. Items of the old model have to go in the same step, since they were drawn from
  // objects that no longer exist.
  sketch->fileOpen(actionOf("ui://WSP_MainWindow/QAction/m_acFileOpen"));
  EXPECT_EQ(builder.calls, 2);
  EXPECT_EQ(view()->registeredItems(ActMan_Uri::toPath(*other.panel(BulkCarrierFixture::Shell))).size(), 1u);
  EXPECT_TRUE(posted(ML_MSG_ERROR).empty());
}

TEST_F(SketchWidgetTest, AResizeRefitsOutsideZoomModeOnly)
{
  sketch->selectView(SectionView);
  sketch->resize(700, 500);
  // Read back from the viewport, since a frame or scroll bars can make it smaller than the 700 x
  // 500 given to the widget.
  const QSize window = sketch->viewport()->size();
  EXPECT_EQ(SK2D_Sketch::visualParams().canvasWidth, window.width());
  EXPECT_EQ(view()->height(), window.height());

  sketch->zoomIn(ZoomOn);
  mouse(QEvent::MouseButtonPress, QPoint(50, 50), Qt::LeftButton);
  const SK2D_Sketch::VisualParams zoomed = SK2D_Sketch::visualParams();
  // In zoom mode a refit would throw away the scale and position the user has clicked to, so the
  // parameters must survive the resize.
  sketch->resize(800, 600);
  EXPECT_EQ(SK2D_Sketch::visualParams(), zoomed);
}

TEST_F(SketchWidgetTest, OperationsThatNeedAViewSaySoWithoutOne)
{
  using Fatal = ML::__mlException<ML::__mlFatal>;
  const ActMan_Action any = actionOf("ui://WSP_MainWindow/QAction/m_acFilePrint");
  // Without a current view these three calls throw to their caller, while the three after them
  // post an error and return.
  EXPECT_EQ(thrownBy<Fatal>([&] { sketch->decodeAction(any); }), "The selected sketch view is not valid");
  EXPECT_EQ(thrownBy<Fatal>([&] { sketch->printView(any); }), "Internal error! The current sketch view is corrupted");
  EXPECT_EQ(thrownBy<Fatal>([&] { sketch->resetView(); }), "Internal error! The current sketch view is corrupted");
  sketch->updateView();
  sketch->paintView(OneColour(), false);
  sketch->zoomOut(1.0);
  // The messages stand in the order of the calls: the first from updateView, the second from
  // paintView, and the last, with its own wording, from zoomOut.
  EXPECT_EQ(posted(ML_MSG_ERROR),
            (std::vector<std::string>{"Internal error! The current sketch view is corrupted",
                                      "Internal error! The current sketch view is corrupted", "Current sketch view is not valid"}));
}

TEST_F(SketchWidgetTest, AColourMapPaintsTheShownViewEvenOverTheSelection)
{
  sketch->selectView(SectionView);
  SM_Tech_Panel* shell = fixture->panel(BulkCarrierFixture::Shell);
  const std::string shellPath = ActMan_Uri::toPath(*shell);
  // This pointer is used again after paintView, so the colouring has to change the items in place;
  // a rebuild would leave it dangling.
  SkObj_Item* outline = view()->registeredItems(shellPath).front();
  // Highlighted before the map is painted, to show that the map's colour wins over the selection.
  ASSERT_TRUE(outline->setHighlighted(true));
  sketch->paintView(OneColour(), false);
  EXPECT_TRUE(posted(ML_MSG_ERROR).empty());
  // The cast drops plain canvas items such as label texts. Disabled and hidden items and the
  // highlight area are left out, as the map need not paint them.
  for (QGraphicsItem* item : view()->items())
    if (auto* sketchItem = dynamic_cast<SkObj_Item*>(item);
        sketchItem && sketchItem->isEnabled() && sketchItem->isVisible() && item != view()->highlightArea()) {
      EXPECT_TRUE(sketchItem->isPainted()) << sketchItem->path().toStdString();
    }
  EXPECT_EQ(outline->nrmPen().color(), QColor(Qt::magenta));
  // The map changes the normal pen itself, both colour and width, so the pen the item had before
  // must be kept somewhere for the reset below.
  EXPECT_EQ(outline->nrmPen().width(), 3);

  // Reset, the outline has its own pen again.
  outline->resetColorsAndThick();
  EXPECT_EQ(outline->nrmPen(), QPen(Qt::black, 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

TEST_F(SketchWidgetTest, ResettingTheViewBuildsItAgainOnTheNextUpdate)
{
  sketch->selectView(SectionView);
  // Resetting empties the view but does not fill it; the builder runs again only when updateView
  // is called.
  sketch->resetView();
  EXPECT_TRUE(view()->registeredItems(ActMan_Uri::toPath(*fixture->panel(BulkCarrierFixture::Shell))).empty());
  sketch->updateView();
  EXPECT_EQ(builder.calls, 2);
  EXPECT_EQ(view()->registeredItems(ActMan_Uri::toPath(*fixture->panel(BulkCarrierFixture::Shell))).size(), 1u);
}

TEST_F(SketchWidgetTest, BeforeTheFirstFitEveryItemIsDrawnWithoutDividingByZero)
{
  // No fit yet: the scale is 0. Building and drawing the whole view (and
  // the labels of the longitudinals) must not divide by it.
  ASSERT_TRUE(SK2D_Sketch::visualParams().isNull());
  // The floating-point flags are sticky: one raised by earlier code would still be set and fail
  // the check below.
  std::feclearexcept(FE_ALL_EXCEPT);
  // The view is filled directly, because selectView would first fit the section and so give the
  // scale a value other than 0.
  view()->buildIfEmpty();
  for (SM_Tech_LongStiffGroup* group : fixture->panel(BulkCarrierFixture::Shell)->getLongStiffGroupList())
    for (SM_Tech_LongStiffener* stiffener : group->getLongStiffList())
      SkObj_ItemFactory::createItem(view(), stiffener, true);
  view()->updateItems();
  // The flags are tested together, so 0 means that no division by zero, invalid operation or
  // overflow happened in any step since they were cleared.
  EXPECT_EQ(std::fetestexcept(FE_DIVBYZERO | FE_INVALID | FE_OVERFLOW), 0);
  // Every point lies on the origin, within the few pixels of a symbol.
  for (QGraphicsItem* item : view()->items()) {
    // The length is |x| + |y|, so a corner at (20, 20) just passes, while a coordinate blown up by
    // a tiny scale would not.
    if (auto* sketchItem = dynamic_cast<SkObj_Item*>(item)) {
      for (const QPoint& p : sketchItem->canvasPolygon())
        EXPECT_LE(p.manhattanLength(), 40) << sketchItem->path().toStdString();
    }
  }
}

namespace {
// The sketch's protected refresh of every view, for the test.
class ClearingSketch : public SK2D_Sketch
{
public:
  using SK2D_Sketch::SK2D_Sketch;
  using SK2D_Sketch::updateAllItems;
};
} // namespace

TEST_F(SketchWidgetTest, ClearingHighlightsReachesEveryView)
{
  ClearingSketch clearing(QSize(600, 400), nullptr, "clearing", nullptr);
  SectionBuilder first, second;
  clearing.addView(1, &first, "first");
  clearing.addView(2, &second, "second");
  // Selecting a view fills it, so both are selected in turn. The second stays shown, which leaves
  // the first as the hidden view that the update must also reach.
  clearing.selectView(1);
  clearing.selectView(2);
  SkObj_Item* a = clearing.view(1)->registeredItems(ActMan_Uri::toPath(*fixture->panel(BulkCarrierFixture::Shell))).front();
  SkObj_Item* b = clearing.view(2)->registeredItems(ActMan_Uri::toPath(*fixture->panel(BulkCarrierFixture::Shell))).front();
  a->setHighlighted(true);
  b->setHighlighted(true);
  // The function is handed over as the action to run on each view; a highlight left in the hidden
  // one would reappear when it is next shown.
  clearing.updateAllItems(SK2D_Sketch::clearHighlightsUpdate);
  EXPECT_TRUE(a->isReady());
  EXPECT_TRUE(b->isReady());
}

TEST_F(SketchWidgetTest, AViewThatCannotBeDrawnPostsWhyAndTheShownViewStays)
{
  // A good view is shown first, so that there is a scene to fall back on when the others fail.
  sketch->selectView(SectionView);
  QGraphicsScene* shown = sketch->scene();
  ASSERT_NE(shown, nullptr);
  // Each case throws a different exception type with its own text; setView has to turn all three
  // into a posted error with that text unchanged.
  struct Case
  {
    const char* name;
    std::function<void()> failure;
    std::string posted;
  };
  const Case cases[] = {
      {"window", [] { throw GuiTextException("Unexpected NULL panel during strake graphic presentation building"); },
       "Unexpected NULL panel during strake graphic presentation building"},
      {"model", [] { throw TextException("No results found in SM_Tech_Strake::results"); }, "No results found in SM_Tech_Strake::results"},
      {"logger", [] { throw ML::__mlException<ML::__mlError>() << "Invalid fragment"; }, "Invalid fragment"},
  };
  // A list does not move its elements when it grows, so the addresses given to addView stay valid;
  // a vector could move them.
  std::list<FailingBuilder> builders; // the sketch keeps them while it lives
  int id = 40;
  for (const Case& c : cases) {
    builders.emplace_back(c.failure);
    sketch->addView(++id, &builders.back(), c.name);
    // Cleared for each case, so that the comparison sees the message of this view alone.
    ML_Tracklog::GetInstance()->ClearHistory();
    EXPECT_NO_THROW(sketch->setView(id)) << c.name;
    EXPECT_EQ(posted(ML_MSG_ERROR), std::vector<std::string>{c.posted}) << c.name;
    EXPECT_EQ(sketch->scene(), shown) << c.name;
  }
  // The builders are locals and would be destroyed before the fixture's sketch, so the sketch is
  // deleted here while they still exist.
  sketch.reset();
}
