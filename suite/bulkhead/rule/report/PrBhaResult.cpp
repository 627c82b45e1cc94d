// The report's driver: its chapter list, the page header, the bulkhead
// choice, the frame around the chapters (front page, report title, end of
// document) and the print command that runs it.
#include "report/PrBhaResult.h"

#include "BhaPageHeader.h"
#include "BhaProgram.h"
#include "CRuleKernel.h"
#include "DLL_GrKesp.h"
#include "DrawSurface.h"
#include "FM_About.h"
#include "FM_Print.h"
#include "FM_PrintScreen.h"
#include "Fm_LiPanel.h"
#include "IniCommon.h"
#include "MPrShare.h"
#include "Outils.h"
#include "PrintUtilities.h"
#include "ReportText.h"
#include "SeptruleState.h"

#include <QCoreApplication>
#include <QListWidget>
#include <array>
#include <memory>

using namespace PrintUtilities;

// The driver's own names, apart from those of the other files of the
// library (its files are compiled together).
namespace PrBhaResultDriver {
bool chapterChosen(const std::vector<std::int16_t>& flags, int chapter)
{
  return chapter >= 0 && chapter < static_cast<int>(flags.size()) && flags[static_cast<std::size_t>(chapter)] != 0;
}

void dropChapter(std::vector<std::int16_t>& flags, int chapter)
{
  if (chapter >= 0 && chapter < static_cast<int>(flags.size()))
    flags[static_cast<std::size_t>(chapter)] = 0;
}

// The chosen bulkheads and kind of results; false when the dialog was cancelled.
bool chooseBulkheads(QWidget* parent)
{
  Septrule::ProgramState& program = Septrule::program();
  Fm_LiPanel dialog(parent);
  dialog.LoadBulkheads(BhaProgram::state().Bha, program.Results.Run.Chosen);
  Outils::MouseDefault();
  BhaProgram::showModal(dialog);
  if (dialog.tag() != QStringLiteral("Ok"))
    return false;
  std::vector<int> lines;
  int detail = Fm_LiPanel::Normal;
  dialog.GetPanelsAndDetail(lines, detail);
  program.PrintDetail = detail + 1;
  program.PrintChosen.clear();
  if (program.PrintDetail != 3 && dialog.LI_Panel->isEnabled()) {
    program.PrintChosen.assign(static_cast<std::size_t>(dialog.LI_Panel->count()) + 1, false);
    for (const int line : lines)
      if (line >= 1 && line < static_cast<int>(program.PrintChosen.size()))
        program.PrintChosen[static_cast<std::size_t>(line)] = true;
  }
  return true;
}
} // namespace PrBhaResultDriver

using namespace PrBhaResultDriver;

