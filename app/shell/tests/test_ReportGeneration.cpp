/*
 * Runs the report generation from the button, the menu entry or a recorded action down to the
 * files on disk, and checks files, log, selection and viewer start. A fresh scratch folder takes
 * the output, and a replaced viewer starter records each start instead of launching a program.
 * Most tests go through pressReport(), which fills in the dialog and accepts it; the others send
 * the action with its options in the URI, which needs no dialog. File names are compared with
 * baseName(), worked out from the current ship and section, so a change to either also changes the
 * expected name.
 */
#include "ActMan_Uri.h"
#include "HtmlMan_Manager.h"
#include "HtmlMan_Resource.h"
#include "SM_Tech_LongStiffener.h"
#include "SM_Tech_Panel.h"
#include "SM_Tech_Section.h"
#include "SM_Tech_SectionResults.h"
#include "SM_Tech_Ship.h"
#include "SM_Tech_Strake.h"
#include "ScratchDir.h"
#include "SelMan_Manager.h"
#include "ShellTest.h"
#include "WSP_DlgReportConfig.h"
#include "WSP_ReportViewerLaunch.h"
#include "WSP_Toolbar.h"
#include "__mlException.h"

#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>
#include <filesystem>
#include <fstream>
#include <regex>

namespace fs = std::filesystem;
using WSP_ToolbarButtons::GENERATEREPORT_BTN;

namespace {
// A page resource that answers the IACS line of an object as its id, the way
// the strake and stiffener pages do: each line begins with CR LF.
class IacsLines : public HtmlMan_Resource
{
public:
  // The kind becomes the name of the resource, which has to match the type name in the object
  // paths. A test only constructs one to have its lines appear in a table, so the object must live
  // until the report is written.
  explicit IacsLines(const std::string& kind) : HtmlMan_Resource(kind) {}
  QString __iacsReport(const std::string& uri) const override
  {
    // For a strake with the id 12 this gives CR LF, "SM_Tech_Strake", a tab and "12". As the line
    // end comes first, the one that closes the file is not part of this text.
    return QString::fromStdString("\r\n" + name() + "\t" + ActMan_Uri::techId(ActMan_Uri::path(uri)));
  }
  QString __compactReport(const std::string& uri) const override
  {
    return QString::fromStdString("<TR><TD>row " + ActMan_Uri::techId(ActMan_Uri::path(uri)) + "</TD></TR>");
  }
};

// The lines of a table whose every line ends with CR LF; a line end of
// another kind stays inside its line, where the tests see it.
std::vector<std::string> crlfLines(const std::string& text)
{
  // Splits at each CR LF and skips both characters. "a", CR LF, "b", CR LF gives two lines, as
  // nothing follows the last line end; two line ends in a row give an empty line between them.
  std::vector<std::string> result;
  std::size_t from = 0;
  for (std::size_t end = text.find("\r\n"); end != std::string::npos; from = end + 2, end = text.find("\r\n", from))
    result.push_back(text.substr(from, end - from));
  if (from < text.size())
    result.push_back(text.substr(from));
  return result;
}
} // namespace

class ReportGeneration : public ShellTest
{
protected:
  // One recorded call of the viewer starter, with what it was given.
  struct Start
  {
    QString program;
    QStringList arguments;
    QString folder;
  };

  void SetUp() override
  {
    ShellTest::SetUp();
    // The last folder is kept in a static place and outlives a test, so it is emptied to keep the
    // tests independent of their order.
    WSP_Toolbar::lastOutputFolder().clear();
    loadExample();
    // While this scope exists, viewer starts end up in the lambda. It reads viewerStarts at each
    // call, so a test can change the answer after the set-up.
    viewer = std::make_unique<WSP_ReportViewerLaunch::StarterScope>(
        [this](const QString& program, const QStringList& arguments, const QString& folder) {
          starts.push_back({program, arguments, folder});
          return viewerStarts;
        });
  }
  void TearDown() override
  {
    // Takes the starter away first, since it refers to this fixture and must not be called once
    // the teardown goes on.
    viewer.reset();
    ShellTest::TearDown();
  }

