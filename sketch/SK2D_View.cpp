/*
 * Fills a graphics scene with sketch items through a builder, then answers hit tests and
 * highlights, masks, recolours and prints the items. The register maps object paths to raw item
 * pointers, so it has to be emptied when the items go; highlightObject finds there what to
 * outline. A hit test runs from a point or rectangle through shownItemsIn to paths, which filters
 * by item kind, enabled state and stripe mask. The highlight area, the rubber band and the mask
 * are replaced by new items rather than moved.
 */
#include "SK2D_View.h"

#include "ActMan_Uri.h"
#include "PrinterChoice.h"
#include "SK2D_AbstractColorScale.h"
#include "SK2D_AbstractViewBldr.h"
#include "SkObj_HighlightArea.h"
#include "SkObj_ItemFactory.h"
#include "SkObj_Label.h"
#include "__mlException.h"

#include <QGraphicsRectItem>
#include <QGraphicsSimpleTextItem>
#include <QPainter>
#include <QPrinter>
#include <algorithm>
#include <vector>

namespace {
// One dialog for the whole program, made at first use and shared by the views, so setPrintDialog
// changes printing for all of them.
SK2D_View::PrintDialog& printDialog()
{
  static SK2D_View::PrintDialog dialog = PrinterChoice::dialogOver(nullptr);
  return dialog;
}

// Null for anything that is not a sketch item, such as the stripe mask or the rubber band. The
// class alone does not decide: an rtti outside FirstRtti to LastRtti is turned away too.
SkObj_Item* asSketchItem(QGraphicsItem* item)
{
  auto* sketchItem = dynamic_cast<SkObj_Item*>(item);
  if (!sketchItem)
    return nullptr;
  const int kind = sketchItem->rtti();
  return kind >= SkObj_Item::FirstRtti && kind <= SkObj_Item::LastRtti ? sketchItem : nullptr;
}

std::string latin1(const QString& text)
{
  return text.toLatin1().toStdString();
}

// The shown items whose shape meets the rectangle, front-most first.
QList<QGraphicsItem*> shownItemsIn(const QGraphicsScene& canvas, const QRectF& area)
{
  QList<QGraphicsItem*> found = canvas.items(area, Qt::IntersectsItemShape, Qt::DescendingOrder);
  found.erase(std::remove_if(found.begin(), found.end(), [](QGraphicsItem* item) { return !item->isVisible(); }), found.end());
  return found;
}

// A QRect counts whole pixels, so columns 10 to 14 have width 5 and become the range 10.0 to 15.0,
// which covers the last pixel in full.
QRectF pixelArea(const QRect& r)
{
  return QRectF(r.left(), r.top(), r.width(), r.height());
}
} // namespace

SK2D_View::SK2D_View(QObject* parent, int width, int height, SK2D_AbstractViewBldr* builder, const char* name)
    : QGraphicsScene(parent), myBuilder(builder)
{
  setObjectName(QString::fromLatin1(name ? name : ""));
  // A canvas is white unless told otherwise; the stripe mask takes its colour.
  setBackgroundBrush(Qt::white);
  resize(width, height);
}

// Deleting an item takes it out of the scene, so the QGraphicsScene destructor, which deletes
// whatever items remain (the rubber band among them), does not meet these two again.
SK2D_View::~SK2D_View()
{
  myItemRegister.clear();
  SkObj_ItemFactory::deleteHighlightArea(myHighlightArea);
  myHighlightArea = nullptr;
  delete myForbidRect;
  myForbidRect = nullptr;
}

void SK2D_View::setPrintDialog(PrintDialog dialog)
{
  // Without one of its own, the program's dialog again.
  printDialog() = dialog ? std::move(dialog) : PrinterChoice::dialogOver(nullptr);
}

