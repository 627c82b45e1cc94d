// The debugging list of one panel's Epps and stiffener entries (EPP.txt),
// in the print form of the text database: numbers with a blank before them
// when not negative and one after, columns separated by tabs.

#include "CIniEPP.h"

#include "CIniKespResult.h"
#include "DatabaseError.h"
#include "NearestRounding.h"
#include "Outils.h"
#include "SafeFile.h"
#include "TextDbWriter.h"

namespace KespRule::CIniEPP {
namespace {
void writeEppLines(TextDbWriter& file, const SectionRecord& section, int p, const PanelResultSet& results, const PanelNetScantlings& net)
{
  using TextDbNumber::print;
  using TextDbNumber::threeDecimals;
  const PanelRecord& panel = section.Panels[static_cast<std::size_t>(p)];
  std::string title = "For panel :";
  title += print(p);
  file.values({title, panel.Name});
  file.line("");
  file.values({"Strake", "Thick", "Tnet"});
  file.values({"", "Occdeb", "Occfin", "Trans", "Span", "Spac", "CMRight", "CMleft"});
  for (std::size_t s = 1; s < results.Strakes.size(); ++s) {
    const float gross = s < panel.Strakes.size() ? panel.Strakes[s].Th : 0.0f;
    const float netThickness = s < net.Strakes.size() ? net.Strakes[s] : gross;
    file.values({print(static_cast<int>(s)), print(gross), print(netThickness)});
    const StrakeResult& strake = results.Strakes[s];
    for (std::size_t e = 1; e < strake.Epps.size(); ++e) {
      const EppRecord& epp = strake.Epps[e];
      file.values({"", print(epp.Occdeb), print(epp.Occfin), epp.Trans ? "True" : "False", threeDecimals(epp.Span),
                   threeDecimals(epp.Spac), print(epp.CMRight), print(epp.CMleft)});
    }
  }
  file.line("");
  file.values({"Stiff", "Stk 1", "Epp 1", "Stk 2", "Epp 2", "Occur", "Span", "CM"});
  for (std::size_t k = 1; k < results.Stiffeners.size(); ++k) {
    const StiffResult& entry = results.Stiffeners[k];
    file.values({print(static_cast<int>(k)), print(entry.Stk1), print(entry.Epp1), print(entry.Stk2), print(entry.Epp2),
                 print(entry.Occur), threeDecimals(entry.Span), print(entry.CM)});
  }
}
} // namespace

std::string WriteEppDebugFile(const BsdRecord& bsd, const SectionRecord& section, int panel)
{
  // A scratch run: the program's own run record is left as it is.
  RuleRunResults run;
  run.Occurrences = Occur::ComputeAllOccurrences(section);
  CIniKespResult::IniKespResult(bsd, section, run);
  IniEpp(bsd, section, run, false);
  const bool hasEpps = panel >= 1 && panel < static_cast<int>(run.PanelResults.size()) &&
                       run.PanelResults[static_cast<std::size_t>(panel)].Strakes.size() > 1 &&
                       run.PanelResults[static_cast<std::size_t>(panel)].Strakes[1].EppCount > 0;
  if (!hasEpps) {
    Outils::MsgWarning("No EPP");
    return {};
  }
  // The user's own folder: another user's listing cannot stand in its place.
  const std::string path = SafeFile::privateTempFolder() + "EPP.txt";
  try {
    TextDbWriter file;
    {
      const NearestRounding nearest;
      writeEppLines(file, section, panel, run.PanelResults[static_cast<std::size_t>(panel)], run.Net[static_cast<std::size_t>(panel)]);
    }
    file.replaceFile(path);
  } catch (const DatabaseError& failure) {
    Outils::MsgWarning(failure.what());
    return {};
  }
  return path;
}
} // namespace KespRule::CIniEPP
