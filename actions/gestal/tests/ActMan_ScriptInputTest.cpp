// Scripts from outside: hostile or damaged files are refused whole and fast,
// and the texts of a saved script come back exactly as they were recorded.

#include "ActMan_Uri.h"
#include "BusFixture.h"
#include "ScratchDir.h"

#include <algorithm>
#include <chrono>
#include <fstream>

namespace {

// Writes script texts into a scratch directory and loads them through the manager, so that
// parsing, checking and replay are tested together.
class ScriptInputTest : public BusFixture
{
protected:
  std::string file(const std::string& name = "script.xml") const { return (dir / name).string(); }
  void write(const std::string& text, const std::string& name = "script.xml") const
  {
    // Binary mode keeps bytes and line ends as given. The temporary stream closes at the end of
    // the statement, so the file is complete before a load opens it.
    std::ofstream(dir / name, std::ios::binary) << text;
  }
  void load(const std::string& name = "script.xml") { bus()->loadExecHistory(file(name).c_str(), ScriptApp, ScriptVersion); }
  void save(const std::string& name = "script.xml") { bus()->dumpHistory(file(name).c_str(), ScriptApp, ScriptVersion); }

  // A script whose prolog (after the XML declaration) and actions are given;
  // the first action is on line 9 when the prolog is one line.
  static std::string script(const std::string& prolog, const std::string& actions)
  {
    return "<?xml version=\"1.0\" standalone=\"yes\"?>\n" + prolog +
           "\n<History>\n<GeneralInfo>\n<AppName>KVB-RULES</AppName>\n<AppVersion>1.8.0</AppVersion>\n</GeneralInfo>\n<Actions>\n" +
           actions + "</Actions>\n</History>\n";
  }
  // The texts go in unescaped, so a caller can plant characters in a part that belong to another
  // one. They must still be valid inside XML.
  static std::string action(const std::string& authority, const std::string& path, const std::string& query = "",
                            const std::string& fragment = "")
  {
    const auto element = [](const char* tag, const std::string& text) {
      return text.empty() ? "<" + std::string(tag) + "/>" : "<" + std::string(tag) + ">" + text + "</" + tag + ">";
    };
    // The line feed at the end puts one action on a line, which the expected line numbers rely on.
    return "<action><type>Statement</type><scheme>ui:</scheme>" + element("authority", authority) + element("path", path) +
           element("query", query) + element("fragment", fragment) + "</action>\n";
  }

  ScratchDir dir;
};

// Entities nested ten deep, each level ten times the one below: a billion
// copies when expanded. `forward` declares each entity after the one that
// uses it.
std::string entityBomb(bool forward)
{
  std::string dtd = "<!DOCTYPE History [\n";
  std::string levels[10];
  // The innermost text. With e1 holding ten times e0, and so on upwards, e9 stands for 10^9 copies
  // of it.
  levels[0] = "<!ENTITY e0 \"lol\">\n";
  for (int i = 1; i < 10; ++i) {
    levels[i] = "<!ENTITY e" + std::to_string(i) + " \"";
    for (int k = 0; k < 10; ++k)
      levels[i] += "&e" + std::to_string(i - 1) + ";";
    levels[i] += "\">\n";
  }
  // Going forward the order is e9 down to e0, otherwise e0 up to e9. Both orders must be caught,
  // since a check may depend on which entities are already known.
  for (int i = 0; i < 10; ++i)
    dtd += levels[forward ? 9 - i : i];
  return dtd + "]>";
}
} // namespace

