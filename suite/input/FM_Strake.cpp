#include "FM_Strake.h"

#include "CtrlPhg.h"
#include "KespInMenus.h"
#include "KespInState.h"
#include "MCompute.h"
#include "MHyperShared.h"
#include "MHyperSharedForms.h"
#include "Mkespin.h"
#include "NodeStrakeSupport.h"
#include "OutilsForms.h"
#include "Tracing_KespIn.h"
#include "ZqInput.h"
#include "ZqToolbar.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFont>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <limits>

namespace {
using MCompute::usable;

StrakeRecord* strakeFormCurrentStrake()
{
  PanelRecord* panel = Kespin::currentPanel();
  if (!panel || panel->CurStrake < 1 || panel->CurStrake > usable(panel->NStrake, panel->Strakes))
    return nullptr;
  return &panel->Strakes[std::size_t(panel->CurStrake)];
}
} // namespace

FM_Strake::FM_Strake(QWidget* parent) : QWidget(parent)
{
  setObjectName("FM_Strake");
  setProperty("Tag", "-1");
  auto* layout = new QGridLayout(this);
  int row = 0;

  // The value boxes come first in the tab order: the form's first field is
  // the width.
  for (std::size_t i = 0; i < FTX_m.size(); ++i) {
    FTX_m[i] = new ZqInput(this);
    FTX_m[i]->setObjectName(QString("FTX_m_%1").arg(i));
    FTX_m[i]->setFormat("0.000");
  }
  // A width and a plate thickness are greater than 0; a hole lies at a
  // distance from the strake's start and has a breadth (0: no hole).
  for (const std::size_t box : {BoxWidth, BoxThickness, BoxHoleLocation, BoxHoleBreadth})
    FTX_m[box]->setBounds(0.0, std::numeric_limits<float>::max());
  FTX_m[BoxWidth]->setLowerBoundExcluded(true);
  FTX_m[BoxThickness]->setLowerBoundExcluded(true);

  LI_Strake = new QListWidget(this);
  LI_Strake->setObjectName("LI_Strake");
  LI_Strake->setFont(QFont("Courier New"));
  connect(LI_Strake, &QListWidget::currentRowChanged, this, &FM_Strake::strakeClicked);
  layout->addWidget(new QLabel("Strakes :", this), row++, 0, 1, 3);
  layout->addWidget(LI_Strake, row++, 0, 1, 3);

  SS_Cotation = new ZqToolbar(this);
  SS_Cotation->setObjectName("SS_Cotation");
  for (const char* text : {"Along the curve", "Y offset", "Z offset"})
    SS_Cotation->addButton(QString::fromUtf8(text));
  connect(SS_Cotation, &ZqToolbar::buttonClicked, this, &FM_Strake::placingClicked);
  layout->addWidget(new QLabel("Distances along :", this), row++, 0, 1, 3);
  layout->addWidget(SS_Cotation, row++, 0, 1, 3);

  const char* captions[4] = {"&Width :", "&Thickness :", "&Hole location :", "Hole &Breadth :"};
  const char* units[4] = {"m", "mm", "m", "m"};
  for (std::size_t i = 0; i < FTX_m.size(); ++i) {
    auto* label = new QLabel(QString::fromUtf8(captions[i]), this);
    label->setBuddy(FTX_m[i]);
    layout->addWidget(label, row, 0);
    layout->addWidget(FTX_m[i], row, 1);
    layout->addWidget(new QLabel(units[i], this), row++, 2);
    connect(FTX_m[i], &ZqInput::changed, this, &FM_Strake::boxChanged);
    connect(FTX_m[i], &ZqInput::enterPressed, this, [this, i] { boxEnter(static_cast<int>(i)); });
  }

  CB_Mat = new QComboBox(this);
  CB_Mat->setObjectName("CB_Mat");
  auto* material = new QLabel("&Material :", this);
  material->setBuddy(CB_Mat);
  layout->addWidget(material, row, 0);
  layout->addWidget(new QLabel("(affect attached stiffeners)", this), row++, 1, 1, 2);
  layout->addWidget(CB_Mat, row++, 0, 1, 3);
  connect(CB_Mat, qOverload<int>(&QComboBox::currentIndexChanged), this, &FM_Strake::materialClicked);

  // The strake tools menu opens from here once it is part of the program;
  // until then a click changes nothing.
  BT_Choose = new QPushButton("T&ools...", this);
  BT_Choose->setObjectName("BT_Choose");
  connect(BT_Choose, &QPushButton::clicked, this, [] { KespInMenus::PopUp("ME_Strake"); });
  layout->addWidget(BT_Choose, row++, 0, 1, 3);
  layout->setRowStretch(1, 1);

  if (parentWidget())
    MHyperShared::PositionForm(*this);
  // The first filling enables the controls.
  Outils::EnableControls(*this, false);
}

