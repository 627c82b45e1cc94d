// The main window's menus, toolbar and status strip, its refresh, the save
// commands and the calculation.
#include "FM_Main.h"

#include "DLL_GrKesp.h"
#include "DaririvProgram.h"
#include "DatabaseError.h"
#include "FIke2.h"
#include "FM_Save.h"
#include "FM_SelSec.h"
#include "FM_Status.h"
#include "FiBSD2000.h"
#include "MHyperShared.h"
#include "MainWindowMenus.h"
#include "SuiteProgram.h"
#include "TorModelMethods.h"
#include "TorRunHvr.h"
#include "ZqToolbar.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>

namespace Daririv {

FM_Main::FM_Main(QWidget* parent) : QMainWindow(parent)
{
  setObjectName(QStringLiteral("FM_Main"));
  client = new QWidget(this);
  client->setObjectName(QStringLiteral("client"));
  setCentralWidget(client);
  buildMenus();
  SS_Objects = MainWindowMenus::AddToolbar(this, "SS_Objects", {{"Run calculation", "Run calculation"}});
  SS_Objects->setWindowTitle(QStringLiteral("Objects"));
  connect(SS_Objects, &ZqToolbar::buttonClicked, this, &FM_Main::SS_Objects_Click);
  buildStatusLine();
  resize(1200, 800);
  PAN_yz->clear();
  PAN_Object->clear();
  PAN_Help->clear();
  MHyperShared::SetChangeHandler([this] { showMainWindowLines(); });
  showMainWindowLines();
}

FM_Main::~FM_Main()
{
  MHyperShared::SetChangeHandler({});
}

std::function<bool(ProgramState&, NumUtil::WindowHandle)>& FM_Main::RunFunction()
{
  static std::function<bool(ProgramState&, NumUtil::WindowHandle)> run = [](ProgramState& state, NumUtil::WindowHandle window) {
    return TorRunHvr::RunDaririv(state, window);
  };
  return run;
}

void FM_Main::buildMenus()
{
  QMenuBar* bar = menuBar();
  MainWindowMenus::AddMenu(bar, ME_File, "ME_File", "&File");
  connect(MainWindowMenus::AddItem(ME_File, ME_Load, "ME_Load", "&Open...", QKeySequence(QStringLiteral("Ctrl+O"))), &QAction::triggered,
          this, &FM_Main::ME_Load_Click);
  connect(MainWindowMenus::AddItem(ME_File, ME_Save, "ME_Save", "&Save...", QKeySequence(QStringLiteral("Ctrl+S"))), &QAction::triggered,
          this, &FM_Main::ME_Save_Click);
  ME_File->addSeparator();
  connect(MainWindowMenus::AddItem(ME_File, ME_Quit, "ME_Quit", "&Quit", QKeySequence(QStringLiteral("Ctrl+Q"))), &QAction::triggered, this,
          &FM_Main::ME_Quit_Click);
}

void FM_Main::buildStatusLine()
{
  MainWindowMenus::AddStatusLine(this, "PAN_State",
                                 {{&PAN_yz, "PAN_yz", 75}, {&PAN_Object, "PAN_Object", 110}, {&PAN_Help, "PAN_Help", 260}}, CB_Error, 300);
}

// The status text, the hint and the message list of the shared modules, as
// they change.
void FM_Main::showMainWindowLines()
{
  const MHyperShared::MainWindowLines& lines = MHyperShared::mainWindow();
  PAN_Help->setText(QString::fromStdString(lines.Status));
  PAN_Object->setText(QString::fromStdString(lines.Hint));
  MainWindowMenus::ShowMessages(*CB_Error);
}

void FM_Main::RefreshAll()
{
  ProgramState& state = program();
  if (!state.SectionsComputed) {
    // The list shows the messages of the last computation only.
    MHyperShared::TraceMessage(0);
    TorMethod::ComputeSections(state);
  }
  RefreshMenuToolBar();
  UpdateMainCaption();
}

void FM_Main::RefreshMenuToolBar()
{
  const bool kept = myUpdating;
  myUpdating = true;
  ProgramState& state = program();
  SS_Objects->setEnabled(FiBSD2000::IsBsdComplete(state.Bsd));
  DaririvModel& model = state.Model;
  const std::int16_t holds = SuiteList::upperBound(model.Holds);
  if (holds > 0 && model.CurrentHold == 0)
    model.CurrentHold = 1;
  SS_Objects->setBtnEnabled(0, model.CurrentHold >= 1 && model.CurrentHold <= holds);
  myUpdating = kept;
}

void FM_Main::UpdateMainCaption()
{
  const ProgramState& state = program();
  std::string caption = SuiteProgram::state().Title + " - " + state.Model.Name;
  if (!state.UndoText.empty())
    caption += " *";
  setWindowTitle(QString::fromStdString(caption));
}

void FM_Main::SS_Objects_Click(int index)
{
  if (myUpdating)
    return;
  if (index == 0)
    RunCalculation();
}

void FM_Main::RunCalculation()
{
  ProgramState& state = program();
  FM_Status dialog([&state](NumUtil::WindowHandle window) { return RunFunction() ? RunFunction()(state, window) : false; }, this);
  showModal(dialog);
  RefreshAll();
}

bool FM_Main::AskSave(bool showNo, bool& withResults, QString& answer, int& item)
{
  ProgramState& state = program();
  // A model not yet in the database goes after its last item.
  item = state.ItemNumber > 0 ? state.ItemNumber : FIke2::CountItems(state.DatabasePath) + 1;
  FM_Save dialog(this);
  dialog.Load(state.Model.Name, state.DatabasePath, item, state.Model.HasResults != SuiteFalse, showNo);
  showModal(dialog);
  withResults = dialog.includeResults();
  answer = dialog.answer();
  return answer != QLatin1String("Cancel");
}

bool FM_Main::SaveModel(int item, bool withResults)
{
  ProgramState& state = program();
  std::string saved;
  try {
    saved = FIke2::SaveDaririv(state.DatabasePath, state.Model, item, config().BakFile != 0, withResults);
  } catch (const DatabaseError& failure) {
    DLL_GrKesp::ShowErrorRes(std::string(failure.what()));
    return false;
  }
  if (saved.empty())
    return false;
  // "Save DB as..." may have chosen another file; the model lives there now.
  state.DatabasePath = saved;
  state.ItemNumber = item;
  state.UndoText.clear();
  state.ResultsUnsaved = false;
  return true;
}

void FM_Main::ME_Save_Click()
{
  bool withResults = false;
  QString answer;
  int item = 0;
  if (!AskSave(false, withResults, answer, item))
    return;
  SaveModel(item, withResults);
  RefreshAll();
}

bool FM_Main::QuerySave()
{
  ProgramState& state = program();
  if (state.UndoText.empty() && !state.ResultsUnsaved)
    return true;
  bool withResults = false;
  QString answer;
  int item = 0;
  if (!AskSave(true, withResults, answer, item))
    return false;
  if (answer == QLatin1String("Ok"))
    // A save that failed keeps the model: nothing is lost by going on.
    return SaveModel(item, withResults);
  state.UndoText.clear();
  state.ResultsUnsaved = false;
  return true;
}

void FM_Main::ME_Load_Click()
{
  if (!QuerySave())
    return;
  ProgramState& state = program();
  FM_SelSec chooser(state.DatabasePath, ItemDaririv, this);
  chooser.setWindowTitle(QStringLiteral("Open Daririv Model"));
  chooser.OP_Preview->setChecked(false);
  showModal(chooser);
  const QString tag = chooser.tag();
  bool number = false;
  const int item = tag.toInt(&number);
  if (tag == QLatin1String("Cancel") || !number)
    return;
  try {
    // A model not found leaves an empty model under the chosen number.
    FIke2::ReadDaririv(state.DatabasePath, item, state.Model);
  } catch (const DatabaseError& failure) {
    // An item that does not read changes nothing.
    DLL_GrKesp::ShowErrorRes(std::string(failure.what()));
    return;
  }
  state.ItemNumber = item;
  state.UndoText.clear();
  state.SectionsComputed = false;
  state.RunOutputValid = false;
  state.ResultsUnsaved = false;
  RefreshAll();
}

void FM_Main::ME_Quit_Click()
{
  close();
}

void FM_Main::closeEvent(QCloseEvent* event)
{
  if (!myClosingForTest && !QuerySave()) {
    event->ignore();
    return;
  }
  event->accept();
  if (!myClosingForTest)
    SuiteProgram::EndProgram();
}

} // namespace Daririv