TEST_F(ScriptInputTest, HostileAndMutatedScriptsAreRefusedFastWithTheirMessageAndRunNothing)
{
  struct Case
  {
    const char* what;
    std::string text;
    std::string error; // the file's name and line are added below
    int line;
  };
  const std::string good = action("WSP_MainWindow", "QAction/m_acFileNew");
  const std::string entities =
      "Cannot complete reading history: the script declares entities in a document type declaration, which scripts never hold";
  const std::vector<Case> cases{
      {"entities declared after their use", script(entityBomb(true), good + "<action>&e9;</action>\n"), entities, 3},
      {"entities declared in order", script(entityBomb(false), good + "<action>&e9;</action>\n"), entities, 3},
      {"a parameter entity", script("<!DOCTYPE History [\n<!ENTITY % p \"<!ENTITY x 'y'>\"> %p;\n]>", good), entities, 3},
      {"an authority that holds a path", script("", good + action("WSP_MainWindow/QAction", "m_acFileExit")),
       "Invalid action Authority in XML: 'WSP_MainWindow/QAction' cannot hold '/', '?' or '#'", 10},
      {"an authority that holds a query", script("", good + action("WSP_MainWindow?fileName=a.ke2", "QAction/m_acFileOpen")),
       "Invalid action Authority in XML: 'WSP_MainWindow?fileName=a.ke2' cannot hold '/', '?' or '#'", 10},
      {"a path that holds a query",
       script("", good + action("WSP_MainWindow", "QAction/m_acFileOpen?fileName=other.ke2;sectionId=1")),
       "Invalid action Path in XML: 'QAction/m_acFileOpen?fileName=other.ke2;sectionId=1' cannot hold '?' or '#'", 10},
      {"a path that holds a fragment", script("", good + action("WSP_MainWindow", "SM_Tech_Panel/1#Results")),
       "Invalid action Path in XML: 'SM_Tech_Panel/1#Results' cannot hold '?' or '#'", 10},
      {"a query without a path", script("", good + action("WSP_MainWindow", "", "status=on")),
       "Invalid action Path in XML: an action with a query or a fragment needs a path", 10},
      {"a fragment without a path", script("", good + action("WSP_MainWindow", "", "", "Data")),
       "Invalid action Path in XML: an action with a query or a fragment needs a path", 10},
  };
  for (const Case& c : cases) {
    write(c.text);
    signals_.clear();
    // The steady clock is not affected by changes of the system time. The limit of one second
    // holds only if the entities are refused without being expanded.
    const auto started = std::chrono::steady_clock::now();
    EXPECT_EQ(errorText([&] { load(); }),
              c.error + " (file '" + file() + "', line " + std::to_string(c.line) + ")")
        << c.what;
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(1)) << c.what;
    EXPECT_TRUE(signals_.empty()) << c.what;
    // The valid first action must not be recorded either, so the refusal has to come before the
    // replay begins.
    EXPECT_TRUE(bus()->history.backStack().empty()) << c.what;
  }
}

TEST_F(ScriptInputTest, AHashInARecordedQueryStaysInTheQuery)
{
  // An older script wrote file names unescaped; the "#" must not split off a
  // fragment and cut the name.
  write(script("", action("WSP_MainWindow", "QAction/m_acFileOpen", "fileName=/ships/hull #2.ke2;sectionId=1")));
  load();
  ASSERT_EQ(signalledUris().size(), 1u);
  const std::string uri = signalledUris()[0];
  EXPECT_EQ(ActMan_Uri::path(uri), "QAction/m_acFileOpen");
  // The failing lookup is the proof that the "#" did not open a fragment.
  EXPECT_EQ(errorText([&] { ActMan_Uri::fragment(uri); }), "Cannot find framgment in string '" + uri + "'");
  const ActMan_Uri::QueryVector items = ActMan_Uri::queryVector(ActMan_Uri::query(uri));
  ASSERT_EQ(items.size(), 2u);
  // The query splits at ";" into fileName and sectionId. The "#" is held escaped in the URI, and
  // unescaping the value gives the name back.
  EXPECT_EQ(ActMan_Uri::unescapeArg(items[0].second), "/ships/hull #2.ke2");
  EXPECT_EQ(items[1].second, "1");
}

