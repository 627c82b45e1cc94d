// Profile files: lookups as the Windows profile functions make them, and
// writes that replace one key and keep everything else.

#include "ScratchDir.h"
#include "WinProfile.h"

#include <fstream>
#include <gtest/gtest.h>

namespace {
// The fixture is built anew for each test, so a test starts with its own scratch directory.
// Because that directory is set as the Windows directory, the bare name "test.ini" in the calls
// below means the file that write() fills and contents() reads.
class WinProfileTest : public ::testing::Test
{
protected:
  void SetUp() override { WinProfile::SetWindowsDirectory(myDir.path().string()); }
  // The Windows directory is set outside the fixture object and would outlast it. It is taken back
  // here, while myDir still exists, since members are destroyed only after TearDown.
  void TearDown() override { WinProfile::SetWindowsDirectory(""); }

  // Binary mode keeps the line ends as given, which the tests need because they mix \r\n with a
  // lone \n. The temporary stream closes at the end of the statement, so the bytes are on disk
  // before the next call reads them.
  void write(const std::string& bytes) { std::ofstream(myDir / "test.ini", std::ios::binary) << bytes; }
  std::string contents() const { return ScratchDir::read(myDir / "test.ini"); }

  ScratchDir myDir;
};

TEST_F(WinProfileTest, ABareNameLivesInTheWindowsDirectory)
{
  // A bare name is joined to the Windows directory, while a name with a full path comes back
  // unchanged.
  EXPECT_EQ(WinProfile::ProfilePath("VandrelHull.ini"), (myDir / "VandrelHull.ini").string());
  EXPECT_EQ(WinProfile::ProfilePath("/some/where/x.ini"), "/some/where/x.ini");
}

TEST_F(WinProfileTest, FindsKeysWithoutRegardToCase)
{
  // The sample mixes both kinds of line end and puts blanks before a key and around its value. The
  // blanks must be gone from the result, so "  zoomfactor =  2.5  " gives "2.5".
  write("[Config]\r\nWork_Path=/ships/\r\n  zoomfactor =  2.5  \r\n[Print Data]\nFontSize=12\n");
  EXPECT_EQ(WinProfile::GetPrivateProfileString("config", "WORK_PATH", "none", "test.ini"), "/ships/");
  EXPECT_EQ(WinProfile::GetPrivateProfileString("Config", "ZoomFactor", "", "test.ini"), "2.5");
  EXPECT_EQ(WinProfile::GetPrivateProfileInt("PRINT DATA", "fontsize", 10, "test.ini"), 12);
  const auto entry = WinProfile::FindEntry("Config", "ZoomFactor", "test.ini");
  ASSERT_TRUE(entry);
  // Lines count from 1 and the section header counts too: [Config] is 1, Work_Path 2, zoomfactor
  // 3.
  EXPECT_EQ(entry->line, 3);
}

TEST_F(WinProfileTest, GivesTheDefaultForWhatIsMissing)
{
  // The default has to cover a missing file, a key missing from its section and a missing section,
  // taken here in that order.
  EXPECT_EQ(WinProfile::GetPrivateProfileString("Config", "Work_Path", "dflt", "absent.ini"), "dflt");
  write("[Config]\r\nA=1\r\n[Other]\r\nB=2\r\n");
  EXPECT_EQ(WinProfile::GetPrivateProfileString("Config", "B", "dflt", "test.ini"), "dflt") << "B belongs to another section";
  EXPECT_EQ(WinProfile::GetPrivateProfileInt("Nowhere", "A", 9, "test.ini"), 9);
}

TEST_F(WinProfileTest, TakesTheFirstSectionAndKeyOfAName)
{
  // [s] names the same section as [S], yet the two are not merged. The search ends with the first
  // section, so L, which stands only in the second, is not found.
  write("[S]\r\nK=first\r\nK=second\r\n[s]\r\nK=third\r\nL=only in the second\r\n");
  EXPECT_EQ(WinProfile::GetPrivateProfileString("S", "K", "", "test.ini"), "first");
  EXPECT_EQ(WinProfile::GetPrivateProfileString("S", "L", "none", "test.ini"), "none");
}

TEST_F(WinProfileTest, ReadsValuesAsTheSystemDoes)
{
  write("[S]\r\nQ=\"quoted value\"\r\nI=12abc\r\nN=-7\r\nX=abc\r\nE=\r\n; C=comment\r\nLatin=n\xB0 1\r\n");
  EXPECT_EQ(WinProfile::GetPrivateProfileString("S", "Q", "", "test.ini"), "quoted value");
  // A number is read up to the first character that cannot belong to it, so 12abc gives 12.
  EXPECT_EQ(WinProfile::GetPrivateProfileInt("S", "I", 5, "test.ini"), 12);
  EXPECT_EQ(WinProfile::GetPrivateProfileInt("S", "N", 5, "test.ini"), -7);
  // Text without a leading number counts as 0, whereas the empty value of E on the next line gives
  // the default 5. Callers can't take 0 as a sign that the key is missing.
  EXPECT_EQ(WinProfile::GetPrivateProfileInt("S", "X", 5, "test.ini"), 0);
  EXPECT_EQ(WinProfile::GetPrivateProfileInt("S", "E", 5, "test.ini"), 5);
  EXPECT_EQ(WinProfile::GetPrivateProfileString("S", "; C", "none", "test.ini"), "none");
  // The file holds the degree sign as the single byte B0, and the caller gets it in the encoding
  // of the program's own strings.
  EXPECT_EQ(WinProfile::GetPrivateProfileString("S", "Latin", "", "test.ini"), "n\u00B0 1");
  // The last argument limits the length of the result. The quotes are removed before the cut, so 6
  // leaves the six letters of "quoted".
  EXPECT_EQ(WinProfile::GetPrivateProfileString("S", "Q", "", "test.ini", 6), "quoted");
}

TEST_F(WinProfileTest, AWriteCreatesTheFileAndItsFolder)
{
  // The folder does not exist yet, so the write has to make it before the file. The full path
  // keeps the Windows directory out of the name.
  const std::string file = (myDir / "new folder" / "fresh.ini").string();
  ASSERT_TRUE(WinProfile::WritePrivateProfileString("Config", "Work_Path", "/ships/", file));
  EXPECT_EQ(ScratchDir::read(file), "[Config]\r\nWork_Path=/ships/\r\n");
}

TEST_F(WinProfileTest, AWriteReplacesOneKeyAndKeepsTheRest)
{
  // Only \n ends the lines here, while the result expected below has \r\n throughout: a write
  // brings the whole file to one kind of line end.
  write("; settings\n[Config]\nwork_path=/old/\nOther=x\n\n[Print Data]\nFontSize=10\n");
  ASSERT_TRUE(WinProfile::WritePrivateProfileString("CONFIG", "Work_Path", "/new/", "test.ini"));
  // A new key goes after the last key of its section and before the blank line, so ZoomFactor
  // follows Other=x. The new section of the next write goes to the end of the file after a blank
  // line. The replaced key keeps the spelling it had, work_path.
  ASSERT_TRUE(WinProfile::WritePrivateProfileString("Config", "ZoomFactor", "1.5", "test.ini"));
  ASSERT_TRUE(WinProfile::WritePrivateProfileString("Colors", "Color0", "&h0", "test.ini"));
  EXPECT_EQ(contents(), "; settings\r\n[Config]\r\nwork_path=/new/\r\nOther=x\r\nZoomFactor=1.5\r\n\r\n[Print Data]\r\nFontSize=10\r\n"
                        "\r\n[Colors]\r\nColor0=&h0\r\n");
  EXPECT_EQ(WinProfile::GetPrivateProfileString("Config", "work_path", "", "test.ini"), "/new/");
}

TEST_F(WinProfileTest, WritesWindows1252AndRefusesWhatTheFileCannotHold)
{
  ASSERT_TRUE(WinProfile::WritePrivateProfileString("S", "User", "J\u00E9r\u00F4me", "test.ini"));
  // Each accented letter takes one byte in the file, E9 and F4. The Greek capital delta of the
  // next write has no place in that code page, so the write is refused.
  EXPECT_EQ(contents(), "[S]\r\nUser=J\xE9r\xF4me\r\n");
  EXPECT_FALSE(WinProfile::WritePrivateProfileString("S", "User", "\u0394elta", "test.ini"));
  EXPECT_FALSE(WinProfile::WritePrivateProfileString("S", "User", "two\nlines", "test.ini"));
  EXPECT_EQ(contents(), "[S]\r\nUser=J\xE9r\xF4me\r\n") << "a refused write leaves the file as it was";
  EXPECT_EQ(myDir.entries(), 1u) << "and no temporary file behind";
}

TEST_F(WinProfileTest, TheSystemProfileIsWinIniInTheWindowsDirectory)
{
  std::ofstream(myDir / "win.ini", std::ios::binary) << "[MS User Info]\r\nDefName=Ann\r\n";
  EXPECT_EQ(WinProfile::GetProfileString("MS User Info", "DefName", "Unknown"), "Ann");
  EXPECT_EQ(WinProfile::GetProfileString("MS User Info", "DefCompany", "Unknown"), "Unknown");
}
TEST_F(WinProfileTest, KeysAndSectionsThatWouldNotReadBackAreRefused)
{
  write("[S]\r\nK=kept\r\n");
  // Kept to compare byte for byte after each refusal, as a refused entry must change nothing, not
  // even the line ends.
  const std::string before = contents();
  const WinProfile::KeyValue refused[] = {
      {"S", "[K", "v"},      // would read as a section
      {"S", ";K", "v"},      // would read as a comment
      {"S", "  ;K", "v"},    // the same once trimmed
      {"S", "K=1", "v"},     // would read as key K
      {"S]x", "K", "v"},     // would read as section S
      {"S", "", "v"},        // no key
      {" ", "K", "v"},       // no section
      {"S", "K", "a\rb"},    // a line break
      {"S\n", "K", "v"},     // a line break in the section
      {"S", "\u0394", "v"}, // outside the code page
  };
  for (const WinProfile::KeyValue& entry : refused) {
    SCOPED_TRACE("[" + entry.section + "] " + entry.key);
    // CanWrite and the write itself must agree on each entry, so that a caller can ask beforehand
    // and rely on the answer.
    EXPECT_FALSE(WinProfile::CanWrite(entry));
    EXPECT_FALSE(WinProfile::WritePrivateProfileString(entry.section, entry.key, entry.value, "test.ini"));
    EXPECT_EQ(contents(), before);
  }
  EXPECT_EQ(myDir.entries(), 1u);
  // Such names are fine elsewhere in a name.
  EXPECT_TRUE(WinProfile::WritePrivateProfileString("S[1", "K;[x]", "a=b;c", "test.ini"));
  // The characters refused above do harm only where they would change how the line is read. In
  // "K;[x]=a=b;c" the key ends at the first "=", and the rest, with its own "=", is the value.
  EXPECT_EQ(WinProfile::GetPrivateProfileString("S[1", "K;[x]", "", "test.ini"), "a=b;c");
  EXPECT_EQ(WinProfile::GetPrivateProfileString("S", "K", "", "test.ini"), "kept");
}

TEST_F(WinProfileTest, ManyKeysAreWrittenInOneReplacementAsOneByOne)
{
  write("[Config]\r\nwork_path=/old/\r\n");
  // Color0 stands twice and the later &hFF must win, as it would with single writes. The bad key
  // between them is left out alone and does not stop the entries after it.
  const std::vector<WinProfile::KeyValue> keys = {
      {"Config", "Work_Path", "/new/"}, {"Colors", "Color0", "&h0"}, {"Config", "ZoomFactor", "1.5"},
      {"Colors", "[bad", "x"},          {"Colors", "Color0", "&hFF"}};
  const std::vector<WinProfile::KeyValue> notWritten = WinProfile::WritePrivateProfileStrings(keys, "test.ini");
  ASSERT_EQ(notWritten.size(), 1u);
  EXPECT_EQ(notWritten[0].key, "[bad");
  EXPECT_EQ(contents(), "[Config]\r\nwork_path=/new/\r\nZoomFactor=1.5\r\n\r\n[Colors]\r\nColor0=&hFF\r\n");

  // A file that cannot be written gives back every key.
  const std::string blocked = (myDir / "test.ini" / "x.ini").string();
  // The path uses test.ini, a plain file, as a folder, so nothing can be written there. The count
  // is that of the whole list, 5, with the repeated Color0 and the refused key included.
  EXPECT_EQ(WinProfile::WritePrivateProfileStrings(keys, blocked).size(), keys.size());
}

} // namespace
