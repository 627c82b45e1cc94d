#include "ZqInput.h"

#include "OffscreenApplication.h"
#include "WinPrompts.h"

#include <QDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>
#include <limits>

namespace {
// A shown window with two boxes, the first labelled "&Length :" (its buddy);
// the user types into the first.
struct TwoBoxes
{
  TwoBoxes()
  {
    auto* layout = new QGridLayout(&window);
    auto* label = new QLabel("&Length :");
    label->setBuddy(box);
    layout->addWidget(label, 0, 0);
    layout->addWidget(box, 0, 1);
    layout->addWidget(new QLabel("Breadth :"), 1, 0);
    layout->addWidget(other, 1, 1);
    box->setFormat("0.000");
    box->setBounds(0.0, 1000.0);
    box->setValue(12.5);
    other->setValue(3.0);
    window.show();
    QApplication::setActiveWindow(&window);
    box->setFocus();
  }

  void type(const QString& text)
  {
    box->selectAll();
    if (text.isEmpty())
      QTest::keyClick(box, Qt::Key_Delete);
    else
      QTest::keyClicks(box, text);
  }

  bool application = (ensureApplication(), true);
  WinPrompts::ScriptedPrompts prompts;
  QWidget window;
  ZqInput* box = new ZqInput;
  ZqInput* other = new ZqInput;
};
} // namespace

TEST(ZqInput, CodeSetsAValueWithoutTellingAndShowsItWithItsFormat)
{
  ensureApplication();
  ZqInput box;
  QSignalSpy changes(&box, &ZqInput::changed);
  box.setFormat("###0.0##");
  box.setValue(3.0);
  EXPECT_EQ(box.text(), "3.0");
  EXPECT_DOUBLE_EQ(box.value(), 3.0);
  box.setText("4.25");
  EXPECT_DOUBLE_EQ(box.value(), 4.25);
  box.clear();
  EXPECT_FALSE(box.hasValue());
  EXPECT_DOUBLE_EQ(box.value(), 0.0);
  EXPECT_EQ(changes.count(), 0);
  // A value the program sets is kept as set, even outside the bounds that
  // judge typed texts: showing a stored value never changes it.
  box.setBounds(0.0, 100.0);
  box.setValue(-3.0);
  EXPECT_DOUBLE_EQ(box.value(), -3.0);
  EXPECT_EQ(box.text(), "-3.0");
  box.setText("250");
  EXPECT_DOUBLE_EQ(box.value(), 250.0);
  EXPECT_EQ(changes.count(), 0);
}

// What is typed is not the value until it is entered, and then it is told
// once: no prefix ("9", "9.") is ever stored.
TEST(ZqInput, ATypedNumberIsTakenWhenEnteredAndToldOnce)
{
  TwoBoxes f;
  QSignalSpy changes(f.box, &ZqInput::changed);
  QSignalSpy enters(f.box, &ZqInput::enterPressed);
  f.type("9.5");
  EXPECT_DOUBLE_EQ(f.box->value(), 12.5);
  EXPECT_TRUE(f.box->pending());
  EXPECT_EQ(changes.count(), 0);
  QTest::keyClick(f.box, Qt::Key_Return);
  EXPECT_DOUBLE_EQ(f.box->value(), 9.5);
  EXPECT_EQ(f.box->text(), "9.5");
  EXPECT_EQ(changes.count(), 1);
  EXPECT_EQ(enters.count(), 1);
  EXPECT_TRUE(f.prompts.messages.empty());

  // Leaving the box enters it too; leaving it again tells nothing more.
  f.box->setFocus();
  f.type("7");
  f.other->setFocus();
  EXPECT_DOUBLE_EQ(f.box->value(), 7.0);
  EXPECT_EQ(changes.count(), 2);
  f.box->setFocus();
  f.other->setFocus();
  EXPECT_EQ(changes.count(), 2);

  // The number already held is no change.
  f.box->setFocus();
  f.type("7.0");
  QTest::keyClick(f.box, Qt::Key_Return);
  EXPECT_EQ(changes.count(), 2);
}

