/*
 * Offers a folder tree, a file list, the chosen file's items and a drawn preview, and leaves the
 * answer in the dialog's tag. Control runs one way: a drive or tree folder goes through setFolder,
 * which gives the file list its new root; a file made current there fills the item list; a
 * selection in that list draws the preview. Signal blockers and the shared ListRefreshing flag
 * keep changes made by the code from being handled as the user's. The folder is kept in myFolder,
 * whereas the file is known just as the file list's current entry.
 */
#include "FM_Inport.h"

#include "BsdRecord.h"
#include "DLL_GrKesp.h"
#include "FIke2.h"
#include "FIke2_Preview.h"
#include "FiBSD2000.h"
#include "KespDos.h"
#include "KespShellState.h"
#include "MHyperShared.h"
#include "MHyperSharedForms.h"
#include "MKespShellDatabase.h"
#include "NamedControl.h"
#include "Outils.h"
#include "OutilsForms.h"
#include "PictureBoxControl.h"
#include "SectionRecord.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListView>
#include <QListWidget>
#include <QMainWindow>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimer>
#include <QTreeView>
#include <QVBoxLayout>
#include <filesystem>
#include <utility>

namespace {
// Holds the function that stands in for the user while a Player lives; empty, it lets ShowModal
// run the real dialog. It is returned by reference so that Player can exchange it.
std::function<int(FM_Inport&)>& player()
{
  static std::function<int(FM_Inport&)> user;
  return user;
}

// Goes by the extension alone, in either case: "A.KES" is old, "a.kew" is not. The contents are
// not looked at.
bool isOldDatabase(const std::string& path)
{
  return QString::fromStdString(Outils::GetExtension(path)).toLower() == "kes";
}

// The drive (file system root) a folder lies on.
QString driveOf(const QString& folder)
{
  // The longest root that begins the folder's path wins, so a drive mounted below another is
  // preferred to the one above it. The result stays empty when no root matches.
  QString best;
  for (const QFileInfo& drive : QDir::drives()) {
    const QString root = drive.absoluteFilePath();
    if (folder.startsWith(root) && root.size() > best.size())
      best = root;
  }
  return best;
}
} // namespace

