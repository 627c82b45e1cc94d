// The catalogue file holds only numbers of the catalogue's id ranges, and
// every number the suite's code asks for by a literal is in it.

#include "TextCatalogue.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <regex>
#include <set>
#include <sstream>

namespace {
const std::string SourceDir = VH_SOURCE_DIR;

TextCatalogue catalogue()
{
  return TextCatalogue::read(SourceDir + "/data/text-catalogue.txt");
}

bool inIdRanges(int n)
{
  static const int ranges[][2] = {{100, 107},   {111, 125},   {127, 163},   {200, 205},   {210, 246},   {248, 256},   {260, 299},
                                  {300, 315},   {325, 328},   {330, 332},   {340, 346},   {360, 363},   {368, 368},   {380, 380},
                                  {400, 432},   {500, 513},   {520, 520},   {600, 638},   {650, 654},   {700, 717},   {800, 803},
                                  {820, 851},   {900, 911},   {950, 987},   {1000, 1089}, {2000, 2033}, {2056, 2056}, {3000, 3021},
                                  {3100, 3131}, {3500, 3513}, {3600, 3722}, {3724, 3768}, {3800, 3811}};
  for (const auto& r : ranges)
    if (n >= r[0] && n <= r[1])
      return true;
  return false;
}

TEST(CatalogueCoverage, NumbersLieInTheCataloguesRanges)
{
  const TextCatalogue texts = catalogue();
  EXPECT_GT(texts.size(), 500u);
  EXPECT_LE(texts.size(), 757u);
  for (const auto& [number, text] : texts.texts())
    EXPECT_TRUE(inIdRanges(number)) << number;
}

// Calls that take a catalogue number first: GetResString(3016),
// FormatRes(601, ...), a catalogue number given to a `name` or `text`
// helper, and the enumerations of catalogue numbers (`Name = 3016`) in the
// files that declare them with the comment "Catalogue numbers".
TEST(CatalogueCoverage, HoldsEveryNumberTheCodeAsksFor)
{
  const TextCatalogue texts = catalogue();
  const std::regex call(
      R"(\b(GetResString|FormatRes|ShowStatusRes|ShowErrorRes|TraceMessage|LoadKespinString|name|text)\s*\(\s*(\d{3,4})\b)");
  const std::regex enumerator(R"(\b[A-Za-z_]\w*\s*=\s*(\d{3,4})\b)");
  std::set<int> asked;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(SourceDir + "/suite")) {
    const std::string path = entry.path().string();
    if (!entry.is_regular_file() || path.find("/tests/") != std::string::npos)
      continue;
    if (entry.path().extension() != ".cpp" && entry.path().extension() != ".h")
      continue;
    std::ifstream in(path);
    std::stringstream source;
    source << in.rdbuf();
    const std::string code = source.str();
    for (std::sregex_iterator m(code.begin(), code.end(), call), end; m != end; ++m)
      asked.insert(std::stoi((*m)[2]));
    if (code.find("Catalogue numbers") != std::string::npos)
      for (std::sregex_iterator m(code.begin(), code.end(), enumerator), end; m != end; ++m)
        asked.insert(std::stoi((*m)[1]));
  }
  EXPECT_GT(asked.size(), 20u) << "the scan finds the code's numbers";
  for (const int number : asked)
    EXPECT_TRUE(texts.find(number)) << "the code asks for text " << number;
}

// Numbers the code computes from a code or an index rather than writing them
// out: each family, over every value the code can reach, has its texts.
TEST(CatalogueCoverage, HoldsEveryNumberTheCodeComputes)
{
  const TextCatalogue texts = catalogue();
  struct Family
  {
    const char* what;
    int base;
    std::vector<int> values;
  };
  auto run = [](int from, int to) {
    std::vector<int> values;
    for (int v = from; v <= to; ++v)
      values.push_back(v);
    return values;
  };
  std::vector<int> thirdRun = run(28, 31);
  thirdRun.push_back(36);
  const std::vector<Family> families = {
      {"strake code c of the geometry library: 1041 + c", 1041, run(1, 7)},
      {"object kinds 0 to 22: 210 + kind", 210, run(0, 22)},
      {"object kinds 23 to 25 and 27: 221 + kind", 221, {23, 24, 25, 27}},
      {"object kinds 28 to 31 and 36: 332 + kind", 332, thirdRun},
      {"drawing switch i of the view dialog: key 500 + i", 500, run(0, 13)},
      {"compartment types 1 to 8: 259 + type", 259, run(1, 9)},
      {"main destinations 1 to 7: 339 + destination", 339, run(1, 7)},
      {"deck load types 1 to 6: 118 + type - 1", 118, run(0, 5)},
      {"stiffener directions 0 to 2: 274 + direction", 274, run(0, 2)},
      {"stiffener sides 1 and 2: 276 + side", 276, run(1, 2)},
      {"panel types 1 to 22: 126 + type", 126, run(1, 22)},
      {"input report chapters 0 to 7: 3500 + chapter", 3500, run(0, 7)},
      {"input report chapters 9 to 14: 3499 + chapter", 3499, run(9, 14)},
  };
  for (const Family& family : families)
    for (const int value : family.values)
      EXPECT_TRUE(texts.find(family.base + value)) << family.what << ": text " << family.base + value;
}

// Texts that other programs quote by number and that the suite's code does
// not name yet, with their wording.
TEST(CatalogueCoverage, QuotedTextsStandAsQuoted)
{
  const TextCatalogue texts = catalogue();
  const std::vector<std::pair<int, std::string>> quoted = {
      {111, "BSD files|*.kes;*.bsd;*.kew;*.ke2"},
      {615, "Compute Compartments"},
      {1030, "Compartment \u00A4 - \u00A4 wrong in section '\u00A4'"},
      {1031, "Compartment \u00A4 - \u00A4 not closed in section '\u00A4'"},
      {3500, "Front page"},
      {3503, "Nodes - Geometry"},
      {3507, "Compartments"},
      {3508, "Transverse Stiffening"},
      {3513, "Stiffener Brackets"},
  };
  for (const auto& [number, text] : quoted) {
    const auto found = texts.find(number);
    ASSERT_TRUE(found) << number;
    EXPECT_EQ(*found, text) << number;
  }
}
} // namespace
