// The shared start and end of a suite program: its identity and decimal
// point, the real boxes only where no script answers, an end asked for
// before the event loop or while it runs.

#include "OffscreenApplication.h"
#include "SuiteProgram.h"
#include "SuiteStart.h"
#include "WinPrompts.h"

#include <QTimer>
#include <clocale>
#include <cstring>
#include <gtest/gtest.h>

namespace {
class SuiteStartTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    ensureApplication();
    SuiteProgram::state() = {};
  }
  void TearDown() override { SuiteStart::Finish(); }
};

TEST_F(SuiteStartTest, BeginGivesTheIdentityThePointAndTheRealBoxes)
{
  SuiteStart::Begin({"Septin", 2, 0, 14, 0}, [] { return nullptr; });
  EXPECT_EQ(SuiteProgram::state().Title, "Septin");
  EXPECT_EQ(SuiteProgram::state().Major, 2);
  EXPECT_EQ(SuiteProgram::state().Revision, 14);
  EXPECT_STREQ(std::localeconv()->decimal_point, ".");
  EXPECT_TRUE(WinPrompts::installed()) << "the program's own boxes";
  SuiteStart::Finish();
  EXPECT_FALSE(WinPrompts::installed()) << "given back at the end";
}

TEST_F(SuiteStartTest, AScriptInPlaceKeepsAnsweringTheBoxes)
{
  WinPrompts::ScriptedPrompts script;
  SuiteStart::Begin({"KespIn2000", 6, 1, 207, 1}, [] { return nullptr; });
  EXPECT_EQ(WinPrompts::handler(), &script);
  SuiteStart::Finish();
  EXPECT_EQ(WinPrompts::handler(), &script) << "the end does not take the script away";
}

TEST_F(SuiteStartTest, AnEndBeforeTheLoopSkipsItWithTheStatus)
{
  SuiteStart::Begin({"KespIn2000", 6, 1, 207, 1}, [] { return nullptr; });
  EXPECT_FALSE(SuiteStart::Ended());
  SuiteProgram::EndProgram();
  EXPECT_TRUE(SuiteStart::Ended());
  EXPECT_EQ(SuiteStart::EndStatus(), 1) << "a shared check ends with the program's check status";
  EXPECT_EQ(SuiteStart::Exec(), 1) << "no loop is run after the end";
}

TEST_F(SuiteStartTest, AnEndInsideTheLoopQuitsItAndLeavesLaterDialogsWorking)
{
  SuiteStart::Begin({"Daririv", 1, 0, 0, 0}, [] { return nullptr; });
  QTimer::singleShot(0, [] { SuiteStart::RequestEnd(3); });
  EXPECT_EQ(SuiteStart::Exec(), 3);
  EXPECT_TRUE(SuiteStart::Ended());
  // A nested loop after the end still runs until told to stop.
  QEventLoop loop;
  bool ran = false;
  QTimer::singleShot(0, [&] {
    ran = true;
    loop.quit();
  });
  loop.exec();
  EXPECT_TRUE(ran);
}
} // namespace
