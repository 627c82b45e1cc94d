#include "report/ReportCommands.h"

#include "DrawSurface.h"
#include "FM_Print.h"
#include "FM_PrintScreen.h"
#include "IniCommon.h"
#include "KespInState.h"
#include "Outils.h"
#include "PrintTarget.h"
#include "PrintUtilities.h"
#include "report/MPrintData.h"

#include <QCoreApplication>
#include <memory>

namespace {
void printOn(PrintTarget& target, PrintSettings& settings)
{
  Kespin::State& state = Kespin::state();
  MPrintData::ReportContext context{settings, state.Section, state.Bsd, state.KvbMode, state.MilitaryMode};
  MPrintData::PrintInputData(target, context);
}

void preview(const QString& caption, PrintSettings& settings, QWidget* parent)
{
  const std::unique_ptr<FM_PrintScreen> window = PrintUtilities::MakePreviewWindow(caption, parent);
  window->show();
  PrintTarget target(*window);
  printOn(target, settings);
}
} // namespace

std::vector<std::int16_t> ReportCommands::ViewDataFlags(std::int32_t objectKind)
{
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
  default:
    break;
  }
  return flags;
}

void ReportCommands::PrintData(QWidget* parent)
{
  Kespin::State& state = Kespin::state();
  PrintSettings settings;
  IniCommon::ReadPrintData(state.SettingsFile, settings);
  {
    FM_Print dialog(settings, parent);
    dialog.setObjectName(QStringLiteral("FM_Print"));
    for (int i = 0;; ++i) {
      const std::string title = MPrintData::ChapterTitle(i);
      if (title == "Cancel")
        break;
      dialog.AddChapter(QString::fromStdString(title), i);
    }
    Kespin::showModal(dialog);
    if (dialog.tag() == QStringLiteral("Ok")) {
      if (const std::unique_ptr<Draw::DrawSurface> printer = PrintUtilities::OpenPrinter()) {
        PrintTarget target(*printer, state.Section.Main.Name);
        if (target.documentStarted())
          printOn(target, settings);
      }
    } else if (dialog.tag() == QStringLiteral("Preview")) {
      preview(dialog.windowTitle(), settings, parent);
    }
  }
  // The running page number goes on from here at the next report.
  IniCommon::WritePrintData(state.SettingsFile, settings);
  Outils::MouseDefault();
}

void ReportCommands::ViewData(const std::string& caption, QWidget* parent)
{
  Kespin::State& state = Kespin::state();
  PrintSettings settings;
  IniCommon::ReadPrintData(state.SettingsFile, settings);
  settings.PrintItems = ViewDataFlags(state.ObjectKind);
  preview(QString::fromStdString(caption), settings, parent);
}
