// The stiffener form's layout, what it shows, and the handlers that only
// navigate or switch the display. The edits are in FM_Stiff_Edit.cpp.
#include "FM_Stiff.h"

#include "CtrlStiff.h"
#include "DLL_GrKesp.h"
#include "DockedForm.h"
#include "FiBSD2000.h"
#include "GrKesp_Geometry.h"
#include "KespInState.h"
#include "MCompute.h"
#include "MHyperShared.h"
#include "McontrolsForms.h"
#include "Minul.h"
#include "Mkespin.h"
#include "Outils.h"
#include "OutilsForms.h"
#include "ToolBarTools.h"
#include "ZqInput.h"
#include "ZqToolbar.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <cmath>
#include <limits>

namespace {
// The values the selected stiffeners are compared on, in display order.
enum StiffValue {
  // Starting at 1 leaves slot 0 of the value arrays unused. The profile values and the bracket
  // dimensions run in the same order as their boxes, because DisplayStiffScant gets from a box to
  // its value by adding an offset. Reorder one enumeration and the other has to follow.
  ValWebHeight = 1,
  ValWebThickness,
  ValFlangeWidth,
  ValFlangeThickness,
  ValMaterial,
  ValEfficiency,
  ValSpanReduction,
  ValBracket,
  // Nothing is stored under 9. stiffValuesOf leaves that slot at 0 for each stiffener, so the
  // comparison loop finds it equal.
  ValBracketLength = 10,
  ValBracketWebHeight,
  ValBracketWebThickness,
  ValBracketFlangeWidth,
  ValBracketFlangeThickness,
  ValConnection,
  ValueCount
};

// Codes and lengths all become doubles so that one loop can compare them by index. Slots without a
// value stay 0.
std::array<double, ValueCount> stiffValuesOf(const StiffenerRecord& s)
{
  std::array<double, ValueCount> v{};
  v[ValWebHeight] = s.Scant.hweb;
  v[ValWebThickness] = s.Scant.tweb;
  v[ValFlangeWidth] = s.Scant.hflan;
  v[ValFlangeThickness] = s.Scant.tflan;
  v[ValMaterial] = s.Mater;
  v[ValEfficiency] = s.Beff;
  v[ValSpanReduction] = s.SpanR;
  v[ValBracket] = s.Bracket;
  v[ValBracketLength] = s.BrLen;
  v[ValBracketWebHeight] = s.BrScant.hweb;
  v[ValBracketWebThickness] = s.BrScant.tweb;
  v[ValBracketFlangeWidth] = s.BrScant.hflan;
  v[ValBracketFlangeThickness] = s.BrScant.tflan;
  v[ValConnection] = s.TypeConn;
  return v;
}

// Codes and whole numbers are the same only when equal; lengths when they
// differ by less than a thousandth.
bool sameStiffValue(int which, double a, double b)
{
  // The tolerance applies to the number as shown, so it is 0.001 m for a bracket length but 0.001
  // mm for a web thickness. Thicknesses of 9.5 and 9.5004 count as the same, 9.5 and 9.502 do not.
  // Efficiency is compared exactly because -1 is a mark in it, not a percentage.
  const bool coded = which == ValMaterial || which == ValEfficiency || which == ValBracket || which == ValConnection;
  return coded ? a == b : std::fabs(a - b) < 0.001;
}

// A toolbar with a label before it, from grid column `column` on `span`
// columns; a negative span puts it under its label, across the grid.
ZqToolbar* stiffLabelledToolbar(QWidget* parent, QGridLayout* grid, int row, const char* name, const char* label,
                           std::initializer_list<const char*> buttons, bool exclusive, int column = 0, int span = 4)
{
  auto* toolbar = new ZqToolbar(parent);
  toolbar->setObjectName(name);
  for (const char* caption : buttons) {
    const int index = toolbar->addButton(caption);
    toolbar->setBtnToolTip(index, caption);
  }
  toolbar->setExclusive(exclusive);
  grid->addWidget(new QLabel(label, parent), row, column);
  // With a negative span the toolbar goes to row + 1, so the caller has to leave two rows for it:
  // SS_Cotation starts at row 5, SS_Direction at 7 and SS_Side at 9.
  if (span < 0)
    grid->addWidget(toolbar, row + 1, 0, 1, 5);
  else
    grid->addWidget(toolbar, row, column + 1, 1, span);
  return toolbar;
}

// A numeric box with its object name and format.
ZqInput* stiffNumericBox(QWidget* parent, int index, const char* format = "")
{
  auto* box = new ZqInput(parent);
  box->setObjectName(QString("FTX_Stiff_%1").arg(index));
  box->setFormat(format);
  return box;
}

// The web and flange boxes of a profile: "&Web (mm)" a × b, "Fl&ange (mm)"
// c × d, from the grid row given.
void stiffProfileBoxes(QGridLayout* grid, QWidget* page, int row, const std::array<ZqInput*, FM_Stiff::BoxCount>& boxes, int first)
{
  const char* const labels[2] = {"&Web (mm)", "Fl&ange (mm)"};
  // Expects four consecutive boxes from `first`: height and thickness of the web, then width and
  // thickness of the flange. The caption's shortcut leads to the first box of each line.
  for (int k = 0; k < 2; ++k) {
    auto* label = new QLabel(labels[k], page);
    label->setBuddy(boxes[static_cast<std::size_t>(first + 2 * k)]);
    grid->addWidget(label, row + k, 0);
    grid->addWidget(boxes[static_cast<std::size_t>(first + 2 * k)], row + k, 1);
    grid->addWidget(new QLabel("×", page), row + k, 2);
    grid->addWidget(boxes[static_cast<std::size_t>(first + 2 * k + 1)], row + k, 3);
  }
}

bool stiffPressedAny(const ZqToolbar& toolbar, std::initializer_list<int> buttons)
{
  for (const int b : buttons)
    if (toolbar.BtnValue(b))
      return true;
  return false;
}

// A toolbar button set from code, only when its state differs.
void stiffPressIf(ZqToolbar& toolbar, int button, bool pressed)
{
  if (toolbar.BtnValue(button) != pressed)
    toolbar.setBtnValue(button, pressed);
}

// The button of `value` among `codes` pressed; a value without a button
// leaves the toolbar as it was.
void stiffShowCode(ZqToolbar& toolbar, std::int32_t value, std::initializer_list<std::int32_t> codes)
{
  // The position of a code in the list is the index of its button, so the codes must be given in
  // the order in which the buttons were added.
  int b = 0;
  for (const std::int32_t code : codes) {
    if (code == value) {
      stiffPressIf(toolbar, b, true);
      return;
    }
    ++b;
  }
}
} // namespace

