#include "ShellTest.h"

#include "WSP_ActionGroup.h"

#include <QMenu>
#include <QMenuBar>

namespace {
// The visible entries of a menu, separators as "|", submenus by title.
std::vector<std::string> visibleEntries(const QMenu* menu)
{
  std::vector<std::string> entries;
  for (const QAction* entry : menu->actions()) {
    if (!entry->isVisible())
      continue;
    entries.push_back(entry->isSeparator() ? "|" : entry->text().toStdString());
  }
  return entries;
}

QMenu* menuBarMenu(QMainWindow* window, int index)
{
  return window->menuBar()->actions().at(index)->menu();
}
} // namespace

class MainWindowMenus : public ShellTest
{
};

TEST_F(MainWindowMenus, FileMenuShowsOnlyItsVisibleEntries)
{
  EXPECT_EQ(visibleEntries(menuBarMenu(window, 0)),
            (std::vector<std::string>{"&Open Ship Project...", "&Close Ship Project", "|", "Save HTML &As...", "Generate &Report", "|",
                                      "&Print", "|", "E&xit"}));
}
