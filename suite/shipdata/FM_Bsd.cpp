/*
 * Builds the basic ship data window, takes the user's entries over into the shared record and
 * writes that record to its file. The constructor creates the widgets, connects their handlers and
 * then fills the lists for the rule set in use. Saving runs in one direction: the text still being
 * typed is entered and checked, the form is read into the record, and the record goes to the
 * writer that its file extension selects. The shared state tells whether the record may be
 * changed, whether it has unsaved changes and whether the form is being filled. Closing the window
 * goes through the same saving path when the user asks for it.
 */
#include "FM_Bsd.h"

#include "BsdRecord.h"
#include "FiBSD2000.h"
#include "Outils.h"
#include "OutilsForms.h"
#include "SuiteProgram.h"
#include "WinPrompts.h"
#include "Yarb.h"
#include "YarbState.h"
#include "YarbTools.h"
#include "YarbWidgets.h"
#include "ZqInput.h"
#include "ZqToolbar.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <string_view>

namespace {
// The parent given here owns the widget and deletes it with itself, as Qt does for child objects,
// so the members that keep these pointers need no delete.
template <class W> W* made(QWidget* parent, const QString& name)
{
  auto* widget = new W(parent);
  widget->setObjectName(name);
  return widget;
}

// Builds the object name of one element of a widget array: "TX_Name" and 2 give "TX_Name_2".
QString indexed(const char* name, int index)
{
  return QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(index);
}

QGroupBox* panel(QWidget* parent, const QString& name, const QString& caption)
{
  auto* box = made<QGroupBox>(parent, name);
  box->setTitle(caption);
  return box;
}

// The format also decides what may be typed: exactly "0" restricts the entry to whole numbers,
// while the empty default lets decimals through. Both bounds are allowed values unless the caller
// excludes the lower one afterwards.
ZqInput* number(QWidget* parent, const QString& name, double minimum, double maximum, const char* format = "")
{
  auto* box = made<ZqInput>(parent, name);
  box->setBounds(minimum, maximum);
  box->setFormat(format);
  // A box shown without decimals holds a count or a frame number.
  box->setWholeNumbers(std::string_view(format) == "0");
  box->setMaximumWidth(110);
  return box;
}

// An ampersand in the caption marks the shortcut letter, which works only once the label has a
// buddy. A label without a name keeps an empty object name.
QLabel* label(QWidget* parent, const QString& caption, const QString& name = {})
{
  auto* text = new QLabel(caption, parent);
  if (!name.isEmpty())
    text->setObjectName(name);
  return text;
}

// A row of a form: the label, the entry and its unit.
void addRow(QGridLayout& grid, QLabel* caption, QWidget* entry, QLabel* unit = nullptr)
{
  // Taking the current row count appends below whatever the grid already holds, so the order of
  // the calls is the order on the screen, also after widgets that were placed by hand.
  const int row = grid.rowCount();
  grid.addWidget(caption, row, 0);
  grid.addWidget(entry, row, 1);
  if (unit)
    grid.addWidget(unit, row, 2);
  // The buddy is what makes the caption's shortcut letter move the focus to the entry.
  caption->setBuddy(entry);
}

// Bound for signed entries with no narrower limit, such as the bending moments and the hold ends;
// it is used as -Huge to Huge.
constexpr double Huge = 1e9;
} // namespace

// The widgets must exist before the handlers are connected and the lists are filled. Because the
// handlers are connected before load() runs, filling the lists can already set them off; load()
// raises FormLoading for that time.
FM_Bsd::FM_Bsd(QWidget* parent) : QWidget(parent)
{
  setObjectName("FM_Bsd");
  setWindowTitle("Basic Ship Data");
  build();
  connectHandlers();
  load();
  resize(940, 640);
}

FM_Bsd::~FM_Bsd() = default;