// Builds the form from top to bottom: the group part, the list with its mode chooser, the three
// pages and the connection frame. The numeric boxes are created early and moved into their pages
// later, so that bounds, names and formats can be set in one place by box index. Filling the
// combos comes last, under the busy flag.
FM_Stiff::FM_Stiff(QWidget* parent) : QWidget(parent)
{
  setObjectName("FM_Stiff");
  // Shown under the panel chooser.
  setProperty("Tag", "-1");
  // The form is taller than many docks: its controls scroll rather than
  // being squeezed.
  auto* layout = DockedForm::ScrolledContent(*this, "ScrollStiff");

  // Group part.
  auto* groupPart = new QWidget(this);
  auto* group = new QGridLayout(groupPart);
  group->setContentsMargins(0, 0, 0, 0);
  group->addWidget(new QLabel("Group", groupPart), 0, 0);
  const char* const steps[2] = {"<&<", "&>>"};
  for (int i = 0; i < 2; ++i) {
    QPushButton*& button = BT_Group[static_cast<std::size_t>(i)];
    button = new QPushButton(steps[i], groupPart);
    button->setObjectName(QString("BT_Group_%1").arg(i));
    connect(button, &QPushButton::clicked, this, [this, i] { BT_Group_Click(i); });
    group->addWidget(button, 0, 1 + i);
  }

  // All boxes start as children of the form itself; setParent or the layout they are added to
  // gives them their final parent further down.
  for (int i = 0; i < BoxCount; ++i)
    FTX_Stiff[static_cast<std::size_t>(i)] = stiffNumericBox(this, i);
  FTX_Stiff[BoxStart]->setFormat("0.000");
  FTX_Stiff[BoxSpacing]->setFormat("0.000");
  FTX_Stiff[BoxSpanReduction]->setFormat("0.000");
  FTX_Stiff[BoxBracketLength]->setFormat("0.000");
  // The first stiffener lies at a distance from the group's start, the
  // next ones a spacing apart: a distance is never negative, a spacing
  // greater than 0.
  constexpr double Largest = std::numeric_limits<float>::max();
  FTX_Stiff[BoxStart]->setBounds(0.0, Largest);
  FTX_Stiff[BoxSpacing]->setBounds(0.0, Largest);
  FTX_Stiff[BoxSpacing]->setLowerBoundExcluded(true);
  // Counts, absolute node numbers and efficiencies (in per cent) are
  // whole numbers; a group cannot hold fewer than no stiffener, and node 0
  // names no node.
  FTX_Stiff[BoxNumber]->setBounds(0, std::numeric_limits<std::int16_t>::max());
  FTX_Stiff[BoxNode]->setBounds(0, std::numeric_limits<std::int16_t>::max());
  FTX_Stiff[BoxEfficiency]->setBounds(0, 100);
  for (const int box : {BoxNumber, BoxNode, BoxEfficiency})
    FTX_Stiff[static_cast<std::size_t>(box)]->setWholeNumbers(true);
  // Profile and bracket dimensions are greater than 0; a span reduction
  // shortens the span (negative) or lengthens it, within the storage.
  for (const int box : {BoxWebHeight, BoxWebThickness, BoxFlangeWidth, BoxFlangeThickness, BoxBracketLength, BoxBracketWebHeight,
                        BoxBracketWebThickness, BoxBracketFlangeWidth, BoxBracketFlangeThickness}) {
    FTX_Stiff[static_cast<std::size_t>(box)]->setBounds(0.0, Largest);
    FTX_Stiff[static_cast<std::size_t>(box)]->setLowerBoundExcluded(true);
  }
  FTX_Stiff[BoxSpanReduction]->setBounds(-Largest, Largest);
  // The two boxes of a profile line share its caption: each is named apart.
  const std::pair<int, const char*> names[] = {{BoxWebHeight, "Web height (mm)"},
                                               {BoxWebThickness, "Web thickness (mm)"},
                                               {BoxFlangeWidth, "Flange width (mm)"},
                                               {BoxFlangeThickness, "Flange thickness (mm)"},
                                               {BoxBracketWebHeight, "Bracket web height (mm)"},
                                               {BoxBracketWebThickness, "Bracket web thickness (mm)"},
                                               {BoxBracketFlangeWidth, "Bracket flange width (mm)"},
                                               {BoxBracketFlangeThickness, "Bracket flange thickness (mm)"},
                                               {BoxBracketLength, "Bracket length"}};
  for (const auto& [box, name] : names)
    FTX_Stiff[static_cast<std::size_t>(box)]->setFieldName(name);
  // A blank box of the selected stiffeners stands for their own, differing
  // values: entered blank, it leaves them as they are.
  for (int i = BoxWebHeight; i < BoxCount; ++i)
    FTX_Stiff[static_cast<std::size_t>(i)]->setEmptyAccepted(true);

  const char* const groupLabels[3] = {"&Start :", "S&pacing :", "&Number :"};
  // Uses the loop counter as box index, so BoxStart, BoxSpacing and BoxNumber have to stay 0, 1
  // and 2, in the order of these labels.
  for (int i = 0; i < 3; ++i) {
    auto* label = new QLabel(groupLabels[i], groupPart);
    label->setBuddy(FTX_Stiff[static_cast<std::size_t>(i)]);
    group->addWidget(label, 1 + i, 0);
    group->addWidget(FTX_Stiff[static_cast<std::size_t>(i)], 1 + i, 1, 1, 2);
  }
  auto* start = new QFrame(groupPart);
  start->setObjectName("Panel3D_Start");
  start->setFrameShape(QFrame::StyledPanel);
  start->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  auto* startGrid = new QGridLayout(start);
  const char* const fromCaptions[2] = {"&from node :", "from &previous stiffener"};
  for (int i = 0; i < 2; ++i) {
    QRadioButton*& option = OP_Fromnode[static_cast<std::size_t>(i)];
    // Radio buttons with the same parent exclude each other. The frame as parent keeps this pair
    // apart from the efficiency pair, which lives on another page.
    option = new QRadioButton(fromCaptions[i], start);
    option->setObjectName(QString("OP_Fromnode_%1").arg(i));
    // The clicked signal comes from a click and not from setChecked, so chooseOption can set the
    // buttons without running this handler.
    connect(option, &QRadioButton::clicked, this, [this, i] { OP_Fromnode_Click(i); });
  }
  FTX_Stiff[BoxNode]->setParent(start);
  startGrid->addWidget(OP_Fromnode[0], 0, 0);
  startGrid->addWidget(FTX_Stiff[BoxNode], 0, 1);
  startGrid->addWidget(OP_Fromnode[1], 1, 0, 1, 2);
  group->addWidget(start, 4, 0, 1, 5);

  SS_Cotation =
      stiffLabelledToolbar(groupPart, group, 5, "SS_Cotation", "Along :", {"Along the curve", "Y offset", "Z offset"}, true, 0, -1);
  SS_Direction = stiffLabelledToolbar(groupPart, group, 7, "SS_Direction", "Direction",
                                 {"Perpendicular to the plate", "// to Y axis", "// to Z axis"}, true, 0, -1);
  // Its captions are too long for one row of a docked form.
  SS_Direction->setOrientation(Qt::Vertical);
  SS_Side = stiffLabelledToolbar(groupPart, group, 9, "SS_Side", "Side", {"Left", "Right"}, true);
  SS_Flange = stiffLabelledToolbar(groupPart, group, 10, "SS_Flange", "Flange direction", {"<", ">"}, true);
  connect(SS_Cotation, &ZqToolbar::buttonClicked, this, &FM_Stiff::SS_Cotation_ButtonClick);
  connect(SS_Direction, &ZqToolbar::buttonClicked, this, &FM_Stiff::SS_Direction_ButtonClick);
  connect(SS_Side, &ZqToolbar::buttonClicked, this, &FM_Stiff::SS_Side_ButtonClick);
  connect(SS_Flange, &ZqToolbar::buttonClicked, this, &FM_Stiff::SS_Flange_ButtonClick);
  layout->addWidget(groupPart);

  // List part.
  CB_Tab = new QComboBox(this);
  CB_Tab->setObjectName("CB_Tab");
  CB_Tab->addItems({"Scantling", "Special", "Brackets"});
  // The activated signal is sent for the user's choice only, so setting the index from code does
  // not switch the mode. It is also sent when the entry already shown is chosen again.
  connect(CB_Tab, QOverload<int>::of(&QComboBox::activated), this, &FM_Stiff::CB_Tab_Click);
  layout->addWidget(CB_Tab);
  LI_Stiff = new QListWidget(this);
  LI_Stiff->setObjectName("LI_Stiff");
  LI_Stiff->setSelectionMode(QAbstractItemView::ExtendedSelection);
  // The lines are laid out in columns. A platform without a theme answers
  // its ordinary font for the fixed one: then the font matcher picks one.
  QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  if (!QFontInfo(fixed).fixedPitch()) {
    fixed.setFamily("monospace");
    fixed.setStyleHint(QFont::TypeWriter);
    fixed.setFixedPitch(true);
  }
  LI_Stiff->setFont(fixed);
  // Ten lines at least; the form scrolls to the fields below.
  LI_Stiff->setMinimumHeight(10 * (QFontMetrics(fixed).lineSpacing() + 2) + 2 * LI_Stiff->frameWidth());
  // Unlike the combos' activated signal, this one also arrives when code changes the selection,
  // which is why LI_Stiff_Click has to test the busy flag.
  connect(LI_Stiff, &QListWidget::itemSelectionChanged, this, &FM_Stiff::LI_Stiff_Click);
  layout->addWidget(LI_Stiff, 1);

  // The pages must be added in the order of the CB_Tab entries, because CB_Tab_Click uses the
  // combo's index as the page index: 0 scantling, 1 special, 2 brackets.
  TAB_Stiff = new QTabWidget(this);
  TAB_Stiff->setObjectName("TAB_Stiff");

  auto* scant = new QWidget(TAB_Stiff);
  auto* scantGrid = new QGridLayout(scant);
  // Not exclusive, because a selection may hold stiffeners of several types and then each of their
  // buttons is pressed.
  SS_type = stiffLabelledToolbar(scant, scantGrid, 0, "SS_type", "Type", {"Flat", "Bulb", "Angle", "T bar", "Null"}, false, 0, -1);
  connect(SS_type, &ZqToolbar::buttonClicked, this, &FM_Stiff::SS_type_ButtonClick);
  for (int i = BoxWebHeight; i <= BoxFlangeThickness; ++i)
    FTX_Stiff[static_cast<std::size_t>(i)]->setParent(scant);
  stiffProfileBoxes(scantGrid, scant, 2, FTX_Stiff, BoxWebHeight);
  BT_Choose = new QPushButton("&Directory...", scant);
  BT_Choose->setObjectName("BT_Choose");
  connect(BT_Choose, &QPushButton::clicked, this, &FM_Stiff::BT_Choose_Click);
  scantGrid->addWidget(BT_Choose, 4, 0, 1, 2);
  TAB_Stiff->addTab(scant, "Scant");

  auto* special = new QWidget(TAB_Stiff);
  auto* specialGrid = new QGridLayout(special);
  CB_Mat = new QComboBox(special);
  CB_Mat->setObjectName("CB_Mat");
  CB_Mat->setToolTip("Def. material can be strake material (if set) or ship material (set in Main Sec. Data)");
  connect(CB_Mat, QOverload<int>::of(&QComboBox::activated), this, &FM_Stiff::CB_Mat_Click);
  auto* materialLabel = new QLabel("&Material :", special);
  materialLabel->setBuddy(CB_Mat);
  specialGrid->addWidget(materialLabel, 0, 0);
  specialGrid->addWidget(CB_Mat, 0, 1, 1, 3);
  specialGrid->addWidget(new QLabel("Efficiency :", special), 1, 0);
  const char* const effCaptions[2] = {"p&anel", "spe&cial"};
  for (int j = 0; j < 2; ++j) {
    QRadioButton*& option = OP_Eff[static_cast<std::size_t>(j)];
    option = new QRadioButton(effCaptions[j], special);
    option->setObjectName(QString("OP_Eff_%1").arg(j));
    connect(option, &QRadioButton::clicked, this, [this, j] { OP_Eff_Click(j); });
    specialGrid->addWidget(option, 1, 1 + j);
  }
  FTX_Stiff[BoxEfficiency]->setParent(special);
  specialGrid->addWidget(FTX_Stiff[BoxEfficiency], 2, 1);
  specialGrid->addWidget(new QLabel("%", special), 2, 2);
  auto* spanLabel = new QLabel("Span &reduction :", special);
  spanLabel->setBuddy(FTX_Stiff[BoxSpanReduction]);
  FTX_Stiff[BoxSpanReduction]->setParent(special);
  FTX_Stiff[BoxSpanReduction]->setToolTip("Due to stiffener at ends (bracket lengths have not to be included)");
  specialGrid->addWidget(spanLabel, 3, 0);
  specialGrid->addWidget(FTX_Stiff[BoxSpanReduction], 3, 1);
  specialGrid->addWidget(new QLabel("m", special), 3, 2);
  TAB_Stiff->addTab(special, "Special");

  auto* bracket = new QWidget(TAB_Stiff);
  auto* bracketGrid = new QGridLayout(bracket);
  CB_Brack = new QComboBox(bracket);
  CB_Brack->setObjectName("CB_Brack");
  connect(CB_Brack, QOverload<int>::of(&QComboBox::activated), this, &FM_Stiff::CB_Brack_Click);
  bracketGrid->addWidget(CB_Brack, 0, 0, 1, 4);
  SS_Brack = new ZqToolbar(bracket);
  SS_Brack->setObjectName("SS_Brack");
  // There is no bulb here, so the button index does not follow the type code as it does in
  // SS_type: buttons 0, 1 and 2 stand for types 1, 3 and 4.
  for (const char* tip : {"Flat", "Angle", "T bar"}) {
    const int index = SS_Brack->addButton(tip);
    SS_Brack->setBtnToolTip(index, tip);
  }
  connect(SS_Brack, &ZqToolbar::buttonClicked, this, &FM_Stiff::SS_Brack_ButtonClick);
  bracketGrid->addWidget(new QLabel("Type :", bracket), 1, 0);
  bracketGrid->addWidget(SS_Brack, 1, 1, 1, 3);
  auto* lengthLabel = new QLabel("Length :", bracket);
  lengthLabel->setBuddy(FTX_Stiff[BoxBracketLength]);
  for (int i = BoxBracketLength; i <= BoxBracketFlangeThickness; ++i)
    FTX_Stiff[static_cast<std::size_t>(i)]->setParent(bracket);
  bracketGrid->addWidget(lengthLabel, 2, 0);
  bracketGrid->addWidget(FTX_Stiff[BoxBracketLength], 2, 1);
  bracketGrid->addWidget(new QLabel("m", bracket), 2, 2);
  stiffProfileBoxes(bracketGrid, bracket, 3, FTX_Stiff, BoxBracketWebHeight);
  TAB_Stiff->addTab(bracket, "Bracket");
  // The list takes the height the pages leave.
  TAB_Stiff->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
  layout->addWidget(TAB_Stiff);

  fraTypeConn = new QFrame(this);
  fraTypeConn->setObjectName("fraTypeConn");
  fraTypeConn->setFrameShape(QFrame::StyledPanel);
  auto* connection = new QHBoxLayout(fraTypeConn);
  connection->addWidget(new QLabel("Stiff. connection", fraTypeConn));
  CB_typeConn = new QComboBox(fraTypeConn);
  CB_typeConn->setObjectName("CB_typeConn");
  connect(CB_typeConn, QOverload<int>::of(&QComboBox::activated), this, &FM_Stiff::CB_typeConn_Click);
  connection->addWidget(CB_typeConn, 1);
  layout->addWidget(fraTypeConn);

  // Connected after the boxes are set up, so nothing done to them above can reach
  // FTX_Stiff_Change.
  for (int i = 0; i < BoxCount; ++i) {
    ZqInput* box = FTX_Stiff[static_cast<std::size_t>(i)];
    connect(box, &ZqInput::changed, this, [this, i] { FTX_Stiff_Change(i); });
    connect(box, &ZqInput::enterPressed, this, &FM_Stiff::FTX_Stiff_KeyEnter);
  }

  // A toolbar squeezed below its size hides buttons behind its extension
  // arrow; every button of these stays in sight.
  for (ZqToolbar* toolbar : findChildren<ZqToolbar*>())
    toolbar->setMinimumSize(toolbar->sizeHint());

  // The form starts in the "Scantling" mode, whose page has no connection.
  const bool wasFilling = Kespin::filling();
  Kespin::setFilling(true);
  // Each entry's index is its bracket code, which lets DisplayStiffScant use the stored code as
  // the list index.
  for (int code = 0; code <= 2; ++code)
    CB_Brack->addItem(QString::fromStdString(Minul::BracketText(code)));
  CB_Tab->setCurrentIndex(0);
  TAB_Stiff->setCurrentIndex(0);
  fraTypeConn->hide();
  FillCB_typeConn();
  Kespin::setFilling(wasFilling);
}