FM_Inport::FM_Inport(QWidget* parent) : QDialog(parent)
{
  setObjectName("FM_Inport");
  setWindowTitle("DOS Kesp Sections");
  Panel3D2 = named(new QGroupBox("Location"), "Panel3D2");
  DRV_Db = named(new QComboBox, "DRV_Db");
  for (const QFileInfo& drive : QDir::drives())
    DRV_Db->addItem(drive.absoluteFilePath());
  DIR_Db = named(new QTreeView, "DIR_Db");
  myFolders = new QFileSystemModel(this);
  myFolders->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
  // The empty root path lets the model cover the whole file system, so that a folder on another
  // drive also has an index in the tree.
  myFolders->setRootPath("");
  DIR_Db->setModel(myFolders);
  for (int column = 1; column < myFolders->columnCount(); ++column)
    DIR_Db->hideColumn(column);
  DIR_Db->header()->hide();
  FIL_Db = named(new QListView, "FIL_Db");
  myFiles = new QFileSystemModel(this);
  myFiles->setFilter(QDir::Files);
  // Files that match no pattern are hidden; by default the model would show them greyed.
  myFiles->setNameFilterDisables(false);
  FIL_Db->setModel(myFiles);
  BT_Browse = named(new QPushButton("&Browse..."), "BT_Browse");
  LI_Sections = named(new QListWidget, "LI_Sections");
  // In this mode a click toggles one entry and leaves the others selected, so the current entry
  // may be an unselected one; LI_Sections_Click allows for that.
  LI_Sections->setSelectionMode(QAbstractItemView::MultiSelection);
  OP_Preview = named(new QCheckBox("&Preview"), "OP_Preview");
  OP_Preview->setChecked(true);
  PIC_Section = named(new PictureBoxControl, "PIC_Section");
  PIC_Section->setMinimumSize(260, 200);
  PIC_Section->installEventFilter(this);
  LB_Service = named(new QLabel, "LB_Service");
  LB_Service->setWordWrap(true);
  BT_Ok = named(new QPushButton("&Ok"), "BT_Ok");
  BT_Cancel = named(new QPushButton("&Cancel"), "BT_Cancel");
  BT_Ok->setDefault(true);

  auto* location = new QVBoxLayout(Panel3D2);
  location->addWidget(DRV_Db);
  location->addWidget(DIR_Db, 1);
  location->addWidget(FIL_Db, 1);
  location->addWidget(BT_Browse);
  auto* preview = new QVBoxLayout;
  preview->addWidget(OP_Preview);
  preview->addWidget(PIC_Section, 1);
  preview->addWidget(LB_Service);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(BT_Ok);
  buttons->addWidget(BT_Cancel);
  auto* layout = new QGridLayout(this);
  layout->addWidget(Panel3D2, 0, 0);
  layout->addWidget(LI_Sections, 0, 1);
  layout->addLayout(preview, 0, 2);
  layout->addLayout(buttons, 1, 0, 1, 3);
  layout->setColumnStretch(2, 1);

  // The activated signal comes from the user's choice alone, so the setCurrentText calls in
  // setFolder do not lead back here.
  connect(DRV_Db, qOverload<int>(&QComboBox::activated), this, [this] { DRV_Db_Change(); });
  // The folder tree is read in the background, and rows that come and go
  // under the shown folder's parent can move its current entry: only a
  // change the user makes in the tree (which then has the focus) chooses a
  // folder.
  connect(DIR_Db->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] {
    if (DIR_Db->hasFocus())
      DIR_Db_Change();
  });
  connect(FIL_Db->selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex& current) {
    if (current.isValid())
      FIL_Db_Click();
  });
  // The folders are read in the background: the current one is shown once
  // its parents are.
  connect(myFolders, &QFileSystemModel::directoryLoaded, this, [this](const QString& loaded) {
    // True for the folder itself and those above it: with /data/ships current, the loading of
    // /data opens the tree further, and that of /home does nothing.
    if (myFolder.startsWith(loaded))
      showFolder();
  });
  connect(FIL_Db, &QListView::doubleClicked, this, [this] { BT_Ok_Click(); });
  connect(LI_Sections, &QListWidget::itemSelectionChanged, this, [this] { LI_Sections_Click(); });
  connect(LI_Sections, &QListWidget::itemDoubleClicked, this, [this] { BT_Ok_Click(); });
  connect(OP_Preview, &QCheckBox::toggled, this, [this] { LI_Sections_Click(); });
  connect(BT_Browse, &QPushButton::clicked, this, [this] { BT_Browse_Click(); });
  connect(BT_Ok, &QPushButton::clicked, this, [this] { BT_Ok_Click(); });
  connect(BT_Cancel, &QPushButton::clicked, this, &FM_Inport::reject);

  // Pattern and folder come last, as they need both models, their views and the connections in
  // place.
  setFilePattern("*.kes;*.kew;*.ke2");
  setFolder(QDir::currentPath());
  resize(820, 460);
  Outils::CenterForm(*this);
}

FM_Inport::~FM_Inport() = default;

void FM_Inport::setFilePattern(const QString& pattern)
{
  myPattern = pattern;
  // "*.kes;*.ke2" becomes two filters; empty parts are dropped, so a trailing ";" adds none.
  myFiles->setNameFilters(pattern.split(';', Qt::SkipEmptyParts));
}

