// Scripts: the manager's history saved as an XML file and replayed.

#include "ActMan_Uri.h"
#include "BusFixture.h"
#include "ScratchDir.h"

#include <QDomDocument>
#include <fstream>

namespace {

// Saves the manager's history into a scratch directory and replays it, or replays script texts
// composed here with a chosen fault.
class ScriptTest : public BusFixture
{
protected:
  std::string file(const std::string& name = "script.xml") const { return (dir / name).string(); }

  // Binary mode keeps the line ends as written on every platform, and the stream is closed by the
  // end of the statement.
  void write(const std::string& name, const std::string& text) const { std::ofstream(dir / name, std::ios::binary) << text; }

  // A script of the given general part and actions, as another program may
  // have written it.
  static std::string script(const std::string& general, const std::string& actions)
  {
    return "<?xml version=\"1.0\" standalone=\"yes\"?>\n<History>\n<GeneralInfo>\n" + general + "</GeneralInfo>\n<Actions>\n" + actions +
           "</Actions>\n</History>\n";
  }
  // Two lines, name and version, in the order the reader requires; a test varies the version
  // alone.
  static std::string general(const std::string& version = ScriptVersion)
  {
    return std::string("<AppName>") + ScriptApp + "</AppName>\n<AppVersion>" + version + "</AppVersion>\n";
  }
  // Passing an empty fragmentElement leaves out the sixth child, which makes the element
  // incomplete.
  static std::string action(const std::string& scheme, const std::string& path, const std::string& fragmentElement = "<fragment/>")
  {
    return "<action><type>Statement</type><scheme>" + scheme + "</scheme><authority>WSP_MainWindow</authority><path>" + path +
           "</path><query/>" + fragmentElement + "</action>\n";
  }

  void load(const std::string& name = "script.xml") { bus()->loadExecHistory(file(name).c_str(), ScriptApp, ScriptVersion); }

  // Starts a few commands as a user would, so that the manager records them.
  void recordSession()
  {
    // The name holds ";", "#", "=" and "&", which separate parts of a URI or a query or mark up
    // XML, so it has to be escaped to survive as one value.
    const std::string fileName = "/data/ships/Bulk;Carrier #2 = R&D.ke2";
    ActMan_Manager::start(ActMan_Uri::scheme_ui, window, "QAction/m_acFileOpen",
                          "fileName=" + ActMan_Uri::escapeArg(fileName) + ";sectionId=2", "");
    ActMan_Manager::start(ActMan_Uri::scheme_select, window, "SM_Tech_Panel/12", "", "Results");
    // A history command is recorded like other statements and counts among the four actions of the
    // session.
    ActMan_Manager::start(ActMan_History::action_back(window));
    // Of the five actions started here, this one is signalled but not recorded.
    ActMan_Action followUp(ActMan_Uri::scheme_select, window, "SM_Tech_Section/1", "", "Data", ActMan_Action::FollowUp);
    ActMan_Manager::start(followUp);
    ActMan_Manager::start(ActMan_Uri::scheme_ui, window, "QAction/m_acViewHalfModel", "status&eq;on", "");
  }

  ScratchDir dir;
};
} // namespace

TEST_F(ScriptTest, ASavedScriptReplaysTheRecordedCommandsInOrder)
{
  recordSession();
  const std::vector<std::string> recorded = uris(bus()->history.backStack());
  ASSERT_EQ(recorded.size(), 4u); // the FollowUp is not recorded
  bus()->dumpHistory(file().c_str(), ScriptApp, ScriptVersion);

  // Emptied so that what is found after the load comes from the file and not from the session.
  bus()->clearHistory();
  signals_.clear();
  load();
  // The signals show both that the URIs survived the file and that they ran in the recorded order.
  EXPECT_EQ(signalledUris(), recorded);
  for (const Signal& s : signals_)
    EXPECT_EQ(s.type, "Statement");
  // Replayed actions are recorded again, as any started action is.
  EXPECT_EQ(uris(bus()->history.backStack()), recorded);

  // The first recorded action is the file opening. Its value is still escaped after the query is
  // split, so it is unescaped before comparing.
  const std::string fileName = ActMan_Uri::findQueryValue(ActMan_Uri::queryVector(ActMan_Uri::query(recorded[0])), "fileName");
  EXPECT_EQ(ActMan_Uri::unescapeArg(fileName), "/data/ships/Bulk;Carrier #2 = R&D.ke2");

  const std::vector<ML_Message> log = logged();
  std::vector<std::string> infos;
  for (const ML_Message& m : log)
    if (m.type == ML_MSG_INFO)
      infos.push_back(m.text);
  // Two messages for the checks and one for each of the four replayed actions.
  ASSERT_EQ(infos.size(), 6u);
  EXPECT_EQ(infos[0], "XML reading complete. Checking application name and version...");
  EXPECT_EQ(infos[1], "Application name and version checked. Starting execution of actions...");
  EXPECT_EQ(infos[2], "Starting action " + recorded[0]);
}