  QString folderText(const fs::path& folder) const { return QString::fromStdString(folder.string()) + "/"; }
  const SM_Tech_Section& section() const { return **SM::SectionSet().begin(); }
  // The report's file name without extension, as the ship and section give it.
  std::string baseName() const
  {
    // The ship name without the padding of its database field.
    return (QString::fromStdString(WSP_Program::currentShip()->getBSD().myShipName).simplified() + "." +
            QString::fromStdString(section().getProperties().myName))
        .simplified()
        .toStdString();
  }

  void runCalculation()
  {
    // Set before the click, because the click opens the dialog and returns only after it is
    // closed.
    modal.answerDialog([](QDialog&) { return static_cast<int>(QDialog::Accepted); });
    window->getToolbar()->button(WSP_ToolbarButtons::RUNCALC_BTN)->click();
  }

  // Presses the report button; the user types the folder, makes the
  // changes and clicks OK.
  void pressReport(const QString& folder, std::function<void(WSP_DlgReportConfig&)> change = {})
  {
    // The handler runs while the dialog is open and holds its own copies of folder and change. The
    // cast to a reference throws if another kind of dialog appears. The folder is entered exactly
    // as given, without adding a separator, and change comes after it, so it can still overrule
    // the folder.
    modal.answerDialog([folder, change](QDialog& shown) {
      auto& dialog = dynamic_cast<WSP_DlgReportConfig&>(shown);
      dialog.findChild<QLineEdit*>("led_OutputFolder")->setText(folder);
      if (change)
        change(dialog);
      return static_cast<int>(QDialog::Accepted);
    });
    window->getToolbar()->button(GENERATEREPORT_BTN)->click();
  }
  static void chooseIacs(WSP_DlgReportConfig& dialog) { dialog.findChild<QRadioButton*>("rb_IacsTextFiles")->setChecked(true); }
  // HTML without the compact mode gives separate web pages. setChecked() also works on a disabled
  // box, where a click would do nothing.
  static void chooseWebPages(WSP_DlgReportConfig& dialog) { dialog.findChild<QCheckBox*>("ckb_CompactMode")->setChecked(false); }

  static std::string read(const fs::path& file) { return ScratchDir::read(file); }
  static std::string reportActionUri()
  {
    // Gives the first recorded report action, or an empty string when there is none; the tests use
    // the empty string to show that no report was recorded.
    for (const std::string& uri : recordedUris())
      if (uri.find("/QToolButton/GENERATEREPORT_BTN?") != std::string::npos)
        return uri;
    return std::string();
  }
  static int count(const std::vector<std::string>& texts, const std::string& text)
  {
    return static_cast<int>(std::count(texts.begin(), texts.end(), text));
  }

  ScratchDir scratch;
  std::vector<Start> starts;
  bool viewerStarts = true;
  std::unique_ptr<WSP_ReportViewerLaunch::StarterScope> viewer;
};

TEST_F(ReportGeneration, CompactReportHoldsTheSectionResultsAndOpensInTheViewer)
{
  // The calculation has to come first, or the section would have no results for the report to
  // hold.
  runCalculation();
  pressReport(folderText(scratch.path()));
  const fs::path file = scratch / (baseName() + ".html");
  ASSERT_TRUE(fs::exists(file)) << file;
  // The report alone: the viewer shows the logo by its name, and no
  // picture or temporary file is left beside it.
  EXPECT_EQ(scratch.entries(), 1u);
  const std::string html = read(file);
  // A search backwards from position 0 can match only at the start, so the result 0 means that the
  // file begins with this text.
  EXPECT_EQ(html.rfind("<!DOCTYPE HTML PUBLIC '-//W3C//DTD HTML 4.0 Transitional//EN'>", 0), 0u);
  EXPECT_NE(html.find("charset=windows-1252"), std::string::npos);
  EXPECT_EQ(html.find("__TAG_"), std::string::npos); // every place filled or emptied
  // The values of the result records, as the pages write them.
  const SM_Tech_SectionResults& results = *section().results();
  // The values are searched for with three decimals: 12.5 has to appear as "12.500".
  for (double value : {results.myModuli.myZ_R_AD, results.myModuli.myZ_R_AB, results.myModuli.myI_R_y})
    EXPECT_NE(html.find(QString::number(value, 'f', 3).toStdString()), std::string::npos) << value;
  EXPECT_NE(html.find(WSP_Program::currentShip()->getBSD().myShipBuilder), std::string::npos);
  // The cover page before the section, the section before its moduli.
  const std::size_t cover = html.find(QString::fromStdString(WSP_Program::currentShip()->getBSD().myShipName).trimmed().toStdString());
  const std::size_t moduli = html.find(QString::number(results.myModuli.myZ_R_AD, 'f', 3).toStdString());
  // A missing ship name would give npos, the largest value, and fail here too. That the modulus is
  // present was shown by the loop above.
  EXPECT_LT(cover, moduli);

  ASSERT_EQ(starts.size(), 1u);
  // The viewer gets the resolved path, so the expected one is resolved too; the two could differ
  // where the scratch folder is reached through a link.
  EXPECT_EQ(starts[0].arguments, QStringList{QString::fromStdString(fs::canonical(file).string())});
  EXPECT_EQ(starts[0].folder.toStdString(), fs::canonical(scratch.path()).string());
  EXPECT_EQ(starts[0].program, WSP_ReportViewerLaunch::viewerProgram());
  EXPECT_TRUE(wasLogged("The report viewer is being started. When available, please switch to the new application's window to preview the "
                        "report"));
  EXPECT_TRUE(wasLogged("Generation of report completed."));
  EXPECT_TRUE(SelMan_Manager::self()->selection.empty()); // reset after the report
  // The wait cursor has to be gone when the report is done.
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  EXPECT_EQ(WSP_Toolbar::lastOutputFolder(), folderText(scratch.path()));
}

