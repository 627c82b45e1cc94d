// The controller of the docked forms on a main window: the form of the kind
// shown with or without the panel chooser, the chooser on the current
// panel, the panel form filled, and the command state of the main window.
#include "CtrlPhgFixture.h"
#include "DLL_GrKesp.h"
#include "FM_Compload.h"
#include "Mgeneral.h"
#include "WinPrompts.h"
#include "ZqInput.h"
#include "TypedText.h"

#include <QLabel>
#include <QListWidget>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace {
using CtrlPhgForms = CtrlPhgTest;
using CtrlPhgCommands = CtrlPhgTest;
} // namespace

TEST_F(CtrlPhgForms, LastPanelCurrentIsShownInTheChooserAndThePanelFormIsFilled)
{
  // Panel numbers in the section start at 1 while the chooser's entries start at 0, so CurPanel 3
  // must come out as entry 2 below.
  addPanels(3);
  chooseKind(Kespin::KindPanels);
  Kespin::Windows& w = Kespin::windows();
  EXPECT_FALSE(Kespin::filling());
  ASSERT_EQ(w.panelChooser->CB_Panel->count(), 0); // the chooser is filled by its own refresh
  // Fills the chooser. Without this the list would still be empty, and setCurrentIndex(0) below
  // could not put it on a wrong entry for the refresh to correct.
  Mcontrols::SyncPanelCombo();
  section().CurPanel = 3;
  // The chooser left on another entry by a filling (a choice of the user
  // would make that panel current).
  Kespin::setFilling(true);
  w.panelChooser->CB_Panel->setCurrentIndex(0);
  Kespin::setFilling(false);
  CtrlPhg::RefreshObjectForm();
  EXPECT_EQ(w.panelChooser->CB_Panel->currentIndex(), 2);
  EXPECT_FALSE(w.panelChooser->isHidden());
  EXPECT_FALSE(w.panel->isHidden());
  // The section keeps this name with a blank on either side and the box shows it without them, so
  // a filling that wrote the box back would be caught by the last check.
  EXPECT_EQ(w.panel->FTX_PanelName->text(), "Panel 3");
  EXPECT_EQ(w.panel->FTX_Panel[0]->value(), 30.0);
  EXPECT_EQ(w.panel->FTX_Panel[1]->value(), 3.0);
  EXPECT_EQ(w.panel->FTX_Panel[2]->value(), 6.0);
  EXPECT_FALSE(Kespin::filling());
  // Filling writes nothing back into the section.
  EXPECT_EQ(section().Panels[3].Name, " Panel 3 ");
}

TEST_F(CtrlPhgForms, SpanLBoxIsDisabledAfterEveryFilling)
{
  addPanels(2);
  Kespin::state().ObjectKind = Kespin::KindPanels;
  FM_Panel& form = *Kespin::windows().panel;
  // The 0 comes last on purpose: the check after the loop relies on no panel being current any
  // more.
  for (const std::int16_t current : {std::int16_t(1), std::int16_t(2), std::int16_t(0)}) {
    SCOPED_TRACE(current);
    section().CurPanel = current;
    // Enabled by hand in each pass, so the disabled state seen afterwards can only come from the
    // refresh and not be left over from the pass before.
    form.FTX_Panel[FM_Panel::SpanL]->setEnabled(true);
    CtrlPhg::RefreshObjectForm();
    EXPECT_FALSE(form.FTX_Panel[FM_Panel::SpanL]->isEnabled());
    EXPECT_TRUE(form.FTX_Panel[FM_Panel::Bending]->isEnabled());
    EXPECT_TRUE(form.FTX_PanelName->isEnabled());
  }
  // With no panel current there is nothing to show.
  EXPECT_EQ(form.FTX_PanelName->text(), "");
  // A section without panels: the whole form and the chooser disabled.
  section() = SectionRecord{};
  // The kind is still KindPanels, so the refresh again reaches the panel form, now with no panel
  // at all. Name box and button were usable with CurPanel 0 and panels present; it is the empty
  // list that disables them.
  CtrlPhg::RefreshObjectForm();
  EXPECT_FALSE(form.FTX_PanelName->isEnabled());
  EXPECT_FALSE(form.BT_Choose->isEnabled());
  EXPECT_FALSE(form.FTX_Panel[FM_Panel::SpanL]->isEnabled());
  EXPECT_FALSE(Kespin::windows().panelChooser->CB_Panel->isEnabled());
  EXPECT_FALSE(Kespin::filling());
}

