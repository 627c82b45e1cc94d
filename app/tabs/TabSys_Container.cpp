/*
 * Hosts the work pages in a tab widget and passes on to them what concerns all pages. Building and
 * removing pages is left to a short-lived TabSys_Configurator, while a change of the front page
 * leads to that page's refresh. Closing is decided page by page, and the first refusal ends the
 * round.
 */
#include "TabSys_Container.h"

#include "ML_Tracklog.h"
#include "TabSys_Configurator.h"
#include "TabSys_Tab.h"

#include <QTabWidget>
#include <QVBoxLayout>

TabSys_Container::TabSys_Container(QWidget* parent) : QWidget(parent)
{
  setObjectName("TabSys_Container");
  myTabWidget = new QTabWidget(this);
  myTabWidget->setObjectName("tabWidget");
  myLayout = new QVBoxLayout(this);
  myLayout->setContentsMargins(1, 1, 1, 1);
  myLayout->setSpacing(1);
  myLayout->addWidget(myTabWidget, 0);
  // The signal carries an index, the slot wants the page. When the last page goes the index is -1,
  // widget() gives null and the cast in onCurrentChanged skips the refresh.
  connect(myTabWidget, &QTabWidget::currentChanged, this, [this](int index) { onCurrentChanged(myTabWidget->widget(index)); });
}

bool TabSys_Container::autoConfigure()
{
  if (myTabWidget == nullptr)
    return false;
  ML_Tracklog::GetInstance()->AppendInfo("Auto-configuration started", false);
  TabSys_Configurator configurator(myTabWidget);
  configurator.removeTabs();
  const bool created = configurator.createTabs();
  ML_Tracklog::GetInstance()->AppendInfo("Auto-configuration completed", false);
  return created;
}

void TabSys_Container::removeAllTabs()
{
  if (myTabWidget == nullptr)
    return;
  TabSys_Configurator(myTabWidget).removeTabs();
}

bool TabSys_Container::canClose()
{
  if (myTabWidget == nullptr)
    return false;
  const int count = myTabWidget->count();
  for (int index = 0; index < count; ++index) {
    auto* page = qobject_cast<TabSys_Tab*>(myTabWidget->widget(index));
    if (page == nullptr || !page->isModified())
      continue;
    // Brought forward before being asked, so the user sees which page holds up the closing.
    myTabWidget->setCurrentIndex(index);
    if (!page->canClose())
      return false;
  }
  return true;
}

TabSys_Tab* TabSys_Container::currentTab() const
{
  return myTabWidget == nullptr ? nullptr : qobject_cast<TabSys_Tab*>(myTabWidget->currentWidget());
}

void TabSys_Container::onCurrentChanged(QWidget* page)
{
  if (auto* tab = qobject_cast<TabSys_Tab*>(page))
    tab->refresh();
}
