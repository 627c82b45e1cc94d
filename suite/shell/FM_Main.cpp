/*
 * Keeps the shell's main window in step with the current database and the item selected in it.
 * RefreshMainWindow rebuilds the list, the caption and the command states from the shared
 * KespShell state; ShowCurrentItem answers a selection by writing the item's number into that
 * state, then reading its preview, position and icons; forgetCurrentItem does the reverse when
 * nothing is selected. While the list is being filled, myFillingList keeps the passing loss of
 * selection from reaching the shared state. Two callbacks held outside the window call back into
 * it, from the constructor until the destructor empties them.
 */
#include "FM_Main.h"

#include "BsdRecord.h"
#include "DLL_GrKesp.h"
#include "FIke2.h"
#include "FIke2_Preview.h"
#include "FiBSD2000.h"
#include "KespShellState.h"
#include "MHyperShared.h"
#include "MKespShell.h"
#include "NamedControl.h"
#include "NearestRounding.h"
#include "Outils.h"
#include "OutilsForms.h"
#include "PictureBoxControl.h"
#include "SuiteProgram.h"
#include "TheMain.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <cmath>
#include <optional>
#include <exception>

namespace {
QString qs(const std::string& text)
{
  return QString::fromStdString(text);
}

// The program title without a rule suffix, then with the one the switches
// ask for.
void retitle()
{
  // Works on the shared title in place, so it can be called repeatedly: "Kesp KVB" is cut to
  // "Kesp" and, in military mode, becomes "Kesp MIL". Without the stripping, each change of rule
  // would add another suffix. Kvb takes precedence if both switches are set.
  std::string& title = SuiteProgram::state().Title;
  const auto strip = [&title](const std::string& suffix) {
    while (title.size() >= suffix.size() && title.compare(title.size() - suffix.size(), suffix.size(), suffix) == 0)
      title.erase(title.size() - suffix.size());
  };
  strip(" KVB");
  strip(" MIL");
  if (KespShell::state().Kvb)
    title += " KVB";
  else if (SuiteProgram::state().MilitaryMode)
    title += " MIL";
}

// Pixels. With a left margin of 4, a button and its gap take 112, so the places begin at 4, 116,
// 228 and 340.
constexpr int ButtonWidth = 100;
constexpr int ButtonHeight = 40;
constexpr int ButtonGap = 12;
} // namespace

FM_Main::FM_Main(QWidget* parent) : QMainWindow(parent)
{
  setObjectName("FM_Main");
  // The controls and menus must exist before connectControls, which uses the pointers to both.
  buildControls();
  buildMenus();
  connectControls();
  resize(900, 620);
  // Loading: centred, the button places remembered, the icon of the basic
  // ship data program on its button, the rule option of the switches.
  Outils::CenterForm(*this);
  // The places are 4 and 116, which puts the middle at 60. They are read once, before
  // ShowCurrentItem can move "&Edit", and are what it moves the buttons back to.
  myEditLeft = BT_Open->x();
  myRuleLeft = BT_Rule->x();
  myMiddleLeft = (myEditLeft + myRuleLeft) / 2;
  takeIcon(*BT_Bsd, BsdProgramPath());
  // This handler and RefreshMainWindow below capture the window itself; the destructor has to
  // remove them before the window is gone.
  MHyperShared::SetChangeHandler([this] { showStatusLine(); });
  showStatusLine();
  KespShell::state().RefreshMainWindow = [this] { RefreshMainWindow(); };
  // The rule option of the switches is applied without the refresh that
  // selecting one brings: loading the window reads no database. The
  // start-up refreshes the window once it has its database (the one of the
  // command line, or the settings' own), so that the errors of a database
  // it does not open are never shown.
  const int option = KespShell::state().Kvb ? 1 : (SuiteProgram::state().MilitaryMode ? 2 : 0);
  // The third rule is offered just when the program starts in military mode; with Kvb set as well,
  // option 1 wins and it stays hidden.
  OP_Rule[2]->setVisible(option == 2);
  OP_Rule[static_cast<std::size_t>(option)]->setChecked(true);
  applyRuleOption(option, false);
}

FM_Main::~FM_Main()
{
  // Emptied because both functions hold a pointer to this window and would otherwise be called on
  // a destroyed object.
  MHyperShared::SetChangeHandler({});
  KespShell::state().RefreshMainWindow = {};
}

