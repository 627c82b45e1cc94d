// The section picture: its paint, its scroll bars and mouse, fitting the
// section into it, the colour legend, the help line, the copy of the
// drawing to the clipboard, and the panel chooser's choice.
#include "DLL_GrKesp.h"
#include "FIke2_Extent.h"
#include "FIke2_Preview.h"
#include "FM_Main.h"
#include "FM_Mat.h"
#include "GrKespDraw.h"
#include "KespIni.h"
#include "KespulHost.h"
#include "KespulState.h"
#include "Maffect.h"
#include "McontrolsForms.h"
#include "Minul.h"
#include "Mkespul.h"
#include "Mouse.h"
#include "Outils.h"
#include "PainterSurface.h"
#include "PictureBoxControl.h"
#include "SectionWindows.h"
#include "Tracing.h"
#include "Vbrt.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollBar>
#include <algorithm>
#include <cmath>

namespace {
constexpr int ColourPrinterSchemeText = 305;

// The paint on a size change, the mouse of the picture.
class RuleSectionViewFilter : public QObject
{
public:
  static constexpr const char* Name = "RuleSectionViewFilter";

  explicit RuleSectionViewFilter(FM_Graph& view) : QObject(&view), myView(view) { setObjectName(Name); }

  bool eventFilter(QObject* watched, QEvent* event) override
  {
    if (watched != myView.PIC_Section)
      return false;
    if (event->type() == QEvent::Resize) {
      Minul::PictureResized(myView);
      Minul::RedrawSectionView(myView);
    }
    else if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseMove)
      mouse(*static_cast<QMouseEvent*>(event));
    return false;
  }

private:
  void mouse(const QMouseEvent& event)
  {
    const QPointF at = Mouse::DrawingPoint(myView, event.pos());
    const int shift = (event.modifiers() & Qt::ShiftModifier ? 1 : 0) | (event.modifiers() & Qt::ControlModifier ? 2 : 0) |
                      (event.modifiers() & Qt::AltModifier ? 4 : 0);
    if (event.type() == QEvent::MouseButtonPress) {
      Mouse::MyMouseDown(myView, event.button() == Qt::RightButton ? 2 : 1, shift, float(at.x()), float(at.y()));
    } else if (!Kespul::state().DrawingEmpty) {
      const int button = event.buttons() & Qt::RightButton ? 2 : event.buttons() & Qt::LeftButton ? 1 : 0;
      Mouse::MyMouseMove(myView, button, shift, float(at.x()), float(at.y()));
    }
  }

  FM_Graph& myView;
};

void pictureScrolled(FM_Graph& view)
{
  if (Kespul::busy())
    return;
  try {
    Mcontrols::ZoomView(*view.PIC_Section, static_cast<float>(view.HS_Section->value()) / Minul::ScrollStepsPerUnit,
                        static_cast<float>(view.VS_Section->value()) / Minul::ScrollStepsPerUnit, 1.0f);
    Mkespul::RefreshViews();
  } catch (const std::exception&) {
    // A scroll that cannot be drawn leaves the view where it was.
  }
}

// The whole section in the part of the picture no docked window covers,
// with room round it for the labels the drawing writes beyond its plating
// (strake tags off the side shell, the bottom and the deck). Fitted to the
// whole picture, a result window docked over it hid the side shell's
// labels, and the picture's edge cut them.
void fitPictureToSection(FM_Graph& view)
{
  const Kespul::State& state = Kespul::state();
  // Room for the strake tags whatever the view shows.
  ViewOptions options = state.View;
  options.Strakes = SuiteTrue;
  FIke2::FitPictureWithRoom(view.PIC_Section->picture(), state.Section.DrawWidth, state.Section.DrawHeight, state.Section.Main.SymFlag,
                            options, Mcontrols::UncoveredWidth(view));
}
} // namespace

void Minul::AttachSectionView(FM_Graph& view)
{
  if (view.findChild<QObject*>(RuleSectionViewFilter::Name, Qt::FindDirectChildrenOnly) != nullptr)
    return;
  auto* filter = new RuleSectionViewFilter(view);
  view.PIC_Section->installEventFilter(filter);
  // Moves without a button pressed show the coordinates too.
  view.PIC_Section->setMouseTracking(true);
  // Z points up: the top of the bar is the top of the section.
  view.VS_Section->setInvertedAppearance(true);
  QObject::connect(view.HS_Section, &QScrollBar::valueChanged, filter, [&view] { pictureScrolled(view); });
  QObject::connect(view.VS_Section, &QScrollBar::valueChanged, filter, [&view] { pictureScrolled(view); });
}

void Minul::RedrawSectionView(FM_Graph& view)
{
  Kespul::State& state = Kespul::state();
  if (Kespul::busy() || state.DrawingEmpty)
    return;
  Draw::PictureBox& picture = view.PIC_Section->picture();
  FIke2::SetPictureWindow(picture);
  if (picture.surface != nullptr)
    GrKesp::TraceResults(*picture.surface, state.Section, state.View, state.Results);
  view.PIC_Section->update();
}

