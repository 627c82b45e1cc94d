#include "KespulHost.h"

#include "FM_Main.h"
#include "FM_Preview.h"
#include "FM_Ratio.h"
#include "KespulState.h"
#include "Mkespul.h"
#include "TitleBlockDialog.h"

#include <array>

namespace Kespul {
namespace {
struct ShearTexts
{
  const char* induced;
  const char* display;
  const char* value;
};

constexpr std::array<ShearTexts, 5> shearTexts{{
    {"Vertical shear force", "Shear stress", "10 000 kN"},
    {"Horizontal shear force", "Shear stress", "10 000 kN"},
    {"Saint Venant torque", "Shear stress", "10 000 kN.m"},
    {"Warping Torque", "Shear stress", "10 000 kN.m"},
    {"Warping Moment", "Warping stress", "10 000 kN.m\u00b2"},
}};

const ShearTexts* shearTextsOf(std::int32_t code)
{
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
  if (windows().main)
    windows().main->setWindowTitle(QString::fromStdString(caption));
}

void RuleProgramHost::refreshViews()
{
  Mkespul::RefreshViews();
}

bool RuleProgramHost::editTitleBlock(TitleBlockEdit& edit)
{
  return Tracing::EditTitleBlock(edit, windows().main);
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
