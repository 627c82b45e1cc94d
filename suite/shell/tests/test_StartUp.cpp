// The shell's start-up over a database and its main window's item list,
// rule option and title; its end and the settings it writes back.

#include "BoxSection.h"
#include "BsdRecord.h"
#include "FM_Inport.h"
#include "KespFile.h"
#include "KespIni.h"
#include "Mgeneral.h"
#include "PictureBoxControl.h"
#include "ShellTest.h"
#include "TextException.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegExp>
#include <algorithm>
#include <clocale>
#include <fstream>
#include <iterator>
#include <sys/stat.h>

namespace {
using StartUp = ShellTest;

TEST_F(StartUp, ListsTheItemsOfTheExampleWithTheirAbscissaeAndKinds)
{
  FM_Main& window = startOnExample();
  EXPECT_EQ(window.windowTitle(), "VANDREL HULL - bulk_carrier - Vandrel Trader");
  EXPECT_EQ(child<QLineEdit>(window, "TX_DataBase")->text().toStdString(), database().string());
  QTreeWidget& list = itemList(window);
  ASSERT_EQ(list.topLevelItemCount(), 4);
  const char* ids[] = {" 1", " 2", " 3", " 4"};
  const char* types[] = {"Section", "Section", "Daririv", "Bulkhead"};
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(list.topLevelItem(k)->text(2), ids[k]);
    EXPECT_EQ(list.topLevelItem(k)->text(3), types[k]);
  }
  EXPECT_EQ(list.topLevelItem(0)->text(0), "Midship section fr. 129, hold No.5");
  EXPECT_EQ(list.topLevelItem(0)->text(1), "108.500");
  EXPECT_EQ(list.topLevelItem(2)->text(1), "") << "a torsion model has no abscissa";
  EXPECT_EQ(list.topLevelItem(3)->text(0), "Bulkhead from Frame 129, hold No.5");
  EXPECT_EQ(list.topLevelItem(3)->text(1), "108.500");
  EXPECT_TRUE(list.isEnabled());
  // Item 1 is current: its abscissa lies between frames 129 and 130.
  EXPECT_EQ(KespShell::state().CurrentItem, 1);
  EXPECT_EQ(child<QLabel>(window, "LB_X")->text(), "x = 108.5 m");
  // Midway between two frames: either is the nearest.
  EXPECT_TRUE(QRegExp("Closer Frame : 1(29|30) \\(0.42 m\\)").exactMatch(child<QLabel>(window, "LB_Frame")->text()))
      << child<QLabel>(window, "LB_Frame")->text().toStdString();
  EXPECT_TRUE(child<QAction>(window, "ME_New_Menu")->isEnabled()) << "the example's basic ship data are complete";
  EXPECT_EQ(setting("StartPage", "Print Data"), "1");
}

TEST_F(StartUp, ATorsionModelHidesRuleCentresEditAndCannotBeCopied)
{
  FM_Main& window = startOnExample();
  QPushButton* edit = child<QPushButton>(window, "BT_Open");
  QPushButton* rule = child<QPushButton>(window, "BT_Rule");
  window.show();
  const int editPlace = edit->x();
  const int rulePlace = rule->x();
  selectItem(window, 3);
  EXPECT_EQ(KespShell::state().CurrentItem, 3);
  EXPECT_EQ(window.CurrentItemKind(), 2);
  EXPECT_FALSE(rule->isVisible());
  EXPECT_EQ(edit->x(), (editPlace + rulePlace) / 2);
  EXPECT_FALSE(child<QAction>(window, "ME_SectionCopy")->isEnabled());
  EXPECT_EQ(child<QMenu>(window, "ME_Section")->title(), "Daririv");
  EXPECT_EQ(child<QLabel>(window, "LB_X")->text(), "") << "a torsion model has no section abscissa";
  EXPECT_EQ(child<QLabel>(window, "LB_Frame")->text(), "");
  // Back on a section: both buttons in their places.
  selectItem(window, 2);
  EXPECT_TRUE(rule->isVisible());
  EXPECT_EQ(edit->x(), editPlace);
  EXPECT_TRUE(child<QAction>(window, "ME_SectionCopy")->isEnabled());
  EXPECT_EQ(child<QMenu>(window, "ME_Section")->title(), "Section");
}

