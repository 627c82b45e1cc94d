// An old database converted into a new text database through the database
// dialog (played by the test): the sections chosen become its items, the
// old ship data its basic ship data, and it becomes the shell's database,
// written beside the old file. An existing database of the same name is
// never replaced unasked, a section that cannot be read is reported once
// and left out, a conversion that reads no section writes nothing, and
// Cancel changes nothing.

#include "BoxSection.h"
#include "FIke2.h"
#include "FM_Inport.h"
#include "FiBSD2000.h"
#include "KespFile.h"
#include "MKespShellDatabase.h"
#include "OldDatabaseTest.h"
#include "Outils.h"
#include "SuiteText.h"
#include "ZqKespFile.h"
#include "ZqKespSections.h"
#include "ZqKespTables.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <fstream>

namespace {
void writeFile(const std::string& path, const std::string& bytes)
{
  std::ofstream(path, std::ios::binary) << bytes;
}

std::string padded(const std::string& text)
{
  return text + std::string(30 - SuiteText::toCodePoints(text).size(), ' ');
}

KespRecords foreHold()
{
  KespRecords r = boxSection();
  r.name("FORE HOLD");
  r.main.SectX = 120.0f;
  r.compartment(1, {2, 3, 6, 5}, 1, 1);
  r.compartment(2, {1, 5, 6, 4}, 2, 3);
  return r;
}

class ConvertOldDatabase : public OldDatabaseTest
{
protected:
  void SetUp() override
  {
    OldDatabaseTest::SetUp();
    const BsdRecord bsd = oldShipData();
    writeKes(myKes, {boxSection(), foreHold()}, &bsd);
    KespShell::State& shell = KespShell::state();
    shell.Config.WorkPath = myWork.path().string() + "/";
    shell.Config.KespDosDbPath = myWindows.path().string() + "/";
    shell.Config.CurrentDb = "/somewhere/current.ke2";
    shell.Bsd.Ident[1] = "Current ship";
    shell.RefreshMainWindow = [this] { ++myRefreshes; };
    std::filesystem::current_path(myWindows.path());
  }

  // The user of the dialog: leaves the first section out and clicks OK.
  static int keepAllButTheFirst(FM_Inport& form)
  {
    const QListWidget& list = form.sections();
    EXPECT_EQ(list.selectedItems().size(), list.count()) << "all selected at once";
    if (list.count() > 0)
      list.item(0)->setSelected(false);
    form.findChild<QPushButton*>("BT_Ok")->click();
    return form.result();
  }

  // A file beside the old database, where the new one is written.
  std::string besideFile(const std::string& name) const { return (myDos.path() / name).string(); }

  std::vector<std::string> itemNames(const std::string& path) const
  {
    DatabaseItemList items;
    FIke2::ListItems(path, items);
    return {items.Names.begin() + (items.Names.empty() ? 0 : 1), items.Names.end()};
  }

  ScratchDir myDos;
  ScratchDir myWork;
  std::string myKes = (myDos.path() / "Midship.kes").string();
  int myRefreshes = 0;
};
} // namespace

