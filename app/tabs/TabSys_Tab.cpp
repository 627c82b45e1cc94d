#include "TabSys_Tab.h"

TabSys_Tab::TabSys_Tab(QWidget* parent, const QString& caption) : QMainWindow(parent), myCaption(caption)
{
  // A page lives inside the tab widget, not as a window of its own.
  setWindowFlags(Qt::Widget);
}
