/*
 * Builds the weld dialog from a fixed table and keeps the user's choice as two numbers, each with
 * a flag telling whether it is the default. A caller's setters must run before the dialog is
 * shown, because showing it runs Activate(), which puts the defaults in place of 0 and sets the
 * flags. After that a click changes the numbers and flags and calls display(), which sets the
 * buttons from them; the buttons are not read back. The getters turn a value still flagged as
 * default into 0 again.
 */
#include "FM_Weld.h"

#include "BusyFlagScope.h"
#include "DLL_GrKesp.h"
#include "KespInState.h"
#include "MCompute.h"
#include "NearestRounding.h"
#include "Vbrt.h"

#include <QApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace {
namespace WeldForm {
// One row of the dialog: the weld class of its button, the caption of the
// button, and the stress-direction label above it (none when the row
// continues the direction of the row before).
struct WeldRow
{
  // Also the index into OP_Weld, so real rows use 1 to 9; 0 marks a filler row.
  int weldClass;
  const char* penetration;
  const char* direction;
};

struct WeldGroup
{
  const char* heading;
  std::array<WeldRow, 4> rows;
  // The constructor builds only this many rows, so the fillers with their null captions are not
  // reached.
  int count;
};

// Classes 1 to 9 must each stand here exactly once: display() dereferences OP_Weld[1] to
// OP_Weld[9] without a null check, and a class listed twice would overwrite the pointer to its
// first button.
const std::array<WeldGroup, 3> WeldGroups{{
    {"Butt joints:",
     {{{1, "full penetration", "Stresses parallel to weld axis"},
       {2, "partial penetration", nullptr},
       {3, "full penetration", "Stresses perpendicular to weld axis"},
       {4, "partial penetration", nullptr}}},
     4},
    {"T joints:",
     {{{5, "fillet weld and partial penetration", "Stresses parallel to weld axis"},
       {6, "fillet weld and partial penetration", "Stresses perpendicular to weld axis and in plane of continuous element"},
       {7, "fillet weld and partial penetration", "Stresses perpendicular to weld axis and in plane of welded element"},
       {0, nullptr, nullptr}}},
     3},
    {"Cruciform joints:",
     {{{8, "full penetration", nullptr}, {9, "partial penetration", nullptr}, {0, nullptr, nullptr}, {0, nullptr, nullptr}}},
     2},
}};

} // namespace WeldForm
} // namespace

FM_Weld::FM_Weld(QWidget* parent) : QDialog(parent)
{
  setObjectName("FM_Weld");
  setWindowTitle("Weld configuration");

  auto* top = new QHBoxLayout;
  LB_Def = new QLabel("DEFAULT VALUE", this);
  LB_Def->setObjectName("LB_Def");
  QFont bold = LB_Def->font();
  bold.setBold(true);
  LB_Def->setFont(bold);
  LB_Def->setStyleSheet("color: red");
  top->addWidget(LB_Def);
  top->addStretch(1);
  BT_OK = new QPushButton("OK", this);
  BT_OK->setObjectName("BT_OK");
  BT_OK->setDefault(true);
  BT_Cancel = new QPushButton("Cancel", this);
  BT_Cancel->setObjectName("BT_Cancel");
  BT_Def = new QPushButton("Default value", this);
  BT_Def->setObjectName("BT_Def");
  top->addWidget(BT_OK);
  top->addWidget(BT_Cancel);
  top->addWidget(BT_Def);

  // One grid for the three groups, so that each row's coefficients stand
  // under the grind option buttons; each group is framed.
  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(12);
  auto* lambda = new QLabel(QString("Coefficient ") + QChar(0x03BB), this);
  lambda->setAlignment(Qt::AlignCenter);
  grid->addWidget(lambda, 0, 2, 1, 2);
  const char* const grindCaptions[2] = {"Grind welds", "Other cases"};
  for (int i = 0; i < 2; ++i) {
    QRadioButton*& button = OP_Grind[static_cast<std::size_t>(i)];
    button = new QRadioButton(grindCaptions[i], this);
    button->setObjectName(QString("OP_Grind_%1").arg(i));
    // All radio buttons here share one parent, so Qt's automatic exclusion would make the grind
    // options and the weld classes a single group with one checked button. With it off, display()
    // does the excluding and can also leave a group with no button checked.
    button->setAutoExclusive(false);
    connect(button, &QRadioButton::clicked, this, [this, i] { grindChosen(i); });
    grid->addWidget(button, 1, 2 + i, Qt::AlignCenter);
  }
  // Rows 0 and 1 hold the lambda caption and the grind buttons. The butt joints then take row 2
  // for the heading, 3 and 6 for directions, and 4, 5, 7 and 8 for buttons; row ends at 9, the
  // frame spans 9 - 2 = 7 rows, row 9 is the gap and the next group starts at 10.
  int row = 2;
  for (const WeldForm::WeldGroup& group : WeldForm::WeldGroups) {
    const int first = row;
    auto* frame = new QFrame(this);
    frame->setFrameShape(QFrame::StyledPanel);
    // The frame covers the same grid cells as the group's labels and buttons, so it must lie
    // beneath them.
    frame->lower();
    auto* heading = new QLabel(group.heading, this);
    heading->setFont(bold);
    heading->setContentsMargins(6, 4, 0, 0);
    grid->addWidget(heading, row++, 0, 1, 2);
    for (int k = 0; k < group.count; ++k) {
      const WeldForm::WeldRow& weld = group.rows[static_cast<std::size_t>(k)];
      if (weld.direction) {
        auto* direction = new QLabel(weld.direction, this);
        direction->setWordWrap(true);
        grid->addWidget(direction, row++, 1);
      }
      QRadioButton*& button = OP_Weld[static_cast<std::size_t>(weld.weldClass)];
      button = new QRadioButton(weld.penetration, this);
      button->setObjectName(QString("OP_Weld_%1").arg(weld.weldClass));
      button->setAutoExclusive(false);
      connect(button, &QRadioButton::clicked, this, [this, c = weld.weldClass] { weldChosen(c); });
      grid->addWidget(button, row, 1);
      for (int grind = 1; grind <= 2; ++grind) {
        auto* value = new QLabel(LambdaText(weld.weldClass, grind), this);
        value->setObjectName(QString("LB_Lambda_%1_%2").arg(weld.weldClass).arg(grind));
        grid->addWidget(value, row, 1 + grind, Qt::AlignCenter);
      }
      ++row;
    }
    grid->addWidget(frame, first, 0, row - first, 5);
    grid->setRowMinimumHeight(row++, 6);
  }
  grid->setColumnMinimumWidth(0, 12);
  grid->setColumnMinimumWidth(4, 4);
  grid->setColumnStretch(1, 1);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addLayout(grid);

  connect(BT_OK, &QPushButton::clicked, this, [this] {
    myTag = "Ok";
    hide();
    accept();
  });
  connect(BT_Cancel, &QPushButton::clicked, this, &FM_Weld::reject);
  connect(BT_Def, &QPushButton::clicked, this, &FM_Weld::defaultChosen);
}

