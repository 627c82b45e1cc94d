/*
 * Checks that typed text stays provisional until it is entered. Keys change only what the box
 * shows: pending() turns true and held() keeps the old text. Enter, the focus leaving or enterAll
 * then makes the text the held one and emits entered, provided it differs from the held one.
 * setText replaces the held text silently and drops whatever was being typed.
 */
#include "TypedText.h"
#include "ZqInput.h"

#include "OffscreenApplication.h"
#include "WinPrompts.h"

#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {
// A shown window with a text box holding "Bottom", a numeric box and a
// third box to move the focus to.
struct TextForm
{
  TextForm()
  {
    // The boxes are created without a parent; the layout makes them children of window, which then
    // deletes them.
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(name);
    layout->addWidget(number);
    layout->addWidget(other);
    name->setText("Bottom");
    number->setBounds(0.0, 100.0);
    number->setValue(5.0);
    window.show();
    // setFocus takes effect only in the active window, and the tests depend on real focus changes.
    QApplication::setActiveWindow(&window);
    name->setFocus();
  }

  void retype(const QString& text)
  {
    name->selectAll();
    QTest::keyClicks(name, text);
  }

  // Members are initialised in declaration order, so this creates the application before the
  // widgets below; moved after window, it would run too late.
  bool application = (ensureApplication(), true);
  WinPrompts::ScriptedPrompts prompts;
  QWidget window;
  TypedText* name = new TypedText;
  ZqInput* number = new ZqInput;
  TypedText* other = new TypedText;
  // Starts listening before the constructor body runs, so it also covers setText("Bottom") there;
  // the later counts hold only because that call is silent.
  QSignalSpy entered{name, &TypedText::entered};
};
} // namespace

TEST(TypedText, KeysTellNothingAndEnterTellsTheWholeTextOnce)
{
  TextForm form;
  form.retype("Double bottom");
  EXPECT_EQ(form.entered.count(), 0) << "no key is an entry";
  EXPECT_TRUE(form.name->pending());
  EXPECT_EQ(form.name->held(), "Bottom");
  QTest::keyClick(form.name, Qt::Key_Return);
  ASSERT_EQ(form.entered.count(), 1);
  EXPECT_EQ(form.entered.at(0).at(0).toString(), "Double bottom");
  EXPECT_FALSE(form.name->pending());
  EXPECT_EQ(form.name->held(), "Double bottom");
  QTest::keyClick(form.name, Qt::Key_Return);
  EXPECT_EQ(form.entered.count(), 1) << "Enter again enters nothing new";
}

TEST(TypedText, LeavingTheBoxEntersItAMenuPoppingUpDoesNot)
{
  TextForm form;
  form.retype("Deck");
  // Sent by hand, the event imitates a menu opening while the box really keeps the focus, so the
  // setFocus below still causes a genuine leave.
  QFocusEvent popup(QEvent::FocusOut, Qt::PopupFocusReason);
  QApplication::sendEvent(form.name, &popup);
  EXPECT_EQ(form.entered.count(), 0) << "the typing goes on after the menu";
  EXPECT_TRUE(form.name->pending());
  form.other->setFocus(Qt::TabFocusReason);
  ASSERT_EQ(form.entered.count(), 1);
  EXPECT_EQ(form.entered.at(0).at(0).toString(), "Deck");
}

TEST(TypedText, ATextTypedBackToTheOneHeldOrSetByCodeTellsNothing)
{
  TextForm form;
  // The keys do arrive, but the entry is compared with the held text, and "Bottom" equals
  // "Bottom".
  form.retype("Bottom");
  QTest::keyClick(form.name, Qt::Key_Return);
  EXPECT_EQ(form.entered.count(), 0) << "the same name is no change";

  form.name->setText("Side shell");
  EXPECT_EQ(form.entered.count(), 0);
  EXPECT_FALSE(form.name->pending());
  EXPECT_EQ(form.name->held(), "Side shell");
  // A text typed, then replaced by code (the form showing another object),
  // is dropped: it is never entered into the object shown next.
  form.retype("Lost");
  form.name->setText("Deck");
  form.other->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(form.entered.count(), 0);
}

TEST(TypedText, EnterAllEntersTextsAndNumbersAndStopsOnARefusedNumber)
{
  TextForm form;
  form.retype("Hopper");
  QSignalSpy numberChanged(form.number, &ZqInput::changed);
  form.number->selectAll();
  QTest::keyClicks(form.number, "7.5");
  form.name->setFocus(); // the number is entered on leaving its box
  // Cleared, and the value set back to 5, so that the count of 1 below stands for the entry of 8
  // alone.
  numberChanged.clear();
  form.number->setValue(5.0);
  form.number->setFocus();
  form.number->selectAll();
  QTest::keyClicks(form.number, "8");
  EXPECT_TRUE(TypedText::enterAll(form.window));
  // Told once in all, though the focus moving to the number box and enterAll are both occasions to
  // enter it.
  ASSERT_EQ(form.entered.count(), 1);
  EXPECT_EQ(form.entered.at(0).at(0).toString(), "Hopper");
  EXPECT_EQ(numberChanged.count(), 1);
  EXPECT_DOUBLE_EQ(form.number->value(), 8.0);

  form.number->selectAll();
  // The comma makes the whole text no number; it is not read as 0 or 8, and the 8 entered before
  // stays.
  QTest::keyClicks(form.number, "0,8");
  EXPECT_FALSE(TypedText::enterAll(form.window)) << "a refused number stops the command";
  EXPECT_DOUBLE_EQ(form.number->value(), 8.0);
  EXPECT_EQ(form.prompts.messages.size(), 1u);
}
