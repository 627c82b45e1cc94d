#pragma once
// FM_Compload: the docked form of the section's compartments: the list, and
// the name, main destination, type and node circuit of the current one,
// with the buttons of its dimension, loading and resonance dialogs. Each
// edit of the user is one undo step on the current compartment (a name or a
// circuit when its typing ends); the dialogs write back only on Ok.

#include <QWidget>

#include <cstdint>

class QComboBox;
class QListWidget;
class QPushButton;
class TypedText;
struct CompartmentEditing;

class FM_Compload : public QWidget
{
  Q_OBJECT

public:
  explicit FM_Compload(QWidget* parent = nullptr);

  // The controls enabled when the section has a current compartment.
  void AbleComp();
  // Compartment n into the controls (0: the circuit emptied).
  void DisplayComp(std::int16_t n);
  // The names of all compartments into the list, the current one selected.
  void ListCompartments();

  // The destination of entry i of `CB_MainDest` (0 when there is none) and
  // the entry of a destination (-1 when the list has none), for the
  // military switch in force.
  static std::int32_t DestinationOfEntry(int entry);
  static int EntryOfDestination(std::int32_t destination);
  // What the compartment dialogs edit: the current compartment, with this
  // program's undo step.
  static CompartmentEditing Editing();

  QListWidget* LI_comp = nullptr;
  TypedText* FTX_Name = nullptr;
  QComboBox* CB_MainDest = nullptr; // under "/mil" only destinations 1, 2, 6, 7
  QComboBox* CB_Type = nullptr;     // entry i is type i + 1
  TypedText* FTX_circuit = nullptr;
  QPushButton* BT_Lem = nullptr;
  QPushButton* BT_lcm = nullptr;
  QPushButton* BT_R = nullptr;

public slots:
  void compartmentChosen(int row);
  void nameEdited(const QString& text);
  void circuitEntered();
  void typeChosen(int entry);
  void destinationChosen(int entry);
  void dimensionsClicked();
  void loadingClicked();
  void resonanceClicked();
};