// CurGroup counts from 1 and is 0 when the selection spans several groups. Of three groups, the
// first enables its boxes and the forward button, but neither the back button nor "from previous
// stiffener", as no group comes before it. At 0 the boxes are disabled, while the forward button
// still works and leads to group 1.
void FM_Stiff::AbleGroupControls()
{
  const PanelRecord* panel = Kespin::currentPanel();
  if (!panel)
    return;
  const bool shown = panel->CurGroup > 0 && panel->Nstigr > 0;
  for (int i = BoxStart; i <= BoxNode; ++i)
    Outils::EnableCombo(*FTX_Stiff[static_cast<std::size_t>(i)], shown);
  OP_Fromnode[0]->setEnabled(shown);
  OP_Fromnode[1]->setEnabled(panel->CurGroup > 1);
  for (ZqToolbar* toolbar : {SS_Cotation, SS_Direction, SS_Side, SS_Flange})
    ToolBarTools::EnableButtons(*toolbar, shown);
  BT_Group[0]->setEnabled(panel->CurGroup > 1);
  BT_Group[1]->setEnabled(panel->CurGroup < panel->Nstigr);
}

// Shows the current group and rebuilds the material list. It leaves the busy flag false whatever
// it was before, so a caller that goes on filling has to set the flag again, as DisplayStiffScant
// does.
void FM_Stiff::DisplayStiffGroup()
{
  Kespin::setFilling(true);
  AbleGroupControls();
  const SectionRecord& section = Kespin::state().Section;
  const BsdRecord& bsd = Kespin::state().Bsd;
  const PanelRecord* panel = Kespin::currentPanel();
  // CurGroup indexes Groups directly although it counts from 1, so the vector needs one element
  // more than its highest group number. Both the count and the real size are tested before the
  // access.
  if (panel && panel->CurGroup > 0 && panel->Nstigr > 0 && panel->CurGroup <= panel->Nstigr &&
      static_cast<std::size_t>(panel->CurGroup) < panel->Groups.size()) {
    const StiffGroupRecord& g = panel->Groups[static_cast<std::size_t>(panel->CurGroup)];
    FTX_Stiff[BoxNumber]->setValue(g.Nstiff);
    FTX_Stiff[BoxStart]->setValue(g.Start);
    FTX_Stiff[BoxSpacing]->setValue(g.Spac);
    // A start node of 0 means that the group starts from the previous stiffener, so the node box
    // is blank and the second option is chosen.
    if (g.Inod != 0) {
      FTX_Stiff[BoxNode]->setValue(MCompute::AbsNode(MCompute::MakeNodeRef(g.Ipan, g.Inod), section));
      chooseOption(OP_Fromnode, 0);
    } else {
      FTX_Stiff[BoxNode]->clear();
      chooseOption(OP_Fromnode, 1);
    }
    // Each list gives the stored codes in button order. For Cot, 4 presses "Along the curve", 1 "Y
    // offset" and 2 "Z offset"; for Flange, -1 presses "<" and 1 presses ">".
    stiffShowCode(*SS_Cotation, g.Cot, {4, 1, 2});
    stiffShowCode(*SS_Direction, g.Dir, {0, 1, 2});
    stiffShowCode(*SS_Side, g.Side, {1, 2});
    stiffShowCode(*SS_Flange, g.Flange, {-1, 1});
  }
  // The materials are listed whatever group is shown, so that a selection
  // over several groups still shows its material.
  if (panel) {
    // Row 0 is held for the default material, so material m stands in row m and a stored material
    // number can be used as the list index. DisplayStiffScant later writes the default's name into
    // row 0.
    CB_Mat->clear();
    CB_Mat->addItem(" ");
    for (int m = 1; m <= bsd.SdN[9]; ++m)
      CB_Mat->addItem(QString::fromStdString(FiBSD2000::GetMaterialName(m, bsd)));
  }
  Kespin::setFilling(false);
}