// Creates the pages in the order of their tabs. EnterTyped switches to a page by its index, so a
// page inserted or moved here also changes which index it needs there.
void FM_Bsd::build()
{
  auto* layout = new QVBoxLayout(this);
  TAB_Bsd = made<QTabWidget>(this, "TAB_Bsd");
  layout->addWidget(TAB_Bsd);
  // The buttons are numbered from 0 in the order they are added, and ToolClicked acts on that
  // number: 0 saves, 1 prints, 2 closes.
  SSToolbar1 = made<ZqToolbar>(this, "SSToolbar1");
  SSToolbar1->addButton("Save", false);
  SSToolbar1->addButton("Print", false);
  SSToolbar1->addButton("Exit", false);
  layout->addWidget(SSToolbar1);

  // ---- General ----
  auto* general = new QWidget;
  auto* generalLayout = new QVBoxLayout(general);
  QGroupBox* ident = panel(general, "PAN_Ident", "Identification");
  auto* identGrid = new QGridLayout(ident);
  const char* nameCaptions[4] = {"&Name :", "&Builder :", "&Hull Number :", "&Description (job) :"};
  for (int k = 0; k < 4; ++k) {
    TX_Name[k] = made<QLineEdit>(ident, indexed("TX_Name", k));
    TX_Name[k]->setMaxLength(30);
    addRow(*identGrid, label(ident, nameCaptions[k]), TX_Name[k]);
  }
  TX_SecNum = made<QLineEdit>(ident, "TX_SecNum");
  TX_SecNum->setMaxLength(30);
  addRow(*identGrid, label(ident, "&Section number :"), TX_SecNum);
  QGroupBox* misce = panel(general, "PAN_misce", "Miscellaneous");
  auto* misceGrid = new QGridLayout(misce);
  FTX_Misc[0] = number(misce, indexed("FTX_Misc", 0), 0, 100, "0");
  addRow(*misceGrid, label(misce, "Number of &inner decks :\n(strength deck included)"), FTX_Misc[0]);
  CMD_Bulb = made<QComboBox>(misce, "CMD_Bulb");
  addRow(*misceGrid, label(misce, "Standard for bulb &plate :"), CMD_Bulb);
  FTX_Misc[1] = number(misce, indexed("FTX_Misc", 1), 0, 10);
  addRow(*misceGrid, label(misce, "Sailing f&actor :"), FTX_Misc[1]);
  generalLayout->addWidget(ident);
  generalLayout->addWidget(misce);
  generalLayout->addStretch();
  TAB_Bsd->addTab(general, "General");

  // ---- Notations & Main Data ----
  auto* notations = new QWidget;
  auto* notationsLayout = new QGridLayout(notations);
  QGroupBox* nota = panel(notations, "PAN_Nota", "Notation");
  auto* notaGrid = new QGridLayout(nota);
  CMD_Serv = made<QComboBox>(nota, "CMD_Serv");
  addRow(*notaGrid, label(nota, "&Service :"), CMD_Serv);
  CMD_Navi = made<QComboBox>(nota, "CMD_Navi");
  addRow(*notaGrid, label(nota, "&Navigation :"), CMD_Navi);
  CMD_Oper = made<QComboBox>(nota, "CMD_Oper");
  addRow(*notaGrid, label(nota, "&Operating area :", "LAB_Not_1"), CMD_Oper);
  OP_Cargo = made<QCheckBox>(nota, "OP_Cargo");
  OP_Cargo->setText("Cargo with heavy cargo mark");
  // The check box carries its own text, so it takes both the caption and the entry column of a new
  // row.
  notaGrid->addWidget(OP_Cargo, notaGrid->rowCount(), 0, 1, 2);
  CMD_Asf = made<QComboBox>(nota, "CMD_Asf");
  LAB_Asf = label(nota, "&Bulk Notation :", "LAB_Asf");
  addRow(*notaGrid, LAB_Asf, CMD_Asf);
  // The upper bound is the largest value of a signed 16-bit integer.
  FTX_Grab = number(nota, "FTX_Grab", 0, 32767, "0");
  Lab_Grab = label(nota, "GRAB-X :", "Lab_Grab");
  Lab_GrabUnit = label(nota, "tons", "Lab_GrabUnit");
  addRow(*notaGrid, Lab_Grab, FTX_Grab, Lab_GrabUnit);

  QGroupBox* dim = panel(notations, "PAN_Dim", "Main dimensions");
  auto* dimGrid = new QGridLayout(dim);
  const char* mainCaptions[6] = {"S&cantling length :", "&Breadth moulded :", "Bloc&k coefficient :", "Contract&ual service speed :",
                                 "Bmax :", "Vcruise :"};
  // The labels do not follow the entries one to one. Breadth, entry 1, has its caption in
  // LAB_Main[1] and its unit in LAB_Main[5]. A unit index of -1 marks the two naval entries, whose
  // units go into myMilitaryUnits at k - 4, so entry 5 uses slot 1. load() shows or hides these
  // entries with their captions 8 and 9.
  const int mainLabels[6] = {0, 1, 2, 3, 8, 9};
  const char* mainUnits[6] = {"m", "m", "", "Knots", "m", "Knots"};
  const int unitLabels[6] = {4, 5, 6, 7, -1, -1};
  const double mainMaxima[6] = {1000, 200, 1, 60, 200, 60};
  for (int k = 0; k < 6; ++k) {
    FTX_Main[k] = number(dim, indexed("FTX_Main", k), 0, mainMaxima[k]);
    // A ship has a length, a breadth and a block coefficient within (0, 1]:
    // 0 is no value for them, and is refused at the box rather than caught
    // by Save's question.
    FTX_Main[k]->setLowerBoundExcluded(k <= 2);
    LAB_Main[mainLabels[k]] = label(dim, mainCaptions[k], indexed("LAB_Main", mainLabels[k]));
    QLabel* unit = nullptr;
    if (unitLabels[k] >= 0)
      unit = LAB_Main[unitLabels[k]] = label(dim, mainUnits[k], indexed("LAB_Main", unitLabels[k]));
    else
      unit = myMilitaryUnits[k - 4] = label(dim, mainUnits[k]);
    addRow(*dimGrid, LAB_Main[mainLabels[k]], FTX_Main[k], unit);
  }

  QGroupBox* depth = panel(notations, "PAN_Depth", "Depths");
  auto* depthGrid = new QGridLayout(depth);
  const char* depthCaptions[3] = {"At st&rength deck :", "At fr&eeboard deck :", "At top of continous &member :"};
  for (int k = 0; k < 3; ++k) {
    FTX_Depth[k] = number(depth, indexed("FTX_Depth", k), 0, 200);
    addRow(*depthGrid, label(depth, depthCaptions[k]), FTX_Depth[k], label(depth, "m"));
  }
  QGroupBox* hold = panel(notations, "PAN_Hold", "Location of hold regions");
  auto* holdGrid = new QGridLayout(hold);
  const char* holdCaptions[2] = {"&Aft end :", "&Fore end :"};
  for (int k = 0; k < 2; ++k) {
    // The ends may be negative. Two zeros stand for a hold region that is not given; EnterTyped
    // checks their order otherwise.
    FTX_Loc[k] = number(hold, indexed("FTX_Loc", k), -Huge, Huge);
    addRow(*holdGrid, label(hold, holdCaptions[k]), FTX_Loc[k], label(hold, "m"));
  }
  notationsLayout->addWidget(nota, 0, 0);
  notationsLayout->addWidget(dim, 0, 1);
  notationsLayout->addWidget(depth, 1, 0);
  notationsLayout->addWidget(hold, 1, 1);
  notationsLayout->setRowStretch(2, 1);
  TAB_Bsd->addTab(notations, "Notations && Main Data");

  // ---- Moment & Draught ----
  auto* moments = new QWidget;
  auto* momentsLayout = new QGridLayout(moments);
  auto* conditions = new QHBoxLayout;
  const char* conditionCaptions[4] = {"Scantling", "Ballast", "Dredging", "Heavy Ballast"};
  // Radio buttons with one parent exclude each other in Qt, so the four need no button group as
  // long as they all stay children of this page.
  for (int i = 0; i < 4; ++i) {
    OP_Condition[i] = made<QRadioButton>(moments, indexed("OP_Condition", i));
    OP_Condition[i]->setText(conditionCaptions[i]);
    conditions->addWidget(OP_Condition[i]);
  }
  LAB_Not2 = label(moments, "(dredgers)", "LAB_Not_2");
  conditions->addWidget(LAB_Not2);
  conditions->addStretch();
  momentsLayout->addLayout(conditions, 0, 0, 1, 2);

  PAN_SWBM = panel(moments, "PAN_SWBM", "Still Water Bending Moments");
  auto* swbmGrid = new QGridLayout(PAN_SWBM);
  // FTX_m runs through three panels: 0 and 1 are the still-water moments in hogging and sagging, 2
  // the minimum hogging moment in the ship panel, 3 and 4 the vertical wave moments.
  FTX_m[0] = number(PAN_SWBM, indexed("FTX_m", 0), -Huge, Huge);
  addRow(*swbmGrid, label(PAN_SWBM, "&Hogging condition :"), FTX_m[0], label(PAN_SWBM, "kN.m"));
  FTX_m[1] = number(PAN_SWBM, indexed("FTX_m", 1), -Huge, Huge);
  addRow(*swbmGrid, label(PAN_SWBM, "&Sagging  condition :"), FTX_m[1], label(PAN_SWBM, "kN.m"));
  PAN_Ship = panel(PAN_SWBM, "PAN_Ship", "Ship");
  auto* shipGrid = new QGridLayout(PAN_Ship);
  CMD_Behavior = made<QComboBox>(PAN_Ship, "CMD_Behavior");
  addRow(*shipGrid, label(PAN_Ship, "Ship beh&avior :"), CMD_Behavior);
  FTX_m[2] = number(PAN_Ship, indexed("FTX_m", 2), -Huge, Huge);
  addRow(*shipGrid, label(PAN_Ship, "&Min S.W.B.M. in Hogging condition :"), FTX_m[2], label(PAN_Ship, "kN.m"));
  swbmGrid->addWidget(PAN_Ship, swbmGrid->rowCount(), 0, 1, 3);

  auto* waves = new QWidget(moments);
  auto* wavesLayout = new QVBoxLayout(waves);
  wavesLayout->setContentsMargins(0, 0, 0, 0);
  // The check box stands beside the panel of wave moments and not inside it, so hiding or
  // disabling the panel leaves the box usable.
  OP_Vertical = made<QCheckBox>(waves, "OP_Vertical");
  OP_Vertical->setText("Rule vertical wave bending moments");
  wavesLayout->addWidget(OP_Vertical);
  PAN_VWBM = panel(waves, "PAN_VWBM", "Vertical Wave Bending Moments");
  auto* vwbmGrid = new QGridLayout(PAN_VWBM);
  auto* vwbmNote = label(PAN_VWBM, "The following values of wave bending moments do not lead to rule calculation", "LAB_VWBM_0");
  vwbmNote->setWordWrap(true);
  vwbmGrid->addWidget(vwbmNote, 0, 0, 1, 3);
  FTX_m[3] = number(PAN_VWBM, indexed("FTX_m", 3), -Huge, Huge);
  addRow(*vwbmGrid, label(PAN_VWBM, "Ho&gging contition :"), FTX_m[3], label(PAN_VWBM, "kN.m"));
  FTX_m[4] = number(PAN_VWBM, indexed("FTX_m", 4), -Huge, Huge);
  addRow(*vwbmGrid, label(PAN_VWBM, "Sagging condition :"), FTX_m[4], label(PAN_VWBM, "kN.m"));
  wavesLayout->addWidget(PAN_VWBM);
  wavesLayout->addStretch();

  PAN_Draft = panel(moments, "PAN_Draft", "Draughts");
  auto* draftGrid = new QGridLayout(PAN_Draft);
  const char* draftCaptions[4] = {"D&raught for the selected condition :", "GM &transverse metacentre :", "Roll radius of giration (delta) :",
                                  "Hea&vy ballast draught"};
  // Captions take places 0, 1, 2 and 6 of LAB_Draft and units 3, 4, 5 and 7: entry 1 has caption 1
  // and unit 4, entry 3 has caption 6 and unit 7. load() hides the last pair together with its
  // entry.
  const int draftLabels[4] = {0, 1, 2, 6};
  for (int k = 0; k < 4; ++k) {
    FTX_Draft[k] = number(PAN_Draft, indexed("FTX_Draft", k), 0, 1000);
    LAB_Draft[draftLabels[k]] = label(PAN_Draft, draftCaptions[k], indexed("LAB_Draft", draftLabels[k]));
    QLabel* unit = label(PAN_Draft, "m", indexed("LAB_Draft", k == 3 ? 7 : k + 3));
    LAB_Draft[k == 3 ? 7 : k + 3] = unit;
    addRow(*draftGrid, LAB_Draft[draftLabels[k]], FTX_Draft[k], unit);
  }
  momentsLayout->addWidget(PAN_SWBM, 1, 0);
  momentsLayout->addWidget(waves, 1, 1);
  momentsLayout->addWidget(PAN_Draft, 2, 0, 1, 2);
  momentsLayout->setRowStretch(3, 1);
  TAB_Bsd->addTab(moments, "Moment && Draught");

  // ---- Bow Flare ----
  auto* bow = new QWidget;
  auto* bowLayout = new QHBoxLayout(bow);
  auto* bowEntries = new QWidget(bow);
  bowEntries->setObjectName("PAN_BowFlare");
  auto* bowGrid = new QGridLayout(bowEntries);
  const char* bowCaptions[4] = {"&b :", "a&0 :", "a&1 :", "a&2 :"};
  // The captions are named LAB_BowFlare_0 to 3 and the units 4 to 7, so the unit of entry 2 is
  // number 6.
  for (int k = 0; k < 4; ++k) {
    FTX_BowFlare[k] = number(bowEntries, indexed("FTX_BowFlare", k), 0, 1000);
    addRow(*bowGrid, label(bowEntries, bowCaptions[k], indexed("LAB_BowFlare", k)), FTX_BowFlare[k],
           label(bowEntries, "m", indexed("LAB_BowFlare", k + 4)));
  }
  bowGrid->setRowStretch(4, 1);
  Picture1 = new YarbBowFlareSketch(bow);
  bowLayout->addWidget(bowEntries);
  bowLayout->addWidget(Picture1, 1);
  TAB_Bsd->addTab(bow, "Bow Flare");

  // ---- Materials ----
  auto* materials = new QWidget;
  auto* materialsLayout = new QVBoxLayout(materials);
  QGroupBox* mainMaterial = panel(materials, "PAN_Mat_1", "Main material");
  auto* mainMaterialGrid = new QGridLayout(mainMaterial);
  CMD_Mat = made<QComboBox>(mainMaterial, "CMD_Mat");
  addRow(*mainMaterialGrid, label(mainMaterial, "&Ship built in :"), CMD_Mat);
  QGroupBox* sheetPanel = panel(materials, "SSPanel1", "Materials");
  auto* sheetGrid = new QGridLayout(sheetPanel);
  SPR_Mat = made<QTableWidget>(sheetPanel, "SPR_Mat");
  SPR_Mat->setRowCount(6);
  SPR_Mat->setColumnCount(4);
  SPR_Mat->setHorizontalHeaderLabels(
      {"Material type", QString::fromUtf8("Yield Stress (N/mm²)"), QString::fromUtf8(" Young modulus (N/mm²)"), "Joint Weld Coefficient"});
  // The rows must keep the zone picture's pitch: lower the style's minimum
  // first, or it silently enlarges the default size.
  SPR_Mat->verticalHeader()->setMinimumSectionSize(1);
  // Row height, header height and the picture's rows all come from the same twip constants;
  // changing one alone would shift the zone icons against the material rows.
  SPR_Mat->verticalHeader()->setDefaultSectionSize(YarbTwips::toPixels(YarbTwips::RowHeight));
  SPR_Mat->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  SPR_Mat->horizontalHeader()->setFixedHeight(YarbTwips::toPixels(YarbTwips::HeaderHeight));
  SPR_Mat->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  for (int column = 0; column < 4; ++column)
    SPR_Mat->setColumnWidth(column, column == 0 ? 150 : 160);
  SPR_Mat->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // The horizontal scroll bar is off, so the sheet must be wide enough for its four fixed columns,
  // 150 + 3 * 160 = 630 pixels, besides the row header and a small margin for the frame.
  SPR_Mat->setMinimumWidth(150 + 3 * 160 + SPR_Mat->verticalHeader()->sizeHint().width() + 4);
  // A yield stress, a modulus and a weld coefficient are each greater than 0.
  YarbNumberCells(*SPR_Mat, [](int) { return CellBounds::positive(); });
  // The height holds the header and exactly six rows, as there is no vertical scroll bar to reach
  // a row that does not fit. More rows need a larger factor here.
  SPR_Mat->setFixedHeight(YarbTwips::toPixels(YarbTwips::HeaderHeight + 6 * YarbTwips::RowHeight) + 2 * SPR_Mat->frameWidth() + 2);
  SPR_Mat->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  for (int row = 0; row < 6; ++row) {
    auto* type = made<QComboBox>(SPR_Mat, indexed("SPR_Mat_Type", row + 1));
    // The order of these items matters: EnterTyped takes the position in the list as the type,
    // with 0 for none, 1 and 2 for the steels and 3 and 4 for aluminium, and derives from it which
    // cells must be filled.
    type->addItems({" ", "Steel", "Stainless steel", "Aluminium rolled", "Aluminium extruded"});
    SPR_Mat->setCellWidget(row, 0, type);
    // The three number cells get their items at once, so that a cell can be read or written before
    // anything was typed in it. Column 0 holds the list instead of an item.
    for (int column = 1; column < 4; ++column)
      SPR_Mat->setItem(row, column, new QTableWidgetItem);
  }
  PIC_Zone = new YarbZonePicture(sheetPanel);
  // The zones are numbered from the left: 0 bottom, 1 neutral axis, 2 deck. load() places the
  // icons by the same numbers.
  const char* zoneCaptions[3] = {"Bottom  zone", "   Neutral     axis", "  Deck   zone"};
  auto* zoneCaptionsRow = new QHBoxLayout;
  zoneCaptionsRow->setSpacing(0);
  for (int zone = 0; zone < 3; ++zone) {
    // simplified() trims the caption and reduces each run of spaces to one, and each space left
    // becomes a line break, so "   Neutral     axis" is shown as two lines.
    QLabel* caption = label(sheetPanel, QString(zoneCaptions[zone]).simplified().replace(' ', '\n'), indexed("LAB_Zone", zone));
    caption->setFixedWidth(YarbTwips::toPixels(900));
    caption->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    zoneCaptionsRow->addWidget(caption);
  }
  zoneCaptionsRow->addStretch();
  sheetGrid->addLayout(zoneCaptionsRow, 0, 1);
  sheetGrid->addWidget(SPR_Mat, 1, 0);
  // The picture shares the grid row of the sheet and is aligned to its top, with the captions in
  // the row above; this keeps its rows level with the materials.
  sheetGrid->addWidget(PIC_Zone, 1, 1, Qt::AlignTop);
  sheetGrid->addWidget(label(sheetPanel, "Drag and drop zone icon to the relevant line", "Label1"), 2, 1);
  materialsLayout->addWidget(mainMaterial);
  materialsLayout->addWidget(sheetPanel);
  materialsLayout->addStretch();
  TAB_Bsd->addTab(materials, "Materials");

  // ---- Frame Locations ----
  auto* frames = new QWidget;
  auto* framesLayout = new QVBoxLayout(frames);
  QGroupBox* frameData = panel(frames, "PAN_Mat_0", "General frame data");
  auto* frameDataGrid = new QGridLayout(frameData);
  FTX_Frame[0] = number(frameData, indexed("FTX_Frame", 0), -Huge, Huge);
  addRow(*frameDataGrid, label(frameData, QString::fromUtf8("Distance &with sign from AE to Frame N° 0 :")), FTX_Frame[0], label(frameData, "m"));
  // The upper bound of 0 enforces what the caption asks for: the frame numbering starts at 0 or
  // below.
  FTX_Frame[1] = number(frameData, indexed("FTX_Frame", 1), -32768, 0, "0");
  addRow(*frameDataGrid, label(frameData, "&First frame number. Must be less or equal 0 :"), FTX_Frame[1]);
  QGroupBox* spacing = panel(frames, "PAN_Mat_2", "Frame spacing definition");
  auto* spacingGrid = new QGridLayout(spacing);
  LI_Frame = made<QListWidget>(spacing, "LI_Frame");
  spacingGrid->addWidget(LI_Frame, 0, 0, 5, 1);
  const char* defCaptions[3] = {QT_TR_NOOP("From frame &N° :"), " T&o frame N° :", "Frame &spacing :"};
  for (int k = 0; k < 3; ++k) {
    // Entries 0 and 1 are frame numbers, whole and within the signed 16-bit range. Entry 2 is a
    // length up to 100 that may have decimals.
    FTX_FramDef[k] = number(spacing, indexed("FTX_FramDef", k), k == 2 ? 0 : -32768, k == 2 ? 100 : 32767, k == 2 ? "" : "0");
    FTX_FramDef[k]->setLowerBoundExcluded(k == 2); // a spacing is greater than 0
    // These rows are placed by hand, since the list fills column 0 over five rows and addRow would
    // append below it.
    auto* caption = label(spacing, QString::fromUtf8(defCaptions[k]));
    caption->setBuddy(FTX_FramDef[k]);
    spacingGrid->addWidget(caption, k, 1);
    spacingGrid->addWidget(FTX_FramDef[k], k, 2);
  }
  BT_Valid = made<QPushButton>(spacing, "BT_Valid");
  BT_Valid->setText("&Valid ");
  BT_Delete = made<QPushButton>(spacing, "BT_Delete");
  BT_Delete->setText("&Delete");
  spacingGrid->addWidget(BT_Valid, 3, 1);
  spacingGrid->addWidget(BT_Delete, 3, 2);
  framesLayout->addWidget(frameData);
  framesLayout->addWidget(spacing, 1);
  TAB_Bsd->addTab(frames, "Frame Locations");

  // ---- Hopper Wells ----
  auto* wells = new QWidget;
  auto* wellsLayout = new QVBoxLayout(wells);
  PAN_Well[0] = panel(wells, "PAN_Well_0", "Hopper well description for dredger");
  auto* wellGrid = new QGridLayout(PAN_Well[0]);
  LAB_Well[4] = label(PAN_Well[0], "Distance from &spoil level to base line when working at the dredging freeboard (h1)", "LAB_Well_4");
  LAB_Well[4]->setWordWrap(true);
  wellGrid->addWidget(LAB_Well[4], 0, 0, 1, 4);
  // Each well takes two columns, caption then entry: well 2 stands in columns 2 and 3.
  for (int w = 0; w < 2; ++w) {
    FTX_Well[w] = number(PAN_Well[0], indexed("FTX_Well", w), 0, 1000);
    wellGrid->addWidget(label(PAN_Well[0], w == 0 ? "Hopper Well &1" : "Hopper Well &2"), 1, 2 * w);
    wellGrid->addWidget(FTX_Well[w], 1, 2 * w + 1);
  }
  PAN_Well[1] = panel(wells, "PAN_Well_1", "Hopper well description for split hopper dredger");
  auto* splitGrid = new QGridLayout(PAN_Well[1]);
  splitGrid->addWidget(label(PAN_Well[1], "Hopper &Well 1"), 0, 1);
  splitGrid->addWidget(label(PAN_Well[1], "Hopper W&ell 2"), 0, 2);
  const char* rowCaptions[6] = {"",
                                "Hopper wells are",
                                "&Distance between deck hinges (ld)",
                                "Distance &from the bottom to the sealing joint located at the lower part of the hopper well (a)",
                                "Distance from &spoil level to base line when working at the dredging freeboard (h1)",
                                "Distance from spoil level to &base line when working at the international freeboard (h2)"};
  // Counting starts at 1 so that r is at once the index of the label, its row in the grid and the
  // number by which load() fetches its text. The empty first caption only fills place 0.
  for (int r = 1; r <= 5; ++r) {
    LAB_SWell[r] = label(PAN_Well[1], rowCaptions[r], indexed("LAB_SWell", r));
    LAB_SWell[r]->setWordWrap(true);
    splitGrid->addWidget(LAB_SWell[r], r, 0);
  }
  for (int w = 0; w < 2; ++w) {
    CMD_SWell[w] = made<QComboBox>(PAN_Well[1], indexed("CMD_SWell", w));
    splitGrid->addWidget(CMD_SWell[w], 1, 1 + w);
  }
  // The entries run row by row with the two wells side by side. Entry 5 lands in row 2 + 5 / 2 = 4
  // and column 1 + 5 % 2 = 2, which is the distance h1 of well 2.
  for (int k = 0; k < 8; ++k) {
    FTX_SWell[k] = number(PAN_Well[1], indexed("FTX_SWell", k), 0, 1000);
    splitGrid->addWidget(FTX_SWell[k], 2 + k / 2, 1 + k % 2);
  }
  splitGrid->setColumnStretch(0, 1);
  wellsLayout->addWidget(PAN_Well[0]);
  wellsLayout->addWidget(PAN_Well[1]);
  wellsLayout->addStretch();
  TAB_Bsd->addTab(wells, "Hopper Wells");

  // ---- Calculation & Print ----
  auto* calc = new QWidget;
  auto* calcLayout = new QGridLayout(calc);
  LB_RuleEdition = label(calc, "", "LB_RuleEdition");
  QFont editionFont = LB_RuleEdition->font();
  editionFont.setBold(true);
  LB_RuleEdition->setFont(editionFont);
  calcLayout->addWidget(LB_RuleEdition, 0, 0, 1, 2);
  QGroupBox* basCal = panel(calc, "PAN_BasCal", "Basic calculations");
  auto* basCalLayout = new QVBoxLayout(basCal);
  const char* baseCaptions[5] = {"Rul&e coefficients", "Ship &motions", "Rule modul&i", "Resultant &acceleration", "Rule &strength distributions"};
  QGroupBox* distr = panel(calc, "PAN_Distr", "Still water, wave moments, shear force");
  auto* distrGrid = new QGridLayout(distr);
  // The boxes stand in the order of the options that CManagerGeneral::ComputeHullGirder takes, 0
  // to 4. The last one belongs to the distributions and is placed in their panel.
  for (int i = 0; i < 5; ++i) {
    CHK_Base[i] = made<QCheckBox>(i < 4 ? basCal : distr, indexed("CHK_Base", i));
    CHK_Base[i]->setText(baseCaptions[i]);
    if (i < 4)
      basCalLayout->addWidget(CHK_Base[i]);
  }
  // Button 1 serves the gravity centres; button 0, created further down, serves the calculation
  // points of the distributions.
  BT_Point[1] = made<QPushButton>(basCal, indexed("BT_Point", 1));
  BT_Point[1]->setText("C&oordinates of gravity center...");
  basCalLayout->addWidget(BT_Point[1]);
  distrGrid->addWidget(CHK_Base[4], 0, 0, 1, 3);
  const char* swbmCaptions[3] = {"&User's proposed value of S.W.B.M", "&Rule standard value", "&Standard value based on user's proposal modulus :"};
  for (int i = 0; i < 3; ++i) {
    CHK_SWBM[i] = made<QCheckBox>(distr, indexed("CHK_SWBM", i));
    CHK_SWBM[i]->setText(swbmCaptions[i]);
    // The third box spans one column only, which leaves the rest of its row to the modulus entry
    // and its unit.
    distrGrid->addWidget(CHK_SWBM[i], 1 + i, 0, 1, i == 2 ? 1 : 3);
  }
  FTX_Modu = number(distr, "FTX_Modu", 0, Huge);
  FTX_Modu->setLowerBoundExcluded(true); // a section modulus
  // The entry has no label of its own, as the check box beside it acts as its caption, so its name
  // is given here.
  FTX_Modu->setFieldName("User's proposal modulus");
  distrGrid->addWidget(FTX_Modu, 3, 1);
  distrGrid->addWidget(label(distr, QString::fromUtf8("m³"), "LAB_Dist"), 3, 2);
  BT_Point[0] = made<QPushButton>(distr, indexed("BT_Point", 0));
  BT_Point[0]->setText("&Calculation points....");
  distrGrid->addWidget(BT_Point[0], 4, 0);
  calcLayout->addWidget(basCal, 1, 0);
  calcLayout->addWidget(distr, 1, 1);
  auto* commands = new QHBoxLayout;
  BT_Compute = made<QPushButton>(calc, "BT_Compute");
  BT_Compute->setText("View Results...");
  BT_PrintRes = made<QPushButton>(calc, "BT_PrintRes");
  BT_PrintRes->setText("Print Results...");
  BT_Print = made<QPushButton>(calc, "BT_Print");
  BT_Print->setText("&Print data...");
  BT_About = made<QPushButton>(calc, "BT_About");
  BT_About->setText("A&bout...");
  for (QPushButton* each : {BT_Compute, BT_PrintRes, BT_Print, BT_About})
    commands->addWidget(each);
  calcLayout->addLayout(commands, 2, 0, 1, 2);
  calcLayout->setRowStretch(3, 1);
  TAB_Bsd->addTab(calc, "Calculation && Print");
}

