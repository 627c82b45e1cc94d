#pragma once
// The drawing window of the calculation program shows the arrangement with
// the results of the last run, and a click on it chooses the object whose
// results the result windows show: the bulkhead, a primary member, a strake
// (and in the panel view its elementary plate panel) or an ordinary
// stiffener. The shared drawing window keeps its zoom, scrolling and pick
// tolerance; these are its paint and click.

#include <Qt>
#include <cstdint>

struct BhaCellGrid;
struct BhaStrakeResult;
namespace BhaForms {
class FM_Graph;
}
namespace Draw {
struct PictureBox;
}

namespace Septrule {

// The arrangement and the program's results drawn on the picture.
void PIC_Section_Paint(Draw::PictureBox& picture);

// A click at (x, y), drawing units, on the window's picture. A click that
// fails half-way changes nothing: what it had moved is put back and the
// failure is logged in the message list.
void PIC_Section_MouseDown(BhaForms::FM_Graph& graph, Qt::MouseButton button, bool shift, float x, float y);

// The window's paint and click handed to the program's.
void WireResultDrawing(BhaForms::FM_Graph& graph);

} // namespace Septrule
