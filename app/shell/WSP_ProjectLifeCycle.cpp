#include "WSP_ProjectLifeCycle.h"

#include "ActMan_Action.h"
#include "ActMan_Manager.h"
#include "ActMan_Uri.h"
#include "Filter_KE2.h"
#include "Graph_UltimateStrength.h"
#include "GuiTextException.h"
#include "KE2_ImportMessage.h"
#include "KE2_SectionCatalogue.h"
#include "ML_Tracklog.h"
#include "SM.h"
#include "SM_RegistryStash.h"
#include "SM_Tech_Section.h"
#include "SM_Tech_Ship.h"
#include "SelMan_Manager.h"
#include "TabSys_Container.h"
#include "TextException.h"
#include "WSP_ComputeScope.h"
#include "WSP_FormsWindow.h"
#include "WSP_MainWindowBase.h"
#include "WSP_MessageWindow.h"
#include "WSP_Program.h"
#include "WinPrompts.h"
#include "__mlException.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QTreeWidget>
#include <memory>

namespace {
using WSP_Program::info;

// The text of a query item after its first "=" up to its second (the whole
// rest when there is only one); the key is not looked at.
std::string itemValue(const std::string& item)
{
  const std::size_t first = item.find('=');
  if (first == std::string::npos)
    return std::string();
  const std::size_t second = item.find('=', first + 1);
  return item.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
}

// Whether the ";" at `pos` ends an escape of the file name ("&sc;", "&hs;",
// ...): such a ";" belongs to the name and does not end the item.
bool endsEscape(const std::string& query, std::size_t start, std::size_t pos)
{
  const std::size_t amp = query.rfind('&', pos);
  return amp != std::string::npos && amp >= start && ActMan_Uri::unescapeArg(query.substr(amp, pos - amp + 1)).size() == 1;
}

std::vector<std::string> nonEmptyItems(const std::string& query)
{
  std::vector<std::string> items;
  std::size_t start = 0;
  while (start <= query.size()) {
    std::size_t end = query.find(';', start);
    while (end != std::string::npos && endsEscape(query, start, end))
      end = query.find(';', end + 1);
    const std::string item = query.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (!item.empty())
      items.push_back(item);
    if (end == std::string::npos)
      break;
    start = end + 1;
  }
  return items;
}

// A decimal section id; text that is no number gives 0.
std::uint32_t sectionNumber(const std::string& text)
{
  bool ok = false;
  const unsigned id = QString::fromStdString(text).toUInt(&ok);
  return ok ? id : 0;
}
} // namespace

WSP_ProjectLifeCycle::WSP_ProjectLifeCycle(WSP_MainWindowBase& window) : myWindow(window) {}

WSP_ProjectLifeCycle::~WSP_ProjectLifeCycle()
{
  replaceShip(nullptr);
}

void WSP_ProjectLifeCycle::replaceShip(std::unique_ptr<SM_Tech_Ship> ship)
{
  // The program's pointer never names a ship already deleted.
  WSP_Program::state().currentShip = ship.get();
  myShip = std::move(ship);
}

std::string WSP_ProjectLifeCycle::loadQuery(const std::string& fileName, unsigned long sectionId)
{
  return "fileName=" + ActMan_Uri::escapeArg(fileName) + ";sectionId=" + std::to_string(sectionId);
}

void WSP_ProjectLifeCycle::closeShipProject(const ActMan_Action& action, bool keepMessages)
{
  const bool exiting = myWindow.action("m_acFileExit") != nullptr && action.path() == ActMan_Uri::toPath(*myWindow.action("m_acFileExit"));
  if (!exiting && !myWindow.canCloseProject())
    return;
  if (WSP_MessageWindow* messages = myWindow.getMessageWindow()) {
    if (!keepMessages)
      messages->clear();
    messages->resetHeight();
  }
  info("Removing existing project...");
  myWindow.clearCompartmBoundariesActionGrp();
  if (TabSys_Container* tabs = myWindow.getTabContainer())
    tabs->removeAllTabs();
  if (WSP_FormsWindow* forms = myWindow.getFormsWindow()) {
    forms->clear();
    forms->resetWidth();
  }
  // A graph window holds the figures of the project it was opened on: left
  // open, it would show them as those of the next one.
  for (Graph_UltimateStrength* graph : myWindow.findChildren<Graph_UltimateStrength*>())
    delete graph;
  SelMan_Manager::self()->reset();
  replaceShip(nullptr);
  WSP_Program::state().projectFile.clear();
  SM::clean();
  myWindow.disableAllCheckViews();
  myWindow.disableAllResultViews();
  myWindow.EnableNavCtrlButtons(false);
  myWindow.setWindowTitle(WSP_MainWindowBase::plainCaption());
  info("Project removed");
}