void FM_Main::buildControls()
{
  auto* central = new QWidget(this);
  setCentralWidget(central);

  TX_DataBase = named(new QLineEdit(central), "TX_DataBase");
  TX_DataBase->setReadOnly(true);
  Command1 = named(new QPushButton(tr("&Open..."), central), "Command1");

  LI_Sections = named(new QTreeWidget(central), "LI_Sections");
  LI_Sections->setColumnCount(4);
  LI_Sections->setHeaderLabels({tr("Name"), tr("X"), tr("Id"), tr("Type")});
  // The tree serves as a flat table, so no room is kept for branch handles.
  LI_Sections->setRootIsDecorated(false);
  LI_Sections->setSelectionMode(QAbstractItemView::SingleSelection);
  LI_Sections->setIconSize(QSize(16, 16));
  LI_Sections->header()->setSectionsClickable(true);
  LI_Sections->setColumnWidth(0, 260);
  LI_Sections->setColumnWidth(1, 80);
  LI_Sections->setColumnWidth(2, 40);
  // The filter catches the arrow keys, Return and Delete, for which the connections made in
  // connectControls have no signal of their own.
  LI_Sections->installEventFilter(this);

  OP_Preview = named(new QCheckBox(tr("&Preview"), central), "OP_Preview");
  OP_Preview->setChecked(true);
  PIC_Section = named(new PictureBoxControl(central), "PIC_Section");
  PIC_Section->setMinimumSize(300, 240);
  PIC_Section->installEventFilter(this);
  LB_Preview = named(new QLabel(central), "LB_Preview");
  LB_Preview->setWordWrap(true);
  LB_Preview->setVisible(false);
  LB_X = named(new QLabel(central), "LB_X");
  LB_Frame = named(new QLabel(central), "LB_Frame");

  auto* rules = new QGroupBox(central);
  auto* rulesLayout = new QHBoxLayout(rules);
  const char* captions[3] = {"Pelk", "CSR for BC", "Pelk MIL"};
  for (int i = 0; i < 3; ++i) {
    // The index is the rule option itself: 1 sets Kvb, 2 sets MilitaryMode, 0 neither. Sharing one
    // parent makes the buttons exclude each other.
    OP_Rule[static_cast<std::size_t>(i)] = new QRadioButton(tr(captions[i]), rules);
    OP_Rule[static_cast<std::size_t>(i)]->setObjectName(QString("OP_Rule_%1").arg(i));
    rulesLayout->addWidget(OP_Rule[static_cast<std::size_t>(i)]);
  }

  // The buttons stand at places of their own: "&Edit" moves between its
  // place and that of "&Rule" when "&Rule" is hidden.
  auto* buttons = new QWidget(central);
  // This widget is given no layout, which would override the positions set below and the later
  // moves of "&Edit". The extra 8 leaves 4 pixels above and below the buttons.
  buttons->setFixedHeight(ButtonHeight + 8);
  BT_Open = named(new QPushButton(tr("&Edit"), buttons), "BT_Open");
  BT_Rule = named(new QPushButton(tr("&Rule"), buttons), "BT_Rule");
  BT_Bsd = named(new QPushButton(tr("&Basic Data"), buttons), "BT_Bsd");
  BT_Open->setGeometry(4, 4, ButtonWidth, ButtonHeight);
  BT_Rule->setGeometry(4 + ButtonWidth + ButtonGap, 4, ButtonWidth, ButtonHeight);
  // Placed at 4 + 3 * 112 = 340, which leaves the place at 228 empty.
  BT_Bsd->setGeometry(4 + 3 * (ButtonWidth + ButtonGap), 4, ButtonWidth + 20, ButtonHeight);
  for (QPushButton* button : {BT_Open, BT_Rule, BT_Bsd})
    button->setIconSize(QSize(24, 24));
  // Never shown: takeIcon has a program's icon drawn on this label and then copies the picture to
  // a button.
  PIC_Temp = named(new QLabel(central), "PIC_Temp");
  PIC_Temp->setVisible(false);

  PAN_Help = named(new QLabel(this), "PAN_Help");
  statusBar()->addWidget(PAN_Help, 1);

  auto* top = new QHBoxLayout;
  top->addWidget(TX_DataBase, 1);
  top->addWidget(Command1);
  auto* right = new QVBoxLayout;
  right->addWidget(OP_Preview);
  right->addWidget(PIC_Section, 1);
  right->addWidget(LB_Preview);
  right->addWidget(LB_X);
  right->addWidget(LB_Frame);
  auto* middle = new QHBoxLayout;
  middle->addWidget(LI_Sections, 3);
  middle->addLayout(right, 2);
  auto* page = new QVBoxLayout(central);
  page->addLayout(top);
  page->addLayout(middle, 1);
  page->addWidget(rules);
  page->addWidget(buttons);
}