TEST_F(CtrlPhgForms, FormsWithoutTheChooserHideItAndTheOthersShowItAgain)
{
  addPanels(2);
  Kespin::Windows& w = Kespin::windows();
  chooseKind(Kespin::KindNodes);
  EXPECT_FALSE(w.node->isHidden());
  EXPECT_FALSE(w.panelChooser->isHidden());
  // A check view: the checks window, docked without the chooser.
  chooseKind(7);
  EXPECT_FALSE(w.checks->isHidden());
  EXPECT_EQ(w.checks->SS_Title->text(), "Check materials");
  EXPECT_TRUE(w.node->isHidden());
  EXPECT_TRUE(w.panelChooser->isHidden());
  // The Tag goes with the docking: "0" for this window, which takes the full height without the
  // chooser, "-1" for the panel form, which sits under it.
  EXPECT_EQ(w.checks->property("Tag").toString(), "0");
  // Returning to nodes shows that hiding the chooser is undone by the next kind that uses it, and
  // that the checks window goes in turn.
  chooseKind(Kespin::KindNodes);
  EXPECT_FALSE(w.panelChooser->isHidden());
  EXPECT_FALSE(w.node->isHidden());
  EXPECT_TRUE(w.checks->isHidden());
  // The panel form carries its own Tag.
  EXPECT_EQ(w.panel->property("Tag").toString(), "-1");
}

TEST_F(CtrlPhgForms, KindsOfTheViewOptionsFormShowItAndKeepIt)
{
  addPanels(1);
  Kespin::Windows& w = Kespin::windows();
  // Starts from panels so that the first pass of the loop has a visible form of another kind to
  // hide.
  chooseKind(Kespin::KindPanels);
  // These kinds share one form. From the second pass on, the form of the kind left is also the
  // form of the kind entered, so hiding the old one after showing the new one would leave nothing
  // visible.
  for (const std::int32_t kind :
       std::initializer_list<std::int32_t>{Kespin::KindSpecialStiffenerTypes, 33, 120}) {
    SCOPED_TRACE(kind);
    chooseKind(kind);
    // The previous kind's form went, the shared one stayed.
    EXPECT_FALSE(w.view->isHidden());
    EXPECT_TRUE(w.panel->isHidden());
    EXPECT_FALSE(w.panelChooser->isHidden());
    EXPECT_FALSE(Kespin::filling());
  }
  // Hiding the current kind's own form does hide it.
  CtrlPhg::ShowObjectForm(120, false);
  EXPECT_TRUE(w.view->isHidden());
}