// Every text that is not wholly a number within the bounds is refused the
// same way: nothing stored or told, a warning naming the box, the text and
// the bounds, the stored value shown again and the focus kept.
TEST(ZqInput, RefusesEveryTextThatIsNotANumberWithinItsBounds)
{
  struct Case
  {
    const char* typed;
    bool viaFocus; // left by the focus moving instead of Enter
    const char* said;
  };
  const Case cases[] = {
      {"abc", false, "Length: \"abc\" is not a number."},
      {"0.8x", true, "Length: \"0.8x\" is not a number."},
      {"0,8", false, "Length: \"0,8\" is not a number."},
      {"nan", false, "Length: \"nan\" is not a number."},
      {"inf", true, "Length: \"inf\" is not a number."},
      {"12abc", false, "Length: \"12abc\" is not a number."},
      {"0x1A", false, "Length: \"0x1A\" is not a number."},
      {"", false, "Length: the box is empty; it needs a number."},
      {"2170", false, "Length: \"2170\" is out of bounds: the value must be greater than 0 and at most 1000."},
      {"-5", true, "Length: \"-5\" is out of bounds: the value must be greater than 0 and at most 1000."},
      {"0", false, "Length: \"0\" is out of bounds: the value must be greater than 0 and at most 1000."},
  };
  for (const Case& c : cases) {
    TwoBoxes f;
    f.box->setLowerBoundExcluded(true);
    QSignalSpy changes(f.box, &ZqInput::changed);
    QSignalSpy enters(f.box, &ZqInput::enterPressed);
    f.type(c.typed);
    if (c.viaFocus)
      f.other->setFocus();
    else
      QTest::keyClick(f.box, Qt::Key_Return);
    EXPECT_DOUBLE_EQ(f.box->value(), 12.5) << c.typed;
    EXPECT_EQ(f.box->text(), "12.500") << c.typed;
    EXPECT_FALSE(f.box->pending()) << c.typed;
    EXPECT_EQ(changes.count(), 0) << c.typed;
    EXPECT_EQ(enters.count(), 0) << c.typed;
    EXPECT_TRUE(f.box->hasFocus()) << c.typed;
    ASSERT_EQ(f.prompts.messages.size(), 1u) << c.typed;
    EXPECT_EQ(f.prompts.messages[0].text, std::string(c.said) + "\rThe box keeps 12.500.");
    EXPECT_EQ(f.prompts.messages[0].icon, WinPrompts::Icon::Exclamation);
    // The refused text is not entered again when the focus moves on.
    f.other->setFocus();
    EXPECT_EQ(f.prompts.messages.size(), 1u) << c.typed;
    EXPECT_EQ(changes.count(), 0) << c.typed;
  }
}

TEST(ZqInput, SaysEachKindOfBound)
{
  constexpr double none = std::numeric_limits<double>::max();
  struct Case
  {
    double minimum, maximum;
    bool excluded;
    const char* typed;
    const char* bounds;
  };
  const Case cases[] = {{0.0, 10.0, false, "-1", "the value must lie between 0 and 10"},
                        {1.5, none, false, "-1", "the value must be at least 1.5"},
                        {0.0, none, true, "-1", "the value must be greater than 0"},
                        {-none, 32767.0, false, "40000", "the value must be at most 32767"}};
  for (const Case& c : cases) {
    TwoBoxes f;
    f.box->setBounds(c.minimum, c.maximum);
    f.box->setLowerBoundExcluded(c.excluded);
    f.box->setValue(5.0);
    f.type(c.typed);
    QTest::keyClick(f.box, Qt::Key_Return);
    ASSERT_EQ(f.prompts.messages.size(), 1u);
    EXPECT_NE(f.prompts.messages[0].text.find(c.bounds), std::string::npos) << f.prompts.messages[0].text;
    EXPECT_DOUBLE_EQ(f.box->value(), 5.0);
  }
}

