/*
 * Builds the texts that name the current section and view, and runs the plot command with them.
 * PlotSection takes copies of the section and view options, fills the title block, lets the host
 * edit it, then colours the copies for either the preview or the printer. The title block itself
 * is the program's own record, so edited texts stay in it after the plot. Colouring needs the
 * final options and, for a printer, its colour scheme, so both are settled before it runs.
 */
#include "Tracing.h"

#include "DLL_GrKesp.h"
#include "DrawSurface.h"
#include "FM_Preview.h"
#include "KernelDrawing.h"
#include "KespIni.h"
#include "MHyperSharedKernel.h"
#include "Maffect.h"
#include "Mgeneral.h"
#include "Outils.h"
#include "PrintUtilities.h"
#include "PrinterSurface.h"
#include "SuiteProgram.h"
#include "TextException.h"
#include "WinPrompts.h"

#include <QDate>
#include <algorithm>
#include <cctype>

namespace {
std::string trimmed(const std::string& text)
{
  // The cast to unsigned char matters because isspace is undefined for negative char values, which
  // accented letters can give.
  const auto first = std::find_if_not(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); });
  const auto last = std::find_if_not(text.rbegin(), text.rend(), [](unsigned char c) { return std::isspace(c); }).base();
  // For a text of blanks alone, first stands at the end and last at the beginning, so the
  // comparison fails and the result is empty instead of an inverted range.
  return first < last ? std::string(first, last) : std::string();
}

bool blank(const std::string& text)
{
  return trimmed(text).empty();
}
} // namespace

ColourInputs Tracing::ColourInputsOf(KernelFormsHost& host)
{
  KernelProgram& program = host.program();
  // The inputs hold addresses inside the host's program and its ratio window, so they must not be
  // kept longer than the host.
  ColourInputs inputs{&program.Bsd, &program.Results, &program.Ratios, &host.ratioWindow(), &program.Ratio};
  inputs.PanelColours = host.panelColouring();
  return inputs;
}

std::string Tracing::MainCaption(KernelFormsHost& host, const std::string& applicationTitle)
{
  const KernelProgram& program = host.program();
  std::string caption = applicationTitle;
  caption += DLL_GrKesp::GetResString(113);
  caption += Outils::GetFileName(program.DatabasePath);
  caption += DLL_GrKesp::GetResString(113);
  caption += trimmed(program.Section.Main.Name);
  // The star marks a changed program; the item number that follows is left out when it is 0.
  if (program.Changed)
    caption += "*";
  if (program.ItemNumber != 0)
    caption += DLL_GrKesp::FormatRes(112, {static_cast<int>(program.ItemNumber)});
  return caption;
}

void Tracing::UpdateMainCaption(KernelFormsHost& host, const std::string& applicationTitle)
{
  host.setMainCaption(MainCaption(host, applicationTitle));
}

