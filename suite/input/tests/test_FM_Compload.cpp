// The compartment form and its module: adding and deleting compartments,
// the node circuit typed as absolute node numbers (a bad token refuses the
// whole entry), the name, type and destination edits, the "/mil"
// destinations, the three compartment dialogs with their undo steps, and
// Undo after each edit.
#include "CompLoad.h"
#include "CtrlPhg.h"
#include "DLL_GrKesp.h"
#include "FM_Compload.h"
#include "FM_LcmKesp.h"
#include "FM_LemKesp.h"
#include "FM_ResKesp.h"
#include "GrKesp_Geometry.h"
#include "MCCComp.h"
#include "MkespinFixture.h"
#include "SuiteStart.h"
#include "ZqInput.h"
#include "TypedText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <utility>
#include <QTest>
#include <algorithm>
#include <functional>
#include <memory>

using namespace KespInCore;

namespace CompartmentForm {
// The node reference of an absolute node number of the section.
NodeRef nodeOf(const SectionRecord& section, std::int16_t number)
{
  // RelNode hands the panel and the point back through p and j. The check is an EXPECT because an
  // ASSERT cannot stand in a function that returns a value, so a number it does not find is
  // reported and the run goes on.
  std::int16_t p = 0, j = 0;
  EXPECT_TRUE(GrKesp::RelNode(section.Panels, section.NPanels, number, p, j)) << number;
  return NodeRef{p, j};
}

// One message holding the part anywhere in its text is enough, and an empty list gives false.
bool anyMessageHas(const std::vector<std::string>& messages, const std::string& part)
{
  return std::any_of(messages.begin(), messages.end(), [&](const std::string& m) { return m.find(part) != std::string::npos; });
}

// The small section of two panels (nodes 1 to 4) with the compartments
// named, the second current, and the compartment form made for the switch
// given.
class CompartmentFormTest : public KespInTest
{
protected:
  // setUp is an ordinary function that takes arguments, not the framework's SetUp, so a test can
  // call it again to replace this default of two compartments without the military switch.
  CompartmentFormTest() { setUp(false, 2); }
  // The body runs before the members are destroyed, so the program's window pointer is cleared
  // while the form still exists.
  ~CompartmentFormTest() override { Kespin::windows().compartment = nullptr; }

  // Builds section and form anew on each call. The switch goes into both program states before the
  // form is made, since the form's destination list depends on it: 7 entries without it, 4 with
  // it.
  void setUp(bool military, int compartments)
  {
    Kespin::state().MilitaryMode = military;
    SuiteProgram::state().MilitaryMode = military;
    Kespin::state().ObjectKind = Kespin::KindCompartments;
    section() = smallSection();
    // A value easy to recognise: a newly added compartment is later expected to carry it in
    // VcoG[5].
    section().Main.SectX = 42.5f;
    // Compartments count from 1 and element 0 of the list is none of them, so the name, the number
    // and the index agree.
    for (int c = 1; c <= compartments; ++c) {
      CompartmentRecord& compartment = SuiteList::append(section().NComp, section().Compartments);
      compartment.Name = "Tank " + std::to_string(c);
      compartment.Type = 1;
      compartment.MainDest = c;
      // The first NodeRef fills element 0, which is no node of the circuit. The circuit 1 3 4
      // stands in elements 1 to 3, so the size of Np is one more than its number of nodes.
      compartment.Np = {NodeRef{}, nodeOf(section(), 1), nodeOf(section(), 3), nodeOf(section(), 4)};
    }
    // Gives 0, meaning none, for an empty section, 1 for a single compartment and 2 for two or
    // more.
    section().CurComp = static_cast<std::int16_t>(std::min(compartments, 2));
    // The assignment below makes the new form first and then destroys the old one, so the program
    // must not hold the old pointer meanwhile.
    Kespin::windows().compartment = nullptr;
    form = std::make_unique<FM_Compload>();
    Kespin::windows().compartment = form.get();
    // Comes last because it needs both the filled section and the registered form.
    Mkespin::RecomputeAndRefresh();
  }

