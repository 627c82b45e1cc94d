// The main window's print commands: the report of the model and its
// results ("Print Data..."), and the drawing of the stresses of one section
// ("Print Drawing...").

#include "DLL_GrKesp.h"
#include "DaririvProgram.h"
#include "DrawSurface.h"
#include "FM_About.h"
#include "FM_Main.h"
#include "FM_Print.h"
#include "FM_PrintScreen.h"
#include "FM_ShearResult.h"
#include "Fm_LiPanel.h"
#include "IniCommon.h"
#include "MPrShare.h"
#include "Outils.h"
#include "PrintTarget.h"
#include "PrintUtilities.h"
#include "TheMain.h"
#include "TorPlot.h"
#include "TorPrint.h"
#include "Tracing.h"

#include <QCoreApplication>
#include <memory>

namespace Daririv {
namespace {
// The stresses chapter's panels, asked for when it is chosen; false when
// the dialog was cancelled.
bool chooseStressPanels(QWidget* parent, TorPrint::StressInputs& stresses)
{
  const ShearResultState& shear = shearResults();
  Fm_LiPanel dialog(parent);
  dialog.LoadTorsionPanels(shear.ShearSection);
  showModal(dialog);
  if (dialog.tag() != QStringLiteral("Ok"))
    return false;
  std::vector<int> panels;
  int detail = Fm_LiPanel::Normal;
  dialog.GetPanelsAndDetail(panels, detail);
  stresses.ResultDetail = detail + 1;
  stresses.PanelSelection.clear();
  if (stresses.ResultDetail != 3 && !panels.empty()) {
    stresses.PanelSelection.assign(static_cast<std::size_t>(dialog.LI_Panel->count()) + 1, SuiteFalse);
    for (int p : panels)
      if (p >= 1 && p < static_cast<int>(stresses.PanelSelection.size()))
        stresses.PanelSelection[static_cast<std::size_t>(p)] = SuiteTrue;
  }
  return true;
}

void printReportOn(PrintTarget& target, PrintSettings& settings, const TorPrint::StressInputs& stresses)
{
  TorPrint::ReportInputs inputs;
  {
    const FM_About about;
    inputs.Logo = MPrShare::AboutLogo(about);
  }
  inputs.Stresses = stresses;
  TorPrint::PrintReport(target, settings, program(), inputs);
}
} // namespace

void FM_Main::ME_PrintData_Click()
{
  if (updating() || !EnterTyped())
    return;
  ProgramState& state = program();
  PrintSettings& settings = printSettings();
  IniCommon::ReadPrintData(TheMain::SettingsFile, settings);

  QString tag;
  {
    FM_Print dialog(settings, this);
    dialog.setWindowTitle(QStringLiteral("Print"));
    for (int chapter = 0; chapter < TorPrint::ChapterCount; ++chapter)
      dialog.AddChapter(QString::fromStdString(TorPrint::ChapterTitle(chapter)), chapter);
    Outils::MouseWait();
    showModal(dialog);
    tag = dialog.tag();
  }
  // Exactly the ten chapters, an entry the dialog did not give not chosen.
  settings.PrintItems.resize(TorPrint::ChapterCount, SuiteFalse);
  Outils::MouseDefault();

  if (tag == QStringLiteral("Ok") || tag == QStringLiteral("Preview")) {
    // The front page needs no data; every other chapter without its data is
    // dropped, the user told once for all of them.
    if (const std::string left = TorPrint::DropChaptersWithoutData(settings, state); !left.empty())
      Outils::MsgWarning(left);

    TorPrint::StressInputs stresses;
    const ShearResultState& shear = shearResults();
    stresses.Section = &shear.ShearSection;
    stresses.Data = &shear.Data;
    stresses.X = shear.ShearX;
    bool go = true;
    if (TorPrint::ChapterChosen(settings, TorPrint::ChapterStresses)) {
      go = chooseStressPanels(this, stresses);
      if (go && stresses.PanelSelection.empty() && stresses.ResultDetail != 3)
        settings.PrintItems[TorPrint::ChapterStresses] = SuiteFalse;
    }

    if (go && PrintUtilities::NothingSelected(settings.PrintItems)) {
      // Told before any printer document is begun for nothing.
      DLL_GrKesp::ShowErrorRes(1075);
    } else if (go && tag == QStringLiteral("Preview")) {
      const std::unique_ptr<FM_PrintScreen> window = PrintUtilities::MakePreviewWindow(QStringLiteral("Results View"), this);
      PrintTarget target(*window);
      printReportOn(target, settings, stresses);
    } else if (go) {
      if (const std::unique_ptr<Draw::DrawSurface> printer = PrintUtilities::OpenPrinter()) {
        PrintTarget target(*printer, Outils::Trim(state.Model.Name));
        if (target.documentStarted())
          printReportOn(target, settings, stresses);
        else
          Outils::MsgWarning("The report could not be written.");
      }
    }
    QCoreApplication::processEvents();
  }
  // The settings the dialog changed go back to the file whatever the answer.
  IniCommon::WritePrintData(TheMain::SettingsFile, settings);
  Outils::MouseDefault();
}

void FM_Main::ME_Plot_Click()
{
  if (updating())
    return;
  // Only the stress diagram of a valid run of the stresses window is printed;
  // otherwise the user is told what to run for it.
  if (!HasStressDrawing()) {
    const std::string needed = TorPrint::RunNeeded(TorPrint::ChapterStresses, program());
    Outils::MsgWarning(needed.empty() ? std::string("No Section to Print") : "No Section to Print: " + needed);
    return;
  }
  TorPlotHost host(this);
  Tracing::PlotSection(host, "Print");
}

} // namespace Daririv
