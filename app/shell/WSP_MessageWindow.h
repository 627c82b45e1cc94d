#pragma once
// The message window: every message posted to the logger by the application,
// the rule library, the sketch or the action bus, one row each, newest last,
// in a dock at the bottom of the main window. The logger's output function
// (installed at start-up) fills it through addMessage.
#include <QDockWidget>

class QTreeWidget;
class QMainWindow;

class WSP_MessageWindow : public QDockWidget
{
  Q_OBJECT
public:
  // The list keeps at most this many rows: one more row than this makes the
  // oldest go.
  static constexpr int RowThreshold = 250;

  // A dock of the parent main window, resizable and movable, never closable
  // by the user, showing the two-column list.
  explicit WSP_MessageWindow(QMainWindow* parent);
  ~WSP_MessageWindow() override = default;

  // The logger's output function: one row for the message (its icon and
  // severity label, the text with its line feeds as blanks), shown at the
  // end of the list. Dropped while the program has no main window, or the
  // main window no message window.
  static void addMessage(int type, const char* text);

  // The row's label of a severity: "Hint : ", "Information : ", "Warning : ",
  // "Error : ", "Fatal Error : ", "Unknown".
  static QString typeLabel(int type);

  // After a calculation: the dock grows to a fifth of the main window's
  // height when it is lower. When a project is closed: a tenth.
  void expandHeight();
  void resetHeight();
  // The height last set by expandHeight or resetHeight (0 before).
  int fixedExtentHeight() const { return myFixedExtentHeight; }

  QTreeWidget* list() const { return myList; }
  // Empties the list.
  void clear();

private:
  void add(int type, const QString& text);
  void setExtentHeight(int height);

  QTreeWidget* myList;
  int myFixedExtentHeight = 0;
  // The list stays on its newest row, also when it is laid out or resized
  // after the row came, until the user scrolls away from the end.
  bool myFollowNewest = true;
};
