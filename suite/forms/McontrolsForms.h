#pragma once
// Mcontrols, the view commands of a section program that work on its
// windows: moving and zooming the section picture, the pointers of the
// editing modes, the layout of the main window's children, the view
// dialog's check boxes, and the lists of panels and plates.

#include "Mcontrols.h"

#include <QCheckBox>
#include <array>
#include <functional>

class FM_CBPanel;
class FM_Graph;
class FM_Menu;
class PictureBoxControl;
class QComboBox;
class QLabel;
class QListWidget;
struct SectionRecord;

namespace Mcontrols {
// What the commands need of the program: its main window (whose client area
// holds the child windows), the status line, the windows round the section
// view, its records, and what it does to fit the picture to the section and
// to redraw.
struct SectionProgramWindows
{
  QWidget* client = nullptr;          // the main window's client area
  QLabel* statusField = nullptr;      // the status field of the status line
  QLabel* firstStatusField = nullptr; // its first field, whose left margin is the gap
  QComboBox* CB_Error = nullptr;      // the message list beside the status field
  FM_Graph* graph = nullptr;
  FM_CBPanel* panelChooser = nullptr;
  FM_Menu* menu = nullptr;
  const ViewOptions* screenView = nullptr;
  const SectionRecord* section = nullptr;
  std::function<void()> fitSectionPicture; // the picture's scale to the section, the scroll bars
  std::function<void()> refreshViews;      // redraws every view and clears the busy flag
};
void SetProgramWindows(const SectionProgramWindows& windows);
const SectionProgramWindows& programWindows();

// Centres the picture's window on (x, y), m, and scales it by the factor.
void ZoomView(PictureBoxControl& picture, float x, float y, float factor);

// Scroll positions of the section view are drawing coordinates times this.
inline constexpr int ScrollStepsPerMetre = 32;
// A drawing coordinate as a scroll position: the bars hold 16-bit values,
// so a section farther than about 1023 m from the origin is held at the end
// of the range rather than wrapped round.
int ScrollSteps(double metres);
// The width of the section view's picture, pixels from its left edge, that
// no docked window (a form with a dock "Tag") stands over.
int UncoveredWidth(const FM_Graph& view);
// The section view's scroll ranges from its picture's visible window, the
// busy flag set meanwhile so that the bars' handlers do not re-centre it.
void SetScrollRanges(FM_Graph& view);

// The pointers of the editing modes: the screen's, and the section view's.
void CrossPointer();
void PickPointer();
void SizeWEPointer();
void SizeNSPointer();
void DefaultPointer();
void IBeamPointer();
void SelectPointer();

// The answer of a command this program does not have.
void NotImplemented();

// The panels in the panel chooser, the current one selected.
void SyncPanelCombo();
// The section view and the panel chooser side by side over the client
// area, the other children against its edge, the status line's two fields
// shared out; then, with `redraw`, every view redrawn (else the busy flag
// stays set until the next redraw).
void ArrangeChildWindows(FM_Graph& sectionView, bool redraw = true);

// The view dialog's check boxes OP_View, indices 0 to 13.
using ViewCheckBoxes = std::array<QCheckBox*, 14>;
// The first 21 switches from the check boxes (0 to 12) and the kind. The
// section rule program also reads the neutral axis from box 13 (ticked or
// greyed); the section input program leaves it.
void GetViewOptions(const ViewCheckBoxes& OP_View, ViewSwitches& switches, int kind, bool neutralAxisFromBox = false);
void ShowViewOptions(ViewCheckBoxes& OP_View, const ViewSwitches& switches);

// One line per panel ("3 - Bottom"); one line per plate of panel `panel`
// ("4 - 5", the absolute numbers of its nodes).
void FillPanelList(QListWidget& list, const SectionRecord& section);
void FillPanelList(QComboBox& list, const SectionRecord& section);
void FillPlateList(QListWidget& list, const SectionRecord& section, int panel);
void FillPlateList(QComboBox& list, const SectionRecord& section, int panel);
} // namespace Mcontrols