TEST_F(ConvertOldDatabase, TheChosenSectionsBecomeANewDatabaseThatTheShellOpens)
{
  std::string pattern;
  bool allItems = true;
  FM_Inport::Player user([&](FM_Inport& form) {
    pattern = form.filePattern().toStdString();
    allItems = form.AllItems;
    return keepAllButTheFirst(form);
  });
  const std::filesystem::path before = std::filesystem::current_path();
  MKespShell::ConvertOldDatabase(myKes);

  EXPECT_EQ(pattern, "*.kes");
  EXPECT_FALSE(allItems);
  const std::string created = besideFile("midship.ke2");
  ASSERT_TRUE(std::filesystem::exists(created));
  EXPECT_EQ(itemNames(created), std::vector<std::string>{"FORE HOLD"});
  // A new file: the permissions the umask gives, so that colleagues on a
  // shared folder can open it.
  {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    struct stat status;
    ASSERT_EQ(::stat(created.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0666u & ~mask);
  }
  SectionRecord section;
  bool quiet = true;
  ASSERT_NE(FIke2::ReadSection(created, 1, section, false, quiet), 0.0f);
  EXPECT_EQ(section.Main.SectX, 120.0f);
  EXPECT_EQ(section.NPanels, 5);
  ASSERT_EQ(section.NComp, 2);
  EXPECT_EQ(section.Compartments[2].Name, "Compartment 2");
  EXPECT_EQ(section.Compartments[2].MainDest, 4) << "the old load type 3, brought up to date";
  BsdRecord stored;
  FiBSD2000::ReadBsdFromDatabase(created, stored);
  EXPECT_EQ(stored.Ident[1], padded("NAVIRE éCOLE"));
  EXPECT_EQ(stored.Ident[5], padded("MIDSHIP"));

  const KespShell::State& shell = KespShell::state();
  EXPECT_EQ(shell.Config.CurrentDb, created);
  EXPECT_EQ(shell.Bsd.Ident[1], padded("NAVIRE éCOLE"));
  EXPECT_EQ(shell.Config.KespDosDbPath, myDos.path().string() + "/");
  EXPECT_EQ(myRefreshes, 1);
  EXPECT_EQ(std::filesystem::current_path(), before);
  EXPECT_TRUE(warnings().empty());
}

TEST_F(ConvertOldDatabase, WithoutAPathTheDialogOpensInTheFolderOfOldDatabases)
{
  KespShell::state().Config.KespDosDbPath = myDos.path().string() + "/";
  std::string folder;
  FM_Inport::Player user([&](FM_Inport& form) {
    folder = form.folder().toStdString();
    EXPECT_EQ(form.sections().count(), 0);
    form.selectFile("Midship.kes");
    return keepAllButTheFirst(form);
  });
  MKespShell::ConvertOldDatabase();
  EXPECT_EQ(folder, myDos.path().string());
  EXPECT_EQ(itemNames(besideFile("midship.ke2")), std::vector<std::string>{"FORE HOLD"});
}

TEST_F(ConvertOldDatabase, CancelChangesNothing)
{
  FM_Inport::Player user([](FM_Inport& form) {
    form.findChild<QPushButton*>("BT_Cancel")->click();
    return form.result();
  });
  MKespShell::ConvertOldDatabase(myKes);
  EXPECT_FALSE(std::filesystem::exists(besideFile("midship.ke2")));
  EXPECT_EQ(KespShell::state().Config.CurrentDb, "/somewhere/current.ke2");
  EXPECT_EQ(KespShell::state().Config.KespDosDbPath, myWindows.path().string() + "/");
  EXPECT_EQ(myRefreshes, 0);
  EXPECT_EQ(std::filesystem::current_path(), myWork.path());
}

TEST_F(ConvertOldDatabase, ADatabaseNamedRivoIsNamedAfterItsSectionNumberText)
{
  const std::string rivo = (myDos.path() / "RIVO.kes").string();
  const BsdRecord bsd = oldShipData("RIVO SHIP", "SECT 12/A");
  writeKes(rivo, {boxSection()}, &bsd);
  FM_Inport::Player user([](FM_Inport& form) {
    form.findChild<QPushButton*>("BT_Ok")->click();
    return form.result();
  });
  MKespShell::ConvertOldDatabase(rivo);
  const std::string created = besideFile("sect12a.ke2");
  EXPECT_EQ(KespShell::state().Config.CurrentDb, created);
  EXPECT_EQ(itemNames(created), std::vector<std::string>{"MIDSHIP FR. 120"});
  EXPECT_EQ(KespShell::state().Bsd.Ident[5], padded("SECT12A"));
}

TEST_F(ConvertOldDatabase, AnExistingDatabaseOfThatNameIsKeptAndAnotherNameAsked)
{
  const std::string existing = besideFile("midship.ke2");
  writeFile(existing, "keep me");
  myBoxes.files.push_back(besideFile("midship-2.ke2"));
  FM_Inport::Player user(keepAllButTheFirst);
  MKespShell::ConvertOldDatabase(myKes);
  ASSERT_EQ(myBoxes.prompts.size(), 1u);
  EXPECT_EQ(myBoxes.prompts[0].proposedPath, existing);
  EXPECT_EQ(myBoxes.prompts[0].defaultExtension, "ke2");
  EXPECT_EQ(ScratchDir::read(existing), "keep me");
  EXPECT_EQ(itemNames(besideFile("midship-2.ke2")), std::vector<std::string>{"FORE HOLD"});
  EXPECT_EQ(KespShell::state().Config.CurrentDb, besideFile("midship-2.ke2"));
}

TEST_F(ConvertOldDatabase, NoOtherNameConvertsNothing)
{
  const std::string existing = besideFile("midship.ke2");
  writeFile(existing, "keep me");
  FM_Inport::Player user(keepAllButTheFirst);
  MKespShell::ConvertOldDatabase(myKes); // the prompt is cancelled
  EXPECT_EQ(myBoxes.prompts.size(), 1u);
  EXPECT_EQ(ScratchDir::read(existing), "keep me");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(myDos.path()), {}), 2) << "the old database and the file kept";
  EXPECT_EQ(KespShell::state().Config.CurrentDb, "/somewhere/current.ke2");
  EXPECT_EQ(KespShell::state().Bsd.Ident[1], "Current ship");
}

