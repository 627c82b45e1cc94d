#include "NodeStrakeSupport.h"

#include "DLL_GrKesp.h"
#include "Mkespin.h"
#include "ZqInput.h"
#include "ZqToolbar.h"

#include <QToolButton>

namespace {
QToolButton* toolButton(const ZqToolbar& toolbar, int index)
{
  return toolbar.findChild<QToolButton*>(QStringLiteral("Btn_%1").arg(index));
}
} // namespace

void NodeStrakeSupport::SaveUndo(int changeText)
{
  Mkespin::SaveUndo(DLL_GrKesp::GetResString(changeText));
}

void NodeStrakeSupport::ShowValue(ZqInput& box, double value)
{
  // The record holds single precision: the typed text is compared so.
  if (box.hasFocus() && static_cast<float>(box.value()) == static_cast<float>(value))
    return;
  box.setValue(value);
}

void NodeStrakeSupport::ReleaseButtons(ZqToolbar& toolbar)
{
  for (int i = 0; i < toolbar.Btns(); ++i)
    toolbar.setBtnValue(i, false);
}

int NodeStrakeSupport::FirstPressed(const ZqToolbar& toolbar)
{
  for (int i = 0; i < toolbar.Btns(); ++i)
    if (toolbar.BtnValue(i))
      return i;
  return -1;
}

void NodeStrakeSupport::SetButtonTip(ZqToolbar& toolbar, int index, const char* tip)
{
  if (QToolButton* button = toolButton(toolbar, index))
    button->setToolTip(QString::fromUtf8(tip));
}

std::string NodeStrakeSupport::ButtonTip(const ZqToolbar& toolbar, int index)
{
  const QToolButton* button = toolButton(toolbar, index);
  return button ? button->toolTip().toStdString() : std::string();
}
