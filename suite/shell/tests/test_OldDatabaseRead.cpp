// Sections and item lists read from a real old database written through
// its library: a section comes back as its records convert, a read the
// library refuses is warned of and leaves the record, and the dialog's
// lists name the sections with their slots.

#include "BoxSection.h"
#include "FIke2.h"
#include "KespDos.h"
#include "KespFile.h"
#include "MKespShellDatabase.h"
#include "OldDatabaseTest.h"

#include <QListWidget>
#include <filesystem>
#include <sys/stat.h>

namespace {
KespRecords secondSection()
{
  KespRecords r = boxSection();
  r.name("FORE HOLD \x82");
  r.main.SectX = 120.0f;
  r.group(1, {1, 3, 0, 0, 0, 0, 0.5f, 2.0f});
  r.compartment(1, {2, 3, 6, 5}, 1, 1);
  return r;
}

class OldDatabaseRead : public OldDatabaseTest
{
protected:
  void SetUp() override
  {
    OldDatabaseTest::SetUp();
    const BsdRecord bsd = oldShipData();
    writeKes(myKes, {boxSection(), secondSection()}, &bsd);
  }

  ScratchDir myScratch;
  std::string myKes = (myScratch.path() / "midship.kes").string();
};

std::vector<std::string> texts(const QListWidget& list)
{
  std::vector<std::string> lines;
  for (int i = 0; i < list.count(); ++i)
    lines.push_back(list.item(i)->text().toStdString() + " #" + list.item(i)->data(Qt::UserRole).toString().toStdString());
  return lines;
}
} // namespace

TEST_F(OldDatabaseRead, ASectionComesBackAsItsRecordsConvert)
{
  const KespRecords records = secondSection();
  SectionRecord expected;
  ASSERT_TRUE(KespDos::ConvertSection(expected, records.main, records.geometry, records.compartments, records.compartmentCount));
  // The library keeps a panel name in 25 characters, blank-padded.
  for (PanelRecord& panel : expected.Panels)
    if (!panel.Name.empty())
      panel.Name.resize(25, ' ');
  MHyperShared::ResetMainWindow();
  SectionRecord read;
  ASSERT_TRUE(KespDos::ImportSection(read, myKes, 2));
  EXPECT_EQ(read, expected);
  EXPECT_EQ(read.Main.Name, "FORE HOLD é");
  EXPECT_EQ(read.NComp, 1);
  EXPECT_EQ(MHyperShared::mainWindow().Status, "") << "cleared at the end";
  EXPECT_TRUE(warnings().empty());
}

TEST_F(OldDatabaseRead, AMissingFileIsNamedAndTheRecordStays)
{
  SectionRecord section;
  section.Main.Name = "kept";
  const std::string missing = (myScratch.path() / "none.kes").string();
  EXPECT_FALSE(KespDos::ImportSection(section, missing, 1));
  EXPECT_EQ(section.Main.Name, "kept");
  EXPECT_EQ(warnings(), std::vector<std::string>{"File " + missing + " does not exist"});
}

TEST_F(OldDatabaseRead, ASectionTheLibraryCannotReadIsReportedAndTheRecordStays)
{
  SectionRecord section;
  section.Main.Name = "kept";
  EXPECT_FALSE(KespDos::ImportSection(section, myKes, 5));
  EXPECT_EQ(section.Main.Name, "kept");
  ASSERT_FALSE(warnings().empty());
  EXPECT_EQ(warnings().back().rfind("Import from " + myKes + " failed (returned value : ", 0), 0u) << warnings().back();
}

TEST_F(OldDatabaseRead, TheListOfAnOldDatabaseIsItsSections)
{
  DatabaseItemList items;
  ASSERT_EQ(MKespShell::ListDatabaseItems(myKes, items), 2);
  EXPECT_EQ(items.Names, (std::vector<std::string>{"", "MIDSHIP FR. 120", "FORE HOLD é"}));
  EXPECT_EQ(items.Kinds, (std::vector<std::int32_t>{0, 0, 0}));
}

TEST_F(OldDatabaseRead, TheListBoxTakesTheItemsWithTheirNumbers)
{
  QListWidget list;
  list.addItem("left over");
  MKespShell::FillItemListBox(myKes, list);
  EXPECT_EQ(texts(list), (std::vector<std::string>{"MIDSHIP FR. 120 #1", "FORE HOLD é #2"}));
  EXPECT_TRUE(list.isEnabled());
  EXPECT_TRUE(list.item(0)->isSelected());
  EXPECT_FALSE(list.item(1)->isSelected());
}

