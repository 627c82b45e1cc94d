/*
 * Ties the shared drawing, caption and plot code and the rule engine to this program's state and
 * windows. Shear result texts come from one table through a checked lookup, and the host's
 * overrides mostly forward to `state()`, `windows()` or a shared module. The title-block dialog
 * and its preview work on the caller's edit record and on a copy of the section. The engine's
 * callbacks look the main window up at every call, so they can be connected before it exists.
 */
#include "KespulHost.h"

#include "FM_Main.h"
#include "FM_Preview.h"
#include "FM_Ratio.h"
#include "KespulState.h"
#include "Mkespul.h"
#include "TitleBlockDialog.h"
#include "DrawSurface.h"
#include "Mcontrols.h"
#include "PictureBox.h"
#include "FIke2_Extent.h"
#include "FIke2_Preview.h"
#include "FiBSD2000.h"
#include "GrKespDraw.h"
#include "KernelDrawing.h"
#include "Maffect.h"
#include "McontrolsForms.h"
#include "Mgeneral.h"
#include "Tracing.h"

#include <QLineEdit>

#include <array>

namespace Kespul {
namespace {
struct ShearTexts
{
  const char* induced;
  const char* display;
  const char* value;
};

// The row order is the result code modulo 5, so a row moved here changes the texts of two codes.
constexpr std::array<ShearTexts, 5> shearTexts{{
    {"Vertical shear force", "Shear stress", "10 000 kN"},
    {"Horizontal shear force", "Shear stress", "10 000 kN"},
    {"Saint Venant torque", "Shear stress", "10 000 kN.m"},
    {"Warping Torque", "Shear stress", "10 000 kN.m"},
    {"Warping Moment", "Warping stress", "10 000 kN.m\u00b2"},
}};

const ShearTexts* shearTextsOf(std::int32_t code)
{
  // Checked before the remainder is taken: -1 % 5 is -1, which would become a huge index. Code 7
  // gives row 2, the same Saint Venant texts as code 2.
  if (code < 0 || code > 9)
    return nullptr;
  return &shearTexts[static_cast<std::size_t>(code % 5)];
}
} // namespace

std::string InducedString(std::int32_t code)
{
  const ShearTexts* texts = shearTextsOf(code);
  return texts ? texts->induced : "";
}

std::string DisplayLabel(std::int32_t code)
{
  const ShearTexts* texts = shearTextsOf(code);
  return texts ? texts->display : "";
}

std::string ValueLabel(std::int32_t code)
{
  const ShearTexts* texts = shearTextsOf(code);
  return texts ? texts->value : "";
}

KernelProgram& RuleProgramHost::program()
{
  return state();
}

const RatioWindow& RuleProgramHost::ratioWindow() const
{
  return state().RatioChoice;
}

std::string RuleProgramHost::easyRatioString(int family, int option) const
{
  return FM_Ratio::EasyRatioString(family, option, state().Engine.Run.Options.RunKind > 1);
}

std::string RuleProgramHost::stressName(int component) const
{
  return DisplayLabel(component);
}

std::string RuleProgramHost::stressLoadName(int component) const
{
  return InducedString(component);
}

void RuleProgramHost::setMainCaption(const std::string& caption)
{
  // A caption set while there is no main window is dropped, not kept for later.
  if (windows().main)
    windows().main->setWindowTitle(QString::fromStdString(caption));
}

void RuleProgramHost::refreshViews()
{
  Mkespul::RefreshViews();
}

bool RuleProgramHost::editTitleBlock(TitleBlockEdit& edit)
{
  // Null until the dialog is built, because the callbacks that use it must exist before the dialog
  // that takes them over. They hold `shown` and `edit` by reference, so they must not outlive this
  // call.
  FM_Cartouche* shown = nullptr;
  CartoucheBoxes boxes = Tracing::TitleBlockBoxes(edit, [&edit](Draw::PictureBox& picture) { DrawPlotPreview(picture, edit.Elements, edit.Mode); });
  // A click also names the elements drawn in the title block's first text.
  boxes.clicked = [&edit, &shown, clicked = boxes.clicked](int box, bool ticked) {
    // The former handler runs first, so the text below is composed from `edit` as that handler
    // leaves it.
    clicked(box, ticked);
    if (shown == nullptr)
      return;
    ViewOptions options;
    Mcontrols::ComposeViewOptions(options, edit.Elements, edit.Mode, 0.0f);
    // Outlines are the opposite of strakes: switched off when strakes are drawn, on otherwise.
    options.PanelOutlines = options.Strakes != 0 ? SuiteFalse : SuiteTrue;
    shown->TX_Print[1]->setText(QString::fromStdString(Mgeneral::ViewOptionsText(options)));
  };
  FM_Cartouche dialog(std::move(boxes), windows().main);
  shown = &dialog;
  Tracing::FillTitleBlockDialog(dialog, edit);
  showModal(dialog);
  return Tracing::ReadTitleBlockDialog(dialog, edit);
}

void DrawPlotPreview(Draw::PictureBox& picture, const ViewSwitches& elements, std::int32_t mode)
{
  State& s = state();
  if (picture.surface == nullptr || !FiBSD2000::IsBsdComplete(s.Bsd) || s.Section.NPanels < 1)
    return;
  // A copy, so that the extent and colours worked out for the page leave the program's own section
  // as it is.
  SectionRecord section = s.Section;
  FIke2::ComputeSectionExtent(s.Bsd, section);
  // The preview shows the page in the printer's sizes and colours.
  ViewOptions options = KernelDrawing::PlotPreviewOptions(s.SettingsFile, s.View, elements, mode);
  // Needs the options built just before; the trace below then draws this coloured copy.
  Maffect::AffectColors(section, options, mode, Tracing::ColourInputsOf(host()));
  FIke2::ScalePictureToRecord(picture, section, options);
  FIke2::SetPictureWindow(picture);
  // The picture stands for the page: its symbols and the shear-flow
  // diagram in the page's proportions, not in those of the picture's font.
  const Draw::Font previous = picture.surface->selectFont(GrKesp::PageFont(*picture.surface, options, picture.pixelHeight()));
  GrKesp::TraceResults(*picture.surface, section, options, s.Results);
  // The font chosen for the page is only lent to the surface, so the former one goes back after
  // the trace.
  picture.surface->selectFont(previous);
}

void RuleProgramHost::showPreview(FM_Preview& preview)
{
  showModal(preview);
}

void ConnectEngineHost()
{
  KespRule::RuleHost& engineHost = state().Engine.Host;
  engineHost.enableResultMenus = [](const KespRule::ResultMenuStates& states) {
    if (windows().main)
      windows().main->EnableResultMenus(states);
  };
  engineHost.focusMainWindow = [] {
    if (windows().main)
      windows().main->activateWindow();
  };
}
} // namespace Kespul
