// The database dialog driven as a user would: choosing an old database
// lists its sections all selected with a preview and the ship's name, a
// text database lists its items by the dialog's mode, OK needs a choice
// unless the caller needs none, Cancel answers "Cancel", the file dialog
// moves the lists to the chosen file, and a folder that cannot be read
// leaves them where they were.

#include "BoxSection.h"
#include "FM_Inport.h"
#include "FiBSD2000.h"
#include "KespFile.h"
#include "MKespShellDatabase.h"
#include "OldDatabaseTest.h"
#include "PictureBoxControl.h"

#include <QCheckBox>
#include <QFileSystemModel>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTreeView>
#include <fstream>

namespace {
// A text database with a section, a bulkhead arrangement and a torsion model.
void writeTextDatabase(const std::filesystem::path& path)
{
  // Binary mode keeps the line ends exactly as written below, CR LF, as in a Windows text file.
  std::ofstream file(path, std::ios::binary);
  for (const char* line : {"------------------ KESPWIN ------------------", "*", "* Old Windows text data base", "*",
                           "------------------ BSD ------------------", "*", "5", "Test ship"})
    file << line << "\r\n";
  // Counts the items as they are written: Midship gets 1, the bulkhead 2, the torsion model 3 and
  // Fore hold 4. The tests rely on Fore hold being number 4.
  int n = 0;
  for (const auto& [kind, name] : std::vector<std::pair<std::string, std::string>>{
           {"SECTION", "Midship"}, {"BHA", "Corrugated bulkhead"}, {"DARIRIV", "Hull torsion"}, {"SECTION", "Fore hold"}})
    for (const std::string& line :
         {std::string("------------------ SECTION ------------------"), std::string("*"), " " + std::to_string(++n) + " ", kind,
          std::string("*"), std::string("------------------ MAIN ------------------"), std::string("* Name"), name, std::string(" 10 ")})
      file << line << "\r\n";
}

// Gives the texts in the order of the list, or those of the selected lines alone, so that one
// comparison checks both content and order.
std::vector<std::string> lines(const QListWidget& list, bool selectedOnly = false)
{
  std::vector<std::string> texts;
  for (int i = 0; i < list.count(); ++i)
    if (!selectedOnly || list.item(i)->isSelected())
      texts.push_back(list.item(i)->text().toStdString());
  return texts;
}

// Counts whatever is not pure white, so 0 means an empty picture.
int inkedPixels(PictureBoxControl& picture)
{
  const QImage image = picture.image();
  return image.width() * image.height() - countColour(image, image.rect(), Qt::white);
}

class Inport : public OldDatabaseTest
{
protected:
  // The files are written before the folder is shown, so the dialog finds both databases in it.
  // The old one holds two sections, the second a renamed copy of the first.
  void SetUp() override
  {
    OldDatabaseTest::SetUp();
    const BsdRecord bsd = oldShipData();
    KespRecords fore = boxSection();
    fore.name("FORE HOLD");
    writeKes((myScratch.path() / "midship.kes").string(), {boxSection(), fore}, &bsd);
    writeTextDatabase(myScratch.path() / "ship.ke2");
    myForm.setFolder(QString::fromStdString(myScratch.path().string()));
  }

  // findChild gives null for a name or type that does not match, and the helpers below use the
  // pointer unchecked: a renamed control crashes the tests that use it.
  template <class T> T* child(const char* name) { return myForm.findChild<T*>(name); }
  QListWidget& sections() { return *child<QListWidget>("LI_Sections"); }
  void click(const char* button) { QTest::mouseClick(child<QPushButton>(button), Qt::LeftButton); }

  // Declared before the form, so it is destroyed after it: the form never outlives the folder it
  // shows.
  ScratchDir myScratch;
  FM_Inport myForm;
};
} // namespace

