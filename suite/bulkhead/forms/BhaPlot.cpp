#include "BhaPlot.h"

#include "BhaCartouche.h"
#include "BhaConstantes.h"
#include "BhaProgram.h"
#include "BhaProgramControls.h"
#include "BhaTools.h"
#include "DLL_GrKesp.h"
#include "DLL_ZqUtil32.h"
#include "FM_BhaGraph.h"
#include "FM_BhaPreview.h"
#include "FM_Cartouche.h"
#include "FM_Mat.h"
#include "GrKespDraw.h"
#include "KespIni.h"
#include "Outils.h"
#include "PainterSurface.h"
#include "PictureBoxControl.h"
#include "PrintUtilities.h"
#include "PrinterSurface.h"
#include "WinPrompts.h"

#include <QApplication>
#include <QCheckBox>
#include <QDate>
#include <QDir>
#include <QLineEdit>
#include <QSysInfo>
#include <algorithm>
#include <exception>

namespace {
enum : int {
  VersionText = 114,
  AbscissaText = 116,
  PrinterSizesText = 302,
  BlackAndWhitePrinterColorsText = 304,
  ColorPrinterColorsText = 305
};

// The drawing units of a printed page: the screen's own are those of its
// picture, which a page does not have.
constexpr std::int16_t PageUnitsPerMetre = 200;

CartoucheRecord theTitleBlock;

std::string plotSettingsFile()
{
  return BhaProgram::SettingsFile;
}

// The title block's texts in the order of the dialog's boxes TX_Print 1 to
// 7; the user and computer line is not among them.
std::array<std::string*, 7> dialogFields(CartoucheRecord& c)
{
  return {&c.Title, &c.CornerSmallText, &c.CornerText, &c.InfoLeft1, &c.InfoLeft2, &c.InfoRight1, &c.InfoRight2};
}

// Puts the screen's view options back, repaints the drawing and the default
// pointer, however the plot ends.
class RestoreView
{
public:
  RestoreView() : myView(BhaProgram::state().View) {}
  ~RestoreView()
  {
    BhaProgram::state().View = myView;
    BhaProgramControls::RefreshDrawing();
    Outils::MouseDefault();
  }
  RestoreView(const RestoreView&) = delete;
  RestoreView& operator=(const RestoreView&) = delete;

private:
  const ViewOptions myView;
};
} // namespace

CartoucheRecord& BhaPlot::TitleBlock()
{
  return theTitleBlock;
}

std::string BhaPlot::ViewTitle(const ViewOptions& view)
{
  std::string title;
  switch (view.BhaMode) {
  case 8: title = "Ratio - Strakes"; break;
  case 9: title = "Ratio - Stiffeners"; break;
  case 10:
  case 11:
  case 12: title = FM_Mat::CheckTitle(view.BhaSubMode).toStdString(); break;
  default: title = BhaConstantes::ObjectKindName(view.BhaMode); break;
  }
  // A title block is drawn only under a title: the arrangement's name for
  // a view that has none of its own.
  return title.empty() ? BhaConstantes::ObjectKindName(BhaConstantes::KindArrangement) : title;
}

std::string BhaPlot::BulkheadShown(const BhaRecord& bha, const ViewOptions& view)
{
  const int mode = view.BhaMode;
  if (mode < 1 || mode > 9)
    return {};
  const int b = bha.CurBulkhead;
  if (b < 1 || b >= static_cast<int>(bha.Bulkheads.size()))
    return {};
  return std::to_string(b) + " - " + Outils::Trim(bha.Bulkheads[static_cast<std::size_t>(b)].Name);
}

