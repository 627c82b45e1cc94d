// The view canvas: its register of drawn items, filling by its builder, hit
// tests, the highlight area, the rubber band, the stripe mask, colouring and
// deleting items.

#include "PrinterChoice.h"
#include "ReportPages.h"
#include "SK2D_AbstractColorScale.h"
#include "SK2D_AbstractViewBldr.h"
#include "SK2D_View.h"
#include "SkObj_Arrow.h"
#include "SkObj_HighlightArea.h"
#include "SkObj_ItemFactory.h"
#include "SkObj_Label.h"
#include "SkObj_Marker.h"
#include "ScratchDir.h"
#include "SketchTestSupport.h"
#include "WinPrompts.h"
#include "__mlException.h"

#include <QGraphicsRectItem>
#include <QGraphicsSimpleTextItem>
#include <QPrinter>
#include <filesystem>
#include <map>

namespace {
// Builds markers (10 pixels square at 1 cm per pixel) at the points given,
// each under its path; counts its calls.
class MarkerBuilder : public SK2D_AbstractViewBldr
{
public:
  struct Mark
  {
    std::string path;
    double y, z;
  };
  std::vector<Mark> marks;
  int calls = 0;

  QList<QGraphicsItem*> buildItems() override
  {
    ++calls;
    QList<QGraphicsItem*> made;
    for (const Mark& m : marks)
      if (SkObj_Item* item = SkObj_ItemFactory::createItem(view, m.path, m.y, m.z))
        made.append(item);
    return made;
  }
};

// Colours by path; light gray for any other.
class MapScale : public SK2D_AbstractColorScale
{
public:
  std::map<std::string, QColor> colours;
  QColor colorOf(const std::string& path) const override
  {
    const auto found = colours.find(path);
    return found == colours.end() ? QColor(Qt::lightGray) : found->second;
  }
};

SkObj_Item* only(const std::vector<SkObj_Item*>& items)
{
  return items.size() == 1 ? items.front() : nullptr;
}
} // namespace

class SK2D_ViewTest : public SketchTest
{
protected:
  void SetUp() override
  {
    SketchTest::SetUp();
    // 1 cm per pixel; model (0, 0) at pixel (100, 100).
    Access::set(params(0.01, 100, 100, 400, 200));
    builder.setView(&view);
    builder.marks = {{"SM_Tech_Node/1", 0.0, 0.0}, {"SM_Tech_Node/2", 1.0, 0.0}, {"SM_Tech_Node/2", 1.0, 0.2}};
  }

  // The view built and drawn as the sketch does when it shows it.
  void show(const QRect& stripe = QRect())
  {
    view.buildIfEmpty();
    view.updateItems();
    view.setForbidStripe(stripe);
  }

  MarkerBuilder builder;
  SK2D_View view{nullptr, 400, 200, &builder, "test view"};
};

TEST_F(SK2D_ViewTest, TheRegisterKeepsEveryItemOfAPathInOrder)
{
  SkObj_Marker a(&view, "p/1", 0, 0), b(&view, "p/1", 1, 0);
  view.registerItem("p/1", &a);
  view.registerItem("p/1", &b);
  view.registerItem("", &a);
  view.registerItem("p/2", nullptr);
  EXPECT_EQ(view.registeredItems("p/1"), (std::vector<SkObj_Item*>{&a, &b}));
  EXPECT_TRUE(view.registeredItems("p/2").empty());
  EXPECT_TRUE(view.registeredItems("").empty());
  view.unregisterPath("p/1");
  view.unregisterPath("never registered");
  EXPECT_TRUE(view.registeredItems("p/1").empty());
  EXPECT_EQ(a.scene(), &view); // the items stay on the canvas
}