TEST_F(ScriptInputTest, TextsWithLineFeedsAndCharactersBeyondLatin1ComeBackAfterEverySave)
{
  // UTF-8 texts, as the program holds them.
  const std::vector<std::string> names{"/ships/Ærøskøbing/Ωmega_船体.ke2", "/ships/Lübeck & Kiel #3.ke2", "two\nlines",
                                       "carriage\r\nreturn", "trailing\n"};
  std::vector<std::string> recorded;
  for (const std::string& name : names) {
    // Escaping keeps characters such as "#", "&" and line feeds in a name from being read as
    // separators or altered by XML.
    const std::string query = "fileName=" + ActMan_Uri::escapeArg(name) + ";sectionId=1";
    ActMan_Manager::start(ActMan_Uri::scheme_ui, window, "QAction/m_acFileOpen", query, "");
    recorded.push_back(bus()->history.top().uri());
  }
  ActMan_Manager::start(ActMan_Uri::scheme_select, window, "SM_Tech_Panel/3", "", "Data;Tip");
  recorded.push_back(bus()->history.top().uri());

  // Each round saves what the previous load recorded, so a small change to a text would build up
  // and show in a later round.
  for (int round = 0; round < 3; ++round) {
    save();
    const std::string bytes = ScratchDir::read(file());
    EXPECT_NE(bytes.find("Ærøskøbing/Ωmega_船体.ke2"), std::string::npos) << round; // the characters, in UTF-8
    // The query is stored without its leading "?", so the two in the XML declaration are the whole
    // count. A character lost in conversion would add another.
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '?'), 2) << round; // those of "<?xml ...?>": none turned into "?"
    // A doubled carriage return would mean that line ends had been converted twice.
    EXPECT_EQ(bytes.find("\r\r"), std::string::npos) << round;

    // Without clearing, the replayed actions would be added to the old ones and the next round
    // would save both.
    bus()->clearHistory();
    signals_.clear();
    load();
    EXPECT_EQ(signalledUris(), recorded) << round;
  }
  // The names were started first, so index i fits the signalled URIs of the last round. The select
  // action after them has no file name and is left out.
  for (std::size_t i = 0; i < names.size(); ++i) {
    const ActMan_Uri::QueryVector items = ActMan_Uri::queryVector(ActMan_Uri::query(signalledUris()[i]));
    EXPECT_EQ(ActMan_Uri::unescapeArg(ActMan_Uri::findQueryValue(items, "fileName")), names[i]);
  }
}

// The literal is split after \xFC because "b" and "e" are hex digits and would be read as part of
// the escape. For the second file, substr cuts off the declaration that script() writes, so that
// the one naming ISO-8859-1 is alone.
TEST_F(ScriptInputTest, ScriptsOfTheOriginalProgramInLatin1AndCrLfStillRead)
{
  // Latin-1 bytes without an encoding declaration, CR LF line ends.
  std::string text = script("", action("WSP_MainWindow", "QAction/m_acFileOpen", "fileName=/ships/L\xFC"
                                                                                 "beck.ke2;sectionId=2"));
  // After the replacement the line feed is at pos + 1. The search goes on from pos + 2, or it
  // would find the same one again without end.
  for (std::size_t pos = text.find('\n'); pos != std::string::npos; pos = text.find('\n', pos + 2))
    text.replace(pos, 1, "\r\n");
  write(text);
  load();
  // The byte FC is taken as Latin-1, and the URI holds the character in UTF-8.
  EXPECT_EQ(signalledUris(), (std::vector<std::string>{"ui://WSP_MainWindow/QAction/m_acFileOpen?fileName=/ships/Lübeck.ke2;sectionId=2"}));

  // A declared encoding is honoured.
  write("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>" +
        script("", action("WSP_MainWindow", "QAction/m_acFileOpen", "fileName=/ships/\xC5lesund.ke2;sectionId=2"))
            .substr(std::string("<?xml version=\"1.0\" standalone=\"yes\"?>").size()));
  signals_.clear();
  load();
  EXPECT_EQ(signalledUris(), (std::vector<std::string>{"ui://WSP_MainWindow/QAction/m_acFileOpen?fileName=/ships/Ålesund.ke2;sectionId=2"}));
}

TEST_F(ScriptInputTest, AScriptNamedBeyondLatin1IsSavedAndRead)
{
  ActMan_Manager::start(ActMan_Uri::scheme_ui, window, "QAction/m_acFileNew", "", "");
  save("Øresund_скрипт.xml");
  bus()->clearHistory();
  signals_.clear();
  // Saving and loading must turn the same UTF-8 name into the same file name, or the script would
  // not be found here.
  load("Øresund_скрипт.xml");
  EXPECT_EQ(signalledUris(), (std::vector<std::string>{"ui://WSP_MainWindow/QAction/m_acFileNew"}));
}