QString FM_Weld::LambdaText(int weldClass, int grind)
{
  const NearestRounding nearest;
  return QString::fromStdString(Vbrt::format(MCompute::WeldClassFactor(weldClass, grind, 0, 0), "0.00"));
}

void FM_Weld::Activate()
{
  BusyFlagScope busy;
  myTag = "Cancel";
  BT_Def->setEnabled(myDefaultClass != NoValue);
  // The flags must be taken before 0 is replaced. With class 0 and default 5, myClass becomes 5
  // but WeldConfig() still returns 0. With no default, myClass becomes NoValue and no class button
  // is checked.
  myClassIsDefault = myClass == 0;
  myGrindIsDefault = myGrind == 0;
  if (myClass == 0)
    myClass = myDefaultClass;
  if (myGrind == 0)
    myGrind = myDefaultGrind;
  display();
}

void FM_Weld::display()
{
  BusyFlagScope busy;
  for (int k = 1; k <= 9; ++k)
    OP_Weld[static_cast<std::size_t>(k)]->setChecked(k == myClass);
  OP_Grind[0]->setChecked(myGrind == 1);
  OP_Grind[1]->setChecked(myGrind == 2);
  LB_Def->setVisible(myClassIsDefault && myGrindIsDefault);
  // Pending events are handled while busy is still in scope, so a handler can be entered from
  // here.
  QApplication::processEvents();
}

void FM_Weld::weldChosen(int weldClass)
{
  if (Kespin::filling())
    return;
  myClass = weldClass;
  myClassIsDefault = false;
  // Clicking the button already checked would switch it off, since exclusion is off; display()
  // checks it again. The grind flag is left alone, so OptGrind() can still return 0 beside a
  // chosen class.
  display();
}

void FM_Weld::grindChosen(int index)
{
  if (Kespin::filling())
    return;
  myGrind = index == 0 ? 1 : 2;
  myGrindIsDefault = false;
  display();
}

void FM_Weld::defaultChosen()
{
  if (Kespin::filling())
    return;
  myClass = myDefaultClass;
  myGrind = myDefaultGrind;
  myClassIsDefault = myGrindIsDefault = true;
  display();
}

void FM_Weld::reject()
{
  myTag = "Cancel";
  hide();
  QDialog::reject();
}

void FM_Weld::showEvent(QShowEvent* event)
{
  QDialog::showEvent(event);
  // Shown again after being minimised, it keeps the user's choices.
  if (!event->spontaneous())
    Activate();
}