TEST_F(StartUp, TheFrameAtTheAbscissa)
{
  FM_Main& window = startOnExample();
  child<QCheckBox>(window, "OP_Preview")->setChecked(false);
  struct Case
  {
    std::int16_t groups;
    float spacing;
    const char* label;
  };
  // Item 1 lies at 108.5 m; frames from 0 at 0 m.
  for (const Case& c : {Case{0, 0.5f, "No frame in BSD"}, Case{1, 0.5f, "Frame : 217"}, Case{1, 0.8f, "Closer Frame : 136 (0.3 m)"},
                        Case{1, 0.6f, "Closer Frame : 181 (0.1 m)"}}) {
    BsdRecord& bsd = KespShell::state().Bsd;
    bsd.NbFrameGroups = c.groups;
    bsd.FirstFrame = 0;
    bsd.FrameX0 = 0.0f;
    bsd.FrameGroupLast[1] = 300;
    bsd.FrameSpacing[1] = c.spacing;
    selectItem(window, 1);
    EXPECT_EQ(child<QLabel>(window, "LB_Frame")->text(), c.label) << c.spacing;
  }
  EXPECT_EQ(child<QLabel>(window, "LB_X")->text(), "x = 108.5 m") << "with the preview off, from the item list";
}

TEST_F(StartUp, ThePreviewDrawsTheSelectedSection)
{
  FM_Main& window = startOnExample();
  window.show();
  window.resize(1000, 700);
  selectItem(window, 1);
  auto* preview = child<PictureBoxControl>(window, "PIC_Section");
  const QImage drawn = preview->image();
  EXPECT_LT(countColour(drawn, drawn.rect(), Qt::white), drawn.width() * drawn.height() - 200) << "the section is drawn";
  selectItem(window, 3);
  const QImage cleared = preview->image();
  EXPECT_EQ(countColour(cleared, cleared.rect(), Qt::white), cleared.width() * cleared.height()) << "a torsion model has no preview";
}

// The preview in a picture wider than the section: the fit is set by the
// height, where the hatch coaming stands 1.6 m above the deck. The whole
// item is drawn, the coaming's top inside the picture.
TEST_F(StartUp, ThePreviewHoldsTheHatchCoaming)
{
  FM_Main& window = startOnExample();
  window.show();
  window.resize(1500, 560);
  selectItem(window, 1);
  auto* preview = child<PictureBoxControl>(window, "PIC_Section");
  const QImage drawn = preview->image().convertToFormat(QImage::Format_RGB32);
  ASSERT_GT(double(drawn.width()) / drawn.height(), 1.6) << "a picture wider than the section";
  const auto blankRow = [&drawn](int y) { return countColour(drawn, QRect(0, y, drawn.width(), 1), Qt::white) == drawn.width(); };
  int top = 0;
  while (top < drawn.height() && blankRow(top))
    ++top;
  ASSERT_LT(top, drawn.height()) << "the section is drawn";
  EXPECT_GE(top, 3) << "the coaming runs to the picture's upper edge";
  int bottom = drawn.height() - 1;
  while (bottom > top && blankRow(bottom))
    --bottom;
  EXPECT_LE(bottom, drawn.height() - 4) << "the keel's marks and the axis figures run to the lower edge";
  // The highest node, the coaming's top, maps inside the picture.
  const Draw::PictureBox& picture = preview->picture();
  float highest = 0.0f;
  const SectionRecord& section = KespShell::state().Preview;
  for (int p = 1; p <= section.NPanels; ++p)
    for (int n = 1; n <= section.Panels[std::size_t(p)].Nnode; ++n)
      highest = std::max(highest, section.Panels[std::size_t(p)].Nodes[std::size_t(n)].z);
  EXPECT_FLOAT_EQ(highest, 21.6f);
  EXPECT_LT(picture.ScaleTop, picture.ScaleTop - picture.ScaleHeight) << "heights grow upward";
  EXPECT_GT(picture.ScaleTop, highest);
}

