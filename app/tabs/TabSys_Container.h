#pragma once
// The tab area in the middle of the main window: a tab widget whose pages are
// the application's large work views. For every new project the main window
// has it build a fresh "Sketcher 2D" and "Data Viewer" pair; closing the
// project removes them. A page that comes to the front is told to refresh.
#include <QWidget>

class QTabWidget;
class QVBoxLayout;
class TabSys_Tab;

class TabSys_Container : public QWidget
{
  Q_OBJECT
public:
  explicit TabSys_Container(QWidget* parent);
  ~TabSys_Container() override = default;

  // Replaces the pages by the standard pair, "Sketcher 2D" in front; logs
  // "Auto-configuration started" and "Auto-configuration completed". False
  // without a tab widget or when a page could not be made.
  bool autoConfigure();
  // Removes and deletes every page, first to last, asking none.
  void removeAllTabs();
  // False when a modified page refuses to close (after it was brought to the
  // front) or when there is no tab widget.
  bool canClose();
  // The page in front, or null.
  TabSys_Tab* currentTab() const;
  QTabWidget* tabWidget() const { return myTabWidget; }

public slots:
  void onCurrentChanged(QWidget* page);

private:
  QTabWidget* myTabWidget = nullptr;
  QVBoxLayout* myLayout = nullptr;
};
