// The IACS tables of the longitudinal plating and stiffeners: tab-separated
// lines, written whole over the previous table.

#include "FIResult.h"

#include "CManagerGlo.h"
#include "CRuleKernel.h"
#include "FIResultText.h"
#include "FIke2_Internal.h"
#include "FiBSD2000.h"
#include "LocalResultCause.h"
#include "MCompute.h"
#include "MHyperShared.h"
#include "Outils.h"
#include "SafeFile.h"
#include "TextException.h"

#include <algorithm>
#include <cctype>

namespace KespRule {
namespace {

using FIResult::F0;
using FIResult::F2;
using FIResult::TextLines;

// The settings file whose name, without its extension and in capitals,
// heads the tables.
constexpr const char* IacsSettingsFile = "VandrelHull.ini";
const std::string IacsRule(36, '-');
constexpr const char* IacsReference = "Pt B, Ch 7";

// The tables need the geometric properties, the hull girder loads and the
// local criteria of plating and longitudinals.
bool iacsResultsPresent(const RunOptions& options)
{
  return options.RunFlags[1] && options.RunFlags[2] && options.RunFlags[5];
}

void iacsHead(TextLines& lines, const BsdRecord& bsd, const std::string& title)
{
  std::string program = IacsSettingsFile;
  program = program.substr(0, program.rfind('.'));
  std::transform(program.begin(), program.end(), program.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  lines << FIResult::DateLine();
  lines.endLine().endLine();
  lines << program;
  lines.endLine() << Outils::Trim(bsd.Ident[1]);
  lines.endLine() << Outils::Trim(bsd.Ident[2]);
  lines.endLine().endLine();
  lines << IacsRule;
  lines.endLine() << title;
  lines.endLine() << IacsRule;
  lines.endLine();
}

// One table line: every column followed by a tab, the empty Notes last.
void iacsRow(TextLines& lines, const std::vector<std::string>& columns)
{
  for (const std::string& column : columns)
    lines << column << "\t";
  lines.endLine();
}

// The load case a requirement came from: its origin and case name, or one
// blank when there is none.
std::string iacsBasis(std::int16_t index, std::int16_t count, const std::vector<LoadCaseResult>& cases)
{
  if (index <= 0 || index > count || static_cast<std::size_t>(index) >= cases.size())
    return " ";
  const LoadCaseResult& c = cases[static_cast<std::size_t>(index)];
  std::string basis = Outils::Trim(c.Label);
  basis += " ";
  basis += CRuleKernel::LoadCaseName(c.Kind, c.Variant);
  return basis;
}

template <class T> const T* iacsItem(const std::vector<T>& list, int i)
{
  return i >= 1 && static_cast<std::size_t>(i) < list.size() ? &list[static_cast<std::size_t>(i)] : nullptr;
}

void iacsWrite(const std::string& path, const TextLines& lines)
{
  // The table is replaced by a rename, which would pass over a read-only
  // file: such a file is refused, whoever runs the program.
  if (FIke2::Detail::isReadOnly(path)) {
    std::string message = "Error creating file: ";
    message += path;
    message += " ! The file is read-only; it was left as it was.";
    throw TextException(message);
  }
  if (!SafeFile::replaceContents(path, lines.bytes())) {
    std::string message = "Error creating file: ";
    message += path;
    message += " ! The file could not be written; the previous file is left as it was.";
    throw TextException(message);
  }
}

// Without the hull girder stresses the thickness for the loads is not
// known, so neither is whether it or the minimum governs: no basis.
std::string iacsPlatingBasis(const StrakeResult& strake, bool stressComputed)
{
  if (!stressComputed)
    return " ";
  if (strake.MinimumRounded > strake.LoadRounded)
    return "min";
  const EppRecord* epp = iacsItem(strake.Epps, strake.GoverningEpp);
  return epp ? iacsBasis(epp->GoverningCase, epp->CaseCount, epp->Cases) : " ";
}

std::string iacsStiffenerDescription(std::size_t j, const ScantlingRecord& s)
{
  std::string text = "Stiff";
  text += F0(static_cast<float>(j));
  text += "/ ";
  text += F2(s.hweb) + "x" + F2(s.tweb);
  if (MHyperShared::ProfileHasFlange(s.Type))
    text += " + " + F2(s.hflan) + "x" + F2(s.tflan);
  text += " (";
  text += MHyperShared::ProfileTypeName(s.Type);
  text += ")";
  return text;
}

} // namespace

void FIResult::WriteIacsPlatingFile(const std::string& path, const BsdRecord& bsd, const SectionRecord& section, const RuleRunResults& run,
                                    std::int16_t& code)
{
  // The results are checked before anything is written: a table asked for
  // without them leaves the previous table as it was.
  if (!iacsResultsPresent(run.Options)) {
    code = 1;
    return;
  }
  code = 0;
  const bool renewal = run.Options.RunFlags[8];
  // The required thickness rests on the thickness for the loads, and so
  // does the renewal thickness, the largest of those of the criteria: both
  // are not computed without the hull girder stresses.
  const bool stressComputed = CManagerGlo::HullGirderStressNotComputed(run).empty();
  TextLines lines;
  iacsHead(lines, bsd, "Longitudinal Plating");
  lines << "Item\tItem Description\tScant.Gross\t\tMaterial\tReq.Gross\t\tBasis\tReference\tRenewal\t\tNotes    ";
  lines.endLine().endLine();
  int number = 0;
  for (int p = 1; p <= section.NPanels && static_cast<std::size_t>(p) < section.Panels.size(); ++p) {
    const PanelRecord& panel = section.Panels[static_cast<std::size_t>(p)];
    const std::vector<StrakeResult>* results =
        static_cast<std::size_t>(p) < run.PanelResults.size() ? &run.PanelResults[static_cast<std::size_t>(p)].Strakes : nullptr;
    for (int s = 1; s <= panel.NStrake && static_cast<std::size_t>(s) < panel.Strakes.size(); ++s) {
      ++number;
      const StrakeResult none;
      const StrakeResult* found = results ? iacsItem(*results, s) : nullptr;
      const StrakeResult& strake = found ? *found : none;
      const int material = MCompute::GetStrakeMaterial(section, static_cast<std::int16_t>(p), static_cast<std::int16_t>(s));
      // Plating without a position code has no requirement by the rule, nor
      // plating that neither a pressure nor the rule's minimum asks one of.
      const bool known = stressComputed && LocalResultCause::PlatingRequiredThickness(run, strake).empty();
      const bool renewalKnown = stressComputed && LocalResultCause::StrakeRenewal(run, strake).empty();
      const auto figure = [](bool computed, float value) { return computed ? F2(value) : std::string(FIResult::NotComputed); };
      iacsRow(lines, {s == 1 ? Outils::Trim(panel.Name) : "", "Strake " + F0(static_cast<float>(number)),
                      F2(panel.Strakes[static_cast<std::size_t>(s)].Th), "mm", FiBSD2000::GetMaterialName(material, bsd),
                      figure(known, strake.RequiredGross), "mm", iacsPlatingBasis(strake, known), IacsReference,
                      renewal ? figure(renewalKnown, strake.RenewalNet) : "", renewal ? "mm" : ""});
    }
  }
  iacsWrite(path, lines);
}

void FIResult::WriteIacsStiffenerFile(const std::string& path, const BsdRecord& bsd, const SectionRecord& section, const RuleRunResults& run,
                                      std::int16_t& code)
{
  if (!iacsResultsPresent(run.Options)) {
    code = 1;
    return;
  }
  code = 0;
  const bool renewal = run.Options.RunFlags[8];
  // The required modulus rests on the hull girder stress, as the plating's
  // thickness for the loads does.
  const bool stressComputed = CManagerGlo::HullGirderStressNotComputed(run).empty();
  TextLines lines;
  iacsHead(lines, bsd, "Longitudinal Stiffeners");
  lines << "Item\tItem Description\tScant.Gross\t\tMaterial\tReq.Gross\t\tBasis\tReference\tRenewal (web)\t\tRenewal (flange)\t\tNotes";
  lines.endLine();
  bool someHadNone = false, someHadAny = false;
  for (int p = 1; p <= section.NPanels && static_cast<std::size_t>(p) < section.Panels.size(); ++p) {
    const PanelRecord& panel = section.Panels[static_cast<std::size_t>(p)];
    const std::vector<StiffResult> empty;
    const std::vector<StiffResult>& results =
        static_cast<std::size_t>(p) < run.PanelResults.size() ? run.PanelResults[static_cast<std::size_t>(p)].Stiffeners : empty;
    const std::size_t count = results.empty() ? 0 : results.size() - 1;
    if (count == 0) {
      someHadNone = true;
      continue;
    }
    someHadAny = true;
    for (std::size_t j = 1; j <= count; ++j) {
      const StiffResult& result = results[j];
      // The required modulus as the stiffener window shows it: not computed
      // without the hull girder stress, a position code or a load case that
      // puts a pressure on the stiffener.
      const bool known = stressComputed && LocalResultCause::StiffenerModulus(run, result).empty();
      // The web and flange renewals, as the renewal window shows them.
      const bool renewalKnown = LocalResultCause::ScantlingRenewal(run, result.NoPositionCode).empty();
      const auto renewed = [renewalKnown](float value) { return renewalKnown ? F2(value) : std::string(FIResult::NotComputed); };
      std::int16_t group = 0, index = 0;
      const StiffenerRecord* stiffener = StiffenerRecordOf(section, run, p, result, group, index);
      const StiffenerRecord none;
      const StiffenerRecord& record = stiffener ? *stiffener : none;
      const int material = result.Kind == 2 ? record.Mater
                           : stiffener   ? MCompute::GetStiffMaterial(section, static_cast<std::int16_t>(p), group, index)
                                         : 0;
      // A flat bar or a bulb has no flange to renew.
      const bool flanged = MHyperShared::ProfileHasFlange(record.Scant.Type);
      iacsRow(lines, {j == 1 ? Outils::Trim(panel.Name) : "", iacsStiffenerDescription(j, record.Scant), F2(result.Modulus1), "cm3",
                      // Gross beside gross: the rule's gross modulus, as the
                      // stiffener window shows it, not the net requirement.
                      FiBSD2000::GetMaterialName(material, bsd),
                      known ? F2(result.ProfileLimit) : std::string(FIResult::NotComputed), "cm3",
                      known ? iacsBasis(result.ModulusCase, result.CaseCount, result.Cases) : std::string(" "), IacsReference,
                      renewal ? renewed(result.WebRenewal.Thickness) : "", renewal ? "mm" : "",
                      renewal && flanged ? renewed(result.FlangeRenewal.Thickness) : "", renewal && flanged ? "mm" : ""});
    }
  }
  if (someHadNone && !someHadAny)
    code = 2;
  iacsWrite(path, lines);
}

const StiffenerRecord* FIResult::StiffenerRecordOf(const SectionRecord& section, const RuleRunResults& run, int p, const StiffResult& result,
                                     std::int16_t& group, std::int16_t& index)
{
  group = index = 0;
  const OccurrenceList* occurrences = iacsItem(run.Occurrences, p);
  const OccurrenceRecord* occurrence = occurrences ? iacsItem(*occurrences, result.Occur) : nullptr;
  if (!occurrence)
    return nullptr;
  if (result.Kind == 2) {
    const PanelNetScantlings* net = static_cast<std::size_t>(p) < run.Net.size() ? &run.Net[static_cast<std::size_t>(p)] : nullptr;
    const CorrugationStiffener* corrugation = net ? iacsItem(net->Corrugations, occurrence->AbsNu) : nullptr;
    return corrugation ? &corrugation->Record : nullptr;
  }
  const PanelRecord* panel = iacsItem(section.Panels, p);
  const StiffGroupRecord* g = panel ? iacsItem(panel->Groups, occurrence->I1) : nullptr;
  const StiffenerRecord* stiffener = g ? iacsItem(g->Stiffeners, occurrence->I2) : nullptr;
  if (stiffener) {
    group = occurrence->I1;
    index = occurrence->I2;
  }
  return stiffener;
}

} // namespace KespRule