bool FM_Inport::setFolder(const QString& folder)
{
  const QFileInfo info(QDir::cleanPath(folder));
  if (!info.isDir() || !info.isReadable() || !QDir(info.absoluteFilePath()).isReadable()) {
    DLL_GrKesp::ShowErrorRes(1021);
    // The lists keep their folder.
    const QSignalBlocker blocked(DIR_Db->selectionModel());
    // The user may already have moved the tree or the drive box to the refused folder, so both are
    // put back to myFolder. The blocker keeps this from being taken for a new choice while the
    // tree has the focus.
    DIR_Db->setCurrentIndex(myFolders->index(myFolder));
    DRV_Db->setCurrentText(driveOf(myFolder));
    return false;
  }
  // Assigned once the folder has passed the checks, so a refusal leaves the former folder in
  // force.
  myFolder = info.absoluteFilePath();
  const QModelIndex index = myFolders->index(myFolder);
  {
    const QSignalBlocker blocked(DIR_Db->selectionModel());
    DIR_Db->setCurrentIndex(index);
  }
  showFolder();
  DRV_Db->setCurrentText(driveOf(myFolder));
  // The former folder's file must not stay current, or selectedFileName would pair its name with
  // the new folder. The blocker lasts to the end of the function and so covers the change of root
  // too.
  const QSignalBlocker blocked(FIL_Db->selectionModel());
  FIL_Db->selectionModel()->clear();
  myFiles->setRootPath(myFolder);
  FIL_Db->setRootIndex(myFiles->index(myFolder));
  return true;
}

void FM_Inport::showFolder()
{
  // Works from the folder up to its root, then scrolls. It may run again for the same folder:
  // while the model is still reading, rows above it can be missing, and directoryLoaded calls it
  // anew. An invalid index expands nothing.
  const QModelIndex index = myFolders->index(myFolder);
  for (QModelIndex folderAbove = index; folderAbove.isValid(); folderAbove = folderAbove.parent())
    DIR_Db->expand(folderAbove);
  DIR_Db->scrollTo(index);
}

bool FM_Inport::selectFile(const QString& fileName)
{
  const QString path = QDir(myFolder).filePath(fileName);
  if (!QFileInfo(path).isFile())
    return false;
  const QModelIndex index = myFiles->index(path);
  if (!index.isValid())
    return false;
  // Setting the index that is already current emits no currentChanged, so the item list is filled
  // directly; otherwise the signal does it.
  if (FIL_Db->currentIndex() == index)
    FIL_Db_Click();
  else
    FIL_Db->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
  return true;
}

void FM_Inport::setSectionsTag(const QString& tag)
{
  // BT_Ok_Click reads this property; with "Cancel" it accepts an empty selection.
  LI_Sections->setProperty("Tag", tag);
}

QString FM_Inport::selectedFileName() const
{
  const QModelIndex current = FIL_Db->currentIndex();
  return current.isValid() ? myFiles->fileName(current) : QString();
}

QString FM_Inport::fullPath() const
{
  // With no current file the name is empty and the folder alone remains.
  return QString::fromStdString(Outils::AddBackslash(myFolder.toStdString())) + selectedFileName();
}

void FM_Inport::DRV_Db_Change()
{
  // A drive that cannot be read is refused in setFolder, which sets the box back to the drive of
  // the folder still shown.
  setFolder(DRV_Db->currentText());
}

void FM_Inport::DIR_Db_Change()
{
  setFolder(myFolders->filePath(DIR_Db->currentIndex()));
}

