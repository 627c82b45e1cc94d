#pragma once
// The "Data Viewer" page: the HTML page of the object selected last, of the
// section-wide lists and of the section's results, in HtmlViewer_Widget. A
// link followed on the page selects its object (with Ctrl held, in addition
// to the current selection); the page changes when the selection manager
// announces the selection.
#include "TabSys_Tab.h"

class ActMan_Action;
class HtmlViewer_Widget;

class TabSys_HtmlViewer : public TabSys_Tab
{
  Q_OBJECT
public:
  TabSys_HtmlViewer(QWidget* parent, const QString& caption);
  ~TabSys_HtmlViewer() override = default;

  bool isModified() override;
  bool canClose() override { return !isModified(); }
  void refresh() override;
  bool newDocument() override;
  bool openDocument(const QString&) override { return true; }
  bool saveDocument(const QString&) override;
  bool saveDocumentAs(const QString&) override { return true; }
  bool printDocument() override;
  bool closeDocument() override;
  bool undo() override { return true; }
  bool redo() override { return true; }
  bool setOption(const QString&) override { return true; }

  HtmlViewer_Widget* browser() const { return myWidget; }

public slots:
  virtual void OnLinkClicked(const QString& link);
  void onActionSignalled(const ActMan_Action&) {}

private:
  HtmlViewer_Widget* myWidget = nullptr;
};
