/*
 * Lets the user choose a pressure, publishes the choice and shows the pressures of the plate panel
 * selected last. A widget's signal reaches onChildWidgetSignalEmitted, which reads all the widgets
 * through getPressureData and hands the query to the action manager. In the other direction, an
 * update from the selection manager passes through onActionSignalled and refreshFromSelection to
 * fillTable. Combo box indexes and table rows serve directly as the model's numbers, so the order
 * in which entries are added must not change.
 */
#include "WSP_ControlPanel.h"

#include "ActMan_Action.h"
#include "ActMan_Manager.h"
#include "ActMan_Uri.h"
#include "EppPressDescr.h"
#include "GuiTextException.h"
#include "ML_Tracklog.h"
#include "NearestRounding.h"
#include "SM.h"
#include "SM_Tech_Compartment.h"
#include "SM_Tech_Epp.h"
#include "SM_Tech_SeaAndAirComp.h"
#include "SM_Tech_Section.h"
#include "SM_Tech_Strake.h"
#include "SelMan_Manager.h"
#include "TextException.h"
#include "__mlException.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QSlider>
#include <QSplitter>
#include <QTableWidget>
#include <cmath>

namespace {
// The position is the load case number and also the table row, so reordering the names would label
// the pressures of one case with the name of another.
const char* const loadCaseNames[12] = {"H1",
                                       "H2",
                                       "F1",
                                       "F2",
                                       "R1 with Port as Weather Side",
                                       "R1 with Port as Lee Side",
                                       "R2 with Port as Weather Side",
                                       "R2 with Port as Lee Side",
                                       "P1 with Port as Weather Side",
                                       "P1 with Port as Lee Side",
                                       "P2 with Port as Weather Side",
                                       "P2 with Port as Lee Side"};
const char* const loadingCondNames[4] = {"Full Load Homogeneous", "Full Load Alternate", "Normal Ballast", "Heavy Ballast"};

// With points left at 0 the label keeps its inherited font and the bold flag has no effect.
QLabel* label(QWidget* parent, const QString& text, int points = 0, bool bold = false)
{
  auto* l = new QLabel(text, parent);
  if (points > 0)
    l->setFont(QFont("Helvetica", points, bold ? QFont::Bold : QFont::Normal));
  return l;
}

// An empty splitter, placed between the blocks of the grid; the parent widget owns it.
QSplitter* separator(QWidget* parent)
{
  return new QSplitter(Qt::Vertical, parent);
}

// The section is looked up afresh on each call and not kept, so the panel follows a change of the
// section set. The result is null when the set is empty.
SM_Tech_Section* firstSection()
{
  return SM::SectionSet().empty() ? nullptr : *SM::SectionSet().begin();
}

} // namespace

std::optional<double> WSP_ControlPanel::chosenPressure(SM_Tech_Epp& epp, SM_Tech_Strake& strake, const WSP_CP_PressureData& choice)
{
  const auto within = [](int value, int count) { return value >= 0 && value < count; };
  // The numbers are checked before valueFor is called with them. A choice made without a section
  // has -1 in each of them and no compartment, and so ends here.
  if (choice.compartment == nullptr || !within(choice.loadCase, SM_Tech::nbLoadCases) ||
      !within(choice.loadingCond, SM_Tech::nbLoadingConds) || !within(choice.pressureType, 3))
    return std::nullopt;
  const EppPressDescr pressures(&epp, EppPressDescr::LoadCases, EppPressDescr::LoadingConds);
  // Only a flag of 1 asks for the differential pressure; 0 and -1 (not applicable) both give the
  // plain one.
  return pressures.valueFor(choice.compartment, &strake, choice.loadCase, choice.loadingCond, choice.pressureType, choice.differential > 0);
}

