// Saving from the main window: an unchanged item line for line, an edited
// one read back by the rules application with the properties its edit
// implies, Save as, the save-changes prompt, a failed or cancelled save that
// keeps the section marked.

#include "KespInMainTest.h"

#include "FIke2.h"
#include "FM_SaveAs.h"
#include "HandFigures.h"
#include "ImportedProperties.h"
#include "PrintUtilities.h"
#include "SectionRecord.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <cmath>
#include <sys/stat.h>

namespace {
std::vector<std::string> lines(const std::string& text)
{
  std::vector<std::string> all;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);)
    all.push_back(line);
  return all;
}

// The lines that name who saved and when change with every save.
bool namesTheSave(const std::string& line)
{
  return line.rfind("* User :", 0) == 0 || line.rfind("* Login :", 0) == 0 || line.rfind("* Software version :", 0) == 0;
}

class MainSave : public KespInMainTest
{
protected:
  // What an edit leaves behind: the undo copy, the Undo command, the mark.
  void editRecord(FM_Main& window, const std::function<void(SectionRecord&)>& change)
  {
    Kespin::State& s = Kespin::state();
    s.UndoSection = s.Section;
    s.UndoAvailable = true;
    s.SectionModified = true;
    s.Changed = true;
    window.ME_EditUndo->setEnabled(true);
    change(s.Section);
  }

  // The save-as dialog answered: a new name, or the item to replace.
  void answerSaveAs(const std::optional<std::string>& name, int replaceRow = -1)
  {
    myAnswerModal = [name, replaceRow](QDialog& dialog) {
      if (!name && replaceRow < 0) {
        dialog.reject();
        return;
      }
      if (replaceRow >= 0) {
        dialog.findChild<QRadioButton*>("OP_Choice_0")->click();
        dialog.findChild<QListWidget*>("LI_Sections")->item(replaceRow)->setSelected(true);
        dialog.findChild<QListWidget*>("LI_Sections")->setCurrentRow(replaceRow);
      } else {
        dialog.findChild<QRadioButton*>("OP_Choice_1")->click();
        dialog.findChild<QLineEdit*>("TX_Name")->setText(QString::fromStdString(*name));
      }
      dialog.findChild<QPushButton*>("BT_Ok")->click();
    };
  }

  // The bottom plate of the reference table: 17 mm on the base line,
  // from y 0.9 to 7.5 m.
  static StrakeRecord* bottomPlate(SectionRecord& section)
  {
    for (PanelRecord& panel : section.Panels)
      for (std::size_t k = 1; k < panel.Strakes.size() && k <= static_cast<std::size_t>(panel.NStrake); ++k) {
        StrakeRecord& strake = panel.Strakes[k];
        if (std::fabs(strake.Th - 17.0f) < 1e-3f && std::fabs(strake.Zend) < 1e-3f && std::fabs(strake.Yend - 7.5f) < 1e-3f)
          return &strake;
      }
    return nullptr;
  }
};

TEST_F(MainSave, AnUnchangedItemSavesLineForLine)
{
  // Each section of the example opened and saved without an edit: the file
  // is the same, byte for byte, but for the lines naming the save. Nothing
  // the program computes (strake ends, compartment centres) is written
  // other than the file holds it.
  const std::string before = fileText(database());
  for (int item = 1; item <= 2; ++item) {
    SCOPED_TRACE("item " + std::to_string(item));
    restart(quoted(database()) + " " + std::to_string(item)).ME_Save_Click();
    EXPECT_TRUE(myBoxes.messages.empty()) << boxTexts().front();
    const std::vector<std::string> was = lines(before);
    const std::vector<std::string> now = lines(fileText(database()));
    ASSERT_EQ(now.size(), was.size());
    for (std::size_t i = 0; i < was.size(); ++i)
      if (!namesTheSave(was[i])) {
        EXPECT_EQ(now[i], was[i]) << "line " << i + 1;
      }
  }
  EXPECT_EQ(FIke2::CountItems(database().string()), 4);

  // Once written by the program, a further save changes nothing at all.
  const std::string saved = fileText(database());
  restart(quoted(database()) + " 1").ME_Save_Click();
  const std::vector<std::string> first = lines(saved);
  const std::vector<std::string> second = lines(fileText(database()));
  ASSERT_EQ(second.size(), first.size());
  for (std::size_t i = 0; i < first.size(); ++i)
    if (!namesTheSave(first[i])) {
      EXPECT_EQ(second[i], first[i]) << "line " << i + 1;
    }
}

