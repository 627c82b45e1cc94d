#include "KE2_SectionCatalogue.h"
#include "ScratchDir.h"
#include "TextException.h"

#include <fstream>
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
  std::ofstream(file, std::ios::binary) << "------------------ KESPWIN ------------------\r\n*\r\n"
                                           "------------------ SECTION ------------------\r\n*\r\n 4 \r\nBHA\r\n"
                                           "------------------ MAIN ------------------\r\n* Name\r\nNot a section\r\n"
                                           "------------------ SECTION ------------------\n*\n 7 \nSECTION\n*\n"
                                           "------------------ MAIN ------------------\n* Name\n* SectX\nAft hold \xE9tage   \n 1 2 3\n"
                                           "------------------ SECTION ------------------\n*\n 9 \nSECTION\n"
                                           "------------------ VERSION ------------------\n";
  const std::vector<KE2_SectionItem> items = KE2_SectionCatalogue::sectionItems(file);
  // The name is Windows-1252 in the file; the section without a MAIN block
  // is listed without a name.
  EXPECT_EQ(items, (std::vector<KE2_SectionItem>{{7, "Aft hold \xC3\xA9tage"}, {9, ""}}));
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