// The lists, the mode-dependent entries and the captions from the basic
// ship data texts, before the record fills the window.
void FM_Bsd::load()
{
  Yarb::State& s = Yarb::state();
  const SuiteProgram::State& program = SuiteProgram::state();
  // Adding the first item to an empty Qt combo box makes it the current one and sends a signal.
  // The flag is up while the lists are filled, which sets such changes apart from those of the
  // user.
  s.FormLoading = true;
  for (int code = 1; code <= 5; ++code)
    Outils::AddListItem(*CMD_Bulb, QString::fromStdString(FiBSD2000::GetBulbStandardText(code)), code);
  FillServiceList();
  for (int code = 1; code <= 5; ++code)
    Outils::AddListItem(*CMD_Navi, QString::fromStdString(FiBSD2000::GetNavigationText(code)), code);
  // The bulk notation list gets its items in this mode only; in the other modes it stays empty and
  // is hidden with its caption and the grab entry.
  const bool kvb = program.KvbMode;
  if (kvb)
    for (int code = 0; code <= 2; ++code)
      Outils::AddListItem(*CMD_Asf, QString::fromStdString(FiBSD2000::GetBulkNotationText(code)), code);
  for (QWidget* each : std::initializer_list<QWidget*>{CMD_Asf, LAB_Asf, Lab_Grab, Lab_GrabUnit, FTX_Grab})
    each->setVisible(kvb);
  // The naval rules add a maximum breadth and a cruising speed, so the ordinary speed entry is
  // renamed to the maximum speed.
  const bool military = program.MilitaryMode;
  if (military)
    LAB_Main[3]->setText("Max Speed :");
  for (QWidget* each : std::initializer_list<QWidget*>{LAB_Main[8], FTX_Main[4], LAB_Main[9], FTX_Main[5], myMilitaryUnits[0], myMilitaryUnits[1]})
    each->setVisible(military);
  for (int code = 1; code <= 2; ++code)
    Outils::AddListItem(*CMD_Mat, QString::fromStdString(FiBSD2000::GetHullMaterialText(code)), code);
  for (int code = 1; code <= 3; ++code)
    Outils::AddListItem(*CMD_Oper, QString::fromStdString(FiBSD2000::GetOperatingAreaText(code)), code);
  for (int code = 0; code <= 2; ++code)
    Outils::AddListItem(*CMD_Behavior, QString::fromStdString(FiBSD2000::GetBehaviourCodeText(code)), code);
  // Heavy ballast appears in one of two forms: in KVB mode as a fourth loading condition,
  // otherwise as a draught entry of its own with its caption and unit.
  OP_Condition[3]->setVisible(kvb);
  for (QWidget* each : std::initializer_list<QWidget*>{FTX_Draft[3], LAB_Draft[6], LAB_Draft[7]})
    each->setVisible(!kvb);
  // The record counts material rows from 1 and the sheet from 0, hence the subtraction; an index
  // of 0 becomes row -1. The icons and the record order the zones differently: entry 1 is the
  // neutral axis, 2 the deck and 3 the bottom, as CManagerGeneral::ComputeRuleModuli reads them.
  PlaceZoneIcon(0, s.Bsd.MatIndexes[3] - 1);
  PlaceZoneIcon(1, s.Bsd.MatIndexes[1] - 1);
  PlaceZoneIcon(2, s.Bsd.MatIndexes[2] - 1);
  LAB_Well[4]->setText(QString::fromStdString(FiBSD2000::GetWellRowText(4)));
  for (int r = 1; r <= 5; ++r)
    LAB_SWell[r]->setText(QString::fromStdString(FiBSD2000::GetWellRowText(r)));
  // These items carry no code, so a well type can be told only by its position: code 1 is item 0
  // and code 2 is item 1.
  for (QComboBox* list : CMD_SWell)
    for (int code = 1; code <= 2; ++code)
      list->addItem(QString::fromStdString(FiBSD2000::GetWellTypeText(code)));
  for (QCheckBox* each : CHK_SWBM)
    each->setEnabled(false);
  FTX_Modu->clear();
  FTX_Modu->setEnabled(false);
  // The naval mode is tested first and wins if both modes are set.
  LB_RuleEdition->setText(military ? "Pelk Rules 2005 for Naval Ships" : kvb ? "KVB Rules 2006" : "Pelk Rules 2001");
  s.FormLoading = false;
}