TEST_F(ReportGeneration, ReplayingTheHistoryWritesTheSameReportWithoutTheDialog)
{
  runCalculation();
  pressReport(folderText(scratch.path()));
  ASSERT_FALSE(reportActionUri().empty());
  const std::string first = read(scratch / (baseName() + ".html"));
  // A second folder keeps the script away from the reports.
  ScratchDir scripts;
  const std::string script = (scripts / "report.xml").string();
  ActMan_Manager::self()->dumpHistory(script.c_str(), WSP_Program::AppName, WSP_Program::Version);

  // The number of dialogs is taken before the replay, since the calculation and the report have
  // already shown some.
  const std::size_t dialogs = modal.dialogs().size();
  ActMan_Manager::self()->loadExecHistory(script.c_str(), WSP_Program::AppName, WSP_Program::Version);
  EXPECT_EQ(modal.dialogs().size(), dialogs);
  // The first report is still there and is not overwritten, so the second one gets the suffix
  // "(2)". Both must have the same text, which means that nothing in the report may depend on its
  // own file name.
  const fs::path again = scratch / (baseName() + "(2).html");
  ASSERT_TRUE(fs::exists(again));
  EXPECT_EQ(read(again), first);
  // One start for the button and one for the replay: the preview option is replayed as well.
  EXPECT_EQ(starts.size(), 2u);
}

TEST_F(ReportGeneration, TheMenuEntryAsksLikeTheButtonAndItsReplayAsksNoMore)
{
  modal.answerDialog([this](QDialog& shown) {
    dynamic_cast<WSP_DlgReportConfig&>(shown).findChild<QLineEdit*>("led_OutputFolder")->setText(folderText(scratch.path()));
    return static_cast<int>(QDialog::Accepted);
  });
  action("m_acReportGeneration")->trigger();
  ASSERT_EQ(modal.dialogs().size(), 1u);
  EXPECT_EQ(modal.dialogs()[0].caption, "KVB Report Configuration ");
  ASSERT_TRUE(fs::exists(scratch / (baseName() + ".html")));
  // The record carries the options chosen in the dialog. This is what lets the replay below write
  // a second report while the number of dialogs stays at one.
  EXPECT_FALSE(reportActionUri().empty()); // recorded whichever way it came

  ScratchDir scripts;
  const std::string script = (scripts / "menu.xml").string();
  ActMan_Manager::self()->dumpHistory(script.c_str(), WSP_Program::AppName, WSP_Program::Version);
  ActMan_Manager::self()->loadExecHistory(script.c_str(), WSP_Program::AppName, WSP_Program::Version);
  EXPECT_EQ(modal.dialogs().size(), 1u);
  EXPECT_TRUE(fs::exists(scratch / (baseName() + "(2).html")));
  EXPECT_FALSE(wasLogged("Generate Report is not available yet."));
}

