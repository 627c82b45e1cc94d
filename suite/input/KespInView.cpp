/*
 * Ties the Qt events of the section view to the drawing code, which works on the section and view
 * options held in the shared program state. One event filter per view passes on keys, resizes and
 * mouse events, while the scroll bars and the panel chooser arrive through signals. Painting,
 * scrolling and panel choice do nothing while the filling flag is set, so code can set controls
 * without starting redraws. The plot preview draws a copy of the section and leaves the edited one
 * as it was.
 */
#include "KespInView.h"

#include "CtrlPhg.h"
#include "DLL_GrKesp.h"
#include "FIke2_Extent.h"
#include "FIke2_Preview.h"
#include "FM_Cartouche.h"
#include "FM_Main.h"
#include "FM_SelSec.h"
#include "FiBSD2000.h"
#include "GrKespDraw.h"
#include "KernelDrawing.h"
#include "KespInColours.h"
#include "KespInState.h"
#include "McontrolsForms.h"
#include "Mgeneral.h"
#include "Minul.h"
#include "Mkespin.h"
#include "Mouse.h"
#include "PictureBoxControl.h"
#include "SectionWindows.h"
#include "TitleBlockDialog.h"
#include "Tracing.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QScrollBar>
#include <cctype>
#include <cmath>
#include <string>

namespace {
constexpr int NeutralAxisBox = 13;

// The keys typed on a view so far, and its size changes.
class SectionViewFilter : public QObject
{
public:
  static constexpr const char* Name = "SectionViewFilter";

  // The view is the parent, so the filter is deleted with it and can be found again among its
  // direct children.
  explicit SectionViewFilter(FM_Graph& view) : QObject(&view), myView(view) { setObjectName(Name); }

  bool eventFilter(QObject* watched, QEvent* event) override
  {
    // A key the picture leaves goes on to the view: it is counted there once.
    if (event->type() == QEvent::KeyPress && watched == &myView) {
      // Keys such as Shift alone give no text and are not counted; a character outside Latin-1
      // arrives as 0 and still counts as a key.
      const QString text = static_cast<QKeyEvent*>(event)->text();
      if (!text.isEmpty())
        KespInView::KeyTyped(myView, text.at(0).toLatin1());
    } else if (event->type() == QEvent::Resize && watched == myView.PIC_Section) {
      // The picture already has its new size when this event comes, so the old one must be taken
      // from the event to work out the scale before the change.
      const QSize old = static_cast<QResizeEvent*>(event)->oldSize();
      KespInView::PictureResized(myView, old.width(), old.height());
      KespInView::RedrawSectionView(myView);
    } else if ((event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseMove) && watched == myView.PIC_Section) {
      mouseEvent(*static_cast<QMouseEvent*>(event));
    }
    // The key goes on to the view.
    return false;
  }

  // Kept on the filter so that each view collects its own keys; KeyTyped empties it on a mismatch
  // or at full length.
  std::string typed;

private:
  void mouseEvent(const QMouseEvent& mouse)
  {
    const QPointF at = Mouse::DrawingPoint(myView, mouse.pos());
    const int shift = (mouse.modifiers() & Qt::ShiftModifier ? Mouse::ShiftKey : 0) |
                      (mouse.modifiers() & Qt::ControlModifier ? Mouse::CtrlKey : 0) |
                      (mouse.modifiers() & Qt::AltModifier ? Mouse::AltKey : 0);
    if (mouse.type() == QEvent::MouseButtonPress) {
      // Any button other than the right one, the middle one included, is handled as the left.
      const int button = mouse.button() == Qt::RightButton ? Mouse::RightButton : Mouse::LeftButton;
      Mouse::MyMouseDown(myView, button, shift, float(at.x()), float(at.y()));
    } else if (!Kespin::state().EmptySection) {
      // A move event names no button of its own, so the held buttons are read instead; the right
      // one wins when both are down, and 0 means a plain move.
      const int button = mouse.buttons() & Qt::RightButton ? Mouse::RightButton : mouse.buttons() & Qt::LeftButton ? Mouse::LeftButton : 0;
      Mouse::MyMouseMove(myView, button, shift, float(at.x()), float(at.y()));
    }
  }


  FM_Graph& myView;
};

// Null until AttachSectionView has run. The cast is unchecked, so no other direct child of the
// view may carry this name.
SectionViewFilter* sectionViewFilterOf(FM_Graph& view)
{
  // Found by its name: the class has no meta-object of its own to cast by.
  return static_cast<SectionViewFilter*>(view.findChild<QObject*>(SectionViewFilter::Name, Qt::FindDirectChildrenOnly));
}

} // namespace

