#pragma once
// FM_DeckL: the docked form of the deck loads of the current panel: the
// loaded stretch between two nodes, the kind of deck, its load and, for a
// wheel load, the wheel count, the fork-lift flag and the wheel-load dialog.
// Each edit of the user is one undo step on the current deck load; without
// a current deck load nothing is written.

#include <QWidget>
#include <array>
#include <cstdint>

struct DeckLoadRecord;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class ZqInput;

class FM_DeckL : public QWidget
{
  Q_OBJECT

public:
  explicit FM_DeckL(QWidget* parent = nullptr);

  // What a deck-load type asks the user to give.
  enum class LoadKind { None, Distributed, Ammunition, Wheel };
  // The load kind of a type code, for the military switch in force.
  static LoadKind LoadKindOf(std::int32_t type);
  // The smallest ammunition load (t/m²) the military rules accept.
  static constexpr float AmmunitionMinimum = 1.5f;
  // The current deck load of the current panel, or null.
  static DeckLoadRecord* CurrentDeckLoad();

  // The inputs enabled when the panel has a current deck load; the
  // navigation buttons disabled at the ends of the list.
  void AbleDeckL();
  // The current deck load into the controls, as stored.
  void DisplayDeckL();
  // The load, wheel and fork-lift controls shown for a type, and the load's
  // label and unit.
  void RefreshDeckLCtrl(std::int32_t type);

  std::array<ZqInput*, 2> FTX_inode{};    // from node, to node (absolute numbers)
  std::array<QPushButton*, 2> BT_DeckL{}; // previous, next deck load
  QComboBox* CB_Type = nullptr;           // item i is type i + 1
  QLabel* LB_Description = nullptr;       // the type's full text
  std::array<QLabel*, 3> LB_1{};          // the load's unit, its label, the wheel count's label
  ZqInput* FTX_Load = nullptr;
  ZqInput* FTX_Wheel = nullptr;
  QCheckBox* OP_LiftTrunck = nullptr;
  QPushButton* BT_Wheel = nullptr;

public slots:
  // The user typed a node number into limit box i.
  void limitChanged(int index);
  // The user chose item `item` of the type list.
  void typeChosen(int item);
  void loadChanged();
  void wheelCountChanged();
  void liftTruckClicked(bool ticked);
  // Previous (0) or next (1) deck load of the panel.
  void stepClicked(int index);
  // The wheel-load dialog for the current deck load.
  void wheelDataClicked();
  // Enter in a box: the focus moves on; nothing is written.
  void enterPressed();
};
