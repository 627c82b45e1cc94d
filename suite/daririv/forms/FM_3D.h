#pragma once
// The hull of the torsion model in three dimensions, deformed by the last
// run's torsion of one load case with magnified rotations and displacements.
// Modal; the view and its plates live as long as the window.

#include "CViewMae.h"

#include <QDialog>
#include <memory>

class QCheckBox;
class QComboBox;
class QPushButton;
class PictureBoxControl;
class ZqInput;

namespace Daririv {

class FM_3D : public QDialog
{
  Q_OBJECT

public:
  explicit FM_3D(QWidget* parent = nullptr);
  ~FM_3D() override;

  PictureBoxControl* PIC_3D = nullptr;
  QComboBox* CB_Case = nullptr;
  ZqInput* FTX_Angle = nullptr;
  ZqInput* FTX_Trans = nullptr;
  QCheckBox* OP_Sym = nullptr;
  QCheckBox* OP_Shade = nullptr;
  QComboBox* CB_Rotate = nullptr;
  QPushButton* BT_View = nullptr;

  void BT_View_Click();
  void OP_Sym_Click();
  void OP_Shade_Click();
  // A move with the buttons held (a drag turns the axes) and the release
  // (the plates follow), in the picture's pixels.
  void PIC_3D_MouseMove(int buttons, float x, float y);
  void PIC_3D_MouseUp();

  // Where the bulb tables are read; empty: the data folder beside the program.
  std::string BulbFolder;

  // Created on first use.
  FiMae::CViewMae& view();
  bool hasView() const { return static_cast<bool>(myView); }

protected:
  void closeEvent(QCloseEvent* event) override;
  void reject() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void redraw();

  std::unique_ptr<FiMae::CViewMae> myView;
};

} // namespace Daririv