void FM_Main::buildMenus()
{
  const auto action = [this](QMenu* menu, const char* caption, const char* name) {
    QAction* item = menu->addAction(tr(caption));
    item->setObjectName(name);
    return item;
  };
  // The menu and the action that stands for it in the menu bar get separate object names, such as
  // "ME_File" and "ME_File_Menu", so that each can be found by name.
  const auto menu = [this](const char* caption, const char* name) {
    QMenu* made = menuBar()->addMenu(tr(caption));
    made->setObjectName(name);
    made->menuAction()->setObjectName(QString(name) + "_Menu");
    return made;
  };
  ME_File = menu("&File", "ME_File");
  ME_FileNew = action(ME_File, "&New database...", "ME_FileNew");
  ME_FileOpen = action(ME_File, "&Open database...", "ME_FileOpen");
  ME_FileSaveAs = action(ME_File, "&Save database as...", "ME_FileSaveAs");
  ME_File->addSeparator();
  ME_FileQuit = action(ME_File, "&Quit", "ME_FileQuit");
  ME_Bsd = menu("&BSD", "ME_Bsd");
  ME_FileBSD = action(ME_Bsd, "&Open...", "ME_FileBSD");
  ME_FileImportBSD = action(ME_Bsd, "&Import...", "ME_FileImportBSD");
  ME_New = menu("&Create", "ME_New");
  ME_SectionNew = action(ME_New, "&Section...", "ME_SectionNew");
  ME_NewBulkhead = action(ME_New, "&Bulkhead Arrangement", "ME_NewBulkhead");
  ME_NewDaririv = action(ME_New, "&Model for Daririv", "ME_NewDaririv");
  ME_Section = menu("&Section", "ME_Section");
  ME_SectionInput = action(ME_Section, "&Edit...", "ME_SectionInput");
  ME_SectionKespRule = action(ME_Section, "&Rule...", "ME_SectionKespRule");
  ME_Section->addSeparator();
  ME_SectionCopy = action(ME_Section, "&Copy...", "ME_SectionCopy");
  ME_SectionRemove = action(ME_Section, "&Delete...", "ME_SectionRemove");
  ME_Help = menu("&Help", "ME_Help");
  ME_HelpAbout = action(ME_Help, "&About...", "ME_HelpAbout");
}

