// Every number field of the bulkhead arrangement input program, started as
// the shell starts it on the example's arrangement: the editor of every kind
// of object and every dialog the editors and menus open, each box and grid
// column found by walking the widgets and typed the table of texts. Then a
// band's level and a strake's end typed beyond the bulkhead: refused with
// the bulkhead's extent, the stored value kept, never moved to the edge.

#include "FM_Band.h"
#include "NumberFieldPages.h"
#include "SeptinMainTest.h"
#include "ZqToolbar.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <cmath>
#include <fstream>
#include <iterator>
#include <set>

namespace {
class SeptinEveryNumberField : public SeptinMainTest
{
};

StrakeBandRecord& currentBand()
{
  BulkheadRecord& bulkhead = *BhaProgram::currentBulkhead();
  return bulkhead.Bands[static_cast<std::size_t>(bulkhead.CurBand)];
}
} // namespace

TEST_F(SeptinEveryNumberField, EveryBoxAndColumnTakesATextAsTypedOrRefusesIt)
{
  FM_Main& window = startOnItem(4);
  window.show();
  QApplication::processEvents();
  int walked = 0;
  std::set<std::string> dialogs;
  myAnswerModal = NumberFieldPages::WalkEveryDialog(myBoxes, dialogs, walked);
  for (int editor = 0; editor < window.SS_Objects->Btns(); ++editor) {
    SCOPED_TRACE("editor " + window.SS_Objects->BtnCaption(editor).toStdString());
    window.SS_Objects->setBtnValue(editor, true);
    QApplication::processEvents();
    walked += NumberFieldPages::Walk(window, myBoxes);
    for (const char* opener : {"BT_Lem", "BT_lcm", "BT_R", "BT_Wizard"})
      for (QPushButton* button : window.findChildren<QPushButton*>(QString::fromLatin1(opener)))
        if (button->isVisible() && button->isEnabled())
          button->click();
  }
  for (const char* command : {"ME_MainData", "ME_OptionPref", "ME_New"})
    trigger(window, command);
  for (const char* dialog : {"FM_MainData", "FM_LemKesp", "FM_LcmKesp", "FM_ResKesp", "FM_SecondWiz", "FM_NewBha"})
    EXPECT_TRUE(dialogs.count(dialog)) << dialog << " was not opened";
  EXPECT_GT(walked, 20);
}

TEST_F(SeptinEveryNumberField, ABandLevelOrAStrakeEndBeyondTheBulkheadIsRefusedNotMoved)
{
  FM_Main& window = startOnItem(4);
  window.show();
  window.SS_Objects->setBtnValue(5, true);
  auto* editor = window.client->findChild<FM_Band*>();
  ASSERT_NE(editor, nullptr);
  BulkheadRecord& bulkhead = *BhaProgram::currentBulkhead();
  ASSERT_GE(SuiteList::upperBound(bulkhead.Bands), 2);
  bulkhead.CurBand = 1;
  editor->RefreshControls(false, false);
  ASSERT_TRUE(editor->FTX_m->isEnabled());
  struct Case
  {
    ZqInput* box;
    std::string typed;
    std::string field;
  };
  for (const Case& c : {Case{editor->FTX_m, "99", "Z"}, Case{editor->FTX_m, "-3", "Z"}, Case{editor->FTX_Y, "999", "Y"},
                        Case{editor->FTX_Y, "-999", "Y"}}) {
    SCOPED_TRACE(c.field + " typed " + c.typed);
    if (!c.box->isEnabled())
      continue;
    const BulkheadRecord before = bulkhead;
    const QString shown = c.box->text();
    const std::size_t said = myBoxes.messages.size();
    NumberFieldWalk::TypeIntoBox(*c.box, c.typed);
    ASSERT_EQ(myBoxes.messages.size(), said + 1);
    const std::string& warning = myBoxes.messages[said].text;
    EXPECT_EQ(warning.rfind(c.field + ": \"" + c.typed + "\" is out of bounds: the value must lie between ", 0), 0u) << warning;
    EXPECT_EQ(c.box->text(), shown);
    EXPECT_EQ(*BhaProgram::currentBulkhead(), before);
  }
  // Within the bulkhead, between the bands below and above: taken as typed.
  const BulkheadRecord& shownBulkhead = *BhaProgram::currentBulkhead();
  const float low = shownBulkhead.Box[3];
  const float high = shownBulkhead.Bands[2].z;
  ASSERT_LT(low, high);
  const float middle = std::round((low + high) / 2.0f * 1000.0f) / 1000.0f;
  const std::size_t said = myBoxes.messages.size();
  NumberFieldWalk::TypeIntoBox(*editor->FTX_m, std::to_string(middle));
  EXPECT_EQ(myBoxes.messages.size(), said);
  EXPECT_FLOAT_EQ(currentBand().z, middle);
}

// A thickness typed and not yet entered is entered by Save, then saved; a
// refused one stops the save before anything is written; closing the
// window with a number still typed asks about it as about any change.
TEST_F(SeptinEveryNumberField, SaveAndQuitEnterWhatIsStillTyped)
{
  FM_Main& window = startOnItem(4);
  window.show();
  window.SS_Objects->setBtnValue(5, true);
  auto* editor = window.client->findChild<FM_Band*>();
  ASSERT_NE(editor, nullptr);
  const auto thickness = [] {
    StrakeBandRecord& band = currentBand();
    return band.Strakes[static_cast<std::size_t>(band.CurStrake)].Th;
  };
  const auto typeOnly = [editor](const char* text) {
    QApplication::setActiveWindow(editor->window());
    editor->FTX_Th->setFocus(Qt::MouseFocusReason);
    editor->FTX_Th->selectAll();
    QTest::keyClicks(editor->FTX_Th, QString::fromLatin1(text));
  };
  const auto fileText = [this] {
    std::ifstream in(database(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };

  typeOnly("14.37");
  ASSERT_TRUE(editor->FTX_Th->pending());
  trigger(window, "ME_Save");
  EXPECT_FLOAT_EQ(thickness(), 14.37f);
  EXPECT_FALSE(BhaProgram::state().ChangedSinceSaved);
  EXPECT_NE(fileText().find("14.37"), std::string::npos);

  const std::string saved = fileText();
  typeOnly("3a5");
  const std::size_t said = myBoxes.messages.size();
  trigger(window, "ME_Save");
  ASSERT_EQ(myBoxes.messages.size(), said + 1);
  EXPECT_EQ(myBoxes.messages[said].text.rfind("Thickness: \"3a5\" is not a number.", 0), 0u) << myBoxes.messages[said].text;
  EXPECT_FLOAT_EQ(thickness(), 14.37f);
  EXPECT_EQ(fileText(), saved);

  typeOnly("15");
  myBoxes.answers = {WinPrompts::Answer::Cancel};
  const std::size_t asked = myBoxes.messages.size();
  trigger(window, "ME_Quit");
  EXPECT_FLOAT_EQ(thickness(), 15.0f);
  ASSERT_EQ(myBoxes.messages.size(), asked + 1);
  EXPECT_EQ(myBoxes.messages[asked].buttons, WinPrompts::Buttons::YesNoCancel);
  EXPECT_TRUE(window.isVisible());
  EXPECT_FALSE(ended());
}