// Clearing the list first allows a repeated call without doubling the items. In naval mode only
// two services are offered.
void FM_Bsd::FillServiceList()
{
  // This is the order shown to the user, not the order of the codes: 20 and 21 stand between 7 and
  // 8. The position in the list is therefore no substitute for the code passed with each item.
  static const int merchant[] = {1, 2, 3, 4, 5, 6, 7, 20, 21, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19};
  CMD_Serv->clear();
  if (SuiteProgram::state().MilitaryMode) {
    AddServiceItem(5);
    AddServiceItem(19);
    return;
  }
  for (int code : merchant)
    AddServiceItem(code);
}

void FM_Bsd::AddServiceItem(int code)
{
  Outils::AddListItem(*CMD_Serv, QString::fromStdString(FiBSD2000::GetServiceText(code)), code);
}

bool FM_Bsd::SaveRecordToFile(const std::string& path, BsdRecord& record)
{
  // The writers refuse a read-only file with their own warning, and say
  // whether the record reached its file.
  const std::string extension = Outils::GetExtension(path);
  // These two extensions select the database writer; any other extension, or none, goes to
  // SaveBsdFile.
  if (extension == "kew" || extension == "ke2")
    return FiBSD2000::WriteBsdToDatabase(path, record);
  return FiBSD2000::SaveBsdFile(path, record);
}