void FM_Inport::FIL_Db_Click()
{
  KespShell::State& shell = KespShell::state();
  Outils::MouseWait();
  // While this is set, LI_Sections_Click returns at once, so filling and selecting many entries
  // does not read a preview for each. It is lowered after the catch, hence also after a failed
  // read, and the preview is then drawn once.
  shell.ListRefreshing = true;
  const std::string path = fullPath().toStdString();
  try {
    if (isOldDatabase(path)) {
      MKespShell::FillItemListBox(path, *LI_Sections);
      Outils::SelectAllItems(*LI_Sections);
    } else if (!FIke2::IsDatabaseFile(path)) {
      // A file of another kind: the list says which and why, rather than
      // showing nothing.
      LI_Sections->clear();
      // The item number 0 marks a line that is no item; showPreview clears the picture for it.
      Outils::AddListItem(*LI_Sections, QString::fromStdString(Outils::GetFileName(path) + " is not a KespWin database"), 0);
      LI_Sections->setEnabled(false);
    } else {
      // A list that an old database left disabled takes the items again.
      LI_Sections->setEnabled(true);
      MHyperShared::FillModelList(*LI_Sections, path, AllItems ? MHyperShared::AllItems : 0);
    }
    // Select adds the first row to the selection instead of replacing it, so the sections of an
    // old database all stay selected.
    if (LI_Sections->count() > 0)
      LI_Sections->setCurrentRow(0, QItemSelectionModel::Select);
  } catch (const std::exception& failure) {
    DLL_GrKesp::ShowErrorRes(std::string(failure.what()));
  }
  Outils::MouseDefault();
  shell.ListRefreshing = false;
  LI_Sections_Click();
}

void FM_Inport::LI_Sections_Click()
{
  if (KespShell::state().ListRefreshing)
    return;
  const QList<QListWidgetItem*> selected = LI_Sections->selectedItems();
  if (LI_Sections->count() > 0 && !selected.isEmpty()) {
    if (!FIL_Db->currentIndex().isValid() && myFiles->rowCount(FIL_Db->rootIndex()) > 0) {
      // Without the blocker the file list's signal would run FIL_Db_Click and refill the list
      // whose selection is being handled here.
      const QSignalBlocker blocked(FIL_Db->selectionModel());
      FIL_Db->setCurrentIndex(myFiles->index(0, 0, FIL_Db->rootIndex()));
    }
    if (OP_Preview->isChecked()) {
      // The preview follows the entry last clicked; if that click deselected it, the first
      // selected entry is shown instead.
      QListWidgetItem* entry = LI_Sections->currentItem();
      if (!entry || !entry->isSelected())
        entry = selected.first();
      showPreview(fullPath().toStdString(), static_cast<long>(entry->data(Qt::UserRole).toLongLong()));
      return;
    }
  }
  clearPreview();
}

void FM_Inport::showPreview(const std::string& path, long item)
{
  // The single line of a list without items names no item.
  if (item < 1) {
    clearPreview();
    return;
  }
  SectionRecord section;
  BsdRecord bsd;
  bool drawn = false;
  std::string unreadable;
  try {
    if (isOldDatabase(path)) {
      // A section that cannot be read is said under the picture, not in a
      // box: the conversion that Ok starts refuses it once, in its own.
      KespDos::ImportReport report;
      drawn = KespDos::ImportSection(section, path, static_cast<std::int16_t>(item), &report);
      unreadable = report.refusal;
      // Ship data that cannot be read leave the record empty, and an empty
      // record draws no preview.
      static_cast<void>(MKespShell::ImportOldBsd(path, bsd));
    } else {
      bool quiet = false;
      const float version = FIke2::ReadSection(path, static_cast<int>(item), section, false, quiet);
      if (version != 0.0f)
        FiBSD2000::ReadBsdFromDatabase(path, bsd);
      // A version of 0 means that nothing was read, and a section without panels has nothing to
      // draw.
      drawn = version != 0.0f && section.NPanels >= 1;
    }
  } catch (const std::exception& failure) {
    // The section may have been read before the ship data threw; the picture is then left out as
    // well.
    drawn = false;
    DLL_GrKesp::ShowErrorRes(std::string(failure.what()));
  }
  // clearPreview also empties the label, so the reason has to be written after it. Carriage
  // returns in the reason become blanks.
  if (!drawn) {
    clearPreview();
    if (!unreadable.empty())
      LB_Service->setText(QString::fromStdString("Preview could not be read: " + unreadable).replace('\r', ' '));
    return;
  }
  Draw::PictureBox& picture = PIC_Section->picture();
  FIke2::SetPictureWindow(picture);
  FIke2::DrawSectionPreview(section, bsd, picture);
  PIC_Section->update();
  const std::string service = Outils::Trim(bsd.Ident[1]) + " (" + FiBSD2000::GetServiceText(bsd.SdN[1]) + ")";
  LB_Service->setText(QString::fromStdString(service));
}