// Shows what the selected stiffeners have in common: a value appears only if it agrees over the
// whole selection, otherwise its box is blank. With nothing selected no value counts as common, so
// the dimension boxes are cleared. This is more than a display routine, as it also writes the
// Selected mark of the listed stiffeners and the panel's CurGroup.
void FM_Stiff::DisplayStiffScant()
{
  SectionRecord& section = Kespin::state().Section;
  PanelRecord* panel = Kespin::currentPanel();
  if (!panel)
    return;
  Kespin::setFilling(true);
  const int materials = Kespin::state().Bsd.SdN[9];
  std::int16_t selectedGroup = panel->CurGroup;
  std::array<double, ValueCount> first{};
  std::array<bool, ValueCount> same{};
  std::array<bool, 6> types{}, bracketTypes{};
  bool any = false;
  std::int16_t lastGroup = 0, lastIndex = 0;
  std::vector<std::pair<int, int>> unknownMaterials; // (stiffener number, material)
  // Stiffener numbers run from 1 through the whole panel, list rows from 0, so number k is in row
  // k - 1. The lookup also returns the group and the place within it.
  for (int k = 1; k <= LI_Stiff->count(); ++k) {
    std::int16_t g = 0, i = 0;
    StiffenerRecord* found = CtrlStiff::StiffenerOfNumber(*panel, k, &g, &i);
    if (!found)
      continue;
    StiffenerRecord& stiffener = *found;
    const bool selected = LI_Stiff->item(k - 1)->isSelected();
    stiffener.Selected = selected ? SuiteTrue : SuiteFalse;
    if (!selected)
      continue;
    // A material the ship's data lack (a file from elsewhere) is shown as
    // unknown and reported; the record keeps it.
    if (stiffener.Mater < 0 || stiffener.Mater > materials)
      unknownMaterials.emplace_back(k, stiffener.Mater);
    const std::array<double, ValueCount> values = stiffValuesOf(stiffener);
    // The first selected stiffener is the reference, and a value that once differs from it stays
    // marked as different. Web heights of 200, 200 and 250 end with same[ValWebHeight] false, and
    // the box is left blank.
    if (!any) {
      first = values;
      same.fill(true);
      selectedGroup = g;
      any = true;
    } else {
      for (int v = 1; v < ValueCount; ++v)
        if (same[static_cast<std::size_t>(v)] && !sameStiffValue(v, first[static_cast<std::size_t>(v)], values[static_cast<std::size_t>(v)]))
          same[static_cast<std::size_t>(v)] = false;
    }
    // The type is used as an index into six flags, so a type outside 0 to 5 is passed over.
    if (stiffener.Scant.Type >= 0 && stiffener.Scant.Type <= 5)
      types[static_cast<std::size_t>(stiffener.Scant.Type)] = true;
    if (stiffener.BrScant.Type >= 0 && stiffener.BrScant.Type <= 5)
      bracketTypes[static_cast<std::size_t>(stiffener.BrScant.Type)] = true;
    // Once set to 0 this stays 0, since no group has that number. Stiffeners of groups 1, 1 and 2
    // give 1, 1 and then 0, the mark for several groups.
    if (g != selectedGroup)
      selectedGroup = 0;
    // Ends up as the place of the last selected stiffener, whose default material is named in the
    // list below.
    lastGroup = g;
    lastIndex = i;
  }
  // This has to come before the material is shown, because DisplayStiffGroup empties and refills
  // CB_Mat. It also clears the busy flag, which is set again for the rest of the filling.
  if (selectedGroup != panel->CurGroup) {
    panel->CurGroup = selectedGroup;
    DisplayStiffGroup();
    Kespin::setFilling(true);
  }
  // Without scantling (or bracket) the other types do not count.
  if (types[0])
    types.fill(false);
  if (bracketTypes[0])
    bracketTypes.fill(false);
  // Button b stands for type b + 1. A selection with types 1 and 3 presses "Flat" and "Angle" and
  // releases the others.
  for (int b = 0; b <= 4; ++b)
    stiffPressIf(*SS_type, b, types[static_cast<std::size_t>(b + 1)]);
  auto show = [&](int box, int value) {
    ZqInput& shown = *FTX_Stiff[static_cast<std::size_t>(box)];
    if (same[static_cast<std::size_t>(value)])
      shown.setValue(first[static_cast<std::size_t>(value)]);
    else
      shown.clear();
  };
  // Depends on boxes and values running in the same order: the flange width is two boxes after the
  // web height, which gives 1 + 2 = 3, ValFlangeWidth.
  for (int box = BoxWebHeight; box <= BoxFlangeThickness; ++box)
    show(box, ValWebHeight + box - BoxWebHeight);
  // Without a bracket the buttons are not touched here, as AbleScantControls releases them.
  if (first[ValBracket] > 0) {
    stiffPressIf(*SS_Brack, 0, bracketTypes[1]);
    stiffPressIf(*SS_Brack, 1, bracketTypes[3]);
    stiffPressIf(*SS_Brack, 2, bracketTypes[4]);
  }
  // Differing brackets give -1, no entry, which AbleScantControls treats like the first entry: the
  // bracket fields are disabled.
  Outils::SetListIndex(*CB_Brack, same[ValBracket] ? static_cast<int>(first[ValBracket]) : -1);
  // Decides from the pressed type buttons and the bracket entry, so both must be set before this
  // call. It may clear the busy flag on its way, hence the flag is set again after it.
  AbleScantControls();
  Kespin::setFilling(true);

  // Material 0 is a valid value and means the default; it selects row 0.
  const bool materialKnown = first[ValMaterial] >= 0 && first[ValMaterial] <= materials;
  if (same[ValMaterial] && materialKnown && CB_Mat->count() > 0) {
    // The default depends on where the stiffener lies, so the text of row 0 is rewritten each
    // time.
    const std::int16_t byDefault = MCompute::DefaultStiffMaterial(section, section.CurPanel, lastGroup, lastIndex);
    CB_Mat->setItemText(0, QString::fromStdString(
                               DLL_GrKesp::FormatRes(296, {FiBSD2000::GetMaterialName(byDefault, Kespin::state().Bsd)})));
    Outils::SetListIndex(*CB_Mat, static_cast<int>(first[ValMaterial]));
  } else if (CB_Mat->count() > 0) {
    CB_Mat->setItemText(0, " ");
    // A common material that is not in the list shows no entry at all; differing materials show
    // the blank row 0.
    Outils::SetListIndex(*CB_Mat, same[ValMaterial] ? -1 : 0);
  }
  for (const auto& [number, material] : unknownMaterials) {
    std::string text = DLL_GrKesp::GetResString(3692);
    text += " ¤ : ";
    text += DLL_GrKesp::GetResString(125);
    text += " (stiff ¤";
    text += DLL_GrKesp::GetResString(1049);
    text += "¤)";
    // The three ¤ marks in the text match these values in order: material, stiffener number,
    // panel.
    MHyperShared::TraceMessage(text, {material, number, int(section.CurPanel)});
  }

  ZqInput& efficiency = *FTX_Stiff[BoxEfficiency];
  // An efficiency of -1 means that the panel's own applies. That value is shown for information in
  // a disabled box, and the -1 itself is never displayed.
  if (same[ValEfficiency] && first[ValEfficiency] == -1) {
    chooseOption(OP_Eff, 0);
    Outils::EnableCombo(efficiency, false);
    efficiency.setValue(panel->Bending);
  } else if (same[ValEfficiency]) {
    chooseOption(OP_Eff, 1);
    Outils::EnableCombo(efficiency, true);
    efficiency.setValue(first[ValEfficiency]);
  } else {
    // An index of -1 matches neither option, so both are released. The box stays enabled, so that
    // one efficiency can be entered for the whole selection.
    chooseOption(OP_Eff, -1);
    Outils::EnableCombo(efficiency, true);
    efficiency.clear();
  }
  show(BoxSpanReduction, ValSpanReduction);
  // The bracket boxes a "No bracket" disabled stay empty.
  for (int box = BoxBracketLength; box <= BoxBracketFlangeThickness; ++box)
    if (FTX_Stiff[static_cast<std::size_t>(box)]->isEnabled())
      show(box, ValBracketLength + box - BoxBracketLength);
    else
      FTX_Stiff[static_cast<std::size_t>(box)]->clear();

  if (same[ValConnection]) {
    // Refilled each time, because the other branch overwrites the text of entry 0 with a blank
    // when the connections differ.
    FillCB_typeConn();
    Outils::SetListIndex(*CB_typeConn, static_cast<int>(first[ValConnection]));
  } else {
    if (CB_typeConn->count() == 0)
      FillCB_typeConn();
    CB_typeConn->setItemText(0, " ");
    CB_typeConn->setCurrentIndex(0);
  }
  Kespin::setFilling(false);
}