QRect SK2D_View::canvasRect(const QGraphicsItem* item)
{
  if (!item)
    return QRect();
  if (const auto* sketchItem = dynamic_cast<const SkObj_Item*>(item)) {
    const QPolygon area = sketchItem->areaPoints();
    return area.isEmpty() ? QRect() : area.boundingRect();
  }
  // Rounds outwards to whole pixels: a box from 0.5 to 9.2 covers pixels 0 to 9.
  return item->sceneBoundingRect().toAlignedRect();
}

// A scene rectangle set explicitly stays as it is when items reach beyond it; width and height
// read it back.
void SK2D_View::resize(int width, int height)
{
  setSceneRect(0, 0, width, height);
}

int SK2D_View::width() const
{
  return static_cast<int>(sceneRect().width());
}

int SK2D_View::height() const
{
  return static_cast<int>(sceneRect().height());
}

// Several items may share a path, and they are kept in order of registration. Nothing filters
// duplicates: an item registered twice is listed twice.
void SK2D_View::registerItem(const std::string& path, SkObj_Item* item)
{
  if (path.empty() || !item)
    return;
  myItemRegister[path].push_back(item);
}

void SK2D_View::unregisterPath(const std::string& path)
{
  if (!path.empty())
    myItemRegister.erase(path);
}

// Returns a copy, so a caller can walk it while the register changes; an unknown path gives an
// empty list.
std::vector<SkObj_Item*> SK2D_View::registeredItems(const std::string& path) const
{
  if (path.empty())
    return {};
  const auto found = myItemRegister.find(path);
  return found == myItemRegister.end() ? std::vector<SkObj_Item*>() : found->second;
}

// Includes hidden items and the highlight area. The list is a snapshot, which lets deleteItems
// delete the items while walking it.
QList<SkObj_Item*> SK2D_View::sketchItems() const
{
  QList<SkObj_Item*> found;
  for (QGraphicsItem* item : items())
    if (SkObj_Item* sketchItem = asSketchItem(item))
      found.append(sketchItem);
  return found;
}

// Neither frees the present highlight area nor stores the new one: callers run removeHighlightArea
// first and assign the result to myHighlightArea, otherwise the old area would stay in the scene.
SkObj_HighlightArea* SK2D_View::makeHighlightArea()
{
  auto* area = static_cast<SkObj_HighlightArea*>(SkObj_ItemFactory::createHighlightArea(this));
  if (!area) {
    (ML::__mlException<ML::__mlWarning>() << "Unable to handle highlighter area (null pointer detected)").log();
    return nullptr;
  }
  area->setNrmPen(QPen(Qt::blue, 0, Qt::SolidLine));
  area->setNrmBrush(QBrush(Qt::lightGray, Qt::Dense5Pattern));
  area->setZ(SkObj_ItemFactory::default_Z_level(SkObj_ItemFactory::zWaterLine));
  return area;
}

bool SK2D_View::buildIfEmpty()
{
  if (!myBuilder)
    return false;
  // Empty: no sketch item but the highlight area, which every filling renews
  // (deleteItems leaves it, and the view is built again after it).
  QList<QGraphicsItem*> built;
  const QList<SkObj_Item*> present = sketchItems();
  const bool empty = std::all_of(present.begin(), present.end(), [this](SkObj_Item* item) { return item == myHighlightArea; });
  // A canvas that already holds other sketch items is left alone, so a repeated call does not draw
  // the objects twice.
  if (empty)
    built = myBuilder->buildItems();
  // Renewed only after the emptiness test above, which compares the items with the old highlight
  // area.
  removeHighlightArea();
  myHighlightArea = makeHighlightArea();
  if (myHighlightArea)
    built.append(myHighlightArea);
  return !built.isEmpty();
}

void SK2D_View::hideItems()
{
  for (QGraphicsItem* item : items()) {
    if (!item)
      throw ML::__mlException<ML::__mlFatal>() << "Unexpected null item in canvas item list";
    item->hide();
  }
}

