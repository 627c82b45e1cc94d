#pragma once
// A page of the main window's tab area: a main-window-like widget (it may
// carry its own central widget, toolbars and docks) with a caption, the text
// of its tab, and the document operations every page answers. The pages are
// the "Sketcher 2D" page (TabSys_Tracelet) and the "Data Viewer" page
// (TabSys_HtmlViewer).
#include <QIcon>
#include <QMainWindow>
#include <QString>

class TabSys_Tab : public QMainWindow
{
  Q_OBJECT
public:
  TabSys_Tab(QWidget* parent, const QString& caption);
  ~TabSys_Tab() override = default;

  // True when the page holds changes that closing would lose.
  virtual bool isModified() = 0;
  // Asked only of a modified page brought to the front: may it close?
  virtual bool canClose() = 0;
  // The page has come to the front: bring its display up to date.
  virtual void refresh() = 0;
  // Document operations; true when done.
  virtual bool newDocument() = 0;
  virtual bool openDocument(const QString& name) = 0;
  virtual bool saveDocument(const QString& name) = 0;
  virtual bool saveDocumentAs(const QString& name) = 0;
  virtual bool printDocument() = 0;
  virtual bool closeDocument() = 0;
  virtual bool undo() = 0;
  virtual bool redo() = 0;
  virtual bool find(const QString&) { return false; }
  virtual bool cut() { return false; }
  virtual bool copy() { return false; }
  virtual bool paste() { return false; }
  virtual const QString& caption() const { return myCaption; }
  virtual const QIcon& iconSet() const { return myIconSet; }
  virtual bool setOption(const QString& option) = 0;

protected:
  QString myCaption;
  QIcon myIconSet;
};
