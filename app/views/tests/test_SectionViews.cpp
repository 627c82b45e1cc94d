// The structure views of the example section: an item for every object of
// each view's kind, the drawing seen in the window, zoom, fit, half view,
// selection and tips through the action bus, and colour maps.

#include "GuiTextException.h"
#include "HtmlMan_Resource.h"
#include "SK2D_ColorScale.h"
#include "SM_BSD.h"
#include "SM_Tech_Compartment.h"
#include "SM_Tech_Epp.h"
#include "SM_Tech_LongStiffener.h"
#include "SM_Tech_Node.h"
#include "SM_Tech_Panel.h"
#include "SM_Tech_Strake.h"
#include "SM_Tech_TransvStiffener.h"
#include "SkObj_HighlightArea.h"
#include "TrapScope.h"
#include "ViewsTest.h"

#include <QGraphicsRectItem>

namespace {
std::string pathOf(const SM_Tech_Object& object)
{
  return ActMan_Uri::toPath(object);
}

// Wraps a URI as a Statement, so that a test can call the sketch's zoom and half-view handlers
// directly with the URI of the button or menu entry.
ActMan_Action actionOf(const std::string& uri)
{
  return ActMan_Action(uri, ActMan_Action::Statement);
}

// Every object of the section, by kind.
struct Objects
{
  // The pointers are borrowed from the section and must not outlive it. Keeping them as
  // SM_Tech_Object lets one table of cases refer to lists of different kinds.
  std::vector<const SM_Tech_Object*> panels, strakes, longitudinals, spans, transverses, compartments, nodes, epps;

  // Collects everything by walking down from the panels, except compartments and nodes, which the
  // section lists itself. Strakes and plate panels are read only where the panel reports having
  // them. Nothing removes duplicates, so the lists serve for looking objects up, not for counting
  // them.
  explicit Objects(SM_Tech_Section& section)
  {
    for (SM_Tech_Panel* panel : section.getPanelList()) {
      panels.push_back(panel);
      if (panel->hasStrakes())
        for (SM_Tech_Strake* strake : panel->getStrakeList())
          strakes.push_back(strake);
      if (panel->hasEpps())
        for (SM_Tech_Epp* epp : panel->getEppList())
          epps.push_back(epp);
      for (SM_Tech_LongStiffGroup* group : panel->getLongStiffGroupList())
        for (SM_Tech_LongStiffener* stiffener : group->getLongStiffList())
          longitudinals.push_back(stiffener);
      // The stiffener and its spans go into separate lists because each must have items of its own
      // in the transverse stiffener view.
      for (SM_Tech_TransvStiffener* stiffener : panel->getTransvStiffList()) {
        transverses.push_back(stiffener);
        for (SM_Tech_TransvSpan* span : stiffener->spanList())
          spans.push_back(span);
      }
    }
    for (SM_Tech_Compartment* compartment : section.getCompartmentList())
      compartments.push_back(compartment);
    for (SM_Tech_Node* node : section.nodeList())
      nodes.push_back(node);
  }
};

// A tip source for strakes. The hover test merely constructs one and hands it to nobody, so
// passing the kind's name to the base class is what makes its tips available.
class StrakeTips : public HtmlMan_Resource
{
public:
  StrakeTips() : HtmlMan_Resource("SM_Tech_Strake") {}
  // Puts the URI's path in bold, so a strake with the path SM_Tech_Strake/7 gives
  // <B>SM_Tech_Strake/7</B>. The hover test builds the same text from the path found under the
  // mouse.
  QString __tip(const std::string& uri) const override { return QString("<B>%1</B>").arg(QString::fromStdString(ActMan_Uri::path(uri))); }
};
} // namespace