// An item the list shows (its abscissa read from the MAIN block) whose
// section cannot be read: the window says so and why, beside the item's
// abscissa and frame as the list gives them, and no stale drawing.
TEST_F(StartUp, APreviewThatCannotBeReadSaysWhy)
{
  {
    std::ifstream in(database(), std::ios::binary);
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const std::string node = " 1 \t-10.63\t0.0\t";
    const std::size_t at = text.find(node);
    ASSERT_NE(at, std::string::npos);
    text.replace(at, node.size(), " 1 \tabc\t0.0\t");
    std::ofstream(database(), std::ios::binary | std::ios::trunc) << text;
  }
  FM_Main& window = startOnExample();
  window.show();
  selectItem(window, 2);
  myBoxes.messages.clear();
  selectItem(window, 1);
  QLabel* why = child<QLabel>(window, "LB_Preview");
  EXPECT_TRUE(why->isVisible());
  EXPECT_EQ(why->text().left(27), "Preview could not be read: ");
  // The reader's box says it too, once.
  ASSERT_EQ(boxTexts().size(), 1u);
  EXPECT_NE(why->text().indexOf(QString::fromStdString(boxTexts()[0])), -1);
  EXPECT_NE(why->text().indexOf("bulk_carrier.ke2"), -1) << why->text().toStdString();
  EXPECT_EQ(child<QLabel>(window, "LB_X")->text(), "x = 108.5 m");
  EXPECT_TRUE(QRegExp("Closer Frame : 1(29|30) \\(0.42 m\\)").exactMatch(child<QLabel>(window, "LB_Frame")->text()));
  const QImage cleared = child<PictureBoxControl>(window, "PIC_Section")->image();
  EXPECT_EQ(countColour(cleared, cleared.rect(), Qt::white), cleared.width() * cleared.height());
  // A readable item again: the note goes.
  selectItem(window, 2);
  EXPECT_FALSE(why->isVisible());
  EXPECT_EQ(child<QLabel>(window, "LB_X")->text(), "x = 108.5 m");
}

TEST_F(StartUp, RuleOptionFromTheSwitchesAndTheTitle)
{
  struct Case
  {
    const char* line;
    int option;
    const char* title;
    bool kvb, military;
  };
  const Case cases[] = {
      {"", 0, "VANDREL HULL", false, false},
      {"/mil", 2, "VANDREL HULL MIL", false, true},
      {"/kvb", 1, "VANDREL HULL KVB", true, false},
      {"/KVB /mil", 1, "VANDREL HULL KVB", true, false},
  };
  for (const Case& c : cases) {
    FM_Main& window = start(std::string(c.line) + " " + quoted(database()));
    EXPECT_EQ(window.RuleOption(), c.option) << c.line;
    EXPECT_EQ(SuiteProgram::state().Title, c.title) << c.line;
    EXPECT_EQ(KespShell::state().Kvb, c.kvb) << c.line;
    EXPECT_EQ(SuiteProgram::state().MilitaryMode, c.military) << c.line;
    EXPECT_EQ(child<QRadioButton>(window, "OP_Rule_2")->isVisibleTo(&window), c.option == 2) << c.line;
    TheMain::End();
  }
}

TEST_F(StartUp, ChangingTheRuleOptionNeverDoublesTheSuffix)
{
  FM_Main& window = start("/mil " + quoted(database()));
  child<QRadioButton>(window, "OP_Rule_1")->click();
  EXPECT_EQ(SuiteProgram::state().Title, "VANDREL HULL KVB");
  EXPECT_TRUE(window.windowTitle().startsWith("VANDREL HULL KVB - bulk_carrier"));
  EXPECT_FALSE(SuiteProgram::state().MilitaryMode);
  child<QRadioButton>(window, "OP_Rule_2")->click();
  child<QRadioButton>(window, "OP_Rule_2")->click();
  EXPECT_EQ(SuiteProgram::state().Title, "VANDREL HULL MIL");
  child<QRadioButton>(window, "OP_Rule_0")->click();
  EXPECT_EQ(SuiteProgram::state().Title, "VANDREL HULL");
  EXPECT_FALSE(KespShell::state().Kvb);
}

