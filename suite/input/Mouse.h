#pragma once
// Mouse: the clicks and moves of the section view. A click selects the
// object under the pointer, or carries out the one-shot mode the forms and
// menus started (`Kespin::State::MouseMode`): tie the current node to a
// plate or a node, insert a node, place the current node, zoom, put the
// current strake's welding joint on a node. A move shows the coordinates
// and the object under the pointer.

class FM_Graph;
class QPoint;
class QPointF;

namespace Mouse {
// Buttons and modifier keys as the handlers take them.
enum Button : int { LeftButton = 1, RightButton = 2 };
enum Shift : int { NoShift = 0, ShiftKey = 1, CtrlKey = 2, AltKey = 4 };

// The visible width below which a zoom in does nothing, m; a zoom out stops
// at ZoomOutLimit times the section's drawing extent. Without bounds,
// repeated clicks drive the view's mapping to nothing or past what a float
// holds.
inline constexpr float ZoomInLimit = 0.01f;
inline constexpr float ZoomOutLimit = 100.0f;

// The pick tolerance, in drawing units, for a visible width: the settings'
// click tolerance (1/200 of the width with the usual 3.0) scaled to it.
float PickTolerance(float visibleWidth);
// The point of the drawing under a pixel of the section view's picture.
QPointF DrawingPoint(const FM_Graph& view, const QPoint& pixel);

// The view's mouse-down: button (LeftButton, RightButton), shift (a sum of
// Shift), the point in drawing units.
void MyMouseDown(FM_Graph& view, int button, int shift, float x, float y);
// The view's mouse-move with the same arguments.
void MyMouseMove(FM_Graph& view, int button, int shift, float x, float y);
} // namespace Mouse
