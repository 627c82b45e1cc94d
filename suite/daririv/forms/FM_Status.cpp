/*
 * Runs a supplied calculation from a dialog and shows its progress texts in a read-only line. A
 * start installs a status sink, calls the calculation in the same thread, removes the sink and
 * closes the dialog. The calculation gets a handle made from the text box, by which the sink
 * recognises its messages.
 */
#include "FM_Status.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace Daririv {

FM_Status::FM_Status(Calculation calculation, QWidget* parent) : QDialog(parent), myCalculation(std::move(calculation))
{
  setObjectName(QStringLiteral("FM_Status"));
  setWindowTitle(QStringLiteral("TorHVR Calculation"));
  auto* layout = new QVBoxLayout(this);
  LB_Run = new QLabel(this);
  LB_Run->setObjectName(QStringLiteral("LB_Run"));
  LB_Run->setWordWrap(true);
  layout->addWidget(LB_Run);
  TX_Status = new QLineEdit(this);
  TX_Status->setObjectName(QStringLiteral("TX_Status"));
  TX_Status->setReadOnly(true);
  TX_Status->setMinimumWidth(420);
  layout->addWidget(TX_Status);
  auto* buttons = new QHBoxLayout;
  BT_YES = new QPushButton(QStringLiteral("&Start"), this);
  BT_YES->setObjectName(QStringLiteral("BT_YES"));
  BT_YES->setDefault(true);
  BT_NO = new QPushButton(QStringLiteral("Cancel"), this);
  BT_NO->setObjectName(QStringLiteral("BT_NO"));
  buttons->addStretch();
  buttons->addWidget(BT_YES);
  buttons->addWidget(BT_NO);
  layout->addLayout(buttons);
  connect(BT_YES, &QPushButton::clicked, this, &FM_Status::startClicked);
  connect(BT_NO, &QPushButton::clicked, this, &QDialog::reject);
}

NumUtil::WindowHandle FM_Status::statusHandle() const
{
  // The pointer serves only as an identity: the sink compares it and writes through its own
  // captured pointer.
  return reinterpret_cast<NumUtil::WindowHandle>(TX_Status);
}

void FM_Status::startClicked()
{
  if (myStarted)
    return;
  myStarted = true;
  // The dialog cannot be closed by its buttons while the calculation runs.
  BT_YES->setEnabled(false);
  BT_NO->setEnabled(false);
  const NumUtil::WindowHandle handle = statusHandle();
  QLineEdit* box = TX_Status;
  NumUtil::setStatusSink([handle, box](NumUtil::WindowHandle window, const char* text) {
    if (window != handle)
      return;
    box->setText(QString::fromLocal8Bit(text));
    box->repaint();
    // The calculation holds up the event loop, so pending events are handled here to keep the
    // window painted. User input is left out, so no click can act in the middle of a run.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  });
  myRunning = true;
  // A missing calculation counts as failed. The dialog is accepted in either case, so the outcome
  // lies in mySucceeded and not in the result code.
  mySucceeded = myCalculation ? myCalculation(handle) : false;
  myRunning = false;
  // The sink holds a pointer to the text box and must not outlive the dialog.
  NumUtil::setStatusSink({});
  accept();
}

void FM_Status::reject()
{
  // Escape and the window's close button also arrive here, which disabling the buttons does not
  // prevent.
  if (!myRunning)
    QDialog::reject();
}

} // namespace Daririv
