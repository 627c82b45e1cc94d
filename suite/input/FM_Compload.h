#pragma once
// FM_Compload: the docked form of the section's compartments: the list, and
// the name, main destination, type and node circuit of the current one,
// with the buttons of its dimension, loading and resonance dialogs.

#include <QWidget>

#include <cstdint>

class FM_Compload : public QWidget
{
  Q_OBJECT

public:
  explicit FM_Compload(QWidget* parent = nullptr);

  // The controls enabled when the section has a current compartment.
  void AbleComp();
  // Compartment n into the controls (0: the circuit emptied).
  void DisplayComp(std::int16_t n);
};
