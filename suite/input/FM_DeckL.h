#pragma once
// FM_DeckL: the docked form of the deck loads of the current panel: the
// loaded stretch between two nodes, the kind of deck, its load and, for a
// wheel load, the axle data and the wheel-load dialog.

#include <QWidget>

class FM_DeckL : public QWidget
{
  Q_OBJECT

public:
  explicit FM_DeckL(QWidget* parent = nullptr);

  // The inputs enabled when the panel has a current deck load.
  void AbleDeckL();
  // The current deck load into the controls.
  void DisplayDeckL();
};