TEST_F(SK2D_ViewTest, AViewIsBuiltOnceAndItsHighlightAreaRenewedEachTime)
{
  EXPECT_TRUE(view.buildIfEmpty());
  EXPECT_EQ(builder.calls, 1);
  SkObj_HighlightArea* first = view.highlightArea();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->nrmPen(), QPen(Qt::blue, 0, Qt::SolidLine));
  EXPECT_EQ(first->nrmBrush(), QBrush(Qt::lightGray, Qt::Dense5Pattern));
  EXPECT_EQ(first->zValue(), -10.0);
  EXPECT_EQ(first->path(), "SM_Tech_Object/0");

  EXPECT_TRUE(view.buildIfEmpty()); // the new highlight area
  EXPECT_EQ(builder.calls, 1);
  EXPECT_NE(view.highlightArea(), nullptr);
  EXPECT_EQ(view.registeredItems("SM_Tech_Node/2").size(), 2u);

  // Deleting the items makes the next filling build them again.
  view.deleteItems();
  EXPECT_TRUE(view.registeredItems("SM_Tech_Node/2").empty());
  view.buildIfEmpty();
  EXPECT_EQ(builder.calls, 2);
  EXPECT_EQ(view.registeredItems("SM_Tech_Node/2").size(), 2u);

  SK2D_View orphan(nullptr, 10, 10, nullptr, "no builder");
  EXPECT_FALSE(orphan.buildIfEmpty());
  EXPECT_EQ(orphan.highlightArea(), nullptr);
}

TEST_F(SK2D_ViewTest, DeletingItemsLeavesTheHighlightAreaAndOtherCanvasItems)
{
  show(QRect(0, 0, 20, 200));
  auto* label = new SkObj_Label(&view, "SM_Tech_Node/1", 0.0, 0.0, 0, Qt::black);
  label->updateText("a label");
  auto* other = new QGraphicsRectItem(0, 0, 5, 5);
  view.addItem(other);
  view.deleteItems();
  int sketchItems = 0, texts = 0;
  for (QGraphicsItem* item : view.items()) {
    sketchItems += dynamic_cast<SkObj_Item*>(item) != nullptr;
    texts += dynamic_cast<QGraphicsSimpleTextItem*>(item) != nullptr;
  }
  EXPECT_EQ(sketchItems, 1); // the highlight area
  EXPECT_EQ(texts, 0);       // the label took its text along
  EXPECT_NE(view.highlightArea(), nullptr);
  EXPECT_EQ(other->scene(), &view);
  EXPECT_NE(view.forbidRect(), nullptr);
}

TEST_F(SK2D_ViewTest, HitsAtAPointAreFrontMostFirstAndLeaveOutObjectsWithoutId)
{
  show();
  // The markers of node 2 at (1.0, 0.0) and (1.0, 0.2) lie at pixels
  // (200, 100) and (200, 80); a marker of node 1 raised above them at (200, 100).
  auto* front = static_cast<SkObj_Item*>(SkObj_ItemFactory::createItem(&view, "SM_Tech_Node/3", 1.0, 0.0));
  front->setZ(99.0);
  front->show();
  EXPECT_EQ(view.pathsAt(QPoint(200, 100), true), QStringList({"SM_Tech_Node/3", "SM_Tech_Node/2"}));
  EXPECT_EQ(view.pathsAt(QPoint(300, 150), true), QStringList());

  // An axis arrow (path id 0) is never hit; a disabled marker only without
  // the enabled test.
  auto* axis = new SkObj_Arrow(&view, "SM_Tech_Object/0", 1, 2.0, 0.0, 0.5, 90.0);
  axis->updatePoints();
  axis->show();
  EXPECT_FALSE(view.pathsAt(QPoint(220, 100), false).contains("SM_Tech_Object/0"));
  front->setEnabled(false);
  EXPECT_EQ(view.pathsAt(QPoint(200, 100), true), QStringList({"SM_Tech_Node/2"}));
  EXPECT_EQ(view.pathsAt(QPoint(200, 100), false), QStringList({"SM_Tech_Node/3", "SM_Tech_Node/2"}));
  // A hidden item is not hit.
  front->hide();
  EXPECT_EQ(view.pathsAt(QPoint(200, 100), false), QStringList({"SM_Tech_Node/2"}));
}

TEST_F(SK2D_ViewTest, ARectangleListsEachPathOnce)
{
  show();
  EXPECT_EQ(view.pathsIn(QRect(QPoint(90, 70), QPoint(210, 110)), true), QStringList({"SM_Tech_Node/2", "SM_Tech_Node/1"}));
  EXPECT_EQ(view.pathsIn(QRect(QPoint(190, 70), QPoint(210, 85)), true), QStringList({"SM_Tech_Node/2"}));
  EXPECT_TRUE(view.pathsIn(QRect(QPoint(300, 150), QPoint(310, 160)), true).isEmpty());
}

