#pragma once
// The inside of the summary dock: a browser showing the "Summary" page of the
// object selected last (the "Results Window" page when nothing is), below it
// the pressure control panel or the stiffener's ultimate-strength plot (at
// most one of each, made on request, children of the viewer), and the
// legend of the colour view shown on the sketch, which it owns. The colour
// views hand it their legend with setColorMap after deleting the previous
// one with deleteColorMap; while it is held, the legend's page answers under
// its name ("COLOR_MAP").
#include <QSplitter>

#include <memory>
#include <string>

class ActMan_Action;
class Graph_UltLongStiff;
class HtmlRes_ColorMap;
class QTextBrowser;
class QUrl;
class WSP_ControlPanel;
class QAction;
class WSP_MainWindowBase;
enum class WSP_ToolbarButton;

class WSP_FormsViewer : public QSplitter
{
  Q_OBJECT
public:
  explicit WSP_FormsViewer(QWidget* parent);
  ~WSP_FormsViewer() override;

  // Empties the browser and drops the panes.
  void clear();
  // The "Results Window" page.
  void reset();

  // Takes the legend (null: deletes the held one). A second legend while
  // one is held is refused with the fatal "Invalid color map state".
  void setColorMap(HtmlRes_ColorMap* colorMap);
  void deleteColorMap();
  HtmlRes_ColorMap* colorMap() const { return myColorMap.get(); }

  // The panes below the summary page, made on the first request.
  WSP_ControlPanel* getControlPanel();
  void deleteControlPanel();
  bool hasControlPanel() const { return myControlPanel != nullptr; }
  Graph_UltLongStiff* getGraphUltLongStiff();
  void deleteGraphUltLongStiff();
  bool hasGraphUltLongStiff() const { return myGraphUltLongStiff != nullptr; }

  void onSelectionUpdated();
  // The toolbar's buttons and the main window's entries through one table
  // each, a row per command the frame reacts to.
  void decodeAction(const ActMan_Action& action);

  QTextBrowser* browser() const { return myBrowser; }
  static QString resultsWindowPage();

public slots:
  void onActionSignalled(const ActMan_Action& action);
  void onFormsViewerLinkClicked(const QString& link);

private:
  void reactToButton(WSP_ToolbarButton button);
  void reactToEntry(const WSP_MainWindowBase& window, const QAction& entry, const ActMan_Action& action);
  void showSectionSummary(const std::string& path);

  QTextBrowser* myBrowser;
  WSP_ControlPanel* myControlPanel = nullptr;
  Graph_UltLongStiff* myGraphUltLongStiff = nullptr;
  std::unique_ptr<HtmlRes_ColorMap> myColorMap;
};