TEST_F(StartUp, AnOldDatabaseOnTheCommandLineIsConvertedThroughItsDialogAndOpened)
{
  // Its extension in capitals: an old database all the same.
  const std::filesystem::path dos = myScratch / "dos";
  std::filesystem::create_directories(dos);
  const std::filesystem::path old = dos / "Midship.KES";
  const BsdRecord ship = oldShipData();
  writeKes(old.string(), {boxSection()}, &ship);
  QString pattern;
  bool shownFirst = false;
  FM_Inport::Player user([&](FM_Inport& form) {
    pattern = form.filePattern();
    shownFirst = TheMain::mainWindow() && TheMain::mainWindow()->isVisible();
    form.findChild<QPushButton*>("BT_Ok")->click();
    return form.result();
  });
  // Started from another folder than the old database's, with the
  // working folder elsewhere again: the new database goes beside the old
  // file, where the engineer looks for it.
  std::filesystem::current_path(programs());
  FM_Main& window = start(quoted(old));
  EXPECT_EQ(pattern, "*.kes");
  EXPECT_TRUE(shownFirst) << "the main window is shown before the dialog";
  const std::string created = (dos / "midship.ke2").string();
  EXPECT_FALSE(std::filesystem::exists(work() / "midship.ke2"));
  EXPECT_FALSE(std::filesystem::exists(programs() / "midship.ke2"));
  EXPECT_EQ(KespShell::state().Config.CurrentDb, created);
  EXPECT_EQ(child<QLineEdit>(window, "TX_DataBase")->text().toStdString(), created);
  ASSERT_EQ(itemList(window).topLevelItemCount(), 1);
  EXPECT_EQ(itemList(window).topLevelItem(0)->text(0), "MIDSHIP FR. 120");
  EXPECT_TRUE(boxTexts().empty());
}