namespace {
NodeRecord typedNode(float y, float z, std::int32_t shape = NodeShape::Straight, float radius = 0.0f)
{
  NodeRecord node;
  node.y = y;
  node.z = z;
  node.Shape.Cur = shape;
  node.Shape.R = radius;
  node.PCod = 2;
  return node;
}

NodeRecord typedRef(std::int16_t panel, std::int16_t node, std::int32_t shape = NodeShape::Straight)
{
  NodeRecord ref;
  ref.Inter = 3;
  ref.Ipan = panel;
  ref.Inod = node;
  ref.Shape.Cur = shape;
  ref.PCod = 2;
  return ref;
}

// A small tanker's half section typed from nothing, with the example's
// midship data: a shell rounded at the bilge (R 2 m), an inner bottom, a
// hopper and a girder, and the ballast tank they close, whose boundary
// runs along the shell over the bilge arc.
SectionRecord typedTanker(const SectionRecord& example)
{
  SectionRecord s;
  s.Main = example.Main;
  s.Main.Name = "Typed tanker section";
  s.Panels.assign(1, PanelRecord{});
  const auto add = [&](const char* name, std::vector<NodeRecord> nodes) {
    PanelRecord panel;
    panel.Name = name;
    panel.Bending = example.Panels[1].Bending;
    panel.SpanS = example.Panels[1].SpanS;
    panel.SpanL = example.Panels[1].SpanL;
    panel.Nodes = {NodeRecord{}};
    panel.Nodes.insert(panel.Nodes.end(), nodes.begin(), nodes.end());
    panel.Nnode = std::int16_t(nodes.size());
    panel.Groups.assign(1, StiffGroupRecord{});
    panel.Nstigr = 0;
    StrakeRecord plate;
    plate.Th = 14.0f;
    plate.Cot = 4;
    panel.Strakes = {StrakeRecord{}, plate};
    panel.NStrake = 1;
    panel.Trans.assign(1, TransStiffRecord{});
    panel.NTrans = 0;
    panel.Spans.assign(1, SpecialSpanRecord{});
    panel.NSpan = 0;
    panel.DeckLoads.assign(1, DeckLoadRecord{});
    panel.NDeckL = 0;
    s.Panels.push_back(panel);
  };
  add("Shell", {typedNode(0.0f, 0.0f, NodeShape::FirstNode), typedNode(6.0f, 0.0f), typedNode(8.0f, 2.0f, NodeShape::Arc, 2.0f),
                typedNode(8.0f, 12.0f)});
  add("Inner bottom", {typedNode(0.0f, 1.5f, NodeShape::FirstNode), typedNode(6.0f, 1.5f)});
  add("Hopper", {typedRef(2, 2, NodeShape::FirstNode), typedNode(8.0f, 3.5f)});
  add("Girder", {typedRef(1, 2, NodeShape::FirstNode), typedRef(2, 2)});
  s.NPanels = 4;
  CompartmentRecord tank = example.Compartments[1];
  tank.Name = "Ballast tank";
  tank.Np = {NodeRef{}, NodeRef{1, 2}, NodeRef{3, 2}, NodeRef{3, 1}, NodeRef{1, 2}};
  tank.UseCalcYZ = SuiteTrue;
  tank.Contour.clear();
  s.Compartments = {CompartmentRecord{}, tank};
  s.NComp = 1;
  return s;
}
} // namespace