// The two entries stand at the index of their code, so the stored connection can serve as list
// index. No entry is chosen afterwards; the caller sets one.
void FM_Stiff::FillCB_typeConn()
{
  CB_typeConn->clear();
  CB_typeConn->addItem(QString::fromStdString(MCompute::SoftToeName(0)));
  CB_typeConn->addItem(QString::fromStdString(MCompute::SoftToeName(1)));
  CB_typeConn->setCurrentIndex(-1);
}

// Takes its decisions from the controls, not from the records. "Flat" and "Bulb" enable only the
// web boxes, "Angle" and "T bar" the flange boxes as well, and "Null" alone enables none. The
// bracket boxes follow the same pattern once a bracket is chosen.
void FM_Stiff::AbleScantControls()
{
  const bool web = stiffPressedAny(*SS_type, {0, 1, 2, 3});
  const bool flange = stiffPressedAny(*SS_type, {2, 3});
  Outils::EnableCombo(*FTX_Stiff[BoxWebHeight], web);
  Outils::EnableCombo(*FTX_Stiff[BoxWebThickness], web);
  Outils::EnableCombo(*FTX_Stiff[BoxFlangeWidth], flange);
  Outils::EnableCombo(*FTX_Stiff[BoxFlangeThickness], flange);
  // Covers both the first entry, 0, and no entry, -1. The buttons are released under the busy
  // flag, which is false when this branch returns.
  if (CB_Brack->currentIndex() <= 0) {
    Kespin::setFilling(true);
    ToolBarTools::ReleaseButtons(*SS_Brack);
    SS_Brack->setEnabled(false);
    for (int i = BoxBracketLength; i <= BoxBracketFlangeThickness; ++i)
      Outils::EnableCombo(*FTX_Stiff[static_cast<std::size_t>(i)], false);
    Kespin::setFilling(false);
    return;
  }
  Outils::EnableCombo(*FTX_Stiff[BoxBracketLength], true);
  SS_Brack->setEnabled(true);
  // The bracket length needs only a bracket, but its web and flange boxes also need a type: "Flat"
  // opens the web, "Angle" and "T bar" open both.
  const bool bracketWeb = stiffPressedAny(*SS_Brack, {0, 1, 2});
  const bool bracketFlange = stiffPressedAny(*SS_Brack, {1, 2});
  Outils::EnableCombo(*FTX_Stiff[BoxBracketWebHeight], bracketWeb);
  Outils::EnableCombo(*FTX_Stiff[BoxBracketWebThickness], bracketWeb);
  Outils::EnableCombo(*FTX_Stiff[BoxBracketFlangeWidth], bracketFlange);
  Outils::EnableCombo(*FTX_Stiff[BoxBracketFlangeThickness], bracketFlange);
}