TEST_F(CtrlPhgForms, ListFormsMakeTheFirstElementCurrentWhenNoneIs)
{
  addPanels(1);
  PanelRecord& panel = section().Panels[1];
  // resize is handed only the count and the list, so it cannot set a current number: the panel has
  // two, three and one elements but none of them current.
  SuiteList::resize(panel.NTrans, panel.Trans, 2);
  SuiteList::resize(panel.NSpan, panel.Spans, 3);
  SuiteList::resize(panel.NDeckL, panel.DeckLoads, 1);
  CtrlPhg::RefreshTransverseForm();
  CtrlPhg::RefreshSpanZoneForm();
  EXPECT_EQ(panel.CurTrans, 1);
  EXPECT_EQ(panel.CurSpan, 1);
  // The deck loads only while deck loads are edited.
  CtrlPhg::RefreshDeckLoadForm();
  EXPECT_EQ(panel.CurDeckL, 0);
  // The same list as before, but choosing the kind refreshes with deck loads being edited, and now
  // the first one becomes current.
  chooseKind(Kespin::KindDeckLoads);
  EXPECT_EQ(panel.CurDeckL, 1);
  // A current element stays; an empty list has none.
  panel.CurSpan = 3;
  // Emptying the list leaves CurTrans as it was, so the test clears it itself. The refresh must
  // then not make element 1 of an empty list current.
  SuiteList::resize(panel.NTrans, panel.Trans, 0);
  panel.CurTrans = 0;
  CtrlPhg::RefreshSpanZoneForm();
  CtrlPhg::RefreshTransverseForm();
  EXPECT_EQ(panel.CurSpan, 3);
  EXPECT_EQ(panel.CurTrans, 0);
  EXPECT_FALSE(Kespin::filling());
}

TEST_F(CtrlPhgForms, CompartmentFormLeavesTheFlagSetWithoutACurrentCompartment)
{
  addPanels(1);
  CtrlPhg::RefreshCompartmentForm();
  // Called on its own with no current compartment, this refresh returns with the filling flag
  // still set; a direct caller has to clear it, as the next line does.
  EXPECT_TRUE(Kespin::filling());
  Kespin::setFilling(false);
  // Two compartments but CurComp still 0: the flag depends on a current compartment, not on
  // whether the list has any.
  SuiteList::resize(section().NComp, section().Compartments, 2);
  CtrlPhg::RefreshCompartmentForm();
  EXPECT_TRUE(Kespin::filling());
  section().CurComp = 2;
  CtrlPhg::RefreshCompartmentForm();
  EXPECT_FALSE(Kespin::filling());
  // The whole refresh clears the flag in every case.
  section().CurComp = 0;
  chooseKind(Kespin::KindCompartments);
  EXPECT_FALSE(Kespin::filling());
}

TEST_F(CtrlPhgForms, CompartmentsShowTheirFormWithoutTheChooserAndTheMainWindowAddsAndDeletes)
{
  addPanels(1);
  Kespin::Windows& w = Kespin::windows();
  // The form has a Qt parent and a unique_ptr. It is destroyed at the end of the test, before the
  // main window, and a child destroyed first leaves its parent's list, so it is not deleted twice.
  auto form = std::make_unique<FM_Compload>(main->client ? main->client : main);
  w.compartment = form.get();
  // Hidden first, so that its being visible below is the work of chooseKind.
  form->hide();
  chooseKind(Kespin::KindCompartments);
  EXPECT_FALSE(form->isHidden());
  EXPECT_TRUE(w.view->isHidden());
  EXPECT_TRUE(w.panelChooser->isHidden());
  EXPECT_FALSE(form->FTX_Name->isEnabled()) << "no compartment yet";
  EXPECT_TRUE(main->ME_Add->isEnabled());
  EXPECT_FALSE(main->ME_Delete->isEnabled());

  // AddDelete(0) adds and makes the new compartment current; the second call therefore leaves
  // CurComp at 2 and the name "Compartment 2" in the form.
  main->AddDelete(0);
  main->AddDelete(0);
  ASSERT_EQ(section().NComp, 2);
  EXPECT_EQ(section().CurComp, 2);
  EXPECT_EQ(form->FTX_Name->text(), "Compartment 2");
  EXPECT_EQ(form->LI_comp->count(), 2);
  EXPECT_TRUE(main->ME_Delete->isEnabled());
  // The expected undo text is put together from resource 950, a blank and the name of the kind, so
  // it follows the program's texts instead of repeating them here.
  std::string added = DLL_GrKesp::GetResString(950);
  added += ' ';
  added += Mgeneral::ObjectKindName(Kespin::KindCompartments);
  EXPECT_EQ(Kespin::state().UndoText, added);

  // Delete asks first; No keeps the compartment.
  WinPrompts::ScriptedPrompts prompts;
  // The answers are used in order: the first deletion gets No and changes nothing, the second gets
  // Yes and removes compartment 2, after which compartment 1 is current.
  prompts.answers = {WinPrompts::Answer::No, WinPrompts::Answer::Yes};
  main->AddDelete(1);
  EXPECT_EQ(section().NComp, 2);
  ASSERT_EQ(prompts.messages.size(), 1u);
  EXPECT_EQ(prompts.messages[0].text, "Delete compartment n°2 ?");
  main->AddDelete(1);
  EXPECT_EQ(section().NComp, 1);
  EXPECT_EQ(section().CurComp, 1);
  EXPECT_EQ(form->LI_comp->count(), 1);
  EXPECT_FALSE(Kespin::filling());
  // The window table outlives this local form, so its plain pointer is cleared before the form is
  // destroyed.
  w.compartment = nullptr;
}

