/*
 * Drives the report configuration dialog through its widgets and checks what it shows, how it
 * encodes its options as text and which selection actions it sends. Each test starts from the
 * loaded example with an empty selection and a cleared log, and builds its own dialog on the
 * shared window. The page tests call loadReportPages() once the selection is in place, then look
 * up tree items by their label. Scripted prompts and dialog answers stand in for the user, so they
 * have to be set before the click that needs them.
 */
#include "ActMan_Uri.h"
#include "SM_Tech_Panel.h"
#include "SM_Tech_Section.h"
#include "SM_Tech_Strake.h"
#include "SelMan_Manager.h"
#include "ShellTest.h"
#include "WSP_DlgReportConfig.h"
#include "WSP_Toolbar.h"

#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

namespace {
// The labels of the items under the item of that label, in list order.
QStringList childLabels(const QTreeWidget& list, const QString& label)
{
  // An unknown label and an item without children both give an empty list. With several items of
  // one label only the first match counts.
  QStringList labels;
  const QList<QTreeWidgetItem*> found = list.findItems(label, Qt::MatchExactly | Qt::MatchRecursive);
  if (found.isEmpty())
    return labels;
  for (int i = 0; i < found.front()->childCount(); ++i)
    labels << found.front()->child(i)->text(0);
  return labels;
}

// Gives the first item of that label at any depth, or null when there is none. The tests
// dereference the result at once, so the label must already be in the tree.
QTreeWidgetItem* item(const QTreeWidget& list, const QString& label)
{
  const QList<QTreeWidgetItem*> found = list.findItems(label, Qt::MatchExactly | Qt::MatchRecursive);
  return found.isEmpty() ? nullptr : found.front();
}
} // namespace

class ReportDialog : public ShellTest
{
protected:
  void SetUp() override
  {
    // The base set-up comes first because loading needs its environment. Selection and log are
    // emptied last, so that nothing left over from loading is counted by a test.
    ShellTest::SetUp();
    loadExample();
    SelMan_Manager::self()->reset();
    ML_Tracklog::GetInstance()->ClearHistory();
  }
  // Takes the first section of the set, which must not be empty: this works only after
  // loadExample().
  const SM_Tech_Section& section() const { return **SM::SectionSet().begin(); }
  std::string sectionPath() const { return ActMan_Uri::toPath(section()); }
  template <class W> W* child(WSP_DlgReportConfig& dialog, const char* name) { return dialog.findChild<W*>(name); }
  // Selects the objects of these paths, as a gesture of the user.
  void select(const std::vector<std::string>& paths)
  {
    // Sends clear, start, one select action per path, then stop, so n paths add n + 3 actions to
    // the history. The paths are not checked here; one that names no object is sent like the
    // others.
    ActMan_Manager* bus = ActMan_Manager::self();
    bus->actionStart(SelMan_Manager::action_clearSel(*window));
    bus->actionStart(SelMan_Manager::action_startSel(*window));
    for (const std::string& path : paths)
      bus->actionStart(ActMan_Action(ActMan_Uri::scheme_select, *window, path, "", "", ActMan_Action::Statement));
    bus->actionStart(SelMan_Manager::action_stopSel(*window));
  }
  static int warningsLogged(const std::string& text)
  {
    // Counts whole messages that equal the text exactly, so a test can tell one warning from a
    // repeated one.
    const std::vector<std::string> warnings = logged(ML_MSG_WARNING);
    return static_cast<int>(std::count(warnings.begin(), warnings.end(), text));
  }
};

TEST_F(ReportDialog, FormCaptionAndDefaults)
{
  WSP_DlgReportConfig dialog(window, nullptr, true);
  EXPECT_EQ(dialog.windowTitle(), "KVB Report Configuration ");
  EXPECT_EQ(dialog.size(), QSize(720, 541));
  EXPECT_TRUE(child<QRadioButton>(dialog, "rb_HtmlReport")->isChecked());
  EXPECT_TRUE(dialog.isCompactReport());
  EXPECT_FALSE(child<QCheckBox>(dialog, "ckb_CompactMode")->isEnabled()); // not changeable at first
  EXPECT_TRUE(child<QCheckBox>(dialog, "ckb_Preview")->isEnabled());
  for (const char* name : {"ckb_IacsStrakes", "ckb_IacsStiffeners", "ckb_IacsPreview"}) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(child<QCheckBox>(dialog, name)->isChecked());
    EXPECT_FALSE(child<QCheckBox>(dialog, name)->isEnabled());
  }
  // The tree stays empty until loadReportPages() is called; building the dialog gives it only its
  // header.
  EXPECT_EQ(dialog.pageList()->topLevelItemCount(), 0);
  EXPECT_EQ(dialog.pageList()->headerItem()->text(2), "Reference");
}