TEST_F(Inport, ChoosingAnOldDatabaseSelectsAllItsSectionsAndPreviewsTheFirst)
{
  myForm.AllItems = false;
  ASSERT_TRUE(myForm.selectFile("midship.kes"));
  EXPECT_EQ(lines(sections()), (std::vector<std::string>{"MIDSHIP FR. 120", "FORE HOLD"}));
  EXPECT_EQ(lines(sections(), true), lines(sections()));
  EXPECT_TRUE(sections().isEnabled());
  // Slots count from 1 and rows from 0, so the second row carries slot 2.
  EXPECT_EQ(sections().item(1)->data(Qt::UserRole).toInt(), 2) << "the section's slot";
  EXPECT_EQ(child<QLabel>("LB_Service")->text().toStdString(), "NAVIRE éCOLE (" + FiBSD2000::GetServiceText(1) + ")");
  // No exact drawing is compared; more than 100 inked pixels is taken as proof that a section was
  // drawn.
  EXPECT_GT(inkedPixels(*child<PictureBoxControl>("PIC_Section")), 100);
  EXPECT_TRUE(warnings().empty());

  // The user leaves the first section out.
  QListWidget& list = sections();
  // A plain click toggles the line under it and leaves the others as they are. With both selected
  // at first, one click leaves FORE HOLD alone.
  QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(list.item(0)).center());
  EXPECT_EQ(lines(list, true), std::vector<std::string>{"FORE HOLD"});
  click("BT_Ok");
  // The answer is the full path of the file; the chosen sections stay in the list.
  EXPECT_EQ(myForm.tag().toStdString(), (myScratch.path() / "midship.kes").string());
  EXPECT_EQ(myForm.result(), QDialog::Accepted);
}

TEST_F(Inport, UncheckingThePreviewClearsTheDrawingAtOnce)
{
  ASSERT_TRUE(myForm.selectFile("midship.kes"));
  ASSERT_GT(inkedPixels(*child<PictureBoxControl>("PIC_Section")), 100);
  child<QCheckBox>("OP_Preview")->setChecked(false);
  EXPECT_EQ(inkedPixels(*child<PictureBoxControl>("PIC_Section")), 0);
  // The ship's name belongs to the preview, so it goes along with the drawing.
  EXPECT_EQ(child<QLabel>("LB_Service")->text(), "");
}

TEST_F(Inport, ATextDatabaseListsItsItemsByTheDialogsMode)
{
  struct Case
  {
    bool allItems;
    std::vector<std::string> items;
  };
  for (const Case& c : {Case{true, {"Midship", "Corrugated bulkhead (bulkhead)", "Hull torsion (torsion)", "Fore hold"}},
                        Case{false, {"Midship", "Fore hold"}}}) {
    myForm.AllItems = c.allItems;
    // Goes back to the old database first, so that choosing ship.ke2 is a change in the second
    // round too and its list is filled again under the new mode.
    myForm.selectFile("midship.kes");
    ASSERT_TRUE(myForm.selectFile("ship.ke2"));
    EXPECT_EQ(lines(sections()), c.items);
    EXPECT_EQ(lines(sections(), true), std::vector<std::string>{"Midship"}) << "the first only";
    // The last line is Fore hold in both modes. It carries 4 even when it is the second line
    // shown, so the number comes from the database and not from the row.
    EXPECT_EQ(sections().item(c.items.size() - 1)->data(Qt::UserRole).toInt(), 4) << "the item number";
  }
}

TEST_F(Inport, OkWantsAChoiceUnlessTheCallerNeedsNone)
{
  ASSERT_TRUE(myForm.selectFile("midship.kes"));
  sections().clearSelection();
  click("BT_Ok");
  EXPECT_EQ(warnings(), std::vector<std::string>{"Please select a section"});
  // Rejected is also the value a QDialog has before it is closed, so this shows that Ok did not
  // accept the form.
  EXPECT_EQ(myForm.result(), QDialog::Rejected) << "still open";

  sections().clear();
  // This property on the list is how a caller says that no choice is needed. With the list emptied
  // as well, Ok can have no selection to go by and still answers the file.
  sections().setProperty("Tag", "Cancel");
  click("BT_Ok");
  EXPECT_EQ(myForm.tag().toStdString(), (myScratch.path() / "midship.kes").string());
  EXPECT_EQ(myForm.result(), QDialog::Accepted);
}