void SK2D_View::updateItems()
{
  // Boundary before points: updateBoundary refills an outline's segments in model coordinates (see
  // SkObj_Epp), while updatePoints sets the canvas polygon (see SkObj_Arrow).
  for (SkObj_Item* item : sketchItems()) {
    item->updateBoundary();
    item->updatePoints();
  }
}

// An invalid rectangle only removes the old mask. Without a builder nothing happens at all, and an
// existing mask stays.
void SK2D_View::setForbidStripe(const QRect& r)
{
  if (!myBuilder)
    return;
  delete myForbidRect;
  myForbidRect = nullptr;
  if (r.isValid()) {
    // The rectangle starts at the item's own origin and setPos places it, the same split that
    // selRectArea relies on for the rubber band.
    myForbidRect = new QGraphicsRectItem(0, 0, r.width(), r.height());
    myForbidRect->setPos(r.left(), r.top());
    myForbidRect->setZValue(SkObj_ItemFactory::default_Z_level(SkObj_ItemFactory::zStripe));
    myForbidRect->setBrush(QBrush(backgroundBrush().color(), Qt::SolidPattern));
    myForbidRect->setPen(Qt::NoPen);
    addItem(myForbidRect);
    myForbidRect->show();
  }
  for (SkObj_Item* item : sketchItems())
    item->show();
  // The labels shown may have changed with the loop above, so the overlaps are worked out again.
  separateLabels();
}

// Greedy placement: the labels are sorted by precedence, and a text is shown only if its box meets
// none of those already placed. A hidden text takes no room. With boxes spanning 0 to 30, 20 to 50
// and 40 to 70 on one line, the second is hidden and the third shown, as it is compared with the
// first alone.
void SK2D_View::separateLabels()
{
  struct Text
  {
    bool context; // a disabled label (a water line's) gives way to an object's
    QRectF box;
    QGraphicsSimpleTextItem* item;
  };
  std::vector<Text> texts;
  for (SkObj_Item* item : sketchItems()) {
    auto* label = dynamic_cast<SkObj_Label*>(item);
    // Visibility is asked of the label, not of its text: a text hidden by an earlier run must
    // compete again, or it would never come back.
    if (label == nullptr || label->textItem() == nullptr || !label->isVisible() || label->textItem()->text().isEmpty())
      continue;
    texts.push_back({!label->isEnabled(), label->textItem()->sceneBoundingRect(), label->textItem()});
  }
  std::sort(texts.begin(), texts.end(), [](const Text& a, const Text& b) {
    // When only one of the two is a context label, the other sorts first, whatever their
    // positions.
    if (a.context != b.context)
      return b.context;
    return a.box.left() != b.box.left() ? a.box.left() < b.box.left() : a.box.top() < b.box.top();
  });
  std::vector<QRectF> placed;
  for (const auto& [context, box, text] : texts) {
    const bool free = std::none_of(placed.begin(), placed.end(), [&box = box](const QRectF& other) { return other.intersects(box); });
    text->setVisible(free);
    if (free)
      placed.push_back(box);
  }
}

// Returns the union of the areas that lost their highlight, a null rectangle if there were none.
QRect SK2D_View::clearHighlights()
{
  QRect changed;
  for (SkObj_Item* item : sketchItems())
    if (item->isHighlighted()) {
      item->setHighlighted(false);
      changed |= canvasRect(item);
    }
  return changed;
}

QRect SK2D_View::highlightItems(const QList<QGraphicsItem*>& list)
{
  QRect changed;
  for (QGraphicsItem* item : list)
    if (SkObj_Item* sketchItem = asSketchItem(item)) {
      sketchItem->setHighlighted(true);
      changed |= canvasRect(sketchItem);
    }
  return changed;
}

QRect SK2D_View::removeHighlightArea()
{
  if (!myHighlightArea)
    return QRect();
  // Has to be read before the deletion below, since the area comes from the item itself.
  const QRect r = canvasRect(myHighlightArea);
  SkObj_ItemFactory::deleteHighlightArea(myHighlightArea);
  myHighlightArea = nullptr;
  return r;
}

