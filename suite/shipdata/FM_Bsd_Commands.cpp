// The calculation and print commands of the main window and its about box.
#include "FM_Bsd.h"

#include "BsdRecord.h"
#include "CManagerGeneral.h"
#include "DrawSurface.h"
#include "MPrintData.h"
#include "MPrintResults.h"
#include "PrintTarget.h"
#include "PrintUtilities.h"
#include "FM_About.h"
#include "FM_Print.h"
#include "FM_PrintScreen.h"
#include "FiBSD2000.h"
#include "IniCommon.h"
#include "Outils.h"
#include "PictureBoxControl.h"
#include "SuiteProgram.h"
#include "WinPrompts.h"
#include "ZqInput.h"
#include "Yarb.h"
#include "YarbState.h"
#include "YarbTools.h"

#include <QApplication>
#include <QCheckBox>
#include <QListWidget>
#include <QPushButton>
#include <array>
#include <exception>
#include <functional>
#include <memory>

namespace {
bool anyOption(const std::vector<bool>& options)
{
  for (bool each : options)
    if (each)
      return true;
  return false;
}

PrintSettings& printSettings()
{
  static PrintSettings settings;
  return settings;
}

// A report on the chosen printer or, for a preview, in the results view
// window with the caption given (none: the window's own), paged as every
// report of the suite is: previous, next and close, the report waiting on
// each page until the engineer moves on or closes the window.
void runReport(QWidget* owner, const std::string& name, bool preview, const QString& caption,
               const std::function<void(PrintTarget&)>& print)
{
  if (!preview) {
    const std::unique_ptr<Draw::DrawSurface> printer = PrintUtilities::OpenPrinter();
    if (!printer)
      return;
    PrintTarget target(*printer, name);
    print(target);
    return;
  }
  const std::unique_ptr<FM_PrintScreen> window =
      PrintUtilities::MakePreviewWindow(caption.isEmpty() ? QStringLiteral("Results View") : caption, owner);
  window->show();
  PrintTarget target(*window);
  print(target);
}

MPrintData::ReportContext reportContext(PrintSettings& settings)
{
  return {settings, Yarb::state().BsdPath, QImage()};
}

QString titleOf(const QPushButton& button)
{
  return QString::fromStdString(Outils::CaptionToTitle(button.text().toStdString()));
}
} // namespace

bool FM_Bsd::GetOptionsAndCompute()
{
  Yarb::State& s = Yarb::state();
  // The record is read back from the window: a number still being typed is
  // entered first, and a refused one stops the computation.
  if (!EnterTyped())
    return false;
  // The completeness is that of the window as it stands: the record is read
  // from it first, or the question would be asked of the record as last
  // read (a new ship's empty one) although every box is filled.
  Yarb::ReadForm(*this, s.Bsd);
  if (!FiBSD2000::IsBsdComplete(s.Bsd) && !Yarb::ConfirmIncomplete())
    return false;
  Outils::MouseWait();
  s.ComputeOptions.resize(CHK_Base.size());
  for (std::size_t i = 0; i < CHK_Base.size(); ++i)
    s.ComputeOptions[i] = CHK_Base[i]->isChecked();
  if (s.ComputeOptions[3] && s.Bsd.NbCg == 0)
    Outils::MsgWarning("Please enter gravity center coordinates");
  for (int i = 0; i < 3; ++i)
    if (CHK_SWBM[static_cast<std::size_t>(i)]->isChecked()) {
      s.SwbmOption = i + 1;
      break;
    }
  std::array<bool, 5> options{};
  for (std::size_t i = 0; i < options.size(); ++i)
    options[i] = s.ComputeOptions[i];
  try {
    CManagerGeneral::ComputeHullGirder(s.Bsd, s.Results, static_cast<std::int16_t>(s.SwbmOption), options, s.Curves);
  } catch (const std::exception& failure) {
    // Data the rules cannot work on (a ship without materials): said, and
    // nothing is shown or printed, rather than the program ending.
    Outils::MouseDefault();
    Outils::MsgWarning(failure.what());
    return false;
  }
  Outils::MouseDefault();
  return true;
}