TEST_F(Inport, AnOldDatabaseWithoutSectionsSaysSoAndOkStillAnswersIt)
{
  writeKes((myScratch.path() / "empty.kes").string(), {}, nullptr);
  ASSERT_TRUE(myForm.selectFile("empty.kes"));
  // The notice is itself a line of the list, which is why the list is disabled: it must not be
  // chosen as a section. Ok then asks for no choice.
  EXPECT_EQ(lines(sections()), std::vector<std::string>{"No Section neither bulkead in empty.kes"});
  EXPECT_FALSE(sections().isEnabled());
  click("BT_Ok");
  EXPECT_TRUE(warnings().empty());
  EXPECT_EQ(myForm.tag().toStdString(), (myScratch.path() / "empty.kes").string());
}

TEST_F(Inport, CancelAndEscapeAnswerCancel)
{
  ASSERT_TRUE(myForm.selectFile("midship.kes"));
  click("BT_Cancel");
  EXPECT_EQ(myForm.tag(), "Cancel");
  // A second form is used because the first has already been closed with its answer.
  FM_Inport other;
  other.show();
  QTest::keyClick(&other, Qt::Key_Escape);
  EXPECT_EQ(other.tag(), "Cancel");
}

TEST_F(Inport, AFolderThatCannotBeReadLeavesTheListsWhereTheyWere)
{
  const QString before = myForm.folder();
  EXPECT_FALSE(myForm.setFolder(QString::fromStdString((myScratch.path() / "gone").string())));
  EXPECT_EQ(warnings(), std::vector<std::string>{"Device not ready"});
  EXPECT_EQ(myForm.folder(), before);
  // Finding the file again shows that the lists, and not just the folder's name, are still on the
  // old folder.
  EXPECT_TRUE(myForm.selectFile("midship.kes"));
}

TEST_F(Inport, BrowsingMovesTheListsToTheChosenFile)
{
  const ScratchDir elsewhere;
  const BsdRecord bsd = oldShipData();
  KespRecords aft = boxSection();
  aft.name("AFT PEAK");
  const std::string chosen = (elsewhere.path() / "aft.kes").string();
  writeKes(chosen, {aft}, &bsd);
  // Compared after browsing: the file dialog must not move the program's working folder, on which
  // relative paths depend.
  const std::filesystem::path folderBefore = std::filesystem::current_path();
  myForm.setWindowTitle("Convert");
  myForm.setFilePattern("*.kes");
  // One name for two clicks on Browse; the second finds none and is cancelled.
  myBoxes.files.push_back(chosen);
  click("BT_Browse");
  ASSERT_EQ(myBoxes.prompts.size(), 1u);
  EXPECT_EQ(myBoxes.prompts[0].filter, "Old DOS DB (*.kes)|*.kes|All Files (*.*)|*.*|");
  EXPECT_EQ(myBoxes.prompts[0].title, "Convert");
  EXPECT_EQ(myBoxes.prompts[0].defaultExtension, "ke2");
  EXPECT_EQ(std::filesystem::current_path(), folderBefore);
  EXPECT_EQ(myForm.folder().toStdString(), elsewhere.path().string());
  EXPECT_EQ(myForm.selectedFileName(), "aft.kes");
  EXPECT_EQ(lines(sections(), true), std::vector<std::string>{"AFT PEAK"});

  myForm.setFilePattern("*.ke2;*.kew"); // opening a text database
  click("BT_Browse");                   // cancelled
  // The pattern is split at its semicolon and each extension gets an entry of its own, followed by
  // the one for all files.
  EXPECT_EQ(myBoxes.prompts[1].filter, "VANDREL HULL DB (*.ke2)|*.ke2|Old Windows DB (*.kew)|*.kew|All Files (*.*)|*.*|");
  EXPECT_EQ(myForm.folder().toStdString(), elsewhere.path().string());
}

