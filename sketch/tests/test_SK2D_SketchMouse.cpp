// Mouse selection and hover on the sketch: clicks, rubber bands, double
// clicks and Ctrl go through the action bus, the selection manager follows
// them and the sketch highlights what it announces; hovering shows the
// model point and the tip of the object under the mouse.

#include "HtmlMan_Resource.h"
#include "SM_Tech_Strake.h"
#include "SkObj_HighlightArea.h"
#include "SkObj_Item.h"
#include "SketchWidgetTest.h"

#include <QRegExp>

namespace {
// The tip pages of the strakes, counting the questions.
class StrakeTips : public HtmlMan_Resource
{
public:
  // Creating one is enough for the sketch's questions about strakes to reach it, so a test just
  // declares it before hovering.
  StrakeTips() : HtmlMan_Resource("SM_Tech_Strake") {}
  QString __tip(const std::string& uri) const override
  {
    ++calls;
    lastUri = uri;
    return "<B>Strake</B>";
  }
  // Mutable because __tip is const and still has to record the question.
  mutable int calls = 0;
  mutable std::string lastUri;
};
} // namespace

// Picks its objects by probing the drawn view and the model rather than by fixed numbers. A test
// can therefore rely on clearY showing a strake in front on both sides of the centre line, and on
// bottomLongitudinal standing on the base line.
class SketchMouseTest : public SketchWidgetTest
{
protected:
  void SetUp() override
  {
    SketchWidgetTest::SetUp();
    // Comes before any use of at(), which converts with the shared parameters in force at the
    // moment of the call.
    sketch->selectView(SectionView);
    // Leave whatever an earlier test hovered: the sketches share it.
    hover(QPoint(2, 2));
    // Drops what the set-up itself started, so that a test sees only its own actions.
    takeStarted();
    shell = fixture->panel(BulkCarrierFixture::Shell);
    // A point of the bottom plating between two longitudinals, and its
    // mirror image.
    for (double y = 9.0; y < 12.0 && clearY == 0.0; y += 0.02) {
      // The first path is the object in front. The mirrored point needs no check for an empty
      // list, because value(0) then gives an empty string, which fails the prefix test.
      const QStringList paths = view()->pathsAt(at(y, 0.0), true);
      if (!paths.isEmpty() && paths.front().startsWith("SM_Tech_Strake/") &&
          view()->pathsAt(at(-y, 0.0), true).value(0).startsWith("SM_Tech_Strake/"))
        clearY = y;
    }
    // Zero stands for "not found", as the search starts at 9.0. A fatal failure in SetUp also
    // keeps the test body from running.
    ASSERT_NE(clearY, 0.0);
    bottomStrake = strakeAt(clearY, 0.0);
    otherStrake = strakeAt(-clearY, 0.0);
    ASSERT_NE(bottomStrake, nullptr);
    ASSERT_NE(otherStrake, nullptr);
    // The Ctrl test needs two different objects; a strake reaching across the centre line would be
    // the same one twice.
    ASSERT_NE(bottomStrake, otherStrake);
    // Takes the first longitudinal exactly on the base line and more than 5 m from the centre
    // line.
    for (SM_Tech_LongStiffGroup* group : shell->getLongStiffGroupList())
      for (SM_Tech_LongStiffener* stiffener : group->getLongStiffList())
        if (!bottomLongitudinal && stiffener->tie().point().Z() == 0.0 && stiffener->tie().point().Y() > 5.0)
          bottomLongitudinal = stiffener;
    ASSERT_NE(bottomLongitudinal, nullptr);
  }

  static std::string pathOf(const SM_Tech_Object* object) { return ActMan_Uri::toPath(*object); }
  bool highlighted(const SM_Tech_Object* object) const
  {
    const auto items = view()->registeredItems(pathOf(object));
    // An object counts as highlighted only when all its items are. The check for none comes first
    // because all_of is true for an empty range.
    return !items.empty() && std::all_of(items.begin(), items.end(), [](SkObj_Item* item) { return item->isHighlighted(); });
  }
  // The pixel of the bottom plating at y.
  static QPoint bottomAt(double y) { return at(y, 0.0); }

