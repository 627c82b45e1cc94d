/*
 * Throws exceptions of several kinds, and a floating-point trap, out of an event handler and
 * checks how the application absorbs them. Each table row pairs a failure with the severity and
 * text to be logged and the box to be shown, if there is one. The parameterized test sends one
 * event to a receiver that fails that way, then reads the message history, the message window, the
 * prompts and the cursor. A last test covers an event without a receiver.
 */
#include "GuiTextException.h"
#include "ShellTest.h"
#include "TextException.h"
#include "WSP_ComputeScope.h"
#include "__mlException.h"

#include <QEvent>
#include <functional>
#include <stdexcept>

namespace {
// A receiver whose handling of any event fails as told.
class FailingReceiver : public QObject
{
public:
  explicit FailingReceiver(std::function<void()> failure) : myFailure(std::move(failure)) {}
  bool event(QEvent*) override
  {
    // When the callable returns normally the event counts as handled; the healthy receiver below
    // uses an empty one for that.
    myFailure();
    return true;
  }

private:
  std::function<void()> myFailure;
};

volatile double divisorZero = 0.0;
volatile double quotientSink = 0.0;

struct FailureCase
{
  const char* name;
  std::function<void()> failure;
  int loggedType;         // severity of the message window's row
  std::string loggedText; // its text
  const char* boxTitle;   // the critical box shown, or null
};

// Lets GoogleTest print a case by its name instead of its raw bytes.
std::ostream& operator<<(std::ostream& out, const FailureCase& failure)
{
  return out << failure.name;
}
} // namespace

class EventFailures : public ShellTest, public ::testing::WithParamInterface<FailureCase>
{
};

TEST_P(EventFailures, AreShownAndPostedAndTheProgramGoesOn)
{
  const FailureCase& failure = GetParam();
  // Emptied first, so that the last message can only come from this failure.
  ML_Tracklog::GetInstance()->ClearHistory();
  FailingReceiver receiver(failure.failure);
  QApplication::setOverrideCursor(Qt::WaitCursor); // the failing command's wait cursor
  QEvent event(QEvent::User);

  // The exception must not leave sendEvent(), and the event still counts as handled.
  EXPECT_TRUE(QApplication::sendEvent(&receiver, &event));

  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  ASSERT_FALSE(ML_Tracklog::GetInstance()->History().empty());
  const ML_Message last = ML_Tracklog::GetInstance()->History().back();
  EXPECT_EQ(last.type, failure.loggedType);
  EXPECT_EQ(last.text, failure.loggedText);
  ASSERT_FALSE(messageRows().empty());
  EXPECT_EQ(messageRows().back().second, failure.loggedText);
  const std::vector<WinPrompts::Message>& boxes = prompts.messages;
  if (failure.boxTitle == nullptr) {
    // Failures without a box title are only logged; a prompt here would interrupt the user.
    EXPECT_TRUE(boxes.empty());
  } else {
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, failure.boxTitle);
    EXPECT_EQ(boxes[0].icon, WinPrompts::Icon::Critical);
  }
  // The application still delivers events.
  FailingReceiver healthy([] {});
  EXPECT_TRUE(QApplication::sendEvent(&healthy, &event));
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, EventFailures,
    ::testing::Values(
        FailureCase{"model", [] { throw TextException("No results found in SM_Tech_Panel::results"); }, 4,
                    "DML Exception: No results found in SM_Tech_Panel::results", "DML Exception"},
        FailureCase{"window", [] { throw GuiTextException("Unexpected empty path passed to a color scale"); }, 4,
                    "GUI Exception: Unexpected empty path passed to a color scale", "GUI Exception"},
        FailureCase{"loggerError", [] { throw ML::__mlException<ML::__mlError>() << "Invalid fragment"; }, 4, "Invalid fragment", nullptr},
        FailureCase{"loggerWarning", [] { throw ML::__mlException<ML::__mlWarning>() << "History is empty"; }, 3, "History is empty",
                    nullptr},
        // Fatal errors are prompted (the program's prompt mask).
        FailureCase{"loggerFatal", [] { throw ML::__mlException<ML::__mlFatal>() << "Unable to decode action from WSP_Toolbar: x"; }, 5,
                    "Unable to decode action from WSP_Toolbar: x", "Fatal Error"},
        FailureCase{"standard", [] { throw std::length_error("vector::reserve"); }, 4, "Unexpected failure in a command: vector::reserve",
                    nullptr},
        FailureCase{"trap",
                    [] {
                      // Plain floating-point division by zero gives infinity and goes on; this
                      // case expects it to trap while the scope object lives, so the division must
                      // stay inside the same block.
                      WSP_ComputeScope computing;
                      quotientSink = 1.0 / divisorZero;
                    },
                    4, "Processor fault in a command: FLT_DIVIDE_BY_ZERO", nullptr},
        FailureCase{"other", [] { throw 42; }, 4, "Unexpected failure in a command of unknown kind", nullptr}),
    [](const ::testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.name); });

TEST(GuiController, NullReceiverIsNotHandled)
{
  // A plain TEST has no fixture to create the application, so it is done here.
  ensureShellApplication();
  QEvent event(QEvent::User);
  EXPECT_FALSE(QApplication::instance()->notify(nullptr, &event));
}