TEST_F(ConvertOldDatabase, AnOldDatabaseWithoutShipDataIsReportedAndNothingChanges)
{
  const std::string bare = (myDos.path() / "bare.kes").string();
  writeKes(bare, {boxSection()}, nullptr);
  FM_Inport::Player user([](FM_Inport& form) {
    form.findChild<QPushButton*>("BT_Ok")->click();
    return form.result();
  });
  MKespShell::ConvertOldDatabase(bare);
  EXPECT_EQ(warnings(), std::vector<std::string>{"Import from " + bare + " failed (returned value : 2)\rThe old database holds no basic ship data."});
  EXPECT_FALSE(std::filesystem::exists(besideFile("bare.ke2")));
  EXPECT_EQ(KespShell::state().Config.CurrentDb, "/somewhere/current.ke2");
  EXPECT_EQ(myRefreshes, 1);
}

namespace {
// The geometry of section s of the old database made unreadable: its
// first record points past the end of the file, its main data still read.
void damageGeometry(const std::string& kes, int s)
{
  ZqKesp32::KespDatabase db;
  ASSERT_EQ(ZqKesp32::loadKespDatabase(db, kes), 0);
  const int index = ZqKesp32::selectKespTable(db, ZqKesp32::kespPartTable(s, 2));
  ASSERT_GT(index, 0);
  db.directory[std::size_t(index - 1)].FirstEntry = 32000;
  ASSERT_EQ(ZqKesp32::saveKespDatabase(db), 0);
}

int clickOk(FM_Inport& form)
{
  form.findChild<QPushButton*>("BT_Ok")->click();
  return form.result();
}

const std::string DamagedTable = "failed (returned value : 1)\rThe old database is damaged: a table of it cannot be read. (RKespRec 1)";
} // namespace

TEST_F(ConvertOldDatabase, ASectionThatCannotBeReadIsReportedOnceAndLeftOut)
{
  damageGeometry(myKes, 2);
  // The dialog's preview of the damaged section says why under the
  // picture, in no box of its own.
  std::string underPreview;
  FM_Inport::Player user([&](FM_Inport& form) {
    QListWidget& list = *form.findChild<QListWidget*>("LI_Sections");
    list.setCurrentRow(1, QItemSelectionModel::ClearAndSelect);
    underPreview = form.findChild<QLabel*>("LB_Service")->text().toStdString();
    list.selectAll();
    return clickOk(form);
  });
  EXPECT_TRUE(MKespShell::ConvertOldDatabase(myKes));
  const std::string created = besideFile("midship.ke2");
  EXPECT_EQ(itemNames(created), std::vector<std::string>{"MIDSHIP FR. 120"});
  EXPECT_EQ(underPreview.rfind("Preview could not be read: Import from " + myKes, 0), 0u) << underPreview;
  // One box after Ok: the database written, the section left out with the
  // file and the reason.
  ASSERT_EQ(warnings().size(), 1u);
  EXPECT_EQ(warnings()[0], "The database " + created + " was written from " + myKes + ".\rThese sections were left out:\rImport from " +
                               myKes + " " + DamagedTable);
  EXPECT_EQ(KespShell::state().Config.CurrentDb, created);
}

TEST_F(ConvertOldDatabase, AConversionThatReadsNoSectionLeavesNoFileAndTheShellAsItWas)
{
  damageGeometry(myKes, 1);
  damageGeometry(myKes, 2);
  FM_Inport::Player user(clickOk);
  EXPECT_FALSE(MKespShell::ConvertOldDatabase(myKes));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(myDos.path()), {}), 1) << "the old database alone";
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(myWork.path()), {}), 0);
  EXPECT_EQ(KespShell::state().Config.CurrentDb, "/somewhere/current.ke2");
  EXPECT_EQ(KespShell::state().Bsd.Ident[1], "Current ship");
  ASSERT_EQ(warnings().size(), 1u);
  EXPECT_EQ(warnings()[0], "No section of " + myKes + " could be read: no database was written.\rImport from " + myKes + " " +
                               DamagedTable + "\rImport from " + myKes + " " + DamagedTable);
}

