/*
 * Carries a title-block edit into the modal dialog and back. EditTitleBlock builds the box
 * callbacks over the edit, fills the texts and options, runs the dialog and reads it back. Element
 * switches take a second path: a click writes straight into the edit while the dialog is open. The
 * callbacks hold the edit by reference, so it must outlive the dialog.
 */
#include "TitleBlockDialog.h"

#include "KernelDrawing.h"
#include "McontrolsForms.h"
#include "PrintUtilities.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

namespace {
// The dialog's first fourteen boxes as the view dialog's array.
Mcontrols::ViewCheckBoxes viewBoxes(const FM_Cartouche& dialog)
{
  Mcontrols::ViewCheckBoxes boxes{};
  for (std::size_t i = 0; i < boxes.size() && i < dialog.OP_View.size(); ++i)
    boxes[i] = dialog.OP_View[i];
  return boxes;
}

// The switch a box stands for, in the view dialog's order.
std::int16_t& switchOf(ViewSwitches& s, int box)
{
  // The table order must match the box captions and the dialog's array, for example box 8 is
  // NodeNumbers. The index is not checked, so box must be 0 to 13.
  std::int16_t* fields[14] = {&s.Nodes,       &s.PanelNumbers, &s.PanelDirection, &s.Stiffeners, &s.Axis,       &s.Welding,      &s.Strakes,
                              &s.Thickness,   &s.NodeNumbers,  &s.Compartments,   &s.Transverse, &s.Extensions, &s.StiffNumbers, &s.ShowNeutralAxis};
  return *fields[box];
}
} // namespace

CartoucheBoxes Tracing::TitleBlockBoxes(TitleBlockEdit& edit, std::function<void(Draw::PictureBox&)> drawPreview)
{
  CartoucheBoxes boxes;
  for (const char* caption : KernelDrawing::ViewElementCaptions)
    boxes.captions.push_back(QString::fromUtf8(caption));
  boxes.ticked = [&edit](int box) { return switchOf(edit.Elements, box) != 0; };
  boxes.clicked = [&edit](int box, bool ticked) { switchOf(edit.Elements, box) = ticked ? SuiteTrue : SuiteFalse; };
  boxes.drawPreview = std::move(drawPreview);
  return boxes;
}

void Tracing::FillTitleBlockDialog(FM_Cartouche& dialog, const TitleBlockEdit& edit)
{
  // An empty caption leaves the window title the dialog already has.
  if (!edit.Caption.empty())
    dialog.setWindowTitle(QString::fromStdString(edit.Caption));
  // The dialog's text boxes count from 1 and the edit's texts from 0, so Texts[0] goes to
  // TX_Print[1].
  for (std::size_t i = 0; i < edit.Texts.size(); ++i)
    dialog.TX_Print[i + 1]->setText(QString::fromStdString(edit.Texts[i]));
  dialog.OP_NormScale->setChecked(edit.NormalScale);
  dialog.OP_Preview->setChecked(edit.Preview);
}

bool Tracing::ReadTitleBlockDialog(const FM_Cartouche& dialog, TitleBlockEdit& edit)
{
  // Tested first, so that a cancelled dialog copies no text, option or printer into the edit.
  if (dialog.tag() == QStringLiteral("Cancel"))
    return false;
  for (std::size_t i = 0; i < edit.Texts.size(); ++i)
    edit.Texts[i] = dialog.TX_Print[i + 1]->text().toStdString();
  if (dialog.OP_View.size() >= 14)
    Mcontrols::GetViewOptions(viewBoxes(dialog), edit.Elements, edit.Mode, true);
  edit.NormalScale = dialog.OP_NormScale->isChecked();
  edit.Preview = dialog.OP_Preview->isChecked();
  edit.Printer = PrintUtilities::state().CurrentPrinter;
  return true;
}

bool Tracing::EditTitleBlock(TitleBlockEdit& edit, QWidget* parent, std::function<void(Draw::PictureBox&)> drawPreview)
{
  FM_Cartouche dialog(TitleBlockBoxes(edit, std::move(drawPreview)), parent);
  FillTitleBlockDialog(dialog, edit);
  dialog.exec();
  return ReadTitleBlockDialog(dialog, edit);
}