TEST_F(ReportGeneration, CancelOrAFolderThatIsNoFolderWritesNothing)
{
  modal.answerDialog([](QDialog&) { return static_cast<int>(QDialog::Rejected); });
  window->getToolbar()->button(GENERATEREPORT_BTN)->click();
  EXPECT_TRUE(wasLogged("Report generation aborted"));

  const fs::path plainFile = scratch / "notes.txt";
  std::ofstream(plainFile) << "not a folder";
  // One path exists but is a file, the other does not exist at all. Both are refused after the
  // dialog has been accepted.
  for (const fs::path& folder : {plainFile, scratch / "missing"}) {
    SCOPED_TRACE(folder);
    pressReport(QString::fromStdString(folder.string()));
    EXPECT_EQ(WSP_Toolbar::lastOutputFolder().toStdString(), folder.string()); // remembered all the same
  }
  // One error for each of the two folders; cancelling adds none.
  EXPECT_EQ(count(logged(ML_MSG_ERROR), "Invalid output folder for Report generation. Please select a valid folder."), 2);
  // The one entry is notes.txt, so the missing folder was not created either.
  EXPECT_EQ(scratch.entries(), 1u);
  EXPECT_TRUE(reportActionUri().empty());
  EXPECT_TRUE(starts.empty());
}

TEST_F(ReportGeneration, AFolderWithSeparatorsAndDoubleBlanksGetsTheReportInsideIt)
{
  // Taken unescaped, this name would end at the ';' and its rest would read as an option that
  // turns the preview off. The double blank must survive as well, or the folder would not be
  // found.
  const fs::path folder = scratch / "hold 1;  mybPreview=0#a";
  fs::create_directory(folder);
  pressReport(folderText(folder));
  EXPECT_TRUE(fs::exists(folder / (baseName() + ".html")));
  // Only the folder itself lies in the scratch folder, so the report was not written beside it
  // under a shortened name.
  EXPECT_EQ(scratch.entries(), 1u);
  ASSERT_EQ(starts.size(), 1u); // the preview stayed on
  EXPECT_EQ(starts[0].folder.toStdString(), fs::canonical(folder).string());
}

TEST_F(ReportGeneration, WebPagesGoInsideTheFolderBesideTheirIndex)
{
  const fs::path site = scratch / "site";
  fs::create_directory(site);
  // No separator at the end of the folder's name.
  pressReport(QString::fromStdString(site.string()), chooseWebPages);
  EXPECT_EQ(scratch.entries(), 1u);
  const std::string index = read(site / "index.html");
  EXPECT_NE(index.find("Index of Results"), std::string::npos);
  const std::string sectionFile = "SM_Tech_Section." + ActMan_Uri::toTechIdArg(section()) + ".html";
  // Without a calculation there are three pages: the cover, the basic ship data and the section.
  // An object's page is named by its type, a dot and its id.
  const std::vector<std::string> pages = {"__COVERPAGE_REF__.html", "__BSD_REF__.html", sectionFile};
  for (const std::string& page : pages) {
    SCOPED_TRACE(page);
    ASSERT_TRUE(fs::exists(site / page));
    EXPECT_NE(index.find("\"" + page + "\""), std::string::npos);
  }
  // Every link of the index names a page written beside it.
  const std::regex link("HREF=\"([^\"]*)\"");
  int links = 0;
  // The first group of each match is the file name between the quotes. The loop also counts the
  // links, and as the count equals the number of pages, the index has no link beyond the three
  // expected.
  for (auto it = std::sregex_iterator(index.begin(), index.end(), link); it != std::sregex_iterator(); ++it, ++links)
    EXPECT_TRUE(fs::exists(site / (*it)[1].str())) << (*it)[1].str();
  EXPECT_EQ(links, static_cast<int>(pages.size()));
  EXPECT_NE(read(site / sectionFile).find(section().getProperties().myName), std::string::npos);
  EXPECT_TRUE(starts.empty()); // the preview switch has no effect here
  EXPECT_FALSE(wasLogged("The report is currently stored in file '" + (site / (baseName() + ".html")).string() + "'"));
}

