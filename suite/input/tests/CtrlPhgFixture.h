#pragma once
// The program started as the shell starts it on a new section of a copy of
// the example (item 0), so that the controller of the docked forms works on
// the main window, the panel chooser and the forms the start-up made and
// wired; the tests then build their own section of panels.

#include "CtrlPhg.h"
#include "FM_Main.h"
#include "FM_Mat.h"
#include "FM_Node.h"
#include "FM_Panel.h"
#include "FM_View.h"
#include "KespInMainTest.h"
#include "KespInState.h"
#include "McontrolsForms.h"
#include "SectionWindows.h"
#include "ZqToolbar.h"

#include <QAction>
#include <QComboBox>
#include <gtest/gtest.h>

class CtrlPhgTest : public KespInMainTest
{
protected:
  void SetUp() override
  {
    KespInMainTest::SetUp();
    main = &start(quoted(database()) + " 0");
    ASSERT_EQ(section().NPanels, 0) << "a new section";
    // The panels the tests add stand for a drawn section: the commands are
    // those of a section with an extent.
    Kespin::state().EmptySection = false;
  }

  static SectionRecord& section() { return Kespin::state().Section; }

  // Panels named " Panel 1 " ... with bending efficiency 10 i, spacing i
  // and span L 2 i; the last one current.
  static void addPanels(int count)
  {
    for (int i = 1; i <= count; ++i) {
      PanelRecord& panel = SuiteList::append(section().NPanels, section().Panels);
      panel.Name = " Panel " + std::to_string(i) + " ";
      panel.Bending = 10.0f * i;
      panel.SpanS = float(i);
      panel.SpanL = 2.0f * i;
    }
    section().CurPanel = section().NPanels;
  }

  // The kind chosen as the main window does: the new form filled and shown,
  // then the old one hidden.
  static void chooseKind(std::int32_t kind)
  {
    const std::int32_t old = Kespin::state().ObjectKind;
    Kespin::state().ObjectKind = kind;
    CtrlPhg::RefreshObjectForm();
    if (old != kind)
      CtrlPhg::ShowObjectForm(old, false);
  }

  ZqToolbar& objects() const { return *main->SS_Objects; }
  ZqToolbar& addDelete() const { return *main->SS_AddDel; }

  FM_Main* main = nullptr;
};