void FM_Main::connectControls()
{
  // The buttons share their slots with the menu entries, so a change to one of these slots changes
  // both ways in.
  connect(Command1, &QPushButton::clicked, this, &FM_Main::ME_FileOpen_Click);
  connect(BT_Open, &QPushButton::clicked, this, &FM_Main::ME_SectionInput_Click);
  connect(BT_Rule, &QPushButton::clicked, this, &FM_Main::ME_SectionKespRule_Click);
  connect(BT_Bsd, &QPushButton::clicked, this, &FM_Main::ME_FileBSD_Click);
  connect(ME_FileNew, &QAction::triggered, this, &FM_Main::ME_FileNew_Click);
  connect(ME_FileOpen, &QAction::triggered, this, &FM_Main::ME_FileOpen_Click);
  connect(ME_FileSaveAs, &QAction::triggered, this, &FM_Main::ME_FileSaveAs_Click);
  connect(ME_FileQuit, &QAction::triggered, this, &FM_Main::ME_FileQuit_Click);
  connect(ME_FileBSD, &QAction::triggered, this, &FM_Main::ME_FileBSD_Click);
  connect(ME_FileImportBSD, &QAction::triggered, this, &FM_Main::ME_FileImportBSD_Click);
  connect(ME_SectionNew, &QAction::triggered, this, &FM_Main::ME_SectionNew_Click);
  connect(ME_NewBulkhead, &QAction::triggered, this, &FM_Main::ME_NewBulkhead_Click);
  connect(ME_NewDaririv, &QAction::triggered, this, &FM_Main::ME_NewDaririv_Click);
  connect(ME_SectionInput, &QAction::triggered, this, &FM_Main::ME_SectionInput_Click);
  connect(ME_SectionKespRule, &QAction::triggered, this, &FM_Main::ME_SectionKespRule_Click);
  connect(ME_SectionCopy, &QAction::triggered, this, &FM_Main::ME_SectionCopy_Click);
  connect(ME_SectionRemove, &QAction::triggered, this, &FM_Main::ME_SectionRemove_Click);
  connect(ME_HelpAbout, &QAction::triggered, this, &FM_Main::ME_HelpAbout_Click);
  // Covers the mouse; a move by the arrow keys emits no itemClicked and is followed in eventFilter
  // instead.
  connect(LI_Sections, &QTreeWidget::itemClicked, this, [this] { ShowCurrentItem(); });
  // However the selection goes (a Ctrl+click on the selected item, Ctrl+Space),
  // no item stays current behind the user's back.
  connect(LI_Sections, &QTreeWidget::itemSelectionChanged, this, [this] {
    // Filling the list drops its selection for a moment. Were that taken for the user's doing,
    // CurrentItem would be lost before RefreshMainWindow could select its row again.
    if (!myFillingList && !selectedItem())
      forgetCurrentItem();
  });
  connect(LI_Sections, &QTreeWidget::itemDoubleClicked, this, [this] { ME_SectionInput_Click(); });
  connect(LI_Sections->header(), &QHeaderView::sectionClicked, this, &FM_Main::sortByColumn);
  connect(OP_Preview, &QCheckBox::toggled, this, [this] { ShowCurrentItem(); });
  // The clicked signal is not emitted by setChecked, so the constructor and SelectRuleOption call
  // applyRuleOption themselves.
  for (int i = 0; i < 3; ++i)
    connect(OP_Rule[static_cast<std::size_t>(i)], &QRadioButton::clicked, this, [this, i] { applyRuleOption(i); });
}

// --- The rule option --------------------------------------------------------------

int FM_Main::RuleOption() const
{
  for (int i = 0; i < 3; ++i)
    if (OP_Rule[static_cast<std::size_t>(i)]->isChecked())
      return i;
  return 0;
}

void FM_Main::SelectRuleOption(int i)
{
  // Does what a click on the button does: the check mark alone changes neither the switches nor
  // the title.
  OP_Rule[static_cast<std::size_t>(i)]->setChecked(true);
  applyRuleOption(i);
}

void FM_Main::applyRuleOption(int i, bool refresh)
{
  // Both switches are written each time, so at most one is on. They come first because retitle
  // reads them, and the refresh comes last because the caption is built from the new title.
  KespShell::state().Kvb = i == 1;
  SuiteProgram::state().MilitaryMode = i == 2;
  takeIcon(*BT_Rule, RuleProgramPath());
  retitle();
  if (refresh)
    RefreshMainWindow();
}

// --- The window brought up to date ---------------------------------------------