TEST_F(SK2D_ViewTest, TheRubberBandRunsFromThePressPointAndIsNormalised)
{
  EXPECT_FALSE(view.selRectArea().isValid());
  view.setPressPoint(QPoint(50, 40));
  view.updateSelRect(QPoint(10, 20));
  EXPECT_EQ(view.selRectArea(), QRect(QPoint(10, 20), QPoint(50, 40)));
  ASSERT_NE(view.selRect(), nullptr);
  EXPECT_EQ(view.selRect()->pen().style(), Qt::DashLine);
  EXPECT_EQ(view.selRect()->zValue(), 300.0);
  view.updateSelRect(QPoint(60, 45));
  EXPECT_EQ(view.selRectArea(), QRect(QPoint(50, 40), QPoint(60, 45)));
  view.clearSelRect();
  EXPECT_EQ(view.selRect(), nullptr);
  EXPECT_EQ(view.pressPoint(), QPoint(0, 0));
}

TEST_F(SK2D_ViewTest, TheStripeMasksWhatLiesUnderIt)
{
  // Without a mask nothing is hidden, and every sketch item is shown.
  show();
  EXPECT_TRUE(view.stripeItems().empty());
  for (SkObj_Item* item : view.registeredItems("SM_Tech_Node/2"))
    EXPECT_TRUE(item->isVisible());

  // A mask over the left of the canvas up to x = 150: node 1 at pixel 100
  // lies under it and cannot be hit; node 2 at 200 can.
  view.setForbidStripe(QRect(QPoint(0, 0), QPoint(150, 199)));
  ASSERT_NE(view.forbidRect(), nullptr);
  EXPECT_EQ(view.forbidRect()->zValue(), 200.0);
  EXPECT_EQ(view.forbidRect()->brush().color(), QColor(Qt::white));
  EXPECT_EQ(view.forbidRect()->pen().style(), Qt::NoPen);
  const std::set<QGraphicsItem*> masked = view.stripeItems();
  EXPECT_EQ(masked.count(only(view.registeredItems("SM_Tech_Node/1"))), 1u);
  EXPECT_TRUE(view.pathsAt(QPoint(100, 100), true).isEmpty());
  EXPECT_EQ(view.pathsAt(QPoint(100, 100), false), QStringList({"SM_Tech_Node/1"}));
  EXPECT_EQ(view.pathsIn(QRect(0, 0, 400, 200), true), QStringList({"SM_Tech_Node/2"}));

  // The mask is painted in the canvas's colour over the node.
  const QImage image = render(view);
  EXPECT_EQ(countColour(image, QRect(95, 95, 11, 11), Qt::black), 0);
  EXPECT_GT(countColour(image, QRect(195, 95, 11, 11), Qt::black), 0);
}

TEST_F(SK2D_ViewTest, HighlightingAnObjectOutlinesItsItems)
{
  show();
  EXPECT_FALSE(view.highlightObject("", "tip").isValid());

  // One item: the area takes the item's own outline, and carries the tip.
  const QRect one = view.highlightObject("SM_Tech_Node/1", "<B>Node 1</B>");
  ASSERT_NE(view.highlightArea(), nullptr);
  EXPECT_EQ(view.highlightArea()->canvasPolygon(), only(view.registeredItems("SM_Tech_Node/1"))->canvasPolygon());
  EXPECT_EQ(one, QRect(QPoint(95, 95), QPoint(105, 105)));
  EXPECT_TRUE(view.highlightArea()->isVisible());

  // Two items: the rectangle around both.
  view.highlightObject("SM_Tech_Node/2", QString());
  EXPECT_EQ(view.highlightArea()->canvasPolygon(), QPolygon(QRect(QPoint(195, 75), QPoint(205, 105)), false));

  // A path with nothing registered leaves no area.
  EXPECT_FALSE(view.highlightObject("SM_Tech_Node/9", "tip").isValid());
  EXPECT_EQ(view.highlightArea(), nullptr);
  EXPECT_FALSE(view.removeHighlightArea().isValid());
}

