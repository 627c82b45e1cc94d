// The main window's message list, status line and hint line, and the
// catalogue wrappers that write to them.

#include "DLL_GrKesp.h"
#include "MHyperShared.h"
#include "SuiteTestSupport.h"
#include "TextException.h"
#include "WinSysColors.h"

#include <QCoreApplication>
#include <QObject>

#include <optional>

namespace {
// Exercises the process-wide main window state that MHyperShared keeps and the DLL_GrKesp wrappers
// that look up a text, fill in its arguments and pass it on to the message list, status line or
// hint line. The fixture registers a change handler that counts notifications, and the tests read
// the result back through window(). Because state, handler and system colours outlive a test,
// TearDown puts the handler and colours back. Message boxes are not shown but recorded in myBoxes,
// where the error tests look them up.
class MainWindowLines : public SuiteTest
{
protected:
  void SetUp() override
  {
    SuiteTest::SetUp();
    // Registered after the base set-up, so the count covers only changes from here on. The lambda
    // holds this and must not outlive the fixture.
    MHyperShared::SetChangeHandler([this] { ++myChanges; });
  }
  void TearDown() override
  {
    // Removed before the base tear-down, so that nothing done there or in a later test calls into
    // a fixture that is gone.
    MHyperShared::SetChangeHandler(nullptr);
    WinSysColors::ResetSysColors();
    SuiteTest::TearDown();
  }

  static const MHyperShared::MainWindowLines& window() { return MHyperShared::mainWindow(); }

  // Whether the pending events ran during `step`: an event posted before it
  // has been delivered after it.
  static bool eventsRanDuring(const std::function<void()>& step)
  {
    // An application of its own for the step when the process has none yet,
    // gone again after it, so that later tests make theirs as they need.
    std::optional<QCoreApplication> application;
    if (!QCoreApplication::instance()) {
      // QCoreApplication takes argc by reference and keeps using argv, so all three are static and
      // outlive it.
      static int argc = 1;
      static char name[] = "tests";
      static char* argv[] = {name, nullptr};
      application.emplace(argc, argv);
    }
    bool delivered = false;
    {
      // Its block ends before `delivered` is read. An event still pending is dropped with its
      // receiver, so the lambda cannot run later on a local variable that no longer exists.
      QObject receiver;
      // The queued connection only posts the call; it runs when `step` processes events, not here.
      QMetaObject::invokeMethod(&receiver, [&delivered] { delivered = true; }, Qt::QueuedConnection);
      step();
    }
    return delivered;
  }

