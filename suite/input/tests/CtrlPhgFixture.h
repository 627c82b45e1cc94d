#pragma once
// A main window with the object, add/delete and file toolbars and the menu
// items the controller of the docked forms sets, the panel chooser, the
// panel, node, view options and checks forms, and a section of panels.

#include "CtrlPhg.h"
#include "FM_Main.h"
#include "FM_Mat.h"
#include "FM_Node.h"
#include "FM_Panel.h"
#include "FM_View.h"
#include "KespInState.h"
#include "McontrolsForms.h"
#include "OffscreenApplication.h"
#include "SectionWindows.h"
#include "ZqToolbar.h"

#include <QAction>
#include <QComboBox>
#include <gtest/gtest.h>
#include <memory>

class CtrlPhgTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    ensureApplication();
    Kespin::resetForTest();
    main = std::make_unique<FM_Main>();
    addToolbar(main->SS_File, {"Save", "Print", "Exit"}, false);
    addToolbar(
        main->SS_Objects,
        {"Panels", "Nodes", "Strakes", "Stiffeners", "Transverse Stiffening", "Special Span", "Compartments", "Deck Load", "Fatigue"},
        true);
    addToolbar(main->SS_AddDel, {"Add", "Delete"}, false);
    for (QAction** item : {&main->ME_Add, &main->ME_Delete, &main->ME_FileViewData, &main->ME_PrintData})
      if (!*item)
        *item = new QAction(main.get());
    QWidget* client = main->client ? main->client : main.get();
    Kespin::Windows& w = Kespin::windows();
    w.main = main.get();
    w.panelChooser = new FM_CBPanel(client);
    w.panel = new FM_Panel(client);
    w.node = new FM_Node(client);
    w.view = new FM_View(Kespin::host(), client);
    w.checks = new FM_Mat(Kespin::state().View, nullptr, client);
    for (QWidget* form : std::initializer_list<QWidget*>{w.panel, w.node, w.view, w.checks})
      form->hide();
    w.panelChooser->hide();

    Mcontrols::SectionProgramWindows programWindows;
    programWindows.panelChooser = w.panelChooser;
    programWindows.section = &Kespin::state().Section;
    Mcontrols::SetProgramWindows(programWindows);
  }

  void TearDown() override
  {
    Mcontrols::SetProgramWindows({});
    Kespin::resetForTest();
    main.reset();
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

  std::unique_ptr<FM_Main> main;

private:
  void addToolbar(ZqToolbar*& toolbar, std::initializer_list<const char*> captions, bool twoState)
  {
    if (toolbar)
      return;
    toolbar = new ZqToolbar(main.get());
    for (const char* caption : captions)
      toolbar->addButton(caption, twoState);
  }
};
