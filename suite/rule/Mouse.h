#pragma once
// The mouse on the section picture: a click picks the element under the
// pointer or zooms about it; a move shows the coordinates and a hint.

class FM_Graph;

namespace Mouse {
// Button 1 left, 2 right; x and y in drawing coordinates (m).
void MyMouseDown(FM_Graph& view, int button, int shift, float x, float y);
void MyMouseMove(FM_Graph& view, int button, int shift, float x, float y);
// The click tolerance in metres: the visible width × Click_Tolerance ÷ 600.
float ClickTolerance(float visibleWidth, float clickTolerance);
} // namespace Mouse
