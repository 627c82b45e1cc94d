#pragma once
// The bulkhead programs' drawing window: it draws the current bulkhead
// arrangement, lets the user pick its objects with the mouse, zoom in and
// out around a point and scroll the zoomed view. The section programs have
// a window of the same name of their own; this one is BhaForms::FM_Graph.

#include "BhaHost.h"
#include "GrKespDraw.h"

#include <QWidget>
#include <functional>
#include <string>

class PictureBoxControl;
class QLabel;
class QScrollBar;
namespace Draw {
struct PictureBox;
}

namespace BhaForms {

class FM_Graph : public QWidget
{
  Q_OBJECT

public:
  explicit FM_Graph(BhaHost& host, QWidget* parent = nullptr);

  // The repaint of the picture (skipped while the program is busy).
  void PIC_Section_Paint();
  // Back to the whole drawing.
  void NoZoom();
  void ChangeCursor();
  // The picture's scale centred on (x, y), its width and height divided by
  // the factor; the library's window mapping follows. Errors are ignored.
  void ZoomAt(Draw::PictureBox& picture, float x, float y, float factor);
  void Zoom(Qt::MouseButton button, float x, float y);
  void ShowScrollBars(bool hide);
  void FitWindow();
  void SetScrollRanges();
  void UpdateStiffenerCommands();
  // The mouse over the picture, at (x, y) in drawing units.
  void MouseMove(float x, float y);
  void MousePress(Qt::MouseButton button, bool shift, float x, float y);

  // The drawing point under a pixel of the picture.
  QPointF DrawingPoint(const QPoint& pixel);

  float PickTolerance = 0.0f;
  float LastExtent = 0.0f;

  // A program that shows more than the arrangement (the calculation's
  // results) draws the picture itself and handles its clicks itself; the
  // zoom, scrolling, fitting and pick tolerance stay the window's. Unset,
  // the window draws and picks the arrangement as the editor needs.
  std::function<void(Draw::PictureBox& picture)> PaintHook;
  std::function<void(Qt::MouseButton button, bool shift, float x, float y)> MouseDownHook;

  PictureBoxControl* PIC_Section;
  QScrollBar* HS_Section;
  QScrollBar* VS_Section;
  QLabel* IM_Zoom;

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

private:
  void refreshDrawing();
  void scrolled();
  // The ship's breadth and depth: the frame new nodes stay within.
  void drawingExtent(float& width, float& height) const;
  // The extent the whole drawing is fitted to.
  GrKesp::BhaExtent fittedExtent() const;

  BhaHost& myHost;
  // What the last fit was made for, beside LastExtent.
  std::int32_t myFittedSymmetry = 0;
  std::string myFittedArrangement;
};

} // namespace BhaForms