void BhaPlot::FillCartouche(CartoucheRecord& c, const BhaRecord& bha, const BsdRecord& bsd, const ViewOptions& view)
{
  c.Title = ViewTitle(view);
  // The title's cell takes more lines as it needs them: the bulkhead the
  // page shows is named there.
  if (const std::string shown = BulkheadShown(bha, view); !shown.empty())
    c.Title += " / " + shown;
  c.Subtitle = DLL_ZqUtil32::GetLoginName() + " " + QSysInfo::machineHostName().toStdString();
  c.CornerSmallText = BhaProgram::title() + DLL_GrKesp::GetResString(VersionText) + Outils::FormatVersion();
  const QDate today = QDate::currentDate();
  c.CornerText = Outils::FormatDate(today.year(), today.month(), today.day(), true);
  if (Outils::Trim(c.InfoLeft1).empty())
    c.InfoLeft1 = Outils::Trim(bsd.Ident[1]);
  c.InfoLeft2 = Outils::Trim(bha.Name);
  if (Outils::Trim(c.InfoRight1).empty())
    c.InfoRight1 = Outils::Trim(bsd.Ident[5]);
  c.InfoRight2 = DLL_GrKesp::FormatRes(AbscissaText, {bha.X});
}

BhaPlot::PlotOutcome BhaPlot::PrintOnCurrentPrinter(BhaRecord& bha, ViewOptions& view, CartoucheRecord& cartouche, bool normalisedScale)
{
  try {
    const std::unique_ptr<Draw::DrawSurface> printer = PrintUtilities::OpenPrinter();
    if (!printer)
      return PlotOutcome::Cancelled;
    Outils::MouseWait();
    cartouche.Scale = 0.0f;
    if (normalisedScale) {
      const double widthCm = 2.54 * printer->pixelWidth() / std::max(1, printer->dotsPerInchX());
      const double heightCm = 2.54 * printer->pixelHeight() / std::max(1, printer->dotsPerInchY());
      const GrKesp::BhaExtent extent = GrKesp::BhaDrawingExtent(bha, bha.FrameBreadth, bha.FrameDepth);
      cartouche.Scale = BhaTools::FitDrawingScale(widthCm, heightCm, extent.width, extent.height, extent.symmetry);
    }
    const bool blackAndWhite = PrintsBlackAndWhite(PrintUtilities::state().CurrentPrinter);
    KespIni::ReadColors(plotSettingsFile(),
                        DLL_GrKesp::GetResString(blackAndWhite ? BlackAndWhitePrinterColorsText : ColorPrinterColorsText), view.Colors,
                        false);
    if (view.Sizes.UnitsPerMetre == 0)
      view.Sizes.UnitsPerMetre = PageUnitsPerMetre;
    // The document is begun and ended here rather than by the drawing
    // library, so that a printer that refuses it is told, not ignored.
    if (!printer->startDoc("Bulkhead") || !printer->startPage()) {
      WarnDrawingNotPrinted("The printer could not start the document.");
      return BhaPlot::PlotOutcome::Failed;
    }
    GrKesp::PrintBha(*printer, bha, view, cartouche, bha.FrameBreadth, bha.FrameDepth, 0, 0, false);
    if (!printer->endPage() || !printer->endDoc()) {
      WarnDrawingNotPrinted("The printer could not finish the document.");
      return BhaPlot::PlotOutcome::Failed;
    }
  } catch (const std::exception& error) {
    WarnDrawingNotPrinted(error.what());
    return BhaPlot::PlotOutcome::Failed;
  }
  QApplication::processEvents();
  Outils::MouseDefault();
  return PlotOutcome::Printed;
}

