#pragma once
// One view of the sketch (nodes, panels, pressures, a check ...): a scene
// filled once by its view builder, with a register of the drawn model objects
// by path, the highlight area that follows the mouse, the rubber band of a
// rectangle selection, the mask of the forbidden stripe in half-section view,
// hit tests, colouring by a colour scale and printing.
//
// One scene unit is one canvas pixel; the canvas spans (0, 0) to its width
// and height. Hit tests go by the items' area polygons and skip hidden items,
// as a canvas does.

#include <QGraphicsScene>
#include <QList>
#include <QMap>
#include <QPoint>
#include <QRect>
#include <QStringList>
#include <functional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

class ActMan_Action;
class QGraphicsRectItem;
class QPrinter;
class SK2D_AbstractColorScale;
class SK2D_AbstractViewBldr;
class SkObj_HighlightArea;
class SkObj_Item;

class SK2D_View : public QGraphicsScene
{
  Q_OBJECT

public:
  // The builder is not owned and may be null.
  SK2D_View(QObject* parent, int width, int height, SK2D_AbstractViewBldr* builder, const char* name);
  ~SK2D_View() override;
  SK2D_View(const SK2D_View&) = delete;
  SK2D_View& operator=(const SK2D_View&) = delete;

  // The register of drawn items by object path. It does not own the items.
  void registerItem(const std::string& path, SkObj_Item* item);
  void unregisterPath(const std::string& path);
  std::vector<SkObj_Item*> registeredItems(const std::string& path) const;

  // Builds the items when the canvas has none, and gives the view a new,
  // empty highlight area; true when something was made.
  bool buildIfEmpty();
  void hideItems();
  // Every sketch item rebuilds its outline and polygon for the current
  // visual parameters.
  void updateItems();
  // Masks the rectangle (none for an invalid one) and shows every sketch item.
  void setForbidStripe(const QRect& r);

  QRect clearHighlights();
  QRect highlightItems(const QList<QGraphicsItem*>& items);
  QRect removeHighlightArea();
  // Outlines the object's items with a new highlight area carrying the tip.
  QRect highlightObject(const QString& path, const QString& tip);

  void clearSelRect();
  QRect selRectArea() const;
  // The rubber band from the press point to p.
  QRect updateSelRect(const QPoint& p);

  // The items the stripe mask hides.
  std::set<QGraphicsItem*> stripeItems() const;
  // Paths of the sketch items at a point, front-most first (objects with
  // id 0 left out), or in a rectangle, each once.
  QStringList pathsAt(const QPoint& p, bool enabledOnly) const;
  QStringList pathsIn(const QRect& r, bool enabledOnly) const;

  // Colours every shown, enabled sketch item by the scale, with the text of
  // its path when the map has one. An item highlighted by the selection is
  // taken out of the highlight first: a painted item shows its colour.
  void paintItems(const SK2D_AbstractColorScale& scale, const QMap<std::string, QString>& texts, bool mark);
  // Hides each label text that would overlap one placed before it (the
  // objects' labels first, then the disabled ones such as the water lines';
  // each left to right, then top to bottom): texts over each other read as
  // one wrong text. A zoom that leaves them room shows them again.
  void separateLabels();
  // Prints the canvas in landscape on the printer chosen in the print
  // dialog, or, on a machine without a printer, into the PDF file named
  // through the file prompt, proposed beside the program's document
  // (PrinterChoice).
  void print();
  // Draws the whole canvas into the painter (printing, pictures).
  void drawCanvas(QPainter& painter);
  void decodeAction(const ActMan_Action& action);
  // Empties the register and deletes the sketch items (not the highlight area).
  void deleteItems();

  // The canvas size.
  void resize(int width, int height);
  int width() const;
  int height() const;

  SK2D_AbstractViewBldr* builder() const { return myBuilder; }
  SkObj_HighlightArea* highlightArea() const { return myHighlightArea; }
  QPoint pressPoint() const { return myPressPoint; }
  void setPressPoint(const QPoint& p) { myPressPoint = p; }
  QGraphicsRectItem* selRect() const { return mySelRect; }
  QGraphicsRectItem* forbidRect() const { return myForbidRect; }

  // The print dialog: shows it for the printer and answers whether it was
  // accepted. The program's own dialog by default; tests replace it.
  using PrintDialog = std::function<bool(QPrinter&)>;
  static void setPrintDialog(PrintDialog dialog);

  // The bounding rectangle of an item in canvas pixels: a sketch item's area
  // polygon's, any other item's scene rectangle.
  static QRect canvasRect(const QGraphicsItem* item);

private:
  // A new highlight area from the factory, styled; null (with a warning)
  // when the factory gives none.
  SkObj_HighlightArea* makeHighlightArea();
  // The scene's sketch items, in the scene's order.
  QList<SkObj_Item*> sketchItems() const;
  QStringList paths(const QList<QGraphicsItem*>& found, bool enabledOnly, bool withIdTest, bool once) const;

  SK2D_AbstractViewBldr* myBuilder = nullptr;     // not owned
  SkObj_HighlightArea* myHighlightArea = nullptr; // owned
  QPoint myPressPoint{0, 0};
  QGraphicsRectItem* mySelRect = nullptr;    // owned
  QGraphicsRectItem* myForbidRect = nullptr; // owned
  std::unordered_map<std::string, std::vector<SkObj_Item*>> myItemRegister;
};
