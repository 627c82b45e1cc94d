/*
 * Runs the input-data report on the program's current state, either through the print dialog or
 * straight to a preview. Both ways end in printOn, which takes section and ship data from the
 * shared state when it is called, so edits held in memory are printed. They differ in who picks
 * the chapters: the dialog, or a table keyed by the kind of object being edited.
 */
#include "report/ReportCommands.h"

#include "IniCommon.h"
#include "KespInState.h"
#include "PrintCommand.h"
#include "PrintTarget.h"
#include "report/MPrintData.h"

#include <QDialog>

namespace {
void printOn(PrintTarget& target, PrintSettings& settings)
{
  Kespin::State& state = Kespin::state();
  MPrintData::ReportContext context{settings, state.Section, state.Bsd, state.KvbMode, state.MilitaryMode};
  MPrintData::PrintInputData(target, context);
}
} // namespace

std::vector<std::int16_t> ReportCommands::ViewDataFlags(std::int32_t objectKind)
{
  // The chapter number is the index, so the size is the last chapter's number plus one; a chapter
  // numbered above ChapterFatigue would be written past the end.
  std::vector<std::int16_t> flags(MPrintData::ChapterFatigue + 1, 0);
  const auto set = [&flags](std::initializer_list<int> chapters) {
    for (int chapter : chapters)
      flags[static_cast<std::size_t>(chapter)] = SuiteTrue;
  };
  switch (objectKind) {
  case Kespin::KindPanels:
    set({MPrintData::ChapterPanels});
    break;
  case Kespin::KindNodes:
    set({MPrintData::ChapterNodes});
    break;
  case Kespin::KindStrakes:
    set({MPrintData::ChapterStrakes});
    break;
  case Kespin::KindStiffeners:
    set({MPrintData::ChapterStiffLocation, MPrintData::ChapterStiffScantling});
    break;
  case Kespin::KindCompartments:
    set({MPrintData::ChapterCompartments, MPrintData::ChapterResonance});
    break;
  case Kespin::KindTransverse:
    set({MPrintData::ChapterTransverse});
    break;
  case Kespin::KindSpecialSpans:
    set({MPrintData::ChapterSpecialSpans});
    break;
  case Kespin::KindDeckLoads:
    set({MPrintData::ChapterDeckLoads});
    break;
  case Kespin::KindFatigue:
    set({MPrintData::ChapterFatigue});
    break;
  // Any other kind leaves all flags 0, so no chapter is chosen.
  default:
    break;
  }
  return flags;
}

void ReportCommands::PrintData(QWidget* parent)
{
  Kespin::State& state = Kespin::state();
  PrintCommand::Command command;
  command.settingsFile = state.SettingsFile;
  command.documentName = state.Section.Main.Name;
  command.chapters = MPrintData::ChapterTitle;
  command.report = printOn;
  command.showModal = [](QDialog& dialog) { Kespin::showModal(dialog); };
  PrintCommand::PrintData(command, parent);
}

void ReportCommands::ViewData(const std::string& caption, QWidget* parent)
{
  Kespin::State& state = Kespin::state();
  PrintSettings settings;
  IniCommon::ReadPrintData(state.SettingsFile, settings);
  // Set after the settings are read, so the chapters of the current kind replace any selection the
  // read left there.
  settings.PrintItems = ViewDataFlags(state.ObjectKind);
  PrintCommand::Preview(QString::fromStdString(caption), settings, printOn, parent);
}
