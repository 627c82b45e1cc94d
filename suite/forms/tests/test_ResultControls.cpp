// The controls of the result windows: marking colours, texts from values
// and arrays, the highlighted label, the selection of a list by index.

#include "OutilsForms.h"
#include "WinSysColors.h"

#include "OffscreenApplication.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {
// Checks the Outils helpers that colour, fill, highlight and select, by calling them on plain Qt
// widgets and reading the palette, text or selection back. The system colour table of WinSysColors
// is shared by the tests, so the fixture resets it both before and after each one. textColour and
// sysColour bring the two sides of a comparison to QColor: one reads a widget's palette, the other
// unpacks an entry of the table.
class ResultControls : public ::testing::Test
{
protected:
  void SetUp() override
  {
    ensureApplication();
    WinSysColors::ResetSysColors();
  }
  void TearDown() override { WinSysColors::ResetSysColors(); }

  // Reads the WindowText role, which a label draws with. A line edit draws its text with the Text
  // role, so the tests read that one directly.
  static QColor textColour(const QWidget& control) { return control.palette().color(QPalette::WindowText); }
  static QColor sysColour(int index)
  {
    const std::uint32_t c = WinSysColors::GetSysColor(index);
    // The shift binds tighter than the mask: 0x00804020 gives red 0x20, green 0x40 and blue 0x80.
    return QColor(int(c & 0xFF), int(c >> 8 & 0xFF), int(c >> 16 & 0xFF));
  }
};
} // namespace

TEST_F(ResultControls, ColourValuesAreRedInTheLowByteOrASystemColour)
{
  EXPECT_EQ(Outils::ColourOfValue(255), QColor(255, 0, 0));
  EXPECT_EQ(Outils::ColourOfValue(0xFF0000), QColor(0, 0, 255));
  EXPECT_EQ(Outils::ColourOfValue(0x00804020), QColor(0x20, 0x40, 0x80));
  // A system colour follows the desktop's.
  WinSysColors::SetSysColor(8, WinSysColors::rgb(10, 20, 30));
  // The high bit marks a system colour and the low part is its index, here entry 8 as set just
  // above.
  EXPECT_EQ(Outils::ColourOfValue(0x80000008), QColor(10, 20, 30));
}

TEST_F(ResultControls, RedAndBlueMarkAValueAndTheWindowTextColourUnmarksIt)
{
  QLabel label;
  QLineEdit entry;
  // An unusual colour for entry 8, so that unmarking with a fixed black would not pass.
  WinSysColors::SetSysColor(8, WinSysColors::rgb(1, 2, 3));
  EXPECT_TRUE(Outils::SetRedIf(label, true).isEmpty());
  EXPECT_EQ(textColour(label), QColor(255, 0, 0));
  Outils::SetRedIf(label, false);
  EXPECT_EQ(textColour(label), QColor(1, 2, 3));
  EXPECT_TRUE(Outils::SetBlueIf(entry, true).isEmpty());
  EXPECT_EQ(entry.palette().color(QPalette::Text), QColor(0, 0, 255));
  Outils::SetBlueIf(entry, false);
  EXPECT_EQ(entry.palette().color(QPalette::Text), QColor(1, 2, 3));
}

TEST_F(ResultControls, AControlShowsTheValueOnlyWhenAsked)
{
  QLabel label;
  QLineEdit entry;
  QPushButton button;
  QGroupBox frame;
  Outils::SetControlText(label, 0.35);
  EXPECT_EQ(label.text(), "0.35") << "a number in its general form";
  Outils::SetControlText(entry, 12);
  EXPECT_EQ(entry.text(), "12");
  Outils::SetControlText(button, QString("Hogging"));
  EXPECT_EQ(button.text(), "Hogging");
  Outils::SetControlText(frame, QString("Case 2"));
  EXPECT_EQ(frame.title(), "Case 2");
  // The label still holds "0.35" here, so an empty text shows that it was cleared and not just
  // left alone.
  Outils::SetControlText(label, 7.5f, false);
  EXPECT_TRUE(label.text().isEmpty());
}

TEST_F(ResultControls, AnElementOfAnArrayIsShownThroughItsFormatWithinTheBounds)
{
  const std::vector<float> ratios = {0.0f, 1.25f, 0.8f};
  QLabel label;
  struct Case
  {
    int index;
    bool show;
    const char* text;
  };
  // Three elements allow the indexes 0 to 2. The values 3 and -1 lie just outside, and 40000 is
  // also beyond a signed 16-bit index; all of them must give an empty text, as must a valid index
  // with show false.
  const Case cases[] = {{1, true, "1.25"}, {2, true, "0.80"}, {0, true, "0.00"}, {3, true, ""}, {-1, true, ""}, {1, false, ""}, {40000, true, ""}};
  for (const Case& c : cases) {
    // A text from before the call tells a cleared label from an untouched one.
    label.setText("before");
    Outils::SetControlFromArray(label, ratios, c.index, "#0.00", c.show);
    EXPECT_EQ(label.text(), c.text) << c.index;
  }
}

TEST_F(ResultControls, AHighlightedLabelLooksLikeTheActiveTitleBar)
{
  QLabel label;
  Outils::SetLabelHighlight(label, true);
  EXPECT_EQ(label.palette().color(QPalette::Window), sysColour(2));
  EXPECT_EQ(textColour(label), sysColour(9));
  // Without this property Qt does not fill a child widget's background, and the Window colour
  // would not show.
  EXPECT_TRUE(label.autoFillBackground());
  Outils::SetLabelHighlight(label, false);
  EXPECT_EQ(label.palette().color(QPalette::Window), sysColour(5));
  EXPECT_EQ(textColour(label), sysColour(19));
}

TEST_F(ResultControls, AListIndexOutsideTheListSelectsNothing)
{
  QComboBox combo;
  combo.addItems({"a", "b", "c"});
  QListWidget list;
  list.addItems({"a", "b", "c"});
  struct Case
  {
    int n, selected;
  };
  // The indexes -2 and -1 each follow a valid one, so an index outside the list must clear a
  // selection that exists.
  const Case cases[] = {{1, 1}, {-2, -1}, {3, -1}, {2, 2}, {-1, -1}};
  for (const Case& c : cases) {
    Outils::SetListIndex(combo, c.n);
    Outils::SetListIndex(list, c.n);
    EXPECT_EQ(combo.currentIndex(), c.selected) << c.n;
    EXPECT_EQ(list.currentRow(), c.selected) << c.n;
    // A QListWidget keeps its current row and its selected items separately, so both are checked.
    EXPECT_EQ(list.selectedItems().size(), c.selected < 0 ? 0 : 1) << c.n;
  }
}