// Returns true only when the record has reached its file; browsing, a refused entry, a declined
// question and a failed write all give false. The toolbar asks for the completeness check, while
// closing the window leaves it out.
bool FM_Bsd::SaveData(bool checkComplete)
{
  Yarb::State& s = Yarb::state();
  // A number still being typed is entered first; a refused one stops the save.
  if (s.BrowseMode || !EnterTyped())
    return false;
  // The form is read only after EnterTyped has accepted it. From here on the shared record holds
  // the new values, even if the user then declines to save an incomplete one; BsdModified stays as
  // it was in that case.
  Yarb::ReadForm(*this, s.Bsd);
  if (checkComplete && !FiBSD2000::IsBsdComplete(s.Bsd) && !Yarb::ConfirmIncomplete()) {
    Outils::MouseDefault();
    return false;
  }
  Outils::MouseWait();
  bool written = false;
  // An exception from the writers ends here as a warning, so it does not travel into the Qt event
  // loop. The pointer is set back first, so that the message box is not shown under the wait
  // cursor.
  try {
    written = SaveRecordToFile(s.BsdPath, s.Bsd);
  } catch (const std::exception& failure) {
    Outils::MouseDefault();
    Outils::MsgWarning(failure.what());
    return false;
  }
  Outils::MouseDefault();
  // Only a record that reached its file is no longer modified: a save
  // cancelled or refused keeps the question on closing.
  if (written)
    s.BsdModified = false;
  return written;
}