  SM_Tech_Panel* shell = nullptr;
  SM_Tech_Strake* bottomStrake = nullptr;
  SM_Tech_Strake* otherStrake = nullptr;
  SM_Tech_LongStiffener* bottomLongitudinal = nullptr;
  double clearY = 0.0;
};

TEST_F(SketchMouseTest, AClickSelectsTheObjectInFrontAndTheSketchHighlightsIt)
{
  click(bottomAt(clearY));
  // The order matters: the old selection is cleared before the new object is selected.
  EXPECT_EQ(takeStarted(), (std::vector<std::string>{command("ClearSel"), selectUri(pathOf(bottomStrake))}));
  EXPECT_EQ(selection(), std::vector<std::string>{selectUri(pathOf(bottomStrake))});
  EXPECT_TRUE(highlighted(bottomStrake));

  // The highlight is drawn: the strake in orange.
  const QImage image = render(*view());
  // A column one pixel wide, from two rows above the plating line to two below, so the test does
  // not depend on the exact rows the pen covers.
  EXPECT_GT(countColour(image, QRect(bottomAt(clearY) - QPoint(0, 2), QSize(1, 5)), QColor(255, 128, 0)), 1);

  // A click on empty canvas only clears.
  click(at(0.0, 15.0) + QPoint(0, 0));
  EXPECT_EQ(takeStarted(), std::vector<std::string>{command("ClearSel")});
  EXPECT_TRUE(selection().empty());
  EXPECT_FALSE(highlighted(bottomStrake));
}

TEST_F(SketchMouseTest, CtrlAddsToTheSelection)
{
  click(bottomAt(clearY));
  // Forgets the first click, so that the list below holds the Ctrl click alone.
  takeStarted();
  click(bottomAt(-clearY), Qt::ControlModifier);
  // ContinueSel takes the place of ClearSel, and that keeps the first strake selected.
  EXPECT_EQ(takeStarted(), (std::vector<std::string>{command("ContinueSel"), selectUri(pathOf(otherStrake))}));
  EXPECT_EQ(selection().size(), 2u);
  EXPECT_TRUE(highlighted(bottomStrake));
  EXPECT_TRUE(highlighted(otherStrake));
}

TEST_F(SketchMouseTest, ARubberBandSelectsEverythingItTouchesAtOnce)
{
  // Around a bottom longitudinal: it, the strake and the shell under it.
  const double y = bottomLongitudinal->tie().point().Y();
  // Hides the fixture's member on purpose of place: this is the strake under the longitudinal,
  // which need not be the one at clearY.
  SM_Tech_Strake* bottomStrake = strakeAt(y, 0.0);
  // The band is 1 m wide and runs from 0.6 m above the base line to 0.2 m below it. The strake and
  // the shell reach far beyond it, so touching is enough.
  drag(at(y - 0.5, 0.6), at(y + 0.5, -0.2));
  const std::vector<std::string> actions = takeStarted();
  // Fatal, because the iterators below skip two entries at the front and one at the back and would
  // cross in a shorter list.
  ASSERT_GE(actions.size(), 5u);
  EXPECT_EQ(actions[0], command("ClearSel"));
  EXPECT_EQ(actions[1], command("StartSel"));
  EXPECT_EQ(actions.back(), command("StopSel"));
  const std::vector<std::string> chosen(actions.begin() + 2, actions.end() - 1);
  // Looked up one by one, since the order within the band is not part of what is checked.
  EXPECT_NE(std::find(chosen.begin(), chosen.end(), selectUri(pathOf(bottomStrake))), chosen.end());
  EXPECT_NE(std::find(chosen.begin(), chosen.end(), selectUri(pathOf(shell))), chosen.end());
  EXPECT_NE(std::find(chosen.begin(), chosen.end(), selectUri(pathOf(bottomLongitudinal))), chosen.end());
  // Equal sizes show that each chosen URI went into the selection and none was sent twice.
  EXPECT_EQ(selection().size(), chosen.size());
  EXPECT_TRUE(highlighted(bottomLongitudinal));
  // The band is gone.
  EXPECT_EQ(view()->selRect(), nullptr);
  EXPECT_EQ(view()->pressPoint(), QPoint(0, 0));

  // A band touching nothing only opens a new selection.
  drag(at(-2.0, 12.0), at(2.0, 14.0));
  // StartSel and StopSel are left out when there is nothing to put between them.
  EXPECT_EQ(takeStarted(), std::vector<std::string>{command("ClearSel")});
  EXPECT_TRUE(selection().empty());
}

