/*
 * Two helpers of the test fixture: one reads the message window back as pairs of text, the other
 * opens the example database through an action on the bus.
 */
#include "ShellTest.h"

#include "ActMan_Uri.h"
#include "WSP_MessageWindow.h"
#include "WSP_ProjectLifeCycle.h"

std::vector<std::pair<std::string, std::string>> ShellTest::messageRows() const
{
  std::vector<std::pair<std::string, std::string>> rows;
  QTreeWidget* list = window->getMessageWindow()->list();
  // Only top-level items become rows; items nested below them are left out.
  for (int i = 0; i < list->topLevelItemCount(); ++i)
    rows.emplace_back(list->topLevelItem(i)->text(0).toStdString(), list->topLevelItem(i)->text(1).toStdString());
  return rows;
}

void ShellTest::loadExample(unsigned sectionId)
{
  ActMan_Manager::self()->actionStart(ActMan_Action(ActMan_Uri::scheme_ui, *window, "QAction/m_acFileOpen",
                                                    WSP_ProjectLifeCycle::loadQuery(exampleDatabase(), sectionId), "",
                                                    ActMan_Action::Statement));
}
