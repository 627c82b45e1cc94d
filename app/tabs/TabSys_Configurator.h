#pragma once
// Removes the pages of a tab widget and creates the application's standard
// pages; lives for one configuration.
class QTabWidget;

class TabSys_Configurator
{
public:
  explicit TabSys_Configurator(QTabWidget* tabWidget) : myTabWidget(tabWidget) {}
  virtual ~TabSys_Configurator() = default;
  TabSys_Configurator(const TabSys_Configurator&) = delete;
  TabSys_Configurator& operator=(const TabSys_Configurator&) = delete;

  void removeTabs();
  // "Sketcher 2D" then "Data Viewer", the first in front; false when a page
  // could not be made (those made before stay).
  bool createTabs();

private:
  QTabWidget* myTabWidget;
};