TEST_F(ReportGeneration, IacsTablesAskToSelectTheMissingKindsAndListTheObjectsByAscendingId)
{
  // These two answer for the strakes and stiffeners with short, known lines, so the exact text of
  // the table can be worked out below.
  IacsLines strakeLines("SM_Tech_Strake");
  IacsLines stiffenerLines("SM_Tech_LongStiffener");
  // The answers are used in the order of the questions: Yes for the strakes, then No for the
  // longitudinals.
  prompts.answers = {WinPrompts::Answer::Yes, WinPrompts::Answer::No};
  pressReport(folderText(scratch.path()), chooseIacs);

  ASSERT_EQ(prompts.messages.size(), 2u);
  EXPECT_EQ(prompts.messages[0].title, "Automatic selection of strakes");
  EXPECT_EQ(prompts.messages[1].title, "Automatic selection of longitudinals");
  EXPECT_EQ(prompts.messages[1].text,
            "<B>WARNING:</B><P>The current selection does not include any longitudinal stiffener.<P>Do you want to "
            "include all of them in the IACS files?");

  std::vector<unsigned long> ids;
  for (const SM_Tech_Panel* panel : section().getPanelList())
    for (const SM_Tech_Strake* strake : panel->getStrakeList())
      ids.push_back(std::stoul(ActMan_Uri::toTechIdArg(*strake)));
  // Sorted as numbers, so 9 comes before 10, unlike the ids in the dialog's page list, which
  // follow the text of their paths.
  std::sort(ids.begin(), ids.end());
  // With fewer than two strakes the order would prove nothing.
  ASSERT_GE(ids.size(), 2u);

  const std::string strakes = read(scratch / (baseName() + ".strake.txt"));
  const std::vector<std::string> strakeLinesRead = crlfLines(strakes);
  const SM_BSD& bsd = WSP_Program::currentShip()->getBSD();
  // The database's texts on one line each, without the padding of their
  // fields.
  auto oneLine = [](std::string text) {
    // Line ends inside the text go first, and the blanks at both ends are trimmed after that.
    std::erase_if(text, [](char c) { return c == '\r' || c == '\n'; });
    return QString::fromStdString(text).trimmed().toStdString();
  };
  ASSERT_EQ(strakeLinesRead.size(), 10u + ids.size()); // the header, the object lines
  // Only the start of the date and time lines is compared, as their values change with each run.
  EXPECT_EQ(strakeLinesRead[0].rfind("Date\t\t: ", 0), 0u);
  EXPECT_EQ(strakeLinesRead[1].rfind("Time\t\t: ", 0), 0u);
  EXPECT_EQ(strakeLinesRead[2], "Application\t: Pelk KVB version 1.8.0"); // once
  EXPECT_EQ(strakeLinesRead[3], oneLine(bsd.myShipName));
  EXPECT_EQ(strakeLinesRead[4], oneLine(bsd.myShipBuilder));
  EXPECT_NE(bsd.myShipName.back(), strakeLinesRead[3].back()); // the example pads the name; the table does not
  EXPECT_EQ(strakeLinesRead[6], std::string(36, '-'));
  EXPECT_EQ(strakeLinesRead[7], "Longitudinal Plating");
  EXPECT_EQ(strakeLinesRead[9],
            "Item\tItem Description\tMaterial\tScant.Net\t\tReq.Net\t\tBasis\tReference\tRenewal\t\tCor.Add.\t\tNotes");
  // One line per strake, ascending ids; every line of the file ends with
  // CR LF, the last one too, and no line end of another kind is left.
  std::string expected;
  for (unsigned long id : ids)
    expected += "\r\nSM_Tech_Strake\t" + std::to_string(id);
  expected += "\r\n";
  // For the ids 3 and 10 the file has to end with the line of 3, then the line of 10, then one
  // closing CR LF. Comparing the whole end at once covers order, separators and the last line end
  // together.
  EXPECT_EQ(strakes.substr(strakes.size() - expected.size()), expected);
  for (const std::string& line : strakeLinesRead)
    EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos) << line;

  // Answered No: the stiffener table holds its header alone, the
  // application named once.
  const std::string stiffeners = read(scratch / (baseName() + ".stiff.txt"));
  const std::vector<std::string> stiffenerLinesRead = crlfLines(stiffeners);
  // Ten lines are the header without any object: the table is written even when it has nothing to
  // list.
  ASSERT_EQ(stiffenerLinesRead.size(), 10u);
  EXPECT_EQ(stiffenerLinesRead[3], oneLine(bsd.myShipName));
  EXPECT_EQ(stiffenerLinesRead[7], "Longitudinal Stiffeners");
  // Seven characters are the five of "Notes" and the CR LF after them.
  EXPECT_EQ(stiffeners.substr(stiffeners.size() - 7), "Notes\r\n");

  // The viewer is started once with both tables, the strakes first, and not once per table.
  ASSERT_EQ(starts.size(), 1u);
  EXPECT_EQ(starts[0].arguments.size(), 2);
  EXPECT_TRUE(starts[0].arguments[0].endsWith(".strake.txt"));
  EXPECT_TRUE(starts[0].arguments[1].endsWith(".stiff.txt"));
  // The strakes were selected through recorded selection actions.
  int strakeSelections = 0;
  // Each action that meets both conditions adds 1: it names a strake, and it is a select action
  // sent for the main window. The total shows that each strake was selected by an action of its
  // own.
  for (const std::string& uri : recordedUris())
    strakeSelections += uri.find("/SM_Tech_Strake/") != std::string::npos && uri.rfind("select://WSP_MainWindow/", 0) == 0;
  EXPECT_EQ(strakeSelections, static_cast<int>(ids.size()));
}

