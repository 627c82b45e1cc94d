// The start-up check of the libraries' versions and the display names of
// object kinds, drawing switches, colour table entries and node circuits.

#include "DrawingRecords.h"
#include "GeometrySections.h"
#include "Mgeneral.h"
#include "SettingsRecords.h"
#include "SuiteTestSupport.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace {
// Runs the version checks with an end handler that only counts, so a test goes on after a refusal
// and can see how often the program would have ended. The message boxes are collected in myBoxes.
class VersionCheck : public SuiteTest
{
protected:
  void SetUp() override
  {
    SuiteTest::SetUp();
    SuiteProgram::SetEndHandler([this] { ++myEnds; });
  }
  // The section program's checks with the versions the libraries answer.
  static std::vector<Mgeneral::VersionCheck> answering(std::function<float()> grKesp, std::function<float()> zqUtil,
                                                       std::function<float()> bsdKesp)
  {
    // The stubs are placed by position, so this relies on SectionProgramChecks listing GrKesp,
    // ZqUtil and BsdKesp in that order. Only the Version callback is replaced; the labels and the
    // wanted versions stay those of the program.
    std::vector<Mgeneral::VersionCheck> checks = Mgeneral::SectionProgramChecks();
    checks[0].Version = std::move(grKesp);
    checks[1].Version = std::move(zqUtil);
    checks[2].Version = std::move(bsdKesp);
    return checks;
  }
  static std::function<float()> answer(float version)
  {
    return [version] { return version; };
  }

  ConfigSettings myConfig;
  int myEnds = 0;
};
} // namespace

TEST_F(VersionCheck, TheLibrariesBuiltWithThisProgramPass)
{
  EXPECT_TRUE(Mgeneral::CheckExtensionVersions(myConfig));
  EXPECT_EQ(myEnds, 0);
  EXPECT_TRUE(myBoxes.messages.empty());
}

TEST_F(VersionCheck, AWrongVersionEndsTheProgramWithItsMessage)
{
  struct Case
  {
    float grKesp, zqUtil, bsdKesp;
    const char* message; // empty when the versions pass
  };
  // The rows show two kinds of comparison. GrKesp must match exactly, so 2.0021 fails against
  // 2.002, while ZqUtil and BsdKesp need at least their version: 3.80 passes for 3.73 and 6.25 for
  // 5.0, but 3.72 and 4.9 fail. A whole version is written with one decimal, as in "2.0".
  const Case cases[] = {
      {2.0021f, 3.73f, 5.0f, "Program extension 'GrKesp Data.dll' version is 2.0021 instead of 2.002\rMust end ! \r"},
      {2.0f, 3.73f, 5.0f, "Program extension 'GrKesp Data.dll' version is 2.0 instead of 2.002\rMust end ! \r"},
      {2.002f, 3.80f, 5.0f, ""},
      {2.002f, 3.72f, 5.0f, "Program extension 'ZqUtil32.dll' version is 3.72 instead of 3.73\rMust end ! \r"},
      {2.002f, 3.73f, 6.25f, ""},
      {2.002f, 3.73f, 4.9f, "Program extension 'BsdKesp.dll' version is 4.9 instead of 5.0\rMust end ! \r"},
  };
  for (const Case& c : cases) {
    // All rows share one fixture, so the boxes and the count of ends are reset before each check.
    myBoxes.messages.clear();
    myEnds = 0;
    const bool passed = Mgeneral::CheckExtensionVersions(myConfig, answering(answer(c.grKesp), answer(c.zqUtil), answer(c.bsdKesp)));
    const std::string expected = c.message;
    EXPECT_EQ(passed, expected.empty()) << c.grKesp << " " << c.zqUtil << " " << c.bsdKesp;
    EXPECT_EQ(myEnds, expected.empty() ? 0 : 1);
    if (expected.empty()) {
      EXPECT_TRUE(myBoxes.messages.empty());
      continue;
    }
    ASSERT_EQ(myBoxes.messages.size(), 1u);
    EXPECT_EQ(myBoxes.messages[0].text, expected);
    // A refusal is reported twice, in a box and as the last entry of the main window's message
    // list.
    ASSERT_FALSE(MHyperShared::mainWindow().Messages.empty());
    std::string listed = expected; // the list holds one line: its breaks are blanks
    std::replace(listed.begin(), listed.end(), '\r', ' ');
    EXPECT_EQ(MHyperShared::mainWindow().Messages.back(), listed);
  }
}