WSP_ControlPanel::WSP_ControlPanel(QWidget* parent) : QFrame(parent)
{
  setObjectName("CONTROL_PANEL");
  myLayout = new QGridLayout(this);
  myLayout->setSpacing(mySpacing);
  myLayout->setContentsMargins(myMargin, myMargin, myMargin, myMargin);
  setFrameStyle(int(QFrame::Box) | int(QFrame::Sunken));
  setMinimumHeight(myMinimumHeight);
  // A caught error is logged and skips the remaining steps, show() included, but the constructor
  // still completes and makes the connection below.
  try {
    setupTitle();
    setupWidgets();
    show();
  } catch (const GuiTextException& error) {
    ML_Tracklog::GetInstance()->AppendWarning("A GUI error occured during the control panel configuration!", false);
    ML_Tracklog::GetInstance()->AppendWarning(error.what(), false);
  } catch (const TextException&) {
    ML_Tracklog::GetInstance()->AppendWarning("A DML error occured during the control panel configuration!", false);
  }
  connect(ActMan_Manager::self(), &ActMan_Manager::actionSignalled, this, &WSP_ControlPanel::onActionSignalled);
}

// Nothing to release by hand: Qt deletes the child widgets with their parent and drops the
// connections of a destroyed receiver.
WSP_ControlPanel::~WSP_ControlPanel() = default;

QString WSP_ControlPanel::loadCaseName(int loadCase)
{
  return loadCase >= 0 && loadCase < 12 ? loadCaseNames[loadCase] : "Any";
}

QString WSP_ControlPanel::loadingCondName(int loadingCond)
{
  return loadingCond >= 0 && loadingCond < 4 ? loadingCondNames[loadingCond] : "Any";
}

QString WSP_ControlPanel::pressureTypeName(int type)
{
  switch (type) {
  case 0:
    return "Static (Ps)";
  case 1:
    return "Dynamic (Pw)";
  case 2:
    return "Total (Ptot)";
  default:
    throw GuiTextException("Unexpected pressure type selected in Pressure Viewer's Control Panel");
  }
}

// The scale is logarithmic, so equal slider steps multiply the arrows by equal factors. With the
// panel's range of -40 to 40, the centre is 0 and the half range 40: value 0 gives 1, 40 gives 10,
// -40 gives 0.1 and 20 gives about 3.16. The division is made in double, since an integer one
// would give 0 for every value between the ends.
double WSP_ControlPanel::sliderToScale(int value, int centre, int halfRange)
{
  if (halfRange == 0)
    throw GuiTextException("Unexpected null value of press. arrow slider half extension!");
  return std::pow(10.0, double(value - centre) / double(halfRange));
}

void WSP_ControlPanel::setupTitle()
{
  QLabel* title = label(this, "Pressure Viewer Control Panel", 12, true);
  title->setAlignment(Qt::AlignCenter);
  myLayout->addWidget(title, 0, 0, 1, 4, Qt::AlignCenter);
}

// Entry 0 is the sea and air space and entry i the compartment i - 1 of the section's list;
// compartmentByIndex relies on this order. Without a section the list is empty, which leaves the
// combo box at index -1.
QStringList WSP_ControlPanel::compartmentNames()
{
  QStringList names;
  SM_Tech_Section* section = firstSection();
  if (section == nullptr)
    return names;
  if (section->seaAndAirComp() == nullptr)
    throw ML::__mlException<ML::__mlError>() << "Cannot setup Pressure Viewer's Control Panel: Unexpected NULL Sea and Air Compartment";
  names << QString::fromStdString(section->seaAndAirComp()->getName());
  for (const SM_Tech_Compartment* compartment : section->getCompartmentList()) {
    // A null entry stops the setup instead of being skipped, because skipping it would shift every
    // later name against its compartment.
    if (compartment == nullptr)
      throw ML::__mlException<ML::__mlError>()
          << "Cannot setup Pressure Viewer's Control Panel: Unexpected NULL Compartment in compartment list";
    names << QString::fromStdString(compartment->getName()).simplified();
  }
  return names;
}