void Minul::PictureResized(FM_Graph& view)
{
  Kespul::State& state = Kespul::state();
  if (state.DrawingEmpty)
    return;
  if (state.SectionLent) {
    state.PictureFitPending = true;
    return;
  }
  // Zoomed in is when a part of the section is out of sight.
  const Draw::PictureBox& picture = view.PIC_Section->picture();
  const bool zoomed = picture.ScaleWidth != 0.0f && picture.ScaleHeight != 0.0f &&
                      (std::fabs(picture.ScaleHeight) < std::fabs(state.Section.DrawHeight) ||
                       std::fabs(picture.ScaleWidth) < std::fabs(state.Section.DrawWidth));
  if (zoomed)
    return;
  // The scroll ranges are set under the busy flag and leave it as it was:
  // a resize in the middle of a refresh does not end it.
  const bool wasBusy = Kespul::busy();
  fitPictureToSection(view);
  UpdateScrollBars(view);
  Kespul::setBusy(wasBusy);
}

void Minul::InitSectionView(FM_Graph& view, const BsdRecord& ship)
{
  Kespul::State& state = Kespul::state();
  SectionRecord& section = state.Section;
  FIke2::ComputeSectionExtent(ship, section);
  state.DrawingEmpty = Outils::IsZero(double(section.DrawWidth) + section.DrawHeight, section.Tolerance);
  if (state.DrawingEmpty)
    return;
  fitPictureToSection(view);
  UpdateScrollBars(view);
}

void Minul::UpdateScrollBars(FM_Graph& view)
{
  Mcontrols::SetScrollRanges(view);
}

void Minul::ResetZoom(FM_Graph& view)
{
  view.HS_Section->hide();
  view.VS_Section->hide();
  fitPictureToSection(view);
  UpdateScrollBars(view);
}

void Minul::ShowLegend(const std::string& title)
{
  if (FM_Mat* legend = Kespul::windows().legend)
    legend->RefreshCheckControls(QString::fromStdString(title));
}

void Minul::ShowHelpText(const std::string& text)
{
  try {
    FM_Main* main = Kespul::windows().main;
    if (main == nullptr || main->PAN_Help == nullptr)
      return;
    const QString wanted = QString::fromStdString(text);
    if (main->PAN_Help->text() == wanted)
      return;
    QPalette palette = main->PAN_Help->palette();
    palette.setColor(QPalette::WindowText, QColor(0, 0, 255));
    main->PAN_Help->setPalette(palette);
    main->PAN_Help->setText(wanted);
  } catch (const std::exception&) {
    // A help line that cannot be shown is no reason to stop the command.
  }
}

void Minul::ShowHelpText(int catalogueNumber)
{
  ShowHelpText(DLL_GrKesp::GetResString(catalogueNumber));
}

void Minul::CopyToClipboard()
{
  Kespul::State& state = Kespul::state();
  FM_Graph* graph = Kespul::windows().graph;
  if (graph == nullptr || state.DrawingEmpty)
    return;
  // Copies of everything the colouring writes: the screen keeps its colours.
  CartoucheRecord cartouche;
  KespIni::ReadPrintSettings(state.SettingsFile, cartouche);
  ViewOptions options = state.View;
  SectionRecord section = state.Section;
  RuleRunResults results = state.Results;
  KespIni::ReadColors(state.SettingsFile, DLL_GrKesp::GetResString(ColourPrinterSchemeText), options.Colors, false);
  ColourInputs inputs = Tracing::ColourInputsOf(Kespul::host());
  inputs.Results = &results;
  const std::int32_t kind = Kespul::viewKind();
  Maffect::AffectColors(section, options, kind, inputs);
  Tracing::FillCartouche(cartouche, section, state.Bsd, kind, options);

  const int width = std::max(1, graph->PIC_Section->width());
  const int height = std::max(1, graph->PIC_Section->height());
  Draw::ImageSurface page(width, height);
  GrKesp::PrintResultsDrawing(page, section, options, cartouche, section.DrawWidth, section.DrawHeight, width, height, false, results);
  if (QClipboard* clipboard = QGuiApplication::clipboard()) {
    clipboard->clear();
    clipboard->setImage(page.image());
  }
  QApplication::processEvents();
}

void Minul::AttachPanelChooser(FM_CBPanel& chooser)
{
  if (QWidget* client = chooser.parentWidget())
    chooser.move(0, client->height() - chooser.height());
  // The main window's panel commands choose an entry from code: the
  // choice is followed whoever makes it, unless the busy flag is set.
  QObject::connect(chooser.CB_Panel, QOverload<int>::of(&QComboBox::currentIndexChanged), &chooser, [](int index) { PanelChosen(index); });
}

void Minul::PanelChosen(int index)
{
  if (Kespul::busy())
    return;
  Kespul::State& state = Kespul::state();
  SectionRecord& section = state.Section;
  const int p = index + 1;
  if (p == section.CurPanel || p < 1 || p > section.NPanels)
    return;
  section.CurPanel = static_cast<std::int16_t>(p);
  KespRule::RuleRunResults& run = state.Engine.Run;
  if (Kespul::viewKind() == Kespul::KindStresses && static_cast<std::size_t>(p) < run.CurrentOccurrence.size())
    run.CurrentOccurrence[static_cast<std::size_t>(p)] = 2;
  CheckCurrentItems(section, run);
  Mkespul::RefreshResultForm();
  QApplication::processEvents();
  Mkespul::RefreshViews();
}