  // Calls of the change handler in this test; GoogleTest builds a new fixture for each test, so it
  // starts at zero.
  int myChanges = 0;
};

TEST_F(MainWindowLines, TheMessageListKeepsTheLastFortyLinesAndSelectsTheNewest)
{
  for (int n = 1; n <= 45; ++n)
    MHyperShared::AddMessageLine("line " + std::to_string(n));
  // Of 45 lines the oldest five are dropped, leaving 6 to 45; the selection is the zero-based
  // index of the last, 39.
  ASSERT_EQ(window().Messages.size(), 40u);
  EXPECT_EQ(window().Messages.front(), "line 6");
  EXPECT_EQ(window().Messages.back(), "line 45");
  EXPECT_EQ(window().SelectedMessage, 39);
  // One notification for each line added, with none extra for the five that were dropped.
  EXPECT_EQ(myChanges, 45);

  MHyperShared::AddMessageLine("A\r\nB");
  EXPECT_EQ(window().Messages.back(), "A \nB") << "carriage returns become blanks, line feeds stay";
  EXPECT_EQ(window().Messages.front(), "line 7");
}

TEST_F(MainWindowLines, TraceMessageTakesANumberOrATextAndZeroClears)
{
  struct Case
  {
    std::string message;
    Outils::Args arguments;
    std::string line;
  };
  // Each ¤ takes the next argument in turn, and arguments left over are appended after a blank,
  // which is where the final 5 and 12.5 come from. A number without a catalogue text is shown as
  // "Res #" and the number.
  const Case cases[] = {
      {"Plain ¤ and ¤", {3, "four", 5}, "Plain 3 and four 5"},
      {"116", {12.5}, "x = 12.5 m"},           // a text that reads as a number is a catalogue number
      {" 116 ", {12.5}, "x = 12.5 m"},         // blanks around it too
      {"116 m", {12.5}, "116 m 12.5"},         // not a number as a whole: a text
      {"1011", {4, "/a.ke2"}, "Section 4 not found in /a.ke2"}, // its line break made a blank
      {"9999", {}, "Res #9999"},
  };
  for (const Case& c : cases) {
    MHyperShared::TraceMessage(c.message, c.arguments);
    EXPECT_EQ(window().Messages.back(), c.line) << c.message;
  }
  MHyperShared::TraceMessage(116, {2});
  EXPECT_EQ(window().Messages.back(), "x = 2 m");
  // Six cases fill the indexes 0 to 5, so this seventh message is selected at 6.
  EXPECT_EQ(window().SelectedMessage, static_cast<int>(std::size(cases)));

  MHyperShared::TraceMessage(0);
  EXPECT_TRUE(window().Messages.empty());
  EXPECT_EQ(window().SelectedMessage, -1);
  // Puts a line in the list first, so that clearing it by the text "0" can be seen.
  MHyperShared::TraceMessage("x");
  MHyperShared::TraceMessage("0");
  EXPECT_TRUE(window().Messages.empty()) << "the text 0 is the number 0";
}

TEST_F(MainWindowLines, TheStatusLineShowsTheTextWithDotsAndPaintsIt)
{
  // The status is painted within the call: an event posted beforehand has been delivered by the
  // time SetStatusText returns.
  EXPECT_TRUE(eventsRanDuring([] { MHyperShared::SetStatusText("Renewal"); }));
  EXPECT_EQ(window().Status, "Renewal...");
  EXPECT_EQ(myChanges, 1);
  // The line is compared with the text itself, which lacks the dots: the
  // same text is set and painted again.
  EXPECT_TRUE(eventsRanDuring([] { MHyperShared::SetStatusText("Renewal"); }));
  EXPECT_EQ(window().Status, "Renewal...");
  EXPECT_EQ(myChanges, 2);

  EXPECT_TRUE(eventsRanDuring([] { MHyperShared::SetStatusText(""); }));
  EXPECT_EQ(window().Status, "");
  EXPECT_FALSE(eventsRanDuring([] { MHyperShared::SetStatusText(""); })) << "an empty line stays as it is";
  // Clearing the line was the third change; setting the empty text again neither notified nor
  // processed events.
  EXPECT_EQ(myChanges, 3);
}

TEST_F(MainWindowLines, WithTheSwitchOffNoStatusShowsButTheColourIsReset)
{
  const std::uint32_t buttonText = WinSysColors::GetSysColor(WinSysColors::ButtonText);
  EXPECT_EQ(window().StatusColour, buttonText);
  MHyperShared::SetStatusText("Local Criteria");
  // Changed after the status was set, so the stored colour is now out of date and the next call
  // shows whether it is refreshed.
  WinSysColors::SetSysColor(WinSysColors::ButtonText, WinSysColors::rgb(0, 0, 255));
  MHyperShared::SetStatusSwitch(false);
  MHyperShared::SetStatusText("Renewal");
  EXPECT_EQ(window().Status, "Local Criteria...");
  // The call with the switch off left the text alone but still took over the new button text
  // colour.
  EXPECT_EQ(window().StatusColour, WinSysColors::rgb(0, 0, 255));
  MHyperShared::SetStatusText("");
  EXPECT_EQ(window().Status, "Local Criteria...") << "not even cleared";

  MHyperShared::SetStatusSwitch(true);
  MHyperShared::SetStatusText("Renewal");
  EXPECT_EQ(window().Status, "Renewal...");
  MHyperShared::ResetMainWindow();
  EXPECT_TRUE(window().StatusSwitch);
  EXPECT_EQ(window().Status, "");
}

TEST_F(MainWindowLines, TheHintLineTakesANumberOrATextAndZeroClears)
{
  MHyperShared::ShowHint(116, {7});
  EXPECT_EQ(window().Hint, "x = 7 m");
  MHyperShared::ShowHint("Panel ¤", {3});
  EXPECT_EQ(window().Hint, "Panel 3");
  // Taken as a baseline, since only the repeated hint must leave the count unchanged.
  const int changes = myChanges;
  MHyperShared::ShowHint("Panel ¤", {3});
  EXPECT_EQ(myChanges, changes) << "the same hint is not set again";
  MHyperShared::ShowHint("116", {8});
  EXPECT_EQ(window().Hint, "x = 8 m");
  MHyperShared::ShowHint("0");
  EXPECT_EQ(window().Hint, "");
  MHyperShared::ShowHint("Frame");
  // Here the number 0 clears, where the text "0" did so above; "Frame" is set first so that there
  // is something to clear.
  MHyperShared::ShowHint(0);
  EXPECT_EQ(window().Hint, "");
  EXPECT_TRUE(window().Messages.empty()) << "hints stay out of the message list";
}

TEST_F(MainWindowLines, FormatResTellsCatalogueNumbersFromValues)
{
  // The argument's type decides: an int is looked up in the catalogue, while a long, a double or a
  // text stands for itself. TraceMessage and ShowHint differ in that they treat a text reading as
  // a number as a catalogue number.
  EXPECT_EQ(DLL_GrKesp::FormatRes(116, {12.5}), "x = 12.5 m");
  EXPECT_EQ(DLL_GrKesp::FormatRes(116L, {12.5}), "116 12.5") << "a long is a value";
  EXPECT_EQ(DLL_GrKesp::FormatRes(2.5, {1}), "2.5 1");
  EXPECT_EQ(DLL_GrKesp::FormatRes(std::string("116"), {12.5}), "116 12.5") << "a text is the text";
  EXPECT_EQ(DLL_GrKesp::FormatRes("¤ of ¤ ¤", {1, 2}), "1 of 2 ¤") << "a place without an argument stays";
  EXPECT_EQ(DLL_GrKesp::GetResString(108), "Res #108");
}

TEST_F(MainWindowLines, TextNumbersAreWholeTextsThatReadAsNumbers)
{
  struct Case
  {
    std::string text;
    std::optional<std::int32_t> number;
  };
  // Halves go to the even neighbour, so 2.5 gives 2 but 3.5 gives 4. Blanks around the number and
  // an exponent are accepted; a letter before or after it makes the whole text no number.
  const Case cases[] = {
      {"1011", 1011}, {"  42 ", 42}, {"-3", -3}, {"2.5", 2}, {"3.5", 4}, {"1E3", 1000},
      {"", std::nullopt}, {"  ", std::nullopt}, {"12a", std::nullopt}, {"a12", std::nullopt},
      {"99999999999", std::nullopt}, // beyond 32 bits
  };
  for (const Case& c : cases)
    EXPECT_EQ(DLL_GrKesp::TextNumber(c.text), c.number) << '"' << c.text << '"';
}

TEST_F(MainWindowLines, ShowErrorResListsWarnsAndTakesTheSplashAway)
{
  // Both flags are raised beforehand so that the checks show the call lowering them.
  SuiteProgram::state().SplashShown = true;
  SuiteProgram::state().WaitPointer = true;
  DLL_GrKesp::ShowErrorRes("1011", {4, "/ships/a.ke2"});
  EXPECT_FALSE(SuiteProgram::state().SplashShown);
  EXPECT_FALSE(SuiteProgram::state().WaitPointer) << "the default pointer is back";
  ASSERT_EQ(window().Messages.size(), 1u);
  EXPECT_EQ(window().Messages[0], "Section 4 not found in /ships/a.ke2") << "digits alone are a catalogue number";
  ASSERT_EQ(myBoxes.messages.size(), 1u);
  // The box receives the catalogue text with its carriage return, whereas the message list above
  // shows a blank in its place.
  EXPECT_EQ(myBoxes.messages[0].text, "Section 4 not found in\r/ships/a.ke2");
  EXPECT_EQ(myBoxes.messages[0].icon, WinPrompts::Icon::Exclamation);

  // A message that itself reads as a number is listed as it is, not looked
  // up again.
  DLL_GrKesp::ShowErrorRes("¤", {"116"});
  EXPECT_EQ(window().Messages.back(), "116");
  EXPECT_EQ(myBoxes.messages.back().text, "116");

  MHyperShared::CloseSplashAndWarn("Done");
  EXPECT_EQ(myBoxes.messages.back().text, "Done");
  EXPECT_EQ(window().Messages.size(), 2u) << "the warning alone is not listed";
}

TEST_F(MainWindowLines, StatusTextsByNumberKeepGoingWithoutACatalogueText)
{
  DLL_GrKesp::ShowStatusRes(616, {"Midship"});
  EXPECT_EQ(window().Status, "Compute Panels of Midship...");
  DLL_GrKesp::ShowStatusRes(9999);
  EXPECT_EQ(window().Status, "Status #9999...");
  // Replaces the counting handler with one that throws: both wrappers must keep the exception from
  // reaching their caller.
  MHyperShared::SetChangeHandler([] { throw TextException("no window"); });
  EXPECT_NO_THROW(DLL_GrKesp::ShowStatusRes(616, {"Aft"}));
  EXPECT_NO_THROW(DLL_GrKesp::ShowErrorRes(1011, {1, "x"}));
}
} // namespace
