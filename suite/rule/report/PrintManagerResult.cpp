#include "PrintManagerResult.h"

#include "BsdRecord.h"
#include "DLL_GrKesp.h"
#include "Ergon2000.h"
#include "FM_PrintScreen.h"
#include "KespulRes.h"
#include "MHyperShared.h"
#include "MPrShare.h"
#include "Outils.h"
#include "PrintTarget.h"
#include "PrintUtilities.h"
#include "ReportText.h"
#include "RuleRunRecord.h"
#include "SectionRecord.h"
#include "SettingsRecords.h"
#include "Tracing.h"

#include <QCoreApplication>
#include <QString>
#include <algorithm>

namespace PrintManagerResult {
namespace {
// The headings of the local parts' tables: strakes, then longitudinals.
const std::vector<int> StrakeIds{102, 103, 109};
const std::vector<int> LongitudinalIds{116, 113, 127};
const std::vector<int> TransverseIds{181};

// The texts of the renewal parts, which have no rule text of their own.
const char* const RenewalStrakes = "Renewal thickness - Strakes";
const char* const RenewalLongitudinals = "Renewal thickness - Longi. Stiffeners";
const char* const RenewalTransverse = "Renewal thickness - Trans. Stiffeners";

// A part's flag; flags past the end of the array count as not ticked.
bool ticked(const std::vector<std::int16_t>& chapters, int part)
{
  return part >= 0 && part < static_cast<int>(chapters.size()) && chapters[static_cast<std::size_t>(part)] != 0;
}

void setTicked(std::vector<std::int16_t>& chapters, int part, bool on)
{
  if (part >= 0 && part < static_cast<int>(chapters.size()))
    chapters[static_cast<std::size_t>(part)] = on ? SuiteTrue : SuiteFalse;
}

bool anyTickedAfter(const std::vector<std::int16_t>& chapters, int part)
{
  for (int later = part + 1; later < static_cast<int>(chapters.size()); ++later)
    if (ticked(chapters, later))
      return true;
  return false;
}

// A name or a path as it stands: the page header prints rich text, where
// "~", "_" and "^" would take the next character for a symbol, a subscript
// or a superscript ("bulk_carrier.ke2" would lose its "_").
std::string literal(const std::string& text)
{
  std::string out;
  for (char c : text) {
    if (c == '~' || c == '_' || c == '^')
      out += c;
    out += c;
  }
  return out;
}

// The local parts the panel choice decides.
std::vector<int> panelParts(std::int32_t runKind)
{
  if (runKind == 1)
    return {PartStrakes, PartLongitudinals, PartRenewalStrakes, PartRenewalLongitudinals};
  return {PartStrakes, PartLongitudinals};
}

void printPart(PrintTarget& target, PrintSettings& settings, int part, const SectionRecord& section, const BsdRecord& bsd,
               const KespRule::RuleRunResults& results, const Ergon2000::TY_UltResult& ultimate, const ReportInputs& inputs)
{
  const bool asBuilt = results.Options.RunKind == 1;
  switch (part) {
  case PartGeoGross:
    PrintGeoResult::PrintCrossSection(target, settings, false, section, bsd, results);
    break;
  case PartGeoNet:
    PrintGeoResult::PrintCrossSection(target, settings, true, section, bsd, results);
    break;
  case PartGlobalStrength:
    PrintGloStrengthCrit::PrintGlobalStrength(target, settings, section, bsd, results);
    break;
  case PartStrakes:
    if (asBuilt)
      PrintLocalCriteria::PrintAsBuilt(target, settings, section, bsd, results, 0, StrakeIds, inputs.Panels);
    else
      PrintLocalCriteria::PrintStrakesCorroded(target, settings, section, bsd, results, StrakeIds, inputs.Panels);
    break;
  case PartLongitudinals:
    if (asBuilt)
      PrintLocalCriteria::PrintAsBuilt(target, settings, section, bsd, results, 1, LongitudinalIds, inputs.Panels);
    else
      PrintLocalCriteria::PrintLongitudinalsCorroded(target, settings, section, bsd, results, LongitudinalIds, inputs.Panels);
    break;
  case PartTransverse:
    if (asBuilt)
      PrintTransverse::PrintAsBuilt(target, settings, section, bsd, results);
    else
      PrintTransverse::PrintCorroded(target, settings, section, bsd, results, TransverseIds);
    break;
  case PartMotions:
    PrintMotionAccell::PrintMotions(target, settings, section, bsd, results);
    break;
  case PartUltimate:
    PrintUltimateStrengthCheck::PrintChapter(target, settings, bsd, results, ultimate, inputs.UltOptions);
    break;
  case PartRenewalStrakes:
    PrintRenewal::PrintStrakes(target, settings, section, results, inputs.Panels);
    break;
  case PartRenewalLongitudinals:
    PrintRenewal::PrintLongitudinals(target, settings, section, results, inputs.Panels);
    break;
  case PartRenewalTransverse:
    PrintRenewal::PrintTransverses(target, settings, section, results);
    break;
  default:
    // The additional buckling criteria and the fatigue have no chapter.
    break;
  }
}
} // namespace

std::vector<OfferedPart> OfferedParts(std::int32_t runKind)
{
  const bool asBuilt = runKind == 1;
  const auto rule = [](int id) { return KespulRes::LoadRuleString(id); };
  std::vector<OfferedPart> parts;
  parts.push_back({PartFrontPage, rule(175)});
  parts.push_back({PartGeoGross, asBuilt ? rule(176) : std::string("Geometric Properties")});
  if (asBuilt)
    parts.push_back({PartGeoNet, rule(177)});
  for (int part = PartGlobalStrength; part <= PartBuckling; ++part)
    parts.push_back({static_cast<std::int16_t>(part), rule(175 + part)});
  parts.push_back({PartMotions, rule(184)});
  parts.push_back({PartUltimate, "Hull girder ultimate strength - Plot"});
  if (asBuilt) {
    parts.push_back({PartRenewalStrakes, RenewalStrakes});
    parts.push_back({PartRenewalLongitudinals, RenewalLongitudinals});
    parts.push_back({PartRenewalTransverse, RenewalTransverse});
  }
  return parts;
}

std::string PartName(std::int16_t part)
{
  switch (part) {
  case PartUltimate:
    return "Ultimate strength";
  case PartRenewalStrakes:
    return RenewalStrakes;
  case PartRenewalLongitudinals:
    return RenewalLongitudinals;
  case PartRenewalTransverse:
    return RenewalTransverse;
  default:
    return KespulRes::LoadRuleString(175 + part);
  }
}

bool IsPartComputed(std::int16_t part, const KespRule::RunOptions& options)
{
  const auto& flags = options.RunFlags;
  switch (part) {
  // The chosen flags say what the user asked for; a step that failed (or a
  // survey run without that step) leaves its own marker clear, and printing
  // its empty records would show zeros as results.
  case PartGeoGross:
  case PartMotions:
    return options.GrossGeometryDone;
  case PartGeoNet:
    return options.NetGeometryDone;
  case PartGlobalStrength:
    return options.HullGirderDone;
  // The strakes' window shows the hull girder criteria of a yielding check
  // alone: so does the report.
  case PartStrakes:
    return flags[3] || flags[5];
  // The longitudinals' window shows their hull girder criteria after a
  // yielding check alone, and their fatigue after the fatigue alone.
  case PartLongitudinals:
    return flags[3] || flags[5] || flags[7];
  case PartTransverse:
    return flags[6];
  case PartFatigue:
    return flags[7];
  case PartUltimate:
    return options.UltimateStrengthDone;
  case PartRenewalStrakes:
  case PartRenewalLongitudinals:
  case PartRenewalTransverse:
    return flags[8];
  default:
    // The front page is never asked about; the additional buckling
    // criteria are never computed.
    return false;
  }
}

std::string PartsNotComputedText(const std::vector<std::int16_t>& parts)
{
  std::string text;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (i > 0)
      text += ", ";
    text += PartName(parts[i]);
  }
  if (text.empty())
    return text;
  text += KespulRes::LoadRuleString(143);
  text += ": left out of the report";
  return text;
}