BhaPlot::PlotOutcome BhaPlot::PlotBulkheads(const std::string& caption)
{
  // "PDF file" is always among the printers the dialog offers, so there is
  // always one to print on.
  BhaProgram::State& state = BhaProgram::state();
  const RestoreView restore;
  BhaRecord bha = state.Bha;
  CartoucheRecord& cartouche = TitleBlock();

  ViewOptions& view = state.View;
  KespIni::ReadSizes(plotSettingsFile(), DLL_GrKesp::GetResString(PrinterSizesText), view.Sizes);
  KespIni::ReadPrintSettings(plotSettingsFile(), cartouche);
  FillCartouche(cartouche, bha, state.Bsd, view);

  // The dialog's preview draws a copy of its own: drawing it marks the
  // records and clears the current bulkhead, which neither the arrangement
  // being edited nor the page printed after it loses (a ratio view prints
  // the bulkhead the chooser names).
  BhaRecord previewed = state.Bha;
  BhaHost plotHost = BhaProgram::host();
  plotHost.state.bha = &previewed;
  BhaProgram::setBusy(true);
  const std::unique_ptr<FM_Cartouche> dialog = MakeBhaCartouche(plotHost, BhaProgramControls::windows().client);
  if (!caption.empty())
    dialog->setWindowTitle(QString::fromStdString(caption));
  const std::array<std::string*, 7> fields = dialogFields(cartouche);
  for (std::size_t i = 0; i < fields.size(); ++i)
    dialog->TX_Print[i + 1]->setText(QString::fromStdString(*fields[i]));
  BhaProgram::setBusy(false);
  BhaProgram::showModal(*dialog);
  if (dialog->tag() == QStringLiteral("Cancel"))
    return PlotOutcome::Cancelled;

  for (std::size_t i = 0; i < fields.size(); ++i)
    *fields[i] = dialog->TX_Print[i + 1]->text().toStdString();
  cartouche.Scale = 0.0f;
  const bool preview = dialog->OP_Preview->isChecked();
  const bool normalisedScale = dialog->OP_NormScale->isChecked() && !preview;
  if (view.Sizes.UnitsPerMetre == 0)
    view.Sizes.UnitsPerMetre = PageUnitsPerMetre;

  if (preview) {
    FM_BhaPreview page(bha, view, cartouche, BhaProgramControls::windows().client);
    BhaProgram::showModal(page);
    return PlotOutcome::Previewed;
  }
  return PrintOnCurrentPrinter(bha, view, cartouche, normalisedScale);
}

BhaPlot::ExportOutcome BhaPlot::ExportBitmap(int pictureWidth, int pictureHeight)
{
  BhaProgram::State& state = BhaProgram::state();
  const QString remembered = QDir::currentPath();
  Outils::ChangeToDirectory(state.SolandixMode ? Outils::GetFolder(state.Config.CurrentDb) : Outils::GetTempDir());
  // The bitmap is proposed beside the database, named after it.
  const std::string path = Outils::PromptForFileName("bmp", WinPrompts::fileBeside(state.Config.CurrentDb, "bmp"), "Export",
                                                     "Bitmap (*.bmp)|*.bmp", WinPrompts::PromptToSave);
  Outils::ChangeToDirectory(remembered.toStdString());
  if (path.empty())
    return ExportOutcome::Cancelled;

  ViewOptions view = state.View;
  KespIni::ReadColors(plotSettingsFile(), DLL_GrKesp::GetResString(ColorPrinterColorsText), view.Colors, false);
  if (view.Sizes.UnitsPerMetre == 0)
    view.Sizes.UnitsPerMetre = PageUnitsPerMetre;
  CartoucheRecord& cartouche = TitleBlock();
  // The title block's font, as a plot would print it.
  KespIni::ReadPrintSettings(plotSettingsFile(), cartouche);
  FillCartouche(cartouche, state.Bha, state.Bsd, view);

  ExportOutcome outcome = ExportOutcome::Written;
  if (Outils::GetExtension(path) != "bmp") {
    // Nothing else can be written: say so rather than leave the user
    // looking for a file that was never made.
    Outils::MsgWarning("Only a bitmap file (.bmp) can be written: " + path + " was not written.");
    outcome = ExportOutcome::WrongExtension;
  } else {
    const int width = std::max(1, pictureWidth);
    const int height = std::max(1, pictureHeight);
    BhaRecord bha = state.Bha;
    Draw::ImageSurface picture(width, height);
    GrKesp::PrintBha(picture, bha, view, cartouche, bha.FrameBreadth, bha.FrameDepth, width, height, false);
    if (!picture.image().save(QString::fromStdString(path), "BMP")) {
      Outils::MsgWarning("The bitmap could not be written to " + path);
      outcome = ExportOutcome::Failed;
    }
  }
  BhaProgramControls::RefreshAll();
  return outcome;
}

BhaPlot::ExportOutcome BhaPlot::ExportBitmap()
{
  const BhaForms::FM_Graph* graph = BhaProgramControls::windows().graph;
  const QSize size = graph ? graph->PIC_Section->size() : QSize(800, 600);
  return ExportBitmap(size.width(), size.height());
}
