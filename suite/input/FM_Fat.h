#pragma once
// FM_Fat: the docked form of the fatigue data of the stiffeners selected in
// its list: connection type, dimension b, misalignment factor, relative
// deflection ranges, weld class and grind option (and, for the common
// structural rules of bulk carriers, "/KVB", the watertight flag and the
// distance Xf to the hot spot).
//
// The form shows a field's value when every selected stiffener shares it
// and leaves the box blank when they differ; a store writes every box that
// is not blank into every selected stiffener that carries fatigue data.
// Fatigue data come into being when a connection type is chosen for a
// stiffener without them, and end when "no fatigue" is chosen.

#include <QWidget>
#include <array>
#include <cstdint>

class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QTabWidget;
class PictureBox;
class ZqInput;
class ZqToolbar;

class FM_Fat : public QWidget
{
  Q_OBJECT

public:
  explicit FM_Fat(QWidget* parent = nullptr);

  // The boxes of FTX_Fat.
  enum Box { BoxB = 0, BoxKm = 1, BoxXf = 2 };

  // The list's selection into the stiffeners, and their common fatigue data
  // shown.
  void DisplayStiffFat();
  // The fatigue inputs enabled or disabled (the connection type and the
  // watertight box are not touched).
  void AbleFat(bool enabled);

  // The weld class and grind option the form shows; FM_Weld::NoValue when
  // the selected stiffeners differ or none carries fatigue data.
  std::int32_t weldClass() const { return myWeldClass; }
  std::int32_t grindOption() const { return myGrind; }

  QListWidget* LI_Stiff = nullptr;
  QComboBox* CB_Type = nullptr;
  QPushButton* BT_Choose = nullptr;
  QCheckBox* CK_Watertight = nullptr;
  ZqToolbar* SS_type = nullptr;
  PictureBox* Picture1 = nullptr;
  std::array<ZqInput*, 3> FTX_Fat{};
  QLabel* LB_Km = nullptr;        // "Factor Km for misalignment :"
  std::array<QLabel*, 2> LB_Xf{}; // "Distance Xf to the hot spot :" and "m"
  QTabWidget* TB_Fatigue = nullptr;
  std::array<ZqInput*, 4> FTX_FullLoad{}; // cases a to d
  std::array<ZqInput*, 4> FTX_Ballast{};  // cases a to d
  QPushButton* BT_FullLoad_Details = nullptr;
  QPushButton* BT_Ballast_Details = nullptr;
  std::array<QLabel*, 5> LB_Weld{}; // "Default", joint type, stress direction, penetration, grind
  QPushButton* BT_Weld = nullptr;

public slots:
  // The user's choice in the list.
  void listClicked();
  // The user chose entry `index` of the connection types.
  void typeClicked(int index);
  void watertightClicked();
  // A value typed into one of the boxes: every box stored.
  void boxChanged();
  void enterPressed();
  // "&Details...": the connection type chosen on its picture.
  void chooseClicked();
  // "&Settings...": the weld class and grind option chosen in FM_Weld.
  void weldClicked();
  // "De&tails..." of the deflection tabs.
  void deflectionDetailsClicked();

private:
  // The form's values written into the selected stiffeners that carry
  // fatigue data, as one undo step, then shown again.
  void StoreFatigueData();
  // The writes of a store, without its undo step.
  void storeIntoSelected();
  // Connection type `index` given to the selected stiffeners, as one undo
  // step.
  void applyType(int index);

  std::int32_t myWeldClass;
  std::int32_t myGrind;
  ZqInput* myTypedBox = nullptr;
};
