// The round shape wizard: the quarter of the section the last node lies
// in, the corner and end point it proposes, its section of one panel, the
// preview, the three nodes Ok appends as one undo step, and Cancel.
#include "FM_Node.h"
#include "FM_Wizard.h"
#include "MHyperShared.h"
#include "MkespinFixture.h"
#include "NodesFixture.h"
#include "PainterSurface.h"
#include "PictureBoxControl.h"
#include "ZqInput.h"

#include <QImage>
#include <QPushButton>
#include <QTest>
#include <cmath>

namespace {
using KespInCore::KespInTest;
using NodesFixture::node;

class Wizard : public KespInTest
{
protected:
  Wizard()
  {
    Kespin::State& s = Kespin::state();
    s.Section = NodesFixture::threePanels();
    s.Section.DrawWidth = 20.0f;
    s.Section.DrawHeight = 15.0f;
    s.Section.Main.SdX[1] = 2.5f;
    s.Section.Main.SdX[2] = 12.0f;
    s.Section.Tolerance = 0.001f;
    s.Config.DefaultRadius = 1.5f;
    // The bottom runs inboard from (3, 0) to (1, 0).
    s.Section.Panels[1] = NodesFixture::panel("Bottom", {node(3, 0, NodeShape::FirstNode), node(1, 0)});
    s.Section.CurPanel = 1;
  }

  static SectionRecord& section() { return Kespin::state().Section; }
  static PanelRecord& panel() { return section().Panels[std::size_t(section().CurPanel)]; }

  static void type(ZqInput& box, const QString& text)
  {
    box.selectAll();
    QTest::keyClicks(&box, text);
    box.commit(); // the box left: the value is entered
  }

  static std::vector<double> boxes(const FM_Wizard& wizard)
  {
    std::vector<double> values;
    for (const ZqInput* box : wizard.FTX_m)
      values.push_back(box->value());
    return values;
  }

  // The wizard run as the node form runs it; false when it was not shown.
  static bool run(const std::function<void(FM_Wizard&)>& script)
  {
    bool shown = false;
    Kespin::services().ShowModal = [&](QDialog& dialog) {
      auto* wizard = dynamic_cast<FM_Wizard*>(&dialog);
      ASSERT_NE(wizard, nullptr);
      shown = true;
      dialog.show();
      script(*wizard);
      EXPECT_FALSE(dialog.isVisible());
    };
    ShowRoundWizard();
    return shown;
  }

  static int bluePixels(const QImage& image)
  {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        count += image.pixelColor(x, y) == QColor(0, 0, 255);
    return count;
  }
};
} // namespace

TEST_F(Wizard, CornerQuadrant)
{
  struct Case
  {
    float y, z;
    std::int32_t code;
  };
  // Width 20 and height 15: a quarter of the width is 5, half the height 7.5.
  const Case cases[] = {
      {1, 0, 1},         {10, 2, 2}, {10, 10, 3}, {1, 10, 4}, {5, 0, 2}, // on the quarter line: outboard
      {1, 7.5f, 1},                                                      // on the half height: low
      {4.99f, 7.51f, 4},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FM_Wizard::CornerQuadrant(section(), c.y, c.z), c.code) << c.y << ", " << c.z;
}

TEST_F(Wizard, ProposesTheCornerAndEndFromTheQuarterOfTheLastNode)
{
  struct Case
  {
    float y, z;
    std::vector<double> boxes; // end Y, end Z, corner Y, corner Z, radius
  };
  const Case cases[] = {
      {1, 0, {10, 2.5, 10, 0, 1.5}},  // bottom: to the centre line, up to SdX(1)
      {10, 2, {0, 12, 10, 2.5, 1.5}}, // side
      {10, 10, {0, 0, 0, 12, 1.5}},   // deck
      {1, 10, {10, 0, 1, 0, 1.5}},
  };
  for (const Case& c : cases) {
    panel().Nodes[2].y = c.y;
    panel().Nodes[2].z = c.z;
    FM_Wizard wizard;
    EXPECT_EQ(boxes(wizard), c.boxes) << c.y << ", " << c.z;
  }
  FM_Wizard wizard;
  EXPECT_EQ(wizard.windowTitle(), "Round Shape Wizard");
  EXPECT_EQ(wizard.FTX_m[FM_Wizard::BoxCornerY]->text(), "1.000");
  EXPECT_EQ(wizard.FTX_m[FM_Wizard::BoxRadius]->text(), "1.500");
}

