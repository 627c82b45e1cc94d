#pragma once
// FM_Fat: the docked form of the fatigue data of the stiffeners selected in
// its list: connection type, dimension b, misalignment factor, relative
// deflection ranges, weld class and grind option (and, for the common
// structural rules of bulk carriers, the watertight flag and the distance to
// the hot spot).

#include <QWidget>

class QListWidget;

class FM_Fat : public QWidget
{
  Q_OBJECT

public:
  explicit FM_Fat(QWidget* parent = nullptr);

  // The list's selection into the stiffeners, and their common fatigue data
  // shown.
  void DisplayStiffFat();
  // The fatigue inputs enabled or disabled.
  void AbleFat(bool enabled);

  QListWidget* LI_Stiff = nullptr;
};
