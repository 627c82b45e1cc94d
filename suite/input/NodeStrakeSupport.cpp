/*
 * Helpers for forms and toolbars that edit the section: they take undo copies, fill boxes without
 * disturbing typing, handle toolbar buttons by index and measure a strake's width up to a point.
 */
#include "NodeStrakeSupport.h"

#include "DLL_GrKesp.h"
#include "GrKesp_Geometry.h"
#include "Mkespin.h"
#include "SectionRecord.h"
#include "ZqInput.h"
#include "ZqToolbar.h"

#include <QToolButton>
#include <cmath>

namespace {
// Buttons are found by object name, such as Btn_3; the result is null when there is none, and both
// callers test it.
QToolButton* toolButton(const ZqToolbar& toolbar, int index)
{
  return toolbar.findChild<QToolButton*>(QStringLiteral("Btn_%1").arg(index));
}
} // namespace

void NodeStrakeSupport::SaveUndo(int changeText)
{
  Mkespin::SaveUndo(DLL_GrKesp::GetResString(changeText));
}

// A typed 1.50 stays while the box has the focus and the record holds 1.5, so a refresh does not
// rewrite it.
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

// The lowest pressed index wins; -1 means none.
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

// The width counts from the previous strake's end, or from the first node for strake 1: Yend 3 and
// y 5.5 give 2.5. Node 1 and strake k must exist, as access is unchecked.
std::optional<float> NodeStrakeSupport::WidthToPoint(const PanelRecord& panel, int k, float y, float z, float s)
{
  const NodeRecord& first = panel.Nodes[1];
  const StrakeRecord* previous = k > 1 ? &panel.Strakes[std::size_t(k - 1)] : nullptr;
  switch (panel.Strakes[std::size_t(k)].Cot) {
  case GrKesp::ByY:
    return std::fabs(y - (previous ? previous->Yend : first.y));
  case GrKesp::ByZ:
    return std::fabs(z - (previous ? previous->Zend : first.z));
  case GrKesp::ByS:
    return s - (previous ? previous->Send : 0.0f);
  default:
    return std::nullopt;
  }
}