TEST_F(Wizard, ItsSectionIsTheCurrentPanelAloneWithThreeNewNodes)
{
  section().CurPanel = 3; // the girder, whose nodes are intersections
  const PanelRecord girder = panel();
  FM_Wizard wizard;
  const SectionRecord& own = wizard.WizardSection();
  ASSERT_EQ(own.NPanels, 1);
  EXPECT_EQ(own.CurPanel, 1);
  const PanelRecord& copy = own.Panels[1];
  ASSERT_EQ(wizard.Base(), girder.Nnode);
  ASSERT_EQ(copy.Nnode, girder.Nnode + 3);
  for (int n = 1; n <= girder.Nnode; ++n) {
    EXPECT_EQ(copy.Nodes[std::size_t(n)].Inter, 0) << n;
    EXPECT_EQ(copy.Nodes[std::size_t(n)].y, girder.Nodes[std::size_t(n)].y) << n;
  }
  const std::int32_t curves[] = {NodeShape::Straight, NodeShape::TangentCircle, NodeShape::Straight};
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(copy.Nodes[std::size_t(girder.Nnode + 1 + i)].Shape.Cur, curves[i]) << i;
  // The program's section is not touched.
  EXPECT_EQ(section().NPanels, 3);
  EXPECT_EQ(panel(), girder);
}

TEST_F(Wizard, OkAppendsTheRoundedCornerAsOneUndoStep)
{
  const SectionRecord before = section();
  ASSERT_TRUE(run([](FM_Wizard& w) { QTest::mouseClick(w.BT_Ok, Qt::LeftButton); }));
  ASSERT_EQ(panel().Nnode, 5);
  EXPECT_EQ(panel().CurNode, 5);
  const NodeRecord& first = panel().Nodes[3];
  const NodeRecord& arc = panel().Nodes[4];
  const NodeRecord& end = panel().Nodes[5];
  EXPECT_EQ(first.Shape.Cur, NodeShape::Straight);
  EXPECT_EQ(arc.Shape.Cur, NodeShape::TangentCircle);
  EXPECT_EQ(end.Shape.Cur, NodeShape::Straight);
  // An arc of 1.5 m in the corner (10, 0): tangent at (8.5, 0) and (10, 1.5).
  EXPECT_NEAR(first.y, 8.5f, 1e-3);
  EXPECT_NEAR(first.z, 0.0f, 1e-3);
  EXPECT_NEAR(arc.y, 10.0f, 1e-3);
  EXPECT_NEAR(arc.z, 1.5f, 1e-3);
  EXPECT_FLOAT_EQ(arc.Shape.yT, 10.0f);
  EXPECT_FLOAT_EQ(arc.Shape.R, 1.5f);
  EXPECT_FLOAT_EQ(end.y, 10.0f);
  EXPECT_FLOAT_EQ(end.z, 2.5f);
  EXPECT_EQ(Kespin::state().UndoText, "round shape creation");
  EXPECT_EQ(Kespin::state().UndoSection, before);
  EXPECT_FALSE(Kespin::filling());
  Mkespin::Undo();
  EXPECT_EQ(panel().Nnode, 2);
}