TEST(ZqInput, TakesANumberThatShowsAsItsBound)
{
  TwoBoxes f;
  f.type("1000.0004");
  QTest::keyClick(f.box, Qt::Key_Return);
  EXPECT_TRUE(f.prompts.messages.empty());
  EXPECT_DOUBLE_EQ(f.box->value(), 1000.0);
  f.type("1000.001");
  QTest::keyClick(f.box, Qt::Key_Return);
  EXPECT_EQ(f.prompts.messages.size(), 1u);
  EXPECT_DOUBLE_EQ(f.box->value(), 1000.0);
}

TEST(ZqInput, WholeNumbersAndEmptyWhereTheFormAllowsIt)
{
  TwoBoxes f;
  QSignalSpy changes(f.box, &ZqInput::changed);
  f.box->setWholeNumbers(true);
  f.type("2.5");
  QTest::keyClick(f.box, Qt::Key_Return);
  ASSERT_EQ(f.prompts.messages.size(), 1u);
  EXPECT_EQ(f.prompts.messages[0].text, "Length: \"2.5\" is not a whole number.\rThe box keeps 12.500.");
  f.type("4");
  QTest::keyClick(f.box, Qt::Key_Return);
  EXPECT_DOUBLE_EQ(f.box->value(), 4.0);

  // Empty means "no value" where the form says so.
  f.box->setEmptyAccepted(true);
  f.type("");
  QTest::keyClick(f.box, Qt::Key_Return);
  EXPECT_FALSE(f.box->hasValue());
  EXPECT_EQ(f.box->text(), "");
  EXPECT_EQ(changes.count(), 2);
  EXPECT_EQ(f.prompts.messages.size(), 1u);
  f.type("abc");
  QTest::keyClick(f.box, Qt::Key_Return);
  ASSERT_EQ(f.prompts.messages.size(), 2u);
  EXPECT_EQ(f.prompts.messages[1].text, "Length: \"abc\" is not a number.\rThe box stays empty.");
  EXPECT_EQ(f.box->text(), "");
}

// The name is the caption beside the box: its buddy label, its form row's
// label, its grid row's label, or the name the form gives it.
TEST(ZqInput, NamesTheBoxByTheCaptionBesideIt)
{
  ensureApplication();
  QWidget window;
  auto* form = new QFormLayout;
  auto* inForm = new ZqInput;
  auto* inRow = new ZqInput;
  auto* row = new QHBoxLayout;
  row->addWidget(inRow);
  row->addWidget(new QLabel("m/BL"));
  form->addRow("Load &test height :", inForm);
  form->addRow("Air pipe && Deck :", row);
  auto* grid = new QGridLayout;
  auto* inGrid = new ZqInput;
  grid->addWidget(new QLabel("Number of inner decks :\n(strength deck included)"), 0, 0);
  grid->addWidget(inGrid, 0, 2);
  auto* named = new ZqInput;
  named->setObjectName("FTX_Ratio");
  auto* given = new ZqInput;
  given->setFieldName("Ratio");
  auto* layout = new QVBoxLayout(&window);
  layout->addLayout(form);
  layout->addLayout(grid);
  layout->addWidget(named);
  layout->addWidget(given);
  EXPECT_EQ(inForm->fieldName(), "Load test height");
  EXPECT_EQ(inRow->fieldName(), "Air pipe & Deck");
  EXPECT_EQ(inGrid->fieldName(), "Number of inner decks (strength deck included)");
  EXPECT_EQ(named->fieldName(), "FTX_Ratio");
  EXPECT_EQ(given->fieldName(), "Ratio");
}

