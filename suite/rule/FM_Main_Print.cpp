// The main window's print command: the print dialog with the report parts
// the last run offers, the panel selection for the local parts, then the
// report on the printer or on the preview.

#include "DrawSurface.h"
#include "FM_About.h"
#include "FM_Main.h"
#include "FM_Print.h"
#include "FM_PrintScreen.h"
#include "Fm_LiPanel.h"
#include "IniCommon.h"
#include "KespulState.h"
#include "MPrShare.h"
#include "Outils.h"
#include "PrintManagerResult.h"
#include "PrintTarget.h"
#include "PrintUtilities.h"
#include "ZqToolbar.h"

#include <QAction>
#include <QCoreApplication>
#include <memory>

namespace {
// The last choice of the panel selection dialog (`PrintPanelSelection`,
// `PrintDetailLevel`), kept from one print command to the next.
ReportPanelChoice& panelChoice()
{
  static ReportPanelChoice choice;
  return choice;
}

// The panel selection for the local parts; false when it was cancelled.
bool choosePanels(QWidget* parent)
{
  Kespul::State& s = Kespul::state();
  Fm_LiPanel dialog(parent);
  dialog.setObjectName(QStringLiteral("Fm_LiPanel"));
  dialog.LoadSectionPanels(s.Section);
  Kespul::showModal(dialog);
  if (dialog.tag() == QStringLiteral("Cancel"))
    return false;
  std::vector<int> panels;
  int detail = Fm_LiPanel::Normal;
  dialog.GetPanelsAndDetail(panels, detail);
  panelChoice() = PrintManagerResult::PanelChoiceOf(panels, detail, s.Section.NPanels);
  PrintManagerResult::ApplyPanelChoice(s.Print.PrintItems, panelChoice(), s.Engine.Run.Options.RunKind);
  return true;
}

void printOn(PrintTarget& target)
{
  Kespul::State& s = Kespul::state();
  QImage logo;
  {
    const FM_About about;
    logo = MPrShare::AboutLogo(about);
  }
  const PrintManagerResult::ReportInputs inputs{s.Engine.UltOptions, panelChoice(), logo, s.DatabasePath};
  PrintManagerResult::PrintReport(target, s.Print, s.Section, s.Bsd, s.Engine.Run, s.Engine.UltResult, inputs);
}
} // namespace

void FM_Main::ME_Print_Click()
{
  SS_Print_Click("", 0, 0, true);
}

void FM_Main::SS_Print_Click(const std::string& /*toolText*/, int /*index*/, std::int16_t /*value*/, bool /*pressed*/)
{
  // The preview keeps the program busy while it waits for the user.
  if (Kespul::busy())
    return;
  Kespul::State& s = Kespul::state();
  const std::int32_t runKind = s.Engine.Run.Options.RunKind;
  IniCommon::ReadPrintData(s.SettingsFile, s.Print);

  QString tag;
  {
    FM_Print dialog(s.Print, this);
    dialog.setObjectName(QStringLiteral("FM_Print"));
    dialog.setWindowTitle(QString::fromStdString(Outils::CaptionToTitle(ME_Print->text().toStdString())));
    for (const PrintManagerResult::OfferedPart& part : PrintManagerResult::OfferedParts(runKind))
      dialog.AddChapter(QString::fromStdString(part.Text), part.Part);
    Outils::MouseWait();
    Kespul::showModal(dialog);
    Outils::MouseDefault();
    tag = dialog.tag();
  }

  if (tag == QStringLiteral("Ok") || tag == QStringLiteral("Preview")) {
    PrintManagerResult::DropPartsNotComputed(s.Print.PrintItems, s.Engine.Run.Options);
    const bool chosen = !PrintManagerResult::NeedsPanelChoice(s.Print.PrintItems, runKind) || choosePanels(this);
    // Nothing is left: told once, and no printer document is begun for it.
    if (chosen && !PrintManagerResult::NothingToPrint(s.Print.PrintItems, runKind)) {
      if (tag == QStringLiteral("Preview")) {
        const std::unique_ptr<FM_PrintScreen> window = PrintUtilities::MakePreviewWindow(QStringLiteral("Results View"), this);
        PrintTarget target(*window);
        printOn(target);
      } else if (const std::unique_ptr<Draw::DrawSurface> printer = PrintUtilities::OpenPrinter()) {
        PrintTarget target(*printer, Outils::Trim(s.Section.Main.Name));
        if (target.documentStarted())
          printOn(target);
      }
      QCoreApplication::processEvents();
    }
  }
  // The settings go back to the file whatever the answer, as the dialog
  // left them (the page counter goes on from the report's last page).
  IniCommon::WritePrintData(s.SettingsFile, s.Print);
  Outils::MouseDefault();
}