void FM_Strake::NextStrake()
{
  PanelRecord* panel = Kespin::currentPanel();
  if (!panel)
    return;
  panel->CurStrake = panel->CurStrake >= panel->NStrake ? std::int16_t(1) : static_cast<std::int16_t>(panel->CurStrake + 1);
}

void FM_Strake::strakeClicked(int row)
{
  PanelRecord* panel = Kespin::currentPanel();
  // The filling clears and selects the list itself: that is no click.
  if (!panel || row < 0 || Kespin::filling())
    return;
  if (row + 1 == panel->CurStrake)
    return;
  panel->CurStrake = static_cast<std::int16_t>(row + 1);
  CtrlPhg::RefreshStrakeForm(false);
  Mkespin::RefreshViews();
}

void FM_Strake::materialClicked(int index)
{
  if (Kespin::filling() || index < 0)
    return;
  // An entry past the materials only shows a material number the basic
  // ship data does not have: choosing it changes nothing.
  if (index > Kespin::state().Bsd.SdN[9])
    return;
  NodeStrakeSupport::SaveUndo(967);
  if (StrakeRecord* strake = strakeFormCurrentStrake())
    strake->Material = static_cast<std::int16_t>(index);
}

void FM_Strake::boxChanged()
{
  NodeStrakeSupport::SaveUndo(968);
  MHyperShared::TraceMessage(0);
  CtrlPhg::GetStrakeControls();
  SectionRecord& section = Kespin::state().Section;
  if (Kespin::currentPanel())
    MCompute::ComputeStrakes(section.Panels, section.CurPanel, section.Tolerance);
  Mkespin::RefreshViews();
  CtrlPhg::RefreshStrakeForm();
}

void FM_Strake::boxEnter(int index)
{
  if (index != BoxThickness) {
    Outils::FocusNextControl(*this);
    return;
  }
  // Typing thicknesses walks through the panel's strakes.
  NextStrake();
  Mkespin::RefreshViews();
  CtrlPhg::RefreshStrakeForm();
  QCoreApplication::processEvents();
  FTX_m[BoxThickness]->setFocus();
}

void FM_Strake::placingClicked(int button)
{
  if (!SS_Cotation->BtnValue(button) || Kespin::filling())
    return;
  PanelRecord* panel = Kespin::currentPanel();
  StrakeRecord* strake = strakeFormCurrentStrake();
  if (!panel || !strake)
    return;
  // The three buttons are one group: the others are released.
  Kespin::setFilling(true);
  for (int other = 0; other < SS_Cotation->Btns(); ++other)
    if (other != button)
      SS_Cotation->setBtnValue(other, false);
  Kespin::setFilling(false);
  NodeStrakeSupport::SaveUndo(968);
  strake = strakeFormCurrentStrake();
  strake->Cot = button == AlongCurve ? 4 : button == YOffset ? 1 : 2;
  if (panel->CurStrake == panel->NStrake)
    FTX_m[BoxWidth]->setValue(strake->Wid);
  Tracing::RefreshAfterEdit();
}