void FM_Main::RefreshMainWindow()
{
  KespShell::State& s = KespShell::state();
  const bool database = !s.Config.CurrentDb.empty();
  std::string refusal; // why no item of the file can be opened
  try {
    if (database) {
      // Item 1 is the default when nothing has been chosen yet; a selection the user cleared is
      // respected.
      if (s.CurrentItem == 0 && !s.SelectionCleared)
        s.CurrentItem = 1;
      TX_DataBase->setText(qs(s.Config.CurrentDb));
      myFillingList = true;
      refusal = MKespShell::FillItemList(*LI_Sections, s.Config.CurrentDb);
      if (!hasItems())
        clearPreview();
      // Rows are matched by item number, not by position, since sorting moves them. If no row
      // carries the number, the list may be left without a selection, and ShowCurrentItem then
      // forgets the item.
      for (int k = 0; k < LI_Sections->topLevelItemCount(); ++k) {
        QTreeWidgetItem* item = LI_Sections->topLevelItem(k);
        if (MKespShell::ItemTag(*item) == s.CurrentItem) {
          LI_Sections->setCurrentItem(item);
          break;
        }
      }
      // Lowered before the calls below, so that changes of selection count as the user's again.
      myFillingList = false;
      noteCurrentItem();
      // Gives, for a file "hull.ke2", the program title, "hull" and the ship's name, joined by " -
      // ".
      std::string caption = SuiteProgram::state().Title;
      caption += " - ";
      caption += Outils::RemoveExtension(Outils::GetFileName(s.Config.CurrentDb));
      caption += " - ";
      caption += Outils::Trim(s.Bsd.Ident[1]);
      setWindowTitle(qs(caption));
      // Has to run before the refusal is written, as it sets or clears the same label; a message
      // it leaves there takes precedence.
      ShowCurrentItem();
      // The list's line for it is cut at the column's width and, the list
      // being disabled, shows no tooltip: the reason is shown whole, wrapped,
      // where the preview's would be.
      if (!refusal.empty() && LB_Preview->text().isEmpty()) {
        LB_Preview->setText(qs("No item can be opened: " + refusal));
        LB_Preview->setVisible(true);
      }
    } else {
      TX_DataBase->setText(tr("No database selected"));
      myFillingList = true;
      LI_Sections->clear();
      myFillingList = false;
      clearPreview();
      setWindowTitle(qs(SuiteProgram::state().Title));
    }
  } catch (const std::exception& error) {
    // An exception can leave the flag raised; the user's later deselections would then be ignored.
    myFillingList = false;
    DLL_GrKesp::ShowErrorRes(error.what());
  }
  // From here on the states are set on every path, a failed read included. The Create menu depends
  // on the ship data alone, the other entries on the database or its items.
  BT_Bsd->setEnabled(database);
  ME_FileSaveAs->setEnabled(database);
  ME_Bsd->menuAction()->setEnabled(database);
  ME_New->menuAction()->setEnabled(FiBSD2000::IsBsdComplete(s.Bsd));
  // A list that holds nothing but the refusal line counts as empty and is disabled.
  const bool list = database && hasItems();
  LI_Sections->setEnabled(list);
  ME_Section->menuAction()->setEnabled(list);
  // Comes after the list's own setEnabled, because it asks whether the list is enabled.
  enableItemCommands();
  MHyperShared::SetStatusText("");
  if (!FiBSD2000::IsBsdComplete(s.Bsd))
    DLL_GrKesp::ShowStatusRes(1066);
  // The focus is taken just when this window is the active one.
  if (list && isActiveWindow())
    LI_Sections->setFocus();
  Outils::MouseDefault();
}

// What the current item is as the list shows it now, for Copy and Remove;
// an item that does not read is known by its number alone.
void FM_Main::noteCurrentItem()
{
  KespShell::State& s = KespShell::state();
  // Emptied first, so that a failed read leaves nothing of the item selected before.
  s.CurrentItemAs = {};
  if (s.CurrentItem < 1 || s.Config.CurrentDb.empty())
    return;
  try {
    s.CurrentItemAs = FIke2::ReadItemAs(s.Config.CurrentDb, s.CurrentItem);
  } catch (const std::exception&) {
  }
}