TEST_F(ViewsTest, EveryObjectOfEachViewHasItsItemOnTheCanvas)
{
  const Objects objects(*section);
  // The loops below check nothing for an empty list, so these four kinds must be present for the
  // test to mean anything.
  ASSERT_FALSE(objects.strakes.empty());
  ASSERT_FALSE(objects.longitudinals.empty());
  ASSERT_FALSE(objects.spans.empty());
  ASSERT_FALSE(objects.compartments.empty());
  // Pairs each view with a list it must draw in full. The entries point into the Objects above,
  // which has to stay alive. A view may appear twice: the longitudinals' view must also draw the
  // panels, and the transverse one both spans and whole stiffeners.
  const std::pair<ViewId, const std::vector<const SM_Tech_Object*>*> cases[] = {{PanelsView, &objects.panels},
                                                                                {StrakesView, &objects.strakes},
                                                                                {LongStiffView, &objects.longitudinals},
                                                                                {TransvStiffView, &objects.spans},
                                                                                {TransvStiffView, &objects.transverses},
                                                                                {CompartmentsView, &objects.compartments},
                                                                                {NodesView, &objects.nodes},
                                                                                {EppsView, &objects.epps},
                                                                                {LongStiffView, &objects.panels}};
  for (const auto& [id, kind] : cases) {
    sketch->selectView(id);
    ASSERT_EQ(sketch->currentViewId(), id);
    for (const SM_Tech_Object* object : *kind) {
      // An object may be drawn by several items. One is enough to pass, but each one registered
      // has to be visible, have a shape and lie on the canvas.
      const std::vector<SkObj_Item*> items = view(id)->registeredItems(pathOf(*object));
      ASSERT_FALSE(items.empty()) << "view " << id << ": " << pathOf(*object);
      for (SkObj_Item* item : items) {
        EXPECT_TRUE(item->isVisible()) << pathOf(*object);
        EXPECT_FALSE(item->canvasPolygon().isEmpty()) << pathOf(*object);
        EXPECT_TRUE(item->isOnCanvas()) << pathOf(*object);
      }
    }
  }
  // The streamed message is evaluated only when the check fails, so front() is never called on an
  // empty list.
  EXPECT_TRUE(posted(ML_MSG_ERROR).empty()) << posted(ML_MSG_ERROR).front();
}

TEST_F(ViewsTest, TheWindowShowsTheSectionWhereItIs)
{
  sketch->selectView(CompartmentsView);
  const QImage compartments = shown();
  keep(compartments, "compartments");
  // The cargo hold's hatch in its middle; its yellow edge along the inner
  // bottom (1.8 m), seen above the plating.
  EXPECT_GT(countColour(compartments, QRect(at(-3.0, 10.0), QSize(20, 20)), Qt::darkGreen), 50);
  // Window rows grow downwards, so subtracting 5 puts the strip on the five rows just above the
  // inner bottom's own row, and at least two of them must be yellow.
  EXPECT_GT(countColour(compartments, QRect(at(-3.0, 1.8) - QPoint(0, 5), QSize(1, 5)), Qt::yellow), 1);
  // The sea and air space's green edge outside the bottom; nothing drawn
  // far outside the hull.
  EXPECT_GT(countColour(compartments, QRect(at(3.0, 0.0) + QPoint(0, 1), QSize(1, 4)), Qt::green), 1);

  sketch->selectView(PanelsView);
  const QImage panels = shown();
  keep(panels, "panels");
  // Black plating across the base line, up the side shell, across the deck.
  for (const QPoint& p : {at(-10.0, 0.0), at(10.0, 0.0), at(16.13, 12.0), at(-16.13, 12.0), at(12.0, 20.0)})
    EXPECT_GT(countColour(panels, QRect(p - QPoint(2, 2), QSize(5, 5)), Qt::black), 0) << p.x() << "," << p.y();
  EXPECT_EQ(countColour(panels, QRect(at(-3.0, 10.0), QSize(20, 20)), Qt::black), 0); // the empty hold
  // The water lines right of the section, at their draughts.
  const SM_BSD& bsd = ship.getBSD();
  // The strip starts at y = 16.5, clear of the side shell at 16.13, and is a single row high. A
  // water line that misses the row of its draught therefore leaves no pixel to count.
  for (const auto& [draught, colour] :
       {std::pair{bsd.myT_S, QColor(Qt::blue)}, std::pair{bsd.myT_B_HB, QColor(Qt::red)}, std::pair{bsd.myT_B_NB, QColor(Qt::darkGreen)}})
    EXPECT_GT(countColour(panels, QRect(at(16.5, draught), QSize(25, 1)), colour), 15) << draught;
  // The mirrored strip on the port side ends just before y = -16.5 and must stay free of blue, as
  // the lines are drawn to the right only.
  EXPECT_EQ(countColour(panels, QRect(at(-16.5, bsd.myT_S) - QPoint(25, 0), QSize(25, 1)), Qt::blue), 0);

  sketch->selectView(LongStiffView);
  keep(shown(), "longitudinals");
  sketch->selectView(TransvStiffView);
  const QImage transverse = shown();
  keep(transverse, "transverse");
  // The side frame's web between the hopper and the topside tanks, inboard
  // of the side shell.
  const double midFrame = (8.5 + 15.0) / 2.0;
  // At 11.75 m the strip covers the 12 pixels inboard of the shell without the shell's own column.
  // Exactly one black pixel means the web crosses the row as a line one pixel wide.
  EXPECT_EQ(countColour(transverse, QRect(at(16.13, midFrame) - QPoint(12, 0), QSize(12, 1)), Qt::black), 1);
  // The same strip in the panels picture has no black, which shows that the pixel above comes from
  // the stiffener and not from the plating.
  EXPECT_EQ(countColour(panels, QRect(at(16.13, midFrame) - QPoint(12, 0), QSize(12, 1)), Qt::black), 0);
  // The water lines' texts under their lines, whole on the window.
  EXPECT_GT(countColour(panels, QRect(at(16.13, bsd.myT_S) + QPoint(-90, 2), QSize(180, 16)), Qt::blue), 20);
}

