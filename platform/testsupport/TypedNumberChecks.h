#pragma once
// The one table of texts every number box of the suite refuses, and the
// checks a program's box goes through with it, typed as the engineer types
// (keys, then Enter or the focus moving on): nothing stored, no undo step,
// a warning naming the box, the text and the bounds, the stored value shown
// again and the focus kept; then a good value stored with one undo step.
// A test that uses it includes ZqInput.h and WinPrompts.h through the
// program it links.

#include "WinPrompts.h"
#include "ZqInput.h"

#include <QApplication>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace TypedNumbers {
// One program's box, as its test reaches it.
struct Probe
{
  std::function<ZqInput*()> box;       // the box, on a shown window
  std::function<QWidget*()> elsewhere; // a control of the same window the focus may move to
  std::function<double()> stored;      // the value the program holds for the box
  std::function<int()> undoSteps;      // the undo steps taken; empty where the program has none
  std::string field;                   // the box's name in the warning
  std::string outOfBounds;             // a number beyond a bound
  std::string bounds;                  // the bounds as the warning gives them
  std::string beyond;                  // what the warning says of outOfBounds, when not the bounds
  bool positive = false;               // the box asks for a positive value: "-5" is out of bounds
  std::string good;                    // a number the box takes
  double goodValue = 0.0;
  bool goodByEnter = true;             // Enter enters the good value (else the focus moving on)
};

struct BadText
{
  std::string typed;
  std::string said; // what the warning says of a bound, empty for a text that is no number
};

// The table: "abc", "0.8x", "0,8", "-5" where a positive value is asked, a
// number beyond a bound, "nan", empty.
inline std::vector<BadText> BadTexts(const Probe& probe)
{
  std::vector<BadText> texts = {{"abc", ""}, {"0.8x", ""}, {"0,8", ""}};
  if (probe.positive)
    texts.push_back({"-5", probe.bounds});
  texts.push_back({probe.outOfBounds, probe.beyond.empty() ? probe.bounds : probe.beyond});
  texts.push_back({"nan", ""});
  texts.push_back({"", ""});
  return texts;
}

// The keys of `text` typed over the box's whole text.
inline void TypeOver(ZqInput& box, const std::string& text)
{
  QApplication::setActiveWindow(box.window());
  box.setFocus(Qt::MouseFocusReason);
  box.selectAll();
  if (text.empty())
    QTest::keyClick(&box, Qt::Key_Delete);
  else
    QTest::keyClicks(&box, QString::fromStdString(text));
}

// Enter, or the focus moving to another control.
inline void Enter(const Probe& probe, ZqInput& box, bool byEnter)
{
  if (byEnter)
    QTest::keyClick(&box, Qt::Key_Return);
  else
    probe.elsewhere()->setFocus(Qt::TabFocusReason);
  QApplication::processEvents();
}

inline void CheckRefusals(const Probe& probe, const WinPrompts::ScriptedPrompts& prompts)
{
  bool byEnter = true;
  for (const BadText& bad : BadTexts(probe)) {
    SCOPED_TRACE("typed \"" + bad.typed + "\"" + (byEnter ? " and Enter" : " and the focus moved on"));
    ZqInput* box = probe.box();
    ASSERT_NE(box, nullptr);
    const double before = probe.stored();
    const int undo = probe.undoSteps ? probe.undoSteps() : 0;
    const QString shown = box->text();
    const std::size_t said = prompts.messages.size();
    TypeOver(*box, bad.typed);
    Enter(probe, *box, byEnter);
    box = probe.box();
    EXPECT_EQ(probe.stored(), before);
    if (probe.undoSteps) {
      EXPECT_EQ(probe.undoSteps(), undo);
    }
    ASSERT_EQ(prompts.messages.size(), said + 1);
    const std::string& text = prompts.messages.back().text;
    EXPECT_EQ(text.rfind(probe.field + ": ", 0), 0u) << text;
    if (!bad.typed.empty()) {
      EXPECT_NE(text.find("\"" + bad.typed + "\""), std::string::npos) << text;
    } else {
      EXPECT_NE(text.find("empty"), std::string::npos) << text;
    }
    if (!bad.said.empty()) {
      EXPECT_NE(text.find(bad.said), std::string::npos) << text;
    }
    EXPECT_EQ(box->text(), shown);
    EXPECT_TRUE(box->hasFocus());
    byEnter = !byEnter;
  }
}

inline void CheckGoodValue(const Probe& probe, const WinPrompts::ScriptedPrompts& prompts)
{
  ZqInput* box = probe.box();
  ASSERT_NE(box, nullptr);
  const int undo = probe.undoSteps ? probe.undoSteps() : 0;
  const std::size_t said = prompts.messages.size();
  TypeOver(*box, probe.good);
  // Nothing is stored while the number is typed.
  EXPECT_NE(probe.stored(), probe.goodValue);
  Enter(probe, *box, probe.goodByEnter);
  EXPECT_NEAR(probe.stored(), probe.goodValue, 1e-6 * std::max(1.0, std::abs(probe.goodValue)));
  if (probe.undoSteps) {
    EXPECT_EQ(probe.undoSteps(), undo + 1);
  }
  EXPECT_EQ(prompts.messages.size(), said);
}
} // namespace TypedNumbers
