// Every section item of the example database reads into the section record
// and writes back into a new database equal to the original apart from the
// lines that say who wrote it and when.

#include "SectionRecord.h"
#include "SuiteDbTest.h"
#include "TextDbReader.h"
#include "TextDbWriter.h"

namespace {
// The absolute node numbers, as the geometry computes them before a save:
// nodes that copy another get none, the others are counted in panel order.
void numberNodes(SectionRecord& section)
{
  std::int16_t count = 0;
  for (std::size_t i = 1; i < section.Panels.size(); ++i)
    for (std::size_t j = 1; j < section.Panels[i].Nodes.size(); ++j) {
      NodeRecord& node = section.Panels[i].Nodes[j];
      node.Absn = node.Inter == 3 ? 0 : ++count;
    }
}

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

TEST_F(ExampleRoundTrip, EverySectionWritesBackAsItWasRead)
{
  const int count = FIke2::CountItems(examplePath());
  ASSERT_EQ(count, 2);
  TextDbReader in;
  ASSERT_TRUE(in.open(examplePath()));
  TextDbWriter out;
  FIke2::CopyHeaderLines(in, out);
  for (int n = 1; n <= count; ++n) {
    SectionRecord section;
    bool quiet = true;
    EXPECT_FLOAT_EQ(FIke2::ReadSection(examplePath(), n, section, true, quiet), 2.002f);
    numberNodes(section);
    FIke2::WriteSection(out, section, n);
  }
  // The head is copied; within the items only the version lines that say
  // who wrote them, with which program and when, differ.
  const std::vector<std::string> original = withoutVersionLines(linesOf(readFile(examplePath())));
  const std::vector<std::string> written = withoutVersionLines(linesOf(out.contents()));
  ASSERT_EQ(written.size(), original.size());
  for (std::size_t k = 0; k < original.size(); ++k)
    EXPECT_EQ(written[k], original[k]) << "line " << k + 1 << " of the file without its version lines";
  EXPECT_TRUE(warnings().empty());
}
