#pragma once
// The mouse on the section picture: a click picks the element under the
// pointer or zooms about it; a move shows the coordinates and a hint.

class FM_Graph;
class QPoint;
class QPointF;

namespace Mouse {
// Button 1 left, 2 right; x and y in drawing coordinates (m).
void MyMouseDown(FM_Graph& view, int button, int shift, float x, float y);
void MyMouseMove(FM_Graph& view, int button, int shift, float x, float y);
// The click tolerance in metres: the visible width × Click_Tolerance ÷ 600.
float ClickTolerance(float visibleWidth, float clickTolerance);
// The point of the drawing under a pixel of the picture.
QPointF DrawingPoint(const FM_Graph& view, const QPoint& pixel);

// The visible width below which a zoom in does nothing, m; a zoom out stops
// at ZoomOutLimit times the section's drawing extent. Without bounds,
// repeated clicks drive the picture's mapping to nothing or past what a
// float holds.
inline constexpr float ZoomInLimit = 0.01f;
inline constexpr float ZoomOutLimit = 100.0f;
} // namespace Mouse