void DropPartsNotComputed(std::vector<std::int16_t>& chapters, const KespRule::RunOptions& options)
{
  std::vector<std::int16_t> dropped;
  for (int part = PartGeoGross; part < static_cast<int>(chapters.size()); ++part)
    if (ticked(chapters, part) && !IsPartComputed(static_cast<std::int16_t>(part), options)) {
      setTicked(chapters, part, false);
      dropped.push_back(static_cast<std::int16_t>(part));
    }
  // Said once for the whole print, in the message list and in one box.
  const std::string text = PartsNotComputedText(dropped);
  if (text.empty())
    return;
  MHyperShared::AddMessageLine(text);
  Outils::MsgWarning(text);
}

bool NeedsPanelChoice(const std::vector<std::int16_t>& chapters, std::int32_t runKind)
{
  for (int part : panelParts(runKind))
    if (ticked(chapters, part))
      return true;
  return false;
}

ReportPanelChoice PanelChoiceOf(const std::vector<int>& panels, int detail, int panelCount)
{
  ReportPanelChoice choice;
  choice.DetailLevel = static_cast<std::int16_t>(detail + 1);
  // The detailed level prints every panel: no selection is kept.
  if (panels.empty() || choice.DetailLevel == 3)
    return choice;
  int last = panelCount;
  for (int panel : panels)
    last = std::max(last, panel);
  choice.Selection.assign(static_cast<std::size_t>(last) + 1, SuiteFalse);
  for (int panel : panels)
    if (panel >= 1)
      choice.Selection[static_cast<std::size_t>(panel)] = SuiteTrue;
  return choice;
}