void FM_Bsd::ViewResults()
{
  Yarb::State& s = Yarb::state();
  if (!GetOptionsAndCompute())
    return;
  if (!anyOption(s.ComputeOptions)) {
    Outils::MsgWarning("Please choose an item to display");
    return;
  }
  if (s.ComputeOptions[3] && s.Bsd.NbCg == 0)
    s.ComputeOptions[3] = false;
  if (!anyOption(s.ComputeOptions))
    return;
  PrintSettings& settings = printSettings();
  IniCommon::ReadPrintData(Yarb::SettingsFile, settings);
  settings.PrintItems.resize(s.ComputeOptions.size() + 1, 0);
  for (std::size_t i = 0; i < s.ComputeOptions.size(); ++i)
    settings.PrintItems[i + 1] = s.ComputeOptions[i] ? -1 : 0;
  runReport(this, "Results", true, titleOf(*BT_Compute), [&](PrintTarget& target) {
    MPrintData::ReportContext context = reportContext(settings);
    MPrintResults::PrintResults(target, context, s.Bsd, static_cast<std::int16_t>(s.SwbmOption), s.Results, s.Curves);
  });
}

void FM_Bsd::PrintResults()
{
  Yarb::State& s = Yarb::state();
  if (!GetOptionsAndCompute())
    return;
  if (s.ComputeOptions[3] && s.Bsd.NbCg == 0)
    s.ComputeOptions[3] = false;
  QApplication::processEvents();
  PrintSettings& settings = printSettings();
  IniCommon::ReadPrintData(Yarb::SettingsFile, settings);
  FM_Print dialog(settings, this);
  dialog.setObjectName("FM_Print");
  auto* chapters = dialog.findChild<QListWidget*>("LI_Print");
  dialog.AddChapter(QString::fromStdString(MPrintResults::ResultChapterTitle(0)), 0);
  for (int i = 1; i <= static_cast<int>(s.ComputeOptions.size()); ++i) {
    const std::string title = MPrintResults::ResultChapterTitle(i);
    if (title == "Cancel")
      break;
    if (!s.ComputeOptions[static_cast<std::size_t>(i - 1)])
      continue;
    dialog.AddChapter(QString::fromStdString(title), i);
    if (chapters)
      chapters->item(chapters->count() - 1)->setSelected(true);
  }
  dialog.setWindowTitle(titleOf(*BT_PrintRes));
  Yarb::showModal(dialog);
  settings.PrintItems.resize(7, 0);
  if (dialog.tag() == "Ok" || dialog.tag() == "Preview")
    runReport(this, "Results", dialog.tag() == "Preview", titleOf(*BT_Compute), [&](PrintTarget& target) {
      MPrintData::ReportContext context = reportContext(settings);
      MPrintResults::PrintResults(target, context, s.Bsd, static_cast<std::int16_t>(s.SwbmOption), s.Results, s.Curves);
    });
  IniCommon::WritePrintData(Yarb::SettingsFile, settings);
  Outils::MouseDefault();
}

void FM_Bsd::PrintData()
{
  Yarb::State& s = Yarb::state();
  QApplication::processEvents();
  if (!EnterTyped())
    return;
  PrintSettings& settings = printSettings();
  IniCommon::ReadPrintData(Yarb::SettingsFile, settings);
  Yarb::ReadForm(*this, s.Bsd);
  FM_Print dialog(settings, this);
  dialog.setObjectName("FM_Print");
  // The hopper-well chapter (7) is offered to dredgers only.
  const int last = FiBSD2000::IsDredger(s.Bsd) ? 1000 : 6;
  for (int i = 0; i <= last; ++i) {
    const std::string title = MPrintData::DataChapterTitle(i);
    if (title == "Cancel")
      break;
    dialog.AddChapter(QString::fromStdString(title), i);
  }
  dialog.setWindowTitle(titleOf(*BT_Print));
  Yarb::showModal(dialog);
  if (dialog.tag() == "Ok" || dialog.tag() == "Preview")
    runReport(this, "Basic ship data", dialog.tag() == "Preview", QString(), [&](PrintTarget& target) {
      MPrintData::ReportContext context = reportContext(settings);
      MPrintData::PrintBasicShipData(target, context, s.Bsd);
    });
  IniCommon::WritePrintData(Yarb::SettingsFile, settings);
  Outils::MouseDefault();
}

void FM_Bsd::ShowAbout()
{
  FM_About about(this);
  std::string title = SuiteProgram::state().Title;
  title += "\nv";
  title += Outils::FormatVersion();
  about.setTitle(QString::fromStdString(title));
  about.setIcon(windowIcon().pixmap(32, 32));
  Yarb::showModal(about);
}