TEST_F(SK2D_ViewTest, HighlightsAreSetAndClearedByList)
{
  show();
  const auto items = view.registeredItems("SM_Tech_Node/2");
  const QRect set = view.highlightItems(QList<QGraphicsItem*>({items[0], items[1]}));
  EXPECT_EQ(set, QRect(QPoint(195, 75), QPoint(205, 105)));
  EXPECT_TRUE(items[0]->isHighlighted() && items[1]->isHighlighted());
  EXPECT_EQ(view.clearHighlights(), set);
  EXPECT_TRUE(items[0]->isReady() && items[1]->isReady());
  EXPECT_FALSE(view.clearHighlights().isValid());
}

TEST_F(SK2D_ViewTest, AColourMapPaintsEveryItemAlsoTheSelectedOnes)
{
  show();
  SkObj_Item* node1 = only(view.registeredItems("SM_Tech_Node/1"));
  const auto node2 = view.registeredItems("SM_Tech_Node/2");
  ASSERT_TRUE(node2[0]->setHighlighted(true)); // selected before the map is shown
  auto* label = new SkObj_Label(&view, "SM_Tech_Node/1", 0.0, 0.0, 0, Qt::black);
  label->show();
  MapScale scale;
  scale.colours = {{"SM_Tech_Node/1", Qt::red}, {"SM_Tech_Node/2", Qt::blue}};

  view.paintItems(scale, {{"SM_Tech_Node/1", "1.25"}}, true);
  EXPECT_EQ(node1->state(), SkObj_Item::PaintedMarked);
  for (SkObj_Item* item : node2) {
    EXPECT_TRUE(item->isPainted());
    EXPECT_EQ(item->nrmBrush().color(), QColor(Qt::blue));
  }
  EXPECT_EQ(label->textItem()->text(), "1.25");
  // The hover area is not an object of the map.
  EXPECT_TRUE(view.highlightArea()->isReady());

  const QImage image = render(view);
  EXPECT_GT(countColour(image, QRect(195, 95, 11, 11), Qt::blue), 20);
  EXPECT_GT(countColour(image, QRect(95, 95, 11, 11), Qt::red), 20);
}

// A machine without a printer prints the view into a PDF file, proposed
// beside the document; an installed printer is chosen in the dialog.
TEST_F(SK2D_ViewTest, PrintingWithoutAPrinterWritesAPdfFile)
{
  show();
  int dialogs = 0;
  SK2D_View::setPrintDialog([&](QPrinter&) {
    ++dialogs;
    return false;
  });
  PrinterChoice::setDocumentSource([] { return std::string("/ships/midship.ke2"); });
  PrinterChoice::setInstalledPrinters([] { return std::vector<std::string>{}; });
  WinPrompts::ScriptedPrompts prompts;
  ScratchDir scratch;
  const std::string pdf = (scratch / "view.pdf").string();
  prompts.files = {pdf};
  view.print();
  EXPECT_EQ(dialogs, 0);
  ASSERT_EQ(prompts.prompts.size(), 1u);
  EXPECT_EQ(prompts.prompts[0].proposedPath, "/ships/midship.pdf");
  EXPECT_TRUE(posted(ML_MSG_ERROR).empty());
  ASSERT_TRUE(std::filesystem::exists(pdf));
  EXPECT_EQ(ScratchDir::read(pdf).substr(0, 5), "%PDF-");
  EXPECT_EQ(ReportPages::Pdf(pdf).size(), 1u);

  // Cancelled: nothing is written.
  prompts.files = {std::nullopt};
  std::filesystem::remove(pdf);
  view.print();
  EXPECT_FALSE(std::filesystem::exists(pdf));

  PrinterChoice::setInstalledPrinters([] { return std::vector<std::string>{"Plotter"}; });
  view.print();
  EXPECT_EQ(dialogs, 1);
  EXPECT_EQ(prompts.prompts.size(), 2u);
  PrinterChoice::setInstalledPrinters({});
  PrinterChoice::setDocumentSource({});
  SK2D_View::setPrintDialog({});
}

TEST_F(SK2D_ViewTest, TheCanvasDrawsItselfIntoAnyPainter)
{
  show();
  QImage image(400, 200, QImage::Format_ARGB32);
  image.fill(Qt::green);
  QPainter painter(&image);
  view.drawCanvas(painter);
  painter.end();
  EXPECT_EQ(image.pixelColor(300, 150), QColor(Qt::white)); // the canvas's background
  EXPECT_GT(countColour(image, QRect(95, 95, 11, 11), Qt::black), 0);
}