TEST_F(SketchMouseTest, ADoubleClickSelectsTheObjectUnderneath)
{
  const QPoint onProfile = at(bottomLongitudinal->tie().point().Y(), 0.05);
  // Makes sure the profile covers the plating here; otherwise the first click would select
  // something else.
  ASSERT_EQ(view()->pathsAt(onProfile, true).front().toStdString(), pathOf(bottomLongitudinal));
  // Qt reports a double click as press, release, double click, release, so the first pair already
  // acts as a plain click.
  mouse(QEvent::MouseButtonPress, onProfile, Qt::LeftButton);
  mouse(QEvent::MouseButtonRelease, onProfile, Qt::NoButton);
  mouse(QEvent::MouseButtonDblClick, onProfile, Qt::LeftButton);
  mouse(QEvent::MouseButtonRelease, onProfile, Qt::NoButton);
  // The first click selects the longitudinal, then the double click clears that and takes the
  // shell. The last release adds nothing.
  EXPECT_EQ(takeStarted(), (std::vector<std::string>{command("ClearSel"), selectUri(pathOf(bottomLongitudinal)), command("ClearSel"),
                                                     selectUri(pathOf(shell))}));
  EXPECT_EQ(selection(), std::vector<std::string>{selectUri(pathOf(shell))});
  EXPECT_TRUE(highlighted(shell));
  EXPECT_FALSE(highlighted(bottomLongitudinal));
}

TEST_F(SketchMouseTest, ASelectionMadeElsewhereIsHighlightedToo)
{
  // The actions come from an object other than the sketch, so the highlight can only follow from
  // the selection manager's announcement.
  QObject viewer;
  ActMan_Manager::self()->actionStart(SelMan_Manager::action_clearSel(viewer));
  ActMan_Manager::self()->actionStart(
      ActMan_Action(ActMan_Uri::scheme_select, viewer, pathOf(bottomStrake), "", "Data", ActMan_Action::Statement));
  EXPECT_TRUE(highlighted(bottomStrake));
  // An update from anyone else is not the selection manager's.
  view()->clearHighlights();
  // The strake is still selected and only its highlight was removed. Had the sketch answered this
  // update, it would have highlighted the strake again.
  ActMan_Manager::self()->actionStart(ActMan_Action(ActMan_Uri::scheme_update, viewer, "x/1", "", "", ActMan_Action::FollowUp));
  EXPECT_FALSE(highlighted(bottomStrake));
}

TEST_F(SketchMouseTest, HoveringShowsThePointAndTheTipOfTheObjectThere)
{
  StrakeTips tips;
  hover(bottomAt(clearY));
  // The expected Y is worked back from the pixel and not taken from clearY, because the conversion
  // to pixels truncates.
  const QPoint p = bottomAt(clearY);
  // Metres to the millimetre; the base line reads 0, not "-0" or a
  // rounding remainder.
  EXPECT_EQ(status.text(), QString("(Y=%1; Z=0)").arg(SK2D_Sketch::PresToGeomX(p.x()), 0, 'f', 3).remove(QRegExp("0+$")));
  EXPECT_EQ(tips.calls, 1);
  // The question carries the object's path and the id of the view, here 1, with the equals sign
  // written as &eq;.
  EXPECT_EQ(tips.lastUri, "select://SK2D_Sketch/" + pathOf(bottomStrake) + "?viewId&eq;1#Tip");
  ASSERT_NE(view()->highlightArea(), nullptr);
  EXPECT_EQ(view()->highlightArea()->canvasPolygon(), view()->registeredItems(pathOf(bottomStrake)).front()->canvasPolygon());
  EXPECT_EQ(sketch->toolTip(), "<B>Strake</B>");

  // Within the same strake the tip is not asked again; off and back it is.
  hover(bottomAt(clearY + 0.1));
  // 0.1 m further on the same strake is in front, so the answer already held is kept. Leaving it
  // drops the tip, and coming back asks a second time.
  EXPECT_EQ(tips.calls, 1);
  hover(at(0.0, 15.0));
  EXPECT_EQ(view()->highlightArea(), nullptr);
  EXPECT_TRUE(sketch->toolTip().isEmpty());
  hover(bottomAt(clearY));
  EXPECT_EQ(tips.calls, 2);
  // Hovering selects nothing.
  EXPECT_TRUE(takeStarted().empty());
}