void WSP_ProjectLifeCycle::newShipProject(const ActMan_Action& action, bool keepMessages)
{
  if (!myWindow.canCloseProject() || myWindow.getTabContainer() == nullptr)
    return;
  closeShipProject(action, keepMessages);
  replaceShip(std::make_unique<SM_Tech_Ship>());
  try {
    myWindow.getTabContainer()->autoConfigure();
    myWindow.setWindowTitle(WSP_MainWindowBase::plainCaption());
  } catch (const GuiTextException& error) {
    throw GuiTextException(error.text() + "\n Construction of a new document failed!");
  }
}

void WSP_ProjectLifeCycle::loadData(const ActMan_Action& action)
{
  const std::string query = action.query();
  if (query.empty())
    return;
  const std::vector<std::string> items = nonEmptyItems(query);
  if (items.size() != 2)
    throw ML::__mlException<ML::__mlError>() << "Filename and section ID are not correctly specified in '" << action.uri() << "'";
  const std::string fileName = ActMan_Uri::unescapeArg(itemValue(items[0]));
  const std::string sectionId = itemValue(items[1]);
  if (fileName.empty())
    throw ML::__mlException<ML::__mlError>() << "No File Name Specified - Load operation aborted";
  if (sectionId.empty())
    throw ML::__mlException<ML::__mlError>() << "No Section ID Specified - Load operation aborted";

  // A tab that refuses to close keeps its project: nothing is read into it.
  if (!myWindow.canCloseProject() || myWindow.getTabContainer() == nullptr)
    return;
  QTreeWidgetItem* lastOldMessage = lastMessage();
  info("Loading data...");
  QApplication::setOverrideCursor(Qt::WaitCursor);

  // The section is read into a registry of its own while the open project,
  // with its results, views and graphs, waits aside untouched: a file that
  // cannot be loaded leaves the project exactly as it was.
  const std::uint32_t id = sectionNumber(sectionId);
  auto ship = std::make_unique<SM_Tech_Ship>();
  SM_RegistryStash openProject;
  openProject.swap();
  const auto putProjectBack = [&openProject] {
    SM::clean();
    openProject.swap();
    QApplication::restoreOverrideCursor();
  };
  try {
    Filter_KE2 filter(fileName, ship.get());
    WSP_ComputeScope computing;
    filter.Load(id);
  } catch (const GuiTextException& error) {
    putProjectBack();
    ML_Tracklog::GetInstance()->AppendError(error.what(), false);
    ML_Tracklog::GetInstance()->AppendError("The data cannot be loaded.", false);
    keepOrMakeProject(action);
    return;
  } catch (const TextException& error) {
    putProjectBack();
    const std::string message = KE2_ImportMessage::describe(error, fileName, id) + " --- The data cannot be loaded.";
    ML_Tracklog::GetInstance()->AppendFatal(message.c_str(), false);
    keepOrMakeProject(action);
    return;
  } catch (...) {
    putProjectBack();
    throw;
  }

  // Loaded: the new section waits aside while the old project closes.
  SM_RegistryStash loaded;
  loaded.swap();
  openProject.swap();
  QApplication::restoreOverrideCursor();
  if (!myWindow.canCloseProject())
    return; // the open project stays; the section read goes with `loaded`
  dropMessagesUpTo(lastOldMessage);
  newShipProject(action, true);
  loaded.swap();
  replaceShip(std::move(ship));

  SM_Tech_Section* section = SM::SectionSet().empty() ? nullptr : *SM::SectionSet().begin();
  const bool symmetric = section != nullptr && section->getProperties().myFlag == 0;
  const ActMan_Action halfView(ActMan_Uri::scheme_ui, myWindow, ActMan_Uri::toPath(*myWindow.action("m_acViewHalfModel")),
                               toNestedQueryArg("status", symmetric ? "on" : "off"), "", ActMan_Action::Statement);
  myWindow.decodeViewHalfModel(halfView);
  info(symmetric ? "Visualizing half section (symmetric section)" : "Visualizing full section (asymmetric section)");

  myWindow.setWindowTitle(QString("%1 v%2 - %3").arg(WSP_Program::ProductName, WSP_Program::Version, QFile::decodeName(fileName.c_str())));
  WSP_Program::state().projectFile = fileName;
  myWindow.enableAllCheckViews();
  myWindow.UpdateNavCtrlButtons();
  info("Data successfully loaded");

  ActMan_Manager* bus = ActMan_Manager::self();
  bus->actionStart(ActMan_Action(ActMan_Uri::scheme_ui, myWindow, action.path(), "", "", ActMan_Action::FollowUp));
  if (section != nullptr)
    bus->actionStart(ActMan_Action(ActMan_Uri::scheme_select, myWindow, ActMan_Uri::toPath(*section), "", ActMan_Uri::toFragmentData(),
                                   ActMan_Action::FollowUp));
}