namespace {
// A copy of the example whose first section cannot be read: a word where a
// number stands on line 146. Its basic ship data are whole.
std::filesystem::path damagedCopy(const std::filesystem::path& folder, const std::filesystem::path& example)
{
  const std::filesystem::path damaged = folder / "damaged.ke2";
  std::ifstream in(example, std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::size_t at = 0;
  for (int line = 1; line < 146; ++line)
    at = text.find('\n', at) + 1;
  text.replace(at, text.find('\r', at) - at, " 1 \t-14.13\t12abc\t 1 \t 0 ");
  std::ofstream(damaged, std::ios::binary) << text;
  return damaged;
}
} // namespace

TEST_F(StartUp, ADatabaseArgumentIsTheOnlyDatabaseTheStartReads)
{
  // The settings name a database whose first section does not read: loading
  // the window must not read it, so its error never shows.
  const std::filesystem::path damaged = damagedCopy(work(), database());
  writeSetting("Current_DB", damaged.string());
  FM_Main& window = startOnExample();
  EXPECT_TRUE(boxTexts().empty()) << boxTexts().front();
  EXPECT_EQ(child<QLineEdit>(window, "TX_DataBase")->text().toStdString(), database().string());
  EXPECT_EQ(itemList(window).topLevelItemCount(), 4);
}

TEST_F(StartUp, ACancelledOrRefusedConversionGoesOnWithTheSettingsDatabase)
{
  // An old database cut short: its ship data cannot be read, the
  // conversion is refused. The settings' database, damaged in its first
  // section, is then opened as a start without argument opens it: its ship
  // data read (so New is offered and an import of ship data asks first),
  // its error shown once.
  const std::filesystem::path dos = myScratch / "dos";
  std::filesystem::create_directories(dos);
  const std::filesystem::path old = dos / "Midship.kes";
  const BsdRecord ship = oldShipData();
  writeKes(old.string(), {boxSection()}, &ship);
  std::filesystem::resize_file(old, 1000);
  const std::filesystem::path damaged = damagedCopy(work(), database());
  writeSetting("Current_DB", damaged.string());
  for (const char* button : {"BT_Ok", "BT_Cancel"}) {
    SCOPED_TRACE(button);
    myBoxes.messages.clear();
    std::string listed;
    FM_Inport::Player user([&](FM_Inport& form) {
      if (form.sections().count() > 0)
        listed = form.sections().item(0)->text().toStdString();
      form.findChild<QPushButton*>(button)->click();
      return form.result();
    });
    FM_Main& window = start(quoted(old));
    const std::vector<std::string> boxes = boxTexts();
    // The dialog's list of the old database's sections says that the file
    // cannot be read, in the list, not in a box; a conversion asked for
    // all the same refuses it once, with the library's codes ("RKespRec
    // 2"). The settings' database's error shows once, when the start-up
    // opens it.
    const auto count = [&](const std::string& text) {
      return std::count_if(boxes.begin(), boxes.end(), [&](const std::string& box) { return box.find(text) != std::string::npos; });
    };
    EXPECT_EQ(listed.rfind("Import from " + old.string() + " failed", 0), 0u) << listed;
    EXPECT_EQ(count("Import from " + old.string() + " failed"), std::string(button) == "BT_Ok" ? 1 : 0);
    EXPECT_EQ(count("RKespRec 2"), count("Import from " + old.string() + " failed"));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dos), {}), 1) << "no file beside the old one";
    EXPECT_FALSE(std::filesystem::exists(work() / "midship.ke2"));
    ASSERT_EQ(count("12abc"), 1);
    EXPECT_NE(boxes.back().find("12abc"), std::string::npos) << boxes.back();
    EXPECT_EQ(KespShell::state().Config.CurrentDb, damaged.string());
    EXPECT_EQ(child<QLineEdit>(window, "TX_DataBase")->text().toStdString(), damaged.string());
    EXPECT_EQ(itemList(window).topLevelItemCount(), 4);
    EXPECT_TRUE(child<QAction>(window, "ME_New_Menu")->isEnabled());
    EXPECT_NE(MHyperShared::mainWindow().Status, "Basic Ship Data not set or incomplete...");
    EXPECT_EQ(window.windowTitle().toStdString().rfind("VANDREL HULL - damaged - ", 0), 0u) << window.windowTitle().toStdString();
    // Importing ship data over them asks first; cancelled, nothing changes.
    myBoxes.answers.push_back(WinPrompts::Answer::Cancel);
    trigger(window, "ME_FileImportBSD");
    EXPECT_EQ(boxTexts().back(), "You will erase the current BSD !");
    EXPECT_TRUE(myBoxes.prompts.empty());
    TheMain::End();
  }
}

TEST_F(StartUp, AWordThatBeginsWithTheSwitchIsNoSwitch)
{
  start("/KVBX");
  EXPECT_FALSE(KespShell::state().Kvb);
  EXPECT_EQ(boxTexts(), std::vector<std::string>{"File /KVBX does not exist"});
}

TEST_F(StartUp, ADatabaseThatIsNoReadableFileIsRefusedAndTheSettingsOneStays)
{
  writeSetting("Current_DB", database().string());
  const std::filesystem::path pipe = work() / "pipe.ke2";
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  const std::filesystem::path folder = work() / "folder.ke2";
  std::filesystem::create_directory(folder);
  const std::filesystem::path locked = work() / "locked.ke2";
  std::filesystem::copy_file(database(), locked);
  std::filesystem::permissions(locked, std::filesystem::perms::none);
  const bool root = ::geteuid() == 0; // root reads a file whatever its rights
  // Each refusal says what is there instead of a file, or why it cannot
  // be read; the pipe is never opened (the start would wait on it).
  const std::pair<std::filesystem::path, std::string> cases[] = {
      {pipe, pipe.string() + " is a named pipe, not a file"},
      {folder, folder.string() + " is a folder, not a file"},
      {work() / "missing.ke2", "File " + (work() / "missing.ke2").string() + " does not exist"},
      {locked, "File " + locked.string() + " cannot be read: Permission denied"}};
  for (const auto& [refused, told] : cases) {
    if (refused == locked && root)
      continue;
    myBoxes.messages.clear();
    FM_Main& window = start(quoted(refused));
    EXPECT_EQ(boxTexts(), std::vector<std::string>{told});
    EXPECT_EQ(KespShell::state().Config.CurrentDb, database().string()) << refused;
    EXPECT_EQ(itemList(window).topLevelItemCount(), 4);
    TheMain::End();
  }
}