void FM_Main::ShowCurrentItem()
{
  QTreeWidgetItem* item = selectedItem();
  // Reached without a selection when, for instance, the preview box is toggled over an empty list.
  if (!item) {
    forgetCurrentItem();
    return;
  }
  KespShell::State& s = KespShell::state();
  // Stored before noteCurrentItem and the preview are called, since both read the item by this
  // number.
  s.CurrentItem = MKespShell::ItemTag(*item);
  s.SelectionCleared = false;
  noteCurrentItem();
  const std::int16_t kind = CurrentItemKind();
  // A torsion model stores no abscissa (its second MAIN line is its ID,
  // which the position reader would take for 0) and is never read into the
  // preview's record: it shows neither abscissa nor frame.
  std::optional<float> x;
  std::string unreadable; // why the preview could not be read
  if (kind != ShellLaunch::DaririvKind && OP_Preview->isChecked()) {
    Outils::MouseWait();
    try {
      bool quiet = true;
      // The section is read into the shared record, not a local one, because repaintPreview draws
      // from it again whenever the picture is resized.
      if (FIke2::ReadSection(s.Config.CurrentDb, s.CurrentItem, s.Preview, false, quiet) > 0.0f) {
        x = s.Preview.Main.SectX;
        s.Preview.CurPanel = 0;
        repaintPreview();
      } else {
        unreadable = "the item does not read as a section";
      }
    } catch (const std::exception& error) {
      unreadable = error.what();
      // The normal cursor is restored before the message opens, so that the user does not face it
      // with the wait cursor.
      Outils::MouseDefault();
      DLL_GrKesp::ShowErrorRes(unreadable);
    }
    Outils::MouseDefault();
  }
  // Three cases meet here: the preview is switched off, the item is a torsion model, or the
  // section could not be read.
  if (!x) {
    // Nothing of an item read before stays to be drawn again when the
    // picture is resized.
    s.Preview = SectionRecord();
    clearPreview();
    // The abscissa the item list shows, from the position reader.
    if (kind != ShellLaunch::DaririvKind)
      if (const float position = FIke2::GetItemPosition(s.Config.CurrentDb, s.CurrentItem); position >= 0.0f)
        x = position;
  }
  LB_Preview->setVisible(!unreadable.empty());
  LB_Preview->setText(unreadable.empty() ? QString() : qs("Preview could not be read: " + unreadable));
  if (!x) {
    LB_X->clear();
    LB_Frame->clear();
  } else {
    const NearestRounding nearest;
    LB_X->setText(qs(DLL_GrKesp::FormatRes(116, {*x})));
    // Without frame groups there is nothing to measure the distance from, so the search is left
    // out.
    if (s.Bsd.NbFrameGroups < 1) {
      LB_Frame->setText(tr("No frame in BSD"));
    } else {
      LB_Frame->setVisible(true);
      float distance = 0.0f;
      const int frame = Outils::FindNearestFrame(*x, s.Bsd, distance);
      std::string text;
      // Under a millimetre, on either side, counts as lying on the frame: 0.0004 m shows "Frame :
      // ", while 0.25 m shows "Closer Frame : " with the distance in brackets.
      if (std::fabs(distance) < 0.001f) {
        text = "Frame : " + Outils::Arg(frame).text;
      } else {
        text = "Closer Frame : " + Outils::Arg(frame).text;
        text += " (";
        text += MHyperShared::FormatValue(distance);
        text += " m)";
      }
      LB_Frame->setText(qs(text));
    }
  }
  ME_Section->setTitle(qs(ItemKindName()));
  // A torsion model has no rule calculation to start from here, so "&Rule" disappears and "&Edit"
  // moves to the middle, from 4 to 60. Any other kind puts both back at the places remembered at
  // loading.
  if (kind == ShellLaunch::DaririvKind) {
    BT_Rule->setVisible(false);
    BT_Open->move(myMiddleLeft, BT_Open->y());
  } else {
    BT_Rule->setVisible(true);
    BT_Open->move(myEditLeft, BT_Open->y());
    BT_Rule->move(myRuleLeft, BT_Rule->y());
  }
  takeIcon(*BT_Open, EditProgramPath());
  PIC_Temp->clear();
  takeIcon(*BT_Rule, RuleProgramPath());
  // Needed on each selection, since whether Copy is allowed depends on the kind of the item.
  enableItemCommands();
}

void FM_Main::forgetCurrentItem()
{
  KespShell::State& s = KespShell::state();
  // A number of 1 or more would keep naming the item last selected, and the
  // kind read from the list (none selected: a section) would start a
  // program on an item it cannot edit.
  if (s.CurrentItem >= 1)
    s.CurrentItem = 0;
  // The user cleared it in a list of items: a refresh (the rule option
  // switched) keeps it cleared rather than selecting item 1 again, which a
  // following Return would start a program on.
  if (hasItems())
    s.SelectionCleared = true;
  clearPreview();
  LB_Preview->clear();
  LB_Preview->setVisible(false);
  LB_X->clear();
  LB_Frame->clear();
  // The title is asked for again because it follows the kind of the current item, and there is
  // none now.
  ME_Section->setTitle(qs(ItemKindName()));
  enableItemCommands();
}

void FM_Main::enableItemCommands()
{
  // A disabled list can still hold a selected line, such as the refusal text, so both conditions
  // are needed.
  const bool selected = LI_Sections->isEnabled() && selectedItem() != nullptr;
  BT_Open->setEnabled(selected);
  BT_Rule->setEnabled(selected);
  ME_SectionInput->setEnabled(selected);
  ME_SectionKespRule->setEnabled(selected);
  ME_SectionRemove->setEnabled(selected);
  // Copy is the one command that also depends on the kind: a torsion model can be edited and
  // deleted but not copied.
  ME_SectionCopy->setEnabled(selected && CurrentItemKind() != ShellLaunch::DaririvKind);
}

void FM_Main::NotImp()
{
  DLL_GrKesp::ShowErrorRes(1012);
}

