#pragma once
// FM_Weld: the modal dialog "Weld configuration". The user chooses the weld
// class of a welded detail (nine joint configurations) and the grind option
// for the fatigue check; the dialog shows the fatigue coefficient lambda of
// every combination. A caller writes the current values (0 when the default
// applies) and the defaults (NoValue for none), shows the dialog, and takes
// the values back only when Tag() reads "Ok".

#include <QDialog>
#include <QString>
#include <array>
#include <cstdint>

class QLabel;
class QPushButton;
class QRadioButton;

class FM_Weld : public QDialog
{
  Q_OBJECT

public:
  // No weld class or grind option at all (a mixed selection, or no default).
  static constexpr std::int32_t NoValue = -9999999;

  explicit FM_Weld(QWidget* parent = nullptr);

  void setDefJointWeld(std::int32_t weldClass) { myDefaultClass = weldClass; }
  void setDefOptGrind(std::int32_t grind) { myDefaultGrind = grind; }
  // 0 while the default applies, else the chosen class.
  std::int32_t WeldConfig() const { return myClassIsDefault ? 0 : myClass; }
  void setWeldConfig(std::int32_t weldClass) { myClass = weldClass; }
  // 0 while the default applies, else the chosen option (1 grind welds,
  // 2 other cases).
  std::int32_t OptGrind() const { return myGrindIsDefault ? 0 : myGrind; }
  void setOptGrind(std::int32_t grind) { myGrind = grind; }
  bool IsGrind() const { return myGrind != 0; }
  void setIsGrind(bool grind) { myGrind = grind ? -1 : 0; }

  // "Ok" after OK, "Cancel" after Cancel or when the window was closed.
  QString Tag() const { return myTag; }

  // The dialog's start, as it is shown: the default flags from the values
  // written, the defaults standing in for 0, the buttons set.
  void Activate();

  // The coefficient lambda of a weld class (1 to 9) with grind welds
  // (grind 1) or in other cases (grind 2), as the dialog shows it.
  static QString LambdaText(int weldClass, int grind);

  std::array<QRadioButton*, 10> OP_Weld{}; // 1 to 9; element 0 unused
  std::array<QRadioButton*, 2> OP_Grind{}; // grind welds, other cases
  QLabel* LB_Def = nullptr;
  QPushButton* BT_OK = nullptr;
  QPushButton* BT_Cancel = nullptr;
  QPushButton* BT_Def = nullptr;

public slots:
  void weldChosen(int weldClass);
  void grindChosen(int index);
  void defaultChosen();
  void reject() override;

protected:
  void showEvent(QShowEvent* event) override;

private:
  void display();

  std::int32_t myClass = 0;
  std::int32_t myGrind = 0;
  std::int32_t myDefaultClass = NoValue;
  std::int32_t myDefaultGrind = NoValue;
  bool myClassIsDefault = false;
  bool myGrindIsDefault = false;
  QString myTag = "Cancel";
};