// An empty path leaves the present highlight area as it is; an unknown path removes it. In both
// cases the result is a null rectangle.
QRect SK2D_View::highlightObject(const QString& path, const QString& tip)
{
  if (path.isEmpty())
    return QRect();
  removeHighlightArea();
  myHighlightArea = makeHighlightArea();
  if (!myHighlightArea)
    return QRect();
  const std::vector<SkObj_Item*> found = registeredItems(latin1(path));
  if (found.empty()) {
    removeHighlightArea();
    return QRect();
  }
  // Takes the new highlight area away before throwing, so that no area without an outline stays in
  // the view.
  const auto failOnNull = [this](const SkObj_Item* item) {
    if (item)
      return;
    removeHighlightArea();
    throw ML::__mlException<ML::__mlError>() << "Unexpected null item during area highlighting";
  };
  QPolygon outline;
  // An object drawn as several items gets one box around them all; a single item is outlined by
  // its own polygon.
  if (found.size() >= 2) {
    QRect all;
    for (const SkObj_Item* item : found) {
      failOnNull(item);
      all |= canvasRect(item);
    }
    outline = QPolygon(all, false);
  } else {
    failOnNull(found.front());
    outline = found.front()->canvasPolygon();
  }
  myHighlightArea->setPoints(outline);
  if (!tip.isEmpty())
    myHighlightArea->setTip(tip);
  myHighlightArea->show();
  return canvasRect(myHighlightArea);
}

// Also puts the press point back to (0, 0), so setPressPoint belongs after this call; otherwise
// the next band would start at the canvas corner.
void SK2D_View::clearSelRect()
{
  myPressPoint = QPoint(0, 0);
  delete mySelRect;
  mySelRect = nullptr;
}

// Undoes the split made in updateSelRect: position from the item, size from its rectangle. The -1
// is there because QRect includes its last pixel: a band from (10, 10) to (14, 12) is stored as 5
// by 3 and comes back with the corner (14, 12).
QRect SK2D_View::selRectArea() const
{
  if (!mySelRect)
    return QRect();
  const QRectF band = mySelRect->rect();
  const int left = static_cast<int>(mySelRect->x());
  const int top = static_cast<int>(mySelRect->y());
  return QRect(QPoint(left, top), QPoint(left + static_cast<int>(band.width()) - 1, top + static_cast<int>(band.height()) - 1));
}

QRect SK2D_View::updateSelRect(const QPoint& p)
{
  // Taking minimum and maximum per axis keeps the band valid whichever way the mouse is dragged;
  // with p on the press point it is one pixel.
  const QRect band(QPoint(std::min(myPressPoint.x(), p.x()), std::min(myPressPoint.y(), p.y())),
                   QPoint(std::max(myPressPoint.x(), p.x()), std::max(myPressPoint.y(), p.y())));
  delete mySelRect;
  mySelRect = new QGraphicsRectItem(0, 0, band.width(), band.height());
  mySelRect->setPos(band.topLeft());
  mySelRect->setPen(QPen(Qt::black, 0, Qt::DashLine));
  mySelRect->setZValue(SkObj_ItemFactory::default_Z_level(SkObj_ItemFactory::zTop));
  addItem(mySelRect);
  mySelRect->show();
  return canvasRect(mySelRect);
}

std::set<QGraphicsItem*> SK2D_View::stripeItems() const
{
  std::set<QGraphicsItem*> hidden;
  if (!myForbidRect)
    return hidden;
  const QRect m = canvasRect(myForbidRect).normalized();
  for (QGraphicsItem* item : shownItemsIn(*this, pixelArea(m))) {
    const QRect b = canvasRect(item);
    // An item is masked when it lies strictly inside the stripe, or when it reaches past the
    // canvas's left edge and ends within the stripe's right edge. With a stripe over columns 0 to
    // 99, an item from -20 to 50 is masked by the second rule, one from 50 to 120 by neither.
    if ((b.left() < 0 && b.right() <= m.right()) || m.contains(b, true))
      hidden.insert(item);
  }
  return hidden;
}

