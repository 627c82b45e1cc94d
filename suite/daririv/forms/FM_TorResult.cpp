/*
 * Builds the window of three option buttons that choose the load case whose torsion results are
 * drawn. A click goes through OP_Wave_Click, which stores the case, counted from 1, and has the
 * ship redrawn. setWaveCase stores a case without touching the buttons, so RefreshControls must
 * follow before the window shows it.
 */
#include "FM_TorResult.h"

#include "NamedControl.h"
#include "TorControls.h"

#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace Daririv {

QString FM_TorResult::WaveCaseCaption(int waveCase)
{
  switch (waveCase) {
  case 1: return QStringLiteral("Wave 60 deg.");
  case 2: return QStringLiteral("Wave 120 deg.");
  case 3: return QStringLiteral("Non uniform distribution of cargo (containers)");
  default: return {};
  }
}

FM_TorResult::FM_TorResult(QWidget* parent) : TorObjectWindow(parent)
{
  setObjectName(QStringLiteral("FM_TorResult"));
  setWindowTitle(QStringLiteral("FM_View"));
  auto* layout = new QVBoxLayout(this);
  LB_Title = named(new QLabel(this), "LB_Title");
  QFont bold = LB_Title->font();
  bold.setBold(true);
  LB_Title->setFont(bold);
  layout->addWidget(LB_Title);

  Frame1 = named(new QGroupBox(QStringLiteral("&Daririv calculation"), this), "Frame1");
  auto* options = new QVBoxLayout(Frame1);
  for (int i = 0; i < 3; ++i) {
    QRadioButton*& option = OP_Wave[static_cast<std::size_t>(i)];
    option = indexed(new QRadioButton(WaveCaseCaption(i + 1), Frame1), "OP_Wave", i);
    options->addWidget(option);
    connect(option, &QRadioButton::clicked, this, [this, i] { OP_Wave_Click(i); });
  }
  layout->addWidget(Frame1);
  layout->addStretch(1);
}

void FM_TorResult::setWaveCase(int waveCase)
{
  if (waveCase >= 1 && waveCase <= 3)
    myWaveCase = waveCase;
}

void FM_TorResult::RefreshControls()
{
  const bool kept = myFilling;
  myFilling = true;
  // myWaveCase stays within 1..3, since setWaveCase and OP_Wave_Click store nothing else, so the
  // index is 0..2: case 3 checks option 2.
  OP_Wave[static_cast<std::size_t>(myWaveCase - 1)]->setChecked(true);
  myFilling = kept;
}

void FM_TorResult::OP_Wave_Click(int index)
{
  // A click on the option already chosen redraws nothing.
  if (myFilling || index + 1 == myWaveCase)
    return;
  myWaveCase = index + 1;
  // The result curves follow the chosen case.
  TorControls::RedrawShip();
}

} // namespace Daririv