// The result tells whether the window may close. Browsing and an unmodified record need no
// question; No discards the changes, and Cancel keeps the window open.
bool FM_Bsd::queryUnload()
{
  Yarb::State& s = Yarb::state();
  if (s.BrowseMode || !s.BsdModified)
    return true;
  const WinPrompts::Answer answer = WinPrompts::message(
      {"Do you want to save data ?", SuiteProgram::state().Title, WinPrompts::Buttons::YesNoCancel, WinPrompts::Icon::Question});
  if (answer == WinPrompts::Answer::Cancel)
    return false;
  if (answer == WinPrompts::Answer::Yes)
    return SaveData(false); // a failed save keeps the window and the edits
  return true;
}

// Only the typed text is entered at this point. The further checks of EnterTyped, on the hold
// region and the materials, run when the user chooses to save, so that answering No can still
// close a window with unfinished data.
void FM_Bsd::closeEvent(QCloseEvent* event)
{
  // What is still typed is entered, so that closing asks about it as about
  // any change; a refused text keeps the window open.
  if (!Yarb::state().BrowseMode && !ZqInput::commitAll(*this)) {
    event->ignore();
    return;
  }
  if (!queryUnload()) {
    event->ignore();
    return;
  }
  // The event is accepted before the program is told to end. The callback is optional, and with
  // none set the window just closes.
  event->accept();
  if (Yarb::services().EndProgram)
    Yarb::services().EndProgram();
}

