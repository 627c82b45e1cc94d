// The File menu's exports on the example after a rule run: the prompt for
// the pre-processor's computer, the export actions as the history and
// scripts carry them, the files the servers write beside the database (the
// workbook read back by a real spreadsheet reader), and what is logged when
// an export cannot complete.
#include "ActMan_Uri.h"
#include "KVB_CalcOptions.h"
#include "PreProcessorServer.h"
#include "ScratchDir.h"
#include "ShellTest.h"
#include "SpreadsheetServer.h"
#include "WSP_ProjectLifeCycle.h"
#include "__mlException.h"

#include <QAction>

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {
// The addresses under which the history records the two exports. The tests also replay them
// through start(), and a computer name follows as the query, as in "?ws12".
const char* const femapUri = "ui://WSP_MainWindow/QAction/m_acFileExportFEMAP";
const char* const excelUri = "ui://WSP_MainWindow/QAction/m_acFileExportExcel";

// The output of a command, empty when it cannot be run.
std::string commandOutput(const std::string& command)
{
  std::string output;
  // fgets takes at most 255 characters at a time, so longer lines arrive in pieces and are joined
  // by appending.
  if (FILE* pipe = ::popen(command.c_str(), "r")) {
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, pipe) != nullptr)
      output += buffer;
    ::pclose(pipe);
  }
  return output;
}

// Compares the first eight columns with the name padded by blanks, so "GRID" is sought as "GRID"
// plus four blanks and a longer name with the same start does not count. A file that cannot be
// opened gives 0.
std::size_t countCards(const fs::path& file, const std::string& name)
{
  std::ifstream in(file);
  std::size_t count = 0;
  std::string line;
  while (std::getline(in, line))
    if (line.compare(0, 8, (name + "        ").substr(0, 8)) == 0)
      ++count;
  return count;
}
} // namespace

class Exports : public ShellTest
{
protected:
  void SetUp() override
  {
    ShellTest::SetUp();
    // The exports write beside the database, so the tests work on a copy in the scratch folder and
    // leave the example's own folder alone.
    database = dir / "bulk_carrier.ke2";
    fs::copy_file(exampleDatabase(), database);
  }
  void TearDown() override
  {
    ShellTest::TearDown();
    PreProcessorServer::uninstall();
    SpreadsheetServer::uninstall();
  }

  // Opens the copy of the example and runs the rule calculation on it.
  void loadAndRun()
  {
    ActMan_Manager* bus = ActMan_Manager::self();
    // The query carries the file and section number, so opening this way needs no answer from the
    // scripted prompts.
    bus->actionStart(ActMan_Action(ActMan_Uri::scheme_ui, *window, "QAction/m_acFileOpen",
                                   WSP_ProjectLifeCycle::loadQuery(database.string(), 1), "", ActMan_Action::Statement));
    // A failed ASSERT leaves only this helper; the calling test still continues with its own
    // checks.
    ASSERT_FALSE(SM::SectionSet().empty());
    KVB_CalcOptions options;
    // Matches the options a first opening of the dialog returns, where the net ultimate strength
    // check is off.
    options.mybCalcUltimateStrengthCheckNet = false;
    bus->actionStart(
        ActMan_Action("ui://WSP_Toolbar/QToolButton/RUNCALC_BTN?" + options.toString(), ActMan_Action::Statement));
    // Drops the messages and actions of the open and the calculation, so that later checks see the
    // export alone. Without this, infos[0] would not be the export's first message.
    ML_Tracklog::GetInstance()->ClearHistory();
    bus->clearHistory();
  }
  // Runs an address as a replay does, without the menu action and its prompt for a computer.
  static void start(const std::string& uri) { ActMan_Manager::self()->actionStart(ActMan_Action(uri, ActMan_Action::Statement)); }

  ScratchDir dir;
  fs::path database;
};

