#pragma once
// The dialog of a new bulkhead arrangement: entered directly (it starts
// empty) or built from a section of the current database, whose compartments
// become its bulkheads, at a longitudinal location the user may change. It
// hides itself with its Tag empty once the arrangement is made in the
// program's state, or "Cancel" (the arrangement untouched).

#include "SectionRecord.h"

#include <QDialog>
#include <QString>
#include <array>

class PictureBoxControl;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class ZqInput;

class FM_NewBha : public QDialog
{
  Q_OBJECT

public:
  explicit FM_NewBha(QWidget* parent = nullptr);

  enum Basis { BasedOnSection = 0, DirectInput = 1 };

  // With "Direct input" chosen, the location becomes half the scantling
  // length of the ship; otherwise it is left alone.
  void UpdateLocation();

  // The section read for the highlighted entry (no panel when none).
  const SectionRecord& section() const { return mySection; }

  std::array<QRadioButton*, 2> OP_BasedOn{};
  QListWidget* LI_Sections = nullptr;
  PictureBoxControl* PIC_Section = nullptr;
  QLabel* LB_m = nullptr;
  ZqInput* FTX_m = nullptr;
  QPushButton* BT_ok = nullptr;
  QPushButton* BT_cancel = nullptr;
  // "Cancel" until the arrangement is made, then empty.
  QString Tag = QStringLiteral("Cancel");

public slots:
  void reject() override;

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void basisClicked(int index);
  void sectionClicked();
  void okClicked();
  void drawPreview();
  bool sectionChosen() const;
  // The location in its box, within the ship's length.
  void showLocation();

  SectionRecord mySection;
  // The location last put in the box, shown again when its text is refused.
  double myLocation = 0.0;
};
