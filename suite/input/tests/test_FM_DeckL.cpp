// The deck-load form: the type list by the military switch, the controls of
// each type, the limits typed as node numbers (a rejected one reported and
// not written), the ammunition minimum applied when a load is stored, the
// navigation, and one undo step per edit.
#include "CtrlPhg.h"
#include "FM_DeckL.h"
#include "MkespinFixture.h"
#include "Transverse.h"
#include "WinPrompts.h"
#include "ZqInput.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <memory>

using namespace KespInCore;

namespace {
// The switch is held in two states, and both are set so that code reading either one sees the same
// mode.
void setMilitary(bool military)
{
  Kespin::state().MilitaryMode = military;
  SuiteProgram::state().MilitaryMode = military;
}

// The small section with three deck loads on panel 1 "Bottom", the second
// current: a cargo deck from node 1 to node 2, then a wheel load from node 2
// to node 3, then a deck of type 3.
class DeckLoadForm : public KespInTest
{
protected:
  DeckLoadForm() { setUpSection(false); }
  // The destructor body runs before the members are destroyed, so the window list lets go of the
  // form while it still exists.
  ~DeckLoadForm() override { Kespin::windows().deckLoad = nullptr; }

  // May be called again within a test to start over in the other mode. The switch is set first and
  // the form is built last, because the form depends on both the switch and the section.
  void setUpSection(bool military)
  {
    setMilitary(military);
    Kespin::state().ObjectKind = Kespin::KindDeckLoads;
    section() = smallSection();
    PanelRecord& bottom = section().Panels[1];
    // Appending through SuiteList keeps the count and the list in step, and the loads become
    // numbers 1 to 3. Each begins with its limits as pairs of panel and node, so {1, 2, 1, 3} runs
    // from node 2 to node 3 of panel 1.
    for (const DeckLoadRecord& load : {DeckLoadRecord{{1, 1, 1, 2, 0, 0, 0, 0}, 1, 2.5f},
                                       DeckLoadRecord{{1, 2, 1, 3, 0, 0, 0, 0}, 5, 12.0f, 4, SuiteTrue},
                                       DeckLoadRecord{{1, 1, 1, 3, 0, 0, 0, 0}, 3, 0.0f}})
      SuiteList::append(bottom.NDeckL, bottom.DeckLoads) = load;
    bottom.CurDeckL = 2;
    // The type list is built for the switch in force when the form is made.
    Kespin::windows().deckLoad = nullptr;
    // On a second call the assignment builds the new form before it destroys the old one; the
    // window pointer, already null, refers to neither in the meantime.
    form = std::make_unique<FM_DeckL>();
    Kespin::windows().deckLoad = form.get();
    // Fills the new form from deck load 2, so a test can read the boxes at once.
    CtrlPhg::RefreshDeckLoadForm();
  }

  static SectionRecord& section() { return Kespin::state().Section; }
  static PanelRecord& bottom() { return section().Panels[1]; }
  // Looked up anew at each call, so it follows a changed CurDeckL. It needs a current deck load,
  // as number 0 stands for none.
  static DeckLoadRecord& current() { return bottom().DeckLoads[static_cast<std::size_t>(bottom().CurDeckL)]; }
  // The user's typing: the box's text replaced, one key at a time.
  static void type(ZqInput& box, const QString& text)
  {
    box.selectAll();
    QTest::keyClicks(&box, text);
    box.commit(); // the box left: the value is entered
  }
  // Visible once the form is shown.
  static bool shown(const QWidget* widget) { return !widget->isHidden(); }
  // The label, the count box, the button and the fork-lift tick belong together, so tests compare
  // the result with four equal flags. The flags come from isHidden(), which works although the
  // form itself is mostly never shown.
  std::vector<bool> wheelControlsShown() const
  {
    return {shown(form->LB_1[2]), shown(form->FTX_Wheel), shown(form->BT_Wheel), shown(form->OP_LiftTrunck)};
  }

  // The fixture owns the form; Kespin::windows() holds only a plain pointer to it.
  std::unique_ptr<FM_DeckL> form;
};
} // namespace