void ApplyPanelChoice(std::vector<std::int16_t>& chapters, const ReportPanelChoice& choice, std::int32_t runKind)
{
  const bool keep = !choice.Selection.empty() || choice.DetailLevel == 3;
  for (int part : panelParts(runKind))
    if (ticked(chapters, part))
      setTicked(chapters, part, keep);
}

PartBreak BreakAfter(std::int16_t part)
{
  switch (part) {
  // Nothing printed, or the renewal of transverse stiffeners following the
  // longitudinals' on the same page.
  case PartBuckling:
  case PartFatigue:
  case PartRenewalLongitudinals:
  case PartRenewalTransverse:
    return PartBreak::None;
  // The front page stands bare; every other sheet carries its footer, so
  // that the printed numbers follow the sheets.
  case PartFrontPage:
    return PartBreak::NewPageNoFooter;
  default:
    return PartBreak::NewPage;
  }
}

std::vector<std::int16_t> PartsToPrint(const std::vector<std::int16_t>& chapters, std::int32_t runKind)
{
  std::vector<std::int16_t> parts = chapters;
  if (runKind != 1)
    for (int part = PartRenewalStrakes; part <= PartRenewalTransverse; ++part)
      setTicked(parts, part, false);
  return parts;
}

bool NothingToPrint(const std::vector<std::int16_t>& chapters, std::int32_t runKind)
{
  if (!PrintUtilities::NothingSelected(PartsToPrint(chapters, runKind), 0))
    return false;
  DLL_GrKesp::ShowErrorRes(1075);
  return true;
}

void SetPageHeader(PrintSettings& settings, const SectionRecord& section, const BsdRecord& bsd, const std::string& databasePath)
{
  CartoucheRecord cartouche;
  Tracing::FillCartouche(cartouche, section, bsd, 0, ViewOptions{});
  const std::string end(1, '\0');
  settings.HeaderLeft1 = literal(cartouche.CornerSmallText) + end;
  settings.HeaderLeft2 = "Section : " + literal(cartouche.InfoLeft2) + end;
  settings.HeaderLeft3 = ReportText::FileLine(databasePath) + end;
  settings.HeaderRight1 = "Ship : " + literal(cartouche.InfoLeft1) + " (" + literal(cartouche.InfoRight1) + ")" + end;
  settings.HeaderRight2 = cartouche.InfoRight2 + end;
  settings.HeaderRight3 = cartouche.CornerText + end;
}

void PrintReport(PrintTarget& target, PrintSettings& settings, const SectionRecord& section, const BsdRecord& bsd,
                 const KespRule::RuleRunResults& results, const Ergon2000::TY_UltResult& ultimate, const ReportInputs& inputs)
{
  if (NothingToPrint(settings.PrintItems, results.Options.RunKind))
    return;
  const std::vector<std::int16_t> chapters = PartsToPrint(settings.PrintItems, results.Options.RunKind);
  Outils::MouseWait();
  QCoreApplication::processEvents();
  PrintUtilities::InitPage(target, settings);
  SetPageHeader(settings, section, bsd, inputs.DatabasePath);
  if (FM_PrintScreen* preview = target.window())
    preview->show();

  const bool more = anyTickedAfter(chapters, PartFrontPage);
  if (ticked(chapters, PartFrontPage)) {
    MPrShare::PrintFrontPage(target, bsd, inputs.Logo, settings);
    if (more)
      PrintUtilities::CheckPageBreak(target, settings, PrintUtilities::ForcedBreak,
                                     BreakAfter(PartFrontPage) == PartBreak::NewPageNoFooter);
  }
  // The break after the front page has already headed the new page.
  if (more && !ticked(chapters, PartFrontPage))
    PrintUtilities::PrintPageHeader(target, settings);

  for (int part = PartGeoGross; part < PartCount; ++part) {
    // The user who closes the preview ends the report at that page.
    if (!ticked(chapters, part) || PrintUtilities::PrintCancelled(target))
      continue;
    if (part == PartStrakes || part == PartLongitudinals || part == PartTransverse)
      PrintUtilities::CheckPageBreak(target, settings, 8);
    printPart(target, settings, part, section, bsd, results, ultimate, inputs);
    const PartBreak pageEnd = BreakAfter(static_cast<std::int16_t>(part));
    if (pageEnd != PartBreak::None && anyTickedAfter(chapters, part) && !PrintUtilities::PrintCancelled(target))
      PrintUtilities::CheckPageBreak(target, settings, PrintUtilities::ForcedBreak, pageEnd == PartBreak::NewPageNoFooter);
  }

  PrintUtilities::EndReport(target, settings, more);
}
} // namespace PrintManagerResult