TEST_F(ReportGeneration, AnEarlierStrakeTableGivesBothTablesTheNextSuffix)
{
  // The suffix is chosen for the pair of tables. This run writes no strake table, yet the existing
  // one moves the stiffener table on to "(2)", so tables of one run keep a common number.
  std::ofstream(scratch / (baseName() + ".strake.txt")) << "earlier";
  pressReport(folderText(scratch.path()), [](WSP_DlgReportConfig& dialog) {
    chooseIacs(dialog);
    dialog.findChild<QCheckBox*>("ckb_IacsStrakes")->setChecked(false);
    dialog.findChild<QCheckBox*>("ckb_IacsPreview")->setChecked(false);
  });
  EXPECT_TRUE(fs::exists(scratch / (baseName() + "(2).stiff.txt")));
  EXPECT_FALSE(fs::exists(scratch / (baseName() + "(2).strake.txt")));
  EXPECT_EQ(read(scratch / (baseName() + ".strake.txt")), "earlier");
  EXPECT_TRUE(starts.empty());
  EXPECT_TRUE(wasLogged("The IACS files are currently stored in folder '" + fs::canonical(scratch.path()).string() + "'"));
}

TEST_F(ReportGeneration, IacsTablesWithoutAShipAreAnError)
{
  // The ship is taken away only while the action runs and is put back before the checks, as later
  // code expects one.
  SM_Tech_Ship* ship = WSP_Program::state().currentShip;
  WSP_Program::state().currentShip = nullptr;
  // The options go straight into the URI, so no dialog is needed. The folder has to be escaped by
  // hand here, as the dialog does in its own text.
  ActMan_Manager::self()->actionStart(
      ActMan_Action("ui://WSP_Toolbar/QToolButton/GENERATEREPORT_BTN?mybIacsFiles=1;mybCompactReport=1;mybPreview=1;mysOutputFolder=" +
                        ActMan_Uri::escapeArg(scratch.path().string()) + ";mybIacsStrakes=1;mybIacsStiffeners=1;mybIacsPrevies=1;",
                    ActMan_Action::Statement));
  WSP_Program::state().currentShip = ship;
  EXPECT_FALSE(wasLogged("Generation of report completed."));
  EXPECT_TRUE(wasLogged("Generation of report aborted"));
  EXPECT_EQ(scratch.entries(), 0u);
  EXPECT_TRUE(starts.empty());
}

TEST_F(ReportGeneration, DecodingTheOptions)
{
  const std::string folder = ActMan_Uri::escapeArg(scratch.path().string());
  // Six items: refused before anything is written.
  const std::string six =
      "mybIacsFiles=0;mybCompactReport=1;mybPreview=0;mysOutputFolder=" + folder + ";mybIacsStrakes=1;mybIacsStiffeners=1;";
  // The ';' at the end closes the sixth item and does not begin a seventh. Unlike the missing
  // ship, which is only logged, a wrong number of options throws out of actionStart().
  EXPECT_THROW(ActMan_Manager::self()->actionStart(
                   ActMan_Action("ui://WSP_Toolbar/QToolButton/GENERATEREPORT_BTN?" + six, ActMan_Action::Statement)),
               ML::__mlException<ML::__mlError>);
  // The cursor has to be restored when the action ends by an exception too.
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  // Any value but "0" is on: "yes" asks for the compact report, "0" for no viewer.
  SelMan_Manager::self()->reset();
  // Selects one page by hand, since no dialog is there to send the selection for the report.
  ActMan_Manager::self()->actionStart(ActMan_Action("select://WSP_MainWindow/__BSD_REF__", ActMan_Action::Statement));
  ActMan_Manager::self()->actionStart(ActMan_Action(
      "ui://WSP_Toolbar/QToolButton/GENERATEREPORT_BTN?mybIacsFiles=0;mybCompactReport=yes;mybPreview=0;mysOutputFolder=" + folder +
          ";mybIacsStrakes=0;mybIacsStiffeners=0;mybIacsPrevies=0;",
      ActMan_Action::Statement));
  const fs::path file = scratch / (baseName() + ".html");
  EXPECT_TRUE(fs::exists(file));
  EXPECT_TRUE(starts.empty());
  EXPECT_TRUE(wasLogged("The report is currently stored in file '" + fs::canonical(file).string() + "'"));
}

