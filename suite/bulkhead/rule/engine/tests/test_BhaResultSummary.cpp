// The summary of a run's results, the message recorder behind it and the
// test driver's arguments.

#include "BhaResultSummary.h"
#include "MHyperShared.h"
#include "SeptruleRunner.h"

#include <clocale>
#include <gtest/gtest.h>
#include <locale>
#include <sstream>

using namespace Septrule;

namespace {
bool contains(const std::string& text, const std::string& part)
{
  return text.find(part) != std::string::npos;
}

// One chosen bulkhead with a strake of one EPP and one load, and a stiffener
// of one span; a second bulkhead not chosen.
struct HandMade
{
  // Lists are counted from 1, so each starts with a blank element. An index has to mean the same
  // in both records: Bulkheads[1] is "Fr 129" in bha and holds its values in results.
  BhaRecord bha;
  BhaResults results;

  HandMade()
  {
    bha.Name = "Hold 5";
    bha.Bulkheads.resize(3);
    bha.Bulkheads[1].Name = "Fr 129";
    bha.Bulkheads[2].Name = "Fr 150";
    BhaRunOptions& run = results.Run;
    run.Compute[1] = run.Compute[2] = true;
    run.Chosen = {false, true, false};
    results.Bulkheads.resize(3);
    BhaBulkheadResult& r = results.Bulkheads[1];
    // A load of an EPP finds its name by position: Loads[1] below is printed with the text "FLOOD
    // 1" of LoadCases[1].
    r.LoadCases = {BhaLoadCase{}, BhaLoadCase{1, 0, "FLOOD 1"}};
    BhaStrakeResult strake;
    strake.Done = true;
    strake.Band = 1;
    strake.StrakeNo = 1;
    strake.CorrMax = 2.0f;
    strake.TLoad = 1.8313f;
    strake.GovEpp = 1;
    BhaEppResult epp;
    epp.CellY = 1;
    epp.CellZ = 2;
    epp.TLoad = 1.8313f;
    epp.Loads = {BhaEppLoad{}, BhaEppLoad{0.0f, 1.8313f, 9.4176f, 9.4176f}};
    strake.Epp = {BhaEppResult{}, epp};
    r.Strakes = {BhaStrakeResult{}, strake};
    BhaStiffenerResult stiffener;
    stiffener.NbSpan = 1;
    BhaSpanResult span;
    span.Span = 3.0f;
    span.Spacing = 0.4f;
    span.WReq = 28.21f;
    span.WRatio = 1e38f;
    BhaSpanLoad load;
    load.Point[1].Moment = -5.792f;
    span.Loads = {BhaSpanLoad{}, load};
    stiffener.Spans = {BhaSpanResult{}, span};
    r.Stiffeners = {BhaStiffenerResult{}, stiffener};
  }

  std::string print(const std::vector<std::string>& messages = {}) const
  {
    std::ostringstream out;
    BhaResultSummary::Print(out, bha, results, messages);
    return out.str();
  }
};
} // namespace

TEST(BhaResultSummary, NumberIsFixedWithAPointAndNoNegativeZero)
{
  struct Case
  {
    double value;
    int decimals;
    const char* text;
  };
  // Rounding -0.0001 to three decimals would leave "-0.000", so the sign has to go. 1e38, the mark
  // of a zero divisor, switches to exponent form instead of 39 digits.
  const Case cases[] = {{1.8313, 3, "1.831"}, {28.205, 1, "28.2"}, {-5.792, 2, "-5.79"}, {-0.0001, 3, "0.000"},
                        {0.0, 0, "0"},        {1e38, 3, "1.000e+38"}, {2.0, 2, "2.00"}};
  for (const Case& c : cases)
    EXPECT_EQ(BhaResultSummary::Number(c.value, c.decimals), c.text) << c.value;
}

TEST(BhaResultSummary, NumbersKeepTheirPointInAnotherLocale)
{
  // A desktop language with a decimal comma must not reach the summary.
  const std::string before = std::setlocale(LC_ALL, nullptr);
  const bool german = std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr;
  const std::string text = HandMade().print();
  // Restored before the skip, which leaves the test at once; the locale belongs to the whole
  // process and would otherwise reach later tests.
  std::setlocale(LC_ALL, before.c_str());
  if (!german)
    GTEST_SKIP() << "no German locale on this machine";
  EXPECT_TRUE(contains(text, "TLoad 1.831")) << text;
}

TEST(BhaResultSummary, PrintsEveryResultOfTheChosenBulkheads)
{
  const std::string text = HandMade().print({"Bulkhead 1 Fr 129: stiffener 3 not calculated"});
  EXPECT_TRUE(contains(text, "Bulkhead 1 \"Fr 129\"\n")) << text;
  EXPECT_TRUE(contains(text, "Bulkhead 2 \"Fr 150\": not chosen")) << text;
  EXPECT_TRUE(contains(text, "strake 1 (band 1, strake 1): Done yes, CorrMax 2.00")) << text;
  EXPECT_TRUE(contains(text, "EPP 1: cell (1, 2)")) << text;
  EXPECT_TRUE(contains(text, "load 1 a FLOOD 1: Ps 9.418, Pw 9.418, TReq 1.831")) << text;
  EXPECT_TRUE(contains(text, "span 1: Span 3.000 m, Spacing 0.400 m")) << text;
  EXPECT_TRUE(contains(text, "WReq 28.21")) << text;
  EXPECT_TRUE(contains(text, "WRatio 1.000e+38")) << "a zero divisor reads as such: " << text;
  // One moment for each of three points; the fixture sets the first and the others stay at 0.
  EXPECT_TRUE(contains(text, "M -5.792/0.000/0.000")) << text;
  EXPECT_TRUE(contains(text, "Messages: 1\n  Bulkhead 1 Fr 129: stiffener 3 not calculated\n")) << text;
  EXPECT_FALSE(contains(text, "Renewal")) << "not asked for";
}

