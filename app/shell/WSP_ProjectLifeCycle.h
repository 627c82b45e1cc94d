#pragma once
// The project of the main window: one ship of the section model holding the
// one section read from a section input file. Closing the project, making an
// empty one and loading a section into a new one arrive as decoded "ui:"
// actions (File Close, File New, File Open); the start-up reaches the same
// operations with its automatic open or new project.
//
// A load action carries its file and section in its query,
// "fileName=<file>;sectionId=<id>", the file name escaped as
// ActMan_Uri::escapeArg does (a name written without escapes reads back
// unchanged), so that the history and scripts repeat the load without a
// dialog.
#include <memory>
#include <string>

class ActMan_Action;
class QTreeWidgetItem;
class SM_Tech_Ship;
class WSP_MainWindowBase;

class WSP_ProjectLifeCycle
{
public:
  explicit WSP_ProjectLifeCycle(WSP_MainWindowBase& window);
  ~WSP_ProjectLifeCycle();
  WSP_ProjectLifeCycle(const WSP_ProjectLifeCycle&) = delete;
  WSP_ProjectLifeCycle& operator=(const WSP_ProjectLifeCycle&) = delete;

  // Closes the current project: the message list emptied (unless kept), the
  // compartment entries, tabs, summary and selection cleared, the ship
  // deleted and the model emptied, the check and result menus and the
  // navigation buttons disabled, the plain caption. Unless the action is the
  // program's exit, nothing happens when a tab or the summary refuses to
  // close.
  void closeShipProject(const ActMan_Action& action, bool keepMessages = false);
  // Replaces the current project by an empty ship with fresh tabs.
  void newShipProject(const ActMan_Action& action, bool keepMessages = false);
  // Replaces the current project by one holding the section the query names.
  // The section is read first, beside the open project; only once it has
  // loaded does the open project close. A file that cannot be loaded is
  // logged as a fatal error naming the file, the line and what is wrong, and
  // leaves the open project, its views, results and graphs as they were.
  void loadData(const ActMan_Action& action);

  // File Open: asks for the section input file and, when it holds more than
  // one section item, which item to open; the query of the load action, or
  // an empty text when the user cancelled.
  std::string askLoadQuery();

  // The query "fileName=<escaped file>;sectionId=<id>".
  static std::string loadQuery(const std::string& fileName, unsigned long sectionId);

  // The project's ship, the one this life cycle owns and the program shares
  // (WSP_Program::currentShip); null while there is no project.
  SM_Tech_Ship* ship() const { return myShip.get(); }
  // Makes `ship` the project's ship; the one it replaces is deleted. This is
  // the one place a ship is deleted: closing a project, loading a section and
  // shutting the program down all come here. The model registry is not
  // touched.
  void replaceShip(std::unique_ptr<SM_Tech_Ship> ship);

private:
  // After a failed load: an empty project when there was none to keep.
  void keepOrMakeProject(const ActMan_Action& action);
  // The message window's newest row, or null.
  QTreeWidgetItem* lastMessage() const;
  // Removes the rows up to and including `last`.
  void dropMessagesUpTo(QTreeWidgetItem* last);

  WSP_MainWindowBase& myWindow;
  std::unique_ptr<SM_Tech_Ship> myShip;
};