void FM_Bsd::ToolClicked(int tool)
{
  switch (tool) {
  case 0:
    // The result is not needed here: the window stays open whether or not the record was written.
    SaveData(true);
    break;
  case 1:
    PrintData();
    break;
  case 2:
    // Going through close() raises closeEvent, so this button asks about unsaved changes just as
    // the window's own close box does.
    close();
    break;
  default:
    break;
  }
}

// Checks in three steps and stops at the first failure with the focus on the entry concerned: the
// single entries, then the order of the hold ends, then the materials. The numbers must be
// committed first, because the second step compares their values.
bool FM_Bsd::EnterTyped()
{
  if (!ZqInput::commitAll(*this))
    return false;
  // A hold region, when given, ends forward of where it begins.
  const double aft = FTX_Loc[0]->value();
  const double fore = FTX_Loc[1]->value();
  // Two zeros mean no region and pass. With 20 and 0 the fore end is refused, with -5 and 0 it is
  // accepted. Writing the test as a negation also refuses equal ends.
  if ((aft != 0.0 || fore != 0.0) && !(fore > aft)) {
    WinPrompts::message({FTX_Loc[1]->fieldName().toStdString() + ": \"" + FTX_Loc[1]->text().trimmed().toStdString() +
                             "\" is not after the aft end of the hold region (" + FTX_Loc[0]->text().trimmed().toStdString() +
                             " m): the fore end must lie after the aft end.",
                         "", WinPrompts::Buttons::OK, WinPrompts::Icon::Exclamation});
    // The page is brought to the front first, so that the user can see the entry that receives the
    // focus and the selected text.
    TAB_Bsd->setCurrentIndex(Notations);
    FTX_Loc[1]->setFocus();
    FTX_Loc[1]->selectAll();
    return false;
  }
  // A material begun is given whole: its yield stress, and its modulus and
  // weld coefficient where its type asks for them; an empty cell is never
  // read as 0.
  const int count = std::clamp<int>(Yarb::state().Bsd.SdN[9], 0, SPR_Mat->rowCount());
  // The count of materials comes from the record and is held within the sheet: 8 would check the
  // six rows there are, and a negative count none. Rows beyond the count are not checked.
  for (int row = 0; row < count; ++row) {
    // The cast relies on build() having put a combo box into column 0 of each row.
    const int type = qobject_cast<QComboBox*>(SPR_Mat->cellWidget(row, 0))->currentIndex();
    // A cell without an item and a cell with only spaces both count as empty.
    const auto empty = [this, row](int column) { return !SPR_Mat->item(row, column) || SPR_Mat->item(row, column)->text().trimmed().isEmpty(); };
    // A row with neither a type nor a number has not been begun and may stay blank.
    if (type <= 0 && empty(1) && empty(2) && empty(3))
      continue;
    // The number of cells required grows with the type. No type or steel needs the yield stress
    // alone, stainless steel, type 2, also the modulus, and the aluminium types 3 and 4 the weld
    // coefficient as well. A row with numbers but no type thus still needs its yield stress.
    for (int column = 1; column <= (type > 2 ? 3 : type > 1 ? 2 : 1); ++column) {
      if (!empty(column))
        continue;
      WinPrompts::message({SPR_Mat->horizontalHeaderItem(column)->text().trimmed().toStdString() + ", row " + std::to_string(row + 1) +
                               ": the cell is empty; material " + std::to_string(row + 1) + " needs a number there.",
                           "", WinPrompts::Buttons::OK, WinPrompts::Icon::Exclamation});
      TAB_Bsd->setCurrentIndex(Materials);
      SPR_Mat->setCurrentCell(row, column);
      SPR_Mat->setFocus();
      return false;
    }
  }
  return true;
}