TEST_F(ReportGeneration, AViewerThatDoesNotStartLeavesTheReportAndSaysWhereItIs)
{
  // The starter still records the call but answers that nothing was started.
  viewerStarts = false;
  pressReport(folderText(scratch.path()));
  // canonical() throws for a path that does not exist, so this line also shows that the report was
  // written.
  const fs::path file = fs::canonical(scratch / (baseName() + ".html"));
  EXPECT_TRUE(
      wasLogged("Unexpectedly the report viewer cannot be started. The report viewer application may have been removed or damaged"));
  EXPECT_TRUE(wasLogged("However, the report is currently stored in file '" + file.string() + "'"));
  EXPECT_TRUE(wasLogged("Generation of report completed."));
}

TEST_F(ReportGeneration, AFileThatCannotBeWrittenAbortsTheReport)
{
  // A name longer than any file system allows: refused even to the superuser.
  WSP_Program::currentShip()->getBSD().setShipName(std::string(300, 'V').c_str());
  pressReport(folderText(scratch.path()));
  // Only the folder is resolved, because the file never comes into being and resolving its path
  // would throw. baseName() already follows the new name of 300 letters.
  const std::string name = (fs::canonical(scratch.path()) / QString::fromStdString(baseName() + ".html").toStdString()).string();
  EXPECT_TRUE(wasLogged("Cannot open file:" + name));
  EXPECT_TRUE(wasLogged("Generation of report aborted"));
  EXPECT_FALSE(wasLogged("Generation of report completed."));
  EXPECT_TRUE(fs::is_empty(scratch.path())); // no temporary file left either
  EXPECT_TRUE(starts.empty());
  // A failed report clears the selection and the cursor just as a completed one does.
  EXPECT_TRUE(SelMan_Manager::self()->selection.empty());
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(ReportGeneration, TheStrakeAndStiffenerPagesGiveTheLinesOfTheIacsTables)
{
  // No replacement resources are made here, so the lines come from the program's own pages, which
  // are given a calculated section to report on.
  runCalculation();
  prompts.answers = {WinPrompts::Answer::Yes, WinPrompts::Answer::Yes};
  pressReport(folderText(scratch.path()), chooseIacs);

  std::size_t strakeCount = 0;
  for (const SM_Tech_Panel* panel : section().getPanelList())
    strakeCount += panel->getStrakeList().size();
  // The object lines follow the ten lines of the header, each made of the
  // page's tab-separated fields.
  const auto objectLines = [](const std::string& table) {
    std::vector<std::string> found = crlfLines(table);
    // The lower of ten and the number of lines is removed, so a table cut short gives an empty
    // list instead of erasing past its end.
    found.erase(found.begin(), found.begin() + std::min<std::size_t>(10, found.size()));
    return found;
  };
  const std::vector<std::string> strakes = objectLines(read(scratch / (baseName() + ".strake.txt")));
  // One line per strake of all panels, as the first question was answered with Yes.
  ASSERT_EQ(strakes.size(), strakeCount);
  for (const std::string& line : strakes)
    EXPECT_GE(std::count(line.begin(), line.end(), '\t'), 8) << line;
  const std::vector<std::string> stiffeners = objectLines(read(scratch / (baseName() + ".stiff.txt")));
  // The loop below would pass without checking anything if the list were empty.
  ASSERT_FALSE(stiffeners.empty());
  for (const std::string& line : stiffeners)
    EXPECT_NE(line.find("Stiff"), std::string::npos) << line;
}
