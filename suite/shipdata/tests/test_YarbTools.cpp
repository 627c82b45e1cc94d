// The small tools of the basic ship data program: list selection, enabling
// an input, and the text and array helpers of the printouts.

#include "OffscreenApplication.h"
#include "Outils_Yarb.h"
#include "TrapScope.h"
#include "ZqInput.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>

#include <gtest/gtest.h>

namespace {
// Each item carries its value as text and as data. The values used differ from the rows, so a
// mix-up of the two shows.
void fill(QComboBox& combo, std::initializer_list<int> data)
{
  for (int d : data)
    combo.addItem(QString::number(d), d);
}
} // namespace

TEST(YarbTools, ListIndexOutsideTheItemsClearsTheSelection)
{
  ensureOffscreenApplication();
  QComboBox combo;
  fill(combo, {1, 4, 5});
  Outils::SetListIndex(combo, 1);
  EXPECT_EQ(combo.currentIndex(), 1);
  // Three items have rows 0 to 2, so 3 is the first index past the end.
  Outils::SetListIndex(combo, 3);
  EXPECT_EQ(combo.currentIndex(), -1);
  // Selects a row again first; otherwise the -1 that follows would find the selection already
  // cleared and prove nothing.
  Outils::SetListIndex(combo, 2);
  Outils::SetListIndex(combo, -1);
  EXPECT_EQ(combo.currentIndex(), -1);
}

TEST(YarbTools, SelectItemDataFindsTheValueOrNothing)
{
  ensureOffscreenApplication();
  QComboBox combo;
  fill(combo, {1, 4, 5});
  Outils::SelectItemData(combo, 5);
  EXPECT_EQ(combo.currentIndex(), 2);
  // 2 is a valid row but no item's data, so a search by row would wrongly select the last item.
  Outils::SelectItemData(combo, 2);
  EXPECT_EQ(combo.currentIndex(), -1);

  QListWidget list;
  for (int d : {7, 9}) {
    // Given the list as parent, the item adds itself to it and is deleted with it.
    auto* item = new QListWidgetItem(QString::number(d), &list);
    item->setData(Qt::UserRole, d);
  }
  EXPECT_EQ(Outils::FindItemData(list, 9), 1);
  EXPECT_EQ(Outils::FindItemData(list, 8), -1);
}

TEST(YarbTools, DisablingAnEntryBoxEmptiesIt)
{
  ensureOffscreenApplication();
  QLineEdit edit("12.5");
  Outils::EnableCombo(edit, false);
  EXPECT_TRUE(edit.text().isEmpty());
  EXPECT_FALSE(edit.isEnabled());
  Outils::EnableCombo(edit);
  EXPECT_TRUE(edit.isEnabled());

  ZqInput number;
  number.setValue(7.5);
  ASSERT_FALSE(number.text().isEmpty());
  Outils::EnableCombo(number, false);
  EXPECT_TRUE(number.text().isEmpty());

  QComboBox combo;
  fill(combo, {1, 2});
  combo.setCurrentIndex(1);
  Outils::EnableCombo(combo, false);
  EXPECT_EQ(combo.currentIndex(), -1);
}

TEST(YarbTools, MaxSingleTakesTheFirstOfEquals)
{
  // -7 is no possible index, so it shows whether the function wrote one.
  int index = -7;
  // Element 0 is the unused place of an array counted from 1. The two sevens stand at 2 and 3, and
  // the first wins.
  EXPECT_FLOAT_EQ(Outils::MaxSingle({0.0f, 3.0f, 7.0f, 7.0f, 1.0f}, index), 7.0f);
  EXPECT_EQ(index, 2);
  index = -7;
  // With element 0 alone there is nothing to search: the result is 0 and the index stays
  // untouched.
  EXPECT_FLOAT_EQ(Outils::MaxSingle({0.0f}, index), 0.0f);
  EXPECT_EQ(index, -7);
}

TEST(YarbTools, SplitAtMiddleBlank)
{
  TrapScope traps; // rounding upwards must not move the middle
  struct Case
  {
    std::string text, first, second;
  };
  // For 11 characters the middle is 5.5, rounded to position 6; the next blank is at 9. The blank
  // stays with the first part, so both parts joined give the text back.
  const Case cases[] = {
    {"abc defg hi", "abc defg ", "hi"},  // 11 characters: from position 6 on
    {"abcd efg hi", "abcd efg ", "hi"},  // the blank at 5 lies before the middle
    {"ab cdefghij", "ab cdefghij", ""},  // no blank from the middle on
    {"a b", "a ", "b"},                  // 1.5 rounds to 2: the blank itself
  };
  for (const Case& c : cases) {
    std::string first, second;
    Outils::SplitAtMiddleBlank(c.text, first, second);
    EXPECT_EQ(first, c.first) << c.text;
    EXPECT_EQ(second, c.second) << c.text;
  }
}

TEST(YarbTools, ToIntegerArrayShiftsToOneBased)
{
  // Starts with other contents and another size, to show that the target is replaced and not added
  // to.
  std::vector<std::int16_t> target{9, 9};
  Outils::ToIntegerArray(target, {4, 6, 40});
  EXPECT_EQ(target, (std::vector<std::int16_t>{0, 4, 6, 40}));
  // Seven digits are written out in full, where a stream's default format would give 1.35e+06.
  EXPECT_EQ(Outils::VarToStr(1350000.0f), "1350000");
  EXPECT_EQ(Outils::VarToStr("Hog"), "Hog");
}