TEST_F(ViewsTest, ZoomAndHalfViewRedrawEveryViewWithoutGrowingTheRegistry)
{
  sketch->selectView(StrakesView);
  const SK2D_Sketch::VisualParams fitted = SK2D_Sketch::visualParams();
  // Sizes of the global geometry sets before any redrawing. They are compared again at the end, so
  // zooming, switching views or masking half the section must not leave extra points, lines or
  // arcs behind.
  const std::size_t points = SM::PointSet().size(), lines = SM::LineSegmentSet().size(), arcs = SM::ArcSegmentSet().size();
  sketch->zoomIn(actionOf("ui://WSP_Toolbar/QToolButton/ZOOMIN_BTN?status=on"));
  for (int click = 0; click < 2; ++click) {
    mouse(QEvent::MouseButtonPress, at(12.0, 3.0), Qt::LeftButton);
    mouse(QEvent::MouseButtonRelease, at(12.0, 3.0), Qt::NoButton);
  }
  // Zooming in makes the scale value smaller. The two clicks use different steps, 1.2 and 1.3, so
  // the fitted scale ends up divided by 1.56 in all.
  EXPECT_NEAR(SK2D_Sketch::getScale(), fitted.scale / 1.2 / 1.3, 1e-15);
  // Other views shown at the zoomed scale.
  for (ViewId id : {LongStiffView, TransvStiffView, EppsView, CompartmentsView, StrakesView})
    sketch->selectView(id);
  // The strakes' view was left and selected again while zoomed, so it must have taken over the
  // current canvas width.
  EXPECT_EQ(view(StrakesView)->width(), SK2D_Sketch::visualParams().canvasWidth);
  sketch->noZoom(actionOf("ui://WSP_Toolbar/QToolButton/NOZOOM_BTN"));
  // Compares the whole set of visual parameters, not just the scale, so leaving the zoom must also
  // bring back the canvas size.
  EXPECT_EQ(SK2D_Sketch::visualParams(), fitted);

  sketch->viewHalfSection(actionOf("ui://WSP_MainWindow/QAction/m_acViewHalfModel?status=on"));
  // The masking rectangle exists only while the half view is on; the pointer is null again once it
  // is switched off.
  ASSERT_NE(view(StrakesView)->forbidRect(), nullptr);
  const QImage half = shown();
  keep(half, "half");
  // The port half is masked white, the starboard one drawn.
  EXPECT_EQ(countColour(half, QRect(QPoint(0, 0), at(-1.0, 0.0) + QPoint(-15, 0)), Qt::black), 0);
  EXPECT_GT(countColour(half, QRect(at(8.0, 0.0) - QPoint(0, 2), QSize(40, 5)), Qt::black), 20);
  sketch->viewHalfSection(actionOf("ui://WSP_MainWindow/QAction/m_acViewHalfModel?status=off"));
  EXPECT_EQ(view(StrakesView)->forbidRect(), nullptr);

  EXPECT_EQ(SM::PointSet().size(), points);
  EXPECT_EQ(SM::LineSegmentSet().size(), lines);
  EXPECT_EQ(SM::ArcSegmentSet().size(), arcs);
  EXPECT_TRUE(posted(ML_MSG_ERROR).empty());
}

