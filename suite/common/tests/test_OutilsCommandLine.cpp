// Command lines, version texts, the error report and the single instance.

#include "Outils.h"

#include <QGuiApplication>
#include <QWindow>
#include "SuiteTestSupport.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>
#include <sys/wait.h>
#include <unistd.h>

namespace {
// Drives the parts of Outils that a program uses as it starts: splitting the command line,
// formatting its version, reporting an error and finding a running instance. The tests steer it
// through the shared SuiteProgram::state(), whose title, version numbers and debug mode the calls
// read, and see its message boxes in myBoxes. The instance tests fork a child that takes the
// parent's title, so both processes ask for the same lock, and the child's answer returns as its
// exit status. The last test joins program arguments into one line and splits that line again.
class OutilsCommandLine : public SuiteTest
{
};

TEST_F(OutilsCommandLine, SwitchesAreFoundInAnyCaseAndOnlyWhole)
{
  // ExtractSwitch edits the line in place: the switch goes together with the blank that parted it
  // from the rest.
  std::string line = "/D \"x.ke2\"";
  EXPECT_TRUE(Outils::ExtractSwitch(line, "/d"));
  EXPECT_EQ(line, "\"x.ke2\"");
  // "/dx" begins with "/d", but the x that follows makes it another word, so the line has to stay
  // untouched.
  line = "/dx 3";
  EXPECT_FALSE(Outils::ExtractSwitch(line, "/d"));
  EXPECT_EQ(line, "/dx 3");
  line = "3 /mil";
  EXPECT_TRUE(Outils::ExtractSwitch(line, "/mil"));
  EXPECT_EQ(line, "3");
  line = "/dx /d";
  EXPECT_FALSE(Outils::ExtractSwitch(line, "/d")) << "only the first occurrence is looked at";
}

TEST_F(OutilsCommandLine, ExactCaseSwitchesCountOnlyInTheirOwnCase)
{
  struct Case
  {
    const char* line;
    const char* switchText;
    bool found;
    // The line expected after the call; where the switch is not found it equals the input.
    const char* left;
  };
  const Case cases[] = {
      {"/KVB /mil x.ke2", "/KVB", true, "/mil x.ke2"},
      {"/kvb x.ke2", "/KVB", false, "/kvb x.ke2"},
      {"/D x.ke2", "/d", false, "/D x.ke2"},
      {"x.ke2 /V", "/V", true, "x.ke2"},
      {"/v x.ke2", "/V", false, "/v x.ke2"},
  };
  for (const Case& c : cases) {
    std::string line = c.line;
    EXPECT_EQ(Outils::ExtractSwitch(line, c.switchText, true), c.found) << c.line;
    EXPECT_EQ(line, c.left) << c.line;
  }
  // Both start as true, so the checks below prove that SplitCommandLine clears a flag whose switch
  // is absent.
  bool debug = true, military = true;
  // The size of rest sets how many further arguments come back. With one slot, "/D" fills it, and
  // "/MIL" and "3" are dropped.
  std::vector<std::string> rest(1);
  EXPECT_EQ(Outils::SplitCommandLine("/D /MIL \"/ships/a b.ke2\" 3", debug, military, rest, true), "/ships/a b.ke2");
  EXPECT_EQ(rest[0], "/D") << "a switch in another case is a word";
  EXPECT_FALSE(debug);
  EXPECT_FALSE(military);
  // Single quotes hold a path with blanks together just as double quotes do.
  EXPECT_EQ(Outils::SplitCommandLine("/d /mil '/ships/a b.ke2' 3", debug, military, rest, true), "/ships/a b.ke2");
  EXPECT_TRUE(debug);
  EXPECT_TRUE(military);
  EXPECT_EQ(rest[0], "3");
}

TEST_F(OutilsCommandLine, TheShellsLineGivesThePathAndTheItem)
{
  bool debug = true, military = false;
  std::vector<std::string> rest(2);
  EXPECT_EQ(Outils::SplitCommandLine("/mil \"/ships/bulk carrier.ke2\" 3", debug, military, rest), "/ships/bulk carrier.ke2");
  EXPECT_FALSE(debug);
  EXPECT_TRUE(military);
  EXPECT_EQ(rest[0], "3");
  EXPECT_EQ(rest[1], "") << "an empty text where no argument is left";
}

TEST_F(OutilsCommandLine, QuotedArgumentsComeFirst)
{
  bool debug = false, military = false;
  std::vector<std::string> rest(1);
  // The quoted text is returned as the path although "3" stands before it; the unquoted word moves
  // to rest.
  EXPECT_EQ(Outils::SplitCommandLine("3 '/ships/a b.ke2'", debug, military, rest), "/ships/a b.ke2");
  EXPECT_EQ(rest[0], "3");
  // A quote that is never closed runs to the end of the line: "7" becomes part of the path, and
  // rest[0], still "3" from the call before, is emptied.
  EXPECT_EQ(Outils::SplitCommandLine("/d \"/ships/open quote 7", debug, military, rest), "/ships/open quote 7");
  EXPECT_TRUE(debug);
  EXPECT_EQ(rest[0], "");
  std::vector<std::string> none;
  EXPECT_EQ(Outils::SplitCommandLine("", debug, military, none), "");
}

TEST_F(OutilsCommandLine, AQuoteInsideTheDatabasePathDoesNotBreakTheLine)
{
  bool debug = false, military = false;
  std::vector<std::string> rest(1);
  // The inner double quote is followed by "5" and the closing one by a blank, so the path has to
  // run on to the second.
  EXPECT_EQ(Outils::SplitCommandLine("/d \"/ships/12\"5 hold's.ke2\" 4", debug, military, rest), "/ships/12\"5 hold's.ke2");
  EXPECT_EQ(rest[0], "4");
  EXPECT_EQ(Outils::SplitCommandLine("\"/ships/John's ships/a.ke2\" 2", debug, military, rest), "/ships/John's ships/a.ke2");
  EXPECT_EQ(rest[0], "2");
}

TEST_F(OutilsCommandLine, VersionTexts)
{
  auto& program = SuiteProgram::state();
  program.Major = 6;
  program.Minor = 1;
  const struct
  {
    int revision;
    const char* text;
  } cases[] = {{207, "6.1b"}, {2003, "6.1 t3"}, {100, "6.1a"}, {999, "6.1i"}, {1000, "6.1l"}, {1399, "6.1o"}, {1400, "6.1"}, {99, "6.1"}};
  for (const auto& c : cases) {
    program.Revision = c.revision;
    EXPECT_EQ(Outils::FormatVersion(), c.text) << c.revision;
  }
  // With a major number of 0 the revision is written out even though debug mode is still off.
  program.Major = 0;
  program.Minor = 9;
  program.Revision = 45;
  EXPECT_EQ(Outils::FormatVersion(), "0.9 (r45)");
  program.Major = 6;
  program.Minor = 1;
  program.Revision = 207;
  program.DebugMode = true;
  EXPECT_EQ(Outils::FormatVersion(), "6.1b (r207)");
  // Given a number, FormatVersion formats that number and ignores the program's own 6.1; a whole
  // number keeps one decimal.
  EXPECT_EQ(Outils::FormatVersion(0.0f), "Unknown ver.");
  EXPECT_EQ(Outils::FormatVersion(2.002f), "2.002");
  EXPECT_EQ(Outils::FormatVersion(3.73f), "3.73");
  EXPECT_EQ(Outils::FormatVersion(5.0f), "5.0");
  EXPECT_EQ(Outils::FormatVersion(0.443f), "0.443");
}

TEST_F(OutilsCommandLine, TheErrorReportShowsOnlyInDebugMode)
{
  bool ended = false;
  // The handler only notes the request to end, so the test can carry on after a No.
  SuiteProgram::SetEndHandler([&] { ended = true; });
  Outils::Failure failure{53, "File not found", "Kesp2000", 0};
  Outils::ReportError("FileExist(/x.ke2)", failure);
  EXPECT_TRUE(myBoxes.messages.empty());

  SuiteProgram::state().DebugMode = true;
  failure.Line = 12;
  // One answer is used up by each box, in order: Yes for the first report, No for the second.
  myBoxes.answers = {WinPrompts::Answer::Yes, WinPrompts::Answer::No};
  Outils::ReportError("FileExist(/x.ke2)", failure);
  ASSERT_EQ(myBoxes.messages.size(), 1u);
  EXPECT_EQ(myBoxes.messages[0].text, "Error 53 : \rFile not found\rin FileExist(/x.ke2) line 12\rContinue ?");
  EXPECT_EQ(myBoxes.messages[0].title, "Kesp2000 error");
  EXPECT_EQ(myBoxes.messages[0].buttons, WinPrompts::Buttons::YesNo);
  EXPECT_FALSE(ended) << "Yes goes on";
  // A line of 0 means that no line is known, and the text then leaves out the "line" part.
  Outils::ReportError("ExKill /x", {6, "Overflow", "Kesp2000", 0});
  EXPECT_EQ(myBoxes.messages[1].text, "Error 6 : \rOverflow\rin ExKill /x\rContinue ?");
  EXPECT_TRUE(ended) << "No ends the program";
}

TEST_F(OutilsCommandLine, ASecondInstanceSeesTheFirst)
{
  // The same title in every test of this process: the lock is taken once.
  SuiteProgram::state().Title = "SingleInstanceTest" + std::to_string(::getpid());
  EXPECT_FALSE(Outils::CheckSingleInstance());
  // The child shares no memory with the parent, so a failed expectation there would go unnoticed;
  // it answers by exit status. It leaves with _exit so that it does not run on through the
  // remaining tests.
  const pid_t child = ::fork();
  if (child == 0) {
    // Another process of the same program: it must end.
    SuiteProgram::state().Title = "SingleInstanceTest" + std::to_string(::getppid());
    // The call must come first, because it is what changes the title of a duplicate.
    const bool other = Outils::CheckSingleInstance() && SuiteProgram::state().Title == "...duplicate instance";
    ::_exit(other ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_FALSE(Outils::CheckSingleInstance()) << "the first instance keeps running";
}

// The same user on another desktop (another X display) runs a program of
// their own there; on the same desktop the first one answers.
TEST_F(OutilsCommandLine, TheLockIsPerDesktop)
{
  SuiteProgram::state().Title = "SingleInstanceTest" + std::to_string(::getpid());
  EXPECT_FALSE(Outils::CheckSingleInstance());
  // What another start by the same user sees: 1 the running program, 0 none.
  const auto childSees = [](const std::optional<std::string>& display) {
    const pid_t child = ::fork();
    if (child == 0) {
      // Set in the child only, so the parent's environment stays as it is. Without a value the
      // child inherits the parent's desktop.
      if (display)
        ::setenv("DISPLAY", display->c_str(), 1);
      SuiteProgram::state().Title = "SingleInstanceTest" + std::to_string(::getppid());
      ::_exit(Outils::CheckSingleInstance() ? 1 : 0);
    }
    int status = 0;
    // A failed wait or a crashed child gives -1, which matches neither expected answer.
    if (::waitpid(child, &status, 0) != child || !WIFEXITED(status))
      return -1;
    return WEXITSTATUS(status);
  };
  // Adding "7" always yields a different name: ":1" becomes ":17", and an empty name becomes "7".
  EXPECT_EQ(childSees(Outils::DesktopName() + "7"), 0) << "another display: a program of its own";
  EXPECT_EQ(childSees(std::nullopt), 1) << "the same desktop: the running one";
}

TEST(DesktopName, TheDisplayThenTheWaylandDisplayThenTheSession)
{
  struct Kept
  {
    const char* name;
    // Empty optional for a variable that was not set, which differs from one set to an empty text.
    std::optional<std::string> value;
  };
  std::vector<Kept> kept;
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "XDG_SESSION_ID"}) {
    const char* value = std::getenv(name);
    // The value is copied before unsetenv, since getenv returns a pointer into the environment.
    kept.push_back({name, value ? std::optional<std::string>(value) : std::nullopt});
    ::unsetenv(name);
  }
  // From here each step adds a variable that outranks those already set, which proves the order of
  // precedence.
  EXPECT_EQ(Outils::DesktopName(), "");
  ::setenv("XDG_SESSION_ID", "c2", 1);
  EXPECT_EQ(Outils::DesktopName(), "c2");
  ::setenv("WAYLAND_DISPLAY", "wayland-0", 1);
  EXPECT_EQ(Outils::DesktopName(), "wayland-0");
  ::setenv("DISPLAY", ":1", 1);
  EXPECT_EQ(Outils::DesktopName(), ":1");
  // The environment belongs to the whole process, and the instance lock depends on the desktop
  // name, so later tests need the old values back.
  for (const Kept& k : kept)
    if (k.value)
      ::setenv(k.name, k.value->c_str(), 1);
    else
      ::unsetenv(k.name);
}

TEST_F(OutilsCommandLine, ASecondStartBringsTheRunningWindowForward)
{
  if (!QGuiApplication::instance()) {
    // Without a chosen platform, "offscreen" lets the test run where there is no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
      qputenv("QT_QPA_PLATFORM", "offscreen");
    // QGuiApplication keeps a reference to argc and uses argv for as long as it lives, hence the
    // static storage.
    static int argc = 1;
    static char name[] = "tests";
    static char* argv[] = {name, nullptr};
    new QGuiApplication(argc, argv); // lives to the end of the process
  }
  const std::string title = "SingleInstanceTest" + std::to_string(::getpid());
  SuiteProgram::state().Title = title;
  QWindow program, other;
  program.setTitle(QString::fromStdString(title));
  other.setTitle("Another program");
  program.show();
  other.show();
  // The other window takes the focus first; otherwise the last check could pass with nothing
  // brought forward.
  other.requestActivate();
  auto waitFor = [](const std::function<bool()>& done) {
    // At most 200 turns with a 5 ms sleep in each, so a condition that never comes true gives up
    // after a second or more.
    for (int i = 0; i < 200 && !done(); ++i) {
      QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
      ::usleep(5000);
    }
    return done();
  };
  ASSERT_TRUE(waitFor([&] { return QGuiApplication::focusWindow() == &other; }));
  EXPECT_FALSE(Outils::CheckSingleInstance()) << "this process is the running instance";

  const pid_t child = ::fork();
  if (child == 0) {
    SuiteProgram::state().Title = title;
    const bool other = Outils::CheckSingleInstance() && SuiteProgram::state().Title == "...duplicate instance";
    ::_exit(other ? 0 : 1);
  }
  int status = 0;
  // This thread handles no window events while it waits here, so the child has to finish without
  // waiting for the window to come forward.
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_TRUE(waitFor([&] { return QGuiApplication::focusWindow() == &program; })) << "the running instance's window is active";
}
} // namespace

TEST(CommandLineFromArguments, JoinsTheArgumentsAndQuotesThoseWithABlank)
{
  // The first entry is the program's own name and is left out of the line.
  const char* const argv[] = {"Kesp2000", "/KVB", "/data/my ship.ke2", "3"};
  EXPECT_EQ(Outils::CommandLineFromArguments(4, argv), "/KVB \"/data/my ship.ke2\" 3");
  EXPECT_EQ(Outils::CommandLineFromArguments(1, argv), "");
  // What the programs then read back from it.
  bool debug = false, military = false;
  std::vector<std::string> rest(2);
  std::string line = Outils::CommandLineFromArguments(4, argv);
  // "/KVB" has to be taken out before the split, or it would count as a word and take rest[0] from
  // "3".
  EXPECT_TRUE(Outils::ExtractSwitch(line, "/KVB"));
  EXPECT_EQ(Outils::SplitCommandLine(line, debug, military, rest), "/data/my ship.ke2");
  EXPECT_EQ(rest[0], "3");
}
