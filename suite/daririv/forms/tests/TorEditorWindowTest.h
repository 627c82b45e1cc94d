#pragma once
// The torsion program started on the example's torsion model (item 3: hold
// 1 on the starboard half section of item 2, hold 2 on the full section of
// item 1; beam models 1 and 2), with the object window of the test's choice
// shown by the program as a person asks for it (its entry of the Daririv
// menu) and the main window active, and the ways a person edits it: typing
// into a box, pressing Enter, leaving the box, clicking a list line.

#include "DaririvMainTest.h"
#include "DaririvProgram.h"
#include "FM_Hold.h"
#include "FM_LongBeam.h"
#include "FM_TransBeam.h"
#include "TorControls.h"
#include "ZqInput.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <type_traits>

class TorEditorWindowTest : public DaririvMainTest
{
protected:
  void SetUp() override
  {
    DaririvMainTest::SetUp();
    startOnItem(3);
  }

  // The kind chosen in the Daririv menu; the program's window of that kind,
  // filled, shown in the active main window.
  template <class Window> Window& show()
  {
    static_assert(std::is_same_v<Window, Daririv::FM_Hold> || std::is_same_v<Window, Daririv::FM_TransBeam> ||
                  std::is_same_v<Window, Daririv::FM_LongBeam>);
    const int kind = std::is_same_v<Window, Daririv::FM_Hold>        ? Daririv::TorControls::KindHold
                     : std::is_same_v<Window, Daririv::FM_TransBeam> ? Daririv::TorControls::KindTransBeam
                                                                     : Daririv::TorControls::KindLongBeam;
    Daririv::FM_Main& main = *Daririv::TheMain::mainWindow();
    main.ME_Obj[static_cast<std::size_t>(kind - 1)]->trigger();
    QApplication::setActiveWindow(&main);
    auto* window = objectWindow<Window>(kind);
    if (!window || !window->isVisible())
      throw std::runtime_error("the program did not show the window of the kind chosen");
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
};