void FM_Stiff::chooseOption(const std::array<QRadioButton*, 2>& options, int index)
{
  // Neither option chosen needs the pair's exclusiveness lifted meanwhile.
  for (QRadioButton* option : options)
    option->setAutoExclusive(false);
  // With index -1 the comparison fails for both, which leaves neither option chosen.
  for (int j = 0; j < 2; ++j)
    options[static_cast<std::size_t>(j)]->setChecked(j == index);
  for (QRadioButton* option : options)
    option->setAutoExclusive(true);
}

void FM_Stiff::CB_Tab_Click()
{
  if (Kespin::filling())
    return;
  const int mode = CB_Tab->currentIndex();
  TAB_Stiff->setCurrentIndex(mode);
  // The connection is edited along with the special values, so its frame appears in that mode
  // only.
  fraTypeConn->setVisible(CB_Tab->currentText() == "Special");
  // The text of the lines depends on the mode, so the list is filled again, and the selection has
  // to be set again after that.
  CtrlStiff::FillStiffList(*LI_Stiff, mode);
  CtrlStiff::SyncStiffListSelection(*LI_Stiff);
}

void FM_Stiff::LI_Stiff_Click()
{
  if (Kespin::filling())
    return;
  // Comes before the refresh, because it carries the list's selection into the records and updates
  // the current group.
  DisplayStiffScant();
  Minul::ShowHelpText(std::string());
  Mkespin::RefreshViews();
}

