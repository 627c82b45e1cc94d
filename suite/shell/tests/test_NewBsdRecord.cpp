// The basic ship data of a new database.

#include "BsdRecord.h"
#include "FiBSD2000.h"

#include <gtest/gtest.h>

TEST(NewBsdRecord, NamesTheSectionAfterTheFirstEightCharactersAndSetsTheStartingCodes)
{
  const BsdRecord bsd = FiBSD2000::NewBsdRecord("LONG SHIPNAME");
  // Eight characters of the name plus 22 blanks fill the 30-character text.
  EXPECT_EQ(bsd.Ident[5], "LONG SHI" + std::string(22, ' ')) << "a blank counts as a character";
  EXPECT_EQ(bsd.Ident[1], "New ship" + std::string(22, ' '));
  for (int k = 2; k <= 4; ++k)
    EXPECT_EQ(bsd.Ident[static_cast<std::size_t>(k)], std::string(30, ' '));
  // The leading 0 only fills index 0, which the loop skips, so that codes[k] lines up with SdN[k]:
  // SdN[6] must be 20.
  const std::int16_t codes[] = {0, 1, 1, 1, 0, 1, 20, 1, 0, 0, 0};
  for (std::size_t k = 1; k <= 10; ++k)
    EXPECT_EQ(bsd.SdN[k], codes[k]) << "integer " << k;
  EXPECT_EQ(bsd.Sd[1], 0.0f);
  EXPECT_EQ(bsd.NbFrameGroups, 0);
  EXPECT_FALSE(FiBSD2000::IsBsdComplete(bsd)) << "the main data are still to be entered";
  const BsdRecord again = FiBSD2000::NewBsdRecord("LONG SHIPNAME");
  EXPECT_EQ(again.Ident, bsd.Ident) << "the same name, the same record";
  EXPECT_EQ(again.SdN, bsd.SdN);
}

TEST(NewBsdRecord, AnEmptyNameLeavesTheSectionTextBlank)
{
  EXPECT_EQ(FiBSD2000::NewBsdRecord("").Ident[5], std::string(30, ' '));
  // In UTF-8 the eight characters kept take 11 bytes, so the expected text is 33 bytes long;
  // cutting at eight bytes would stop after "À".
  EXPECT_EQ(FiBSD2000::NewBsdRecord("ÉTÉ À LA MER").Ident[5], "ÉTÉ À LA" + std::string(22, ' ')) << "characters, not bytes";
}
