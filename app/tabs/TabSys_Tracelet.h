#pragma once
// The "Sketcher 2D" page: the section sketch with one view per view id
// (KVB_ViewType.h). It listens to the action bus and carries out the
// commands of the main toolbar and of the main window's menus that concern
// the sketch: which view is shown, zoom, half or full section, printing, and
// re-fitting the drawing when a section has been opened. Its 47 views are
// drawn by the builders of app/views; a check or result view is shown with
// its colour map (SK2D_ColorScaleManager), which also replaces the colour-map
// legend (SK2D_ColorMapLegend).
#include "TabSys_Tab.h"

class ActMan_Action;
class QAction;
class SK2D_Sketch;
enum class WSP_ToolbarButton;

class TabSys_Tracelet : public TabSys_Tab
{
  Q_OBJECT
public:
  TabSys_Tracelet(QWidget* parent, const QString& caption);
  ~TabSys_Tracelet() override;

  bool isModified() override { return false; }
  bool canClose() override { return false; }
  void refresh() override {}
  bool newDocument() override { return false; }
  bool openDocument(const QString&) override { return false; }
  bool saveDocument(const QString&) override { return false; }
  bool saveDocumentAs(const QString&) override { return false; }
  bool printDocument() override { return false; }
  bool closeDocument() override { return false; }
  bool undo() override { return false; }
  bool redo() override { return false; }
  bool setOption(const QString&) override { return false; }

  SK2D_Sketch* sketch() const { return mySketch; }
  // The view shown, -1 before the first.
  int currentViewId() const;
  // After a rule run, whole or stopped: the view shown is drawn afresh from
  // the results, as a program started afresh would draw it after the same
  // run (its colour map, or the ultimate-strength view rebuilt).
  void followRun();

public slots:
  void onActionSignalled(const ActMan_Action& action);

private:
  void init();
  void createViews();
  void deleteViews();
  // The toolbar's buttons and the main window's entries through one table
  // each, a row per command the sketch reacts to.
  void decodeAction(const ActMan_Action& action);
  void reactToButton(WSP_ToolbarButton button, const ActMan_Action& action);
  void reactToEntry(const QAction& entry, const ActMan_Action& action);
  // Prints the view shown while the page is in front, else says why not.
  void printSketch(const ActMan_Action& action);
  void selectView(int viewId);
  void showColorMap(int viewId);
  void onColorMapSelected(const ActMan_Action& action);
  void clearSelection();
  void showUltStrengthZones();

  SK2D_Sketch* mySketch = nullptr;
};
