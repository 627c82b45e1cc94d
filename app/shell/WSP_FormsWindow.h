#pragma once
// The summary dock ("Summary Frame") on the right of the main window. Its
// viewer (WSP_FormsViewer) shows the summary page of the selected object and
// holds the legend of the colour view shown on the sketch. What the main
// window and the calculation need of it is here: emptying it and its width.
#include <QDockWidget>

class QMainWindow;
class QTextBrowser;
class WSP_FormsViewer;

class WSP_FormsWindow : public QDockWidget
{
  Q_OBJECT
public:
  explicit WSP_FormsWindow(QMainWindow* parent);
  ~WSP_FormsWindow() override;

  // The summary holds nothing that needs saving.
  bool canClose() const { return true; }
  // The blank page; false when there is no viewer.
  bool clear();
  // After a calculation: at least 40 % of the main window's width.
  void expandWidth();
  // When a project closes: 2/9 of the main window's width.
  void resetWidth();
  // The width last set by expandWidth or resetWidth (0 before).
  int fixedExtentWidth() const { return myFixedExtentWidth; }

  WSP_FormsViewer* getFormsViewer() const { return myViewer; }
  // The browser of the summary pages.
  QTextBrowser* viewer() const;

  // The page shown when no object is selected.
  static QString blankPage();

private:
  void setExtentWidth(int width);

  WSP_FormsViewer* myViewer;
  int myFixedExtentWidth = 0;
};
