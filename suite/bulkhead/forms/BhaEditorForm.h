#pragma once
// The editor form of one kind of object of the arrangement, as the main
// window drives it: refreshed from the arrangement, asked whether it can
// add, remove or insert an object, and told to do so (the main window takes
// the undo point before and refreshes everything after). A form whose Tag
// is a number other than 0 is shown under the bulkhead chooser.

#include <QString>
#include <QWidget>

class QLabel;

class BhaEditorForm : public QWidget
{
  Q_OBJECT

public:
  explicit BhaEditorForm(QWidget* parent = nullptr) : QWidget(parent) {}

  virtual void RefreshControls() = 0;
  virtual bool CanAdd() { return false; }
  virtual bool CanRemove() { return false; }
  virtual bool CanInsert() { return false; }
  virtual void AddItem() {}
  virtual void RemoveItem() {}
  virtual void InsertItem() {}

  QLabel* LB_Title = nullptr; // the editor's title; none on some forms
  QString Tag;                // a number other than 0: the chooser is shown

protected:
  // The editor's title label, in bold; the refresh writes the kind's name.
  QLabel* MakeTitle();
};