// A section typed from nothing and saved once: opened and saved again
// without an edit, the file is the same, byte for byte, but for the lines
// naming the save; its ballast tank keeps the centre the hand integrates
// along the bilge arc.
TEST_F(MainSave, ATypedSectionSavedOnceIsUnchangedByAPlainOpenAndSave)
{
  SectionRecord example;
  bool quiet = true;
  ASSERT_GT(FIke2::ReadSection(database().string(), 2, example, true, quiet), 0.0f);
  SectionRecord typed = typedTanker(example);
  const int item = FIke2::CountItems(database().string()) + 1;
  ASSERT_EQ(FIke2::SaveSection(database().string(), typed, item, false), database().string());

  restart(quoted(database()) + " " + std::to_string(item)).ME_Save_Click();
  EXPECT_TRUE(myBoxes.messages.empty()) << boxTexts().front();
  const SectionRecord& shown = Kespin::state().Section;
  ASSERT_EQ(shown.NComp, 1);
  const HandFigures::Figure hand = HandFigures::byHand(shown, shown.Compartments[1]);
  // The shell from (6, 0) round the bilge to (8, 3.5), the hopper back to
  // (6, 1.5) and the girder down: 5 m2 of trapezium less the 0.86 m2 the
  // arc cuts off its corner.
  EXPECT_NEAR(hand.area, 0.5 * 2.0 * (1.5 + 3.5) - 4.0 * (1.0 - M_PI / 4.0), 1e-3);
  EXPECT_NEAR(shown.Compartments[1].VcoG[6], hand.y, 1e-3);
  EXPECT_NEAR(shown.Compartments[1].VcoG[7], hand.z, 1e-3);

  const std::string saved = fileText(database());
  restart(quoted(database()) + " " + std::to_string(item)).ME_Save_Click();
  EXPECT_TRUE(myBoxes.messages.empty()) << boxTexts().front();
  const std::vector<std::string> first = lines(saved);
  const std::vector<std::string> second = lines(fileText(database()));
  ASSERT_EQ(second.size(), first.size());
  for (std::size_t i = 0; i < first.size(); ++i)
    if (!namesTheSave(first[i])) {
      EXPECT_EQ(second[i], first[i]) << "line " << i + 1;
    }
  SectionRecord read;
  ASSERT_GT(FIke2::ReadSection(database().string(), item, read, true, quiet), 0.0f);
  EXPECT_NEAR(read.Compartments[1].VcoG[6], hand.y, 1e-3);
  EXPECT_NEAR(read.Compartments[1].VcoG[7], hand.z, 1e-3);
}

TEST_F(MainSave, AnEditedStrakeIsWhatTheRulesApplicationReadsAndUndoGivesTheReference)
{
  FM_Main& window = startOnItem(1);
  const double referenceArea = 3.37661695381;
  ASSERT_NE(bottomPlate(Kespin::state().Section), nullptr);
  editRecord(window, [](SectionRecord& section) { bottomPlate(section)->Th = 20.0f; });
  window.ME_Save_Click();
  EXPECT_FALSE(Kespin::state().SectionModified);
  const GrossProperties edited = importedProperties(database().string(), 1);
  // 3 mm more over the 6.6 m of the bottom plate, on the base line.
  EXPECT_NEAR(edited.area, referenceArea + 6.6 * 0.003, 1e-6);
  EXPECT_LT(edited.neutralAxis, 8.37820817545);

  window.Undo();
  EXPECT_FALSE(window.ME_EditUndo->isEnabled());
  window.ME_Save_Click();
  const GrossProperties undone = importedProperties(database().string(), 1);
  EXPECT_NEAR(undone.area, referenceArea, 1e-6);
  EXPECT_NEAR(undone.neutralAxis, 8.37820817545, 1e-6);
}

