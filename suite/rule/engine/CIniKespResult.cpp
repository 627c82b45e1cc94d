// The result records of a run: every panel's strake, longitudinal
// stiffener and transverse stiffener results, created fresh for each run.

#include "CIniKespResult.h"

#include "CGeoStiff.h"
#include "CRuleKernel.h"
#include "MCompute.h"
#include "MHyperShared.h"

#include <algorithm>
#include <string>

namespace KespRule::CIniKespResult {
void InitStrakeResults(const BsdRecord& bsd, const SectionRecord& section, std::vector<StrakeResult>& strakes, std::int16_t panel)
{
  const int count = panel >= 1 && panel < static_cast<int>(section.Panels.size())
                      ? std::max<int>(section.Panels[static_cast<std::size_t>(panel)].NStrake, 0)
                      : 0;
  strakes.assign(static_cast<std::size_t>(count) + 1, StrakeResult{});
  // The hull's Young's modulus, which the rule parameters store in the
  // basic ship data; without one no ratio can be formed and it stays 0.
  const double hull = bsd.Sd[24];
  for (int s = 1; s <= count; ++s) {
    const std::int16_t material = MCompute::GetStrakeMaterial(section, panel, static_cast<std::int16_t>(s));
    // A material the basic ship data does not have leaves the ratio 0; the
    // steps that need the material say so themselves.
    if (material < 1 || material > 6) {
      MHyperShared::AddMessageLine("Panel " + std::to_string(panel) + ", strake " + std::to_string(s) + ": material " +
                                   std::to_string(material) + " is not one of the basic ship data's six");
      continue;
    }
    const double modulus = CRuleKernel::YoungModulus(material, bsd);
    strakes[static_cast<std::size_t>(s)].ModulusFactor = hull > 0.0 ? static_cast<float>(modulus / hull) : 0.0f;
  }
}

void IniKespResult(const BsdRecord& bsd, const SectionRecord& section, RuleRunResults& run)
{
  if (run.Options.ResultRecordsDone)
    return;
  MHyperShared::SetStatusText("IniKespResult");
  const int panels = std::max<int>(section.NPanels, 0);
  run.PanelResults.assign(static_cast<std::size_t>(panels) + 1, PanelResultSet{});
  for (int p = 1; p <= panels && p < static_cast<int>(section.Panels.size()); ++p) {
    std::string status = "IniResStrake panel ";
    status += std::to_string(p);
    MHyperShared::SetStatusText(status);
    PanelResultSet& set = run.PanelResults[static_cast<std::size_t>(p)];
    InitStrakeResults(bsd, section, set.Strakes, static_cast<std::int16_t>(p));
    set.Stiffeners.assign(static_cast<std::size_t>(std::max<int>(CGeoStiff::CountPanelStiffeners(section, p), 0)) + 1, StiffResult{});
    set.Transverses.assign(static_cast<std::size_t>(std::max<int>(section.Panels[static_cast<std::size_t>(p)].NTrans, 0)) + 1,
                           TransResult{});
  }
  run.Options.ResultRecordsDone = true;
}
} // namespace KespRule::CIniKespResult