std::string Tracing::ResultTitle(KernelFormsHost& host, std::int32_t mode)
{
  // A title supplied by the host wins over the ones built below; an empty one means it has none
  // for this mode.
  if (std::string own = host.ownResultTitle(mode); !own.empty())
    return own;
  if (mode == Maffect::Ratio) {
    const RatioWindow& window = host.ratioWindow();
    std::string title = Mgeneral::ObjectKindName(mode);
    title += " - ";
    title += window.FamilyText;
    title += " - ";
    title += host.easyRatioString(window.Family, GetRatio::SelectedRatioOption(window));
    return title;
  }
  if (mode == 26) {
    const int component = host.program().View.ShearComponent;
    std::string title = host.stressName(component);
    title += " induced by ";
    std::string load = host.stressLoadName(component);
    // The load name is lowered because it stands mid-sentence: "Sigma 2" and "Vertical Bending"
    // give "Sigma 2 induced by vertical bending (net scantling)".
    std::transform(load.begin(), load.end(), load.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    title += load;
    // Components 0 to 4 are net and 5 to 9 gross; a number outside both ranges gets no suffix.
    if (component >= 0 && component <= 4)
      title += " (net scantling)";
    else if (component >= 5 && component <= 9)
      title += " (gross scantling)";
    return title;
  }
  return Mgeneral::ObjectKindName(mode);
}

void Tracing::FillCartouche(CartoucheRecord& c, const SectionRecord& section, const BsdRecord& bsd, std::int32_t mode, const ViewOptions& options)
{
  c.Title = Mgeneral::ObjectKindName(mode);
  c.Subtitle = Mgeneral::ViewOptionsText(options);
  std::string program = SuiteProgram::state().Title;
  program += DLL_GrKesp::GetResString(114);
  program += Outils::FormatVersion();
  c.CornerSmallText = program;
  const QDate today = QDate::currentDate();
  c.CornerText = Outils::FormatDate(today.year(), today.month(), today.day(), true);
  // Blank includes a text of spaces alone. A text already in the block is kept here, while the
  // fields without such a test are overwritten at each plot.
  if (blank(c.InfoLeft1))
    c.InfoLeft1 = trimmed(bsd.Ident[1]);
  c.InfoLeft2 = trimmed(section.Main.Name);
  if (blank(c.InfoRight1))
    c.InfoRight1 = trimmed(bsd.Ident[5]);
  c.InfoRight2 = DLL_GrKesp::FormatRes(116, {section.Main.SectX});
}

std::array<std::string, 7> Tracing::CartoucheTexts(const CartoucheRecord& c)
{
  // SetCartoucheTexts must use the same order, or texts would change places after the dialog.
  // Title is not among the seven, so the dialog cannot edit it.
  return {c.Subtitle, c.CornerSmallText, c.CornerText, c.InfoLeft1, c.InfoLeft2, c.InfoRight1, c.InfoRight2};
}

void Tracing::SetCartoucheTexts(CartoucheRecord& c, const std::array<std::string, 7>& t)
{
  c.Subtitle = t[0];
  c.CornerSmallText = t[1];
  c.CornerText = t[2];
  c.InfoLeft1 = t[3];
  c.InfoLeft2 = t[4];
  c.InfoRight1 = t[5];
  c.InfoRight2 = t[6];
}

float Tracing::PlotScale(const Draw::DrawSurface& printer, const SectionRecord& section)
{
  // Pixels over dots per inch give inches, and 2.54 turns them into centimetres: 4960 pixels at
  // 600 dpi are about 21 cm. The lower bound of 1 keeps a surface that reports no resolution from
  // dividing by zero.
  const double widthCm = 2.54 * printer.pixelWidth() / std::max(1, printer.dotsPerInchX());
  const double heightCm = 2.54 * printer.pixelHeight() / std::max(1, printer.dotsPerInchY());
  return MHyperShared::FitDrawingScale(widthCm, heightCm, section.DrawWidth, section.DrawHeight, section.Main.SymFlag);
}

Tracing::PlotOutcome Tracing::PlotSection(KernelFormsHost& host, const std::string& caption)
{
  KernelProgram& program = host.program();
  // A section without panels has nothing to plot.
  if (program.Section.NPanels < 1)
    return PlotOutcome::Cancelled;
  // "PDF file" is always among the printers, so there is always one to
  // print on.
  SectionRecord section = program.Section;
  ViewOptions options = program.View;
  const std::int32_t mode = program.ViewMode;
  CartoucheRecord& cartouche = program.TitleBlock;
  ColourInputs inputs = ColourInputsOf(host);

  KernelDrawing::ReadPrinterSizes(program.SettingsFile, options);
  KespIni::ReadPrintSettings(program.SettingsFile, cartouche);
  // This first composition decides which elements the subtitle names and which boxes the dialog
  // shows ticked; the options are composed again once the user has chosen.
  Mcontrols::ComposeViewOptions(options, program.Always, mode, 0.0f);
  FillCartouche(cartouche, section, program.Bsd, mode, options);
  host.completeTitleBlock(cartouche);

  TitleBlockEdit edit;
  edit.Caption = caption;
  edit.Mode = mode;
  edit.Texts = CartoucheTexts(cartouche);
  edit.Elements = KernelDrawing::SwitchesOf(options);
  if (!host.editTitleBlock(edit))
    return PlotOutcome::Cancelled;

  // Replaces the plain view name that FillCartouche set with the full title, which also names the
  // criterion or stress.
  cartouche.Title = ResultTitle(host, mode);
  SetCartoucheTexts(cartouche, edit.Texts);
  Mcontrols::ComposeViewOptions(options, edit.Elements, mode, 0.0f);
  // Panel outlines are drawn just when the strakes are not.
  options.PanelOutlines = options.Strakes != 0 ? SuiteFalse : SuiteTrue;

  // The program's lines of the legend, after the colours' own.
  const auto addOwnLegend = [&] {
    for (LegendEntry& entry : host.ownLegend(mode))
      options.Legend.push_back(std::move(entry));
  };
  if (edit.Preview) {
    // A scale of 0 asks for a drawing fitted to the page instead of a standard scale.
    cartouche.Scale = 0.0f;
    Maffect::AffectColors(section, options, mode, inputs);
    addOwnLegend();
    // The preview is a local object, so the host must be done with it when showPreview returns.
    FM_Preview preview(host, options, cartouche, mode);
    host.showPreview(preview);
    return PlotOutcome::Previewed;
  }

  // An empty name keeps the current printer. The choice must be stored before OpenPrinter, and the
  // test for black and white below reads it too.
  if (!edit.Printer.empty())
    PrintUtilities::state().CurrentPrinter = edit.Printer;
  try {
    const std::unique_ptr<Draw::DrawSurface> printer = PrintUtilities::OpenPrinter();
    // No surface means there is nothing to print on; this leaves before the wait cursor is set.
    if (!printer)
      return PlotOutcome::Cancelled;
    Outils::MouseWait();
    cartouche.Scale = edit.NormalScale ? PlotScale(*printer, section) : 0.0f;
    // Must precede AffectColors, which colours from the scheme held in the options.
    KernelDrawing::ReadPrinterColours(program.SettingsFile, options, PrintsBlackAndWhite(PrintUtilities::state().CurrentPrinter));
    Maffect::AffectColors(section, options, mode, inputs);
    addOwnLegend();
    std::string why;
    if (!KernelDrawing::PrintPage(*printer, section, options, cartouche, program.Results, why)) {
      host.refreshViews();
      WarnDrawingNotPrinted(why);
      return PlotOutcome::Failed;
    }
  } catch (const std::exception& error) {
    // An exception from opening, colouring or printing ends like a page that PrintPage reports as
    // failed: views refreshed, warning shown, Failed returned.
    host.refreshViews();
    WarnDrawingNotPrinted(error.what());
    return PlotOutcome::Failed;
  }
  host.refreshViews();
  Outils::MouseDefault();
  return PlotOutcome::Printed;
}
