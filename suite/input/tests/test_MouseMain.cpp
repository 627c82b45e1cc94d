// The mouse on the running program's section view: a real click inserts a
// node through Tools > Insert node, and the section saved and read by the
// rules application keeps its properties; a move shows the coordinates.

#include "KespInMainTest.h"

#include "ImportedProperties.h"
#include "Minul.h"
#include "Mouse.h"
#include "PictureBoxControl.h"
#include "SectionWindows.h"
#include "ViewPixels.h"
#include "ZqToolbar.h"

#include <QRegularExpression>
#include <QLabel>
#include <QMouseEvent>
#include <QTest>
#include <cmath>

namespace {
// The reference figures of item 1.
constexpr double ReferenceArea = 3.37661695381;
constexpr double ReferenceNeutralAxis = 8.37820817545;

// A plate is named by the node that ends it: it runs from node - 1 to node of its panel. Panel 0
// means that no plate was found, as records count from 1.
struct Plate
{
  int panel = 0, node = 0;
  float y = 0.0f, z = 0.0f; // a point a third of the way along it
};

// A straight plate at least 2 m long whose point a third along is picked as
// that plate, away from its nodes.
Plate straightPlate(float tolerance)
{
  const SectionRecord& s = Kespin::state().Section;
  for (int p = 1; p <= s.NPanels; ++p) {
    const PanelRecord& panel = s.Panels[std::size_t(p)];
    // Starts at 2, since node 1 ends no plate.
    for (int n = 2; n <= panel.Nnode; ++n) {
      const NodeRecord& a = panel.Nodes[std::size_t(n - 1)];
      const NodeRecord& b = panel.Nodes[std::size_t(n)];
      // The shape stands on the node that ends the plate, so only b is asked.
      if (b.Shape.Cur != NodeShape::Straight || std::hypot(b.y - a.y, b.z - a.z) < 2.0f)
        continue;
      // For a plate from (0, 0) to (6, 0) this is (2, 0).
      const Plate plate{p, n, a.y + (b.y - a.y) / 3, a.z + (b.z - a.z) / 3};
      int foundPanel = 0, index = 0, sub = 0;
      float value = 0.0f;
      // The hit test has to name this very plate. Where another object is found at the point, the
      // search goes on, as a click there would edit something else.
      if (Minul::FindObject(plate.y, plate.z, foundPanel, index, sub, value, tolerance) == Minul::PanelFound && foundPanel == p &&
          index == n)
        return plate;
    }
  }
  return {};
}

} // namespace

class MouseMain : public KespInMainTest
{
};

TEST_F(MouseMain, ANodeInsertedByMouseOnAStraightPlateKeepsTheProperties)
{
  FM_Main& window = startOnItem(1);
  FM_Graph& view = *Kespin::windows().graph;
  window.SS_Objects->setBtnValue(1, true);
  ASSERT_EQ(Kespin::state().ObjectKind, Kespin::KindNodes);
  ASSERT_TRUE(window.ME_InsertObject->isEnabled());
  EXPECT_EQ(window.ME_InsertObject->text(), "Insert node");

  // The tolerance depends on the width now visible, so it is taken from the view that receives the
  // click, with its scale unchanged in between.
  const Plate plate = straightPlate(Mouse::PickTolerance(view.PIC_Section->picture().ScaleWidth));
  ASSERT_GT(plate.panel, 0);
  // Copied before the click, because the insertion changes the record.
  const int nodes = Kespin::state().Section.Panels[std::size_t(plate.panel)].Nnode;
  window.ME_InsertObject->trigger();
  EXPECT_EQ(Kespin::state().MouseMode, Kespin::MouseInsertNode);
  QTest::mouseClick(view.PIC_Section, Qt::LeftButton, Qt::NoModifier, pixelOf(view, plate.y, plate.z));

  const PanelRecord& panel = Kespin::state().Section.Panels[std::size_t(plate.panel)];
  // Stops the test here if nothing was inserted, as node + 1 below could then lie past the end of
  // the panel.
  ASSERT_EQ(panel.Nnode, nodes + 1);
  // On the plate, not at the pixel's point.
  const NodeRecord& a = panel.Nodes[std::size_t(plate.node - 1)];
  const NodeRecord& inserted = panel.Nodes[std::size_t(plate.node)];
  const NodeRecord& b = panel.Nodes[std::size_t(plate.node + 1)];
  // The cross product is zero when the three nodes lie on one line. Divided by the plate's length
  // it is the distance off the line, so at 2 m or more 1e-4 allows at most 0.00005 m.
  EXPECT_NEAR((b.y - a.y) * (inserted.z - a.z) - (b.z - a.z) * (inserted.y - a.y), 0.0, 1e-4);
  EXPECT_EQ(Kespin::state().MouseMode, Kespin::MouseSelect);

  window.ME_Save_Click();
  // Read back from the saved database, not from memory. A node on a straight plate adds no area,
  // so the reference figures must still hold.
  const GrossProperties saved = importedProperties(database().string(), 1);
  EXPECT_NEAR(saved.area, ReferenceArea, 1e-6);
  EXPECT_NEAR(saved.neutralAxis, ReferenceNeutralAxis, 1e-6);

  window.Undo();
  EXPECT_EQ(Kespin::state().Section.Panels[std::size_t(plate.panel)].Nnode, nodes);
}

