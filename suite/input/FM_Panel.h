#pragma once
// FM_Panel: the docked panel form of the section input program.

#include <QWidget>

class FM_Panel : public QWidget
{
  Q_OBJECT

public:
  explicit FM_Panel(QWidget* parent = nullptr);
};