void WSP_ControlPanel::setupWidgets()
{
  setMaximumHeight(450);
  myLayout->addWidget(separator(this), 1, 1, 1, 2, Qt::AlignCenter);
  QLabel* selection = label(this, "Selection", 10, true);
  selection->setAlignment(Qt::AlignCenter);
  myLayout->addWidget(selection, 2, 0, 1, 3, Qt::AlignLeft | Qt::AlignVCenter);

  QLabel* compartment = label(this, "Compartment");
  compartment->setAlignment(Qt::AlignRight);
  myLayout->addWidget(compartment, 3, 0);
  myCompartments = new QComboBox(this);
  myCompartments->setObjectName("SELECT_COMPARTMENT");
  myCompartments->addItems(compartmentNames());
  myLayout->addWidget(myCompartments, 3, 1, 1, 3);

  myLayout->addWidget(label(this, "Loading Condition"), 4, 0, Qt::AlignRight | Qt::AlignVCenter);
  myLoadingConds = new QComboBox(this);
  myLoadingConds->setObjectName("SELECT_LCO");
  // Added in number order, so that the box's current index is the loading condition itself.
  for (int lco = 0; lco < 4; ++lco)
    myLoadingConds->addItem(loadingCondName(lco));
  myLayout->addWidget(myLoadingConds, 4, 1, 1, 2);
  myDifferential = new QCheckBox("Differential", this);
  myDifferential->setObjectName("DIFFERENTIAL");
  myDifferential->setToolTip("Consider effect of 'internal liquid' minus 'sea' pressure");
  myLayout->addWidget(myDifferential, 4, 3);

  myLayout->addWidget(label(this, "Pressure Type"), 5, 0, Qt::AlignRight | Qt::AlignVCenter);
  myPressureTypes = new QComboBox(this);
  myPressureTypes->setObjectName("PRESSURE_TYPE");
  // The index is the pressure type here too, and all three values are ones pressureTypeName
  // accepts.
  for (int type = 0; type < 3; ++type)
    myPressureTypes->addItem(pressureTypeName(type));
  myLayout->addWidget(myPressureTypes, 5, 1, 1, 2);
  myLayout->addWidget(separator(this), 6, 1, 1, 2, Qt::AlignCenter);

  myLayout->addWidget(label(this, "Arrow scale", 10, true), 7, 0, Qt::AlignLeft | Qt::AlignVCenter);
  myLayout->addWidget(label(this, " - ", 10, true), 7, 1, Qt::AlignRight | Qt::AlignVCenter);
  mySlider = new QSlider(Qt::Horizontal, this);
  mySlider->setObjectName("ARROW_SLIDER");
  mySlider->setRange(mySliderMin, mySliderMax);
  mySlider->setSingleStep(mySliderStep);
  mySlider->setValue(0);
  myLayout->addWidget(mySlider, 7, 2);
  myLayout->addWidget(label(this, " + ", 10, true), 7, 3, Qt::AlignLeft | Qt::AlignVCenter);
  myLayout->addWidget(separator(this), 8, 1, 1, 2, Qt::AlignCenter);
  myLayout->addWidget(label(this, "Pressure Values (click left column to select load case)", 10, true), 9, 0, 1, 3,
                      Qt::AlignLeft | Qt::AlignVCenter);

  myLoadCases = new QTableWidget(12, 3, this);
  myLoadCases->setObjectName("LCA_TABLE");
  myLoadCases->setEditTriggers(QAbstractItemView::NoEditTriggers);
  myLoadCases->setSelectionMode(QAbstractItemView::SingleSelection);
  myLoadCases->setSelectionBehavior(QAbstractItemView::SelectRows);
  resetTable(QString(), myLoadCases);
  const QSize contents = myLoadCases->viewport()->size();
  for (int c = 0; c < 3; ++c)
    myLoadCases->setColumnWidth(c, contents.width() / 4);
  for (int r = 0; r < 12; ++r)
    myLoadCases->setRowHeight(r, contents.height() / 13 + 1);
  // The panel starts on a valid load case: the table's current row is the
  // load case of every choice it publishes.
  myLoadCases->setCurrentCell(0, 0);
  // The three pressure columns share the table's width whatever its size
  // when the pane is laid out.
  myLoadCases->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  myLayout->addWidget(myLoadCases, 10, 0, 3, 4);

  // The connections come last so that filling the widgets publishes nothing; setCurrentCell above
  // would otherwise emit itemSelectionChanged. activated and clicked answer the user and not
  // setCurrentIndex or setChecked, whereas the signals of the slider and the table also follow
  // changes made by code.
  connect(myCompartments, qOverload<int>(&QComboBox::activated), this, &WSP_ControlPanel::onChildWidgetSignalEmitted);
  connect(myLoadingConds, qOverload<int>(&QComboBox::activated), this, &WSP_ControlPanel::onChildWidgetSignalEmitted);
  connect(myDifferential, &QCheckBox::clicked, this, &WSP_ControlPanel::onChildWidgetSignalEmitted);
  connect(myPressureTypes, qOverload<int>(&QComboBox::activated), this, &WSP_ControlPanel::onChildWidgetSignalEmitted);
  connect(myLoadCases, &QTableWidget::itemSelectionChanged, this, &WSP_ControlPanel::onChildWidgetSignalEmitted);
  connect(mySlider, &QSlider::valueChanged, this, &WSP_ControlPanel::onChildWidgetSignalEmitted);
}