// The bottom already runs to where the arc starts, or the end point is
// where the arc ends: Ok adds no node already there, so no plate of no
// length and no overlap; the arc is the one the boxes asked for.
TEST_F(Wizard, OkAddsNoNodeThatIsAlreadyThere)
{
  struct Case
  {
    float lastY;   // the bottom's last node, on the leg into the corner (9, 0), clear of the side
    float endZ;    // the end point above the corner
    int appended;  // nodes Ok appends
    int arcNode;   // where the arc node lands
  };
  const Case cases[] = {
      {7.5f, 2.5f, 2, 3}, // the last node at the arc's start
      {5.0f, 1.5f, 2, 4}, // the end point at the arc's end
      {7.5f, 1.5f, 1, 3}, // both
      {5.0f, 2.5f, 3, 4}, // neither: the three nodes
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lastY);
    SCOPED_TRACE(c.endZ);
    panel() = NodesFixture::panel("Bottom", {node(3, 0, NodeShape::FirstNode), node(c.lastY, 0)});
    MHyperShared::TraceMessage(0);
    ASSERT_TRUE(run([&](FM_Wizard& w) {
      type(*w.FTX_m[FM_Wizard::BoxCornerY], "9");
      type(*w.FTX_m[FM_Wizard::BoxCornerZ], "0");
      type(*w.FTX_m[FM_Wizard::BoxEndY], "9");
      type(*w.FTX_m[FM_Wizard::BoxEndZ], QString::number(c.endZ));
      type(*w.FTX_m[FM_Wizard::BoxRadius], "1.5");
      w.BT_Ok->click();
    }));
    ASSERT_EQ(panel().Nnode, 2 + c.appended);
    EXPECT_EQ(panel().CurNode, panel().Nnode);
    const NodeRecord& arc = panel().Nodes[std::size_t(c.arcNode)];
    EXPECT_EQ(arc.Shape.Cur, NodeShape::TangentCircle);
    // Recomputed in the section: tangent at (7.5, 0) and (9, 1.5).
    const NodeRecord& start = panel().Nodes[std::size_t(c.arcNode - 1)];
    EXPECT_NEAR(start.y, 7.5f, 1e-3);
    EXPECT_NEAR(start.z, 0.0f, 1e-3);
    EXPECT_NEAR(arc.y, 9.0f, 1e-3);
    EXPECT_NEAR(arc.z, 1.5f, 1e-3);
    const NodeRecord& end = panel().Nodes[std::size_t(panel().Nnode)];
    EXPECT_NEAR(end.z, c.endZ, 1e-3);
    for (int n = 2; n <= panel().Nnode; ++n) {
      const NodeRecord& a = panel().Nodes[std::size_t(n - 1)];
      const NodeRecord& b = panel().Nodes[std::size_t(n)];
      EXPECT_GT(std::hypot(b.y - a.y, b.z - a.z), 1e-3) << "a plate of no length ends at node " << n;
    }
    // The fixture's other panels overlap each other; the bottom overlaps none.
    for (const std::string& message : MHyperShared::mainWindow().Messages)
      EXPECT_EQ(message.find("anel 1, plate"), std::string::npos) << message;
    EXPECT_EQ(Kespin::state().UndoText, "round shape creation");
  }
}

// The last node at the arc's start but reached at a knuckle: the line into
// it is not the leg into the corner, so the arc needs a node of its own.
TEST_F(Wizard, AKnuckleAtTheArcsStartKeepsItsNode)
{
  panel() = NodesFixture::panel("Bottom", {node(3, 1, NodeShape::FirstNode), node(7.5f, 0)});
  ASSERT_TRUE(run([&](FM_Wizard& w) {
    type(*w.FTX_m[FM_Wizard::BoxCornerY], "9");
    type(*w.FTX_m[FM_Wizard::BoxCornerZ], "0");
    type(*w.FTX_m[FM_Wizard::BoxEndY], "9");
    type(*w.FTX_m[FM_Wizard::BoxEndZ], "2.5");
    w.BT_Ok->click();
  }));
  ASSERT_EQ(panel().Nnode, 5);
  EXPECT_EQ(panel().Nodes[4].Shape.Cur, NodeShape::TangentCircle);
  EXPECT_NEAR(panel().Nodes[2].y, 7.5f, 1e-6) << "the knuckle stays where it was";
}

TEST_F(Wizard, TheEditedBoxesAreWhatOkAppends)
{
  ASSERT_TRUE(run([](FM_Wizard& w) {
    type(*w.FTX_m[FM_Wizard::BoxEndZ], "4");
    type(*w.FTX_m[FM_Wizard::BoxCornerY], "9");
    type(*w.FTX_m[FM_Wizard::BoxRadius], "2");
    w.BT_Ok->click();
  }));
  ASSERT_EQ(panel().Nnode, 5);
  EXPECT_FLOAT_EQ(panel().Nodes[4].Shape.yT, 9.0f);
  EXPECT_FLOAT_EQ(panel().Nodes[4].Shape.R, 2.0f);
  EXPECT_FLOAT_EQ(panel().Nodes[5].z, 4.0f);
  // The legs meet at (9, 0) under the angle θ, cos θ = -1/√17: the tangent
  // points lie R / tan(θ/2) = 1.5616 m from the corner.
  const double theta = std::acos(-1.0 / std::sqrt(17.0));
  EXPECT_NEAR(panel().Nodes[3].y, 9.0 - 2.0 / std::tan(theta / 2.0), 1e-3);
}