TEST_F(StartUp, ASettingsDatabaseThatIsAPipeIsDropped)
{
  const std::filesystem::path pipe = work() / "pipe.ke2";
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  writeSetting("Current_DB", pipe.string());
  FM_Main& window = start("");
  EXPECT_EQ(KespShell::state().Config.CurrentDb, "");
  EXPECT_EQ(child<QLineEdit>(window, "TX_DataBase")->text(), "No database selected");
}

TEST_F(StartUp, AClickOnAColumnHeaderSortsByItTheOtherWayEachTime)
{
  FM_Main& window = startOnExample();
  QTreeWidget& list = itemList(window);
  QHeaderView& header = *list.header();
  emit header.sectionClicked(2);
  EXPECT_EQ(list.topLevelItem(0)->text(2), " 1");
  emit header.sectionClicked(2);
  EXPECT_EQ(list.topLevelItem(0)->text(2), " 4");
  emit header.sectionClicked(0);
  EXPECT_EQ(list.topLevelItem(0)->text(0), "Bulkhead from Frame 129, hold No.5");
}

TEST_F(StartUp, WithoutADatabaseTheWindowSaysSo)
{
  FM_Main& window = start("");
  EXPECT_EQ(child<QLineEdit>(window, "TX_DataBase")->text(), "No database selected");
  EXPECT_FALSE(itemList(window).isEnabled());
  EXPECT_FALSE(child<QPushButton>(window, "BT_Bsd")->isEnabled());
  EXPECT_FALSE(child<QAction>(window, "ME_FileSaveAs")->isEnabled());
  EXPECT_FALSE(child<QAction>(window, "ME_Bsd_Menu")->isEnabled());
  EXPECT_FALSE(child<QAction>(window, "ME_New_Menu")->isEnabled());
  EXPECT_FALSE(child<QPushButton>(window, "BT_Rule")->isEnabled());
  EXPECT_EQ(MHyperShared::mainWindow().Status, "Basic Ship Data not set or incomplete...");
}

TEST_F(StartUp, TheLibrariesAreCheckedInTheirOrderAndAFailedCheckEndsTheShell)
{
  startOnExample();
  struct Case
  {
    const char* label;
    float expected;
    bool atLeast;
  };
  const Case cases[] = {{"GrKesp Data", 2.002f, false},
                        {"ZqUtil32", 3.73f, true},
                        {"BsdKesp", 5.0f, true},
                        {"ZqKesp32", 2.0f, true},
                        {"GrKesp Bulkhead Data", 0.443f, false}};
  std::vector<Mgeneral::VersionCheck> checks = TheMain::ShellChecks();
  ASSERT_EQ(checks.size(), std::size(cases));
  for (std::size_t k = 0; k < checks.size(); ++k) {
    EXPECT_EQ(checks[k].Label, cases[k].label);
    EXPECT_EQ(checks[k].Expected, cases[k].expected) << cases[k].label;
    EXPECT_EQ(checks[k].AtLeast, cases[k].atLeast) << cases[k].label;
    // The libraries the start reaches are there and of their version.
    const float found = checks[k].Version();
    EXPECT_TRUE(cases[k].atLeast ? found >= cases[k].expected : found == cases[k].expected) << cases[k].label;
  }
  EXPECT_FALSE(SuiteStart::Ended());

  // A library that cannot be called is named and ends the shell with the
  // status of a start that cannot go on.
  checks[3].Version = []() -> float { throw TextException("The old-database library ZqKesp32 cannot be reached"); };
  EXPECT_FALSE(Mgeneral::CheckExtensionVersions(KespShell::state().Config, checks));
  EXPECT_TRUE(SuiteStart::Ended());
  EXPECT_EQ(SuiteStart::EndStatus(), 1);
  ASSERT_EQ(myBoxes.messages.size(), 1u);
  EXPECT_EQ(myBoxes.messages[0].text.rfind("Program extension 'ZqKesp32.dll' version is Unknown ver. instead of 2.0\r", 0), 0u)
      << myBoxes.messages[0].text;
  EXPECT_NE(myBoxes.messages[0].text.find("cannot be reached"), std::string::npos);
}