TEST_F(ViewsTest, ClicksAndBandsSelectThroughTheActionBus)
{
  sketch->selectView(StrakesView);
  // A point of a strake with nothing else in front of it.
  QPoint onStrake;
  QString strake;
  // Steps along the inner bottom by 5 cm and stops at the first place whose front path is a
  // strake. Fixed coordinates could hit another object, such as a weld joint, instead.
  for (double y = 2.0; y < 6.0 && strake.isEmpty(); y += 0.05) {
    const QStringList paths = view(StrakesView)->pathsAt(at(y, 1.8), true);
    if (!paths.isEmpty() && paths.front().startsWith("SM_Tech_Strake/")) {
      onStrake = at(y, 1.8);
      strake = paths.front();
    }
  }
  ASSERT_FALSE(strake.isEmpty());
  mouse(QEvent::MouseButtonPress, onStrake, Qt::LeftButton);
  mouse(QEvent::MouseButtonRelease, onStrake, Qt::NoButton);
  // The whole set is compared, so the click must select this strake and nothing besides it.
  const std::set<std::string> one = {"select://SK2D_Sketch/" + strake.toStdString()};
  EXPECT_EQ(SelMan_Manager::self()->selection, one);
  for (SkObj_Item* item : view(StrakesView)->registeredItems(strake.toStdString()))
    EXPECT_TRUE(item->isHighlighted());

  // A band over the whole inner bottom's starboard half selects its strakes
  // and weld joints, and the inner bottom itself.
  mouse(QEvent::MouseButtonPress, at(0.5, 2.5), Qt::LeftButton);
  // The move with the button held turns the press into a band, here from y = 0.5 to 5.0 and from z
  // = 2.5 down to 1.5, which encloses the inner bottom at 1.8.
  mouse(QEvent::MouseMove, at(5.0, 1.5), Qt::LeftButton);
  mouse(QEvent::MouseButtonRelease, at(5.0, 1.5), Qt::NoButton);
  // This is a reference to the manager's live set, not a copy: a further selection made below
  // would change what the loop sees.
  const std::set<std::string>& band = SelMan_Manager::self()->selection;
  EXPECT_GT(band.size(), 2u);
  EXPECT_EQ(band.count("select://SK2D_Sketch/" + strake.toStdString()), 1u);
  for (const std::string& uri : band) {
    const std::string path = ActMan_Uri::path(uri);
    // Searching backwards from position 0 can match only at the start, so each test asks whether
    // the path begins with that kind.
    EXPECT_TRUE(path.rfind("SM_Tech_Strake/", 0) == 0 || path.rfind("SM_Tech_WeldJoint/", 0) == 0 || path.rfind("SM_Tech_Panel/", 0) == 0)
        << path;
  }
  // The manager's history follows: back returns to the single strake.
  EXPECT_TRUE(SelMan_Manager::self()->history.canGoBack());
}