// The bulkhead programs also bind the bulkhead data of GrKesp, exactly at
// the version of the arrangement items they read and write.
TEST_F(VersionCheck, TheBulkheadProgramsCheckTheBulkheadDataVersion)
{
  EXPECT_TRUE(Mgeneral::CheckExtensionVersions(myConfig, Mgeneral::BulkheadProgramChecks()));
  EXPECT_EQ(myEnds, 0);
  std::vector<Mgeneral::VersionCheck> checks = Mgeneral::BulkheadProgramChecks();
  // This must hold before checks[1] is indexed below, hence an ASSERT that stops the test.
  ASSERT_EQ(checks.size(), 4u);
  EXPECT_EQ(checks[1].Label, "GrKesp Bulkhead Data");
  // 0.444 is newer than the wanted 0.443 and is still refused, which a minimum version would let
  // pass.
  checks[1].Version = answer(0.444f);
  EXPECT_FALSE(Mgeneral::CheckExtensionVersions(myConfig, checks));
  EXPECT_EQ(myEnds, 1);
  ASSERT_EQ(myBoxes.messages.size(), 1u);
  EXPECT_EQ(myBoxes.messages[0].text, "Program extension 'GrKesp Bulkhead Data.dll' version is 0.444 instead of 0.443\rMust end ! \r");
}

TEST_F(VersionCheck, ALibraryThatCannotBeAskedEndsTheProgramAndNoLaterOneIsAsked)
{
  bool bsdAsked = false;
  // The second library throws instead of answering. Its version then reads "Unknown ver.", the
  // exception's text follows "Must end ! ", and the third callback must stay uncalled because the
  // checks stop at the first failure.
  const bool passed = Mgeneral::CheckExtensionVersions(
      myConfig, answering(
                    answer(2.002f), []() -> float { throw std::runtime_error("File not found: libZqUtil32.so"); },
                    [&bsdAsked] {
                      bsdAsked = true;
                      return 5.0f;
                    }));
  EXPECT_FALSE(passed);
  EXPECT_EQ(myEnds, 1);
  EXPECT_FALSE(bsdAsked);
  ASSERT_EQ(myBoxes.messages.size(), 1u);
  EXPECT_EQ(myBoxes.messages[0].text,
            "Program extension 'ZqUtil32.dll' version is Unknown ver. instead of 3.73\rMust end ! File not found: libZqUtil32.so\r");
}

TEST_F(VersionCheck, InDebugModeTheProgramMovesIntoItsInstallationFolderFirst)
{
  // The current folder belongs to the whole process, so it is kept here and put back before the
  // messages are checked; otherwise later tests would run inside the scratch folder.
  const std::filesystem::path before = std::filesystem::current_path();
  ScratchDir installed;
  // The installation folder is given through the ini file in the test's Windows folder, not
  // through myConfig, whose KespPath this test leaves alone.
  std::ofstream(myWindows.path() / "VandrelHull.ini", std::ios::binary) << "[Config]\r\nKesp_Path=" << installed.path().string() << "\r\n";
  SuiteProgram::state().DebugMode = true;
  EXPECT_TRUE(Mgeneral::CheckExtensionVersions(myConfig));
  // The current folder is reported with symbolic links resolved, so the expected path is made
  // canonical too. The message below shows the path as it was written in the ini file.
  EXPECT_EQ(std::filesystem::current_path(), std::filesystem::canonical(installed.path()));
  std::filesystem::current_path(before);
  ASSERT_EQ(myBoxes.messages.size(), 1u);
  EXPECT_EQ(myBoxes.messages[0].text, "Debug : change dir to exe dir : " + installed.path().string());
  EXPECT_EQ(myBoxes.messages[0].buttons, WinPrompts::Buttons::OK);
}

TEST_F(VersionCheck, OutOfDebugModeTheFolderStays)
{
  const std::filesystem::path before = std::filesystem::current_path();
  // The root folder is a valid place to move to and differs from the usual working folder, so an
  // unwanted move would show.
  myConfig.KespPath = "/";
  EXPECT_TRUE(Mgeneral::CheckExtensionVersions(myConfig));
  EXPECT_EQ(std::filesystem::current_path(), before);
  EXPECT_TRUE(myBoxes.messages.empty());
}

using DisplayNames = SuiteTest;