// The folder tree's current entry moves by itself when folders beside the
// shown one come and go while the tree is read: that is no choice of the
// user's, and the lists stay where they are.
TEST_F(Inport, AFolderTreeEntryMovedWithoutTheUserLeavesTheFolder)
{
  const ScratchDir beside;
  auto* tree = child<QTreeView>("DIR_Db");
  ASSERT_NE(tree, nullptr);
  const QString before = myForm.folder();
  auto* folders = qobject_cast<QFileSystemModel*>(tree->model());
  ASSERT_NE(folders, nullptr);
  // Without the focus, the change of entry below looks like one the tree made by itself. The
  // folder of the lists must then stay.
  tree->clearFocus();
  tree->setCurrentIndex(folders->index(QString::fromStdString(beside.path().string())));
  EXPECT_EQ(myForm.folder(), before);
  EXPECT_TRUE(myForm.selectFile("midship.kes"));
}

TEST_F(Inport, OpeningADatabaseListsEveryItemAndNeedsNoChoice)
{
  // Starts as true, so the check at the end holds only if the player really ran and saw the flag
  // off while the dialog was open.
  bool refreshing = true;
  FM_Inport::Player user([&](FM_Inport& form) {
    refreshing = KespShell::state().ListRefreshing;
    EXPECT_EQ(form.windowTitle(), "Open database");
    EXPECT_EQ(form.filePattern(), "*.ke2;*.kew");
    EXPECT_EQ(form.selectedFileName(), "ship.ke2") << "found whatever its letter case";
    EXPECT_EQ(form.sections().count(), 4);
    // With nothing selected, Ok has to answer all the same, as opening takes the whole database.
    form.findChild<QListWidget*>("LI_Sections")->clearSelection();
    form.findChild<QPushButton*>("BT_Ok")->click();
    return form.result();
  });
  const std::string answer = MKespShell::OpenDatabaseDialog(myScratch.path().string() + "/", "SHIP.KE2");
  EXPECT_FALSE(refreshing);
  // The answer bears the file's name as it is on disk, not the capitals it was asked with.
  EXPECT_EQ(answer, (myScratch.path() / "ship.ke2").string());
}

// Files of other kinds chosen in the dialog: the list names the file and
// says why it holds nothing to choose.
TEST_F(Inport, AFileOfAnotherKindIsNamedWithTheReason)
{
  std::ofstream(myScratch.path() / "notes.ke2", std::ios::binary) << "Notes of the survey\r\n";
  // Long enough not to be taken for an empty file, but without the header an old database begins
  // with, so the reader refuses it.
  std::ofstream(myScratch.path() / "notes.kes", std::ios::binary) << std::string(300, 'x');
  ASSERT_TRUE(myForm.selectFile("notes.ke2"));
  EXPECT_EQ(lines(sections()), std::vector<std::string>{"notes.ke2 is not a KespWin database"});
  EXPECT_FALSE(sections().isEnabled());
  EXPECT_TRUE(warnings().empty());

  ASSERT_TRUE(myForm.selectFile("notes.kes"));
  const std::string path = (myScratch.path() / "notes.kes").string();
  // Said in the list, with the reason as the line's tip, in no box: the
  // conversion that Ok would start refuses the file once.
  EXPECT_TRUE(warnings().empty());
  // item(0) gives null on an empty list, so the test stops here rather than use it.
  ASSERT_EQ(sections().count(), 1);
  EXPECT_EQ(sections().item(0)->text().toStdString(), "Import from " + path + " failed (returned value : 1)");
  EXPECT_EQ(sections().item(0)->toolTip().toStdString(),
            "Import from " + path +
                " failed (returned value : 1)\nThe file is no old section database: it does not begin with the header of one. (RKespRec 2)");
  EXPECT_FALSE(sections().isEnabled());

  // Back on a database: its items again.
  ASSERT_TRUE(myForm.selectFile("ship.ke2"));
  // The refusal above disabled the list; a good file must enable it again, or the user could
  // choose nothing after one wrong file.
  EXPECT_TRUE(sections().isEnabled());
  EXPECT_EQ(lines(sections()).front(), "Midship");
}