TEST_F(MouseMain, AMoveShowsThePointerInTheStatusLine)
{
  FM_Main& window = startOnItem(1);
  FM_Graph& view = *Kespin::windows().graph;
  const QPoint pixel(view.PIC_Section->width() / 3, view.PIC_Section->height() / 2);
  QMouseEvent move(QEvent::MouseMove, pixel, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  // Delivered before the call returns, so the label can be read at once.
  QApplication::sendEvent(view.PIC_Section, &move);
  const QPointF at = Mouse::DrawingPoint(view, pixel);
  // Uses the program's own pixel conversion, so this checks the text shown and not the conversion.
  const QString expected = QString::asprintf("%.2f,%.2f", at.x(), at.y());
  EXPECT_EQ(window.PAN_yz->text(), expected);
  // Catches a "nan" or "inf", which would stand alike in both strings and pass the comparison
  // above.
  EXPECT_TRUE(window.PAN_yz->text().contains(QRegularExpression("^-?[0-9]+\\.[0-9]{2},-?[0-9]+\\.[0-9]{2}$")));
}

TEST_F(MouseMain, AZoomClickCentresTheViewOnTheClick)
{
  FM_Main& window = startOnItem(1);
  FM_Graph& view = *Kespin::windows().graph;
  window.SS_Select->setBtnValue(0, true);
  ASSERT_EQ(Kespin::state().MouseMode, Kespin::MouseZoom);
  const Draw::PictureBox& picture = view.PIC_Section->picture();
  // A copy, because picture refers to the live scale that the click changes.
  const float width = picture.ScaleWidth;
  QTest::mouseClick(view.PIC_Section, Qt::LeftButton, Qt::NoModifier, pixelOf(view, -8.0f, 0.0f));
  QApplication::processEvents();
  EXPECT_NEAR(picture.ScaleWidth, width / 1.5f, 0.01f);
  // The click lands on a whole pixel, so the centre can miss -8 by a fraction of one.
  EXPECT_NEAR(picture.ScaleLeft + picture.ScaleWidth / 2, -8.0f, 0.05f);
  EXPECT_NEAR(picture.ScaleTop + picture.ScaleHeight / 2, 0.0f, 0.05f);
}

TEST_F(MouseMain, InsertIsOfferedForNodesAndStiffenersOnly)
{
  FM_Main& window = startOnItem(1);
  EXPECT_FALSE(window.ME_InsertObject->isEnabled());
  const struct
  {
    int button;
    bool enabled;
  } cases[] = {{1, true}, {2, false}, {3, true}, {0, false}, {6, false}};
  // The same window goes through all rows, so each also tests the change from the row before:
  // button 2 must disable what button 1 enabled.
  for (const auto& c : cases) {
    window.SS_Objects->setBtnValue(c.button, true);
    EXPECT_EQ(window.ME_InsertObject->isEnabled(), c.enabled) << "button " << c.button;
  }
}
