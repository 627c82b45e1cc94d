#pragma once
// FM_Node: the docked node form of the section input program.

#include <QWidget>

class FM_Node : public QWidget
{
  Q_OBJECT

public:
  explicit FM_Node(QWidget* parent = nullptr);
};