TEST_F(CtrlPhgCommands, PanelsKindNamesTheCommandsAndEnablesWhatTheSectionAllows)
{
  addPanels(2);
  chooseKind(Kespin::KindPanels);
  // Object buttons are known by number: 0 is panels here, and in the tests below 1 is nodes, 4 is
  // pressed for special stiffener types and 8 for fatigue.
  EXPECT_TRUE(objects().BtnValue(0));
  for (int i = 0; i < objects().Btns(); ++i)
    EXPECT_TRUE(objects().BtnEnabled(i)) << i;
  EXPECT_EQ(addDelete().BtnCaption(0), "New panel");
  EXPECT_EQ(addDelete().BtnToolTip(0), "Create a new panel");
  EXPECT_EQ(addDelete().BtnCaption(1), "Delete panel");
  EXPECT_EQ(addDelete().BtnToolTip(1), "Delete current panel");
  EXPECT_TRUE(addDelete().BtnEnabled(0));
  EXPECT_TRUE(addDelete().BtnEnabled(1));
  EXPECT_TRUE(main->ME_Add->isEnabled());
  EXPECT_TRUE(main->ME_Delete->isEnabled());
  EXPECT_EQ(main->ME_FileViewData->text(), "Panels &List");
  EXPECT_TRUE(main->ME_FileViewData->isEnabled());
  // "PDF file" is always a printer.
  EXPECT_TRUE(main->ME_PrintData->isEnabled());
  EXPECT_TRUE(main->SS_File->BtnEnabled(1));
  EXPECT_TRUE(Kespin::windows().panelChooser->CB_Panel->isEnabled());
}

TEST_F(CtrlPhgCommands, HundredNodesDisableAddAndNinetyNineDoNot)
{
  addPanels(1);
  PanelRecord& panel = section().Panels[1];
  // Both ends of the range: at 100 nodes adding stops, at 99 one more is allowed, and at 0 adding
  // works but there is nothing to delete.
  for (const auto& [nodes, addEnabled] : {std::pair{100, false}, std::pair{99, true}, std::pair{0, true}}) {
    SCOPED_TRACE(nodes);
    // The count is changed before the kind is chosen because the buttons are worked out during
    // that refresh; choosing the same kind again in later passes still updates them.
    SuiteList::resize(panel.Nnode, panel.Nodes, std::int16_t(nodes));
    chooseKind(Kespin::KindNodes);
    EXPECT_TRUE(objects().BtnValue(1));
    EXPECT_EQ(addDelete().BtnCaption(0), "Add a node to panel");
    EXPECT_EQ(addDelete().BtnEnabled(0), addEnabled);
    EXPECT_EQ(main->ME_Add->isEnabled(), addEnabled);
    EXPECT_EQ(addDelete().BtnEnabled(1), nodes > 0);
    EXPECT_EQ(main->ME_Delete->isEnabled(), nodes > 0);
    EXPECT_EQ(main->ME_FileViewData->text(), "Nodes &List");
  }
}