TEST_F(Exports, FemapMenuAsksForTheComputerAndExportsTheExtrudedSection)
{
  loadAndRun();
  // One scripted answer. An empty string means the local machine, which differs from having no
  // answer queued: that counts as cancelling.
  prompts.typed = {std::string("")};
  action("m_acFileExportFEMAP")->trigger();
  ASSERT_EQ(prompts.textPrompts.size(), 1u);
  EXPECT_EQ(prompts.textPrompts[0].title, "FEMAP Server Location");
  EXPECT_EQ(prompts.textPrompts[0].label, "Name of computer where FEMAP will be run (empty for local machine):");
  EXPECT_FALSE(prompts.textPrompts[0].note.empty()); // only the local machine can be reached
  // An empty computer name leaves the recorded address without a query.
  EXPECT_EQ(recordedUris(), std::vector<std::string>{femapUri});

  const std::vector<std::string> infos = logged(ML_MSG_INFO);
  // Nodes are merged twice, once after the beams are created and again after the elements are
  // arrayed, so the repeated line belongs here.
  const std::vector<std::string> expected = {"Starting export of section to FEMAP...", "Building export section...",
                                             "Creating plates...",                     "Creating beams...",
                                             "Merging nodes...",                       "Arraying created elements...",
                                             "Merging nodes...",                       "Rescaling and redrawing view...",
                                             "Export to FEMAP completed."};
  // The range below takes the first nine messages, so there must be at least that many. Further
  // messages may follow.
  ASSERT_GE(infos.size(), expected.size());
  EXPECT_EQ(std::vector<std::string>(infos.begin(), infos.begin() + static_cast<long>(expected.size())), expected);
  EXPECT_TRUE(logged(ML_MSG_ERROR).empty());

  const fs::path bulkData = dir / "bulk_carrier.bdf";
  ASSERT_TRUE(fs::exists(bulkData));
  const auto model = PreProcessorServer::lastModel();
  ASSERT_TRUE(model);
  // Needed before the remainder check, since 0 % 25 is also 0 and an empty model would pass it.
  ASSERT_FALSE(model->elements.empty());
  EXPECT_EQ(model->elements.size() % 25, 0u);
  // Checks the written file against the model in memory: one GRID card for each node and one
  // CQUAD4 card for each element.
  EXPECT_EQ(countCards(bulkData, "GRID"), model->nodes.size());
  EXPECT_EQ(countCards(bulkData, "CQUAD4"), model->elements.size());
  EXPECT_TRUE(wasLogged("The FEMAP model is in " + bulkData.string()));
  // A null override cursor shows that no busy cursor was left on the application after the export.
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(Exports, FemapOnANamedComputerIsRecordedButReportsNoCompletion)
{
  loadAndRun();
  prompts.typed = {std::string("ws12")};
  action("m_acFileExportFEMAP")->trigger();
  // The action is recorded with its computer name even though the export then fails.
  EXPECT_EQ(recordedUris(), std::vector<std::string>{std::string(femapUri) + "?ws12"});
  const std::vector<std::string> errors = logged(ML_MSG_ERROR);
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_NE(errors[0].find("The RPC server is unavailable."), std::string::npos) << errors[0];
  EXPECT_EQ(errors[1], "FEMAP is not running");
  EXPECT_FALSE(wasLogged("Export to FEMAP completed."));
  EXPECT_FALSE(fs::exists(dir / "bulk_carrier.bdf"));
}

TEST_F(Exports, FemapMenuFailsWithoutModelOrWhenCancelled)
{
  try {
    // The failure leaves trigger() as an exception. ADD_FAILURE marks the test as failed if the
    // call returns normally instead.
    action("m_acFileExportFEMAP")->trigger();
    ADD_FAILURE() << "no failure";
  } catch (const ML::__mlException<ML::__mlError>& error) {
    EXPECT_EQ(error.text(), "Cannot export to FEMAP: there is no model");
  }
  // The model is checked before the user is asked, so no prompt may have appeared.
  EXPECT_TRUE(prompts.textPrompts.empty());
  loadAndRun();
  try {
    action("m_acFileExportFEMAP")->trigger(); // the script cancels
    ADD_FAILURE() << "no failure";
  } catch (const ML::__mlException<ML::__mlError>& error) {
    EXPECT_EQ(error.text(), "Export to FEMAP cancelled by user");
  }
  // loadAndRun cleared the history, so this shows that the cancelled export was not recorded.
  EXPECT_TRUE(recordedUris().empty());
}

TEST_F(Exports, AReplayedFemapExportWithoutSectionLogsOnlyTheError)
{
  // The comparison below is with the entire log, so earlier messages have to go first. Unlike the
  // menu action, the replay logs this failure and does not throw.
  ML_Tracklog::GetInstance()->ClearHistory();
  start(femapUri);
  EXPECT_EQ(logged(), std::vector<std::string>{"Cannot export to FEMAP: there is no model"});
}

TEST_F(Exports, FemapModelThatCannotBeWrittenIsNotReportedAsExported)
{
  loadAndRun();
  // A folder of that name makes opening the file for writing fail whatever the user's permissions
  // are.
  fs::create_directory(dir / "bulk_carrier.bdf"); // a folder where the file should go
  start(femapUri);
  const std::vector<std::string> errors = logged(ML_MSG_ERROR);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("Cannot write the model to "), std::string::npos) << errors[0];
  EXPECT_FALSE(wasLogged("Export to FEMAP completed."));
}

