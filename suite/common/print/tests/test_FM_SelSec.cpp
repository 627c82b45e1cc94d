// The database item chooser on the example database: the items of the
// program's kind, the preview of a section, and the tags of Ok, a double
// click and Cancel.

#include "FM_SelSec.h"
#include "OffscreenApplication.h"
#include "PictureBoxControl.h"
#include "SuiteProgram.h"
#include "WinPrompts.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {
// Opens the chooser on the example database for one kind of item and checks what it lists,
// previews and leaves in its tag. The caller learns the choice from the tag alone: the item's
// number after Ok or a double click, "Cancel" otherwise. The numbers belong to the database and
// are not list rows, so the first row of kind 1 is item 4.
const std::string Example = VH_EXAMPLES_DIR "/bulk_carrier.ke2";

class ItemChooserTest : public ::testing::Test
{
protected:
  ItemChooserTest()
  {
    ensureApplication();
    // The program state is shared by the whole process, so it is reset before each test.
    SuiteProgram::state() = {};
  }
  static bool blank(PictureBoxControl& picture)
  {
    // Made with the picture's own size and format, so that only drawn pixels can make the two
    // differ.
    QImage white(picture.image().size(), picture.image().format());
    white.fill(Qt::white);
    return picture.image() == white;
  }
  WinPrompts::ScriptedPrompts prompts;
};

TEST_F(ItemChooserTest, EachKindListsItsItemsUnderItsTitle)
{
  struct Case
  {
    int kind;
    const char* title;
    std::vector<int> items;
  };
  const Case cases[] = {{0, "Section(s) in bulk_carrier.ke2 :", {1, 2}},
                        {1, "Bulkhead arr. in bulk_carrier.ke2 :", {4}},
                        {2, "Daririv Model(s) in bulk_carrier.ke2 :", {3}}};
  for (const Case& c : cases) {
    FM_SelSec dialog(Example, c.kind);
    EXPECT_EQ(dialog.LB_Sections->text(), c.title);
    std::vector<int> items;
    for (int row = 0; row < dialog.LI_Sections->count(); ++row)
      items.push_back(dialog.LI_Sections->item(row)->data(Qt::UserRole).toInt());
    EXPECT_EQ(items, c.items) << "kind " << c.kind;
  }
}

TEST_F(ItemChooserTest, OkWithoutAnItemDoesNothing)
{
  FM_SelSec dialog(Example, 1);
  dialog.show();
  // Nothing is selected, so Ok has to leave the dialog open.
  dialog.BT_Ok->click();
  EXPECT_TRUE(dialog.isVisible());
  dialog.BT_Cancel->click();
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(dialog.tag(), "Cancel");
}

TEST_F(ItemChooserTest, ADoubleClickChoosesTheItem)
{
  FM_SelSec dialog(Example, 0);
  dialog.show();
  QListWidget& list = *dialog.LI_Sections;
  const QRect second = list.visualItemRect(list.item(1));
  // A plain click comes first, as in a real double click, and makes the row current.
  QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, second.center());
  QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, second.center());
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(dialog.tag(), "2");
}

TEST_F(ItemChooserTest, ThePreviewDrawsTheSectionAndUntickingClearsIt)
{
  FM_SelSec dialog(Example, 0);
  dialog.show();
  dialog.OP_Preview->click();
  dialog.LI_Sections->setCurrentRow(0);
  EXPECT_FALSE(blank(*dialog.PIC_Section));
  EXPECT_EQ(dialog.LB_X->text(), "x = 108.5 m");
  dialog.OP_Preview->click();
  EXPECT_TRUE(blank(*dialog.PIC_Section));
  dialog.BT_Ok->click();
  // Clearing the preview leaves the selection alone, so Ok still returns item 1.
  EXPECT_EQ(dialog.tag(), "1");
  EXPECT_TRUE(prompts.messages.empty());
}
} // namespace