TEST_F(CtrlPhgCommands, SpecialStiffenerTypesPressTransverseAndNameTheButtonsAfterThem)
{
  addPanels(1);
  chooseKind(Kespin::KindSpecialStiffenerTypes);
  EXPECT_FALSE(Kespin::windows().view->isHidden());
  EXPECT_EQ(Kespin::windows().checks->SS_Title->text(), "Special Stiffener Types");
  EXPECT_TRUE(objects().BtnValue(4));
  EXPECT_EQ(addDelete().BtnCaption(0), "New special stiff. type");
  EXPECT_EQ(addDelete().BtnToolTip(0), "Create a new stiffeners type on panel");
  EXPECT_EQ(addDelete().BtnCaption(1), "Delete special stiff. type");
  EXPECT_EQ(addDelete().BtnToolTip(1), "Delete current stiffeners type");
  EXPECT_TRUE(addDelete().BtnEnabled(0));
  // The panel has no special type yet. One entry in Work2 enables deletion below, but only once
  // the commands are refreshed.
  EXPECT_FALSE(addDelete().BtnEnabled(1));
  EXPECT_EQ(main->ME_FileViewData->text(), "Special Stiffener Types &List");
  PanelRecord& panel = section().Panels[1];
  SuiteList::resize(panel.NWork2, panel.Work2, 1);
  CtrlPhg::RefreshObjectCommands();
  EXPECT_TRUE(addDelete().BtnEnabled(1));
  EXPECT_TRUE(main->ME_Delete->isEnabled());
}

TEST_F(CtrlPhgCommands, FatiguePressesItsButtonDisablesBothAndKeepsTheCaptions)
{
  addPanels(1);
  // Strakes come first to leave captions that can be recognised: fatigue renames the list command
  // but must leave "New strake" and "Delete strake" on the two disabled buttons.
  chooseKind(Kespin::KindStrakes);
  chooseKind(Kespin::KindFatigue);
  EXPECT_TRUE(objects().BtnValue(8));
  EXPECT_FALSE(addDelete().BtnEnabled(0));
  EXPECT_FALSE(addDelete().BtnEnabled(1));
  EXPECT_FALSE(main->ME_Add->isEnabled());
  EXPECT_FALSE(main->ME_Delete->isEnabled());
  EXPECT_EQ(addDelete().BtnCaption(0), "New strake");
  EXPECT_EQ(addDelete().BtnCaption(1), "Delete strake");
  EXPECT_EQ(main->ME_FileViewData->text(), "Fatigue &List");
}

TEST_F(CtrlPhgCommands, KindsWithoutARowReleaseTheObjectButtonsAndDisableTheList)
{
  addPanels(1);
  // Gives the Add button the caption that each of the following kinds must leave in place.
  chooseKind(Kespin::KindNodes);
  for (const std::int32_t kind : {7, 0, 33}) {
    SCOPED_TRACE(kind);
    chooseKind(kind);
    for (int i = 0; i < objects().Btns(); ++i) {
      EXPECT_FALSE(objects().BtnValue(i)) << i;
      // Released is not disabled: with a panel in the section, every object button can still be
      // clicked to leave such a kind.
      EXPECT_TRUE(objects().BtnEnabled(i)) << i;
    }
    EXPECT_FALSE(addDelete().BtnEnabled(0));
    EXPECT_FALSE(addDelete().BtnEnabled(1));
    EXPECT_FALSE(main->ME_Add->isEnabled());
    EXPECT_FALSE(main->ME_FileViewData->isEnabled());
    EXPECT_EQ(addDelete().BtnCaption(0), "Add a node to panel");
  }
}