void FM_Stiff::BT_Group_Click(int index)
{
  SectionRecord& section = Kespin::state().Section;
  PanelRecord* panel = Kespin::currentPanel();
  if (Kespin::filling() || !panel)
    return;
  // The step is -1 for index 0 and +1 for index 1. From group 2 of 3 this gives 1 or 3. From 0,
  // several groups, forward gives 1 and back gives -1, which the test below refuses.
  const int next = panel->CurGroup + 2 * index - 1;
  if (next < 1 || next > panel->Nstigr)
    return;
  panel->CurGroup = static_cast<std::int16_t>(next);
  // The order matters from here on. The new group's stiffeners are marked first and the list is
  // then matched to the marks. DisplayStiffScant must follow, since it rewrites the marks from the
  // list and would otherwise bring back the old selection.
  Minul::MarkGroupStiffeners(section);
  DisplayStiffGroup();
  CtrlStiff::SyncStiffListSelection(*LI_Stiff);
  DisplayStiffScant();
  Mkespin::RefreshViews();
}

void FM_Stiff::BT_Choose_Click()
{
  Mcontrols::NotImplemented();
}

// Choosing "from previous stiffener" takes effect at once by clearing the group's start node.
// Choosing "from node" leaves the record as it is and, if no node is set, puts the number of the
// current panel's node 1 in the box.
void FM_Stiff::OP_Fromnode_Click(int index)
{
  if (Kespin::filling())
    return;
  SectionRecord& section = Kespin::state().Section;
  PanelRecord* panel = Kespin::currentPanel();
  if (!panel || panel->CurGroup < 1 || panel->CurGroup > panel->Nstigr)
    return;
  // The undo step is taken before the group is touched, so that it holds the old start node.
  Mkespin::SaveUndo(DLL_GrKesp::GetResString(961));
  StiffGroupRecord& group = panel->Groups[static_cast<std::size_t>(panel->CurGroup)];
  if (index == 0) {
    // Only a proposal: the group takes a start node when one is typed.
    if (group.Inod == 0)
      FTX_Stiff[BoxNode]->setValue(MCompute::AbsNode(MCompute::MakeNodeRef(section.CurPanel, 1), section));
  } else {
    // Zero is the stored form of "from previous stiffener", the value DisplayStiffGroup tests when
    // it chooses the option.
    group.Inod = 0;
    FTX_Stiff[BoxNode]->clear();
  }
  CtrlStiff::RecomputeStiffeners();
}