TEST_F(DeckLoadForm, TheTypeListFollowsTheMilitarySwitch)
{
  struct Case
  {
    bool military;
    int items;
    const char* first;
    const char* last;
  };
  const Case cases[] = {
      {false, 5, "1 - Cargo Deck", "5 - Wheel load"},
      {true, 7, "1 - Cargo Deck", "7 - Wheel load"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.military);
    // The form has to be rebuilt for each mode, because an existing one keeps the list it was made
    // with.
    setUpSection(c.military);
    ASSERT_EQ(form->CB_Type->count(), c.items);
    EXPECT_EQ(form->CB_Type->itemText(0), c.first);
    EXPECT_EQ(form->CB_Type->itemText(c.items - 1), c.last);
  }
  // The military case ran last, so its form is the one still standing, and only that list has an
  // item 5.
  EXPECT_EQ(form->CB_Type->itemText(5), "6 - Ammunition storages");
  EXPECT_EQ(form->CB_Type->itemText(1), "2 - Operational Rooms");
}

TEST_F(DeckLoadForm, EachTypeShowsItsOwnLoadControls)
{
  struct Case
  {
    bool military;
    std::int32_t type;
    // A listed type stands at its number less one, so type 5 is item 4. Type 6 has item 5 in the
    // military list, but none in the civil list of five.
    int item; // -1: no list selection
    const char* description;
    const char* loadLabel; // nullptr: no load box
    const char* unit;
    bool wheel;
  };
  const Case cases[] = {
      {false, 1, 0, "Cargo Deck", "&Distributed load :", "t/m²", false},
      {false, 2, 1, "Accommodation deck : large public rooms", nullptr, nullptr, false},
      {false, 4, 3, "Accommodation deck : other spaces", nullptr, nullptr, false},
      {false, 5, 4, "Wheel load", "&Axle load :", "t", true},
      {false, 6, -1, "Other", nullptr, nullptr, false},
      {false, 0, -1, "Undefined", nullptr, nullptr, false},
      {false, 9, -1, "Unknown", nullptr, nullptr, false},
      {true, 5, 4, "Galley and other storages", nullptr, nullptr, false},
      {true, 6, 5, "Ammunition storages", "Ammunition loa&d :", "t/m²", false},
      {true, 7, 6, "Wheel load", "&Axle load :", "t", true},
      {true, 0, -1, "Unknown", nullptr, nullptr, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.military << " " << c.type);
    setUpSection(c.military);
    // The type is written straight into the record and the form refreshed, which allows numbers
    // the list does not offer, such as 0 and 9.
    current().Type = c.type;
    current().Load = 2.0f;
    CtrlPhg::RefreshDeckLoadForm();
    EXPECT_EQ(form->CB_Type->currentIndex(), c.item);
    EXPECT_EQ(form->LB_Description->text(), c.description);
    EXPECT_EQ(shown(form->FTX_Load), c.loadLabel != nullptr);
    EXPECT_EQ(shown(form->LB_1[1]), c.loadLabel != nullptr);
    EXPECT_EQ(shown(form->LB_1[0]), c.loadLabel != nullptr);
    // The label, unit and value are compared only where the load box is shown; for the other types
    // the table gives no texts.
    if (c.loadLabel) {
      EXPECT_EQ(form->LB_1[1]->text(), c.loadLabel);
      // The superscript two in the unit lies outside ASCII, so the literal is converted explicitly
      // as UTF-8.
      EXPECT_EQ(form->LB_1[0]->text(), QString::fromUtf8(c.unit));
      EXPECT_EQ(form->FTX_Load->text(), "2.000");
    }
    EXPECT_EQ(wheelControlsShown(), std::vector<bool>(4, c.wheel));
    // The fill must lower its flag again, since edits made while it is raised are ignored.
    EXPECT_FALSE(Kespin::filling());
  }
}

