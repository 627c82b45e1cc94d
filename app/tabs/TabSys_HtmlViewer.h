#pragma once
// The "Data Viewer" page: the HTML data pages of the selected objects in a
// browser. The pages themselves come with the data viewer; until then the
// page shows the blank page and answers the document operations.
#include "TabSys_Tab.h"

class QTextBrowser;

class TabSys_HtmlViewer : public TabSys_Tab
{
  Q_OBJECT
public:
  TabSys_HtmlViewer(QWidget* parent, const QString& caption);
  ~TabSys_HtmlViewer() override = default;

  bool isModified() override;
  bool canClose() override { return !isModified(); }
  void refresh() override {}
  // Logs "Creating a new HtmlViewer document..." and "New HtmlViewer
  // document created" around emptying the browser.
  bool newDocument() override;
  bool openDocument(const QString&) override { return myBrowser != nullptr; }
  bool saveDocument(const QString&) override;
  bool saveDocumentAs(const QString&) override { return true; }
  bool printDocument() override;
  // Logs "Removing existing HtmlViewer document..." and "Existing HtmlViewer
  // document removed".
  bool closeDocument() override;
  bool undo() override { return myBrowser != nullptr; }
  bool redo() override { return myBrowser != nullptr; }
  bool setOption(const QString&) override { return true; }

  QTextBrowser* browser() const { return myBrowser; }

private:
  QTextBrowser* myBrowser;
};