// Undoes the numbering of compartmentNames. With three compartments in the list, index 0 gives the
// sea and air space, index 3 gives list[2] and index 4 gives null. The upper bound matters because
// the names are read once, at setup, but the section on each call.
SM_Tech_Compartment* WSP_ControlPanel::compartmentByIndex(int index)
{
  SM_Tech_Section* section = firstSection();
  if (index < 0 || section == nullptr)
    return nullptr;
  if (index == 0)
    return section->seaAndAirComp();
  const auto& list = section->getCompartmentList();
  return static_cast<std::size_t>(index) <= list.size() ? list[static_cast<std::size_t>(index) - 1] : nullptr;
}

WSP_CP_PressureData WSP_ControlPanel::getPressureData()
{
  WSP_CP_PressureData data;
  if (firstSection() == nullptr || myCompartments == nullptr)
    return data;
  data.compartment = compartmentByIndex(myCompartments->currentIndex());
  // Reading the choice also updates the box, and this must happen before the next line, which
  // takes the flag from the enabled state. A disabled box keeps its check mark, so the earlier
  // setting counts again once a ballast compartment is chosen.
  myDifferential->setEnabled(data.compartment != nullptr && data.compartment->containsBallast());
  data.differential = !myDifferential->isEnabled() ? -1 : myDifferential->isChecked() ? 1 : 0;
  // The row is -1 when the table has no current cell.
  data.loadCase = myLoadCases->currentRow();
  // Derived from the slider itself, so a change to its limits keeps the middle at scale 1 and the
  // ends near 0.1 and 10.
  const int centre = (mySlider->minimum() + mySlider->maximum()) / 2;
  const int halfRange = (mySlider->maximum() - mySlider->minimum()) / 2;
  data.arrowScale = sliderToScale(mySlider->value(), centre, halfRange);
  data.pressureType = myPressureTypes->currentIndex();
  data.loadingCond = myLoadingConds->currentIndex();
  return data;
}

void WSP_ControlPanel::onChildWidgetSignalEmitted()
{
  const WSP_CP_PressureData choice = getPressureData();
  // Holds when there is no section. Otherwise the arrow scale is a power of ten and not 0, so the
  // choice goes out even if its compartment is null.
  if (choice.isNull())
    return;
  // sender() is null on a direct call; the panel then stands as the source itself and the action
  // is marked FollowUp.
  const QObject* source = sender();
  const std::string path = ActMan_Uri::toPath(source != nullptr ? *source : static_cast<const QObject&>(*this));
  ActMan_Action action(ActMan_Uri::scheme_ui, *this, path, choice.toQuery(), "", ActMan_Action::Statement);
  if (source == nullptr)
    action.__setType(ActMan_Action::FollowUp);
  // The pressure view's refusals ("No calc. point selected!") come back
  // through the action: they go to the message window rather than out of
  // the widget's signal.
  try {
    ActMan_Manager::self()->actionStart(action);
  } catch (const std::string& text) {
    ML_Tracklog::GetInstance()->AppendError(text.c_str(), false);
  } catch (const TextException& error) {
    ML_Tracklog::GetInstance()->AppendError(error.what(), false);
  }
  // A picked row changes none of the pressures shown, as the table already covers all load cases.
  // Any other widget may change them. The table is emptied first because refreshFromSelection
  // leaves it as it is when nothing is selected.
  if (source != nullptr && source != myLoadCases) {
    resetTable(QString(), myLoadCases);
    refreshFromSelection();
  }
}

