/*
 * Works the windows of a section program through one shared record, which SetProgramWindows fills
 * and the commands read back through windows(). Until it is filled its pointers are null, so
 * commands test the ones they use and skip that part of the work. Commands that change widgets
 * from code set the program's Busy flag to -1 first and put it to 0 afterwards.
 * ArrangeChildWindows is the exception: it sets the flag and leaves the clearing to the
 * refreshViews callback.
 */
#include "McontrolsForms.h"

#include "DLL_GrKesp.h"
#include "GrKespDraw.h"
#include "MCompute.h"
#include "MHyperSharedForms.h"
#include "PainterSurface.h"
#include "PictureBoxControl.h"
#include "SectionRecord.h"
#include "SectionWindows.h"
#include "SuiteProgram.h"
#include "Vbrt.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QScrollBar>
#include <algorithm>
#include <cmath>

namespace {
Mcontrols::SectionProgramWindows& windows()
{
  // Built on the first call, so it does not depend on the initialisation order of other source
  // files.
  static Mcontrols::SectionProgramWindows theWindows;
  return theWindows;
}

// The switch each check box of the view dialog stands for.
constexpr std::array<std::int16_t ViewSwitches::*, 14> BoxSwitch = {
    &ViewSwitches::Nodes,        &ViewSwitches::PanelNumbers,   &ViewSwitches::PanelDirection, &ViewSwitches::Stiffeners,
    &ViewSwitches::Axis,         &ViewSwitches::Welding,        &ViewSwitches::Strakes,        &ViewSwitches::Thickness,
    &ViewSwitches::NodeNumbers,  &ViewSwitches::Compartments,   &ViewSwitches::Transverse,     &ViewSwitches::Extensions,
    &ViewSwitches::StiffNumbers, &ViewSwitches::ShowNeutralAxis};

// True is -1, all bits set, so a bitwise Not of it gives 0.
std::int16_t truth(bool value)
{
  return value ? -1 : 0;
}

// --- Pointers ---------------------------------------------------------------

// The screen's pointer is one override of the application's, set and
// changed here and taken off for the default.
void setScreenPointer(const QCursor* pointer)
{
  // Qt stacks override cursors. This flag keeps at most one entry pushed from here, so a single
  // restore takes it off again.
  static bool overridden = false;
  // Without a QApplication there is no override cursor to set, and the flag stays as it was.
  if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
    return;
  if (!pointer) {
    if (overridden)
      QApplication::restoreOverrideCursor();
    overridden = false;
  } else if (overridden) {
    QApplication::changeOverrideCursor(*pointer);
  } else {
    QApplication::setOverrideCursor(*pointer);
    overridden = true;
  }
}

void setScreenPointer(Qt::CursorShape shape)
{
  const QCursor pointer(shape);
  setScreenPointer(&pointer);
}

QCursor pictureCursor(const QLabel* image)
{
  if (!image || image->pixmap(Qt::ReturnByValue).isNull())
    return QCursor(Qt::ArrowCursor);
  const QPixmap picture = image->pixmap(Qt::ReturnByValue);
  // The hot spot is the middle of the picture: (16, 16) for one of 32 by 32 pixels.
  return QCursor(picture, picture.width() / 2, picture.height() / 2);
}

// --- Lists --------------------------------------------------------------------

QString panelLine(const SectionRecord& section, int i)
{
  // Panels is indexed by the panel number itself, counted from 1.
  return QString::number(i) + QString::fromStdString(DLL_GrKesp::GetResString(113)) +
         QString::fromStdString(section.Panels[static_cast<std::size_t>(i)].Name).trimmed();
}

void addLine(QListWidget& list, const QString& line)
{
  list.addItem(line);
}
void addLine(QComboBox& list, const QString& line)
{
  list.addItem(line);
}

template <class List> void fillPanelList(List& list, const SectionRecord& section)
{
  list.clear();
  for (int i = 1; i <= section.NPanels; ++i)
    addLine(list, panelLine(section, i));
}

template <class List> void fillPlateList(List& list, const SectionRecord& section, int p)
{
  list.clear();
  // A panel number out of range leaves the list empty, since it was cleared first.
  if (p < 1 || p > section.NPanels)
    return;
  const PanelRecord& panel = section.Panels[static_cast<std::size_t>(p)];
  const QString separator = QString::fromStdString(DLL_GrKesp::GetResString(113));
  // Each plate joins nodes j - 1 and j, so a panel of 4 nodes gives 3 lines and one of 0 or 1
  // nodes gives none.
  for (int j = 2; j <= panel.Nnode; ++j) {
    const std::int16_t a = MCompute::AbsNode(MCompute::MakeNodeRef(std::int16_t(p), std::int16_t(j - 1)), section);
    const std::int16_t b = MCompute::AbsNode(MCompute::MakeNodeRef(std::int16_t(p), std::int16_t(j)), section);
    addLine(list, QString::number(a) + separator + QString::number(b));
  }
}

int twipsToPixels(int twips, const QWidget& widget)
{
  // An inch has 1440 twips: 440 twips at 96 dots per inch are 29.3, rounded to 29 pixels.
  return static_cast<int>(std::lround(twips * double(widget.logicalDpiX()) / 1440.0));
}
} // namespace