  static SectionRecord& section() { return Kespin::state().Section; }
  // Meaningful only while a compartment is current: with CurComp at 0 the index falls on element
  // 0. The reference points into the list, so it should not be kept across an add, a delete or an
  // Undo.
  static CompartmentRecord& current() { return section().Compartments[static_cast<std::size_t>(section().CurComp)]; }

  // The user types the text over the field's and ends the entry with Enter.
  static void enter(QLineEdit& field, const QString& text)
  {
    field.selectAll();
    // Typing an empty string sends no key at all and would leave the old text standing, so the
    // selected text is deleted instead.
    if (text.isEmpty())
      QTest::keyClick(&field, Qt::Key_Delete);
    else
      QTest::keyClicks(&field, text);
    QTest::keyClick(&field, Qt::Key_Return);
  }

  // The fixture owns the form, and the program's window entry only borrows it.
  std::unique_ptr<FM_Compload> form;
};

TEST(CompartmentCircuit, ReadsBlankSeparatedNodeNumbersAndNamesTheTokenItRefuses)
{
  ensureApplication();
  const SectionRecord section = smallSection();
  struct Case
  {
    const char* text;
    std::vector<std::int16_t> nodes; // empty: refused
    const char* named;               // what the refusal names
  };
  // Fractions are rounded to whole numbers, so 2.4 and 1.6 both give node 2. A token that only
  // begins with digits, such as 12abc, is refused rather than read as 12. 99 is below the limit of
  // 500 but is no node of this section, which has nodes 1 to 4.
  const Case cases[] = {
      {"3 4  1 3", {3, 4, 1, 3}, ""},
      {"  2\t1 ", {2, 1}, ""},
      {"2.4 1.6", {2, 2}, ""},
      {"1 2 500", {}, "\"500\" is 500 or more"},
      {"1 499.7", {}, "499.7"},
      {"1 x 2", {}, "\"x\""},
      {"1 12abc", {}, "\"12abc\""},
      {"1 &H2", {}, "\"&H2\""},
      {"1 99", {}, "no node \"99\""},
      {"0 1", {}, "no node \"0\""},
      {"1 -3", {}, "-3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    std::string refusal;
    const auto circuit = CompLoad::ReadCircuit(section, c.text, refusal);
    if (c.nodes.empty()) {
      EXPECT_FALSE(circuit.has_value());
      // Only the named part has to occur in the refusal, so the rest of its wording can change
      // freely.
      EXPECT_NE(refusal.find(c.named), std::string::npos) << refusal;
      continue;
    }
    ASSERT_TRUE(circuit.has_value()) << refusal;
    EXPECT_TRUE(refusal.empty());
    // The circuit comes back ready to be stored as Np, with the unused element 0 in front of the
    // nodes.
    std::vector<NodeRef> expected{NodeRef{}};
    for (const std::int16_t n : c.nodes)
      expected.push_back(nodeOf(section, n));
    EXPECT_EQ(*circuit, expected);
  }
  // The text starts non-empty so that the check below proves it is cleared. No circuit together
  // with an empty refusal is how a caller tells an empty entry from a bad token.
  std::string refusal = "old";
  EXPECT_FALSE(CompLoad::ReadCircuit(section, "", refusal).has_value());
  EXPECT_TRUE(refusal.empty()) << "an empty text refuses nothing";
}

TEST(CompartmentCircuit, RemovingAnElementMovesTheRestDownAndShrinksTheArray)
{
  // Four elements for three compartments, because element 0 is not used.
  std::vector<CompartmentRecord> compartments(4);
  std::int16_t count = 3;
  for (int c = 1; c <= 3; ++c)
    compartments[static_cast<std::size_t>(c)].Name = "C" + std::to_string(c);
  // C3 moves from place 3 to place 2, the count drops from 3 to 2 and the array from 4 elements to
  // 3.
  CompLoad::RemoveCompartmentAt(compartments, 2, count);
  ASSERT_EQ(count, 2);
  ASSERT_EQ(compartments.size(), 3u);
  EXPECT_EQ(compartments[1].Name, "C1");
  EXPECT_EQ(compartments[2].Name, "C3");
  // With two compartments left, 3 is now just past the end. Like 0 and -1 it must remove nothing.
  for (const int outside : {0, 3, -1}) {
    CompLoad::RemoveCompartmentAt(compartments, outside, count);
    EXPECT_EQ(count, 2) << outside;
  }
}

TEST_F(CompartmentFormTest, TheFormShowsTheCurrentCompartment)
{
  ASSERT_EQ(form->LI_comp->count(), 2);
  // List rows count from 0 and compartments from 1, so compartment 2 is row 1.
  EXPECT_EQ(form->LI_comp->currentRow(), 1);
  EXPECT_EQ(form->LI_comp->item(0)->text(), "Tank 1");
  EXPECT_EQ(form->FTX_Name->text(), "Tank 2");
  EXPECT_EQ(form->CB_Type->currentText(), "1 - Tank");
  EXPECT_EQ(form->CB_MainDest->currentText(), "2 - Cargo oil / Fuel oil");
  EXPECT_EQ(form->CB_MainDest->count(), 7);
  EXPECT_EQ(form->CB_Type->count(), 8);
  // The blanks between the numbers are evened out first, so the form may space them as it likes.
  EXPECT_EQ(form->FTX_circuit->text().simplified(), "1 3 4");
  EXPECT_FALSE(Kespin::filling());
  // Choosing in the list makes the other one current.
  form->LI_comp->setCurrentRow(0);
  EXPECT_EQ(section().CurComp, 1);
  EXPECT_EQ(form->FTX_Name->text(), "Tank 1");
  EXPECT_EQ(form->CB_MainDest->currentIndex(), 0);
  EXPECT_FALSE(Kespin::state().UndoAvailable) << "choosing is no edit";
}

TEST_F(CompartmentFormTest, ACircuitOfFourNodesIsTakenWithOneUndoStepThatGivesBackThePreviousOne)
{
  const SectionRecord before = section();
  enter(*form->FTX_circuit, "2 4  1 2");
  // Four nodes and the unused element 0. Node 2 is named twice, and both places are kept.
  ASSERT_EQ(current().Np.size(), 5u);
  EXPECT_EQ(current().Np[1], nodeOf(section(), 2));
  EXPECT_EQ(current().Np[2], nodeOf(section(), 4));
  EXPECT_EQ(current().Np[3], nodeOf(section(), 1));
  EXPECT_EQ(current().Np[4], nodeOf(section(), 2));
  EXPECT_EQ(Kespin::state().UndoText, DLL_GrKesp::GetResString(977));
  EXPECT_FALSE(current().Contour.empty()) << "the contour is rebuilt at once";
  Mkespin::Undo();
  EXPECT_EQ(section().Compartments[2].Np, before.Compartments[2].Np);
  EXPECT_EQ(form->FTX_circuit->text().simplified(), "1 3 4");
}

TEST_F(CompartmentFormTest, ABadTokenRefusesTheWholeEntryKeepsTheCircuitAndSaysWhy)
{
  const SectionRecord before = section();
  struct Case
  {
    const char* text;
    const char* named;
  };
  // Each bad token follows at least one good number, so a circuit taken up to the error would show
  // as a changed section. The named parts differ from case to case, so a message left from one
  // round cannot satisfy the next.
  for (const Case& c : {Case{"2 4 500 1", "500"}, Case{"2 4 77", "77"}, Case{"2 four 1", "\"four\""}}) {
    SCOPED_TRACE(c.text);
    enter(*form->FTX_circuit, c.text);
    EXPECT_EQ(section(), before) << "the first numbers are refused with the bad one";
    EXPECT_FALSE(Kespin::state().UndoAvailable);
    EXPECT_EQ(form->FTX_circuit->text().simplified(), "1 3 4") << "the previous circuit is shown again";
    EXPECT_TRUE(anyMessageHas(messages(), c.named));
    EXPECT_FALSE(Kespin::filling());
  }
}

TEST_F(CompartmentFormTest, AnEmptyCircuitKeepsThePreviousOne)
{
  const std::vector<NodeRef> before = current().Np;
  // ReadCircuit gives no circuit here and no refusal either. The form then keeps the stored nodes
  // and fills the emptied field with them again.
  enter(*form->FTX_circuit, "");
  EXPECT_EQ(current().Np, before);
  EXPECT_EQ(form->FTX_circuit->text().simplified(), "1 3 4");
}

TEST_F(CompartmentFormTest, AWrongCircuitIsReportedAndKept)
{
  // One node bounds nothing.
  enter(*form->FTX_circuit, "1");
  // Unlike a bad token, a readable circuit that bounds nothing is stored: element 0 and the one
  // node.
  ASSERT_EQ(current().Np.size(), 2u);
  EXPECT_EQ(MCCComp::CheckCompartment(section(), current()), MCCComp::Wrong);
  EXPECT_TRUE(current().Contour.empty()) << "the old contour is not kept";
  EXPECT_TRUE(anyMessageHas(messages(), "Compartment 2 - Tank 2 wrong in section 'Small'"));
}

TEST_F(KespInTest, TheExampleCircuitWithTwoBlanksGivesFourNodes)
{
  // The example section is needed for node 12, since the small section ends at node 4.
  loadExample();
  const SectionRecord& section = Kespin::state().Section;
  std::string refusal;
  const auto circuit = CompLoad::ReadCircuit(section, "3 4  12 3", refusal);
  ASSERT_TRUE(circuit.has_value()) << refusal;
  // Node 3 both opens and closes the circuit, and the repeated number is not dropped.
  EXPECT_EQ(*circuit, (std::vector<NodeRef>{NodeRef{}, nodeOf(section, 3), nodeOf(section, 4), nodeOf(section, 12), nodeOf(section, 3)}));
  EXPECT_FALSE(CompLoad::ReadCircuit(section, "3 4 500 3", refusal).has_value());
  EXPECT_NE(refusal.find("500"), std::string::npos);
}

TEST_F(CompartmentFormTest, AddingToASectionWithoutCompartmentsMakesCompartmentOne)
{
  // Replaces the two compartments made by the constructor with an empty section.
  setUp(false, 0);
  EXPECT_FALSE(form->FTX_Name->isEnabled());
  Mkespin::SaveUndo("add");
  CompLoad::AddCompartment();
  ASSERT_EQ(section().NComp, 1);
  EXPECT_EQ(section().CurComp, 1);
  const CompartmentRecord& added = current();
  EXPECT_EQ(added.Name, "Compartment 1");
  EXPECT_EQ(added.Type, 1);
  EXPECT_EQ(added.MainDest, 1);
  EXPECT_EQ(added.UseCalcYZ, SuiteTrue);
  EXPECT_EQ(added.UseCalcRoll, SuiteTrue);
  // The position is taken from the section's SectX, set to 42.5 in setUp.
  EXPECT_FLOAT_EQ(added.VcoG[5], 42.5f);
  // An upper bound of 0 means that only the unused element 0 is there: the new compartment has no
  // nodes yet.
  EXPECT_EQ(SuiteList::upperBound(added.Np), 0);
  ASSERT_EQ(form->LI_comp->count(), 1);
  EXPECT_EQ(form->LI_comp->currentRow(), 0);
  EXPECT_TRUE(form->FTX_Name->isEnabled());
  EXPECT_EQ(form->FTX_Name->text(), "Compartment 1");
  EXPECT_EQ(form->CB_Type->currentIndex(), 0);
}

TEST_F(CompartmentFormTest, DeletingTheLastOfThreeMakesTheSecondCurrent)
{
  setUp(false, 3);
  section().CurComp = 3;
  CompLoad::DeleteCompartment();
  EXPECT_EQ(section().NComp, 2);
  EXPECT_EQ(SuiteList::upperBound(section().Compartments), 2);
  // Place 3 no longer exists after the deletion, so the current number falls back to the new last
  // one.
  EXPECT_EQ(section().CurComp, 2);
  EXPECT_EQ(form->LI_comp->count(), 2);
  EXPECT_EQ(form->LI_comp->currentRow(), 1);
  // Deleting the first moves the others down and keeps the place.
  section().CurComp = 1;
  // Tank 2 moves from place 2 into place 1, so the unchanged current number now means another
  // compartment.
  CompLoad::DeleteCompartment();
  EXPECT_EQ(section().CurComp, 1);
  EXPECT_EQ(current().Name, "Tank 2");
}

TEST_F(CompartmentFormTest, DeletingTheOnlyOneLeavesTheControlsDisabledAndEmpty)
{
  setUp(false, 1);
  CompLoad::DeleteCompartment();
  EXPECT_EQ(section().NComp, 0);
  EXPECT_EQ(section().CurComp, 0);
  // The list type is written out because the controls are pointers to different widget classes,
  // from which no common type could be deduced.
  for (QWidget* control : std::initializer_list<QWidget*>{form->LI_comp, form->FTX_Name, form->CB_MainDest, form->CB_Type,
                                                          form->FTX_circuit, form->BT_Lem, form->BT_lcm}) {
    SCOPED_TRACE(control->objectName().toStdString());
    EXPECT_FALSE(control->isEnabled());
  }
  EXPECT_EQ(form->LI_comp->count(), 0);
  EXPECT_TRUE(form->FTX_Name->text().isEmpty());
  EXPECT_TRUE(form->FTX_circuit->text().isEmpty());
  EXPECT_EQ(form->CB_Type->currentIndex(), -1);
  EXPECT_EQ(form->CB_MainDest->currentIndex(), -1);
  // Nothing more to delete.
  CompLoad::DeleteCompartment();
  // With no compartment current, a further delete must leave the count at 0 and not take it below.
  EXPECT_EQ(section().NComp, 0);
}

TEST_F(CompartmentFormTest, TheNameTypeAndDestinationAreEditedWithTheirUndoSteps)
{
  // The text is typed without selecting the field first, so it is added to the name that is there.
  QTest::keyClicks(form->FTX_Name, " B");
  EXPECT_EQ(current().Name, "Tank 2") << "a key is no edit";
  QTest::keyClick(form->FTX_Name, Qt::Key_Return);
  EXPECT_EQ(current().Name, "Tank 2 B");
  EXPECT_EQ(form->LI_comp->item(1)->text(), "Tank 2 B");
  EXPECT_EQ(Kespin::state().UndoText, DLL_GrKesp::GetResString(952));
  // Entry 3 stands for type 4, as the entries count from 0 and the types from 1.
  form->CB_Type->setCurrentIndex(3);
  EXPECT_EQ(current().Type, 4);
  EXPECT_EQ(Kespin::state().UndoText, DLL_GrKesp::GetResString(987));
  form->CB_MainDest->setCurrentIndex(6);
  EXPECT_EQ(current().MainDest, 7);
}

TEST_F(CompartmentFormTest, ANameTheDatabaseCannotHoldIsRefusedWhereTyped)
{
  // A leading asterisk, a leading row of dashes and a character that takes three bytes in UTF-8
  // are each refused.
  for (const QString& name : {QString("*comment"), QString("------ block"), QString::fromUtf8("\xE6\xB0\xB4 tank")}) {
    SCOPED_TRACE(name.toStdString());
    form->FTX_Name->setText(name);
    // Setting the text from code does not end an entry as Enter does, so the form's handler is
    // called directly.
    form->nameEdited(name);
    EXPECT_EQ(current().Name, "Tank 2");
    EXPECT_EQ(form->FTX_Name->text(), "Tank 2");
    EXPECT_FALSE(Kespin::state().UndoAvailable);
    EXPECT_TRUE(anyMessageHas(messages(), "compartment name"));
  }
}

TEST_F(CompartmentFormTest, EveryEditFollowedByUndoGivesBackTheSectionBeforeIt)
{
  const std::vector<std::pair<const char*, std::function<void()>>> edits{
      {"circuit", [&] { enter(*form->FTX_circuit, "4 3 1"); }},
      {"name", [&] { enter(*form->FTX_Name, "Tank x"); }},
      {"type", [&] { form->CB_Type->setCurrentIndex(5); }},
      {"destination", [&] { form->CB_MainDest->setCurrentIndex(4); }},
      {"add", [&] {
         // Adding and deleting take no undo step of their own here, so the caller saves it before
         // the change. The edits made through the controls above bring theirs with them.
         Mkespin::SaveUndo("add");
         CompLoad::AddCompartment();
       }},
      {"delete", [&] {
         Mkespin::SaveUndo("delete");
         CompLoad::DeleteCompartment();
       }},
  };
  for (const auto& [what, edit] : edits) {
    SCOPED_TRACE(what);
    // Brings the computed values up to date before the copy is taken, so that the comparison after
    // Undo is not upset by a recomputation.
    Mkespin::RecomputeAndRefresh();
    const SectionRecord before = section();
    edit();
    // Without this check an edit that did nothing would pass the Undo comparison as well.
    EXPECT_NE(section(), before);
    Mkespin::Undo();
    EXPECT_EQ(section(), before);
  }
}

class MilitaryCompartments : public CompartmentFormTest
{
protected:
  // The base constructor has already built a form without the switch, and this second call
  // replaces it with one made for the switch.
  MilitaryCompartments() { setUp(true, 2); }
};

TEST_F(MilitaryCompartments, TheListOffersFourDestinationsAndAStoredThreeShowsNoSelection)
{
  ASSERT_EQ(form->CB_MainDest->count(), 4);
  // The entry number plus one no longer gives the destination: entry 2 stands for 6 and entry 3
  // for 7. The loop checks that both conversions agree with this table and undo each other.
  const std::int32_t expected[] = {1, 2, 6, 7};
  for (int entry = 0; entry < 4; ++entry) {
    EXPECT_EQ(FM_Compload::DestinationOfEntry(entry), expected[entry]);
    EXPECT_EQ(FM_Compload::EntryOfDestination(expected[entry]), entry);
  }
  EXPECT_EQ(form->CB_MainDest->itemText(2), "6 - Accomodation space");
  EXPECT_EQ(form->CB_MainDest->currentIndex(), 1) << "destination 2";
  // Written straight into the record, because the list has no entry for 3. The form must then show
  // no selection, not a neighbouring destination.
  current().MainDest = 3;
  form->DisplayComp(section().CurComp);
  EXPECT_EQ(form->CB_MainDest->currentIndex(), -1);
  form->CB_MainDest->setCurrentIndex(2);
  EXPECT_EQ(current().MainDest, 6);
}

TEST_F(MilitaryCompartments, AnImpossibleDestinationIsRefusedAndTheProgramGoesOn)
{
  // Leaves an edit and its undo text behind, so that the refusals below can be seen to disturb
  // neither.
  enter(*form->FTX_Name, "Tank unsaved");
  const SectionRecord before = section();
  const std::string undoText = Kespin::state().UndoText;
  // The handler is called directly, as neither 7 nor -1 is one of the list's entries 0 to 3.
  form->destinationChosen(7);
  form->destinationChosen(-1);
  EXPECT_FALSE(SuiteStart::Ended()) << "the program's end is wired and was not asked for";
  EXPECT_TRUE(prompts.messages.empty()) << "no message box";
  EXPECT_EQ(section(), before) << "the destination and the unsaved name stay";
  EXPECT_EQ(Kespin::state().UndoText, undoText);
  EXPECT_EQ(form->CB_MainDest->currentIndex(), 1);
  EXPECT_TRUE(anyMessageHas(messages(), "compartment main destination"));
}

// The compartment dialogs, shown through the program's modal service: the
// test answers each as the user would.
class CompartmentDialogs : public CompartmentFormTest
{
protected:
  CompartmentDialogs()
  {
    // The dialog is answered inside this call instead of waiting for a user, so a click on a form
    // button returns only when the dialog has been dealt with. Without an answer set, the dialog
    // is only recorded.
    Kespin::services().ShowModal = [this](QDialog& dialog) {
      shown.push_back(dialog.objectName().toStdString());
      titles.push_back(dialog.windowTitle().toStdString());
      if (answer)
        answer(dialog);
    };
  }
  // The service holds a pointer to this fixture and must not outlive it.
  ~CompartmentDialogs() override { Kespin::services().ShowModal = nullptr; }

  static void press(QDialog& dialog, const char* button)
  {
    auto* control = dialog.findChild<QPushButton*>(button);
    // A missing button ends only this helper, not the calling test, which goes on with the failure
    // recorded.
    ASSERT_NE(control, nullptr) << button;
    control->click();
  }

  std::function<void(QDialog&)> answer;
  std::vector<std::string> shown, titles;
};

TEST_F(CompartmentDialogs, OkOfTheDimensionsWritesBackWithAnUndoStepThatGivesThemBack)
{
  current().UseCalcYZ = SuiteFalse;
  const SectionRecord before = section();
  answer = [](QDialog& dialog) {
    auto& dimensions = static_cast<FM_LemKesp&>(dialog);
    // A compartment has a length, a breadth and a height: Ok asks for all.
    for (const auto& [field, value] : {std::pair{1, "12.5"}, {3, "6"}, {10, "4"}}) {
      dimensions.FTX_vcog[std::size_t(field)]->setText(value);
      // The signal is sent by the test itself, so the dialog takes note of the value whether or
      // not setText reports it.
      emit dimensions.FTX_vcog[std::size_t(field)]->changed();
    }
    press(dialog, "BT_ok");
  };
  form->BT_Lem->click();
  ASSERT_EQ(shown, std::vector<std::string>{"FM_LemKesp"});
  EXPECT_FLOAT_EQ(current().VcoG[1], 12.5f);
  EXPECT_EQ(Kespin::state().UndoText, DLL_GrKesp::GetResString(953));
  Mkespin::Undo();
  EXPECT_EQ(section(), before);
}

TEST_F(CompartmentDialogs, CancelOfEachDialogChangesNothing)
{
  current().VcoG[1] = 20.0f;
  Mkespin::RecomputeAndRefresh();
  const SectionRecord before = section();
  // Queued so that a question asked while cancelling finds an answer, up to three in all.
  prompts.answers = {WinPrompts::Answer::Yes, WinPrompts::Answer::Yes, WinPrompts::Answer::Yes};
  answer = [](QDialog& dialog) {
    // The cast gives null for the other two dialogs, so only the resonance dialog is cancelled
    // with a changed field. The other two are closed untouched.
    if (auto* resonance = qobject_cast<FM_ResKesp*>(&dialog)) {
      resonance->FTX_el->setText("3.5");
      emit resonance->FTX_el->changed();
    }
    press(dialog, "BT_cancel");
  };
  for (QPushButton* button : {form->BT_Lem, form->BT_lcm, form->BT_R}) {
    SCOPED_TRACE(button->objectName().toStdString());
    button->click();
    EXPECT_EQ(section(), before);
    EXPECT_FALSE(Kespin::state().UndoAvailable);
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"FM_LemKesp", "FM_LcmKesp", "FM_ResKesp"}));
}

