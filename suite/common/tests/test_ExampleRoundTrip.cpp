// Every section item of the example database reads into the section record
// and writes back into a new database equal to the original apart from the
// lines that say who wrote it and when; a save and a copy of an item keep
// its lines too.

#include "DaririvRecord.h"
#include "SectionRecord.h"
#include "SuiteDbTest.h"
#include "TextDbReader.h"
#include "TextDbWriter.h"

namespace {
std::vector<std::string> withoutVersionLines(const std::vector<std::string>& lines)
{
  std::vector<std::string> kept;
  for (const std::string& line : lines)
    if (line.rfind("* Software version : ", 0) != 0 && line.rfind("* User : ", 0) != 0 && line.rfind("* Login : ", 0) != 0)
      kept.push_back(line);
  return kept;
}
} // namespace

class ExampleRoundTrip : public SuiteDbTest
{
};

TEST_F(ExampleRoundTrip, EveryItemWritesBackAsItWasRead)
{
  const int count = FIke2::CountItems(examplePath());
  ASSERT_EQ(count, 4);
  TextDbReader in;
  ASSERT_TRUE(in.open(examplePath()));
  TextDbWriter out;
  FIke2::CopyHeaderLines(in, out);
  for (int n = 1; n <= 2; ++n) {
    SectionRecord section;
    bool quiet = true;
    EXPECT_FLOAT_EQ(FIke2::ReadSection(examplePath(), n, section, true, quiet), 2.002f);
    FIke2::WriteSection(out, section, n);
  }
  DaririvModel torsion;
  ASSERT_EQ(FIke2::ReadDaririv(examplePath(), 3, torsion), 0.0f);
  FIke2::WriteDaririv(out, torsion, 3, true);
  BhaRecord arrangement;
  EXPECT_FLOAT_EQ(FIke2::ReadBha(examplePath(), 4, arrangement), 0.443f);
  FIke2::WriteBha(out, arrangement, 4);
  // The head is copied; within the items only the version lines that say
  // who wrote them, with which program and when, differ.
  const std::vector<std::string> original = withoutVersionLines(linesOf(readFile(examplePath())));
  const std::vector<std::string> written = withoutVersionLines(linesOf(out.contents()));
  ASSERT_EQ(written.size(), original.size());
  for (std::size_t k = 0; k < original.size(); ++k)
    EXPECT_EQ(written[k], original[k]) << "line " << k + 1 << " of the file without its version lines";
  EXPECT_TRUE(warnings().empty());
}

namespace {
// The lines of the NODES block of item n, the block's titles included.
std::vector<std::string> nodeLines(const std::vector<std::string>& lines, int n)
{
  std::vector<std::string> block;
  int item = 0;
  bool inNodes = false;
  for (const std::string& line : lines) {
    if (line == "------------------ SECTION ------------------")
      ++item;
    if (line.rfind("------", 0) == 0)
      inNodes = item == n && line == "------------------ NODES  ------------------";
    else if (inNodes)
      block.push_back(line);
  }
  return block;
}
} // namespace

TEST_F(ExampleRoundTrip, ASaveAndACopyKeepTheNodeNumbers)
{
  const std::string path = exampleCopy();
  const std::vector<std::string> original = linesOf(readFile(path));
  for (int n = 1; n <= 2; ++n) {
    SectionRecord section;
    bool quiet = true;
    FIke2::ReadSection(path, n, section, true, quiet);
    ASSERT_EQ(FIke2::SaveSection(path, section, n, false), path);
  }
  EXPECT_EQ(withoutVersionLines(linesOf(readFile(path))), withoutVersionLines(original));

  ASSERT_EQ(FIke2::CopyItem(path, 1, ItemSection, "Copy", false), path);
  const std::vector<std::string> copied = linesOf(readFile(path));
  const std::vector<std::string> nodes = nodeLines(original, 1);
  ASSERT_GT(nodes.size(), 20u);
  EXPECT_EQ(nodeLines(copied, FIke2::CountItems(path)), nodes);
  EXPECT_EQ(nodes[2].substr(0, 20), " 1 \t-14.13\t0.0\t 1 \t ") << "the first node keeps its number 1";
}