// --- The preview ---------------------------------------------------------------

void FM_Main::clearPreview()
{
  FIke2::SetPictureWindow(PIC_Section->picture());
  PIC_Section->update();
}

void FM_Main::repaintPreview()
{
  // Starts from an empty picture and draws from the records in memory, without reading the
  // database. For a torsion model, or with the preview off, the picture stays empty.
  FIke2::SetPictureWindow(PIC_Section->picture());
  if (CurrentItemKind() != ShellLaunch::DaririvKind && OP_Preview->isChecked())
    FIke2::DrawSectionPreview(KespShell::state().Preview, KespShell::state().Bsd, PIC_Section->picture());
  PIC_Section->update();
}

// --- The status line -------------------------------------------------------------

void FM_Main::showStatusLine()
{
  const MHyperShared::MainWindowLines& lines = MHyperShared::mainWindow();
  PAN_Help->setText(qs(lines.Status));
  // Red is in the lowest byte, then green, then blue: 0x0000FF gives (255, 0, 0), pure red. QColor
  // takes the three in that order, so the value cannot be passed to it whole.
  const std::uint32_t colour = lines.StatusColour;
  QPalette palette = PAN_Help->palette();
  palette.setColor(QPalette::WindowText, QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF));
  PAN_Help->setPalette(palette);
  // The switch is kept as text on the label, "-1" for on and "0" for off.
  PAN_Help->setProperty("Tag", lines.StatusSwitch ? "-1" : "0");
}

// --- Helpers ---------------------------------------------------------------------

void FM_Main::takeIcon(QAbstractButton& button, const std::string& programPath)
{
  // Cleared first, so that a program whose icon cannot be drawn does not hand the button the
  // picture of the one before; the button then gets an empty icon.
  PIC_Temp->clear();
  Outils::DrawFileIcon(*PIC_Temp, qs(programPath));
  const QPixmap picture = PIC_Temp->pixmap(Qt::ReturnByValue);
  button.setIcon(picture.isNull() ? QIcon() : QIcon(picture));
}

QTreeWidgetItem* FM_Main::selectedItem() const
{
  // The list allows a single selection, so the first entry is the whole answer. Callers must
  // expect null when nothing is selected.
  const QList<QTreeWidgetItem*> selected = LI_Sections->selectedItems();
  return selected.isEmpty() ? nullptr : selected.front();
}

bool FM_Main::hasItems() const
{
  // The line that says why no item can be opened is no item.
  for (int k = 0; k < LI_Sections->topLevelItemCount(); ++k)
    if (MKespShell::ItemTag(*LI_Sections->topLevelItem(k)) != 0)
      return true;
  return false;
}

void FM_Main::sortByColumn(int column)
{
  mySortColumn = column;
  // The direction turns at each click on a header, whichever column it is. The items keep their
  // numbers, by which the rest of the window knows them.
  mySortDescending = !mySortDescending;
  LI_Sections->sortItems(mySortColumn, mySortDescending ? Qt::DescendingOrder : Qt::AscendingOrder);
}

void FM_Main::closeEvent(QCloseEvent* event)
{
  // EndProgram is run once, even if it closes this window in turn and so brings control back here.
  // The event is accepted either way.
  if (!myClosing) {
    myClosing = true;
    TheMain::EndProgram();
  }
  event->accept();
}

bool FM_Main::eventFilter(QObject* watched, QEvent* event)
{
  // Returning false lets the picture control receive its own resize event as well.
  if (watched == PIC_Section && event->type() == QEvent::Resize) {
    repaintPreview();
    return false;
  }
  if (watched != LI_Sections)
    return QMainWindow::eventFilter(watched, event);
  // The tree moves its selection when the key is pressed, so by the release the new item is
  // selected and can be shown. A key held down thus loads one preview, for the row where it stops,
  // unless the platform sends releases between repeats.
  if (event->type() == QEvent::KeyRelease) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Up || key == Qt::Key_Down)
      ShowCurrentItem();
  } else if (event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    // Consumed here, so the tree does not act on the key as well.
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      ME_SectionInput_Click();
      return true;
    }
    // Starts the same command as the menu's Delete entry and is likewise kept from the tree.
    if (key == Qt::Key_Delete || key == Qt::Key_Clear) {
      ME_SectionRemove_Click();
      return true;
    }
  }
  return QMainWindow::eventFilter(watched, event);
}