TEST(BhaResultSummary, PrintsOnlyWhatTheRunComputed)
{
  HandMade made;
  // Compute[1] switches the strakes section, Compute[2] the stiffeners and Compute[3] the renewal.
  // TRen is stored in the strake but printed under renewal, so it must appear although the strakes
  // section is off.
  made.results.Run.Compute[1] = false;
  made.results.Run.Compute[3] = true;
  made.results.Bulkheads[1].Strakes[1].TRen = 9.5f;
  const std::string text = made.print();
  EXPECT_FALSE(contains(text, "Strakes (mm)")) << text;
  EXPECT_TRUE(contains(text, "Ordinary stiffeners")) << text;
  EXPECT_TRUE(contains(text, "Renewal (mm, cm3)")) << text;
  EXPECT_TRUE(contains(text, "TRen 9.500")) << text;
  EXPECT_TRUE(contains(text, "Messages: 0\n")) << text;
}

TEST(MessageRecorder, KeepsEveryMessagePastTheListsLength)
{
  // The message list is shared by the whole process, so it is emptied here and again at the end to
  // keep tests independent.
  MHyperShared::ResetMainWindow();
  MHyperShared::AddMessageLine("before");
  std::vector<std::string> expected;
  {
    MessageRecorder recorder;
    std::vector<std::string> statuses;
    recorder.setStatusObserver([&](const std::string& status) { statuses.push_back(status); });
    for (std::size_t i = 0; i < MHyperShared::MaxMessageLines + 5; ++i) {
      // The texts repeat every seven messages, so a recorder that recognised messages by their
      // text would drop some. Five more than MaxMessageLines are sent, past what the list can
      // hold.
      expected.push_back("message " + std::to_string(i % 7));
      MHyperShared::AddMessageLine(expected.back());
    }
    // A status text gets "..." added, but an empty one, which clears the status, is passed on
    // empty.
    MHyperShared::SetStatusText("Strakes scantling");
    MHyperShared::SetStatusText("");
    EXPECT_EQ(recorder.messages(), expected) << "none lost, none twice, nothing from before";
    EXPECT_EQ(statuses, (std::vector<std::string>{"Strakes scantling...", ""}));
  }
  // The recorder and the observer's vector are gone by now, so this message must not reach them.
  MHyperShared::AddMessageLine("after");
  MHyperShared::ResetMainWindow();
}

TEST(SeptruleRunner, ParsesItsArguments)
{
  SeptruleRunner::Arguments a;
  std::string error;
  // The database and the item are told apart by position, the options by name; --bulkheads takes a
  // comma-separated list.
  ASSERT_TRUE(SeptruleRunner::Parse({"/mil", "db.ke2", "4", "--bulkheads", "1,3", "--no-stiff", "--loadcase", "2", "--trace", "/tmp/t"},
                                    a, error))
      << error;
  EXPECT_TRUE(a.Military);
  EXPECT_EQ(a.Database, "db.ke2");
  EXPECT_EQ(a.Item, 4);
  EXPECT_EQ(a.Bulkheads, (std::vector<int>{1, 3}));
  EXPECT_TRUE(a.Plate);
  EXPECT_FALSE(a.Stiffeners);
  EXPECT_EQ(a.LoadCase, 2);
  EXPECT_EQ(a.TraceFolder, "/tmp/t");

  // The same Arguments object is used again: the bulkheads 1 and 3 of the first call have to be
  // gone, since an empty list stands for all of them.
  ASSERT_TRUE(SeptruleRunner::Parse({"db.ke2", "5", "--asbuilt", "4", "--full", "--vodu", "--no-plate", "--renewal"}, a, error)) << error;
  EXPECT_EQ(a.AsBuilt, 4);
  EXPECT_TRUE(a.Full);
  EXPECT_TRUE(a.Vodu);
  EXPECT_FALSE(a.Plate);
  EXPECT_TRUE(a.Renewal);
  EXPECT_TRUE(a.Bulkheads.empty()) << "all bulkheads";
}

TEST(SeptruleRunner, RefusesArgumentsItCannotTake)
{
  // The refusals cover missing, zero or non-numeric items, a surplus argument, lists with an empty
  // or zero entry, load cases 6 and -1, options without their value and unknown options. --asbuilt
  // and --full are each refused alone here, while the test above takes them together.
  const std::vector<std::vector<std::string>> refused = {
      {},
      {"db.ke2"},
      {"db.ke2", "0"},
      {"db.ke2", "x"},
      {"db.ke2", "4", "5"},
      {"db.ke2", "4", "--bulkheads"},
      {"db.ke2", "4", "--bulkheads", "1,,2"},
      {"db.ke2", "4", "--bulkheads", "0"},
      {"db.ke2", "4", "--loadcase", "6"},
      {"db.ke2", "4", "--loadcase", "-1"},
      {"db.ke2", "4", "--asbuilt", "3"},
      {"db.ke2", "4", "--full"},
      {"db.ke2", "4", "--trace"},
      {"db.ke2", "4", "--fast"},
      {"/KVB", "db.ke2", "4"},
  };
  for (const auto& args : refused) {
    // Fresh for every case, so that a text found in error comes from this call.
    SeptruleRunner::Arguments a;
    std::string error;
    EXPECT_FALSE(SeptruleRunner::Parse(args, a, error)) << ::testing::PrintToString(args);
    EXPECT_FALSE(error.empty());
  }
}
