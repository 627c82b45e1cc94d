// The trace files: their blocks to the character, the first block of the
// program's life starting a file afresh, and a folder that cannot be written.

#include "FiBhaResult.h"
#include "MHyperShared.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

using namespace Septrule;

namespace {

// Each test starts with no trace folder, no counted blocks and a fresh main window. SetUp does not
// create the folder, so a test that writes a block also checks that the writer makes it.
class FiBhaResultTest : public ::testing::Test
{
protected:
  // The process number keeps test programs that run at the same time out of each other's folder.
  // The value is worked out when the fixture is built, so a later change of TMPDIR inside a test
  // does not move it.
  std::string folder = std::filesystem::temp_directory_path() / ("fibha-" + std::to_string(::getpid()));

  void SetUp() override
  {
    std::filesystem::remove_all(folder);
    FiBhaResult::SetTraceFolder(folder);
    // Without this reset only the first test of the process would get a file with a date line, and
    // body() would fail in the later ones.
    FiBhaResult::ResetTraceCounters();
    MHyperShared::ResetMainWindow();
  }
  void TearDown() override
  {
    std::filesystem::remove_all(folder);
    FiBhaResult::SetTraceFolder("");
    FiBhaResult::ResetTraceCounters();
  }

  // Binary mode keeps each "\r\n" as written, so the expected texts can be compared to the byte. A
  // missing file reads as an empty text.
  std::string read(const char* name) const
  {
    std::ifstream in(folder + "/" + name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
  // The file without its date line.
  std::string body(const char* name) const
  {
    // rfind with position 0 can match only at the very start, so it serves as a "begins with"
    // check. It is an EXPECT because an ASSERT cannot be used in a function that returns a value.
    const std::string text = read(name);
    EXPECT_EQ(text.rfind("Date :", 0), 0u) << text;
    const std::size_t end = text.find("\r\n");
    return end == std::string::npos ? text : text.substr(end + 2);
  }
};

std::vector<BhaLoadCase> traceCases()
{
  // Element 0 is a filler, since loads count from 1. The expected blocks below show the number
  // pairs as text: 1, 0 gives "a", 3, 2 gives "c-" and 1, 1 gives "a1".
  return {BhaLoadCase{}, BhaLoadCase{1, 0, "FLOOD 1"}, BhaLoadCase{3, 2, "LIQ 2"}, BhaLoadCase{1, 1, "Impact 1 of a long tank"}};
}

BhaEppResult traceEpp(int loads)
{
  BhaEppResult epp;
  epp.Loads.resize(1);
  // Load i carries i times 9.4176, so rows can be told apart: load 1 prints as 9.418 and load 2 as
  // 18.835. With loads = 0 the list holds its unused element alone.
  for (int i = 1; i <= loads; ++i) {
    BhaEppLoad load;
    load.Ps = 9.4176f * static_cast<float>(i);
    load.Pw = -2.5f;
    load.TReq = 1.8315f;
    epp.Loads.push_back(load);
  }
  epp.NbLoads = static_cast<std::int16_t>(loads);
  return epp;
}

BhaStiffenerResult traceStiffener(int loads)
{
  BhaStiffenerResult s;
  s.NbSpan = 2;
  s.Spans.resize(3);
  for (int j = 1; j <= 2; ++j) {
    BhaSpanResult& span = s.Spans[static_cast<std::size_t>(j)];
    span.Spacing = 0.85f;
    span.Span = 3.0f;
    span.Loads.resize(static_cast<std::size_t>(loads) + 1);
    for (int i = 1; i <= loads; ++i) {
      BhaSpanLoad& l = span.Loads[static_cast<std::size_t>(i)];
      l.Point[1].Ps = 9.4176f;
      l.Point[1].Pw = 9.4176f;
      // The values around the governing ones are decoys. GovW = 2 must pick the third entry,
      // 25.642 for span 1 and 51.284 for span 2, and GovA = 1 must pick 4.5; a wrong index would
      // print 1.000, 3.000 or 1.250 instead.
      l.WReq = {0.0f, 1.0f, 25.642f * static_cast<float>(j), 3.0f};
      l.GovW = 2;
      l.AReq = {0.0f, 4.5f, 1.25f};
      l.GovA = 1;
    }
  }
  s.NbLoads = static_cast<std::int16_t>(loads);
  return s;
}

} // namespace

TEST_F(FiBhaResultTest, EppBlockLinesAndColumns)
{
  // The columns start at characters 0, 11, 23, 35 and 47, and each value is padded to the start of
  // the next one.
  FiBhaResult::WriteEppTrace(1, 2, 3, traceEpp(2), 0.85f, 3.5f, traceCases());
  EXPECT_EQ(body(FiBhaResult::EppTraceName), "\r\n"
                                             "Bulkhead : 1 \tStrake : 2 \tE.P.P. : 3 \tSpac :0.850\tSpan : 3.5 \r\n"
                                             "Ps         Pw          Type        NCase       TWLoad\r\n"
                                             "9.418      -2.500      FLOOD 1     a           1.832\r\n"
                                             "18.835     -2.500      LIQ 2       c-          1.832\r\n"
                                             "\r\n");
}

TEST_F(FiBhaResultTest, EppWithoutLoadsAndAWideOrigin)
{
  // Without loads the block keeps its title and closing blank line but drops the column headings.
  FiBhaResult::WriteEppTrace(1, 1, 1, traceEpp(0), 0.4f, 3.0f, traceCases());
  EXPECT_EQ(body(FiBhaResult::EppTraceName), "\r\nBulkhead : 1 \tStrake : 1 \tE.P.P. : 1 \tSpac :0.400\tSpan : 3 \r\n\r\n");

  // An origin wider than its column pushes the load name to the next line,
  // at its own column.
  FiBhaResult::ResetTraceCounters();
  // The block's single load reads entry 1, which takes over the long name here. That name has 23
  // characters and starts at column 23, so it ends at 46, past column 35 where the load name
  // belongs.
  std::vector<BhaLoadCase> cases = traceCases();
  cases[1] = cases[3];
  FiBhaResult::WriteEppTrace(1, 1, 1, traceEpp(1), 0.4f, 3.0f, cases);
  const std::string text = body(FiBhaResult::EppTraceName);
  EXPECT_NE(text.find("9.418      -2.500      Impact 1 of a long tank\r\n"
                      "                                   a1          1.832\r\n"),
            std::string::npos)
      << text;
}

TEST_F(FiBhaResultTest, StiffenerBlockPerSpanAndNoTableForOneLoad)
{
  FiBhaResult::WriteStiffenerTrace(2, 7, traceStiffener(2), traceCases());
  const std::string text = body(FiBhaResult::StiffenerTraceName);
  // The degree sign is the single Latin-1 byte b0, and the space after it ends the hex escape.
  // Each span block opens and closes with a blank line, hence the two in a row between spans.
  const std::string expected = "\r\n"
                               "Bulkhead : 2 \tStiff : 7 Span n\xb0 :  1  spac =  .85  span =  3 \r\n"
                               "Ps         Pw          Type        NCase       WLoad       ALoad\r\n"
                               "9.418      9.418       FLOOD 1     a           25.642      4.500\r\n"
                               "9.418      9.418       LIQ 2       c-          25.642      4.500\r\n"
                               "\r\n"
                               "\r\n"
                               "Bulkhead : 2 \tStiff : 7 Span n\xb0 :  2  spac =  .85  span =  3 \r\n"
                               "Ps         Pw          Type        NCase       WLoad       ALoad\r\n"
                               "9.418      9.418       FLOOD 1     a           51.284      4.500\r\n"
                               "9.418      9.418       LIQ 2       c-          51.284      4.500\r\n"
                               "\r\n";
  EXPECT_EQ(text, expected);

  // One load: the span lines only.
  FiBhaResult::ResetTraceCounters();
  // The table of a stiffener needs more than one load, unlike the E.P.P. block, which prints its
  // table for a single load as well.
  FiBhaResult::WriteStiffenerTrace(2, 7, traceStiffener(1), traceCases());
  EXPECT_EQ(body(FiBhaResult::StiffenerTraceName), "\r\nBulkhead : 2 \tStiff : 7 Span n\xb0 :  1  spac =  .85  span =  3 \r\n\r\n"
                                                   "\r\nBulkhead : 2 \tStiff : 7 Span n\xb0 :  2  spac =  .85  span =  3 \r\n\r\n");
}

TEST_F(FiBhaResultTest, FirstBlockOfTheProgramStartsTheFileLaterOnesAppend)
{
  {
    // SetUp removed the folder, so it is made here to hold the old file. The inner scope closes
    // that file, and so flushes it, before the first block is written.
    std::filesystem::create_directories(folder);
    std::ofstream old(folder + "/" + FiBhaResult::EppTraceName);
    old << "an earlier program's trace\r\n";
  }
  FiBhaResult::WriteEppTrace(1, 1, 1, traceEpp(0), 0.4f, 3.0f, traceCases());
  FiBhaResult::WriteEppTrace(1, 1, 2, traceEpp(0), 0.4f, 3.0f, traceCases());
  // A second calculation of the same program appends without a date line.
  FiBhaResult::BeginTraceRun();
  FiBhaResult::WriteEppTrace(1, 1, 3, traceEpp(0), 0.4f, 3.0f, traceCases());
  std::string text = read(FiBhaResult::EppTraceName);
  EXPECT_EQ(text.find("earlier"), std::string::npos);
  EXPECT_EQ(text.rfind("Date :", 0), 0u);
  // The search starts at index 1 to step over the date line found at 0; a hit would be a second
  // one.
  EXPECT_EQ(text.find("Date :", 1), std::string::npos) << "one date line";
  EXPECT_NE(text.find("E.P.P. : 3 "), std::string::npos);
  EXPECT_LT(text.find("E.P.P. : 1 "), text.find("E.P.P. : 2 "));
  // The stiffener file is started by its own first block.
  EXPECT_FALSE(std::filesystem::exists(folder + "/" + FiBhaResult::StiffenerTraceName));
  FiBhaResult::WriteStiffenerTrace(1, 1, traceStiffener(0), traceCases());
  EXPECT_EQ(read(FiBhaResult::StiffenerTraceName).rfind("Date :", 0), 0u);
  // The next start of the program starts them afresh.
  FiBhaResult::ResetTraceCounters();
  FiBhaResult::WriteEppTrace(4, 1, 1, traceEpp(0), 0.4f, 3.0f, traceCases());
  text = read(FiBhaResult::EppTraceName);
  EXPECT_EQ(text.find("E.P.P. : 3 "), std::string::npos);
  EXPECT_NE(text.find("Bulkhead : 4 "), std::string::npos);
}

TEST_F(FiBhaResultTest, FolderMadeForTheUserAlone)
{
  // Two missing levels below the test folder show that the writer creates the whole path.
  const std::string nested = folder + "/run/traces";
  FiBhaResult::SetTraceFolder(nested);
  EXPECT_EQ(FiBhaResult::TraceFolder(), nested + "/");
  FiBhaResult::WriteEppTrace(1, 1, 1, traceEpp(0), 0.4f, 3.0f, traceCases());
  struct stat info
  {
  };
  ASSERT_EQ(::stat(nested.c_str(), &info), 0);
  // The mask drops the file type bits. With a usual umask of 022 a plainly created folder would
  // show 0755 here.
  EXPECT_EQ(info.st_mode & 0777, 0700u);
  EXPECT_TRUE(std::filesystem::exists(nested + "/" + FiBhaResult::EppTraceName));
  EXPECT_TRUE(MHyperShared::mainWindow().Messages.empty());
}

TEST_F(FiBhaResultTest, UnwritableFileIsReportedOncePerRunAndTheRunGoesOn)
{
  std::filesystem::create_directories(folder);
  {
    // A folder cannot be created below a regular file whoever runs the test, whereas removed write
    // permission would not stop root.
    std::ofstream blocker(folder + "/file");
  }
  FiBhaResult::SetTraceFolder(folder + "/file/sub"); // a folder below a file
  for (int e = 1; e <= 3; ++e)
    FiBhaResult::WriteEppTrace(1, 1, e, traceEpp(1), 0.4f, 3.0f, traceCases());
  FiBhaResult::WriteStiffenerTrace(1, 1, traceStiffener(2), traceCases());
  // Three failed E.P.P. blocks and one failed stiffener block give two messages, one for each file
  // name. It is an ASSERT because the next lines index the list.
  ASSERT_EQ(MHyperShared::mainWindow().Messages.size(), 2u) << "one for each file";
  EXPECT_NE(MHyperShared::mainWindow().Messages[0].find(FiBhaResult::EppTraceName), std::string::npos);
  EXPECT_NE(MHyperShared::mainWindow().Messages[1].find(FiBhaResult::StiffenerTraceName), std::string::npos);
  FiBhaResult::BeginTraceRun();
  FiBhaResult::WriteEppTrace(1, 1, 1, traceEpp(1), 0.4f, 3.0f, traceCases());
  EXPECT_EQ(MHyperShared::mainWindow().Messages.size(), 3u) << "told again in the next run";

  // Once writable, the file still starts with its date line.
  FiBhaResult::SetTraceFolder(folder);
  // Four attempts at the E.P.P. file have failed by now, and none of them may count as its first
  // block.
  FiBhaResult::WriteEppTrace(1, 1, 9, traceEpp(0), 0.4f, 3.0f, traceCases());
  EXPECT_EQ(read(FiBhaResult::EppTraceName).rfind("Date :", 0), 0u);
}

namespace {
// The temporary folder of the process pointed at a scratch folder for one
// test, and put back after it.
class TemporaryFolderScope
{
public:
  explicit TemporaryFolderScope(const std::string& folder)
  {
    // The value is copied into a string because the pointer from getenv may not outlive the setenv
    // below.
    if (const char* kept = std::getenv("TMPDIR"))
      myKept = kept;
    std::filesystem::create_directories(folder);
    ::setenv("TMPDIR", folder.c_str(), 1);
  }
  ~TemporaryFolderScope()
  {
    if (myKept)
      ::setenv("TMPDIR", myKept->c_str(), 1);
    else
      ::unsetenv("TMPDIR");
  }

private:
  // Empty when TMPDIR was not set, so that the destructor removes the variable instead of leaving
  // it with an empty value.
  std::optional<std::string> myKept;
};
} // namespace

TEST_F(FiBhaResultTest, DefaultFolderIsTheUsersOwnInTheTemporaryFolder)
{
  // The object needs a name: an unnamed one would be destroyed at the end of this line and put
  // TMPDIR back before the test uses it.
  const TemporaryFolderScope temporary(folder);
  FiBhaResult::SetTraceFolder("");
  const std::string own = folder + "/VandrelHull-" + std::to_string(::getuid());
  ASSERT_EQ(FiBhaResult::TraceFolder(), own + "/");

  // A folder of that name others may enter is closed to them first.
  std::filesystem::create_directories(own);
  ::chmod(own.c_str(), 0777);
  // chmod is not cut by the umask, so the folder really stands at 0777 before this call and the
  // 0700 found afterwards is the writer's doing.
  FiBhaResult::WriteEppTrace(1, 1, 1, traceEpp(0), 0.4f, 3.0f, traceCases());
  struct stat info
  {
  };
  ASSERT_EQ(::stat(own.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0700u);
  EXPECT_TRUE(std::filesystem::exists(own + "/" + FiBhaResult::EppTraceName));
  EXPECT_TRUE(MHyperShared::mainWindow().Messages.empty());
}

TEST_F(FiBhaResultTest, DefaultFolderThatIsALinkTakesNoFile)
{
  const TemporaryFolderScope temporary(folder);
  FiBhaResult::SetTraceFolder("");
  const std::string own = folder + "/VandrelHull-" + std::to_string(::getuid());
  const std::string elsewhere = folder + "/elsewhere";
  // The link's target is an ordinary writable folder, so a writer that followed the link would
  // succeed and leave its file there.
  std::filesystem::create_directories(elsewhere);
  std::filesystem::create_directory_symlink(elsewhere, own);
  FiBhaResult::WriteEppTrace(1, 1, 1, traceEpp(0), 0.4f, 3.0f, traceCases());
  EXPECT_FALSE(std::filesystem::exists(elsewhere + "/" + FiBhaResult::EppTraceName)) << "nothing written through the link";
  ASSERT_EQ(MHyperShared::mainWindow().Messages.size(), 1u);
  EXPECT_NE(MHyperShared::mainWindow().Messages[0].find("cannot be written"), std::string::npos);
}
