#pragma once
// What the node and strake forms share: the catalogue's change texts, the
// showing of a value in an input box that the user may be typing into, and
// the buttons of their toolbars.

#include <optional>
#include <string>

struct PanelRecord;

class ZqInput;
class ZqToolbar;

namespace NodeStrakeSupport {
// The undo step of an edit, its change text taken from the catalogue.
void SaveUndo(int changeText);

// The value in the box with its format. The box the user has just entered
// a value in is left as typed while it holds that value already: the form
// is filled again after each entry, and rewriting the text would turn "1"
// into "1.000" under the user's eyes.
void ShowValue(ZqInput& box, double value);

// Every button of the toolbar released (their handlers see the busy flag).
void ReleaseButtons(ZqToolbar& toolbar);
// The index of the first pressed button, -1 when none is.
int FirstPressed(const ZqToolbar& toolbar);
// The tooltip of a button of the toolbar.
void SetButtonTip(ZqToolbar& toolbar, int index, const char* tip);
std::string ButtonTip(const ZqToolbar& toolbar, int index);

// The width that ends strake k (1-based) of the panel at its point (y, z) of
// abscissa s, measured as the strake computation measures: from the
// previous strake's end, strake 1 from the panel's first node, by the
// distance in Y or Z whichever way the panel runs, or along the curve.
// None for a strake placed in any other way, whose width stays as it is.
std::optional<float> WidthToPoint(const PanelRecord& panel, int k, float y, float z, float s);
} // namespace NodeStrakeSupport