TEST_F(ReportDialog, SwitchingTheOutputKindEnablesTheBoxesOfThatKindAndKeepsEveryCheckMark)
{
  WSP_DlgReportConfig dialog(window, nullptr, true);
  child<QRadioButton>(dialog, "rb_IacsTextFiles")->setChecked(true);
  EXPECT_TRUE(dialog.isIacsTextFiles());
  EXPECT_FALSE(child<QCheckBox>(dialog, "ckb_CompactMode")->isEnabled());
  EXPECT_FALSE(child<QCheckBox>(dialog, "ckb_Preview")->isEnabled());
  for (const char* name : {"ckb_IacsStrakes", "ckb_IacsStiffeners", "ckb_IacsPreview"})
    EXPECT_TRUE(child<QCheckBox>(dialog, name)->isEnabled()) << name;
  // The boxes of the other kind are disabled but keep their marks, so the options text still has a
  // value for both kinds.
  EXPECT_TRUE(dialog.isCompactReport() && dialog.isPreview() && dialog.isIacsStrakes() && dialog.isIacsStiffeners() &&
              dialog.isIacsPreview());
  // Going back to HTML enables the compact box, although it was disabled in the new dialog with
  // HTML already chosen. It is the switch that enables it.
  child<QRadioButton>(dialog, "rb_HtmlReport")->setChecked(true);
  EXPECT_TRUE(child<QCheckBox>(dialog, "ckb_CompactMode")->isEnabled());
  EXPECT_FALSE(child<QCheckBox>(dialog, "ckb_IacsPreview")->isEnabled());
}

TEST_F(ReportDialog, OptionsTextOfTheDefaults)
{
  WSP_DlgReportConfig dialog(window, nullptr, true);
  dialog.setOutputFolder("/srv/reports/");
  EXPECT_EQ(dialog.toString(), "mybIacsFiles=0;mybCompactReport=1;mybPreview=1;mysOutputFolder=/srv/reports/;mybIacsStrakes=1;"
                               "mybIacsStiffeners=1;mybIacsPrevies=1;");
  child<QRadioButton>(dialog, "rb_IacsTextFiles")->setChecked(true);
  child<QCheckBox>(dialog, "ckb_IacsStiffeners")->setChecked(false);
  // Only two digits differ from the text above: mybIacsFiles goes from 0 to 1 and
  // mybIacsStiffeners from 1 to 0. The order of the items matters, as the next test picks them by
  // position.
  EXPECT_EQ(dialog.toString(), "mybIacsFiles=1;mybCompactReport=1;mybPreview=1;mysOutputFolder=/srv/reports/;mybIacsStrakes=1;"
                               "mybIacsStiffeners=0;mybIacsPrevies=1;");
}

TEST_F(ReportDialog, AFolderHoldingQuerySeparatorsComesBackWholeAndAddsNoOption)
{
  // Each name holds characters with a meaning in a query, or a double blank that must not shrink.
  // Unescaped, the ';' in "/srv/a;b/" would end the item early and give eight items instead of
  // seven, and "mybPreview=0" could pass for an option; items[2] staying "1" shows that it does
  // not.
  for (const char* folder : {"/srv/a;b/", "/srv/mybPreview=0/", "/srv/x#y/", "/srv/p&eq;q;r=s#t/", "/srv/two  blanks/"}) {
    SCOPED_TRACE(folder);
    WSP_DlgReportConfig dialog(window, nullptr, true);
    dialog.setOutputFolder(folder);
    const ActMan_Uri::QueryVector items = ActMan_Uri::queryVector(dialog.toString());
    ASSERT_EQ(items.size(), 7u);
    EXPECT_EQ(items[3].first, "mysOutputFolder");
    EXPECT_EQ(ActMan_Uri::unescapeArg(items[3].second), folder);
    EXPECT_EQ(items[2].second, "1");
    // The whole action URI keeps it too.
    const std::string uri = "ui://WSP_Toolbar/QToolButton/GENERATEREPORT_BTN?" + dialog.toString();
    EXPECT_EQ(ActMan_Uri::unescapeArg(ActMan_Uri::queryVector(ActMan_Uri::query(uri))[3].second), folder);
  }
}