void WSP_ProjectLifeCycle::keepOrMakeProject(const ActMan_Action& action)
{
  // With no project to keep (an open at start-up), the failed load ends in
  // an empty one, as File New makes it.
  if (WSP_Program::currentShip() == nullptr)
    newShipProject(action, true);
  // A script goes no further: its next commands were meant for the section
  // it could not load, not for the project that stayed open.
  if (ActMan_Manager::self()->history.isReplaying())
    throw ML::__mlException<ML::__mlError>() << "The script stops here: the section it opens could not be loaded";
}

QTreeWidgetItem* WSP_ProjectLifeCycle::lastMessage() const
{
  const WSP_MessageWindow* messages = myWindow.getMessageWindow();
  if (messages == nullptr || messages->list()->topLevelItemCount() == 0)
    return nullptr;
  return messages->list()->topLevelItem(messages->list()->topLevelItemCount() - 1);
}

void WSP_ProjectLifeCycle::dropMessagesUpTo(QTreeWidgetItem* last)
{
  WSP_MessageWindow* messages = myWindow.getMessageWindow();
  if (messages == nullptr || last == nullptr)
    return;
  // The rows of the project being closed go; those of the load stay. A row
  // the list has already dropped (it keeps a bounded number) is gone anyway.
  QTreeWidget* list = messages->list();
  const int index = list->indexOfTopLevelItem(last);
  for (int i = 0; i <= index; ++i)
    delete list->takeTopLevelItem(0);
}

std::string WSP_ProjectLifeCycle::askLoadQuery()
{
  static const std::string startDirectory; // the process's current folder
  const std::optional<std::string> chosen = WinPrompts::file({"ke2", "KE2 files|*.ke2|All files|*.*", startDirectory, "Load Data", 0});
  if (!chosen || chosen->empty())
    return std::string();
  const std::string& fileName = *chosen;

  // A database may hold several sections; the user picks one. A file whose
  // items cannot be read goes to the import, which says what is wrong.
  unsigned long sectionId = 1;
  std::vector<KE2_SectionItem> sections;
  try {
    sections = KE2_SectionCatalogue::sectionItems(fileName);
  } catch (const TextException&) {
  }
  if (sections.size() > 1) {
    WinPrompts::Choice choice{"Open Ship Project", "Section to open:", {}, 0};
    for (const KE2_SectionItem& item : sections)
      choice.items.push_back(std::to_string(item.number) + " - " + item.name);
    const std::optional<int> index = WinPrompts::choose(choice);
    if (!index)
      return std::string();
    sectionId = sections[static_cast<std::size_t>(*index)].number;
  } else if (sections.size() == 1) {
    sectionId = sections.front().number;
  }
  return loadQuery(fileName, sectionId);
}
