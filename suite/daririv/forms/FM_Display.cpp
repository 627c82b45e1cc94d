/*
 * Ties check boxes to bits of a display mask and redraws the ship when a box is toggled. The
 * constructor, the refresh and the click handler all ask OptionBit for a box's mask, so its
 * visibility, its tick and its effect follow from that one value. The refresh sets the ticks under
 * updating(), which the click handler tests first.
 */
#include "FM_Display.h"

#include "DaririvProgram.h"
#include "TorControls.h"

#include <QCheckBox>
#include <QLabel>
#include <QVBoxLayout>

namespace Daririv {

FM_Display::FM_Display(QWidget* parent) : TorObjectWindow(parent)
{
  setObjectName(QStringLiteral("FM_Display"));
  setWindowTitle(QStringLiteral("FM_View"));
  setProperty("Tag", QStringLiteral("0"));
  auto* layout = new QVBoxLayout(this);
  LB_Title = new QLabel(this);
  LB_Title->setObjectName(QStringLiteral("LB_Title"));
  QFont bold = LB_Title->font();
  bold.setBold(true);
  LB_Title->setFont(bold);
  layout->addWidget(LB_Title);
  for (std::size_t i = 0; i < OP_View.size(); ++i) {
    OP_View[i] = new QCheckBox(QStringLiteral("?"), this);
    OP_View[i]->setObjectName(QStringLiteral("OP_View%1").arg(i));
    // An option that stands for no bit would only puzzle the user.
    OP_View[i]->setVisible(OptionBit(static_cast<int>(i)) != 0);
    const int index = static_cast<int>(i);
    connect(OP_View[i], &QCheckBox::toggled, this, [this, index] { OP_View_Click(index); });
    layout->addWidget(OP_View[i]);
  }
  Label1 = new QLabel(this);
  Label1->setObjectName(QStringLiteral("Label1"));
  layout->addWidget(Label1);
  layout->addStretch(1);
}

std::int32_t FM_Display::OptionBit(int index)
{
  (void)index;
  return 0;
}

void FM_Display::RefreshControls()
{
  const bool kept = updating();
  updating() = true;
  // setChecked emits toggled when the state changes; without the guard that would run
  // OP_View_Click in the middle of the refresh.
  for (std::size_t i = 0; i < OP_View.size(); ++i)
    OP_View[i]->setChecked((displayBits() & OptionBit(static_cast<int>(i))) != 0);
  updating() = kept;
}

void FM_Display::OP_View_Click(int index)
{
  if (updating())
    return;
  // A mask of 0 changes nothing on either branch: OR with 0 and AND with ~0 both keep the bits.
  if (OP_View[static_cast<std::size_t>(index)]->isChecked())
    displayBits() |= OptionBit(index);
  else
    displayBits() &= ~OptionBit(index);
  TorControls::RedrawShip();
}

} // namespace Daririv
