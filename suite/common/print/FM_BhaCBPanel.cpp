/*
 * Keeps a combo box and the arrangement's CurBulkhead in step. RefreshControls carries the record
 * into the list with the busy flag set, and chosen carries a user's choice back and lets the
 * program's forms, menus and drawing follow. Rows count from 0 and bulkheads from 1, so row 2 is
 * bulkhead 3.
 */
#include "FM_BhaCBPanel.h"

#include "NamedControl.h"
#include "SuiteProgram.h"

#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace BhaForms {
namespace {
QString bulkheadText(int b, const BulkheadRecord& bulkhead)
{
  return QString::number(b) + " - " + QString::fromStdString(bulkhead.Name);
}
} // namespace

FM_CBPanel::FM_CBPanel(BhaHost& host, QWidget* parent) : QWidget(parent), myHost(host)
{
  setObjectName("FM_CBPanel");
  CB_Panel = named(new QComboBox, "CB_Panel");
  CB_Panel->setMinimumWidth(200);
  Label1 = named(new QLabel(tr("Bulkhead :")), "Label1");
  Label1->setBuddy(CB_Panel);
  Line1 = named(new QFrame, "Line1");
  Line1->setFrameShape(QFrame::HLine);
  Line1->setFrameShadow(QFrame::Sunken);
  auto* row = new QHBoxLayout;
  row->addWidget(Label1);
  row->addWidget(CB_Panel, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Line1);
  layout->addLayout(row);
  // PlaceInParent uses the panel's height, so the size is settled first.
  adjustSize();
  connect(CB_Panel, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &FM_CBPanel::chosen);
  PlaceInParent();
}

void FM_CBPanel::PlaceInParent()
{
  if (const QWidget* client = parentWidget())
    move(0, client->height() - height());
}

void FM_CBPanel::RefreshControls()
{
  auto& busy = SuiteProgram::state().Busy;
  const std::int16_t was = busy;
  // Clearing, filling and selecting emit currentIndexChanged; the flag makes chosen ignore them.
  // Both ways out put the earlier value back.
  busy = -1;
  BhaRecord* bha = myHost.state.bha;
  const int n = bha ? static_cast<int>(SuiteList::upperBound(bha->Bulkheads)) : 0;
  if (n < 1) {
    CB_Panel->clear();
    for (QWidget* control : {static_cast<QWidget*>(CB_Panel), static_cast<QWidget*>(Label1), static_cast<QWidget*>(Line1)})
      control->setEnabled(false);
    busy = was;
    return;
  }
  for (QWidget* control : {static_cast<QWidget*>(CB_Panel), static_cast<QWidget*>(Label1), static_cast<QWidget*>(Line1)})
    control->setEnabled(true);
  if (bha->CurBulkhead == 0)
    bha->CurBulkhead = 1;
  // With an unchanged count only the texts are rewritten, which picks up renamed bulkheads without
  // emptying the list.
  if (CB_Panel->count() != n) {
    CB_Panel->clear();
    for (int b = 1; b <= n; ++b)
      CB_Panel->addItem(bulkheadText(b, bha->Bulkheads[static_cast<std::size_t>(b)]));
  } else {
    for (int b = 1; b <= n; ++b)
      CB_Panel->setItemText(b - 1, bulkheadText(b, bha->Bulkheads[static_cast<std::size_t>(b)]));
  }
  // As SetListIndex: no item for an index outside the list.
  const int index = bha->CurBulkhead - 1;
  CB_Panel->setCurrentIndex(index >= 0 && index < n ? index : -1);
  busy = was;
}

void FM_CBPanel::chosen(int index)
{
  // The index is -1 when the combo box has no selection.
  if (SuiteProgram::state().Busy || index < 0 || !myHost.state.bha)
    return;
  myHost.state.bha->CurBulkhead = static_cast<std::int16_t>(index + 1);
  const BhaControls& controls = myHost.controls;
  // The form is exchanged first when the stiffener kind changed, so that the refresh below reaches
  // the form of the new kind.
  if (controls.SyncStiffenerKind && controls.SyncStiffenerKind() && controls.ShowCurrentForm)
    controls.ShowCurrentForm();
  if (controls.RefreshCurrentForm)
    controls.RefreshCurrentForm();
  if (controls.RefreshMenuToolBar)
    controls.RefreshMenuToolBar();
  if (controls.RefreshDrawing)
    controls.RefreshDrawing();
}

} // namespace BhaForms
