// The files the program proposes when the engineer saves the
// ultimate-strength graph's image, prints it to a PDF file or saves a page
// as HTML: beside the database the program was started on (read from its
// command line as main reads it), named after it, whatever folder and name
// the database has; after File Open of another database, beside that one.
#include "Graph_UltimateStrength.h"
#include "KVB_CalcOptions.h"
#include "PrinterChoice.h"
#include "ScratchDir.h"
#include "WSP_DlgCalcOptions.h"
#include "ShellTest.h"

#include <QToolButton>
#include <QtTest/QTest>
#include <filesystem>

namespace fs = std::filesystem;

class ProposedFiles : public ShellTest
{
protected:
  ProposedFiles()
  {
    fs::create_directories(dir / "fleet 2" / "other");
    fs::copy_file(exampleDatabase(), started);
    fs::copy_file(exampleDatabase(), opened);
    const std::string file = started.string();
    const char* argv[] = {"KVB-Rules", "/KVB", file.c_str(), "1", nullptr};
    autoOpen = WSP_GuiController::readCommandLine(4, argv);
  }
  void TearDown() override
  {
    PrinterChoice::setInstalledPrinters({});
    ShellTest::TearDown();
    // The options of the runs here are not the next test's.
    WSP_DlgCalcOptions::resetRemembered();
  }

  void runWithUltimateStrength()
  {
    ActMan_Manager::self()->actionStart(
        ActMan_Action("ui://WSP_Toolbar/QToolButton/RUNCALC_BTN?" + KVB_CalcOptions().toString(), ActMan_Action::Statement));
  }

  // What the prompt proposed when the command was given (and cancelled).
  std::string proposedBy(const std::function<void()>& command)
  {
    prompts.prompts.clear();
    prompts.files.clear(); // the engineer closes the prompt
    command();
    return prompts.prompts.size() == 1 ? prompts.prompts[0].proposedPath : "(" + std::to_string(prompts.prompts.size()) + " prompts)";
  }

  // The graph's own button, clicked.
  std::function<void()> graphButton(const char* name)
  {
    return [this, name] {
      const QList<Graph_UltimateStrength*> graphs = window->findChildren<Graph_UltimateStrength*>();
      ASSERT_EQ(graphs.size(), 1);
      auto* button = graphs.front()->findChild<QToolButton*>(name);
      ASSERT_NE(button, nullptr) << name;
      QTest::mouseClick(button, Qt::LeftButton);
    };
  }

  ScratchDir dir;
  const fs::path started = dir / "fleet 2" / "hold5.ke2";
  const fs::path opened = dir / "fleet 2" / "other" / "sister.v2.ke2";
};

TEST_F(ProposedFiles, BesideTheDatabaseTheProgramWasStartedOnThenBesideTheOneOpened)
{
  ASSERT_EQ(SM::SectionSet().size(), 1u);
  ASSERT_EQ(WSP_Program::state().projectFile, started.string());
  PrinterChoice::setInstalledPrinters([] { return std::vector<std::string>{}; }); // a PDF file is the printer
  const auto beside = [](fs::path database, const char* extension) { return database.replace_extension(extension).string(); };

  runWithUltimateStrength();
  action("m_acUltStrengthGraph")->trigger();
  EXPECT_EQ(proposedBy(graphButton("Save")), beside(started, ".jpg"));
  EXPECT_EQ(proposedBy(graphButton("Print")), beside(started, ".pdf"));
  EXPECT_EQ(proposedBy([this] { action("m_acFileSaveAs")->trigger(); }), beside(started, ".htm"));

  // File Open of another database: the graph of the project before closes,
  // and what is proposed follows the database now open.
  prompts.files = {opened.string()};
  prompts.picks = {0};
  action("m_acFileOpen")->trigger();
  ASSERT_EQ(WSP_Program::state().projectFile, opened.string());
  ASSERT_TRUE(window->findChildren<Graph_UltimateStrength*>().isEmpty());
  runWithUltimateStrength();
  action("m_acUltStrengthGraph")->trigger();
  EXPECT_EQ(proposedBy(graphButton("Save")), beside(opened, ".jpg"));
  EXPECT_EQ(proposedBy(graphButton("Print")), beside(opened, ".pdf"));
  EXPECT_EQ(proposedBy([this] { action("m_acFileSaveAs")->trigger(); }), beside(opened, ".htm"));

  // Every prompt was closed: nothing was written beside either database.
  const auto entries = [](const fs::path& folder) {
    return std::distance(fs::directory_iterator(folder), fs::directory_iterator());
  };
  EXPECT_EQ(entries(dir / "fleet 2"), 2); // the database and the folder of the other
  EXPECT_EQ(entries(dir / "fleet 2" / "other"), 1);
  EXPECT_TRUE(logged(ML_MSG_ERROR).empty());
}