TEST_F(CompartmentDialogs, TheLoadingDialogNamesTheCompartmentAndOkTakesItsUndoStep)
{
  current().Name = "Hold 3";
  answer = [](QDialog& dialog) {
    static_cast<FM_LcmKesp&>(dialog).OP_Type[4]->click();
    press(dialog, "BT_ok");
  };
  const SectionRecord before = section();
  form->BT_lcm->click();
  ASSERT_EQ(titles.size(), 1u);
  EXPECT_EQ(titles[0], "Compartment 'Hold 3' Load");
  // The number of the pressed option is the value stored as the load type.
  EXPECT_EQ(current().VloaT, 4);
  EXPECT_EQ(Kespin::state().UndoText, DLL_GrKesp::GetResString(974));
  Mkespin::Undo();
  EXPECT_EQ(section(), before);
}

TEST_F(CompartmentDialogs, ResonanceOkStoresTheReplacedEffectiveSizesWithOneUndoStep)
{
  current().VcoG[1] = 20.0f; // length
  current().VcoG[3] = 15.0f; // breadth
  current().VcoG[2] = 0.0f;  // effective length
  current().VcoG[4] = 0.0f;  // effective breadth
  const SectionRecord before = section();
  answer = [](QDialog& dialog) { press(dialog, "BT_ok"); };
  form->BT_R->click();
  // An effective size of 0 is replaced by the full one on Ok: 20 from the length and 15 from the
  // breadth. This counts as a change although the user touched nothing.
  EXPECT_FLOAT_EQ(current().VcoG[2], 20.0f);
  EXPECT_FLOAT_EQ(current().VcoG[4], 15.0f);
  EXPECT_EQ(Kespin::state().UndoText, "Compartment resonance changes");
  Mkespin::Undo();
  EXPECT_EQ(section(), before);
  // Nothing to replace and nothing touched: no step at all.
  Kespin::state().UndoAvailable = false;
  // Neither effective size is 0 now, so Ok has nothing to fill in. The undo flag was cleared just
  // before, so a step taken by this click would show.
  current().VcoG[2] = 18.0f;
  current().VcoG[4] = 12.0f;
  const SectionRecord unchanged = section();
  form->BT_R->click();
  EXPECT_EQ(section(), unchanged);
  EXPECT_FALSE(Kespin::state().UndoAvailable);
}

