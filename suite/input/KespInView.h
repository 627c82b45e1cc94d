#pragma once
// The section input program's section view: its paint handler, the keys
// typed on it, its scroll bars; the panel chooser's choice; the plot of the
// section with its title-block dialog; and the section chooser of Open.

#include "Tracing.h"

#include <optional>

class FM_CBPanel;
class FM_Graph;
class QWidget;
struct ViewSwitches;
namespace Draw {
struct PictureBox;
}

namespace KespInView {
// The fixed phrase that, typed on the section view, plays the animated
// display (compared without regard to case).
inline constexpr const char* KeyPhrase = "VANDREL HULL";

// `PIC_Section_Paint`: the section drawn on the view's picture, unless the
// section has no extent or the controls are being filled.
void PaintSectionView(FM_Graph& view);
// The paint, then the picture shown again.
void RedrawSectionView(FM_Graph& view);
// The picture of the view took a new size (it had `oldWidth` by
// `oldHeight` pixels): the section fitted again on it, or, zoomed in, the
// same part seen at the same metres per pixel about the same centre, so
// that both directions keep one scale.
void PictureResized(FM_Graph& view, int oldWidth, int oldHeight);
// The view's keys, scroll bars and size changes handled from now on.
void AttachSectionView(FM_Graph& view);
// One key typed on the view; true when it set off the animated display.
bool KeyTyped(FM_Graph& view, char key);
// The view centred on the scroll bars' position at its present scale.
void Scrolled(FM_Graph& view);

// The panel chooser's choices followed from now on, whoever makes them (a
// click, a key, the panel stepping): `PanelChosen` makes the panel of
// entry `index` (panel index + 1) the current panel, its form and drawing with it. The
// chooser set while the controls are filled changes nothing.
void AttachPanelChooser(FM_CBPanel& chooser);
void PanelChosen(int index);

// The plot command: the title-block dialog (without the neutral-axis box),
// then the preview or the printer.
Tracing::PlotOutcome PlotSection(const std::string& caption = "");
// The title-block dialog of the plot, without the neutral-axis box, shown
// as the program shows its modal dialogs; false when cancelled.
bool EditTitleBlock(TitleBlockEdit& edit);
// The preview of the plot dialog: a copy of the section with the given
// options' element switches, in printer sizes and colours.
void DrawPlotPreview(Draw::PictureBox& picture, const ViewSwitches& elements);

// Open's chooser of the database's sections ("Open section..."), the
// controls' filling flag set while it is up: the chosen item, or none.
std::optional<int> ChooseSection(QWidget* parent = nullptr);
} // namespace KespInView
