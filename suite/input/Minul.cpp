// The current objects of a panel, the stiffener selection, the texts of
// codes, the ship state of a hosted run and the input report's titles.
#include "Minul.h"

#include "DLL_GrKesp.h"
#include "KespInState.h"
#include "Maffect.h"
#include "NearestRounding.h"
#include "Outils.h"
#include "Tracing.h"
#include "SuiteProgram.h"
#include "Vbrt.h"
#include "WinPrompts.h"

namespace {
// Catalogue numbers of the code texts and report titles.
namespace MinulText {
enum : int { UnknownText = 125, FirstCurveText = 650, FirstNodeText = 654, SectionTitle = 3600, FileTitle = 3601, ShipTitle = 3602 };
}


PanelRecord* currentPanelOf(SectionRecord& section)
{
  if (section.CurPanel < 1 || section.CurPanel > section.NPanels || static_cast<std::size_t>(section.CurPanel) >= section.Panels.size())
    return nullptr;
  return &section.Panels[static_cast<std::size_t>(section.CurPanel)];
}

Minul::ReportTitles& reportTitleStore()
{
  static Minul::ReportTitles instance;
  return instance;
}
} // namespace

void Minul::InitPanelCursor(SectionRecord& section)
{
  PanelRecord* panel = currentPanelOf(section);
  if (panel == nullptr)
    return;
  if (panel->Nnode > 0 && panel->CurNode < 1)
    panel->CurNode = 1;
  panel->CurGroup = panel->Nstigr > 0 ? std::int16_t(1) : std::int16_t(0);
  MarkGroupStiffeners(section);
  panel->CurStrake = panel->NStrake > 0 ? std::int16_t(1) : std::int16_t(0);
}

std::string Minul::CurveTypeText(std::int32_t curve)
{
  switch (curve) {
  case NodeShape::Straight:
    return DLL_GrKesp::GetResString(MinulText::FirstCurveText);
  case NodeShape::Arc:
    return DLL_GrKesp::GetResString(MinulText::FirstCurveText + 1);
  case NodeShape::TangentCircle:
    return DLL_GrKesp::GetResString(MinulText::FirstCurveText + 2);
  case NodeShape::Corrugation:
    return DLL_GrKesp::GetResString(MinulText::FirstCurveText + 3);
  default:
    return DLL_GrKesp::GetResString(MinulText::FirstNodeText);
  }
}

std::string Minul::PositionCodeText(std::int32_t code)
{
  return PanelTypeName(code);
}

bool Minul::SoftToeWithBracketsConfirmed()
{
  std::string text = "Warning: connection type SOFT TOE With brackets is not permetted.";
  text += "Do you want continue ?";
  return WinPrompts::message({text, SuiteProgram::state().Title, WinPrompts::Buttons::YesNo, WinPrompts::Icon::Critical}) ==
         WinPrompts::Answer::Yes;
}

std::string Minul::BracketText(std::int32_t code)
{
  // The catalogue holds no numbers for the bracket texts.
  switch (code) {
  case 0:
    return "No bracket";
  case 1:
    return "At one end";
  case 2:
    return "At both end";
  default:
    return DLL_GrKesp::GetResString(MinulText::UnknownText);
  }
}

void Minul::ReadShipState(const std::string& databasePath, SectionMainData& main)
{
  if (!Kespin::state().HostedMode)
    return;
  std::string file = Outils::AddBackslash(Outils::GetFolder(databasePath));
  file += "../../ship.ini";
  const double state = Vbrt::val(Outils::GetIniString("General", "Current_State", "1", file));
  main.StateIndex = Vbrt::toInteger(state);
  std::string section = "State";
  {
    const NearestRounding nearest;
    section += Vbrt::format(static_cast<std::int32_t>(main.StateIndex), "00");
  }
  main.StateType = Vbrt::toLong(Vbrt::val(Outils::GetIniString(section, "Type", "1", file)));
}

void Minul::BuildReportTitles(const SectionRecord& section, const BsdRecord& bsd)
{
  CartoucheRecord cartouche;
  Tracing::FillCartouche(cartouche, section, bsd, 0, Kespin::state().View);
  ReportTitles& t = reportTitleStore();
  t[0] = Outils::CutAtNull(cartouche.CornerSmallText);
  t[1] = DLL_GrKesp::FormatRes(MinulText::SectionTitle, {Outils::CutAtNull(cartouche.InfoLeft2)});
  t[2] = DLL_GrKesp::FormatRes(MinulText::FileTitle, {Kespin::state().DatabasePath});
  t[3] = DLL_GrKesp::FormatRes(MinulText::ShipTitle, {Outils::CutAtNull(cartouche.InfoLeft1), Outils::CutAtNull(cartouche.InfoRight1)});
  t[4] = Outils::CutAtNull(cartouche.InfoRight2);
  t[5] = Outils::CutAtNull(cartouche.CornerText);
}

const Minul::ReportTitles& Minul::reportTitles()
{
  return reportTitleStore();
}