TEST_F(ReportDialog, AnEmptyFolderShowsTheHomeFolderWhileTheChooserStartsAtItsDefault)
{
  WSP_DlgReportConfig dialog(window, nullptr, true);
  dialog.setOutputFolder(QString());
  EXPECT_EQ(dialog.outputFolder(), QDir::homePath());
  // One answer is queued for two clicks. The first click uses it and gets a separator added to the
  // folder; the second finds none left, which counts as a cancelled chooser.
  prompts.files.push_back(std::string("/srv/reports"));
  child<QPushButton>(dialog, "btn_BrowseFolders")->click();
  ASSERT_EQ(prompts.prompts.size(), 1u);
  EXPECT_EQ(prompts.prompts[0].proposedPath, "");
  EXPECT_EQ(prompts.prompts[0].title, "Select folder for storing files");
  EXPECT_NE(prompts.prompts[0].flags & WinPrompts::PromptForFolder, 0);
  EXPECT_EQ(dialog.outputFolder(), "/srv/reports/");
  // Cancelled: nothing changes.
  child<QPushButton>(dialog, "btn_BrowseFolders")->click();
  EXPECT_EQ(dialog.outputFolder(), "/srv/reports/");
}

TEST_F(ReportDialog, TheChosenFolderEndsWithOneSeparator)
{
  // A missing separator is added, an existing one is not doubled, the root stays "/" and a double
  // separator inside the path becomes one.
  const std::pair<const char*, const char*> cases[] = {{"/srv/r", "/srv/r/"}, {"/srv/r/", "/srv/r/"}, {"/", "/"}, {"/srv//r", "/srv/r/"}};
  for (const auto& [chosen, shown] : cases)
    EXPECT_EQ(WSP_DlgReportConfig::folderFieldText(chosen), shown) << chosen;
}

TEST_F(ReportDialog, BeforeACalculationThreeGeneralPagesAndOneWarning)
{
  WSP_DlgReportConfig dialog(window, nullptr, true);
  dialog.loadReportPages();
  const QTreeWidget& list = *dialog.pageList();
  EXPECT_EQ(childLabels(list, "Report Pages"), QStringList({"General Pages"})); // an empty selection has no "Selected Pages"
  EXPECT_EQ(childLabels(list, "General Pages"), QStringList({"Basic Ship Data", "Header", "Section Data"}));
  EXPECT_EQ(item(list, "Header")->text(2), "__COVERPAGE_REF__");
  EXPECT_EQ(item(list, "Section Data")->text(2).toStdString(), sectionPath());
  EXPECT_EQ(item(list, "Basic Ship Data")->text(2), "__BSD_REF__");
  // Four result pages are left out compared with a calculated section, yet the warning has to come
  // once and not once per page.
  EXPECT_EQ(warningsLogged("Results not available. Relevant pages will not be included in report."), 1);
  EXPECT_TRUE(item(list, "Report Pages")->isExpanded());
  EXPECT_FALSE(item(list, "General Pages")->isExpanded());
}

TEST_F(ReportDialog, AfterACalculationSevenGeneralPagesAndNoWarning)
{
  // The answer is set before the click because the click opens the dialog and waits for it.
  modal.answerDialog([](QDialog&) { return static_cast<int>(QDialog::Accepted); });
  window->getToolbar()->button(WSP_ToolbarButtons::RUNCALC_BTN)->click();
  // Stops here if the calculation gave no results, as the pages below depend on them.
  ASSERT_NO_THROW(section().results());
  // Drops what the calculation logged, so that the count at the end covers loadReportPages()
  // alone.
  ML_Tracklog::GetInstance()->ClearHistory();
  WSP_DlgReportConfig dialog(window, nullptr, true);
  dialog.loadReportPages();
  const QTreeWidget& list = *dialog.pageList();
  EXPECT_EQ(childLabels(list, "General Pages").size(), 7);
  // A result page is addressed by the path of the section followed by a fixed name for the kind of
  // result.
  EXPECT_EQ(item(list, "Moduli")->text(2).toStdString(), sectionPath() + "/__Section_Moduli_Results_REF__");
  EXPECT_EQ(item(list, "Ship Motions and Acceletations")->text(2).toStdString(), sectionPath() + "/__Section_ShipMot_Results_REF__");
  EXPECT_EQ(item(list, "Section Properties")->text(2).toStdString(), sectionPath() + "/__Section_Geom_Results_REF__");
  EXPECT_EQ(item(list, "Hull Girder Checks")->text(2).toStdString(), sectionPath() + "/__Section_HGLoads_Results_REF__");
  EXPECT_EQ(warningsLogged("Results not available. Relevant pages will not be included in report."), 0);
}