TEST_F(OldDatabaseRead, AListBoxWithoutItemsSaysWhyAndIsDisabled)
{
  const std::string empty = (myScratch.path() / "empty.kes").string();
  writeKes(empty, {}, nullptr);
  struct Case
  {
    std::string path, line;
  };
  for (const Case& c :
       {Case{empty, "No Section neither bulkead in empty.kes #0"}, Case{(myScratch.path() / "none.kes").string(), "No DB Vandrel Hull #0"}}) {
    QListWidget list;
    MKespShell::FillItemListBox(c.path, list);
    EXPECT_EQ(texts(list), std::vector<std::string>{c.line});
    EXPECT_FALSE(list.isEnabled()) << c.line;
  }
}

TEST_F(OldDatabaseRead, ATextDatabaseListsItsItemsThroughTheDatabaseModule)
{
  const std::string ke2 = (myScratch.path() / "ship.ke2").string();
  BsdRecord bsd = oldShipData("Ship");
  FIke2::CreateDatabase(ke2, bsd);
  SectionRecord section;
  section.Main.Name = "Midship";
  FIke2::SaveSection(ke2, section, 1, false);
  DatabaseItemList items;
  ASSERT_EQ(MKespShell::ListDatabaseItems(ke2, items), 1);
  EXPECT_EQ(items.Names[1], "Midship");
}

TEST_F(OldDatabaseRead, ShipDataComeWithTheirTextsMadeReadable)
{
  BsdRecord bsd;
  EXPECT_EQ(MKespShell::ImportOldBsd(myKes, bsd), 0);
  EXPECT_EQ(bsd.Ident[1], "NAVIRE éCOLE" + std::string(18, ' '));
  EXPECT_EQ(bsd.Sd[2], 20.0f);
}

// An old database cut short (a copy broken off, a damaged disk): choosing
// it in the database dialog says in the list that the import from the file
// failed, the library's codes in the line's tip; no box, neither the
// library's nor the shell's (the conversion refuses it once), and the list
// does not pretend the file holds no section.
TEST_F(OldDatabaseRead, ADamagedOldDatabaseIsRefusedNamingTheFile)
{
  const std::string damaged = (myScratch.path() / "damaged.kes").string();
  std::filesystem::copy_file(myKes, damaged);
  std::filesystem::resize_file(damaged, 900);
  QListWidget list;
  MKespShell::FillItemListBox(damaged, list);
  const std::string told = "Import from " + damaged + " failed (returned value : ";
  EXPECT_TRUE(warnings().empty()) << warnings().front();
  ASSERT_EQ(list.count(), 1);
  EXPECT_EQ(list.item(0)->text().toStdString().rfind(told, 0), 0u);
  EXPECT_NE(list.item(0)->toolTip().toStdString().find("(RKespRec"), std::string::npos) << list.item(0)->toolTip().toStdString();
  EXPECT_FALSE(list.isEnabled());

  // Importing a section of it: the same refusal, the record kept.
  myBoxes.messages.clear();
  SectionRecord section;
  section.Main.Name = "kept";
  EXPECT_FALSE(KespDos::ImportSection(section, damaged, 1));
  EXPECT_EQ(section.Main.Name, "kept");
  ASSERT_EQ(warnings().size(), 1u);
  EXPECT_EQ(warnings().front().rfind(told, 0), 0u) << warnings().front();
}

// What is no file is refused saying what is there; a named pipe is not
// opened (the import would wait on it for ever).
TEST_F(OldDatabaseRead, APathThatIsNoFileIsRefusedSayingWhatIsThere)
{
  const std::filesystem::path folder = myScratch.path() / "folder.kes";
  std::filesystem::create_directory(folder);
  const std::filesystem::path pipe = myScratch.path() / "pipe.kes";
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  const std::pair<std::filesystem::path, std::string> cases[] = {{folder, folder.string() + " is a folder, not a file"},
                                                                 {pipe, pipe.string() + " is a named pipe, not a file"}};
  for (const auto& [path, told] : cases) {
    myBoxes.messages.clear();
    SectionRecord section;
    section.Main.Name = "kept";
    EXPECT_FALSE(KespDos::ImportSection(section, path.string(), 1));
    EXPECT_EQ(section.Main.Name, "kept");
    EXPECT_EQ(warnings(), std::vector<std::string>{told});
  }
}