bool KespInView::EditTitleBlock(TitleBlockEdit& edit)
{
  FM_Cartouche* shown = nullptr;
  CartoucheBoxes boxes =
      Tracing::TitleBlockBoxes(edit, [&edit](Draw::PictureBox& picture) { KespInView::DrawPlotPreview(picture, edit.Elements); });
  // A click also names the elements drawn in the title block's first text.
  boxes.clicked = [&edit, &shown, clicked = boxes.clicked](int box, bool ticked) {
    clicked(box, ticked);
    if (shown == nullptr)
      return;
    ViewOptions options;
    Mcontrols::ComposeViewOptions(options, edit.Elements, edit.Mode, 0.0f);
    options.PanelOutlines = options.Strakes != 0 ? SuiteFalse : SuiteTrue;
    shown->TX_Print[1]->setText(QString::fromStdString(Mgeneral::ViewOptionsText(options)));
  };
  FM_Cartouche dialog(std::move(boxes), Kespin::windows().main ? static_cast<QWidget*>(Kespin::windows().main) : nullptr);
  shown = &dialog;
  if (dialog.OP_View.size() > NeutralAxisBox)
    dialog.OP_View[NeutralAxisBox]->hide();
  Tracing::FillTitleBlockDialog(dialog, edit);
  Kespin::showModal(dialog);
  return Tracing::ReadTitleBlockDialog(dialog, edit);
}

// Draws on the picture's surface only; RedrawSectionView also asks Qt to show the result. With an
// empty section or while filling, the surface keeps its previous content.
void KespInView::PaintSectionView(FM_Graph& view)
{
  const Kespin::State& state = Kespin::state();
  if (state.EmptySection || Kespin::filling())
    return;
  Draw::PictureBox& picture = view.PIC_Section->picture();
  FIke2::SetPictureWindow(picture);
  if (picture.surface != nullptr)
    GrKesp::TraceSection(*picture.surface, state.Section, state.View);
}

// A view showing the whole section is fitted again; a zoomed one keeps its centre and its scale
// per pixel, so a larger picture shows more of the section.
void KespInView::PictureResized(FM_Graph& view, int oldWidth, int oldHeight)
{
  const Kespin::State& state = Kespin::state();
  Draw::PictureBox& picture = view.PIC_Section->picture();
  // Zoomed in is when a part of the section is out of sight, as the zoom
  // itself decides.
  const bool zoomed = picture.ScaleWidth != 0.0f && picture.ScaleHeight != 0.0f &&
                      (std::fabs(picture.ScaleHeight) < std::fabs(state.Section.DrawHeight) ||
                      std::fabs(picture.ScaleWidth) < std::fabs(state.Section.DrawWidth));
  if (!zoomed || state.EmptySection) {
    Minul::FitView(view, state.Bsd);
    return;
  }
  const int width = picture.pixelWidth(), height = picture.pixelHeight();
  // Guards the divisions below: Qt reports an old size of -1 by -1 when a widget had no size
  // before.
  if (oldWidth <= 0 || oldHeight <= 0 || width <= 0 || height <= 0 || picture.surface == nullptr)
    return;
  // A scale width of 20 over 400 old pixels is 0.05 per pixel; at 600 pixels the half width
  // becomes 15, so 30 is shown about the same centre. A negative scale height keeps its sign, and
  // with it the direction of the axis.
  const float perPixelX = picture.ScaleWidth / float(oldWidth), perPixelY = picture.ScaleHeight / float(oldHeight);
  const float centreX = picture.ScaleLeft + picture.ScaleWidth / 2.0f, centreY = picture.ScaleTop + picture.ScaleHeight / 2.0f;
  const float halfWidth = perPixelX * float(width) / 2.0f, halfHeight = perPixelY * float(height) / 2.0f;
  picture.Scale(centreX - halfWidth, centreY - halfHeight, centreX + halfWidth, centreY + halfHeight);
  // The surface takes its window as left, bottom, right, top, so the sum of top and height comes
  // before the top.
  GrKesp::ScaleWindow(*picture.surface, picture.ScaleLeft, picture.ScaleTop + picture.ScaleHeight, picture.ScaleLeft + picture.ScaleWidth,
                      picture.ScaleTop, state.View.Sizes.UnitsPerMetre > 0 ? state.View.Sizes.UnitsPerMetre : 200);
  Minul::SetScrollRanges(view);
}

void KespInView::RedrawSectionView(FM_Graph& view)
{
  PaintSectionView(view);
  view.PIC_Section->update();
}

// Calling it again is harmless: a second filter would count each key twice. The filter sits on
// both widgets because keys are taken from the view, but resizes and mouse events from the
// picture.
void KespInView::AttachSectionView(FM_Graph& view)
{
  if (sectionViewFilterOf(view) != nullptr)
    return;
  auto* filter = new SectionViewFilter(view);
  view.installEventFilter(filter);
  view.PIC_Section->installEventFilter(filter);
  // Moves without a button pressed show the coordinates too.
  view.PIC_Section->setMouseTracking(true);
  // The horizontal bar runs exactly the vertical bar's handler.
  QObject::connect(view.HS_Section, &QScrollBar::valueChanged, filter, [&view] { Scrolled(view); });
  QObject::connect(view.VS_Section, &QScrollBar::valueChanged, filter, [&view] { Scrolled(view); });
}

