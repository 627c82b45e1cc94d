#include "FM_Panel.h"

#include "DLL_GrKesp.h"
#include "KespInState.h"
#include "McontrolsForms.h"
#include "Mkespin.h"
#include "OutilsForms.h"
#include "SectionWindows.h"
#include "TypedText.h"
#include "ZqInput.h"

#include <QCursor>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <limits>

namespace {
// The change text of every edit made in the panel form.
std::string panelDataChangeText()
{
  return DLL_GrKesp::GetResString(980);
}
} // namespace

FM_Panel::FM_Panel(QWidget* parent) : QWidget(parent)
{
  setObjectName("FM_Panel");
  // Shown under the panel chooser.
  setProperty("Tag", "-1");

  auto* grid = new QGridLayout(this);
  FTX_PanelName = new TypedText(this);
  FTX_PanelName->setObjectName("FTX_PanelName");
  auto* nameLabel = new QLabel("&Name :", this);
  nameLabel->setBuddy(FTX_PanelName);
  grid->addWidget(nameLabel, 0, 0);
  grid->addWidget(FTX_PanelName, 0, 1, 1, 2);

  const char* const labels[3] = {"&Bending efficiency :", "Spacing of primary transverse structure :", "Span &L :"};
  const char* const units[3] = {"%", "m", "m"};
  for (int i = 0; i < 3; ++i) {
    ZqInput*& box = FTX_Panel[static_cast<std::size_t>(i)];
    box = new ZqInput(this);
    box->setObjectName(QString("FTX_Panel_%1").arg(i));
    auto* label = new QLabel(labels[i], this);
    label->setBuddy(box);
    label->setWordWrap(true);
    grid->addWidget(label, i + 1, 0);
    grid->addWidget(box, i + 1, 1);
    grid->addWidget(new QLabel(units[i], this), i + 1, 2);
    connect(box, &ZqInput::changed, this, [this, i] { panelChanged(i); });
    connect(box, &ZqInput::enterPressed, this, &FM_Panel::enterPressed);
  }
  FTX_Panel[Bending]->setBounds(0.0, 100.0);
  // Spans are lengths: greater than 0.
  for (const int span : {Spacing, SpanL}) {
    FTX_Panel[static_cast<std::size_t>(span)]->setBounds(0.0, std::numeric_limits<float>::max());
    FTX_Panel[static_cast<std::size_t>(span)]->setLowerBoundExcluded(true);
  }

  BT_Choose = new QPushButton("T&ools...", this);
  BT_Choose->setObjectName("BT_Choose");
  grid->addWidget(BT_Choose, 4, 1, 1, 2, Qt::AlignRight);
  grid->setRowStretch(5, 1);

  // The name is entered when its typing ends: one edit, one undo step.
  connect(FTX_PanelName, &TypedText::entered, this, &FM_Panel::panelNameChanged);
  connect(FTX_PanelName, &QLineEdit::returnPressed, this, &FM_Panel::enterPressed);
  connect(BT_Choose, &QPushButton::clicked, this, &FM_Panel::chooseClicked);
}

// The handlers do not look at the busy flag: the boxes tell of the user's
// edits only, never of the values the filling writes.
void FM_Panel::panelChanged(int index)
{
  PanelRecord* panel = Kespin::currentPanel();
  if (!panel || index < Bending || index > SpanL)
    return;
  Mkespin::SaveUndo(panelDataChangeText());
  const float value = static_cast<float>(FTX_Panel[static_cast<std::size_t>(index)]->value());
  float PanelRecord::*const field[3] = {&PanelRecord::Bending, &PanelRecord::SpanS, &PanelRecord::SpanL};
  panel->*field[index] = value;
}

void FM_Panel::panelNameChanged()
{
  PanelRecord* panel = Kespin::currentPanel();
  const std::string name = FTX_PanelName->text().toStdString();
  if (Kespin::state().ObjectKind != Kespin::KindPanels || !panel || panel->Name == name)
    return;
  Mkespin::SaveUndo(panelDataChangeText());
  panel->Name = name;
  Mcontrols::SyncPanelCombo();
}

void FM_Panel::enterPressed()
{
  Outils::FocusNextControl(*this);
}

void FM_Panel::chooseClicked()
{
  // The panel tools menu lives on the pop-up menu form.
  FM_Menu* menus = Kespin::windows().menu;
  if (QMenu* tools = menus ? menus->findChild<QMenu*>("ME_Panel") : nullptr)
    tools->popup(QCursor::pos());
}