TEST_F(MainSave, SaveOfANewSectionIsSaveAsAndACancelGivesItNoNumber)
{
  FM_Main& window = startOnItem(1);
  Kespin::state().Section.Main.Name = "New section";
  Kespin::state().ItemNumber = 0;
  answerSaveAs(std::nullopt);
  const std::string before = fileText(database());
  window.ME_Save_Click();
  EXPECT_EQ(myModals, std::vector<std::string>{"FM_SaveAs"});
  EXPECT_EQ(Kespin::state().ItemNumber, 0) << "no number that a later save would trust";
  EXPECT_EQ(fileText(database()), before);

  answerSaveAs(std::string("Frame 131"));
  window.ME_Save_Click();
  EXPECT_EQ(FIke2::CountItems(database().string()), 5);
  EXPECT_EQ(Kespin::state().ItemNumber, 5);
  SectionRecord read;
  bool quiet = true;
  FIke2::ReadSection(database().string(), 5, read, true, quiet);
  EXPECT_EQ(read.Main.Name, "Frame 131");
  EXPECT_EQ(read.NPanels, Kespin::state().Section.NPanels);
}

// Started on the torsion model or the bulkhead arrangement (a shell that
// started the wrong program), the program edits a new section: Save never
// writes a section at that item's place; a new section goes after the last
// item.
TEST_F(MainSave, StartedOnAnItemThatIsNoSectionSaveLeavesThatItemAlone)
{
  for (const int item : {3, 4}) {
    std::filesystem::copy_file(std::string(VH_EXAMPLES_DIR) + "/bulk_carrier.ke2", database(),
                               std::filesystem::copy_options::overwrite_existing);
    myBoxes.messages.clear();
    FM_Main& window = restart(quoted(database()) + " " + std::to_string(item));
    EXPECT_EQ(boxTexts(), std::vector<std::string>{"Item " + std::to_string(item) + " of " + database().string() +
                                                   " is no section: a new section is started."});
    EXPECT_EQ(Kespin::state().ItemNumber, 0) << item;
    EXPECT_EQ(Kespin::state().Section.NPanels, 0) << item;
    // The new section is saved as a new one: its name asked for, and
    // nothing written when that is cancelled.
    const std::string before = fileText(database());
    myModals.clear();
    answerSaveAs(std::nullopt);
    window.ME_Save_Click();
    EXPECT_EQ(myModals, std::vector<std::string>{"FM_SaveAs"}) << item;
    EXPECT_TRUE(fileText(database()) == before) << item << ": nothing written";
    // Named, it is appended.
    answerSaveAs(std::string("Frame 140"));
    window.ME_Save_Click();
    DatabaseItemList items;
    ASSERT_EQ(FIke2::ListItems(database().string(), items), 5) << item;
    EXPECT_EQ(items.Kinds[3], ItemDaririv) << item;
    EXPECT_EQ(items.Kinds[4], ItemBha) << item;
    EXPECT_EQ(items.Kinds[5], ItemSection) << item;
    EXPECT_NE(items.Names[5].find("Frame 140"), std::string::npos) << item;
  }
}

TEST_F(MainSave, SaveAsReplacesTheChosenItemWithANewIdentity)
{
  FM_Main& window = startOnItem(1);
  const std::string name = Kespin::state().Section.Main.Name;
  const std::string id = Kespin::state().Section.Main.ID;
  answerSaveAs(std::nullopt, 1); // the second section of the list
  window.SaveAs();
  EXPECT_EQ(Kespin::state().ItemNumber, 2);
  EXPECT_NE(Kespin::state().Section.Main.ID, id);
  SectionRecord read;
  bool quiet = true;
  FIke2::ReadSection(database().string(), 2, read, true, quiet);
  EXPECT_EQ(read.Main.Name, name) << "the section keeps its own name";
  EXPECT_EQ(read.Main.ID, Kespin::state().Section.Main.ID);
  EXPECT_EQ(FIke2::CountItems(database().string()), 4);
}

