/*
 * Builds the print dialog around callbacks its caller supplies. The constructor creates the
 * widgets and ticks the boxes; a later click on a box goes through boxClicked to the caller, and
 * RefreshPreview has the caller redraw the picture. Ok and Cancel both end in close, which leaves
 * a tag for the caller to read.
 */
#include "FM_Cartouche.h"

#include "NamedControl.h"
#include "Outils.h"
#include "OutilsForms.h"
#include "PictureBoxControl.h"
#include "PrintUtilities.h"
#include "SuiteProgram.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

// The parameter is moved from in the initialiser list, so the body must read myBoxes, not boxes.
FM_Cartouche::FM_Cartouche(CartoucheBoxes boxes, QWidget* parent) : QDialog(parent), myBoxes(std::move(boxes))
{
  setObjectName("FM_Cartouche");
  setWindowTitle(tr("Print"));
  setModal(true);

  CB_Printer = named(new QComboBox, "CB_Printer");
  auto* printerLabel = new QLabel(tr("&Printer :"));
  printerLabel->setBuddy(CB_Printer);
  auto* plot = named(new QGroupBox(tr("Plot :")), "FR_Plot");
  auto* plotLayout = new QVBoxLayout(plot);
  for (std::size_t i = 0; i < myBoxes.captions.size(); ++i) {
    const std::string name = "OP_View_" + std::to_string(i);
    QCheckBox* box = named(new QCheckBox(myBoxes.captions[i]), name.c_str());
    OP_View.push_back(box);
    plotLayout->addWidget(box);
    // The index is captured by value: box i reports i, which is also its place in OP_View because
    // the boxes are appended in caption order.
    connect(box, &QCheckBox::clicked, this, [this, i] { boxClicked(static_cast<int>(i)); });
  }
  plotLayout->addStretch();
  OP_NormScale = named(new QCheckBox(tr("&Normalized scale")), "OP_NormScale");
  OP_Preview = named(new QCheckBox(tr("&Preview")), "OP_Preview");

  auto* texts = new QFormLayout;
  for (int i = 1; i <= 7; ++i) {
    const std::string name = "TX_Print_" + std::to_string(i);
    TX_Print[static_cast<std::size_t>(i)] = named(new QLineEdit, name.c_str());
    texts->addRow(QString::number(i), TX_Print[static_cast<std::size_t>(i)]);
  }
  PIC_Section = named(new PictureBoxControl, "PIC_Section");
  PIC_Section->setMinimumSize(240, 180);
  BT_Ok = named(new QPushButton(tr("&Ok")), "BT_Ok");
  BT_Cancel = named(new QPushButton(tr("&Cancel")), "BT_Cancel");

  auto* printer = new QHBoxLayout;
  printer->addWidget(printerLabel);
  printer->addWidget(CB_Printer, 1);
  auto* left = new QVBoxLayout;
  left->addWidget(plot);
  left->addWidget(OP_NormScale);
  left->addWidget(OP_Preview);
  auto* right = new QVBoxLayout;
  right->addLayout(texts);
  right->addWidget(PIC_Section, 1);
  auto* middle = new QHBoxLayout;
  middle->addLayout(left);
  middle->addLayout(right, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(BT_Ok);
  buttons->addWidget(BT_Cancel);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(printer);
  layout->addLayout(middle, 1);
  layout->addLayout(buttons);
  BT_Ok->setDefault(true);

  // The printer is selected before the dialog hides, so the choice is made by the time the caller
  // sees the result.
  connect(BT_Ok, &QPushButton::clicked, this, [this] {
    PrintUtilities::SelectPrinter(*CB_Printer);
    close(QString());
  });
  connect(BT_Cancel, &QPushButton::clicked, this, [this] { close(QStringLiteral("Cancel")); });

  adjustSize();
  Outils::CenterForm(*this);
  PrintUtilities::FillPrinterCombo(*CB_Printer);
  // Busy is raised while the initial ticks are set, and its former value is put back rather than
  // 0, so a program that was already busy stays busy.
  auto& busy = SuiteProgram::state().Busy;
  const std::int16_t wasBusy = busy;
  busy = -1;
  for (std::size_t i = 0; i < OP_View.size(); ++i)
    OP_View[i]->setChecked(myBoxes.ticked && myBoxes.ticked(static_cast<int>(i)));
  busy = wasBusy;
}

void FM_Cartouche::boxClicked(int box)
{
  if (SuiteProgram::state().Busy)
    return;
  if (myBoxes.clicked)
    myBoxes.clicked(box, OP_View[static_cast<std::size_t>(box)]->isChecked());
  RefreshPreview();
}

// The old picture is cleared even when drawPreview is empty, which then leaves a blank preview.
void FM_Cartouche::RefreshPreview()
{
  Draw::PictureBox& picture = PIC_Section->picture();
  picture.Cls();
  if (myBoxes.drawPreview)
    myBoxes.drawPreview(picture);
  PIC_Section->update();
}

void FM_Cartouche::showEvent(QShowEvent* event)
{
  QDialog::showEvent(event);
  RefreshPreview();
}

// A resize before the dialog is visible draws nothing; showEvent draws the preview once it is.
void FM_Cartouche::resizeEvent(QResizeEvent* event)
{
  QDialog::resizeEvent(event);
  if (isVisible())
    RefreshPreview();
}

// Within this class the name hides QWidget::close. Under exec() the result is read after this
// handler has returned, so setting it after hide() is still in time; accepted() and rejected() are
// not emitted on this path.
void FM_Cartouche::close(const QString& tag)
{
  myTag = tag;
  hide();
  setResult(tag.isEmpty() ? QDialog::Accepted : QDialog::Rejected);
}