void Mcontrols::SetProgramWindows(const SectionProgramWindows& programWindows)
{
  // The record is copied, so a later change to the caller's own record has no effect until it is
  // set again. The pointers are copied as they are, and the windows behind them must still exist
  // when a command runs.
  windows() = programWindows;
}

const Mcontrols::SectionProgramWindows& Mcontrols::programWindows()
{
  return windows();
}

void Mcontrols::ZoomView(PictureBoxControl& control, float x, float y, float factor)
{
  Draw::PictureBox& picture = control.picture();
  // Both half extents are taken from the present scale before Scale replaces it. A ScaleWidth of
  // 20 with factor 2 gives 5, a window from x - 5 to x + 5; the factor must not be 0.
  const float hw = picture.ScaleWidth / factor / 2.0f;
  const float hh = picture.ScaleHeight / factor / 2.0f;
  picture.Scale(x - hw, y - hh, x + hw, y + hh);
  const std::int16_t unitsPerMetre = windows().screenView ? windows().screenView->Sizes.UnitsPerMetre : std::int16_t(0);
  // The drawing surface gets the same window as the picture box, so the two scales agree.
  GrKesp::ScaleWindow(control.surface(), x - hw, y - hh, x + hw, y + hh, unitsPerMetre);
}

int Mcontrols::ScrollSteps(double metres)
{
  // Clamping comes before the conversion to an integer: 2.5 m gives 80, while 1100 m would give
  // 35200 and is held at 32767.
  return Vbrt::toInteger(Vbrt::roundHalfEven(std::clamp(ScrollStepsPerMetre * metres, -32768.0, 32767.0)));
}

void Mcontrols::SetScrollRanges(FM_Graph& view)
{
  const auto setRange = [](QScrollBar& bar, double from, double to) {
    const int a = ScrollSteps(from), b = ScrollSteps(to);
    // A negative extent makes the second end the smaller one, and a Qt range needs its minimum
    // first. A top of 10 with a height of -20 gives 320 and -320, set as -320 to 320.
    bar.setRange(std::min(a, b), std::max(a, b));
  };
  std::int16_t& busy = SuiteProgram::state().Busy;
  busy = -1;
  const Draw::PictureBox& picture = view.PIC_Section->picture();
  setRange(*view.HS_Section, picture.ScaleLeft, double(picture.ScaleLeft) + picture.ScaleWidth);
  setRange(*view.VS_Section, picture.ScaleTop, double(picture.ScaleTop) + picture.ScaleHeight);
  // The flag goes to 0 whatever it was before, so a caller that needs it set must set it again.
  busy = 0;
}

void Mcontrols::CrossPointer()
{
  setScreenPointer(Qt::CrossCursor);
}

void Mcontrols::PickPointer()
{
  const QCursor pointer = pictureCursor(windows().menu ? windows().menu->IM_Doigt : nullptr);
  setScreenPointer(&pointer);
}

void Mcontrols::SizeWEPointer()
{
  setScreenPointer(Qt::SizeHorCursor);
}

void Mcontrols::SizeNSPointer()
{
  setScreenPointer(Qt::SizeVerCursor);
}

void Mcontrols::DefaultPointer()
{
  // Both pointers go: the application's override here, then the section view's own cursor.
  setScreenPointer(nullptr);
  if (windows().graph)
    windows().graph->unsetCursor();
}

void Mcontrols::IBeamPointer()
{
  setScreenPointer(Qt::IBeamCursor);
}

void Mcontrols::SelectPointer()
{
  // An override cursor would hide the view's own, so it is taken off first.
  setScreenPointer(nullptr);
  if (windows().graph)
    windows().graph->setCursor(pictureCursor(windows().menu ? windows().menu->IM_Zoom : nullptr));
  // Pending events run here, so other handlers may run before this returns.
  QCoreApplication::processEvents();
}

void Mcontrols::NotImplemented()
{
  DLL_GrKesp::ShowErrorRes(1012);
}

void Mcontrols::SyncPanelCombo()
{
  const SectionRecord* section = windows().section;
  if (!section || section->NPanels < 1 || !windows().panelChooser)
    return;
  std::int16_t& busy = SuiteProgram::state().Busy;
  busy = -1;
  QComboBox& box = *windows().panelChooser->CB_Panel;
  // With an unchanged number of panels the texts are renewed in place; otherwise the list is built
  // anew.
  if (box.count() == section->NPanels) {
    for (int i = 1; i <= section->NPanels; ++i)
      box.setItemText(i - 1, panelLine(*section, i));
  } else {
    FillPanelList(box, *section);
  }
  // CurPanel counts from 1 and the box from 0: panel 3 selects index 2. A CurPanel of 0, or one
  // past the last entry, selects nothing.
  const int index = section->CurPanel - 1;
  box.setCurrentIndex(index >= -1 && index < box.count() ? index : -1);
  busy = 0;
}

