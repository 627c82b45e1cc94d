// The report command of the main toolbar, in two halves that meet on the
// action bus: the report button (or the menu entry) asks the report dialog
// for the pages, which become the selection, and the options, which travel
// in the report action's query; decoding that action writes the report. The
// report action is recorded whichever way it was reached, so a replayed
// history or script writes the report again, without the dialog.
#include "ActMan_Action.h"
#include "ActMan_Manager.h"
#include "ActMan_Uri.h"
#include "ML_Tracklog.h"
#include "SM.h"
#include "SM_Tech_Section.h"
#include "SelMan_Manager.h"
#include "TextException.h"
#include "WSP_DlgReportConfig.h"
#include "WSP_MainWindowBase.h"
#include "WSP_Modal.h"
#include "WSP_ReportController.h"
#include "WSP_Toolbar.h"
#include "__mlException.h"

#include <QApplication>
#include <QFileInfo>
#include <QToolButton>

namespace {
// A switch of the options text: anything but "0" is on.
bool isOn(const ActMan_Uri::QueryItem& item)
{
  return item.second != "0";
}
} // namespace

QString& WSP_Toolbar::lastOutputFolder()
{
  static QString folder;
  return folder;
}

void WSP_Toolbar::generateReport_pressed()
{
  if (SM::SectionSet().empty()) {
    (ML::__mlException<ML::__mlError>() << "Cannot generate report: no section loaded").log();
    return;
  }
  if (SelMan_Manager::self()->selection.empty())
    ActMan_Manager::self()->actionStart(
        ActMan_Action(ActMan_Uri::scheme_select, *this, ActMan_Uri::toPath(**SM::SectionSet().begin()), "", "", ActMan_Action::FollowUp));

  WSP_DlgReportConfig dialog(myMainWindow, nullptr, true);
  dialog.setOutputFolder(lastOutputFolder());
  if (WSP_Modal::exec(dialog) != QDialog::Accepted) {
    ML_Tracklog::GetInstance()->AppendWarning("Report generation aborted", false);
    return;
  }
  const QString folder = dialog.outputFolder();
  lastOutputFolder() = folder;
  // A plain file of that name is no folder either.
  if (!QFileInfo(folder).isDir()) {
    ML_Tracklog::GetInstance()->AppendError("Invalid output folder for Report generation. Please select a valid folder.", false);
    return;
  }
  ML_Tracklog::GetInstance()->AppendInfo(("Generating report files in folder " + folder + "...").toStdString().c_str(), false);
  dialog.selectCheckedPages();
  const std::string options = dialog.optionsText();
  QToolButton* report = button(WSP_ToolbarButtons::GENERATEREPORT_BTN);
  if (report == nullptr)
    return;
  ActMan_Manager::self()->actionStart(
      ActMan_Action(ActMan_Uri::scheme_ui, *this, ActMan_Uri::toPath(*report), options, "", ActMan_Action::Statement));
}

void WSP_Toolbar::generateReport(const ActMan_Action& action)
{
  const ActMan_Uri::QueryVector items = ActMan_Uri::queryVector(action.query());
  if (items.size() != 7)
    throw ML::__mlException<ML::__mlError>() << "Invalid options for report generation:" << action.query();
  const QString folder = QString::fromStdString(ActMan_Uri::unescapeArg(items[3].second));

  QApplication::setOverrideCursor(Qt::WaitCursor);
  WSP_ReportController controller;
  try {
    if (isOn(items[0])) {
      controller.iacs = true;
      controller.iacsStrakes = isOn(items[4]);
      controller.iacsStiffeners = isOn(items[5]);
      controller.preview = isOn(items[6]);
      controller.writeIacsFiles(folder);
    } else {
      controller.compact = isOn(items[1]);
      controller.preview = isOn(items[2]);
      if (controller.compact)
        controller.writeCompactReport(folder);
      else
        controller.writeWebSitePages(folder);
    }
    ML_Tracklog::GetInstance()->AppendInfo("Generation of report completed.", false);
  } catch (const TextException& error) {
    ML_Tracklog::GetInstance()->AppendError(error.text().c_str(), false);
    ML_Tracklog::GetInstance()->AppendError("Generation of report aborted", false);
  }
  SelMan_Manager::self()->reset();
  QApplication::restoreOverrideCursor();
}
