// Fitting the section into the view and its scroll bars, the legend, the
// hint and the copy of the drawing to the clipboard.
#include "DLL_GrKesp.h"
#include "FIke2_Extent.h"
#include "FIke2_Preview.h"
#include "FM_Main.h"
#include "FM_Mat.h"
#include "GrKespDraw.h"
#include "KespInColours.h"
#include "KespInState.h"
#include "KespIni.h"
#include "Maffect.h"
#include "Minul.h"
#include "NearestRounding.h"
#include "Outils.h"
#include "PainterSurface.h"
#include "PictureBoxControl.h"
#include "SectionWindows.h"
#include "Tracing.h"
#include "Vbrt.h"

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QLabel>
#include <QScrollBar>
#include <algorithm>
#include <cmath>

namespace {
constexpr int ColourPrinterScheme = 305;
} // namespace

bool Minul::ComputeViewExtent(const BsdRecord& bsd)
{
  Kespin::State& state = Kespin::state();
  SectionRecord& section = state.Section;
  FIke2::ComputeSectionExtent(bsd, section);
  state.EmptySection = Outils::IsZero(section.DrawWidth + section.DrawHeight, section.Tolerance);
  return !state.EmptySection;
}

namespace {
// The whole section, at equal scales on the picture's present size, in the
// part no docked window covers and with room round it for the node numbers
// and strake tags written beyond the plating.
void fitPicture(FM_Graph& view)
{
  const Kespin::State& state = Kespin::state();
  // Room for the strake tags whatever kind is shown: the drawing does not
  // jump when the engineer turns to the strakes.
  ViewOptions options = state.View;
  options.Strakes = SuiteTrue;
  FIke2::FitPictureWithRoom(view.PIC_Section->picture(), state.Section.DrawWidth, state.Section.DrawHeight, state.Section.Main.SymFlag,
                            options, Mcontrols::UncoveredWidth(view));
}
} // namespace

void Minul::FitView(FM_Graph& view, const BsdRecord& bsd)
{
  if (!ComputeViewExtent(bsd))
    return;
  fitPicture(view);
  SetScrollRanges(view);
}

void Minul::InitSectionView(FM_Graph& view)
{
  FitView(view, Kespin::state().Bsd);
}

void Minul::SetScrollRanges(FM_Graph& view)
{
  Mcontrols::SetScrollRanges(view);
}

void Minul::ResetZoom(FM_Graph& view)
{
  view.HS_Section->hide();
  view.VS_Section->hide();
  fitPicture(view);
  SetScrollRanges(view);
}

void Minul::ShowLegend(const std::string& title)
{
  if (FM_Mat* checks = Kespin::windows().checks)
    checks->RefreshCheckControls(QString::fromStdString(title));
}

void Minul::ShowHelpText(const std::variant<int, std::string>& text)
{
  try {
    FM_Main* main = Kespin::windows().main;
    if (main == nullptr || main->PAN_Help == nullptr)
      return;
    const std::string shown =
        std::holds_alternative<int>(text) ? DLL_GrKesp::GetResString(std::get<int>(text)) : std::get<std::string>(text);
    const QString wanted = QString::fromStdString(shown);
    if (main->PAN_Help->text() == wanted)
      return;
    QPalette palette = main->PAN_Help->palette();
    palette.setColor(QPalette::WindowText, QColor(0, 0, 255));
    main->PAN_Help->setPalette(palette);
    main->PAN_Help->setText(wanted);
  } catch (const std::exception&) {
    // A hint that cannot be shown is no reason to stop the command.
  }
}

void Minul::CopySectionDrawing()
{
  Kespin::State& state = Kespin::state();
  FM_Graph* graph = Kespin::windows().graph;
  if (graph == nullptr || state.Section.NPanels < 1)
    return;
  CartoucheRecord cartouche;
  KespIni::ReadPrintSettings(state.SettingsFile, cartouche);
  ViewOptions options = state.View;
  SectionRecord section = state.Section;
  KespIni::ReadColors(state.SettingsFile, DLL_GrKesp::GetResString(ColourPrinterScheme), options.Colors, false);
  KespInColours::Colour(section, options, state.ObjectKind, state.Bsd);
  Tracing::FillCartouche(cartouche, section, state.Bsd, state.ObjectKind, options);

  const int width = std::max(1, graph->PIC_Section->width());
  const int height = std::max(1, graph->PIC_Section->height());
  Draw::ImageSurface picture(width, height);
  GrKesp::PrintSection(picture, section, options, cartouche, section.DrawWidth, section.DrawHeight, width, height, false);
  if (QClipboard* clipboard = QGuiApplication::clipboard()) {
    clipboard->clear();
    clipboard->setImage(picture.image());
  }
  QApplication::processEvents();
}