namespace Septrule {
namespace PrintResult {

std::string GetChapters(int chapter)
{
  static const std::array<const char*, 3> titles = {"Front page", "Strakes", "Ordinary stiffeners"};
  if (chapter < 0 || chapter >= static_cast<int>(titles.size()))
    return "Cancel";
  return titles[static_cast<std::size_t>(chapter)];
}

void FillPageHeader(PrintSettings& settings, const BsdRecord& bsd)
{
  // The header trims the identification texts it reads; the run's ship
  // record stays as it was read.
  BsdRecord ship = bsd;
  BhaPageHeader::Fill(settings, ship);
}

bool BulkheadChosen(int bulkhead)
{
  const ProgramState& program = Septrule::program();
  if (program.PrintDetail == 3)
    return bulkhead >= 1;
  return bulkhead >= 1 && bulkhead < static_cast<int>(program.PrintChosen.size()) &&
         program.PrintChosen[static_cast<std::size_t>(bulkhead)];
}

std::string CaseText(const BhaBulkheadResult& bulkhead, int load)
{
  if (load < 1 || load >= static_cast<int>(bulkhead.LoadCases.size()))
    return {};
  const BhaLoadCase& loadCase = bulkhead.LoadCases[static_cast<std::size_t>(load)];
  std::string label = loadCase.Label;
  while (!label.empty() && label.back() == ' ')
    label.pop_back();
  return label + " " + CRuleKernel::LoadCaseName(loadCase.Case, loadCase.Variant);
}

void PrintResults(PrintTarget& target, PrintSettings& settings, const BsdRecord& bsd, const BhaRecord& bha, const BhaResults& results)
{
  const std::vector<std::int16_t>& flags = settings.PrintItems;
  if (NothingSelected(flags)) {
    DLL_GrKesp::ShowErrorRes(1075);
    return;
  }
  Outils::MouseWait();
  QCoreApplication::processEvents();
  InitPage(target, settings);
  FillPageHeader(settings, bsd);

  const bool others = chapterChosen(flags, ChapterStrakes) || chapterChosen(flags, ChapterStiffeners);
  if (chapterChosen(flags, ChapterFrontPage)) {
    {
      const FM_About about;
      MPrShare::PrintFrontPage(target, bsd, about, settings);
    }
    // The front page stands alone on its page, without a footer.
    if (others)
      CheckPageBreak(target, settings, ForcedBreak, true);
  }
  if (others) {
    PrintPageHeader(target, settings);
    if (target.isPrinter()) {
      PrintTitle(target, QStringLiteral("Bulkhead Arrangement Result data"));
      NewLine(target);
    }
  }
  // Every sheet after the front page carries its footer, the last one too,
  // so that the printed numbers follow the sheets.
  if (chapterChosen(flags, ChapterStrakes)) {
    PrintStrakes(target, settings, bha, results);
    if (chapterChosen(flags, ChapterStiffeners))
      CheckPageBreak(target, settings, ForcedBreak);
  }
  if (chapterChosen(flags, ChapterStiffeners))
    PrintStiffeners(target, settings, bsd, bha, results);
  EndReport(target, settings, others);
}

} // namespace PrintResult

void PrintResults(QWidget* parent)
{
  BhaProgram::State& state = BhaProgram::state();
  ProgramState& program = Septrule::program();
  PrintSettings settings;
  IniCommon::ReadPrintData(BhaProgram::SettingsFile, settings);
  QString tag, caption;
  {
    FM_Print dialog(settings, parent);
    dialog.setObjectName(QStringLiteral("FM_Print"));
    caption = QString::fromStdString(Outils::CaptionToTitle("&Print Data..."));
    dialog.setWindowTitle(caption);
    for (int i = 0;; ++i) {
      const std::string title = PrintResult::GetChapters(i);
      if (title == "Cancel")
        break;
      dialog.AddChapter(QString::fromStdString(title), i);
    }
    Outils::MouseWait();
    BhaProgram::showModal(dialog);
    Outils::MouseDefault();
    tag = dialog.tag();
  }
  if (tag == QStringLiteral("Ok") || tag == QStringLiteral("Preview")) {
    std::vector<std::int16_t>& flags = settings.PrintItems;
    // A result chapter the last run did not compute has nothing to show.
    for (const int chapter : {PrintResult::ChapterStrakes, PrintResult::ChapterStiffeners})
      if (!program.Results.Run.Compute[chapter])
        dropChapter(flags, chapter);
    bool go = true;
    if (chapterChosen(flags, PrintResult::ChapterStrakes) || chapterChosen(flags, PrintResult::ChapterStiffeners)) {
      go = chooseBulkheads(parent);
      if (go && program.PrintDetail != 3 && program.PrintChosen.empty()) {
        dropChapter(flags, PrintResult::ChapterStrakes);
        dropChapter(flags, PrintResult::ChapterStiffeners);
      }
    }
    if (go) {
      auto report = [&](PrintTarget& target) { PrintResult::PrintResults(target, settings, state.Bsd, state.Bha, program.Results); };
      if (tag == QStringLiteral("Preview")) {
        const std::unique_ptr<FM_PrintScreen> window = PrintUtilities::MakePreviewWindow(caption, parent);
        window->show();
        PrintTarget target(*window);
        report(target);
      } else if (const std::unique_ptr<Draw::DrawSurface> printer = PrintUtilities::OpenPrinter()) {
        PrintTarget target(*printer, state.Bha.Name);
        if (target.documentStarted())
          report(target);
      }
      QCoreApplication::processEvents();
    }
  }
  // The running page number goes on from here at the next report.
  IniCommon::WritePrintData(BhaProgram::SettingsFile, settings);
  Outils::MouseDefault();
}

} // namespace Septrule