// Save As offers only sections to replace: the example's torsion model
// and bulkhead arrangement are not listed.
TEST_F(MainSave, SaveAsOffersOnlySectionsToReplace)
{
  FM_Main& window = startOnItem(1);
  std::vector<long> listed;
  myAnswerModal = [&listed](QDialog& dialog) {
    auto* list = dialog.findChild<QListWidget*>("LI_Sections");
    for (int row = 0; row < list->count(); ++row)
      listed.push_back(list->item(row)->data(Qt::UserRole).toLongLong());
    dialog.reject();
  };
  window.SaveAs();
  EXPECT_EQ(listed, (std::vector<long>{1, 2}));
}

TEST_F(MainSave, SaveAsUnderANewNameAppendsTheItem)
{
  FM_Main& window = startOnItem(2);
  answerSaveAs(std::string("Frame 129 copy"));
  window.SaveAs();
  EXPECT_EQ(FIke2::CountItems(database().string()), 5);
  EXPECT_EQ(Kespin::state().ItemNumber, 5);
  EXPECT_EQ(Kespin::state().Section.Main.Name, "Frame 129 copy");
  EXPECT_NE(window.windowTitle().indexOf(QStringLiteral("Frame 129 copy")), -1);
}

TEST_F(MainSave, ANameTheDatabaseCannotHoldIsRefusedWhereTyped)
{
  FM_Main& window = startOnItem(1);
  const std::string before = fileText(database());
  bool stayedOpen = false;
  myAnswerModal = [&stayedOpen](QDialog& dialog) {
    dialog.findChild<QRadioButton*>("OP_Choice_1")->click();
    dialog.findChild<QLineEdit*>("TX_Name")->setText(QStringLiteral("Frame 131\nhold No.6"));
    dialog.findChild<QPushButton*>("BT_Ok")->click();
    stayedOpen = dialog.result() != QDialog::Accepted;
    dialog.reject();
  };
  window.SaveAs();
  EXPECT_TRUE(stayedOpen);
  ASSERT_EQ(myBoxes.messages.size(), 1u);
  EXPECT_NE(myBoxes.messages[0].text.find("section name"), std::string::npos) << myBoxes.messages[0].text;
  EXPECT_EQ(fileText(database()), before);
  EXPECT_EQ(Kespin::state().ItemNumber, 1);
}

TEST_F(MainSave, TheSaveChangesPromptKeepsTheMarkUnlessWritten)
{
  FM_Main& window = startOnItem(1);
  editRecord(window, [](SectionRecord& section) { section.Panels[1].Name = "Changed"; });
  const std::string prompt = "Save changes in section :\r" + Kespin::state().Section.Main.Name + " ?";

  myBoxes.answers = {WinPrompts::Answer::Cancel};
  EXPECT_TRUE(window.Check());
  EXPECT_TRUE(Kespin::state().SectionModified);
  ASSERT_EQ(myBoxes.messages.size(), 1u);
  EXPECT_EQ(myBoxes.messages[0].text, prompt);
  EXPECT_EQ(myBoxes.messages[0].buttons, WinPrompts::Buttons::YesNoCancel);

  // Yes on a section whose Save is a Save as that is cancelled: nothing
  // was written, so the window stays and the section stays marked.
  const std::string name = Kespin::state().Section.Main.Name;
  Kespin::state().Section.Main.Name = "New section";
  answerSaveAs(std::nullopt);
  myBoxes.answers = {WinPrompts::Answer::Yes};
  EXPECT_TRUE(window.Check());
  EXPECT_TRUE(Kespin::state().SectionModified);

  // Yes with a save that is written.
  Kespin::state().Section.Main.Name = name;
  myBoxes.answers = {WinPrompts::Answer::Yes};
  EXPECT_FALSE(window.Check());
  EXPECT_FALSE(Kespin::state().SectionModified);
  SectionRecord read;
  bool quiet = true;
  FIke2::ReadSection(database().string(), 1, read, true, quiet);
  EXPECT_EQ(read.Panels[1].Name, "Changed");

  // No: the mark goes, nothing is written.
  editRecord(window, [](SectionRecord& section) { section.Panels[1].Name = "Not kept"; });
  myBoxes.answers = {WinPrompts::Answer::No};
  const std::string before = fileText(database());
  EXPECT_FALSE(window.Check());
  EXPECT_FALSE(Kespin::state().SectionModified);
  EXPECT_EQ(fileText(database()), before);
}

