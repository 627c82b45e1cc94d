#include "KE2_SectionCatalogue.h"
#include "ScratchDir.h"
#include "TextException.h"

#include <fstream>
#include <iterator>
#include <gtest/gtest.h>

namespace {
std::string example()
{
  return std::string(VH_EXAMPLES_DIR) + "/bulk_carrier.ke2";
}
} // namespace

TEST(KE2_SectionCatalogue, ListsTheSectionItemsOfTheExampleWithTheirNames)
{
  const std::vector<KE2_SectionItem> items = KE2_SectionCatalogue::sectionItems(example());
  EXPECT_EQ(items, (std::vector<KE2_SectionItem>{{1, "Midship section fr. 129, hold No.5"}, {2, "Frame 129, hold No.5"}}));
}

TEST(KE2_SectionCatalogue, LeavesOutOtherItemKindsAndReadsEitherLineEnd)
{
  ScratchDir folder;
  const std::string file = (folder / "mixed.ke2").string();
  // An arrangement whose kind word has a blank after it is an arrangement
  // here too, as for every program of the suite.
  std::ofstream(file, std::ios::binary) << "------------------ KESPWIN ------------------\r\n*\r\n"
                                           "------------------ SECTION ------------------\r\n*\r\n 1 \r\nBHA \r\n"
                                           "------------------ MAIN ------------------\r\n* Name\r\nNot a section\r\n"
                                           "------------------ SECTION ------------------\n*\n 2 \nSECTION\n*\n"
                                           "------------------ MAIN ------------------\n* Name\n* SectX\nAft hold \xE9tage   \n 1 2 3\n"
                                           "------------------ SECTION ------------------\n*\n 3 \nSECTION\n"
                                           "------------------ VERSION ------------------\n";
  const std::vector<KE2_SectionItem> items = KE2_SectionCatalogue::sectionItems(file);
  // The name is Windows-1252 in the file; the section without a MAIN block
  // is listed without a name.
  EXPECT_EQ(items, (std::vector<KE2_SectionItem>{{2, "Aft hold \xC3\xA9tage"}, {3, ""}}));
}

TEST(KE2_SectionCatalogue, GivesTheSuitesVerdictOnDamagedAndForeignFiles)
{
  ScratchDir folder;
  std::ifstream in(example(), std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const std::string header = "------------------ SECTION ------------------\r\n";
  std::string renumbered = text;
  renumbered.replace(renumbered.find(header + "*\r\n 2 \r\n"), header.size() + 8, header + "*\r\n 7 \r\n");
  const struct
  {
    const char* what;
    std::string text;
    std::vector<KE2_SectionItem> items;
  } cases[] = {
      {"items numbered out of order", renumbered, {}},
      {"a UTF-8 byte-order mark", "\xEF\xBB\xBF" + text, {}},
      {"a text file", "Dear sir,\r\n" + header + "*\r\n 1 \r\nSECTION\r\n", {}},
      {"a cut last item", text + header + "*\r\n 5 \r\n",
       {{1, "Midship section fr. 129, hold No.5"}, {2, "Frame 129, hold No.5"}}},
  };
  for (const auto& c : cases) {
    const std::string file = (folder / "vessel.ke2").string();
    std::ofstream(file, std::ios::binary) << c.text;
    EXPECT_EQ(KE2_SectionCatalogue::sectionItems(file), c.items) << c.what;
  }
}

TEST(KE2_SectionCatalogue, AFileThatCannotBeOpenedNamesItself)
{
  try {
    KE2_SectionCatalogue::sectionItems("/no/such/file.ke2");
    FAIL() << "no failure";
  } catch (const TextException& error) {
    EXPECT_EQ(error.text(), "Cannot open file '/no/such/file.ke2'");
  }
}