TEST(SK2D_AbstractViewBldr, ANullViewIsRefusedAndTheOldOneKept)
{
  ensureApplication();
  MarkerBuilder builder;
  QGraphicsScene scene;
  builder.setView(&scene);
  try {
    builder.setView(nullptr);
    FAIL() << "no exception";
  } catch (const ML::__mlException<ML::__mlError>& e) {
    EXPECT_EQ(e.text(), "Unexpected null view for a builder");
  }
  EXPECT_EQ(builder.getView(), &scene);
}

TEST_F(SK2D_ViewTest, LabelTextsThatWouldOverlapAreNotDrawnOverEachOther)
{
  show();
  // Three stiffener labels side by side: the second would run into the
  // first ("50+" and "0" read as "500+0"); the third stands clear.
  auto* first = new SkObj_Label(&view, "SM_Tech_LongStiffener/1", 0.0, 0.0, 0, Qt::black);
  auto* second = new SkObj_Label(&view, "SM_Tech_LongStiffener/2", 0.05, 0.0, 0, Qt::black);
  auto* third = new SkObj_Label(&view, "SM_Tech_LongStiffener/3", 1.0, 0.0, 0, Qt::black);
  auto* empty = new SkObj_Label(&view, "SM_Tech_LongStiffener/4", 0.02, 0.0, 0, Qt::black);
  first->updateText("50+");
  second->updateText("0");
  third->updateText("50+");
  view.setForbidStripe(QRect());
  EXPECT_TRUE(first->textItem()->isVisible());
  EXPECT_FALSE(second->textItem()->isVisible());
  EXPECT_TRUE(third->textItem()->isVisible());
  EXPECT_TRUE(first->textItem()->sceneBoundingRect().intersects(second->textItem()->sceneBoundingRect()));
  // An empty label takes no room.
  EXPECT_TRUE(empty->textItem()->text().isEmpty());

  // Zoomed in ten times the two stand apart and both are drawn.
  Access::set(params(0.001, 100, 100, 400, 200));
  view.updateItems();
  view.setForbidStripe(QRect());
  EXPECT_FALSE(first->textItem()->sceneBoundingRect().intersects(second->textItem()->sceneBoundingRect()));
  EXPECT_TRUE(first->textItem()->isVisible());
  EXPECT_TRUE(second->textItem()->isVisible());
}

TEST_F(SK2D_ViewTest, ALabelTextStaysInsideTheCanvas)
{
  show();
  // Anchored 10 pixels from the right edge of the 400 x 200 canvas.
  auto* label = new SkObj_Label(&view, "SM_Tech_Object/0", 2.9, 0.5, 0, Qt::blue);
  label->updateText("T(FL) = 14.2");
  view.setForbidStripe(QRect());
  const QRectF text = label->textItem()->sceneBoundingRect();
  EXPECT_LE(text.right(), 400.5);
  EXPECT_GT(text.width(), 30.0);
  // Away from the edges it stands where its quadrant puts it.
  auto* inside = new SkObj_Label(&view, "SM_Tech_Object/0", 0.5, 0.5, 0, Qt::blue);
  inside->updateText("T(FL) = 14.2");
  EXPECT_NEAR(inside->textItem()->sceneBoundingRect().left(), 150.0, 1.5);
}

TEST_F(SK2D_ViewTest, AnObjectsLabelTakesPrecedenceOverAWaterLinesText)
{
  show();
  auto* waterLine = new SkObj_Label(&view, "SM_Tech_Object/0", 0.0, 0.0, 0, Qt::blue);
  waterLine->setEnabled(false);
  auto* stiffener = new SkObj_Label(&view, "SM_Tech_LongStiffener/1", 0.1, 0.0, 0, Qt::black);
  waterLine->updateText("T(NB) = 7.2");
  stiffener->updateText("9");
  view.setForbidStripe(QRect());
  EXPECT_TRUE(stiffener->textItem()->isVisible());
  EXPECT_FALSE(waterLine->textItem()->isVisible());
}