// Enter belongs to the box: it never presses the dialog's default button,
// and the focus moves to the next control unless the form moves it.
TEST(ZqInput, EnterNeverPressesTheDialogsDefaultButton)
{
  ensureApplication();
  WinPrompts::ScriptedPrompts prompts;
  QDialog dialog;
  auto* first = new ZqInput;
  auto* second = new ZqInput;
  auto* button = new QPushButton("&Default");
  auto* layout = new QVBoxLayout(&dialog);
  layout->addWidget(first);
  layout->addWidget(second);
  layout->addWidget(button);
  button->setDefault(true);
  QSignalSpy presses(button, &QPushButton::clicked);
  dialog.show();
  QApplication::setActiveWindow(&dialog);
  first->setFocus();
  QTest::keyClicks(first, "2");
  QTest::keyClick(first, Qt::Key_Return);
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_EQ(presses.count(), 0);
  EXPECT_DOUBLE_EQ(first->value(), 2.0);
  EXPECT_TRUE(second->hasFocus());
  // Nothing typed: Enter still only moves on.
  QTest::keyClick(second, Qt::Key_Enter, Qt::KeypadModifier);
  EXPECT_EQ(presses.count(), 0);
  EXPECT_TRUE(dialog.isVisible());
  // A refused text keeps the focus and presses nothing either.
  first->setFocus();
  QTest::keyClicks(first, "x");
  QTest::keyClick(first, Qt::Key_Return);
  EXPECT_TRUE(first->hasFocus());
  EXPECT_EQ(presses.count(), 0);
  EXPECT_EQ(prompts.messages.size(), 1u);

  // A form that listens to Enter moves the focus itself.
  QSignalSpy enters(second, &ZqInput::enterPressed);
  second->setFocus();
  QTest::keyClicks(second, "3");
  QTest::keyClick(second, Qt::Key_Return);
  EXPECT_EQ(enters.count(), 1);
  EXPECT_TRUE(second->hasFocus());
}

// A form reading its boxes for a command enters them first; a refused text
// stops it.
TEST(ZqInput, CommitAllEntersEveryTypedBox)
{
  TwoBoxes f;
  QSignalSpy changes(f.other, &ZqInput::changed);
  f.other->setFocus();
  QTest::keyClicks(f.other, "5");
  EXPECT_TRUE(ZqInput::commitAll(f.window));
  EXPECT_DOUBLE_EQ(f.other->value(), 35.0);
  EXPECT_EQ(changes.count(), 1);
  f.box->setFocus();
  f.type("x");
  EXPECT_FALSE(ZqInput::commitAll(f.window));
  EXPECT_EQ(f.prompts.messages.size(), 1u);
  EXPECT_DOUBLE_EQ(f.box->value(), 12.5);
}

// A dialog closed while a text is typed drops the text without a word.
TEST(ZqInput, AClosedDialogDropsATypedTextQuietly)
{
  ensureApplication();
  WinPrompts::ScriptedPrompts prompts;
  QDialog dialog;
  auto* box = new ZqInput(&dialog);
  auto* layout = new QVBoxLayout(&dialog);
  layout->addWidget(box);
  box->setValue(1.0);
  dialog.show();
  QApplication::setActiveWindow(&dialog);
  box->setFocus();
  QTest::keyClicks(box, "x");
  dialog.reject();
  box->commit();
  EXPECT_FALSE(box->pending());
  EXPECT_TRUE(prompts.messages.empty());
  EXPECT_DOUBLE_EQ(box->value(), 1.0);
}

// A dialog whose default button is its accept key for Enter gets Enter once
// the box's number is taken, never with a refused one.
TEST(ZqInput, EnterPressesTheDefaultButtonOnlyWhereTheDialogSaysSo)
{
  ensureApplication();
  WinPrompts::ScriptedPrompts prompts;
  QDialog dialog;
  auto* box = new ZqInput;
  auto* ok = new QPushButton("&Ok");
  auto* layout = new QVBoxLayout(&dialog);
  layout->addWidget(box);
  layout->addWidget(ok);
  ok->setDefault(true);
  ZqInput::setEnterPressesDefault(dialog);
  QSignalSpy presses(ok, &QPushButton::clicked);
  dialog.show();
  QApplication::setActiveWindow(&dialog);
  box->setFocus();
  QTest::keyClicks(box, "x");
  QTest::keyClick(box, Qt::Key_Return);
  EXPECT_EQ(presses.count(), 0);
  EXPECT_EQ(prompts.messages.size(), 1u);
  QTest::keyClicks(box, "4");
  QTest::keyClick(box, Qt::Key_Return);
  EXPECT_DOUBLE_EQ(box->value(), 4.0);
  EXPECT_EQ(presses.count(), 1);
}

