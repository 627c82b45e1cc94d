/*
 * Builds the report form, fills its page tree and turns the user's choices into selection actions
 * and an options text. The constructor creates the controls, sets their texts, connects the
 * signals and then lets init set the starting state. exec shows the form, has loadReportPages add
 * the check items and runs the modal loop; after OK the caller uses applyPageSelection and
 * toString. The reference column of the tree links the two halves: loadReportPages writes the
 * address of a page there, applyPageSelection sends it on, and group items leave it empty.
 */
#include "WSP_DlgReportConfig.h"

#include "ActMan_Action.h"
#include "ActMan_Manager.h"
#include "ActMan_Uri.h"
#include "ML_Tracklog.h"
#include "SM.h"
#include "SM_Tech_Object.h"
#include "SM_Tech_Section.h"
#include "SelMan_Manager.h"
#include "TextException.h"
#include "WSP_FormFont.h"
#include "WinPrompts.h"
#include "__mlException.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>
#include <optional>
#include <set>

namespace {
constexpr int labelColumn = 0;
constexpr int idsColumn = 1;
constexpr int referenceColumn = 2;

// The general pages of a section with results: label and the reference name
// appended to the section's path.
struct ResultPage
{
  const char* label;
  const char* reference;
};
constexpr ResultPage resultPages[] = {{"Section Properties", "__Section_Geom_Results_REF__"},
                                      {"Hull Girder Checks", "__Section_HGLoads_Results_REF__"},
                                      {"Moduli", "__Section_Moduli_Results_REF__"},
                                      {"Ship Motions and Acceletations", "__Section_ShipMot_Results_REF__"}};

// Creates a control at a fixed place inside its parent, which owns and deletes it. The coordinates
// count from the parent's corner, so controls in a group box move with the box.
template <class W> W* place(QWidget* parent, const char* name, int x, int y, int width, int height)
{
  auto* widget = new W(parent);
  widget->setObjectName(name);
  widget->setGeometry(x, y, width, height);
  return widget;
}

const char* bit(bool on)
{
  return on ? "1" : "0";
}
} // namespace

