#pragma once
// FM_Comp: the editor of the two compartments of the current bulkhead, the
// forward one (1) and the aftward one (2), shown while compartments are the
// current kind of object. It edits the chosen compartment's type and main
// destination and opens the suite's compartment dialogs on it: loading
// cases, dimensions and risk of resonance. Compartments are never added or
// removed here.

#include "BhaEditorForm.h"

#include <cstdint>

class QComboBox;
class QPushButton;

class FM_Comp : public BhaEditorForm
{
  Q_OBJECT
  // The compartment dialogs read and set the chosen compartment through
  // the program, which knows this form only as an editor.
  Q_PROPERTY(int CurrentCompartment READ currentCompartment WRITE setCurrentCompartment)

public:
  explicit FM_Comp(QWidget* parent = nullptr);

  // Shows the chosen compartment of the current bulkhead; without one the
  // form is disabled and empty.
  void RefreshControls() override;

  // 1 the forward, 2 the aftward compartment; 1 when the form is made.
  std::int16_t CurrentCompartment = 1;
  int currentCompartment() const { return CurrentCompartment; }
  void setCurrentCompartment(int compartment) { CurrentCompartment = static_cast<std::int16_t>(compartment); }

  QComboBox* CB_ForeAft = nullptr;
  QComboBox* CB_Type = nullptr;
  QComboBox* CB_MainDest = nullptr;
  QPushButton* BT_lcm = nullptr;
  QPushButton* BT_Lem = nullptr;
  QPushButton* BT_R = nullptr;

private:
  void sideChosen(int index);
  void typeChosen(int index);
  void destinationChosen(int index);
  // Shows a compartment dialog on the chosen compartment, then the form
  // again (the dimensions decide whether the resonance can be asked).
  template <class Dialog> void showDialog();
};