struct NumericLocale
{
  std::string kept = std::setlocale(LC_NUMERIC, nullptr);
  ~NumericLocale() { std::setlocale(LC_NUMERIC, kept.c_str()); }
};

TEST_F(StartUp, RegionalSettingsWithADecimalCommaAreRepairedOnlyWithConsent)
{
  NumericLocale keep;
  if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8") && !std::setlocale(LC_NUMERIC, "de_DE.utf8"))
    GTEST_SKIP() << "no locale with a decimal comma on this machine";
  const std::string comma = std::setlocale(LC_NUMERIC, nullptr);
  // The start takes the suite's "." itself: a desktop in another language
  // is never asked.
  startOnExample();
  EXPECT_TRUE(myBoxes.messages.empty());
  EXPECT_STREQ(std::localeconv()->decimal_point, ".");

  // Settings that do not suit are repaired only with consent.
  std::setlocale(LC_NUMERIC, comma.c_str());
  myBoxes.answers = {WinPrompts::Answer::No};
  EXPECT_FALSE(TheMain::CheckRegionalSettings());
  ASSERT_EQ(myBoxes.messages.size(), 1u);
  EXPECT_EQ(myBoxes.messages[0].buttons, WinPrompts::Buttons::YesNo);
  EXPECT_EQ(myBoxes.messages[0].title, "VANDREL HULL");
  EXPECT_EQ(myBoxes.messages[0].text.find("Decimal symbol and/or digit grouping symbol are not set correctly"), 0u);
  EXPECT_NE(myBoxes.messages[0].text.find("\r\r(Program will be closed if you choose 'No'.)"), std::string::npos);
  EXPECT_STREQ(std::localeconv()->decimal_point, ",") << "No changes nothing";
  myBoxes.answers = {WinPrompts::Answer::Yes};
  EXPECT_TRUE(TheMain::CheckRegionalSettings());
  EXPECT_STREQ(std::localeconv()->decimal_point, ".");
}

TEST_F(StartUp, TheEndWritesBackOnlyWhatTheShellChanged)
{
  writeSetting("Current_DB", database().string());
  writeSetting("Default_Radius", "1.5");
  FM_Main& window = start("");
  EXPECT_EQ(KespShell::state().Config.CurrentDb, database().string());
  // A started program changes a key while the shell runs ...
  writeSetting("Default_Radius", "2.5");
  writeSetting("BAKFile", "0");
  // ... and the shell moves to another database.
  const std::filesystem::path other = work() / "other.ke2";
  std::filesystem::copy_file(database(), other);
  KespShell::state().Dialogs.OpenDatabase = [&other](const std::string&, const std::string&) { return other.string(); };
  trigger(window, "ME_FileOpen");
  ASSERT_EQ(KespShell::state().Config.CurrentDb, other.string());
  trigger(window, "ME_FileQuit");
  EXPECT_EQ(setting("Current_DB"), other.string());
  EXPECT_EQ(setting("Default_Radius"), "2.5") << "the started program's change stays";
  EXPECT_EQ(setting("BAKFile"), "0");
}

TEST_F(StartUp, AnEndWithNothingChangedLeavesTheSettingsAsTheyAre)
{
  writeSetting("Current_DB", database().string());
  FM_Main& window = start("");
  writeSetting("Current_DB", (work() / "elsewhere.ke2").string());
  const std::string before = ScratchDir::read(settingsFile());
  trigger(window, "ME_FileQuit");
  EXPECT_EQ(ScratchDir::read(settingsFile()), before);
}

TEST_F(StartUp, TheEndMakesTheStartUpFolderCurrentAgain)
{
  const std::filesystem::path startFolder = std::filesystem::current_path();
  FM_Main& window = startOnExample();
  EXPECT_EQ(std::filesystem::current_path(), work()) << "the working folder while it runs";
  trigger(window, "ME_FileQuit");
  EXPECT_EQ(std::filesystem::current_path(), startFolder);
}
} // namespace