WSP_DlgReportConfig::WSP_DlgReportConfig(QWidget* parent, const char* name, bool modal, Qt::WindowFlags flags) : QDialog(parent, flags)
{
  setObjectName(name != nullptr ? name : "WSP_DlgReportConfig");
  setModal(modal);
  WSP_applyFormFont(*this);

  buttonGroup3 = place<QGroupBox>(this, "buttonGroup3", 20, 10, 591, 100);
  myKindGroup = new QButtonGroup(buttonGroup3);
  lbl_OutputFolder = place<QLabel>(buttonGroup3, "lbl_OutputFolder", 20, 14, 80, 29);
  lbl_OutputFolder->setTextFormat(Qt::RichText);
  // The heading's larger bold face must fit the label's place before the
  // folder field.
  QFont headingBase = lbl_OutputFolder->font();
  headingBase.setPixelSize(9);
  lbl_OutputFolder->setFont(headingBase);
  led_OutputFolder = place<QLineEdit>(buttonGroup3, "led_OutputFolder", 101, 20, 390, 20);
  btn_BrowseFolders = place<QPushButton>(buttonGroup3, "btn_BrowseFolders", 499, 18, 80, 25);
  rb_HtmlReport = place<QRadioButton>(buttonGroup3, "rb_HtmlReport", 130, 46, 90, 20);
  rb_IacsTextFiles = place<QRadioButton>(buttonGroup3, "rb_IacsTextFiles", 370, 45, 100, 20);
  myKindGroup->addButton(rb_HtmlReport);
  myKindGroup->addButton(rb_IacsTextFiles);
  ckb_CompactMode = place<QCheckBox>(buttonGroup3, "ckb_CompactMode", 80, 70, 100, 21);
  ckb_Preview = place<QCheckBox>(buttonGroup3, "ckb_Preview", 190, 70, 70, 21);
  ckb_IacsStrakes = place<QCheckBox>(buttonGroup3, "ckb_IacsStrakes", 320, 70, 60, 20);
  ckb_IacsStiffeners = place<QCheckBox>(buttonGroup3, "ckb_IacsStiffeners", 390, 70, 77, 20);
  ckb_IacsPreview = place<QCheckBox>(buttonGroup3, "ckb_IacsPreview", 460, 70, 77, 20);

  groupBox2 = place<QGroupBox>(this, "groupBox2", 20, 130, 680, 370);
  ltv_SelectedItems = place<QTreeWidget>(groupBox2, "ltv_SelectedItems", 18, 31, 640, 320);
  pbr_SelectionLoading = place<QProgressBar>(this, "pbr_SelectionLoading", 20, 510, 680, 22);

  Layout5 = place<QWidget>(this, "Layout5", 620, 14, 84, 100);
  auto* buttons = new QVBoxLayout(Layout5);
  buttons->setObjectName("Layout5");
  buttons->setContentsMargins(0, 0, 0, 0);
  buttons->setSpacing(6);
  buttonOk = new QPushButton(Layout5);
  buttonOk->setObjectName("buttonOk");
  buttonOk->setAutoDefault(true);
  buttonOk->setDefault(true);
  buttonCancel = new QPushButton(Layout5);
  buttonCancel->setObjectName("buttonCancel");
  buttonCancel->setAutoDefault(true);
  buttonHelp = new QPushButton(Layout5);
  buttonHelp->setObjectName("buttonHelp");
  buttonHelp->setAutoDefault(true);
  buttons->addWidget(buttonOk);
  buttons->addWidget(buttonCancel);
  buttons->addWidget(buttonHelp);

  languageChange();
  resize(QSize(720, 541).expandedTo(minimumSizeHint()));

  setTabOrder(led_OutputFolder, btn_BrowseFolders);
  setTabOrder(btn_BrowseFolders, rb_HtmlReport);
  setTabOrder(rb_HtmlReport, rb_IacsTextFiles);
  setTabOrder(rb_IacsTextFiles, ckb_CompactMode);
  setTabOrder(ckb_CompactMode, ckb_Preview);
  setTabOrder(ckb_Preview, ckb_IacsStrakes);
  setTabOrder(ckb_IacsStrakes, ckb_IacsStiffeners);
  setTabOrder(ckb_IacsStiffeners, ckb_IacsPreview);
  setTabOrder(ckb_IacsPreview, ltv_SelectedItems);
  setTabOrder(ltv_SelectedItems, buttonOk);
  setTabOrder(buttonOk, buttonCancel);
  setTabOrder(buttonCancel, buttonHelp);

  connect(buttonOk, &QPushButton::clicked, this, &QDialog::accept);
  connect(buttonCancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(rb_HtmlReport, &QRadioButton::toggled, this, &WSP_DlgReportConfig::htmlReportToggled);
  connect(rb_IacsTextFiles, &QRadioButton::toggled, this, &WSP_DlgReportConfig::iacsTextFilesToggled);
  connect(btn_BrowseFolders, &QPushButton::clicked, this, &WSP_DlgReportConfig::selectFolder);
  // Must come after the connections: checking the HTML button in init fires htmlReportToggled,
  // which disables the IACS boxes. During construction a virtual call stays in this class, so an
  // override of init in a derived class does not run here.
  init();
}

void WSP_DlgReportConfig::languageChange()
{
  setWindowTitle(tr("KVB Report Configuration "));
  buttonGroup3->setTitle(tr("General Options"));
  lbl_OutputFolder->setText(tr("<h3>Output folder</h3>"));
  led_OutputFolder->setToolTip(QString());
  btn_BrowseFolders->setText(tr("Browse"));
  rb_HtmlReport->setText(tr("HTML Report"));
  rb_IacsTextFiles->setText(tr("IACS Text Files"));
  ckb_CompactMode->setText(tr("Compact report"));
  ckb_Preview->setText(tr("Preview"));
  ckb_IacsStrakes->setText(tr("Strakes"));
  ckb_IacsStiffeners->setText(tr("Stiffeners"));
  ckb_IacsPreview->setText(tr("Preview"));
  groupBox2->setTitle(tr("Report Selection"));
  buttonOk->setText(tr("&OK"));
  // Setting the text "&OK" has just installed Alt+O as shortcut; the empty sequence removes it and
  // must therefore follow setText. Cancel is treated alike, while Help gets F1 in place of Alt+H.
  buttonOk->setShortcut(QKeySequence());
  buttonCancel->setText(tr("&Cancel"));
  buttonCancel->setShortcut(QKeySequence());
  buttonHelp->setText(tr("&Help"));
  buttonHelp->setShortcut(QKeySequence(Qt::Key_F1));
}

void WSP_DlgReportConfig::init()
{
  setFixedSize(size());
  // On the first run this changes the button's state and so fires htmlReportToggled(true), which
  // enables the compact box; disabling that box has to come afterwards or the signal would undo
  // it.
  rb_HtmlReport->setChecked(true);
  ckb_CompactMode->setChecked(true);
  ckb_CompactMode->setEnabled(false);
  for (QCheckBox* box : {ckb_Preview, ckb_IacsPreview, ckb_IacsStrakes, ckb_IacsStiffeners})
    box->setChecked(true);
  ltv_SelectedItems->clear();
  ltv_SelectedItems->setColumnCount(3);
  ltv_SelectedItems->setHeaderLabels({tr("Item Type"), tr("Item Id(s)"), tr("Reference")});
  ltv_SelectedItems->header()->setSectionResizeMode(QHeaderView::Stretch);
  // With sorting on, items move to their sorted place as their labels are set, so the order of the
  // addItem calls does not decide the order shown.
  ltv_SelectedItems->setSortingEnabled(true);
  ltv_SelectedItems->sortByColumn(labelColumn, Qt::AscendingOrder);
  pbr_SelectionLoading->reset();
}

// --- Choices -------------------------------------------------------------------------

void WSP_DlgReportConfig::setOutputFolder(const QString& folder)
{
  // Kept apart from the field, so text typed there later does not move the chooser's start.
  myStartFolder = folder;
  led_OutputFolder->setText(folder.isEmpty() ? QDir::homePath() : folder);
}

QString WSP_DlgReportConfig::outputFolder() const
{
  return led_OutputFolder->text();
}

QString WSP_DlgReportConfig::folderFieldText(const QString& chosen)
{
  QString text = chosen + "/";
  // One pass only shortens a run of slashes, hence the loop: "/a//" becomes "/a///" with the added
  // slash, then "/a//", then "/a/". A root such as "C:/" stays "C:/".
  while (text.contains("//"))
    text.replace("//", "/");
  return text;
}

void WSP_DlgReportConfig::selectFolder()
{
  WinPrompts::FilePrompt prompt;
  prompt.title = "Select folder for storing files";
  prompt.proposedPath = myStartFolder.toStdString();
  prompt.flags = WinPrompts::PromptForFolder;
  const std::optional<std::string> chosen = WinPrompts::file(prompt);
  if (!chosen)
    return;
  led_OutputFolder->setText(folderFieldText(QString::fromStdString(*chosen)));
}

void WSP_DlgReportConfig::updateOutputFolderTip()
{
  led_OutputFolder->setToolTip(led_OutputFolder->text());
}

void WSP_DlgReportConfig::compactReportClicked()
{
  ckb_Preview->setEnabled(ckb_CompactMode->isChecked());
}

// Enables the options of the chosen kind and disables those of the other. A disabled box keeps its
// check mark, so the getters and toString still report it: with the HTML kind chosen,
// mybIacsStrakes can be 1.
void WSP_DlgReportConfig::htmlReportToggled(bool on)
{
  ckb_CompactMode->setEnabled(on);
  ckb_Preview->setEnabled(on);
  ckb_IacsStrakes->setEnabled(!on);
  ckb_IacsStiffeners->setEnabled(!on);
  ckb_IacsPreview->setEnabled(!on);
}

// A switch of kind runs both slots, as checking one radio button unchecks the other. Because this
// one inverts the state, both end in the same call: choosing the IACS files gives
// htmlReportToggled(false) twice.
void WSP_DlgReportConfig::iacsTextFilesToggled(bool on)
{
  htmlReportToggled(!on);
}

bool WSP_DlgReportConfig::isCompactReport() const
{
  return ckb_CompactMode->isChecked();
}
bool WSP_DlgReportConfig::isPreview() const
{
  return ckb_Preview->isChecked();
}
bool WSP_DlgReportConfig::isIacsStrakes() const
{
  return ckb_IacsStrakes->isChecked();
}
bool WSP_DlgReportConfig::isIacsStiffeners() const
{
  return ckb_IacsStiffeners->isChecked();
}
bool WSP_DlgReportConfig::isIacsPreview() const
{
  return ckb_IacsPreview->isChecked();
}
bool WSP_DlgReportConfig::isIacsTextFiles() const
{
  return rb_IacsTextFiles->isChecked();
}

// Each option is written as key, value and ";", the last one too. With the HTML kind and the boxes
// as init sets them, the text starts mybIacsFiles=0;mybCompactReport=1;mybPreview=1; and the
// folder follows.
std::string WSP_DlgReportConfig::toString() const
{
  const std::pair<const char*, std::string> items[] = {
      {"mybIacsFiles=", bit(isIacsTextFiles())}, {"mybCompactReport=", bit(isCompactReport())},
      {"mybPreview=", bit(isPreview())},         {"mysOutputFolder=", ActMan_Uri::escapeArg(outputFolder().toStdString())},
      {"mybIacsStrakes=", bit(isIacsStrakes())}, {"mybIacsStiffeners=", bit(isIacsStiffeners())},
      {"mybIacsPrevies=", bit(isIacsPreview())}};
  std::string text;
  for (const auto& [key, value] : items) {
    text.append(key);
    text.append(value);
    text.push_back(';');
  }
  return text;
}

// --- Pages ---------------------------------------------------------------------------

int WSP_DlgReportConfig::exec()
{
  // Qt applies a changed modality only when a window is shown next, so this precedes show.
  setModal(true);
  show();
  // Adds a new top item with its pages and clears nothing, so a second exec on the same object
  // needs init in between.
  loadReportPages();
  return QDialog::exec() == QDialog::Accepted ? 1 : 0;
}

// Adds a checked item under parent, or at the top level when parent is null; the item's
// constructor inserts it and the tree owns it. With tristate, Qt derives the item's state from its
// children: unchecking a group unchecks its pages, and a group with mixed pages shows as partially
// checked.
QTreeWidgetItem* WSP_DlgReportConfig::addItem(QTreeWidgetItem* parent, const QString& label, const QString& ids, const QString& reference,
                                              bool tristate)
{
  auto* item = parent != nullptr ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(ltv_SelectedItems);
  item->setText(labelColumn, label);
  item->setText(idsColumn, ids);
  item->setText(referenceColumn, reference);
  Qt::ItemFlags flags = item->flags() | Qt::ItemIsUserCheckable;
  if (tristate)
    flags |= Qt::ItemIsAutoTristate;
  item->setFlags(flags);
  item->setCheckState(labelColumn, Qt::Checked);
  return item;
}

QTreeWidgetItem* WSP_DlgReportConfig::findGroup(const QString& label) const
{
  const QList<QTreeWidgetItem*> found = ltv_SelectedItems->findItems(label, Qt::MatchExactly | Qt::MatchCaseSensitive | Qt::MatchRecursive);
  return found.isEmpty() ? nullptr : found.front();
}

void WSP_DlgReportConfig::loadReportPages()
{
  QTreeWidgetItem* reportPages = addItem(nullptr, tr("Report Pages"), QString(), QString(), true);
  reportPages->setExpanded(true);
  QTreeWidgetItem* generalPages = addItem(reportPages, tr("General Pages"), QString(), QString(), true);

  // The section set must hold at least one section; the general pages describe the first one.
  const SM_Tech_Section& section = **SM::SectionSet().begin();
  const QString sectionPath = QString::fromStdString(ActMan_Uri::toPath(section));
  addItem(generalPages, tr("Header"), QString(), "__COVERPAGE_REF__", false);
  addItem(generalPages, tr("Section Data"), QString(), sectionPath, false);
  addItem(generalPages, tr("Basic Ship Data"), QString(), "__BSD_REF__", false);
  // Without results the report stays possible: the result pages are left out and the track log
  // gets a warning.
  if (section.findResults() != nullptr) {
    for (const ResultPage& page : resultPages)
      addItem(generalPages, tr(page.label), QString(), sectionPath + "/" + page.reference, false);
  } else {
    ML_Tracklog::GetInstance()->AppendWarning("Results not available. Relevant pages will not be included in report.", false);
  }

  const std::set<std::string>& selection = SelMan_Manager::self()->selection;
  if (!selection.empty()) {
    QTreeWidgetItem* selectedPages = addItem(reportPages, tr("Selected Pages"), QString(), QString(), true);
    selectedPages->setExpanded(true);
    pbr_SelectionLoading->setRange(0, static_cast<int>(selection.size()));
    pbr_SelectionLoading->setValue(0);
    for (const std::string& uri : selection) {
      std::string path, type, id;
      // The result of techObject is dropped, as the call serves only to throw for a path that
      // names no object. This block runs before a group is looked up, so a skipped entry leaves no
      // empty group behind. Other exception types leave the method.
      try {
        path = ActMan_Uri::path(uri);
        ActMan_Uri::techObject(path, 0);
        type = ActMan_Uri::techType(path, 0);
        id = ActMan_Uri::techId(path, 0);
      } catch (const ML::__mlException<ML::__mlError>&) {
        continue; // names no existing object
      }
      const QString typeName = QString::fromStdString(type);
      // One group per type, made on first need. Objects of type Plate with ids 3 and 7 give a
      // group Plates with two children, and its id column grows from "3" to "3, 7".
      QTreeWidgetItem* group = findGroup(typeName + "s");
      if (group == nullptr)
        group = addItem(selectedPages, typeName + "s", QString(), QString(), true);
      const QString qId = QString::fromStdString(id);
      addItem(group, typeName, qId, QString::fromStdString(path), false);
      const QString ids = group->text(idsColumn);
      group->setText(idsColumn, ids.isEmpty() ? qId : ids + ", " + qId);
      pbr_SelectionLoading->setValue(pbr_SelectionLoading->value() + 1);
    }
  }
  ltv_SelectedItems->update();
  pbr_SelectionLoading->reset();
}

// Starts the clear action first, so that unchecked objects drop out of the selection, and puts the
// select actions between start and stop. The loop walks the tree and not the selection, so the
// selection can change underneath it. Pages go out in the order the tree currently shows.
void WSP_DlgReportConfig::applyPageSelection()
{
  ActMan_Manager* bus = ActMan_Manager::self();
  bus->actionStart(SelMan_Manager::action_clearSel(*this));
  bus->actionStart(SelMan_Manager::action_startSel(*this));
  for (QTreeWidgetItemIterator it(ltv_SelectedItems); *it != nullptr; ++it) {
    const QTreeWidgetItem* item = *it;
    const QString reference = item->text(referenceColumn);
    // Group items have an empty reference and are passed over, whatever their state; the iterator
    // reaches their pages one by one. A partially checked group therefore still yields its checked
    // pages.
    if ((item->flags() & Qt::ItemIsUserCheckable) && item->checkState(labelColumn) == Qt::Checked && !reference.isEmpty())
      bus->actionStart(ActMan_Action(ActMan_Uri::scheme_select, *this, reference.toStdString(), "", "", ActMan_Action::Statement));
  }
  bus->actionStart(SelMan_Manager::action_stopSel(*this));
}
