// The section drawing on a page of the input-data report, drawn with the
// printer's sizes and colours on copies, so that printing changes nothing
// of the program's section, options or title block.
#include "report/MPrintData.h"

#include "DrawSurface.h"
#include "GrKespDraw.h"
#include "KernelDrawing.h"
#include "KespInColours.h"
#include "KespInState.h"
#include "KespIni.h"
#include "Mcontrols.h"
#include "PrintUtilities.h"
#include "Tracing.h"

#include <QCoreApplication>
#include <cmath>
#include <QPrinterInfo>

using namespace PrintUtilities;

namespace {
// Whether the chosen printer prints in black and white only; the PDF file
// and an unknown printer print in colour.
bool blackAndWhitePrinter()
{
  const std::string& printer = PrintUtilities::state().CurrentPrinter;
  if (printer.empty() || printer == PdfFilePrinter)
    return false;
  const QPrinterInfo info = QPrinterInfo::printerInfo(QString::fromStdString(printer));
  if (info.isNull())
    return false;
  const auto modes = info.supportedColorModes();
  return !modes.isEmpty() && !modes.contains(QPrinter::Color);
}
} // namespace

namespace MPrintData {
void PrintSectionDrawing(PrintTarget& target, ReportContext& context)
{
  if (PrintCancelled(target))
    return;
  const Kespin::State& state = Kespin::state();
  SectionRecord section = context.section;
  // No panel is drawn as the current one.
  section.CurPanel = 0;
  ViewOptions options = state.View;
  CartoucheRecord cartouche;
  KespIni::ReadPrintSettings(state.SettingsFile, cartouche);
  Mcontrols::ComposeViewOptions(options, state.Always, state.ObjectKind, 0.0f);
  Tracing::FillCartouche(cartouche, section, context.bsd, state.ObjectKind, options);
  KernelDrawing::ReadPrinterSizes(state.SettingsFile, options);
  KernelDrawing::ReadPrinterColours(state.SettingsFile, options, blackAndWhitePrinter());
  options.PanelOutlines = options.Strakes != 0 ? SuiteFalse : SuiteTrue;
  KespInColours::Colour(section, options, state.ObjectKind, context.bsd);
  const QString kindName = QString::fromStdString(cartouche.Title);
  const QString elements = QString::fromStdString(cartouche.Subtitle);
  // The drawing library leaves out the framed title block for this title:
  // the report page has its own header and footer.
  cartouche.Title = "NO";

  const double line = target.TextHeight(QStringLiteral("Ég"));
  CheckPageBreak(target, context.settings, static_cast<int>(target.ScaleHeight() / line) - 16);
  PrintTitle(target, kindName, std::nullopt, 1);
  PrintTitle(target, elements, std::nullopt, -1);
  QCoreApplication::processEvents();
  // Everything printed on the page so far (its header, what a chapter left
  // on it, the titles) keeps its band: the drawing and its legend start
  // below, never over a text.
  const int reservedTop = static_cast<int>(std::lround((target.CurrentY - target.ScaleTop()) / target.PixelsToCm(1.0)));
  // The drawing library starts from a device as a new page gives it, not
  // from the report's centimetre scale, font and fill.
  Draw::DrawSurface& dc = target.surface();
  dc.setMapping(Draw::Mapping{});
  dc.selectPen(Draw::Pen{});
  dc.selectBrush(Draw::Brush{});
  dc.selectFont(Draw::Font{});
  dc.setTextAlign(Draw::AlignLeft | Draw::AlignTop);
  GrKesp::PrintSection(dc, section, options, cartouche, section.DrawWidth, section.DrawHeight, 0, 0, false, reservedTop);

  InitPage(target, context.settings);
  target.CurrentY = target.ScaleHeight();
  dc.setTextColor(0);
}
} // namespace MPrintData
