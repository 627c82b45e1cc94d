#include "TracklogFixture.h"

#include <algorithm>
#include <stdexcept>

namespace
{
using AppendOp = int (ML_Tracklog::*)(const char*, bool);

struct SeverityCase
{
  AppendOp append;
  ML_MsgType type;
  int number;
};

const SeverityCase theSeverities[] = {
  {&ML_Tracklog::AppendHint, ML_MSG_HINT, 1},
  {&ML_Tracklog::AppendInfo, ML_MSG_INFO, 2},
  {&ML_Tracklog::AppendWarning, ML_MSG_WARNING, 3},
  {&ML_Tracklog::AppendError, ML_MSG_ERROR, 4},
  {&ML_Tracklog::AppendFatal, ML_MSG_FATAL, 5},
};
} // namespace

using ML_TracklogTest = TracklogFixture;

TEST_F(ML_TracklogTest, OneLoggerUntilReleasedThenAFreshOne)
{
  ML_Tracklog* first = ML_Tracklog::GetInstance();
  EXPECT_EQ(first, ML_Tracklog::GetInstance());

  recordOutput();
  first->AppendInfo("before release", false);
  ML_Tracklog::ReleaseInstance();

  ML_Tracklog::GetInstance()->AppendInfo("after release", false);
  EXPECT_EQ(output, (std::vector<ML_Message>{{ML_MSG_INFO, "before release"}}));
  EXPECT_EQ(logger()->History(), (std::vector<ML_Message>{{ML_MSG_INFO, "after release"}}));
}

TEST_F(ML_TracklogTest, EachAppendRecordsItsSeverityInCallOrder)
{
  recordOutput();
  std::vector<ML_Message> expected;
  for (const SeverityCase& c : theSeverities)
  {
    const std::string text = "message " + std::to_string(c.number);
    (logger()->*c.append)(text.c_str(), false);
    expected.push_back({c.type, text});
    EXPECT_EQ(static_cast<int>(c.type), c.number);
  }
  EXPECT_EQ(logger()->History(), expected);
  EXPECT_EQ(output, expected);
}

TEST_F(ML_TracklogTest, TextsAreNeverTreatedAsFormats)
{
  // Texts carry user names and file names, which may hold anything.
  const char* texts[] = {"%s", "%n%n%n%n", "user %s%s%s logged in", "100% done", "%d %lu %lf %x %p", "%%"};
  recordOutput();
  std::vector<ML_Message> expected;
  for (const char* text : texts)
  {
    logger()->AppendWarning(text, false);
    expected.push_back({ML_MSG_WARNING, text});
  }
  EXPECT_EQ(logger()->History(), expected);
  EXPECT_EQ(output, expected);
}

TEST_F(ML_TracklogTest, TextIsCopiedAndANullTextPostsAnEmptyMessage)
{
  recordOutput();
  std::string text = "first";
  logger()->AppendInfo(text.c_str(), false);
  text = "changed";
  logger()->AppendError(nullptr, false);
  EXPECT_EQ(logger()->History(), (std::vector<ML_Message>{{ML_MSG_INFO, "first"}, {ML_MSG_ERROR, ""}}));
  EXPECT_EQ(output, logger()->History());
}

TEST_F(ML_TracklogTest, MessagesWaitForTheFlushWhenAMessageInFunctionIsInstalled)
{
  recordOutput();
  std::vector<int> announced;
  logger()->SetMsgInFn([&](int pending) { announced.push_back(pending); });

  EXPECT_EQ(logger()->AppendInfo("a", false), 1);
  EXPECT_EQ(logger()->AppendWarning("b", false), 2);
  EXPECT_EQ(logger()->AppendError("c", false), 3);
  EXPECT_EQ(announced, (std::vector<int>{1, 2, 3}));
  EXPECT_TRUE(output.empty());
  EXPECT_EQ(logger()->History().size(), 3u);

  logger()->FlushAllMsgs();
  const std::vector<ML_Message> expected{{ML_MSG_INFO, "a"}, {ML_MSG_WARNING, "b"}, {ML_MSG_ERROR, "c"}};
  EXPECT_EQ(output, expected);

  logger()->FlushAllMsgs();
  EXPECT_EQ(output, expected) << "a message is delivered once";
}

TEST_F(ML_TracklogTest, AMessageInFunctionThatFlushesDeliversEachMessageAtOnce)
{
  recordOutput();
  logger()->SetMsgInFn([](int) { ML_Tracklog::GetInstance()->FlushAllMsgs(); });

  EXPECT_EQ(logger()->AppendInfo("one", false), 0);
  EXPECT_EQ(output, (std::vector<ML_Message>{{ML_MSG_INFO, "one"}}));
  EXPECT_EQ(logger()->AppendFatal("two", false), 0);
  EXPECT_EQ(output.size(), 2u);
}