TEST_F(SketchMouseTest, DraggingDropsTheTipAndDrawsTheBand)
{
  // There has to be a tip first for the drag to drop.
  hover(bottomAt(clearY));
  ASSERT_NE(view()->highlightArea(), nullptr);
  mouse(QEvent::MouseButtonPress, bottomAt(clearY), Qt::LeftButton);
  mouse(QEvent::MouseMove, at(12.0, 2.0), Qt::LeftButton);
  EXPECT_EQ(view()->highlightArea(), nullptr);
  ASSERT_NE(view()->selRect(), nullptr);
  // The drag goes right and up while rows count downwards: the press gives the left and bottom
  // edges, the mouse the right and top ones. The button is still held, so the band exists.
  EXPECT_EQ(view()->selRectArea(), QRect(QPoint(bottomAt(clearY).x(), at(12.0, 2.0).y()), QPoint(at(12.0, 2.0).x(), bottomAt(clearY).y())));
}

TEST_F(SketchMouseTest, InZoomModeAPressZoomsAndNothingIsSelected)
{
  sketch->zoomIn(ActMan_Action("ui://WSP_Toolbar/QToolButton/ZOOMIN_BTN?status=on", ActMan_Action::Statement));
  // Read after the mode is switched on, so only the presses can change it. The scale is metres per
  // pixel, so zooming in makes it smaller.
  const double before = SK2D_Sketch::getScale();
  click(bottomAt(clearY));
  mouse(QEvent::MouseButtonDblClick, bottomAt(clearY), Qt::LeftButton);
  EXPECT_LT(SK2D_Sketch::getScale(), before);
  EXPECT_TRUE(takeStarted().empty());
  EXPECT_TRUE(selection().empty());
  // The pixel is computed anew, as the zoom has moved the plating. The position is still shown in
  // this mode, but no object is marked.
  hover(bottomAt(clearY));
  EXPECT_EQ(view()->highlightArea(), nullptr);
  EXPECT_FALSE(status.text().isEmpty());
}

TEST_F(SketchMouseTest, WithoutAStatusLabelEverythingElseWorks)
{
  SK2D_Sketch quiet(QSize(600, 400), nullptr, "quiet", nullptr);
  SectionBuilder other;
  quiet.addView(1, &other, "section");
  quiet.selectView(1);
  // The view is asked what lies in front, because in a window of another size it need not be the
  // fixture's strake.
  const QStringList under = quiet.view(1)->pathsAt(at(clearY, 0.0), true);
  ASSERT_FALSE(under.isEmpty());
  const QPoint p = quiet.mapFromScene(QPointF(at(clearY, 0.0)));
  // Built by hand, since the fixture's mouse() sends to its own sketch.
  QMouseEvent press(QEvent::MouseButtonPress, p, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QMouseEvent release(QEvent::MouseButtonRelease, p, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
  QMouseEvent move(QEvent::MouseMove, p, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  // The move comes first: it is the event that would write the position to the label.
  QApplication::sendEvent(quiet.viewport(), &move);
  QApplication::sendEvent(quiet.viewport(), &press);
  QApplication::sendEvent(quiet.viewport(), &release);
  EXPECT_EQ(selection(), std::vector<std::string>{selectUri(under.front().toStdString())});
}
