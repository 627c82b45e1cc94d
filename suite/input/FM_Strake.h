#pragma once
// FM_Strake: the docked strake form of the section input program.

#include <QWidget>

class FM_Strake : public QWidget
{
  Q_OBJECT

public:
  explicit FM_Strake(QWidget* parent = nullptr);
};