TEST_F(Exports, ExcelExportWritesTheSampleCellsThatASpreadsheetReaderShows)
{
  loadAndRun();
  action("m_acFileExportExcel")->trigger();
  EXPECT_EQ(recordedUris(), std::vector<std::string>{excelUri});
  // The streamed part is evaluated only when the check fails, so front() is never called on an
  // empty list.
  EXPECT_TRUE(logged(ML_MSG_ERROR).empty()) << logged(ML_MSG_ERROR).front();
  EXPECT_EQ(logged(ML_MSG_INFO)[0], "Starting export of data to MS Excel...");
  EXPECT_TRUE(wasLogged("Export of data to MS Excel completed."));

  const fs::path book = dir / "bulk_carrier_Book1.xlsx";
  ASSERT_TRUE(fs::exists(book));
  // Prints each filled cell with its coordinate and repr, row by row. Numbers come out bare and
  // text in quotes, which lets the comparison tell 10 from '10'.
  const std::string script = "import openpyxl\n"
                             "ws = openpyxl.load_workbook('" + book.string() + "').worksheets[0]\n"
                             "for row in ws.iter_rows():\n"
                             "    for c in row:\n"
                             "        if c.value is not None: print(c.coordinate, repr(c.value))\n";
  const fs::path scriptFile = dir / "read.py";
  // The temporary stream closes at the end of this statement, so the script is complete on disk
  // before the interpreter reads it.
  std::ofstream(scriptFile) << script;
  std::string expected;
  for (int row = 1; row <= 10; ++row) {
    // Follows the reader's order, left to right within a row: A1, B1, then A2, C2, AD2, then
    // column A alone down to row 10.
    expected += "A" + std::to_string(row) + " 10\n";
    if (row == 1)
      expected += "B1 'Hello World'\n";
    if (row == 2)
      expected += "C2 20\nAD2 -5\n";
  }
  // The system's interpreter, which carries the Debian reader.
  EXPECT_EQ(commandOutput("/usr/bin/python3 " + scriptFile.string() + " 2>&1"), expected);
}

TEST_F(Exports, ExcelExportThatCannotSaveIsNotReportedAsCompleted)
{
  loadAndRun();
  fs::create_directory(dir / "bulk_carrier_Book1.xlsx");
  start(excelUri);
  EXPECT_FALSE(logged(ML_MSG_ERROR).empty());
  EXPECT_FALSE(wasLogged("Export of data to MS Excel completed."));
}

TEST_F(Exports, ExcelExportWithoutModelFailsToTheCaller)
{
  try {
    // Replaying this export without a model throws to the caller, whereas the FEMAP replay only
    // logs its error.
    start(excelUri);
    ADD_FAILURE() << "no failure";
  } catch (const ML::__mlException<ML::__mlError>& error) {
    EXPECT_EQ(error.text(), "Cannot export to MS Excel: there is no model");
  }
}
