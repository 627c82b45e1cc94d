// The general procedures of the section programs' forms and reports:
// capitalising, sorting, the integer copy of an array, the re-entry guard,
// the temporary folder, the cargo type names and the hold ship types.

#include "BsdRecord.h"
#include "DLL_GrKesp.h"
#include "FiBSD2000.h"
#include "MCCComp.h"
#include "Outils.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {
TEST(OutilsGeneral, CapitalizeTrimsAndLowersAllButTheFirst)
{
  EXPECT_EQ(Outils::Capitalize("  bOTTOM sHELL  "), "Bottom shell");
  EXPECT_EQ(Outils::Capitalize("\u00C9TRAVE \u00C0 BORD"), "\u00C9trave \u00E0 bord");
  EXPECT_EQ(Outils::Capitalize("   "), "");
  EXPECT_EQ(Outils::Capitalize(""), "");
}

TEST(OutilsGeneral, SortValuesAscendingByDefaultAndDescendingForOrderZero)
{
  std::vector<double> values{3.0, -1.0, 2.5, 3.0, 0.0};
  Outils::SortValues(values);
  EXPECT_EQ(values, (std::vector<double>{-1.0, 0.0, 2.5, 3.0, 3.0}));
  Outils::SortValues(values, 0);
  EXPECT_EQ(values, (std::vector<double>{3.0, 3.0, 2.5, 0.0, -1.0}));
  Outils::SortValues(values, 2);
  EXPECT_EQ(values.front(), -1.0);
  std::vector<std::string> names{"b", "a"};
  Outils::SortValues(names, -1);
  EXPECT_EQ(names, (std::vector<std::string>{"b", "a"}));
  std::vector<double> none;
  Outils::SortValues(none);
  EXPECT_TRUE(none.empty());
}

TEST(OutilsGeneral, SortValuesNeverExchangesEqualElements)
{
  // Pairs compared by their first value only: the second shows the order.
  struct Item
  {
    int key, tag;
    bool operator<(const Item& other) const { return key < other.key; }
  };
  std::vector<Item> items{{2, 1}, {1, 2}, {2, 3}, {1, 4}};
  Outils::SortValues(items);
  std::vector<int> keys, tags;
  for (const Item& item : items) {
    keys.push_back(item.key);
    tags.push_back(item.tag);
  }
  EXPECT_EQ(keys, (std::vector<int>{1, 1, 2, 2}));
  // (1, 4) comes first by the exchange with (2, 1); (1, 2), equal to it,
  // is then left where it is.
  EXPECT_EQ(tags, (std::vector<int>{4, 2, 3, 1}));
}

TEST(OutilsGeneral, ToIntegerArrayIsOneBased)
{
  std::vector<std::int16_t> target{9, 9, 9, 9, 9, 9};
  Outils::ToIntegerArray(target, {4, 5, 6});
  EXPECT_EQ(target, (std::vector<std::int16_t>{0, 4, 5, 6}));
}

TEST(OutilsGeneral, LockFlagSavesThenSets)
{
  bool flag = false, saved = true;
  Outils::LockFlag(flag, saved);
  EXPECT_TRUE(flag);
  EXPECT_FALSE(saved);
  Outils::LockFlag(flag, saved);
  EXPECT_TRUE(saved);
}

TEST(OutilsGeneral, TempDirEndsWithOneSlash)
{
  const std::string folder = Outils::GetTempDir();
  ASSERT_GE(folder.size(), 2u);
  EXPECT_EQ(folder.back(), '/');
  EXPECT_NE(folder[folder.size() - 2], '/');
  EXPECT_TRUE(std::filesystem::is_directory(folder));
}

TEST(OutilsGeneral, CargoTypeNames)
{
  EXPECT_EQ(MCCComp::CargoTypeName(0), "Not loaded");
  EXPECT_EQ(MCCComp::CargoTypeName(4), "Bulk");
  EXPECT_EQ(MCCComp::CargoTypeName(6), "Spoil");
  EXPECT_EQ(MCCComp::CargoTypeName(7), "Unknown");
  EXPECT_EQ(MCCComp::CargoTypeName(-1), "Unknown");
}

TEST(OutilsGeneral, HoldShipTypes)
{
  BsdRecord bsd;
  for (int type = 0; type <= 22; ++type) {
    bsd.SdN[1] = static_cast<std::int16_t>(type);
    EXPECT_EQ(FiBSD2000::IsHoldShipType(bsd), type == 1 || type == 7 || type == 20 || type == 21) << type;
  }
}
} // namespace

// A number typed in a box: the C locale only, no group separators, finite.
TEST(OutilsReadTypedNumber, TakesPlainNumbersAndRefusesTheRest)
{
  struct Case
  {
    const char* text;
    std::optional<double> value;
  };
  const Case cases[] = {
      {"1.5", 1.5},       {" -2 ", -2.0},        {"3e2", 300.0},        {"1,5", std::nullopt}, {"1,000", std::nullopt},
      {"", std::nullopt}, {"abc", std::nullopt}, {"inf", std::nullopt}, {"nan", std::nullopt}, {"1e400", std::nullopt},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Outils::ReadTypedNumber(c.text), c.value) << '"' << c.text << '"';
}