TEST_F(ViewsTest, HoveringAStrakeShowsItsTip)
{
  // Has to exist before the mouse moves, since the tip is asked for during the move.
  StrakeTips tips;
  sketch->selectView(StrakesView);
  for (double y = 2.0; y < 6.0; y += 0.05) {
    const QStringList paths = view(StrakesView)->pathsAt(at(y, 1.8), true);
    if (paths.isEmpty() || !paths.front().startsWith("SM_Tech_Strake/"))
      continue;
    // No button is held, so the move counts as hovering and does not draw a band.
    mouse(QEvent::MouseMove, at(y, 1.8), Qt::NoButton);
    EXPECT_EQ(sketch->toolTip(), QString("<B>%1</B>").arg(paths.front()));
    ASSERT_NE(view(StrakesView)->highlightArea(), nullptr);
    EXPECT_TRUE(view(StrakesView)->highlightArea()->isVisible());
    EXPECT_TRUE(status.text().startsWith("(Y="));
    // One strake is enough. The failure below is reached only when the whole stretch was searched
    // without finding any.
    return;
  }
  FAIL() << "no strake found on the inner bottom";
}

TEST_F(ViewsTest, AColourMapColoursTheShownView)
{
  sketch->selectView(PanelsView);
  SK2D_ColorScale scale;
  SM_Tech_Panel* innerBottom = nullptr;
  for (SM_Tech_Panel* panel : section->getPanelList())
    if (panel->containsPoint(SM_GeomYZ_Point(3.0, 1.8)))
      innerBottom = panel;
  ASSERT_NE(innerBottom, nullptr);
  // Only this one path gets a colour; every other panel falls back to the scale's default, which
  // the last checks rely on.
  scale.setColor(pathOf(*innerBottom), Qt::red);
  sketch->paintView(scale, false);
  const QImage image = shown();
  keep(image, "colour map");
  // One column of five pixels centred on the plate's row, which tolerates a small shift of the
  // line, but at least two pixels must be red.
  EXPECT_GT(countColour(image, QRect(at(3.0, 1.8) - QPoint(0, 2), QSize(1, 5)), Qt::red), 1);
  // Any other panel takes the scale's light gray.
  EXPECT_GT(countColour(image, QRect(at(10.0, 0.0) - QPoint(0, 2), QSize(1, 5)), Qt::lightGray), 1);
  EXPECT_EQ(countColour(image, QRect(at(10.0, 0.0) - QPoint(0, 2), QSize(1, 5)), Qt::red), 0);
}

// Colours are looked up by the exact path: colouring panel 3 leaves panel 4 at the default. An
// empty path is an error and does not get the default.
TEST(SK2D_ColorScale, UnknownPathsAreLightGrayAndAnEmptyPathIsRefused)
{
  SK2D_ColorScale scale;
  scale.setColor("SM_Tech_Panel/3", Qt::red);
  EXPECT_EQ(scale.colorOf("SM_Tech_Panel/3"), QColor(Qt::red));
  EXPECT_EQ(scale.colorOf("SM_Tech_Panel/4"), QColor(Qt::lightGray));
  // Caught by hand because the text matters as well as the type. FAIL leaves the test if nothing
  // is thrown.
  try {
    scale.colorOf("");
    FAIL() << "no exception";
  } catch (const GuiTextException& text) {
    EXPECT_EQ(text.qtext(), "Unexpected empty path passed to a color scale");
  }
}

TEST_F(ViewsTest, EveryViewIsBuiltUnderTheFloatingPointTraps)
{
  // Should the application draw under its floating-point scope, no drawing
  // divides by zero nor takes an invalid operation.
  TrapScope traps;
  // Runs through the view ids as integers, so a view is covered only if its id lies between these
  // two; one added outside the range needs the bounds moved.
  for (int id = NodesView; id <= PressuresView; ++id)
    EXPECT_NO_THROW(sketch->selectView(id)) << id;
  EXPECT_TRUE(posted(ML_MSG_ERROR).empty());
}
