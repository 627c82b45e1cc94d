// Enter in every field of the compartment load, dimensions and resonance
// dialogs: the value is entered, the dialog stays open, the focus moves to
// the next field and no button is pressed (Ok would write a half-typed
// value into the compartment, "Default" would add ten rows). Only Ok writes
// the compartment.

#include "BhaTestHost.h"
#include "CompartmentEditing.h"
#include "FM_LcmKesp.h"
#include "FM_LemKesp.h"
#include "FM_ResKesp.h"
#include "ZqInput.h"

#include <QApplication>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {
class CompartmentEnterTest : public ::testing::Test, protected BhaTestHost
{
protected:
  CompartmentEnterTest()
  {
    CompartmentRecord& c = compartment();
    c.Name = "Hold 2";
    c.VloaT = 4; // bulk: the hold data show on a ship with holds
    holdShip = true;
    for (int i = 1; i <= 10; ++i)
      c.Vload[static_cast<std::size_t>(i)] = float(i);
    for (int i = 1; i <= 19; ++i)
      c.VcoG[static_cast<std::size_t>(i)] = float(i);
    c.Levels = {{}, {1.0f, 2.0f, 3.0f}};
  }
  CompartmentRecord& compartment() { return bha.Bulkheads[1].Compartments[1]; }

  // Every field the engineer can reach, in the dialog's focus order.
  static std::vector<ZqInput*> fields(QDialog& dialog)
  {
    std::vector<ZqInput*> reachable;
    for (ZqInput* field : dialog.findChildren<ZqInput*>())
      if (field->isVisible() && field->isEnabled())
        reachable.push_back(field);
    return reachable;
  }

  // Types a new number into each field and presses Enter there; checks
  // after each Enter that the dialog is open, no button was pressed, the
  // focus went to another field and the compartment is untouched. The
  // numbers typed, by field.
  std::vector<std::pair<ZqInput*, double>> enterInEveryField(QDialog& dialog)
  {
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    const QList<QPushButton*> buttons = dialog.findChildren<QPushButton*>();
    std::vector<std::unique_ptr<QSignalSpy>> presses;
    for (QPushButton* button : buttons)
      presses.push_back(std::make_unique<QSignalSpy>(button, &QPushButton::clicked));
    const CompartmentRecord before = compartment();
    std::vector<std::pair<ZqInput*, double>> typed;
    double number = 31.0;
    const std::vector<ZqInput*> reachable = fields(dialog);
    EXPECT_FALSE(reachable.empty());
    for (ZqInput* field : reachable) {
      SCOPED_TRACE(field->objectName().toStdString());
      field->setFocus();
      field->selectAll();
      QTest::keyClicks(field, QString::number(number));
      QTest::keyClick(field, Qt::Key_Return);
      typed.emplace_back(field, number);
      number += 1.0;
      EXPECT_TRUE(dialog.isVisible());
      for (std::size_t b = 0; b < presses.size(); ++b)
        EXPECT_EQ(presses[b]->count(), 0) << buttons[static_cast<int>(b)]->objectName().toStdString();
      QWidget* focused = QApplication::focusWidget();
      EXPECT_NE(focused, field);
      EXPECT_NE(qobject_cast<ZqInput*>(focused), nullptr) << "the focus goes to the next field, not to a button";
      EXPECT_EQ(compartment(), before);
      EXPECT_TRUE(undoLabels.empty());
    }
    // Enter with nothing typed moves on as well.
    QWidget* from = QApplication::focusWidget();
    QTest::keyClick(from, Qt::Key_Return);
    EXPECT_NE(QApplication::focusWidget(), from);
    EXPECT_TRUE(dialog.isVisible());
    return typed;
  }

  WinPrompts::ScriptedPrompts prompts;
};

TEST_F(CompartmentEnterTest, LoadingCases)
{
  FM_LcmKesp dialog(BhaCompartmentEditing(host));
  const auto typed = enterInEveryField(dialog);
  EXPECT_EQ(typed.size(), 7u);
  QTest::mouseClick(dialog.BT_ok, Qt::LeftButton);
  EXPECT_FALSE(dialog.isVisible());
  for (int i = 1; i <= 7; ++i)
    EXPECT_FLOAT_EQ(compartment().Vload[static_cast<std::size_t>(i)], 30.0f + float(i)) << i;
  EXPECT_EQ(undoLabels, (std::vector<std::string>{"compartment loading change"}));
  EXPECT_TRUE(prompts.messages.empty());
}

TEST_F(CompartmentEnterTest, Dimensions)
{
  FM_LemKesp dialog(BhaCompartmentEditing(host));
  const auto typed = enterInEveryField(dialog);
  EXPECT_EQ(typed.size(), 17u);
  QTest::mouseClick(dialog.BT_ok, Qt::LeftButton);
  EXPECT_FALSE(dialog.isVisible());
  for (const auto& [field, number] : typed)
    EXPECT_FLOAT_EQ(compartment().VcoG[static_cast<std::size_t>(field->objectName().section('_', -1).toInt())], float(number))
        << field->objectName().toStdString();
  EXPECT_EQ(undoLabels, (std::vector<std::string>{"compartment dimensions change"}));
}

TEST_F(CompartmentEnterTest, ResonanceAddsNoRows)
{
  FM_ResKesp dialog(BhaCompartmentEditing(host));
  const auto typed = enterInEveryField(dialog);
  EXPECT_EQ(typed.size(), 2u);
  EXPECT_EQ(dialog.SS_Res->rowCount(), 1) << "\"Default\" was not pressed";
  EXPECT_EQ(dialog.compartment().Levels.size(), 2u);
  QTest::mouseClick(dialog.BT_ok, Qt::LeftButton);
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_FLOAT_EQ(compartment().VcoG[2], 31.0f);
  EXPECT_FLOAT_EQ(compartment().VcoG[4], 32.0f);
  EXPECT_EQ(compartment().Levels.size(), 2u);
  EXPECT_EQ(undoLabels, (std::vector<std::string>{"Compartment resonance changes"}));
}
} // namespace