TEST_F(DeckLoadForm, ShowsTheCurrentDeckLoadAndStepsThroughTheList)
{
  // The boxes show the node numbers of the stored limits {1, 2, 1, 3}, that is 2 and 3.
  EXPECT_EQ(form->FTX_inode[0]->text(), "2");
  EXPECT_EQ(form->FTX_inode[1]->text(), "3");
  EXPECT_EQ(form->FTX_Load->text(), "12.000");
  EXPECT_EQ(form->FTX_Wheel->text(), "4");
  EXPECT_TRUE(form->OP_LiftTrunck->isChecked());
  EXPECT_TRUE(form->BT_DeckL[0]->isEnabled());
  EXPECT_TRUE(form->BT_DeckL[1]->isEnabled());

  QTest::mouseClick(form->BT_DeckL[0], Qt::LeftButton);
  EXPECT_EQ(bottom().CurDeckL, 1);
  EXPECT_EQ(form->FTX_inode[1]->text(), "2");
  EXPECT_EQ(form->LB_Description->text(), "Cargo Deck");
  EXPECT_FALSE(form->BT_DeckL[0]->isEnabled()) << "on the first deck load";
  EXPECT_TRUE(form->BT_DeckL[1]->isEnabled());

  // Two steps forward from deck load 1 pass number 2 and end on the last one, number 3.
  for (int step = 0; step < 2; ++step)
    QTest::mouseClick(form->BT_DeckL[1], Qt::LeftButton);
  EXPECT_EQ(bottom().CurDeckL, 3);
  EXPECT_EQ(form->CB_Type->currentIndex(), 2);
  EXPECT_TRUE(form->BT_DeckL[0]->isEnabled());
  EXPECT_FALSE(form->BT_DeckL[1]->isEnabled()) << "on the last deck load";
  EXPECT_FALSE(Kespin::state().SectionModified) << "browsing edits nothing";
  EXPECT_FALSE(Kespin::filling());
}

TEST_F(DeckLoadForm, ANewDeckLoadIsUndefinedWithNoLimits)
{
  for (const bool military : {false, true}) {
    SCOPED_TRACE(military);
    setUpSection(military);
    // The test does no refresh of its own: adding the load must also make it current and bring it
    // into the form.
    Transverse::AddDeckLoad(bottom());
    EXPECT_EQ(bottom().CurDeckL, 4);
    EXPECT_EQ(form->FTX_inode[0]->text(), "0");
    EXPECT_EQ(form->FTX_inode[1]->text(), "0");
    EXPECT_EQ(form->CB_Type->currentIndex(), -1);
    // Type 0 is described differently by the two modes, though in both it selects no list item.
    EXPECT_EQ(form->LB_Description->text(), military ? "Unknown" : "Undefined");
    EXPECT_FALSE(shown(form->FTX_Load));
    EXPECT_FALSE(form->BT_DeckL[1]->isEnabled());
  }
}

TEST_F(DeckLoadForm, WithoutACurrentDeckLoadTheFormIsEmptyAndWritesNothing)
{
  // Number 0 means that no deck load is current, although the panel still has its three.
  bottom().CurDeckL = 0;
  form->AbleDeckL();
  form->DisplayDeckL();
  for (QWidget* control : std::initializer_list<QWidget*>{form->FTX_inode[0], form->FTX_inode[1], form->FTX_Load, form->CB_Type})
    EXPECT_FALSE(control->isEnabled()) << control->objectName().toStdString();
  EXPECT_TRUE(form->FTX_inode[0]->text().isEmpty());
  EXPECT_FALSE(shown(form->FTX_Load));
  EXPECT_EQ(wheelControlsShown(), std::vector<bool>(4, false));

  const SectionRecord before = section();
  // The handlers are called directly because the disabled controls would not pass on a user's
  // events. Each must check for itself that there is a deck load to write to.
  const std::vector<std::pair<const char*, std::function<void()>>> edits = {
      {"limit", [&] { form->limitChanged(0); }},         {"type", [&] { form->typeChosen(0); }},
      {"load", [&] { form->loadChanged(); }},            {"wheels", [&] { form->wheelCountChanged(); }},
      {"fork-lift", [&] { form->liftTruckClicked(true); }}, {"wheel data", [&] { form->wheelDataClicked(); }},
  };
  bool dialogShown = false;
  Kespin::services().ShowModal = [&](QDialog&) { dialogShown = true; };
  for (const auto& [what, edit] : edits) {
    SCOPED_TRACE(what);
    edit();
    EXPECT_EQ(section(), before);
    EXPECT_FALSE(Kespin::state().UndoAvailable);
  }
  // The wheel-data handler must give up before it opens its dialog, not merely drop the result.
  EXPECT_FALSE(dialogShown);
  // Nor without a current panel.
  section().CurPanel = 0;
  // The section is not compared here, as it already differs from the earlier copy by its CurPanel;
  // the absent undo step shows that no edit was recorded.
  for (const auto& [what, edit] : edits) {
    SCOPED_TRACE(what);
    edit();
    EXPECT_FALSE(Kespin::state().UndoAvailable);
  }
}