TEST_F(CtrlPhgCommands, WithoutPanelsOnlyThePanelsButtonIsUsable)
{
  chooseKind(Kespin::KindPanels);
  EXPECT_TRUE(objects().BtnValue(0));
  EXPECT_TRUE(objects().BtnEnabled(0));
  // Starts at 1 because button 0 stays usable, as does Add: with no panel in the section, creating
  // one is the way forward.
  for (int i = 1; i < objects().Btns(); ++i)
    EXPECT_FALSE(objects().BtnEnabled(i)) << i;
  EXPECT_FALSE(main->ME_PrintData->isEnabled());
  EXPECT_FALSE(main->SS_File->BtnEnabled(1));
  EXPECT_FALSE(Kespin::windows().panelChooser->CB_Panel->isEnabled());
  EXPECT_TRUE(addDelete().BtnEnabled(0));
  EXPECT_FALSE(addDelete().BtnEnabled(1));
}

TEST_F(CtrlPhgCommands, EmptySectionDisablesBothToolbarsAndTouchesNothingElse)
{
  addPanels(1);
  chooseKind(Kespin::KindPanels);
  // A marker text: a refresh that went on past the empty section check would replace it with
  // "Panels &List".
  main->ME_FileViewData->setText("kept");
  Kespin::state().EmptySection = true;
  CtrlPhg::RefreshObjectCommands();
  for (int i = 0; i < objects().Btns(); ++i)
    EXPECT_FALSE(objects().BtnEnabled(i)) << i;
  EXPECT_FALSE(addDelete().BtnEnabled(0));
  EXPECT_FALSE(addDelete().BtnEnabled(1));
  EXPECT_EQ(main->ME_FileViewData->text(), "kept");
  // Still enabled from the panels refresh above; for an empty section only the toolbar buttons are
  // switched off, not the menu commands.
  EXPECT_TRUE(main->ME_Add->isEnabled());
  EXPECT_FALSE(Kespin::filling());
}

TEST_F(CtrlPhgCommands, ObjectButtonsPressedByTheControllerFindTheFillingFlagSet)
{
  addPanels(1);
  std::vector<bool> flagSeen, laterFlagSeen;
  // The connection is direct, so the slot runs inside the controller's own press of the button and
  // sees the flag as it stands at that moment.
  QObject::connect(&objects(), &ZqToolbar::buttonClicked, [&](int) {
    flagSeen.push_back(Kespin::filling());
    // What the click leaves for the event loop runs before the flag clears.
    QTimer::singleShot(0, [&] { laterFlagSeen.push_back(Kespin::filling()); });
  });
  chooseKind(Kespin::KindStrakes);
  chooseKind(12);
  // Without a single click both lists would be empty and the comparisons below would pass without
  // testing anything.
  ASSERT_FALSE(flagSeen.empty());
  EXPECT_EQ(flagSeen, std::vector<bool>(flagSeen.size(), true));
  // The test body runs no event loop itself, so equal lists mean that each queued call already ran
  // within chooseKind, while the flag was still set.
  EXPECT_EQ(laterFlagSeen, flagSeen);
  EXPECT_FALSE(Kespin::filling());
}

TEST_F(CtrlPhgForms, ShownFormsDockUnderTheChooserOrAtTheTopByTheirTag)
{
  addPanels(1);
  main->show();
  Kespin::Windows& w = Kespin::windows();
  QWidget& client = *w.panel->parentWidget();
  // These numbers give the expected ones: in a client area 1000 wide and 600 high, the chooser
  // starts at 750, and the panel form below it gets left 750, top 30, width 250 and height 570.
  w.panelChooser->setGeometry(client.width() - 250, 0, 250, 30);
  chooseKind(Kespin::KindPanels);
  const QRect panel = w.panel->geometry();
  EXPECT_EQ(panel.top(), 30);
  EXPECT_EQ(panel.left(), client.width() - 250);
  EXPECT_EQ(panel.height(), client.height() - 30);
  EXPECT_EQ(panel.width(), 250);
  chooseKind(7);
  // The chooser's 30 no longer count for this window: it starts at 0 and takes the whole height,
  // yet keeps the same left edge.
  EXPECT_EQ(w.checks->geometry().top(), 0);
  EXPECT_EQ(w.checks->height(), client.height());
  EXPECT_EQ(w.checks->geometry().left(), client.width() - 250);
}