void WSP_ControlPanel::onActionSignalled(const ActMan_Action& action)
{
  // Only updates from the selection manager count. The panel's own actions use the ui scheme and
  // pass by, so publishing a choice does not come back here as a refresh.
  if (action.schemeId() == ActMan_Uri::scheme_update && action.authority() == ActMan_Uri::toAuthority(*SelMan_Manager::self()))
    refreshFromSelection();
}

// The path of the selected URI names the plate panel and the value of its first query pair names
// the strake. Each failure, including those thrown by fillTable, ends in an emptied table, so that
// the pressures of an earlier selection do not stay on show.
void WSP_ControlPanel::refreshFromSelection()
{
  const std::string uri = SelMan_Manager::self()->lastSelected();
  if (uri.empty())
    return;
  try {
    auto* epp = dynamic_cast<SM_Tech_Epp*>(ActMan_Uri::techObject(ActMan_Uri::path(uri), 0));
    if (epp == nullptr)
      throw ML::__mlException<ML::__mlError>()
          << "Cannot update Pressure Viewer's Control Panel: The selected object is not of expected type";
    const ActMan_Uri::QueryVector pairs = ActMan_Uri::queryVector(ActMan_Uri::query(uri));
    if (pairs.empty())
      throw ML::__mlException<ML::__mlError>() << "Cannot update Pressure Viewer's Control Panel: No strake specified for the selected epp";
    auto* strake = dynamic_cast<SM_Tech_Strake*>(ActMan_Uri::techObject(pairs.front().second, 0));
    fillTable(epp, strake);
  } catch (const ML::__mlException<ML::__mlError>&) {
    resetTable(QString(), myLoadCases);
  } catch (const TextException&) {
    resetTable(QString(), myLoadCases);
  }
}

void WSP_ControlPanel::resetTable(const QString& text, QTableWidget* table)
{
  if (table == nullptr)
    return;
  table->setHorizontalHeaderLabels({"Ps", "Pw", "Ptotal"});
  QStringList rows;
  for (int r = 0; r < 12; ++r)
    rows << loadCaseName(r);
  table->setVerticalHeaderLabels(rows);
  // Replacing the 36 cells would emit the table's change signals; the blocker holds them back and
  // restores the former state on return. The table owns its items and deletes the one that setItem
  // replaces.
  const QSignalBlocker quiet(table);
  for (int r = 0; r < 12; ++r)
    for (int c = 0; c < 3; ++c)
      table->setItem(r, c, new QTableWidgetItem(text));
}

// Shows all load cases for the chosen compartment and loading condition; the chosen load case and
// pressure type play no part. The checks come before the first setItem, so a refused call leaves
// the cells untouched for the caller to clear.
void WSP_ControlPanel::fillTable(SM_Tech_Epp* epp, SM_Tech_Strake* strake)
{
  if (epp == nullptr || strake == nullptr)
    throw ML::__mlException<ML::__mlError>() << "Cannot update Pressure Viewer's Control Panel: Invalid strake or epp specified";
  const WSP_CP_PressureData choice = getPressureData();
  if (choice.isNull() || choice.loadingCond < 0 || choice.loadingCond >= EppPressDescr::LoadingConds)
    throw ML::__mlException<ML::__mlError>() << "Cannot update Pressure Viewer's Control Panel: the current data for pressure are invalid";
  const EppPressDescr pressures(epp, EppPressDescr::LoadCases, EppPressDescr::LoadingConds);
  NearestRounding nearest;
  const QSignalBlocker quiet(myLoadCases);
  // The column number is passed as the pressure type, which matches the headers Ps, Pw and Ptotal
  // set in resetTable. Values keep six significant digits: 123.456789 is shown as 123.457.
  for (int r = 0; r < EppPressDescr::LoadCases; ++r)
    for (int c = 0; c < 3; ++c)
      myLoadCases->setItem(
          r, c,
          new QTableWidgetItem(QString::number(pressures.valueFor(choice.compartment, strake, r, choice.loadingCond, c, choice.differential > 0), 'g', 6)));
}
