#include "TorPlot.h"

#include "DaririvProgram.h"
#include "FIke2_Extent.h"
#include "FIke2_Preview.h"
#include "FM_Cartouche.h"
#include "FM_Graph.h"
#include "FM_Preview.h"
#include "FM_ShearResult.h"
#include "FiBSD2000.h"
#include "GrKespDraw.h"
#include "KernelDrawing.h"
#include "Maffect.h"
#include "PictureBox.h"
#include "TheMain.h"
#include "TitleBlockDialog.h"
#include "TorControls.h"
#include "Vbrt.h"
#include "WinSysColors.h"

#include <QGroupBox>
#include <QString>

namespace Daririv {
namespace {
// The view mode of the suite's drawings that shows the stress diagram.
constexpr std::int32_t StressViewMode = 26;

std::string lowered(const QString& text)
{
  return text.toLower().toStdString();
}

// The stress section as the drawing shows it: computed, the window's panel
// current (0 for every panel), with the run's results for the window's
// load case.
void fillStressProgram(KernelProgram& p)
{
  ShearResultState& shear = shearResults();
  p.Bsd = program().Bsd;
  p.Section = shear.ShearSection;
  p.Section.CurPanel = static_cast<std::int16_t>(shear.CurrentPanel);
  if (p.Section.NPanels >= 1) {
    FIke2::ComputeSectionExtent(p.Bsd, p.Section);
    FIke2::GrowExtentToNodes(p.Section);
  }
  FillShearDrawing(shear.Data, shear.Drawing);
  p.Results = shear.Drawing;
  p.View = screenView();
  p.View.ShearComponent = shear.ShearComponent;
  // The diagram at the window's proportion to the section, on the preview
  // and the page alike.
  p.View.ShearFlowLength = StressDiagramLength(p.Section, shear.ShearScale);
  p.ViewMode = StressViewMode;
  p.DatabasePath = program().DatabasePath;
  p.ItemNumber = static_cast<std::int16_t>(shear.SectionItem);
  p.SettingsFile = TheMain::SettingsFile;
}

// The program's view of the stress drawing that the plot reads.
KernelProgram& stressProgram()
{
  static KernelProgram p;
  return p;
}

// The dialog's preview: the diagram in the printer's sizes.
void drawStressPreview(Draw::PictureBox& picture, const KernelProgram& p)
{
  if (picture.surface == nullptr || !FiBSD2000::IsBsdComplete(p.Bsd) || p.Section.NPanels < 1)
    return;
  SectionRecord section = p.Section; // its extent computed
  // The elements and colours the plot itself gives the page.
  ViewOptions view = KernelDrawing::PlotPreviewOptions(p.SettingsFile, p.View, p.Always, StressViewMode);
  Maffect::AffectColors(section, view, StressViewMode);
  // The whole diagram in the little picture, as in the section window.
  FM_Graph::FitShearPicture(picture, section, view, p.Results);
  FIke2::SetPictureWindow(picture);
  GrKesp::TraceResults(*picture.surface, section, view, p.Results);
}
} // namespace

std::string StressDrawingTitle(int component, int loadCase)
{
  std::string title = FM_ShearResult::DisplayLabel(component).toStdString();
  title += " induced by ";
  title += lowered(FM_ShearResult::InducedString(component));
  title += " (gross scantling) - case ";
  title += lowered(FM_ShearResult::WaveCaseString(loadCase));
  return title;
}

void FillStressTitleBlock(CartoucheRecord& cartouche, float x)
{
  cartouche.InfoRight2 = Vbrt::generalNumber(x);
}

std::vector<LegendEntry> StressLegend(int component, const std::optional<StressRange>& range)
{
  if (!range)
    return {};
  // The diagram's pieces are drawn in the button shadow and face colours.
  const std::uint32_t colour = WinSysColors::GetSysColor(WinSysColors::ButtonShadow);
  const std::string stress = lowered(FM_ShearResult::DisplayLabel(component)) + " stress : ";
  const auto line = [&](const char* which, double value) {
    std::string text = which;
    text += stress;
    text += Vbrt::unsignedZero(QString::number(value, 'f', 3).toStdString());
    text += " N/mm\xC2\xB2";
    return LegendEntry{colour, text};
  };
  return {line("Largest ", range->Largest), line("Smallest ", range->Smallest)};
}

bool HasStressDrawing()
{
  const ShearResultState& shear = shearResults();
  return shear.Data.Valid && shear.ShearSection.NPanels >= 1 && program().Model.StressesComputed != SuiteFalse;
}

TorPlotHost::TorPlotHost(QWidget* parent) : myParent(parent)
{
  // The drawing made anew for each plot; the title block is kept from one
  // plot to the next.
  KernelProgram& p = stressProgram();
  CartoucheRecord kept = std::move(p.TitleBlock);
  p = KernelProgram{};
  fillStressProgram(p);
  p.TitleBlock = std::move(kept);
}

KernelProgram& TorPlotHost::program()
{
  return stressProgram();
}

const RatioWindow& TorPlotHost::ratioWindow() const
{
  return myRatioWindow;
}

std::string TorPlotHost::easyRatioString(int /*family*/, int /*option*/) const
{
  return {};
}

std::string TorPlotHost::stressName(int component) const
{
  return FM_ShearResult::DisplayLabel(component).toStdString();
}

std::string TorPlotHost::stressLoadName(int component) const
{
  return FM_ShearResult::InducedString(component).toStdString();
}

void TorPlotHost::setMainCaption(const std::string& /*caption*/) {}

void TorPlotHost::refreshViews()
{
  TorControls::RedrawShip();
}

bool TorPlotHost::editTitleBlock(TitleBlockEdit& edit)
{
  const KernelProgram& view = stressProgram();
  // No drawing options: the diagram is drawn as the stresses window shows it.
  CartoucheBoxes boxes;
  boxes.drawPreview = [&view](Draw::PictureBox& picture) { drawStressPreview(picture, view); };
  FM_Cartouche dialog(std::move(boxes), myParent);
  if (auto* plot = dialog.findChild<QGroupBox*>(QStringLiteral("FR_Plot")))
    plot->hide();
  Tracing::FillTitleBlockDialog(dialog, edit);
  showModal(dialog);
  return Tracing::ReadTitleBlockDialog(dialog, edit);
}

void TorPlotHost::showPreview(FM_Preview& preview)
{
  showModal(preview);
}

std::string TorPlotHost::ownResultTitle(std::int32_t /*mode*/) const
{
  const ShearResultState& shear = shearResults();
  return StressDrawingTitle(shear.ShearComponent, shear.Data.LoadCase);
}

void TorPlotHost::completeTitleBlock(CartoucheRecord& cartouche) const
{
  const ShearResultState& shear = shearResults();
  FillStressTitleBlock(cartouche, shear.ShearX);
}

std::vector<LegendEntry> TorPlotHost::ownLegend(std::int32_t /*mode*/) const
{
  const ShearResultState& shear = shearResults();
  return StressLegend(shear.ShearComponent, DiagramStressRange(shear));
}

} // namespace Daririv