TEST_F(DeckLoadForm, ALimitIsANodeOnThePanel)
{
  struct Case
  {
    const char* what;
    int panel;
    int box;
    const char* typed;
    const char* message; // "" when accepted
    // Start and end as pairs of panel and node within that panel, while the box takes the
    // section's node number. On panel 2, typing 4 stores {2, 2}, its own second node, and typing 3
    // stores {1, 3}, the node of panel 1 that lies on it.
    ZoneLimits limits;
  };
  // Panel 2 "Side" starts on a copy of node 3 of panel 1 and ends at node 4.
  const Case cases[] = {
      {"a node of the panel", 1, 0, "1", "", {1, 1, 1, 3, 0, 0, 0, 0}},
      {"a node of another panel", 1, 1, "4", "The node 4 is not in panel 1 - Bottom", {1, 2, 1, 3, 0, 0, 0, 0}},
      {"node 0", 1, 0, "0", "The node 0 is not in panel 1 - Bottom", {1, 2, 1, 3, 0, 0, 0, 0}},
      {"a node beyond the section", 1, 1, "77", "The node 77 is not in panel 1 - Bottom", {1, 2, 1, 3, 0, 0, 0, 0}},
      {"an intersection node lying on the panel", 2, 0, "3", "", {1, 3, 0, 0, 0, 0, 0, 0}},
      {"a node of the other panel lying on it", 2, 1, "3", "", {0, 0, 1, 3, 0, 0, 0, 0}},
      {"the panel's own node", 2, 1, "4", "", {0, 0, 2, 2, 0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Undo and the modified flag are cleared for each case, so that what is found afterwards comes
    // from this case alone.
    Mkespin::ForgetUndo();
    Kespin::state().SectionModified = false;
    // A message is planted beforehand; it must be gone after the edit, whether the node is
    // accepted or rejected.
    MHyperShared::TraceMessage(1088, {"stale", "message"});
    section().CurPanel = static_cast<std::int16_t>(c.panel);
    PanelRecord& panel = section().Panels[static_cast<std::size_t>(c.panel)];
    // Panel 2 gets a single deck load without limits. On panel 1 the second load is put back to
    // nodes 2 and 3, because an accepted case has changed it.
    if (c.panel == 2) {
      SuiteList::resize(panel.NDeckL, panel.DeckLoads, 1);
      panel.DeckLoads[1] = DeckLoadRecord{};
    } else {
      panel.DeckLoads[2] = DeckLoadRecord{{1, 2, 1, 3, 0, 0, 0, 0}, 5};
    }
    panel.CurDeckL = panel.NDeckL == 1 ? 1 : 2;
    CtrlPhg::RefreshDeckLoadForm();
    const SectionRecord before = section();
    type(*form->FTX_inode[static_cast<std::size_t>(c.box)], c.typed);
    const DeckLoadRecord& load = panel.DeckLoads[static_cast<std::size_t>(panel.CurDeckL)];
    // Compared as the ZoneLimits base, so the type and the load play no part.
    EXPECT_EQ(static_cast<const ZoneLimits&>(load), c.limits);
    if (*c.message) {
      // Exactly one message means that the planted one was removed before the new one was added.
      ASSERT_EQ(messages().size(), 1u);
      EXPECT_EQ(messages()[0], c.message);
      EXPECT_EQ(section(), before) << "a rejected node writes nothing";
      const std::int16_t storedNode = c.box == 0 ? 2 : 3; // nodes 2 and 3 of panel 1
      EXPECT_EQ(form->FTX_inode[static_cast<std::size_t>(c.box)]->text(), QString::number(storedNode)) << "the box shows the stored limit";
      EXPECT_FALSE(Kespin::state().UndoAvailable);
      EXPECT_FALSE(Kespin::state().SectionModified);
    } else {
      EXPECT_TRUE(messages().empty()) << "the list is emptied first";
      EXPECT_EQ(Kespin::state().UndoText, "Deck load changes");
    }
  }
}

TEST_F(DeckLoadForm, AStretchEndingBeforeItsStartIsStoredAndReported)
{
  // Deck load 2 runs from node 2 to node 3.
  type(*form->FTX_inode[1], "1");
  // Unlike a node outside the panel, a reversed stretch is kept as typed, from node 2 to node 1,
  // and only reported.
  EXPECT_EQ(current().Inod2, 1);
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_EQ(messages()[0], "Panel 1, Deck load n°2 : bad direction");
  // With both limits at node 2 the stretch has no length but is no longer reversed, so the message
  // goes.
  type(*form->FTX_inode[1], "2");
  EXPECT_TRUE(messages().empty()) << "equal limits pass";
}

TEST_F(DeckLoadForm, ValueEditsStoreTheirField)
{
  type(*form->FTX_Load, "7.25");
  EXPECT_FLOAT_EQ(current().Load, 7.25f);
  type(*form->FTX_Wheel, "6");
  EXPECT_EQ(current().Wheel, 6);
  // A count beyond 16 bits is refused by the box: the count stays.
  WinPrompts::ScriptedPrompts prompts;
  // 99999 is more than the 32767 a signed 16-bit count can hold. The scripted prompts collect the
  // message that would otherwise wait for an answer.
  type(*form->FTX_Wheel, "99999");
  EXPECT_EQ(current().Wheel, 6);
  EXPECT_EQ(prompts.messages.size(), 1u);
  // The node boxes have the same limit, so node 3 stays and the number of prompts rises to two.
  type(*form->FTX_inode[1], "99999");
  EXPECT_EQ(current().Inod2, 3);
  EXPECT_EQ(prompts.messages.size(), 2u);
  // The fork-lift flag of deck load 2 starts set, so the first click clears it and the second sets
  // it again.
  form->OP_LiftTrunck->click();
  EXPECT_EQ(current().LiftTruck, SuiteFalse);
  form->OP_LiftTrunck->click();
  EXPECT_EQ(current().LiftTruck, SuiteTrue);

  // The handler takes the list item and not the type, so item 0 stores type 1. The load of 7.25
  // stays through the change.
  form->typeChosen(0);
  EXPECT_EQ(current().Type, 1);
  EXPECT_EQ(form->LB_1[1]->text(), "&Distributed load :") << "the new type's controls";
  EXPECT_EQ(wheelControlsShown(), std::vector<bool>(4, false));
  EXPECT_FLOAT_EQ(current().Load, 7.25f) << "no minimum outside ammunition stores";
}

TEST_F(DeckLoadForm, AnAmmunitionStoreTakesAtLeastTheMinimumWhenALoadIsStored)
{
  setUpSection(true);
  current().Type = 6;
  current().Load = 1.0f;
  CtrlPhg::RefreshDeckLoadForm();
  // Shown as stored: a display writes nothing.
  EXPECT_EQ(form->FTX_Load->text(), "1.000");
  EXPECT_FLOAT_EQ(current().Load, 1.0f);
  EXPECT_FALSE(Kespin::state().SectionModified);

  struct Case
  {
    const char* typed;
    float stored;
  };
  // The minimum is 1.5: "1.2" and "0" are stored as 1.5, while "1.5" and "2" go in as typed. Only
  // the record is raised, so box and record may differ until the next refresh.
  for (const Case& c : {Case{"1.2", 1.5f}, Case{"2", 2.0f}, Case{"1.5", 1.5f}, Case{"0", 1.5f}}) {
    SCOPED_TRACE(c.typed);
    type(*form->FTX_Load, c.typed);
    EXPECT_FLOAT_EQ(current().Load, c.stored);
    EXPECT_EQ(form->FTX_Load->text(), c.typed) << "the box keeps what was typed";
  }

  // Without the switch, type 6 is "Other" and asks no minimum.
  setUpSection(false);
  current().Type = 6;
  CtrlPhg::RefreshDeckLoadForm();
  // The same type number and the same text as before, but now 1.2 is stored unraised, so the
  // minimum depends on the mode as well as on the type.
  type(*form->FTX_Load, "1.2");
  EXPECT_FLOAT_EQ(current().Load, 1.2f);
}

TEST_F(DeckLoadForm, ChoosingTheAmmunitionTypeRaisesTheLoadInTheSameStep)
{
  setUpSection(true);
  // Undo recomputes the section, so the comparison after it holds only if the starting section was
  // computed too.
  Mkespin::RecomputeAndRefresh();
  current().Load = 1.0f;
  const SectionRecord before = section();
  // Item 5 is type 6, whose minimum lifts the load from 1.0 to 1.5. Here the form is refreshed and
  // shows the raised value, unlike after typing.
  form->typeChosen(5);
  EXPECT_EQ(current().Type, 6);
  EXPECT_FLOAT_EQ(current().Load, 1.5f);
  EXPECT_EQ(form->FTX_Load->text(), "1.500");
  EXPECT_EQ(form->LB_1[1]->text(), "Ammunition loa&d :");
  // A single undo has to restore both fields; had the raise been a step of its own, the type would
  // still be changed.
  Mkespin::Undo();
  EXPECT_EQ(section(), before) << "type and load come back together";
  // A load above the minimum stays.
  current().Load = 2.0f;
  form->typeChosen(5);
  EXPECT_FLOAT_EQ(current().Load, 2.0f);
}

TEST_F(DeckLoadForm, EveryEditIsOneUndoStep)
{
  // Undo recomputes the section: start from a computed one.
  Mkespin::RecomputeAndRefresh();
  // Every edit gives a value other than the stored one, such as 9 wheels for 4 or a load of 7 for
  // 12; otherwise the check that the section has changed would fail.
  const std::vector<std::pair<const char*, std::function<void()>>> edits = {
      {"from node", [&] { type(*form->FTX_inode[0], "1"); }},
      {"to node", [&] { type(*form->FTX_inode[1], "2"); }},
      {"type", [&] { form->typeChosen(0); }},
      {"load", [&] { type(*form->FTX_Load, "7"); }},
      {"wheel count", [&] { type(*form->FTX_Wheel, "9"); }},
      {"fork-lift", [&] { form->OP_LiftTrunck->click(); }},
  };
  for (const auto& [what, edit] : edits) {
    SCOPED_TRACE(what);
    // Fills the boxes from the restored section, so that each edit starts from the stored values
    // and not from the previous text.
    CtrlPhg::RefreshDeckLoadForm();
    const SectionRecord before = section();
    edit();
    EXPECT_NE(section(), before);
    EXPECT_EQ(Kespin::state().UndoText, "Deck load changes");
    Mkespin::Undo();
    EXPECT_EQ(section(), before);
  }
}

TEST_F(DeckLoadForm, EventsWhileTheFormIsFilledAreIgnored)
{
  const SectionRecord before = section();
  // Raised by hand, the flag stands for a fill in progress, when changes in the controls come from
  // the program and must not be stored as edits.
  Kespin::setFilling(true);
  // A typed value, a chosen type and a clicked tick reach the form by different handlers, and each
  // has to respect the flag.
  type(*form->FTX_Load, "7");
  form->typeChosen(0);
  form->OP_LiftTrunck->click();
  Kespin::setFilling(false);
  EXPECT_EQ(section(), before);
}

TEST_F(DeckLoadForm, EnterMovesOnAndWritesNothing)
{
  form->show();
  form->FTX_Load->setFocus();
  // Nothing is typed before Return, so leaving the box must not store the value it already shows.
  QTest::keyClick(form->FTX_Load, Qt::Key_Return);
  EXPECT_FALSE(form->FTX_Load->hasFocus());
  EXPECT_FALSE(Kespin::state().SectionModified);
}
