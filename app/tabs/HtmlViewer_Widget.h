#pragma once
// The browser of the "Data Viewer" tab: it owns the page resources of the
// data viewer, shows the page of the object selected last and of the
// section-wide buttons, and saves and prints the page it shows. The page is
// composed when the selection changes and reaches the screen while the tab
// is in front (at once, or when the tab comes to the front).
#include "HtmlViewer_Browser.h"

#include <memory>
#include <string>
#include <vector>

class ActMan_Action;
class HtmlMan_Resource;
class QUrl;
enum class WSP_ToolbarButton;

class HtmlViewer_Widget : public HtmlViewer_Browser
{
  Q_OBJECT
public:
  HtmlViewer_Widget(QWidget* parent, const char* name);
  ~HtmlViewer_Widget() override;

  void createResources();
  // The "No Data Loaded" page, shown if the tab is in front.
  void clear();
  void removeDocument();
  void newDocument();
  // Logs "Save function is not yet implemented": the viewer holds no data
  // of its own.
  void save();
  // Writes the pending page to the file the action's query names, through a
  // temporary file and a rename, in the encoding the page declares
  // (windows-1252; characters it lacks as character references). A failure
  // is reported in the message window; false then.
  bool saveHtml(const ActMan_Action& action);
  void printDataTables();
  void onSelectionUpdated();
  // The toolbar's buttons and the main window's entries through one table
  // each, a row per command the viewer reacts to.
  void decodeAction(const ActMan_Action& action);
  // Sets the pending page as the browser's text when the tab is in front.
  void refreshIfCurrent();

  bool isModified() const { return myModified; }
  void setModified(bool modified) { myModified = modified; }
  const QString& pendingPage() const { return myPendingPage; }

  static QString noDataLoadedPage();

signals:
  // A link of the page was followed: its target as written in the page.
  void linkClicked(const QString& link);

public slots:
  void onActionSignalled(const ActMan_Action& action);

private:
  void onAnchorClicked(const QUrl& url);
  void showPath(const std::string& path);
  void showPageOf(WSP_ToolbarButton button);

  QString myPendingPage;
  bool myModified = false;
  std::vector<std::unique_ptr<HtmlMan_Resource>> myResources;
};