TEST_F(DisplayNames, ObjectKinds)
{
  // The rows cover both sides of the gap at 32 to 34, the first number past the end and a negative
  // one. The name of kind 36 ends in a line break, which is part of the expected text.
  const std::pair<int, const char*> cases[] = {
      {0, "Geometry"},
      {5, "Compartments"},
      {22, "Check ratio"},
      {23, "Check transverse stiffeners spacing"},
      {25, "Check special stiffeners types"},
      {26, "Stresses"},
      {27, "Check brackets scantling"},
      {28, "Check brackets length"},
      {31, "Check stiffeners span reduction"},
      {32, "Unknown"},
      {33, "Unknown"},
      {34, "Unknown"},
      {35, "Check stiffeners connection"},
      {36, "Check transverse stiffeners connection\n"},
      {37, "Unknown"},
      {-1, "Unknown"},
  };
  for (const auto& [kind, name] : cases)
    EXPECT_EQ(Mgeneral::ObjectKindName(kind), name) << kind;
}

TEST_F(DisplayNames, ColourTableEntries)
{
  // 27 is the last named entry; 28 and -1 test the two ends of the range.
  const std::pair<int, const char*> cases[] = {
      {0, "Axis"},
      {1, "Dot lines"},
      {2, "Strakes Labels"},
      {5, "Bad Nodes"},
      {7, "Current Plate"},
      {9, "Bad Plate"},
      {10, "Panels Arrow"},
      {15, "Bad Current Stiffeners"},
      {16, "Bad Other Stiffeners"},
      {20, "Other Transverse stiffening"},
      {21, "Current Special span zones"},
      {24, "Other Deck load"},
      {25, "Current Stiff. Type"},
      {26, "Other Stiff. Type"},
      {27, "Current Stiff with bracket"},
      {28, "Unknown"},
      {-1, "Unknown"},
  };
  for (const auto& [index, name] : cases)
    EXPECT_EQ(Mgeneral::ColorItemName(index), name) << index;
}

TEST_F(DisplayNames, TheDrawingElementsSwitchedOnInTheirOrder)
{
  ViewOptions v;
  EXPECT_EQ(Mgeneral::ViewOptionsText(v), "");
  // The switches are set in another order than the expected text, which shows that the order of
  // the names is fixed and does not follow the assignments.
  v.Compartments = -1;
  v.Strakes = -1;
  v.Axis = -1;
  EXPECT_EQ(Mgeneral::ViewOptionsText(v), "Axis - Strakes - Compartments");
  v = {};
  v.ShowShearFlow = -1;
  v.Welding = -1;
  v.WorkZones1 = -1;
  v.ShowNeutralAxis = -1;
  // Switched on together with four named elements, it must add neither a name nor an extra
  // separator.
  v.PanelDirection = -1; // not a named element
  EXPECT_EQ(Mgeneral::ViewOptionsText(v), "Welding joints - Buckling - Neutral axis - Stresses");
}

TEST(NodeListText, TheCircuitUpToItsFirstEmptyEntry)
{
  SectionRecord section = emptySection();
  // Nodes are numbered through the panels in order: panel 1 has 1 to 3 and panel 2 has 4 to 6. The
  // corner at (10, 0) belongs to both panels and counts twice, as 3 and as 4.
  addPanel(section, "Bottom", {{0.0f, 0.0f}, {4.0f, 0.0f}, {10.0f, 0.0f}});
  addPanel(section, "Side", {{10.0f, 0.0f}, {10.0f, 4.0f}, {10.0f, 8.0f}});
  CompartmentRecord hold;
  // Entry 0 is a placeholder, as the circuit starts at index 1. Each pair is a panel and a node in
  // it, so {2, 3} becomes 3 + 3 = 6.
  hold.Np = {{}, {1, 1}, {1, 3}, {2, 3}};
  EXPECT_EQ(Mgeneral::NodeListText(section, hold), "1  3  6");
  // {2, 0} names no node and ends the circuit, so the {1, 1} behind it is not listed. Before it,
  // {1, 2} gives 2 and {2, 2} gives 3 + 2 = 5.
  hold.Np = {{}, {1, 2}, {2, 2}, {2, 0}, {1, 1}};
  EXPECT_EQ(Mgeneral::NodeListText(section, hold), "2  5");
  // With the placeholder alone there is no circuit, and the text is empty.
  hold.Np = {{}};
  EXPECT_EQ(Mgeneral::NodeListText(section, hold), "");
}
