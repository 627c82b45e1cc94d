#pragma once
// The torsion program started on the example's torsion model (item 3: hold
// 1 on the starboard half section of item 2, hold 2 on the full section of
// item 1; beam models 1 and 2), with one object window of the test's choice
// shown and active, and the ways a person edits it: typing into a box,
// pressing Enter, leaving the box, clicking a list line.

#include "DaririvMainTest.h"
#include "DaririvProgram.h"
#include "TorControls.h"
#include "ZqInput.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <memory>

class TorEditorWindowTest : public DaririvMainTest
{
protected:
  void SetUp() override
  {
    DaririvMainTest::SetUp();
    startOnItem(3);
  }

  void TearDown() override
  {
    myWindow.reset();
    DaririvMainTest::TearDown();
  }

  // The window made, refreshed, shown and active.
  template <class Window> Window& show()
  {
    auto* window = new Window;
    myWindow.reset(window);
    window->RefreshControls();
    window->show();
    QApplication::setActiveWindow(window);
    return *window;
  }

  static DaririvModel& model() { return Daririv::program().Model; }
  static DaririvHold& hold(std::size_t i) { return model().Holds[i]; }
  static const std::string& undoText() { return Daririv::program().UndoText; }

  // The model changed behind the window's back, as a refresh would find it.
  static void recompute()
  {
    Daririv::program().SectionsComputed = false;
    Daririv::TorControls::RefreshAll();
  }

  // The text typed as a person types it: the box's text selected first.
  static void type(QLineEdit& box, const QString& text)
  {
    box.setFocus();
    box.selectAll();
    QTest::keyClicks(&box, text);
  }
  static void enter(QLineEdit& box, const QString& text)
  {
    type(box, text);
    QTest::keyClick(&box, Qt::Key_Return);
  }
  // The focus taken away from the box by another control of the window.
  static void leave(QWidget& other) { other.setFocus(); }

  static void clickRow(QListWidget& list, int row)
  {
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(list.item(row)).center());
  }

  std::unique_ptr<QWidget> myWindow;
};
