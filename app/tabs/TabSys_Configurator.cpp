/*
 * Empties a tab widget and fills it with the two standard pages; without a tab widget neither
 * method does anything.
 */
#include "TabSys_Configurator.h"

#include "TabSys_HtmlViewer.h"
#include "TabSys_Tracelet.h"

#include <QTabWidget>

void TabSys_Configurator::removeTabs()
{
  if (myTabWidget == nullptr)
    return;
  while (myTabWidget->count() > 0) {
    QWidget* page = myTabWidget->widget(0);
    // removeTab only detaches the page, so its pointer is fetched first and the page deleted by
    // hand.
    myTabWidget->removeTab(0);
    delete page;
  }
}

bool TabSys_Configurator::createTabs()
{
  if (myTabWidget == nullptr)
    return false;
  auto* sketcher = new TabSys_Tracelet(myTabWidget, QObject::tr("Sketcher 2D"));
  myTabWidget->addTab(sketcher, sketcher->caption());
  auto* viewer = new TabSys_HtmlViewer(myTabWidget, QObject::tr("Data Viewer"));
  myTabWidget->addTab(viewer, viewer->caption());
  myTabWidget->setCurrentIndex(0);
  return true;
}
