#pragma once
// The title-block dialog ("Print") shown before a drawing is plotted: the
// printer, which parts of the drawing are drawn (one check box each, given
// by the caller), the normalized-scale and preview options, the seven
// title-block texts and a preview of the drawing. It hides itself and
// leaves its result in its tag: "Cancel" after Cancel, the empty text after
// Ok, which also makes the chosen printer the current one.

#include <QDialog>
#include <array>
#include <functional>
#include <vector>

class PictureBoxControl;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
namespace Draw {
struct PictureBox;
}

// What the plot command gives the dialog: the captions of its check boxes
// OP_View(0 ..), their state at opening, what a click on one does, and how
// the preview draws (nothing when empty).
struct CartoucheBoxes
{
  std::vector<QString> captions;
  std::function<bool(int)> ticked;
  std::function<void(int box, bool ticked)> clicked;
  std::function<void(Draw::PictureBox&)> drawPreview;
};

class FM_Cartouche : public QDialog
{
  Q_OBJECT

public:
  explicit FM_Cartouche(CartoucheBoxes boxes, QWidget* parent = nullptr);

  // "Cancel", or the empty text after Ok.
  QString tag() const { return myTag; }
  // The preview drawn again.
  void RefreshPreview();

  QComboBox* CB_Printer;
  std::vector<QCheckBox*> OP_View;
  QCheckBox* OP_NormScale;
  QCheckBox* OP_Preview;
  std::array<QLineEdit*, 8> TX_Print{}; // 1 to 7
  PictureBoxControl* PIC_Section;
  QPushButton* BT_Ok;
  QPushButton* BT_Cancel;

protected:
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

private:
  void boxClicked(int box);
  void close(const QString& tag);

  CartoucheBoxes myBoxes;
  QString myTag = QStringLiteral("Cancel");
};