// Keeps the order of found. The stripe counts only with enabledOnly; without it masked items are
// reported too.
QStringList SK2D_View::paths(const QList<QGraphicsItem*>& found, bool enabledOnly, bool withIdTest, bool once) const
{
  const std::set<QGraphicsItem*> masked = enabledOnly ? stripeItems() : std::set<QGraphicsItem*>();
  QStringList result;
  for (QGraphicsItem* item : found) {
    const SkObj_Item* sketchItem = asSketchItem(item);
    if (!sketchItem)
      continue;
    if (enabledOnly && (!sketchItem->isEnabled() || masked.count(item)))
      continue;
    const QString path = sketchItem->path();
    if (withIdTest && ActMan_Uri::techId(latin1(path), 0) == "0")
      continue;
    if (once && result.contains(path))
      continue;
    result.append(path);
  }
  return result;
}

QStringList SK2D_View::pathsAt(const QPoint& p, bool enabledOnly) const
{
  // A one-pixel square stands for the point. Repeats are kept here: two items of one object under
  // the point give its path twice.
  return paths(shownItemsIn(*this, QRectF(p.x(), p.y(), 1.0, 1.0)), enabledOnly, true, false);
}

QStringList SK2D_View::pathsIn(const QRect& r, bool enabledOnly) const
{
  return paths(shownItemsIn(*this, pixelArea(r)), enabledOnly, false, true);
}

void SK2D_View::paintItems(const SK2D_AbstractColorScale& scale, const QMap<std::string, QString>& texts, bool mark)
{
  for (SkObj_Item* item : sketchItems()) {
    if (item == myHighlightArea || !item->isVisible() || !item->isEnabled())
      continue;
    const std::string path = latin1(item->path());
    if (!texts.isEmpty()) {
      const QString text = texts.value(path);
      // A path missing from the map yields an empty text, which leaves the item's present text in
      // place.
      if (!text.isEmpty())
        item->updateText(text);
    }
    const QColor colour = scale.colorOf(path);
    // A selected item takes its colour too: a painted item shows no
    // highlight, and the map must not stop at the first selected item.
    if (item->isHighlighted())
      item->setHighlighted(false);
    item->changeColorsAndThick(&colour, 3, mark);
    item->show();
  }
  // New texts can be wider or narrower than the old ones, so the overlaps are decided last.
  separateLabels();
}

void SK2D_View::drawCanvas(QPainter& painter)
{
  // With an empty target rectangle, render fills the painter's device and keeps the canvas's
  // proportions.
  render(&painter, QRectF(), sceneRect());
}

void SK2D_View::print()
{
  // A machine without a printer prints the view to a PDF file.
  QPrinter printer(QPrinter::ScreenResolution);
  printer.setPageOrientation(QPageLayout::Landscape);
  // False when the painter cannot start or finish on the device. A failed outcome is logged below,
  // not thrown.
  const auto paint = [this](QPrinter& device) {
    QPainter painter;
    if (!painter.begin(&device))
      return false;
    drawCanvas(painter);
    return painter.end();
  };
  if (PrinterChoice::print(printer, printDialog(), paint) == PrinterChoice::Outcome::Failed)
    (ML::__mlException<ML::__mlError>() << "Sketcher 2D contents cannot be printed: the printer or file cannot be written").log();
}

void SK2D_View::decodeAction(const ActMan_Action& action)
{
  if (myBuilder)
    myBuilder->decodeAction(action);
}

void SK2D_View::deleteItems()
{
  // The register holds bare pointers to the items deleted below, so it is emptied first.
  myItemRegister.clear();
  for (SkObj_Item* item : sketchItems()) {
    if (item == myHighlightArea)
      continue;
    // A label's text would stay behind on the canvas, hidden for good.
    if (auto* label = dynamic_cast<SkObj_Label*>(item))
      delete label->textItem();
    delete item;
  }
}