void FM_Inport::clearPreview()
{
  FIke2::SetPictureWindow(PIC_Section->picture());
  PIC_Section->update();
  LB_Service->clear();
}

bool FM_Inport::eventFilter(QObject* watched, QEvent* event)
{
  // A picture of a new size starts blank: the preview is drawn again once
  // the pending events have run.
  if (watched == PIC_Section && event->type() == QEvent::Resize)
    QTimer::singleShot(0, this, [this] { LI_Sections_Click(); });
  return QDialog::eventFilter(watched, event);
}

void FM_Inport::BT_Browse_Click()
{
  // The working directory is moved to the dialog's folder for the prompt and put back afterwards,
  // unless it could not be determined.
  std::error_code failed;
  const std::filesystem::path previous = std::filesystem::current_path(failed);
  Outils::ChangeToDirectory(myFolder.toStdString());
  std::string filter;
  // Characters 2 to 4 of the pattern decide: "*.kes;*.kew;*.ke2" gives "kes", whereas "*.ke2"
  // gives "ke2" and takes the other filter.
  if (myPattern.mid(2, 3) == "kes")
    filter = DLL_GrKesp::GetResString(105) + DLL_GrKesp::GetResString(162);
  else
    filter = DLL_GrKesp::GetResString(103) + DLL_GrKesp::GetResString(104) + DLL_GrKesp::GetResString(162);
  const std::string answer = Outils::PromptForFileName("ke2", "", windowTitle().toStdString(), filter, 0);
  // Provisional: BT_Ok_Click or reject overwrites it when the dialog closes. A cancelled prompt
  // leaves it empty and the lists untouched.
  myTag = QString::fromStdString(answer);
  if (!failed)
    Outils::ChangeToDirectory(previous.string());
  if (answer.empty())
    return;
  QCoreApplication::processEvents();
  if (setFolder(QString::fromStdString(Outils::GetFolder(answer))))
    selectFile(QString::fromStdString(Outils::GetFileName(answer)));
  QCoreApplication::processEvents();
}

void FM_Inport::BT_Ok_Click()
{
  if (LI_Sections->selectedItems().isEmpty() && LI_Sections->property("Tag").toString() != "Cancel") {
    Outils::MsgWarning("Please select a section");
    return;
  }
  // Set before accept, so that the caller finds the path once ShowModal returns.
  myTag = fullPath();
  accept();
}

// Cancel, Escape and the window's close button alike.
void FM_Inport::reject()
{
  myTag = "Cancel";
  QDialog::reject();
}

int FM_Inport::ShowModal()
{
  if (player())
    return player()(*this);
  // A dialog without an owner may open behind the shell's main window: the
  // main window owns it, so it stays above it.
  if (!parentWidget())
    for (QWidget* window : QApplication::topLevelWidgets())
      if (window != this && window->isVisible() && qobject_cast<QMainWindow*>(window)) {
        // The flags are passed along because setParent with a parent alone resets them, and the
        // dialog would become a child widget inside the main window.
        setParent(window, windowFlags());
        break;
      }
  // Brought to the front once shown, whatever the desktop does with owned
  // windows, its folder in view now that the tree has its size.
  QTimer::singleShot(0, this, [this] {
    // Runs from the event loop that exec starts, hence after the dialog is shown.
    raise();
    activateWindow();
    showFolder();
  });
  return exec();
}

// The previous function is kept and put back by the destructor, so Players can be nested: when the
// inner one ends, the outer one plays again.
FM_Inport::Player::Player(std::function<int(FM_Inport&)> user) : myPrevious(std::exchange(player(), std::move(user))) {}

FM_Inport::Player::~Player()
{
  player() = std::move(myPrevious);
}
