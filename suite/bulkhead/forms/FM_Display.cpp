/*
 * Shows a column of checkboxes that edit the bits of BhaExtraFlags in the shared program state.
 * RefreshControls reads the mask into the boxes; a click writes one box back to its bit and
 * refreshes the drawing. The form keeps no mask of its own, so RefreshControls must run again
 * after other code changes it.
 */
#include "FM_Display.h"

#include "BhaCartouche.h"
#include "BhaProgram.h"
#include "BhaProgramControls.h"
#include "BusyFlagScope.h"

#include <QCheckBox>
#include <QLabel>
#include <QVBoxLayout>

FM_Display::FM_Display(QWidget* parent) : BhaEditorForm(parent)
{
  setObjectName(QStringLiteral("FM_Display"));
  Tag = QStringLiteral("0");
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(MakeTitle());
  auto* always = new QLabel(QStringLiteral("Display always"), this);
  always->setObjectName(QStringLiteral("Label1"));
  layout->addWidget(always);
  const std::vector<QString> captions = BhaCartoucheCaptions();
  for (int i = 0; i < Boxes; ++i) {
    OP_View[static_cast<std::size_t>(i)] = new QCheckBox(captions.at(static_cast<std::size_t>(i)), this);
    OP_View[static_cast<std::size_t>(i)]->setObjectName(QStringLiteral("OP_View_%1").arg(i));
    layout->addWidget(OP_View[static_cast<std::size_t>(i)]);
    // Qt emits clicked for user clicks but not for setChecked, so filling the boxes never writes
    // the mask.
    connect(OP_View[static_cast<std::size_t>(i)], &QCheckBox::clicked, this, [this, i] { clicked(i); });
  }
  layout->addStretch(1);
  resize(320, 400);
}

void FM_Display::RefreshControls()
{
  const BusyFlagScope filling;
  const std::int32_t mask = BhaProgram::state().View.BhaExtraFlags;
  for (int i = 0; i < Boxes; ++i)
    OP_View[static_cast<std::size_t>(i)]->setChecked((mask & DisplayOptionBit(i)) != 0);
}

void FM_Display::clicked(int index)
{
  // With mask 33, ticking a box whose bit is 2 gives 35, and unticking it gives 33 again.
  std::int32_t& mask = BhaProgram::state().View.BhaExtraFlags;
  if (OP_View[static_cast<std::size_t>(index)]->isChecked())
    mask |= DisplayOptionBit(index);
  else
    mask &= ~DisplayOptionBit(index);
  BhaProgramControls::RefreshDrawing();
}