TEST_F(ML_TracklogTest, PromptsOnlyTheEnabledSeverities)
{
  struct MaskCase
  {
    unsigned long mask;
    std::vector<ML_MsgType> prompted;
  };
  const MaskCase cases[] = {
    {0, {}},
    {16, {ML_MSG_FATAL}},
    {8 | 1, {ML_MSG_HINT, ML_MSG_ERROR}},
    {31, {ML_MSG_HINT, ML_MSG_INFO, ML_MSG_WARNING, ML_MSG_ERROR, ML_MSG_FATAL}},
  };
  for (const MaskCase& c : cases)
  {
    ML_Tracklog::ReleaseInstance();
    output.clear();
    recordOutput();
    std::vector<ML_MsgType> prompted;
    logger()->SetPromptFn([&](ML_MsgType type, const char* text) {
      prompted.push_back(type);
      EXPECT_EQ(std::string(text), "text " + std::to_string(type));
    });
    logger()->SetEnabledPrompts(c.mask);
    for (const SeverityCase& s : theSeverities)
      (logger()->*s.append)(("text " + std::to_string(s.number)).c_str(), false);

    EXPECT_EQ(prompted, c.prompted) << "mask " << c.mask;
    EXPECT_EQ(output.size(), 5u) << "the output function receives every message";
  }
}

TEST_F(ML_TracklogTest, PromptsNothingBeforeTheMaskIsSet)
{
  int prompts = 0;
  logger()->SetPromptFn([&](ML_MsgType, const char*) { ++prompts; });
  logger()->AppendFatal("fatal", false);
  EXPECT_EQ(prompts, 0);
}

TEST_F(ML_TracklogTest, MessagesPostedWhileDeliveringKeepTheirOrder)
{
  // The application's functions may post while showing a message (a modal
  // prompt runs events); that must neither recurse nor reorder.
  logger()->SetMsgInFn([](int) { ML_Tracklog::GetInstance()->FlushAllMsgs(); });
  int depth = 0;
  int deepest = 0;
  logger()->SetOutputFn([&](ML_MsgType type, const char* text) {
    ++depth;
    deepest = std::max(deepest, depth);
    output.push_back({type, text});
    if (std::string(text) == "first")
      ML_Tracklog::GetInstance()->AppendHint("posted while delivering", false);
    --depth;
  });

  logger()->AppendInfo("first", false);
  logger()->AppendInfo("second", false);

  const std::vector<ML_Message> expected{
    {ML_MSG_INFO, "first"}, {ML_MSG_HINT, "posted while delivering"}, {ML_MSG_INFO, "second"}};
  EXPECT_EQ(output, expected);
  EXPECT_EQ(logger()->History(), expected);
  EXPECT_EQ(deepest, 1);
}

TEST_F(ML_TracklogTest, AFailingOutputFunctionDoesNotStopLaterDeliveries)
{
  bool fail = true;
  logger()->SetOutputFn([&](ML_MsgType type, const char* text) {
    if (fail)
      throw std::runtime_error("window gone");
    output.push_back({type, text});
  });
  EXPECT_THROW(logger()->AppendError("lost", false), std::runtime_error);

  fail = false;
  logger()->AppendError("shown", false);
  EXPECT_EQ(output, (std::vector<ML_Message>{{ML_MSG_ERROR, "shown"}}));
}

TEST_F(ML_TracklogTest, HistoryKeepsTheLatestMessagesAndCanBeCleared)
{
  const std::size_t extra = 5;
  for (std::size_t i = 0; i < ML_Tracklog::HistoryLimit + extra; ++i)
    logger()->AppendInfo(std::to_string(i).c_str(), false);

  const std::vector<ML_Message> history = logger()->History();
  ASSERT_EQ(history.size(), ML_Tracklog::HistoryLimit);
  EXPECT_EQ(history.front().text, std::to_string(extra));
  EXPECT_EQ(history.back().text, std::to_string(ML_Tracklog::HistoryLimit + extra - 1));

  logger()->ClearHistory();
  EXPECT_TRUE(logger()->History().empty());
  logger()->AppendWarning("after clearing", false);
  EXPECT_EQ(logger()->History(), (std::vector<ML_Message>{{ML_MSG_WARNING, "after clearing"}}));
}