TEST_F(Wizard, CancelAndEscapeChangeNothing)
{
  const std::function<void(FM_Wizard&)> answers[] = {
      [](FM_Wizard& w) { w.BT_cancel->click(); },
      [](FM_Wizard& w) { QTest::keyClick(&w, Qt::Key_Escape); },
  };
  for (const auto& answer : answers) {
    const SectionRecord before = section();
    ASSERT_TRUE(run([&](FM_Wizard& w) {
      type(*w.FTX_m[FM_Wizard::BoxRadius], "3");
      answer(w);
    }));
    EXPECT_EQ(section(), before);
    EXPECT_FALSE(Kespin::state().UndoAvailable);
    EXPECT_FALSE(Kespin::state().SectionModified);
  }
}

TEST_F(Wizard, NotOfferedWithoutANodeToContinueFrom)
{
  panel() = NodesFixture::panel("Empty", {});
  EXPECT_FALSE(run([](FM_Wizard&) {}));
  section().CurPanel = 0;
  EXPECT_FALSE(run([](FM_Wizard&) {}));
}

TEST_F(Wizard, ThePreviewShowsTheNewCornerInBlueAndFollowsTheRadius)
{
  loadExample();
  section().CurPanel = 1;
  FM_Wizard wizard;
  wizard.resize(700, 500);
  wizard.show();
  QApplication::processEvents();
  const QImage first = wizard.PIC_Section->image();
  EXPECT_GT(bluePixels(first), 50);
  type(*wizard.FTX_m[FM_Wizard::BoxRadius], "4");
  EXPECT_FLOAT_EQ(wizard.WizardSection().Panels[1].Nodes[std::size_t(wizard.Base() + 2)].Shape.R, 4.0f);
  EXPECT_NE(wizard.PIC_Section->image(), first);
}

TEST_F(Wizard, WithoutCompleteShipDataThePreviewStaysEmpty)
{
  FM_Wizard wizard;
  wizard.show();
  QApplication::processEvents();
  EXPECT_EQ(bluePixels(wizard.PIC_Section->image()), 0);
}

TEST_F(Wizard, TheNodeFormsButtonOpensIt)
{
  FM_Node form;
  bool opened = false;
  Kespin::services().ShowModal = [&](QDialog& dialog) {
    opened = dynamic_cast<FM_Wizard*>(&dialog) != nullptr;
    dialog.reject();
  };
  QTest::mouseClick(form.BT_RoundWizard, Qt::LeftButton);
  EXPECT_TRUE(opened);
}

TEST_F(Wizard, EnterMovesToTheNextBox)
{
  FM_Wizard wizard;
  wizard.show();
  QApplication::setActiveWindow(&wizard);
  for (int i = 0; i + 1 < int(wizard.FTX_m.size()); ++i) {
    wizard.FTX_m[std::size_t(i)]->setFocus();
    QTest::keyClick(wizard.FTX_m[std::size_t(i)], Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), wizard.FTX_m[std::size_t(i + 1)]) << i;
  }
  // Enter takes no step and changes nothing in the program's section.
  EXPECT_FALSE(Kespin::state().UndoAvailable);
}

namespace {
// Pixels of the outer band of a picture that differ from its corner: what
// the edge cuts of a drawing or a number.
int inkOnTheEdges(const QImage& image, int band)
{
  const QRgb background = image.pixel(0, 0);
  int count = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if ((x < band || y < band || x >= image.width() - band || y >= image.height() - band) && image.pixel(x, y) != background)
        ++count;
  return count;
}
} // namespace

TEST_F(Wizard, ThePreviewHoldsTheSectionAndItsNodeNumbersWhole)
{
  loadExample();
  // Each panel in turn, in a wide and in a tall picture: the side shell's
  // numbers stand right of the section, the deck's above it.
  for (const auto& [width, height] : {std::pair{420, 300}, std::pair{300, 420}}) {
    for (std::int16_t p = 1; p <= std::min<std::int16_t>(section().NPanels, 3); ++p) {
      section().CurPanel = p;
      FM_Wizard wizard;
      SectionRecord wizardSection = wizard.WizardSection();
      Draw::ImageSurface surface(width, height);
      Draw::PictureBox picture;
      picture.surface = &surface;
      FM_Wizard::DrawPreview(wizardSection, Kespin::state().Bsd, picture);
      const QImage image = surface.image();
      EXPECT_GT(bluePixels(image), 20) << "panel " << p;
      EXPECT_EQ(inkOnTheEdges(image, 3), 0) << "panel " << p << " in " << width << "x" << height;
    }
  }
}
