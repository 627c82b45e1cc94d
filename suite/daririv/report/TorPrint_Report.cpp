// The report driver: which chapters may print, the page header lines, and
// the chapters in their order with the page breaks between them.

#include "DLL_GrKesp.h"
#include "DaririvState.h"
#include "FM_PrintScreen.h"
#include "MPrShare.h"
#include "Outils.h"
#include "PrintUtilities.h"
#include "ReportText.h"
#include "SuiteProgram.h"
#include "TorPrint.h"

#include <QCoreApplication>
#include <algorithm>
#include <utility>
#include <vector>

namespace TorPrint {
namespace {
bool driverChosenFrom(const std::vector<std::int16_t>& chapters, int first)
{
  return !PrintUtilities::NothingSelected(chapters, first);
}

// A header line of the user's text (names, paths): printed as it stands,
// ended by the zero character the header printing cuts at.
std::string driverHeaderLine(const std::string& text)
{
  std::string line = ReportText::Plain(text).toStdString();
  line += '\0';
  return line;
}

// The identification text k of the ship, trimmed in the record itself.
const std::string& driverTrimmedIdent(BsdRecord& bsd, std::size_t k)
{
  std::string& text = bsd.Ident[k];
  text = Outils::Trim(text);
  return text;
}

void driverNewPage(PrintTarget& target, PrintSettings& settings, bool noFooter = false)
{
  PrintUtilities::CheckPageBreak(target, settings, PrintUtilities::ForcedBreak, noFooter);
}
} // namespace

std::string RunNeeded(int chapter, const Daririv::ProgramState& state)
{
  const std::string torsion = "please run the torsion calculation (Run calculation)";
  switch (chapter) {
  case ChapterInputData:
    return {};
  // What the last run wrote besides the results (the section properties,
  // the corner displacements, the girder forces) stays valid after a save:
  // only a change, Open, New or a failed run takes it away.
  case ChapterSectionProperties:
  case ChapterHatchwayResults:
  case ChapterBeamShear:
    return state.RunOutputValid ? std::string() : torsion;
  case ChapterStresses:
    // The stresses rest on the torsion results: both runs are named when
    // neither has been made.
    if (state.Model.StressesComputed != 0)
      return {};
    if (state.Model.HasResults == 0)
      return torsion + ", then the stresses of a section (Run in the Stresses window)";
    return "please run the stresses of a section (Run in the Stresses window)";
  default:
    return state.Model.HasResults != 0 ? std::string() : torsion;
  }
}

bool ChapterAvailable(int chapter, const Daririv::ProgramState& state)
{
  const std::string needed = RunNeeded(chapter, state);
  if (!needed.empty())
    Outils::MsgWarning(ChapterTitle(chapter) + ": " + needed);
  return needed.empty();
}

std::string DropChaptersWithoutData(PrintSettings& settings, const Daririv::ProgramState& state)
{
  // The runs needed, in the order first met, and the chapters that need each.
  std::vector<std::pair<std::string, std::string>> groups;
  for (int chapter = 1; chapter < ChapterCount; ++chapter) {
    if (!ChapterChosen(settings, chapter))
      continue;
    const std::string needed = RunNeeded(chapter, state);
    if (needed.empty())
      continue;
    settings.PrintItems[static_cast<std::size_t>(chapter)] = SuiteFalse;
    auto group = std::find_if(groups.begin(), groups.end(), [&](const auto& g) { return g.first == needed; });
    if (group == groups.end())
      groups.emplace_back(needed, ChapterTitle(chapter));
    else
      group->second += ", " + ChapterTitle(chapter);
  }
  std::string text;
  for (const auto& [needed, titles] : groups)
    text += (text.empty() ? "" : "\r") + titles + ": " + needed;
  return text;
}

void SetPageHeader(PrintSettings& settings, BsdRecord& bsd, const DaririvModel& model, const std::string& databasePath)
{
  const std::string shipName = driverTrimmedIdent(bsd, 1);
  const std::string description = driverTrimmedIdent(bsd, 4);
  const std::string sectionNumber = driverTrimmedIdent(bsd, 5);
  // The program line is the suite's own text: its markers stay markers.
  settings.HeaderLeft1 = SuiteProgram::state().Title + DLL_GrKesp::GetResString(114) + Outils::FormatVersion() + '\0';
  settings.HeaderLeft2 = driverHeaderLine(Outils::Trim(model.Name));
  settings.HeaderLeft3 = driverHeaderLine(databasePath);
  settings.HeaderRight1 = driverHeaderLine("Ship : " + shipName);
  settings.HeaderRight2 = driverHeaderLine(description);
  settings.HeaderRight3 = driverHeaderLine(sectionNumber);
}

void PrintReport(PrintTarget& target, PrintSettings& settings, Daririv::ProgramState& state, const ReportInputs& inputs)
{
  const std::vector<std::int16_t>& chapters = settings.PrintItems;
  if (PrintUtilities::NothingSelected(chapters)) {
    DLL_GrKesp::ShowErrorRes(1075);
    return;
  }
  Outils::MouseWait();
  QCoreApplication::processEvents();
  PrintUtilities::InitPage(target, settings);
  SetPageHeader(settings, state.Bsd, state.Model, state.DatabasePath);
  if (FM_PrintScreen* preview = target.window())
    preview->show();

  DaririvModel& model = state.Model;
  const bool more = driverChosenFrom(chapters, ChapterInputData);
  if (ChapterChosen(settings, ChapterFrontPage)) {
    MPrShare::PrintFrontPage(target, state.Bsd, inputs.Logo, settings);
    // The break heads the next page; the front page keeps no footer.
    if (more)
      driverNewPage(target, settings, true);
  } else if (more) {
    PrintUtilities::PrintPageHeader(target, settings);
  }

  // A chapter is printed when chosen and while the preview is open: the
  // user who closes it ends the report at that page.
  const auto print = [&](int chapter) { return ChapterChosen(settings, chapter) && !PrintUtilities::PrintCancelled(target); };
  // The input data and the section properties end their pages when a later
  // chapter follows; a chapter not printed leaves no empty page behind.
  const auto pageAfter = [&](int chapter) {
    if (driverChosenFrom(chapters, chapter + 1) && !PrintUtilities::PrintCancelled(target))
      driverNewPage(target, settings);
  };

  if (print(ChapterInputData)) {
    PrintInputData(target, settings, model);
    pageAfter(ChapterInputData);
  }
  if (print(ChapterLoads))
    PrintLoads(target, settings, model, state.Bsd);
  // The plots start and end their own pages.
  if (print(ChapterPlotLoads))
    PlotLoads(target, settings, model, state.Bsd);
  if (print(ChapterSectionProperties)) {
    PrintSectionProperties(target, settings, model, state.BeamModel);
    pageAfter(ChapterSectionProperties);
  }
  if (print(ChapterBimoment))
    PrintBimoment(target, settings, state.Bsd, model);
  if (print(ChapterPlotBimoment))
    PlotBimoment(target, settings, model, state.Bsd);
  if (print(ChapterHatchwayResults))
    PrintHatchwayResults(target, settings, model, state.BeamModel);
  if (print(ChapterBeamShear))
    PrintBeamShear(target, settings, model, state.BeamModel);
  if (print(ChapterStresses))
    PrintStresses(target, settings, inputs.Stresses);

  PrintUtilities::EndReport(target, settings, more);
}

} // namespace TorPrint