TEST_F(ReportDialog, SelectedObjectsAreGroupedByTypeWithTheirIdsAndAMissingObjectIsLeftOut)
{
  const std::vector<SM_Tech_Panel*>& panels = section().getPanelList();
  ASSERT_GE(panels.size(), 3u);
  const SM_Tech_Strake* strake = panels[0]->getStrakeList().front();
  // Six paths: three panels, a strake, a panel id that does not exist and a fixed page. The
  // selection holds all six and the progress bar counts to six, but only the four existing objects
  // appear under "Selected Pages".
  select({ActMan_Uri::toPath(*panels[0]), ActMan_Uri::toPath(*panels[1]), ActMan_Uri::toPath(*panels[2]), ActMan_Uri::toPath(*strake),
          "SM_Tech_Panel/999999", "__BSD_REF__"});
  ASSERT_EQ(SelMan_Manager::self()->selection.size(), 6u);

  WSP_DlgReportConfig dialog(window, nullptr, true);
  dialog.loadReportPages();
  const QTreeWidget& list = *dialog.pageList();
  EXPECT_TRUE(item(list, "Selected Pages")->isExpanded());
  EXPECT_EQ(childLabels(list, "Selected Pages"), QStringList({"SM_Tech_Panels", "SM_Tech_Strakes"}));
  // The ids in ascending URI order.
  std::vector<std::string> uris;
  for (int i = 0; i < 3; ++i)
    uris.push_back(ActMan_Uri::toPath(*panels[static_cast<std::size_t>(i)]));
  // The paths are sorted as text, not by number: an id 10 would come before an id 9.
  std::sort(uris.begin(), uris.end());
  QStringList ids;
  for (const std::string& path : uris)
    ids << QString::fromStdString(ActMan_Uri::techId(path));
  EXPECT_EQ(item(list, "SM_Tech_Panels")->text(1), ids.join(", "));
  EXPECT_EQ(item(list, "SM_Tech_Panels")->childCount(), 3);
  EXPECT_EQ(item(list, "SM_Tech_Strakes")->text(1).toStdString(), ActMan_Uri::toTechIdArg(*strake));
  EXPECT_EQ(item(list, "SM_Tech_Strakes")->child(0)->text(2).toStdString(), ActMan_Uri::toPath(*strake));
  EXPECT_EQ(dialog.progressBar()->maximum(), 6);
}

TEST_F(ReportDialog, AcceptingSendsOneSelectActionPerCheckedPage)
{
  select({ActMan_Uri::toPath(*section().getPanelList()[0])});
  WSP_DlgReportConfig dialog(window, nullptr, true);
  dialog.loadReportPages();
  item(*dialog.pageList(), "Basic Ship Data")->setCheckState(0, Qt::Unchecked);
  // select() has already recorded actions of its own, so only the growth from here on is measured.
  const std::size_t before = recordedUris().size();
  dialog.applyPageSelection();
  const std::vector<std::string> uris = recordedUris();
  // Three general pages and one panel make four; with "Basic Ship Data" unchecked three are left,
  // and clear, start and stop bring the total to six.
  ASSERT_EQ(uris.size(), before + 6); // clear, start, three pages, stop
  EXPECT_EQ(uris[before], "command://WSP_DlgReportConfig/SelMan_Manager/ClearSel");
  EXPECT_EQ(uris.back(), "command://WSP_DlgReportConfig/SelMan_Manager/StopSel");
  const std::set<std::string> expected = {"select://WSP_DlgReportConfig/__COVERPAGE_REF__", "select://WSP_DlgReportConfig/" + sectionPath(),
                                          "select://WSP_DlgReportConfig/" + ActMan_Uri::toPath(*section().getPanelList()[0])};
  EXPECT_EQ(SelMan_Manager::self()->selection, expected);
}

TEST_F(ReportDialog, WithEveryPageUncheckedOnlyTheOpeningAndClosingActionsAreSent)
{
  WSP_DlgReportConfig dialog(window, nullptr, true);
  dialog.loadReportPages();
  dialog.pageList()->topLevelItem(0)->setCheckState(0, Qt::Unchecked); // its pages follow
  EXPECT_EQ(item(*dialog.pageList(), "Header")->checkState(0), Qt::Unchecked);
  const std::size_t before = recordedUris().size();
  dialog.applyPageSelection();
  // No page is left to select, so clear, start and stop are the three new actions.
  EXPECT_EQ(recordedUris().size(), before + 3);
  EXPECT_TRUE(SelMan_Manager::self()->selection.empty());
}