TEST_F(ConvertOldDatabase, WhatTheOldRecordsCannotCarryIsSaidNamingTheSectionAndPanel)
{
  // Side frames, of which the old database keeps the kind of profile, the
  // spacing and the brackets, and a special span with a long span.
  KespRecords framed = boxSection();
  framed.transverse(2, 2, 0, 3, 0, 1, 0.8f, 0.5f, 0.4f);
  framed.specialSpan(4, 3, 0, 4, 0, 2.0f, 3.5f);
  const BsdRecord bsd = oldShipData();
  writeKes(myKes, {framed}, &bsd);
  FM_Inport::Player user(clickOk);
  ASSERT_TRUE(MKespShell::ConvertOldDatabase(myKes));
  const std::string created = besideFile("midship.ke2");
  ASSERT_EQ(warnings().size(), 1u);
  EXPECT_EQ(warnings()[0], "The database " + created + " was written from " + myKes +
                               ".\rNot carried over, to be entered in the section input program before a rule run:"
                               "\r'MIDSHIP FR. 120': transverse stiffenings of SIDE: the old database holds no profile dimensions, bracket "
                               "scantlings or material for them (only the kind of profile, the spacing and the bracket lengths)"
                               "\r'MIDSHIP FR. 120': special spans of DECK: their long span is not taken over (0 instead)");
  // What the old record holds is there: the kind of profile, the spacing
  // and the brackets.
  SectionRecord section;
  bool quiet = true;
  ASSERT_NE(FIke2::ReadSection(created, 1, section, false, quiet), 0.0f);
  ASSERT_EQ(section.Panels[2].NTrans, 1);
  const TransStiffRecord& frame = section.Panels[2].Trans[1];
  EXPECT_EQ(frame.Scant[1].Type, 3);
  EXPECT_FLOAT_EQ(frame.Spac, 0.8f);
  EXPECT_FLOAT_EQ(frame.BrackLen[2], 0.5f);
  EXPECT_FLOAT_EQ(frame.BrackLen[3], 0.4f);
}

TEST_F(ConvertOldDatabase, EveryValueTheOldRecordsKeepIsTakenOverOrSaidNotToBe)
{
  // Values the section has no field for, and codes it does not know: each
  // is named in the box, with its panel or compartment; what the records
  // hold beside them is taken over.
  KespRecords r = foreHold();
  r.main.SdXSpare = {3.5f, 0.0f};
  r.geometry.NodeCompA[0] = 1; // the bottom's first entry
  r.geometry.NodeCompB[4] = 2; // the side's second entry
  // The stringer ends with an arc of circle 1, whose second pair of values
  // the section cannot hold.
  const int stringerEnd = r.geometry.PanelFirstNode[4] + r.geometry.PanelNodeCount[4] - 2;
  r.geometry.NodeKind[std::size_t(stringerEnd)] = 11;
  r.geometry.NodeShape[std::size_t(stringerEnd)] = 1;
  r.geometry.CircleR[0] = 20.0f;
  r.geometry.CircleV1[0] = 0.25f;
  r.compartments.CompCode2[1] = 7;
  r.group(4, {3, 4, 0, 0, 3, 0, 1.0f, 2.0f}); // a side code of 3
  r.scantling(4, 1, 4, 9, 200.0f, 12.0f);       // a profile code of 9
  const BsdRecord bsd = oldShipData();
  writeKes(myKes, {r}, &bsd);
  FM_Inport::Player user(clickOk);
  ASSERT_TRUE(MKespShell::ConvertOldDatabase(myKes));
  const std::string created = besideFile("midship.ke2");
  ASSERT_EQ(warnings().size(), 1u);
  EXPECT_EQ(warnings()[0], "The database " + created + " was written from " + myKes +
                               ".\rNot carried over, to be entered in the section input program before a rule run:"
                               "\r'FORE HOLD': main values 4 and 5 of the old record (3.5, 0): the section has no field for them"
                               "\r'FORE HOLD': node entries of BOTTOM, SIDE: the compartment numbers the old records keep with them are not "
                               "taken over (compartments come from their own contours)"
                               "\r'FORE HOLD': circles of STRINGER: their second pair of values is not taken over (the radius and the tangent "
                               "point are)"
                               "\r'FORE HOLD': compartments 2: their second code is not taken over"
                               "\r'FORE HOLD': stiffener groups' positioning, direction, side or flange of DECK: a code the old records hold "
                               "there is none the section knows (0 instead)"
                               "\r'FORE HOLD': stiffeners' profile type of DECK: a code the old records hold there is none the section knows "
                               "(0 instead)");
  SectionRecord section;
  bool quiet = true;
  ASSERT_NE(FIke2::ReadSection(created, 1, section, false, quiet), 0.0f);
  const NodeRecord& arcEnd = section.Panels[5].Nodes[std::size_t(section.Panels[5].Nnode)];
  EXPECT_EQ(arcEnd.Shape.Cur, NodeShape::Arc);
  EXPECT_FLOAT_EQ(arcEnd.Shape.R, 20.0f);
  EXPECT_EQ(section.NComp, 2);
  EXPECT_EQ(section.Panels[4].Nstigr, 1);
  EXPECT_EQ(section.Panels[4].Groups[1].Nstiff, 4);
  EXPECT_FLOAT_EQ(section.Panels[4].Groups[1].Stiffeners[1].Scant.hweb, 200.0f);
}