// True only for the key that completes the phrase length. That key is not compared, but all before
// it must have matched, since a mismatch empties the buffer.
bool KespInView::KeyTyped(FM_Graph& view, char key)
{
  SectionViewFilter* filter = sectionViewFilterOf(view);
  if (filter == nullptr) {
    AttachSectionView(view);
    filter = sectionViewFilterOf(view);
  }
  std::string& typed = filter->typed;
  typed += static_cast<char>(std::toupper(static_cast<unsigned char>(key)));
  const std::string phrase = KeyPhrase;
  // The twelfth key plays the display whatever it is.
  if (typed.size() >= phrase.size()) {
    typed.clear();
    Mkespin::PaintSection();
    return true;
  }
  // The key that fails is dropped too and does not start a new attempt: for a phrase beginning AB,
  // typing AAB leaves nothing collected.
  if (typed != phrase.substr(0, typed.size()))
    typed.clear();
  return false;
}

// Serves both bars, so it reads both values and turns steps into metres by dividing by the steps
// per metre. The factor 1 moves the view without zooming.
void KespInView::Scrolled(FM_Graph& view)
{
  if (Kespin::filling())
    return;
  Mcontrols::ZoomView(*view.PIC_Section, static_cast<float>(view.HS_Section->value()) / Minul::ScrollStepsPerMetre,
                      static_cast<float>(view.VS_Section->value()) / Minul::ScrollStepsPerMetre, 1.0f);
  Mkespin::RefreshViews();
}

void KespInView::AttachPanelChooser(FM_CBPanel& chooser)
{
  // The panel stepping chooses an entry from code, which a click's signal
  // would not tell: the form and every edit stayed on the panel before
  // while the chooser named the next one.
  QObject::connect(chooser.CB_Panel, QOverload<int>::of(&QComboBox::currentIndexChanged), &chooser, [](int index) { PanelChosen(index); });
}

// Entries count from 0 and panels from 1, so entry 2 is panel 3, and the -1 of a chooser without a
// selection becomes 0 and is refused. The new panel must be set before the cursor, form and views
// are refreshed, since they follow the current panel.
void KespInView::PanelChosen(int index)
{
  if (Kespin::filling())
    return;
  SectionRecord& section = Kespin::state().Section;
  const int panel = index + 1;
  if (panel == section.CurPanel || panel < 1 || panel > section.NPanels)
    return;
  section.CurPanel = static_cast<std::int16_t>(panel);
  Minul::InitPanelCursor(section);
  CtrlPhg::RefreshObjectForm();
  QApplication::processEvents();
  Mkespin::RefreshViews();
}

// The view mode is set first because the shared plot code reads this same state through the host.
Tracing::PlotOutcome KespInView::PlotSection(const std::string& caption)
{
  Kespin::State& state = Kespin::state();
  state.ViewMode = state.ObjectKind;
  return Tracing::PlotSection(Kespin::host(), caption);
}

void KespInView::DrawPlotPreview(Draw::PictureBox& picture, const ViewSwitches& elements)
{
  const Kespin::State& state = Kespin::state();
  if (picture.surface == nullptr || !FiBSD2000::IsBsdComplete(state.Bsd) || state.Section.NPanels < 1)
    return;
  // A copy, because the current panel, the extent and the colours are changed below for the
  // preview alone. The extent must be computed before the picture is scaled to it, and the picture
  // window set before tracing.
  SectionRecord section = state.Section;
  // No panel is drawn as the current one.
  section.CurPanel = 0;
  FIke2::ComputeSectionExtent(state.Bsd, section);
  ViewOptions options = KernelDrawing::PlotPreviewOptions(state.SettingsFile, state.View, elements, state.ObjectKind);
  KespInColours::Colour(section, options, state.ObjectKind, state.Bsd);
  FIke2::ScalePictureToRecord(picture, section, options);
  FIke2::SetPictureWindow(picture);
  GrKesp::TraceSection(*picture.surface, section, options);
}

// Gives the chosen item number, or nothing when the dialog's tag is Cancel or not a number. The
// filling flag holds back the change handlers and section painting while the dialog is open, and
// is cleared afterwards whatever it was before.
std::optional<int> KespInView::ChooseSection(QWidget* parent)
{
  FM_SelSec chooser(Kespin::state().DatabasePath, 0, parent);
  chooser.setWindowTitle(QString::fromStdString(DLL_GrKesp::GetResString(709)));
  Kespin::setFilling(true);
  Kespin::showModal(chooser);
  Kespin::setFilling(false);
  const QString tag = chooser.tag();
  bool ok = false;
  const int item = tag.toInt(&ok);
  if (tag == QStringLiteral("Cancel") || !ok)
    return std::nullopt;
  return item;
}