void Mcontrols::ArrangeChildWindows(FM_Graph& sectionView, bool redraw)
{
  const SectionProgramWindows& w = windows();
  SuiteProgram::state().Busy = -1;
  QCoreApplication::processEvents();
  if (w.client && w.statusField && w.firstStatusField && w.CB_Error) {
    const int gap = w.firstStatusField->x();
    // With a client width of 1000, 440 twips as 29 pixels, the status field at 29 and a gap of 10,
    // each field gets (1000 + 29 - 29 - 20) / 2 = 490. The message list then starts at 529.
    const int width = (w.client->width() + twipsToPixels(440, *w.client) - w.statusField->x() - 2 * gap) / 2;
    w.CB_Error->resize(width, w.CB_Error->height());
    w.statusField->resize(width, w.statusField->height());
    w.CB_Error->move(w.statusField->x() + width + gap, w.CB_Error->y());
  }
  QCoreApplication::processEvents();
  if (w.client) {
    sectionView.move(0, 0);
    // The chooser's left edge is also the section view's width: 800 for a client of 1000 and a
    // chooser of 200, or the full 1000 without a chooser.
    int chooserLeft = w.client->width();
    if (w.panelChooser) {
      chooserLeft = w.client->width() - w.panelChooser->width();
      w.panelChooser->move(chooserLeft, 0);
    }
    sectionView.resize(chooserLeft, w.client->height());
    for (QWidget* child : w.client->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
      if (child != &sectionView && child != w.panelChooser && !child->isHidden()) {
        // A docked form (one with a dock Tag) keeps the chooser's column down
        // to the bottom, so it grows and shrinks with the window.
        if (child->property("Tag").isValid())
          MHyperShared::PositionForm(*child, false);
        else
          MHyperShared::PositionForm(*child);
      }
  }
  // Events from the moves and resizes run before the picture is fitted, so the fit follows the new
  // layout.
  QCoreApplication::processEvents();
  if (w.fitSectionPicture)
    w.fitSectionPicture();
  // Without a refreshViews callback Busy stays at -1, just as with redraw off.
  if (redraw && w.refreshViews)
    w.refreshViews();
}

void Mcontrols::GetViewOptions(const ViewCheckBoxes& OP_View, ViewSwitches& r, int kind, bool neutralAxisFromBox)
{
  // Only a full tick counts here, so a greyed box reads as off. Box 13 is left to the end.
  for (std::size_t i = 0; i <= 12; ++i)
    r.*BoxSwitch[i] = truth(OP_View[i]->checkState() == Qt::Checked);
  // These four follow from the kind alone and are rewritten on each call: kind 10 turns
  // SpecialSpans on and the other three off.
  r.SpecialSpans = truth(kind == 9 || kind == 10);
  r.DeckLoads = truth(kind == 11);
  r.WorkZones1 = truth(kind == 21);
  r.ShowShearFlow = truth(kind == 26);
  if (neutralAxisFromBox)
    r.ShowNeutralAxis = truth(OP_View[13]->checkState() != Qt::Unchecked);
}

void Mcontrols::ShowViewOptions(ViewCheckBoxes& OP_View, const ViewSwitches& r)
{
  std::int16_t& busy = SuiteProgram::state().Busy;
  busy = -1;
  // Any nonzero switch shows as a full tick, so a greyed box 13 once read as -1 comes back ticked.
  for (std::size_t i = 0; i < OP_View.size(); ++i)
    OP_View[i]->setCheckState(r.*BoxSwitch[i] != 0 ? Qt::Checked : Qt::Unchecked);
  busy = 0;
}

void Mcontrols::FillPanelList(QListWidget& list, const SectionRecord& section)
{
  fillPanelList(list, section);
}
void Mcontrols::FillPanelList(QComboBox& list, const SectionRecord& section)
{
  fillPanelList(list, section);
}
void Mcontrols::FillPlateList(QListWidget& list, const SectionRecord& section, int panel)
{
  fillPlateList(list, section, panel);
}
void Mcontrols::FillPlateList(QComboBox& list, const SectionRecord& section, int panel)
{
  fillPlateList(list, section, panel);
}

int Mcontrols::UncoveredWidth(const FM_Graph& view)
{
  const QWidget& picture = *view.PIC_Section;
  int seen = picture.width();
  const QWidget* client = view.parentWidget();
  if (!client)
    return seen;
  // Mapped into the client area, the picture's left edge can be compared with the x of the
  // client's children.
  const int left = picture.mapTo(client, QPoint(0, 0)).x();
  for (const QWidget* form : client->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
    if (form != &view && !form->isHidden() && form->property("Tag").isValid() && form->x() > left)
      seen = std::min(seen, form->x() - left);
  return seen;
}