// A bound that is only what a single-precision number holds is the
// storage's: the warning says so apart, and never gives it as the
// engineer's bound.
TEST(ZqInput, SaysTheStorageLimitApartFromTheBounds)
{
  constexpr double largest = std::numeric_limits<float>::max();
  TwoBoxes f;
  f.box->setBounds(0.0, largest);
  f.box->setLowerBoundExcluded(true);
  f.type("-5");
  QTest::keyClick(f.box, Qt::Key_Return);
  f.type("1e39");
  QTest::keyClick(f.box, Qt::Key_Return);
  f.box->setBounds(-largest, largest);
  f.type("-1e39");
  QTest::keyClick(f.box, Qt::Key_Return);
  ASSERT_EQ(f.prompts.messages.size(), 3u);
  EXPECT_EQ(f.prompts.messages[0].text, "Length: \"-5\" is out of bounds: the value must be greater than 0.\rThe box keeps 12.500.");
  EXPECT_EQ(f.prompts.messages[1].text, "Length: \"1e39\" is larger than the box can hold (3.402823E+38).\rThe box keeps 12.500.");
  EXPECT_EQ(f.prompts.messages[2].text, "Length: \"-1e39\" is smaller than the box can hold (-3.402823E+38).\rThe box keeps 12.500.");
  EXPECT_DOUBLE_EQ(f.box->value(), 12.5);
}

// The box judges a number as it will be stored and knows whether its form
// said what it takes.
TEST(ZqInput, JudgesTheNumberAsStoredAndKnowsItsRule)
{
  TwoBoxes f;
  EXPECT_TRUE(f.box->ruleDeclared());
  EXPECT_FALSE(f.other->ruleDeclared());
  f.box->setRule(NumberRule::positive());
  EXPECT_TRUE(f.box->ruleDeclared());
  for (const char* typed : {"1e-50", "1e-400"}) {
    f.type(typed);
    QTest::keyClick(f.box, Qt::Key_Return);
    EXPECT_EQ(f.prompts.messages.back().text,
              std::string("Length: \"") + typed + "\" is too small: the box holds no number nearer 0 than 1.401298E-45.\rThe box keeps 12.500.");
  }
  EXPECT_DOUBLE_EQ(f.box->value(), 12.5);
  // Stored in double precision, 1e-50 is a number the box holds.
  f.box->setStoredInDouble();
  f.type("1e-50");
  QTest::keyClick(f.box, Qt::Key_Return);
  EXPECT_DOUBLE_EQ(f.box->value(), 1e-50);
  EXPECT_EQ(f.prompts.messages.size(), 2u);
  // A box with no rule of its own still refuses what its storage cannot hold.
  f.other->setFocus();
  f.other->selectAll();
  QTest::keyClicks(f.other, "1e39");
  EXPECT_FALSE(f.other->commit());
  EXPECT_DOUBLE_EQ(f.other->value(), 3.0);
}

// A number asked for in a prompt is judged by the same rule: a refused
// answer is warned of and asked again, offered as typed.
TEST(ZqInput, APromptedNumberIsJudgedByTheSameRule)
{
  ensureApplication();
  WinPrompts::ScriptedPrompts prompts;
  prompts.typed = {std::string("3a5"), std::string("2.5"), std::string("0"), std::string(" 4 ")};
  const std::optional<double> panel =
      NumberRules::ask({"Occurrences", "On panel...", "", "1"}, NumberRule::wholeNumber(1, 32767));
  ASSERT_TRUE(panel);
  EXPECT_EQ(*panel, 4.0);
  ASSERT_EQ(prompts.messages.size(), 3u);
  EXPECT_EQ(prompts.messages[0].text, "On panel: \"3a5\" is not a number.");
  EXPECT_EQ(prompts.messages[1].text, "On panel: \"2.5\" is not a whole number.");
  EXPECT_EQ(prompts.messages[2].text, "On panel: \"0\" is out of bounds: the value must be at least 1.");
  ASSERT_EQ(prompts.textPrompts.size(), 4u);
  EXPECT_EQ(prompts.textPrompts[1].text, "3a5");
  // Cancelled: nothing.
  EXPECT_FALSE(NumberRules::ask({"Occurrences", "On panel...", "", "1"}, NumberRule::wholeNumber(1, 32767)));
}