TEST_F(MainSave, ASaveThatFailsKeepsTheMarkAndTheWindow)
{
  FM_Main& window = startOnItem(1);
  editRecord(window, [](SectionRecord& section) { section.Panels[1].Name = "Changed"; });
  // The database has gone from under the program: nothing can be written.
  std::filesystem::rename(database(), work() / "moved.ke2");
  myBoxes.answers = {WinPrompts::Answer::Yes};
  window.Quit();
  ASSERT_GE(myBoxes.messages.size(), 2u);
  EXPECT_NE(myBoxes.messages.back().text.find("bulk_carrier.ke2"), std::string::npos) << myBoxes.messages.back().text;
  EXPECT_TRUE(Kespin::state().SectionModified);
  EXPECT_FALSE(SuiteStart::Ended());
  EXPECT_TRUE(window.isVisible());
}

TEST_F(MainSave, ASectionSavedUnderAnotherNameLivesThereFromThen)
{
  // A read-only database: the save goes where the engineer chooses, and the
  // next save, the caption and the print prompt follow it there.
  FM_Main& window = startOnItem(1);
  editRecord(window, [](SectionRecord& section) { section.Panels[1].Name = "Changed"; });
  const std::string readOnly = fileText(database());
  ::chmod(database().c_str(), 0444);
  const std::string chosen = (work() / "writable.ke2").string();
  myBoxes.files.push_back(chosen);
  window.ME_Save_Click();
  EXPECT_EQ(fileText(database()), readOnly);
  EXPECT_EQ(Kespin::state().DatabasePath, chosen);
  EXPECT_EQ(PrintUtilities::state().DatabasePath, chosen);
  ASSERT_EQ(myBoxes.prompts.size(), 1u);
  EXPECT_EQ(myBoxes.prompts[0].flags, WinPrompts::PromptToSave) << "a file prompt, never a folder chooser";
  EXPECT_EQ(std::filesystem::path(myBoxes.prompts[0].proposedPath).parent_path(), database().parent_path());

  editRecord(window, [](SectionRecord& section) { section.Panels[1].Name = "Changed again"; });
  window.ME_Save_Click();
  EXPECT_EQ(myBoxes.prompts.size(), 1u) << "the second save asks nothing";
  SectionRecord saved;
  bool quiet = true;
  FIke2::ReadSection(chosen, 1, saved, true, quiet);
  EXPECT_EQ(saved.Panels[1].Name, "Changed again");
  EXPECT_EQ(fileText(database()), readOnly);
}

TEST_F(MainSave, QuitWithoutChangesEndsTheProgramWithoutAsking)
{
  FM_Main& window = startOnItem(1);
  window.Quit();
  EXPECT_TRUE(myBoxes.messages.empty());
  EXPECT_TRUE(endedWith(0));
  EXPECT_FALSE(window.isVisible());
}
} // namespace