TEST_F(ScriptTest, TheFileHoldsTheGeneralInformationAndOneElementPerAction)
{
  recordSession();
  bus()->dumpHistory(file().c_str(), ScriptApp, ScriptVersion);
  const std::string bytes = ScratchDir::read(file());
  // rfind with position 0 looks at the start alone, so this tests that the file begins with the
  // declaration.
  EXPECT_EQ(bytes.rfind("<?xml version=\"1.0\" standalone=\"yes\"?>\r\n", 0), 0u);
  // The first line feed must directly follow the first carriage return, so no bare line feed comes
  // earlier.
  EXPECT_EQ(bytes.find('\n'), bytes.find("\r\n") + 1); // CR LF line ends

  QDomDocument document;
  // The session's texts are plain ASCII, so reading the bytes as Latin-1 loses nothing here.
  ASSERT_TRUE(document.setContent(QString::fromLatin1(bytes.c_str())));
  const QDomElement root = document.documentElement();
  EXPECT_EQ(root.tagName(), "History");
  EXPECT_TRUE(root.attribute("xmlns").endsWith("/History"));
  const QDomElement info = root.firstChildElement();
  EXPECT_EQ(info.tagName(), "GeneralInfo");
  QStringList fields;
  for (QDomElement e = info.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
    fields << e.tagName();
  // Joining the tags checks their order as well as their presence, as the reader looks for name
  // and version in this order.
  EXPECT_EQ(fields.join(","), "AppName,AppVersion,Date,Time");
  EXPECT_EQ(info.firstChildElement("AppName").text(), ScriptApp);
  EXPECT_EQ(info.firstChildElement("AppVersion").text(), ScriptVersion);
  EXPECT_FALSE(info.firstChildElement("Date").text().isEmpty());
  EXPECT_EQ(info.nextSiblingElement().tagName(), "Actions");
  // The session started five actions; the FollowUp is not among those written.
  EXPECT_EQ(document.elementsByTagName("action").count(), 4);
  // The script alone is left in the directory.
  EXPECT_EQ(dir.entries(), 1u); // no temporary file left beside it
}

TEST_F(ScriptTest, VersionsAreComparedNumberByNumber)
{
  struct Case
  {
    std::string fileVersion;
    bool accepted;
  };
  const std::vector<Case> cases{{"1.8.0", true},    {"1.7.9", true},  {"1.8", true},     {"0.12.40", true},
                                {"1.08.0", true},   {"1.9.0", false}, {"1.10.0", false}, {"2.0", false},
                                {"1.8.0.1", false}, {"1.8.1", false}, {"1.8.0b", false}};
  for (const Case& c : cases) {
    write("v.xml", script(general(c.fileVersion), action("ui:", "QAction/m_acFileNew")));
    signals_.clear();
    if (c.accepted) {
      EXPECT_NO_THROW(load("v.xml")) << c.fileVersion;
      // One action gives two signals, signalled and committed.
      EXPECT_EQ(signals_.size(), 2u) << c.fileVersion;
    } else {
      // The line is that of the AppVersion element.
      EXPECT_EQ(errorText([&] { load("v.xml"); }),
                "Cannot execute actions: Application Version in XML is newer than executable's (file '" + file("v.xml") + "', line 5)")
          << c.fileVersion;
      EXPECT_TRUE(signals_.empty()) << c.fileVersion;
    }
  }
}

TEST_F(ScriptTest, TheGeneralPartIsCheckedStrictly)
{
  struct Case
  {
    std::string general;
    std::string error;
  };
  const std::string name = "<AppName>KVB-RULES</AppName>\n", version = "<AppVersion>1.8.0</AppVersion>\n";
  const std::vector<Case> cases{
      {name + name + version, "Cannot execute actions: Application name not found (file '" + file() + "', line 5)"},
      {version, "Cannot execute actions: Application name not found (file '" + file() + "', line 2)"},
      {"<AppName/>\n" + version, "Cannot execute actions: Application name is null (file '" + file() + "', line 4)"},
      {"<AppName>KVB-Rules</AppName>\n" + version,
       "Cannot execute actions: Application name does not match (file '" + file() + "', line 4)"},
      {name, "Cannot execute actions: Application Version not found (file '" + file() + "', line 2)"},
      {name + "<AppVersion><x/></AppVersion>\n", "Cannot execute actions: Application Version is null (file '" + file() + "', line 5)"},
  };
  for (const Case& c : cases) {
    write("script.xml", script(c.general, action("ui:", "QAction/m_acFileNew")));
    EXPECT_EQ(errorText([&] { load(); }), c.error);
  }
  // Checked once after the loop, as the signals add up over the cases: a single replayed action in
  // one of them would show here.
  EXPECT_TRUE(signals_.empty());
}

TEST_F(ScriptTest, AFileThatFailsAnywhereRunsNothing)
{
  struct Case
  {
    std::string actions;
    std::string error;
  };
  const std::string good = action("ui:", "QAction/m_acFileNew") + action("select:", "SM_Tech_Panel/1");
  const std::vector<Case> cases{
      {good + action("file:", "QAction/x"), "Cannot find scheme Id for 'file:' (file '" + file() + "', line 10)"},
      {good + action("ui:", "QAction/x", ""), "Invalid action Fragment  in XML (file '" + file() + "', line 10)"},
      {action("ui:", "QAction/x").replace(14, 9, "Order") + good, "Invalid type 'Order' specified (file '" + file() + "', line 8)"},
      {"", "Cannot execute actions: there are no actions (file '" + file() + "', line 2)"},
  };
  for (const Case& c : cases) {
    write("script.xml", script(general(), c.actions));
    EXPECT_EQ(errorText([&] { load(); }), c.error);
  }
  // Two valid actions precede the fault in some cases and still did not run, so the script is read
  // to its end before the first action starts.
  EXPECT_TRUE(signals_.empty());
  EXPECT_TRUE(bus()->history.backStack().empty());
}

TEST_F(ScriptTest, AMalformedFileIsRefusedWithItsLineAndColumn)
{
  std::string text = script(general(), action("ui:", "QAction/m_acFileNew") + action("ui:", "QAction/m_acFileClose"));
  text.erase(text.rfind("</action>"), 9); // the last action is not closed
  write("script.xml", text);
  const std::string error = errorText([&] { load(); });
  // The middle of the message comes from the XML parser, so only the fixed start, the line and the
  // file are checked.
  EXPECT_EQ(error.rfind("Cannot complete reading history: ", 0), 0u) << error;
  EXPECT_NE(error.find(" at line 10, col "), std::string::npos) << error;
  EXPECT_NE(error.find("(file '" + file() + "')"), std::string::npos) << error;
  EXPECT_TRUE(signals_.empty());

  // A file that cannot be opened has an error of its own, without a line.
  EXPECT_EQ(errorText([&] { load("missing.xml"); }), "Cannot open file '" + file("missing.xml") + "'");
}

TEST_F(ScriptTest, AFailingCommandStopsTheReplayThere)
{
  write("script.xml", script(general(), action("ui:", "QAction/a") + action("ui:", "QAction/b") + action("ui:", "QAction/c")));
  // Connected after the fixture's logging slot, so the failing action is still logged before the
  // exception is thrown.
  QObject::connect(bus(), &ActMan_Manager::actionSignalled, [](const ActMan_Action& a) {
    if (a.path() == "QAction/b")
      throw ML::__mlException<ML::__mlError>() << "Command failed";
  });
  EXPECT_EQ(errorText([&] { load(); }), "Command failed");
  // The exception leaves the replay at b. Action a has already run and is not undone, and c is not
  // started.
  EXPECT_EQ(signalledUris(), (std::vector<std::string>{"ui://WSP_MainWindow/QAction/a", "ui://WSP_MainWindow/QAction/b"}));
}

TEST_F(ScriptTest, CommandsKnowTheyAreReplayedOnlyWhileTheScriptRuns)
{
  write("script.xml", script(general(), action("ui:", "QAction/a") + action("ui:", "QAction/b")));
  std::vector<bool> replaying;
  QObject::connect(bus(), &ActMan_Manager::actionSignalled, [&](const ActMan_Action& a) {
    // The flag is read inside the slot, at the moment a command would ask for it.
    replaying.push_back(bus()->history.isReplaying());
    if (a.path() == "QAction/b")
      throw ML::__mlException<ML::__mlError>() << "Command failed";
  });
  // Started by hand with the same path as the first action of the script, so the flag is the one
  // difference between the two.
  ActMan_Manager::start(ActMan_Uri::scheme_ui, window, "QAction/a", "", "");
  EXPECT_EQ(errorText([&] { load(); }), "Command failed");
  // One value for the start by hand and two for the replay, the last of them noted just before the
  // failure.
  EXPECT_EQ(replaying, (std::vector<bool>{false, true, true}));
  EXPECT_FALSE(bus()->history.isReplaying()); // also after a failure
}

TEST_F(ScriptTest, AScriptOfADeepHistoryIsSavedWithAWarningThatItIsIncomplete)
{
  // Starts 1005 actions. The history keeps 1000, so the first 5 are missing from the script.
  for (unsigned i = 0; i < ActMan_History::smy_uMaxDepth + 5; ++i)
    ActMan_Manager::start(ActMan_Uri::scheme_select, window, "SM_Tech_Panel/" + std::to_string(i), "", "");
  bus()->dumpHistory(file().c_str(), ScriptApp, ScriptVersion);

  const ML_Message last = logged().back();
  EXPECT_EQ(last.type, ML_MSG_WARNING);
  // Both numbers come from the history: its greatest depth and its count of dropped actions, 1005
  // - 1000 = 5.
  EXPECT_EQ(last.text,
            "Script file '" + file() + "' is incomplete: the history kept only the latest 1000 actions and dropped the 5 before them");

  // A recording started afresh is complete again.
  bus()->clearHistory();
  ActMan_Manager::start(ActMan_Uri::scheme_select, window, "SM_Tech_Panel/1", "", "");
  // Removes the earlier warning from the log, so an empty log afterwards shows that the new save
  // posted none.
  ML_Tracklog::GetInstance()->ClearHistory();
  bus()->dumpHistory(file().c_str(), ScriptApp, ScriptVersion);
  EXPECT_TRUE(logged().empty());
}

TEST_F(ScriptTest, AFailedSaveIsAFailureAndLeavesTheEarlierFile)
{
  ActMan_Manager::start(ActMan_Uri::scheme_select, window, "SM_Tech_Panel/1", "", "");
  // The folder is not created for the caller; the save fails and names the full path.
  const std::string missingFolder = file("no-such-folder/script.xml");
  EXPECT_EQ(errorText([&] { bus()->dumpHistory(missingFolder.c_str(), ScriptApp, ScriptVersion); }), "Cannot write file '" + missingFolder + "'");

  // A folder standing where the file should go is not replaced.
  std::filesystem::create_directory(dir / "taken.xml");
  EXPECT_EQ(errorText([&] { bus()->dumpHistory(file("taken.xml").c_str(), ScriptApp, ScriptVersion); }),
            "Cannot write file '" + file("taken.xml") + "'");
  // The failed save must leave the folder in place and not remove it to make room for the file.
  EXPECT_TRUE(std::filesystem::is_directory(dir / "taken.xml"));

  // In contrast to the folder, an ordinary file of that name is overwritten with the new script.
  write("script.xml", "earlier");
  bus()->dumpHistory(file().c_str(), ScriptApp, ScriptVersion);
  EXPECT_NE(ScratchDir::read(file()).find("SM_Tech_Panel/1"), std::string::npos);
}