TEST_F(CompartmentDialogs, ResonanceOkAfterAnEditTakesOneStep)
{
  // With both effective sizes set, the chosen risk is the only thing that Ok has to store.
  current().VcoG[2] = 18.0f;
  current().VcoG[4] = 12.0f;
  const SectionRecord before = section();
  answer = [](QDialog& dialog) {
    auto& resonance = static_cast<FM_ResKesp&>(dialog);
    resonance.OP_Risk[2]->click();
    press(dialog, "BT_ok");
  };
  form->BT_R->click();
  EXPECT_EQ(current().LoadFlag[2], SuiteTrue);
  Mkespin::Undo();
  EXPECT_EQ(section(), before) << "one Undo gives back the compartment";
}

TEST_F(CompartmentDialogs, WithoutACurrentCompartmentTheButtonsOpenNothing)
{
  setUp(false, 0);
  // The handlers are called directly because a click on a disabled button does nothing and would
  // prove nothing.
  form->dimensionsClicked();
  form->loadingClicked();
  form->resonanceClicked();
  EXPECT_TRUE(shown.empty());
  // With compartments but none current, the resonance dialog takes the
  // first; the other two still open nothing.
  setUp(false, 2);
  section().CurComp = 0;
  form->dimensionsClicked();
  form->loadingClicked();
  EXPECT_TRUE(shown.empty());
  answer = [](QDialog& dialog) { press(dialog, "BT_cancel"); };
  form->resonanceClicked();
  EXPECT_EQ(shown, std::vector<std::string>{"FM_ResKesp"});
  // The first compartment stays current even though the dialog was cancelled.
  EXPECT_EQ(section().CurComp, 1);
}
} // namespace CompartmentForm
