#pragma once
// Every number box of a window, found by walking its widgets, typed into as
// the engineer types (the keys over the box's text, then the focus leaving
// it) with one table of texts. For each text the box either refuses it (a
// warning that starts with the box's own name and quotes the text, the box
// showing and holding what it held) or takes it exactly as typed; a text
// that is no number, a number no field holds and one the storage would
// turn into 0 are never taken, a negative number is taken only where the
// box's rule allows it, and a box whose form declared no rule is a fault.
// A taken number is typed back over with what the box held, so that the
// walk leaves the data as it found it as far as the form allows.
// A test that uses it links the controls and the prompts layer through the
// program it tests.

#include "WinPrompts.h"
#include "ZqInput.h"

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <cmath>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

namespace NumberBoxSweep {
struct Text
{
  std::string typed;
  bool neverTaken; // no field may take it
};

// No number, a decimal comma, beyond any double, nearer 0 than any stored
// number but 0, no numbers at all, empty, a negative, 0, a fraction.
inline const std::vector<Text>& Table()
{
  static const std::vector<Text> table = {{"3a5", true}, {"-1,5", true}, {"1e400", true}, {"1e-400", true}, {"1e-50", true},
                                          {"nan", true}, {"inf", true},  {"", false},      {"-1", false},    {"0", false},
                                          {"2.5", false}};
  return table;
}

// What the walk found: the boxes typed into and every fault, one line each.
struct Findings
{
  std::set<std::string> boxes;
  std::vector<std::string> faults;
};

inline std::string Described(const ZqInput& box)
{
  return box.window()->objectName().toStdString() + "/" + box.objectName().toStdString() + " (" + box.fieldName().toStdString() + ")";
}

inline void TypeOver(ZqInput& box, const std::string& text)
{
  QApplication::setActiveWindow(box.window());
  box.activateWindow();
  box.setFocus(Qt::MouseFocusReason);
  box.selectAll();
  if (text.empty())
    QTest::keyClick(&box, Qt::Key_Delete);
  else
    QTest::keyClicks(&box, QString::fromStdString(text));
}

// The focus leaves the box, which enters what was typed.
inline void Leave(ZqInput& box)
{
  box.clearFocus();
  if (box.pending())
    box.commit();
  QApplication::processEvents();
}

// Types the table into one box; false when the box went away (the form
// rebuilt itself), which ends the box's walk.
inline bool SweepBox(QPointer<ZqInput> box, const WinPrompts::ScriptedPrompts& prompts, Findings& found)
{
  const std::string name = Described(*box);
  found.boxes.insert(name);
  if (!box->ruleDeclared())
    found.faults.push_back(name + ": no rule declared");
  if (box->fieldName() == box->objectName() || box->fieldName().isEmpty())
    found.faults.push_back(name + ": no name a person reads");
  for (const Text& text : Table()) {
    if (!box || !box->isVisible() || !box->isEnabled())
      return false;
    const QString shownBefore = box->text();
    const bool heldBefore = box->hasValue();
    const double valueBefore = box->value();
    const std::size_t said = prompts.messages.size();
    TypeOver(*box, text.typed);
    Leave(*box);
    if (!box)
      return false;
    const std::string what = name + ", typed \"" + text.typed + "\": ";
    if (prompts.messages.size() > said) {
      const std::string& warning = prompts.messages[said].text;
      const std::string field = box->fieldName().toStdString() + ": ";
      if (warning.rfind(field, 0) != 0)
        found.faults.push_back(what + "the warning does not start with the field's name: " + warning);
      const std::string quoted = text.typed.empty() ? std::string("empty") : "\"" + text.typed + "\"";
      if (warning.find(quoted) == std::string::npos)
        found.faults.push_back(what + "the warning does not quote the text: " + warning);
      if (box->text() != shownBefore || box->hasValue() != heldBefore || box->value() != valueBefore)
        found.faults.push_back(what + "refused, but the box now shows \"" + box->text().toStdString() + "\" (it showed \"" +
                               shownBefore.toStdString() + "\")");
      continue;
    }
    if (text.neverTaken) {
      found.faults.push_back(what + "taken (the box shows \"" + box->text().toStdString() + "\")");
    } else if (text.typed.empty()) {
      if (box->hasValue())
        found.faults.push_back(what + "taken as \"" + box->text().toStdString() + "\"");
    } else {
      const double typed = std::strtod(text.typed.c_str(), nullptr);
      const double held = box->value();
      if (!box->hasValue() || std::fabs(held - typed) > 1e-6 * std::max(1.0, std::fabs(typed)))
        found.faults.push_back(what + "taken, but the box holds \"" + box->text().toStdString() + "\"");
    }
    // What the box held, back; a form whose bounds moved may refuse it.
    if (shownBefore != box->text()) {
      const std::size_t before = prompts.messages.size();
      TypeOver(*box, shownBefore.toStdString());
      Leave(*box);
      if (!box)
        return false;
      (void)before;
    }
  }
  return true;
}

// Every box of `window` that can be typed into (shown and enabled).
inline void Sweep(QWidget& window, const WinPrompts::ScriptedPrompts& prompts, Findings& found)
{
  QList<QPointer<ZqInput>> boxes;
  for (ZqInput* box : window.findChildren<ZqInput*>())
    boxes.append(box);
  for (const QPointer<ZqInput>& box : boxes)
    if (box && box->isVisible() && box->isEnabled() && !box->isReadOnly())
      SweepBox(box, prompts, found);
}

inline std::string Listed(const std::vector<std::string>& lines)
{
  std::string text;
  for (const std::string& line : lines)
    text += line + "\n";
  return text;
}
} // namespace NumberBoxSweep