namespace {
// The bytes of each item of a database, in file order.
std::vector<std::string> itemsOf(const std::string& text)
{
  const std::string header = "------------------ SECTION ------------------";
  std::vector<std::string> items;
  std::size_t at = text.find(header);
  while (at != std::string::npos) {
    const std::size_t next = text.find(header, at + header.size());
    items.push_back(text.substr(at, next == std::string::npos ? std::string::npos : next - at));
    at = next;
  }
  return items;
}

// The program holds section 2 while another program (the shell's Remove)
// takes an item out of the database: Save writes the section it read,
// wherever it now stands, or says it is gone; never another item.
TEST_F(MainSave, AnotherProgramsRemovalBeforeTheSaveLosesNoSection)
{
  for (const int removed : {1, 2}) {
    SCOPED_TRACE("item " + std::to_string(removed) + " removed meanwhile");
    std::filesystem::copy_file(std::string(VH_EXAMPLES_DIR) + "/bulk_carrier.ke2", database(),
                               std::filesystem::copy_options::overwrite_existing);
    FM_Main& window = restart(quoted(database()) + " 2");
    ASSERT_EQ(Kespin::state().ItemNumber, 2);
    FIke2::RemoveItem(database().string(), removed, false);
    const std::string before = fileText(database());
    editRecord(window, [](SectionRecord& section) { section.Main.Name = "Frame 129, edited"; });
    myBoxes.messages.clear();
    window.ME_Save_Click();
    DatabaseItemList items;
    FIke2::ListItems(database().string(), items);
    if (removed == 1) {
      EXPECT_TRUE(myBoxes.messages.empty()) << boxTexts().front();
      EXPECT_EQ(items.Names, (std::vector<std::string>{"", "Frame 129, edited", "Torsion model, holds No.4 and No.5",
                                                       "Bulkhead from Frame 129, hold No.5"}));
      EXPECT_EQ(Kespin::state().ItemNumber, 1) << "the number it has now";
      const std::vector<std::string> was = itemsOf(before), now = itemsOf(fileText(database()));
      ASSERT_EQ(now.size(), 3u);
      EXPECT_EQ(now[1], was[1]);
      EXPECT_EQ(now[2], was[2]);
    } else {
      ASSERT_EQ(boxTexts().size(), 1u);
      EXPECT_NE(boxTexts()[0].find("no longer holds a section \"Frame 129, hold No.5\", read as item 2"), std::string::npos)
          << boxTexts()[0];
      EXPECT_TRUE(fileText(database()) == before) << "nothing written";
      EXPECT_TRUE(Kespin::state().SectionModified) << "the edit is kept, to be saved as a new item";
    }
  }
}

// Started on a section its reader refuses, the program says why and edits
// a new section that belongs to no item: Save asks for its name, and the
// status line does not blame whole ship data.
TEST_F(MainSave, AfterARefusedItemNothingIsWrittenUnasked)
{
  std::string text = fileText(database());
  const std::string line = "Frame 129, hold No.5\r\n 108.5 \t 20";
  const std::size_t at = text.find(line);
  ASSERT_NE(at, std::string::npos);
  text.replace(at, line.size(), "Frame 129, hold No.5\r\n12abc\t 20");
  std::ofstream(database(), std::ios::binary) << text;
  myBoxes.messages.clear();
  FM_Main& window = restart(quoted(database()) + " 2");
  ASSERT_EQ(boxTexts().size(), 1u) << "the refusal is told";
  EXPECT_EQ(Kespin::state().ItemNumber, 0);
  EXPECT_FALSE(Kespin::state().Section.ReadAs.Known);
  EXPECT_EQ(Kespin::state().Section.Main.Name, "New section");
  for (const std::string& shown : MHyperShared::mainWindow().Messages)
    EXPECT_EQ(shown.find("Basic Ship Data not set or incomplete"), std::string::npos) << shown;
  EXPECT_EQ(MHyperShared::mainWindow().Status.find("Basic Ship Data"), std::string::npos) << MHyperShared::mainWindow().Status;
  const std::string before = fileText(database());
  myModals.clear();
  answerSaveAs(std::nullopt);
  window.ME_Save_Click();
  EXPECT_EQ(myModals, std::vector<std::string>{"FM_SaveAs"}) << "the name is asked";
  EXPECT_TRUE(fileText(database()) == before) << "nothing written unasked";
}
} // namespace
