// The settings file VandrelHull.ini: defaults on a fresh machine, the rules
// of the folder keys, colours, sizes, the view switches, the page settings,
// and values that are not taken.

#include "IniCommon.h"
#include "KespIni.h"
#include "SuiteTestSupport.h"
#include "WinSysColors.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sys/inotify.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {
// Only this bare name is handed to the code under test; write puts the file into myWindows, and
// the warnings about bad values name it there.
const std::string Ini = "VandrelHull.ini";

class Settings : public SuiteTest
{
protected:
  // Binary mode keeps the \r\n of the text as written. Each call replaces the whole file, and the
  // temporary stream is closed at the end of the statement, before the code under test reads.
  void write(const std::string& contents) { std::ofstream(myWindows / Ini, std::ios::binary) << contents; }
  std::string contents() const { return ScratchDir::read(myWindows / Ini); }
  std::string programFolder() const { return SuiteProgram::ProgramFolder() + "/"; }
};

TEST_F(Settings, AFreshMachineGetsTheDefaults)
{
  ConfigSettings config;
  KespIni::ReadKespIniConfig(Ini, config);
  EXPECT_EQ(config.KespPath, programFolder());
  EXPECT_EQ(config.WorkPath, programFolder());
  EXPECT_EQ(config.KespDosDbPath, programFolder());
  EXPECT_EQ(config.CurrentDb, "");
  EXPECT_EQ(config.DefaultRadius, 1.5f);
  EXPECT_EQ(config.BakFile, -1);
  EXPECT_EQ(config.ClickTolerance, 3.0f);
  EXPECT_EQ(config.ZoomFactor, 1.5f);

  DisplaySizes screen, printer;
  KespIni::ReadSizes(Ini, "Screen Sizes", screen);
  KespIni::ReadSizes(Ini, "Printer Sizes", printer);
  EXPECT_EQ(screen.Panel_FontSize, 9);
  EXPECT_EQ(screen.Stiff_FontSize, 9);
  EXPECT_EQ(screen.FontName, "Arial");
  EXPECT_EQ(screen.Margin, 0.1f);
  EXPECT_EQ(screen.Tracing_Reduction, 40);
  EXPECT_FLOAT_EQ(screen.LabelOffset, 0.0666667f);
  // The check above allows some rounding, this one none: 0.1 * 0.1 / 0.15 must be worked out in
  // float, as a double result cast down can differ in the last bit.
  EXPECT_EQ(screen.LabelOffset, 0.1f * 0.1f / 0.15f) << "computed in single precision";
  EXPECT_EQ(printer.LabelOffset, 0.4f);

  // Every colour is its default entry, a system colour resolved as a
  // drawing paints it: no system-colour code is left for a surface.
  ColorScheme scheme;
  // With false as the last argument system colours are resolved for drawing; with true ReadColors
  // keeps their codes, as later tests rely on.
  KespIni::ReadColors(Ini, "Color Screen Colors", scheme, false);
  ASSERT_EQ(scheme.Color.size(), 28u);
  for (std::int16_t i = 0; i < 28; ++i) {
    EXPECT_EQ(scheme.Color[static_cast<std::size_t>(i)], KespIni::ResolveSystemColor(KespIni::DefaultColorTable(i))) << i;
    // The top bit marks a system-colour code, as in &h8000000F; a colour to paint has it clear.
    EXPECT_EQ(scheme.Color[static_cast<std::size_t>(i)] & 0x80000000u, 0u) << i;
  }
  EXPECT_EQ(scheme.Color[0], 0xC0C0C0u) << "button face, light grey yet seen on white";
  EXPECT_EQ(scheme.Color[4], 0xA0A0A0u) << "button shadow";
  // Red is the lowest byte, so 0x00FFFF is red 255 and green 255 with no blue.
  EXPECT_EQ(scheme.Color[2], 0x00FFFFu) << "yellow stays";
  ASSERT_EQ(scheme.Item.size(), 16u);
  for (std::int16_t i = 0; i < 16; ++i)
    EXPECT_EQ(scheme.Item[static_cast<std::size_t>(i)], KespIni::DefaultItemColor(i)) << i;
  EXPECT_TRUE(myBoxes.messages.empty()) << "nothing is reported for a missing file";
  EXPECT_FALSE(fs::exists(myWindows / Ini)) << "reading creates nothing";
}

TEST_F(Settings, TheProgramFolderIsAlwaysTheOneOfTheDataTables)
{
  ScratchDir elsewhere;
  // The folder named here exists, so it is ignored because of its key and not for being missing.
  write("[Config]\r\nKesp_Path=" + elsewhere.path().string() + "/\r\n");
  ConfigSettings config;
  KespIni::ReadKespIniConfig(Ini, config);
  EXPECT_EQ(config.KespPath, programFolder());
}

TEST_F(Settings, FolderAndFileKeysFallBack)
{
  ScratchDir work;
  std::ofstream(work / "ship.ke2") << "x";
  // Work_Path is given without its closing slash, which the read adds. Kesp_Dos_DB_Path is left
  // out to show that it follows the value found for Work_Path, here and in the second half, where
  // that value is itself a fallback.
  write("[Config]\r\nWork_Path=" + work.path().string() + "\r\nCurrent_DB=" + (work / "ship.ke2").string() + "\r\n");
  ConfigSettings config;
  KespIni::ReadKespIniConfig(Ini, config);
  EXPECT_EQ(config.WorkPath, work.path().string() + "/");
  EXPECT_EQ(config.KespDosDbPath, work.path().string() + "/") << "Kesp_Dos_DB_Path absent takes Work_Path";
  EXPECT_EQ(config.CurrentDb, (work / "ship.ke2").string());

  fs::remove(work / "ship.ke2");
  write("[Config]\r\nWork_Path=/no/such/folder\r\nCurrent_DB=" + (work / "ship.ke2").string() + "\r\n");
  KespIni::ReadKespIniConfig(Ini, config);
  EXPECT_EQ(config.WorkPath, programFolder());
  EXPECT_EQ(config.KespDosDbPath, programFolder());
  EXPECT_EQ(config.CurrentDb, "") << "a deleted database is not current";
}

TEST_F(Settings, WriteConfigKeepsTheCurrentDatabaseUnderV)
{
  write("[Config]\r\nCurrent_DB=/ships/old.ke2\r\n");
  ConfigSettings config;
  config.WorkPath = "/ships/";
  config.KespDosDbPath = "/ships/dos";
  config.CurrentDb = "/ships/new.ke2";
  config.DefaultRadius = 1.5f;
  config.BakFile = -1;
  config.ClickTolerance = 3.0f;
  config.ZoomFactor = 0.25f;
  // With SwitchV at -1 WriteConfig leaves Current_DB alone and writes the other keys; with 0,
  // further down, it writes Current_DB too.
  config.SwitchV = -1;
  KespIni::WriteConfig(Ini, config);
  EXPECT_EQ(WinProfile::GetPrivateProfileString("Config", "Current_DB", "", Ini), "/ships/old.ke2");
  EXPECT_EQ(WinProfile::GetPrivateProfileString("Config", "Work_Path", "", Ini), "/ships/");
  EXPECT_EQ(WinProfile::GetPrivateProfileString("Config", "Kesp_Dos_DB_Path", "", Ini), "/ships/dos");
  EXPECT_EQ(WinProfile::GetPrivateProfileString("Config", "Default_Radius", "", Ini), "1.5");
  EXPECT_EQ(WinProfile::GetPrivateProfileString("Config", "BAKFile", "", Ini), "-1");
  EXPECT_EQ(WinProfile::GetPrivateProfileString("Config", "Click_Tolerance", "", Ini), "3");
  EXPECT_EQ(WinProfile::GetPrivateProfileString("Config", "ZoomFactor", "", Ini), "0.25");
  EXPECT_FALSE(WinProfile::FindEntry("Config", "Kesp_Path", Ini)) << "never written";
  EXPECT_TRUE(WinProfile::FindEntry("Config", "LastLogin", Ini));
  EXPECT_EQ(MHyperShared::mainWindow().Status, "") << "the status line is cleared after writing";
  config.SwitchV = 0;
  KespIni::WriteConfig(Ini, config);
  EXPECT_EQ(WinProfile::GetPrivateProfileString("Config", "Current_DB", "", Ini), "/ships/new.ke2");
}

TEST_F(Settings, ColourTexts)
{
  EXPECT_EQ(KespIni::ParseColor("&hFF", false), 255u);
  EXPECT_EQ(KespIni::ParseColor("FF", false), 255u);
  // Digits count as hexadecimal with or without &h: 2 * 256 + 5 * 16 + 5 = 597.
  EXPECT_EQ(KespIni::ParseColor("255", false), 597u) << "read as hexadecimal";
  EXPECT_EQ(KespIni::ParseColor(" &HFFFF ", false), 65535u) << "32-bit, not -1";
  EXPECT_EQ(KespIni::ParseColor("&hFF0000", true), 0xFF0000u);
  EXPECT_EQ(KespIni::ParseColor("&h8000000F", true), 0x8000000Fu);
  // The low byte is the index of the system colour, 0x0F = 15. With true the code itself comes
  // back instead, as in the line above.
  EXPECT_EQ(KespIni::ParseColor("&h8000000F", false), WinSysColors::GetSysColor(15));
  bool valid = true;
  EXPECT_EQ(KespIni::ParseColor("&hZZ", false, &valid), 0u);
  EXPECT_FALSE(valid);
  EXPECT_EQ(KespIni::ParseColor("&h123456789", false, &valid), 0u) << "beyond 32 bits";
  EXPECT_FALSE(valid);
}

TEST_F(Settings, ColourSectionsReadAndWriteBack)
{
  // Color0 and Color3 both hold 1, once with &h and once without, and both give the default entry.
  // Color4 is a system colour, Color2 and Item3 are plain ones, and the keys left out take their
  // defaults.
  write("[Color Screen Colors]\r\nColor0=&h1\r\nColor2=&hFF0000\r\nColor3=1\r\nColor4=&h8000000F\r\nItem3=&h123456\r\n");
  ColorScheme scheme;
  KespIni::ReadColors(Ini, "color screen colors", scheme, true);
  EXPECT_EQ(scheme.Color[0], KespIni::DefaultColorTable(0));
  EXPECT_EQ(scheme.Color[2], 0xFF0000u);
  EXPECT_EQ(scheme.Color[3], KespIni::DefaultColorTable(3)) << "a value of 1 takes the default";
  EXPECT_EQ(scheme.Color[4], 0x8000000Fu) << "kept as a system colour";
  EXPECT_EQ(scheme.Item[3], 0x123456u);
  EXPECT_EQ(KespIni::DefaultColorTable(0), 0x8000000Fu);
  EXPECT_EQ(KespIni::DefaultColorTable(16), 0xC0C0FFu) << "red 255, green 192, blue 192";
  EXPECT_EQ(KespIni::DefaultColorTable(27), 0x0040C0u);
  // The table ends at entry 27; one past it gives 0 and no failure.
  EXPECT_EQ(KespIni::DefaultColorTable(28), 0u);

  KespIni::WriteColors(Ini, "B&W Printer Colors", scheme);
  EXPECT_EQ(WinProfile::GetPrivateProfileString("B&W Printer Colors", "Color2", "", Ini), "&hFF0000");
  EXPECT_EQ(WinProfile::GetPrivateProfileString("B&W Printer Colors", "Item0", "", Ini), "&h808080");
  ColorScheme back;
  // Read with true again: with false the system codes would be resolved and could not equal those
  // kept in scheme.
  KespIni::ReadColors(Ini, "B&W Printer Colors", back, true);
  EXPECT_EQ(back.Color, scheme.Color);
  EXPECT_EQ(back.Item, scheme.Item);
}

// A system colour reaches a drawing resolved, whether it is a default
// entry or a value the colour dialog wrote back; kept, it stays a code.
TEST_F(Settings, SystemColoursResolveAlikeFromTheFileAndTheDefaults)
{
  write("[Color Screen Colors]\r\nColor0=&h8000000F\r\nColor4=&h80000010\r\nColor12=&h8000000F\r\n");
  ColorScheme fromFile, kept;
  KespIni::ReadColors(Ini, "Color Screen Colors", fromFile, false);
  KespIni::ReadColors(Ini, "Color Screen Colors", kept, true);
  ColorScheme defaults;
  // The file has no Color Printer Colors section, so this read gives default entries only, to
  // compare with those read from the file.
  KespIni::ReadColors(Ini, "Color Printer Colors", defaults, false);
  EXPECT_EQ(fromFile.Color[0], defaults.Color[0]);
  EXPECT_EQ(fromFile.Color[4], defaults.Color[4]);
  EXPECT_EQ(fromFile.Color[12], 0xC0C0C0u) << "the face colour where the default is the shadow's";
  EXPECT_EQ(kept.Color[0], 0x8000000Fu);
  EXPECT_EQ(kept.Color[1], 0x8000000Fu) << "a default entry kept as its code";

  // The current system colour is followed, no component above 192.
  const struct
  {
    // Each component is limited on its own: 255, 100, 0 becomes 192, 100, 0, while 50, 60, 70 lies
    // below the limit and stays.
    std::uint32_t current, drawn;
  } cases[] = {{WinSysColors::rgb(240, 240, 240), 0xC0C0C0u}, {WinSysColors::rgb(50, 60, 70), WinSysColors::rgb(50, 60, 70)},
               {WinSysColors::rgb(255, 100, 0), WinSysColors::rgb(192, 100, 0)}};
  for (const auto& c : cases) {
    WinSysColors::SetSysColor(WinSysColors::ButtonFace, c.current);
    ColorScheme scheme;
    KespIni::ReadColors(Ini, "Color Printer Colors", scheme, false);
    EXPECT_EQ(scheme.Color[0], c.drawn) << std::hex << c.current;
    EXPECT_EQ(KespIni::ResolveSystemColor(0x8000000Fu), c.drawn);
  }
  // SetSysColor changes more than this test's own variables, so the standard colours are put back.
  // EXPECT checks do not return early, so this line is reached even after one of them fails.
  WinSysColors::ResetSysColors();
  EXPECT_EQ(KespIni::ResolveSystemColor(0xFFFFFFu), 0xFFFFFFu) << "a plain colour is left as it is";
}

// Without Item keys the classes of a check are told apart: neighbouring
// entries differ clearly, none is the white of the page; an Item the file
// sets is kept.
TEST_F(Settings, ItemDefaultsTellNeighbouringClassesApart)
{
  write("[Color Screen Colors]\r\nItem3=&h123456\r\nItem15=&hFFFFFF\r\n");
  ColorScheme scheme;
  KespIni::ReadColors(Ini, "Color Screen Colors", scheme, false);
  const auto component = [](std::uint32_t colour, int shift) { return static_cast<int>((colour >> shift) & 0xFFu); };
  // Sum of the three component differences, from 0 to 765. Pure red against pure green gives 510,
  // yet both have a lightness of 85, so the loop below needs both measures: distance for colour,
  // lightness for black and white.
  const auto distance = [&](std::uint32_t a, std::uint32_t b) {
    int sum = 0;
    for (int shift : {0, 8, 16})
      sum += std::abs(component(a, shift) - component(b, shift));
    return sum;
  };
  const auto lightness = [&](std::uint32_t c) { return (component(c, 0) + component(c, 8) + component(c, 16)) / 3; };
  for (std::int16_t i = 0; i < 16; ++i) {
    const std::uint32_t colour = KespIni::DefaultItemColor(i);
    EXPECT_NE(colour, 0xFFFFFFu) << i;
    EXPECT_LT(lightness(colour), 230) << i;
    if (i > 0) {
      const std::uint32_t before = KespIni::DefaultItemColor(static_cast<std::int16_t>(i - 1));
      EXPECT_GE(distance(colour, before), 150) << i;
      EXPECT_GE(std::abs(lightness(colour) - lightness(before)), 25) << i << ": told apart in black and white too";
    }
  }
  EXPECT_EQ(scheme.Item[3], 0x123456u);
  EXPECT_EQ(scheme.Item[15], 0xFFFFFFu);
  EXPECT_EQ(scheme.Item[2], KespIni::DefaultItemColor(2));
}

TEST_F(Settings, SizesWriteAndReadBack)
{
  DisplaySizes sizes;
  KespIni::ReadSizes(Ini, "Screen Sizes", sizes);
  sizes.Node_FontSize = 12;
  sizes.FontName = "Courier New";
  sizes.Margin = 0.25f;
  sizes.Strake_Ratio = 1.0 / 3.0;
  KespIni::WriteSizes(Ini, "Printer Sizes", sizes);
  EXPECT_EQ(WinProfile::GetPrivateProfileString("Printer Sizes", "Margin", "", Ini), "0.25");
  EXPECT_EQ(WinProfile::GetPrivateProfileString("Printer Sizes", "Strake_Ratio", "", Ini), "0.333333333333333");
  DisplaySizes back;
  KespIni::ReadSizes(Ini, "printer sizes", back);
  EXPECT_EQ(back.Node_FontSize, 12);
  EXPECT_EQ(back.FontName, "Courier New");
  EXPECT_EQ(back.Margin, 0.25f);
  // The record saved had the screen's 0.0666667, so this 0.4 comes from recognising the section as
  // the printer's, whatever its letter case.
  EXPECT_EQ(back.LabelOffset, 0.4f) << "Printer Sizes in lower case still";
}

TEST_F(Settings, TheViewSwitchesAndTheGrid)
{
  // Nodes is switch 0 and Strakes switch 6; a switch whose key is left out is off. Grid is one key
  // for two things: 0.5 turns the grid switch on and is the spacing as well.
  write("[Display Always]\r\nNodes=1\r\nStrakes=1\r\nGrid=0.5\r\n");
  ViewDialogControls dialog;
  std::int16_t busy = 0;
  KespIni::ReadViewOptions(Ini, dialog, busy);
  EXPECT_EQ(busy, 0);
  EXPECT_EQ(dialog.OP_View[0], 1);
  EXPECT_EQ(dialog.OP_View[6], 1);
  EXPECT_EQ(dialog.OP_View[1], 0);
  EXPECT_EQ(dialog.OP_Grid, 1);
  EXPECT_EQ(dialog.FTX_Grid, 0.5f);
  // The spacing also goes into the shared program state, so reading the options changes more than
  // the dialog passed in.
  EXPECT_EQ(SuiteProgram::state().GridSpacing, 0.5f);
  KespIni::WriteViewOptions(Ini, dialog);
  EXPECT_EQ(WinProfile::GetPrivateProfileString("Display Always", "Grid", "", Ini), "0.5");
  EXPECT_EQ(WinProfile::GetPrivateProfileString("Display Always", "Fiber", "", Ini), "0");
  // The spacing in the dialog is still 0.5, but with the switch off 0.0 is written, so the file
  // does not remember the spacing.
  dialog.OP_Grid = 0;
  KespIni::WriteViewOptions(Ini, dialog);
  EXPECT_EQ(WinProfile::GetPrivateProfileString("Display Always", "Grid", "", Ini), "0.0");
}

TEST_F(Settings, PageSettingsAndTheTitleBlockFont)
{
  // The user name is taken from win.ini, not from the settings file. No organisation is given
  // there, and it becomes Unknown.
  std::ofstream(myWindows / "win.ini", std::ios::binary) << "[MS User Info]\r\nDefName=Ann Smith\r\n";
  PrintSettings settings;
  IniCommon::ReadPrintData(Ini, settings);
  EXPECT_EQ(settings.LeftMargin, 2.2f);
  EXPECT_EQ(settings.FootMargin, 1.0f);
  EXPECT_EQ(settings.BottomMargin, 2.0f);
  EXPECT_EQ(settings.FontSize, 10);
  EXPECT_EQ(settings.FontName, "Arial");
  EXPECT_EQ(settings.StartPage, 1);
  EXPECT_EQ(settings.SymbolFontName, "Symbol");
  EXPECT_EQ(settings.User, "Ann Smith");
  EXPECT_EQ(settings.Organisation, "Unknown");

  // This margin becomes the frame offset checked below: 1.25 * 10 = 12.5, rounded half to even to
  // 12. Rounding half up would give 13.
  settings.FootMargin = 1.25f;
  settings.FontSize = 11;
  IniCommon::WritePrintData(Ini, settings);
  EXPECT_EQ(WinProfile::GetPrivateProfileString("Print Data", "FootMargin", "", Ini), "1.25");
  EXPECT_EQ(WinProfile::GetPrivateProfileString("Print Data", "User", "", Ini), "Ann Smith");
  CartoucheRecord cartouche;
  cartouche.Title = "kept";
  KespIni::ReadPrintSettings(Ini, cartouche);
  EXPECT_EQ(cartouche.FrameOffset, 12) << "12.5 mm to the even 12";
  EXPECT_EQ(cartouche.FontName, "Arial");
  EXPECT_EQ(cartouche.FontHeight, 55);
  EXPECT_EQ(cartouche.Title, "kept");
}

TEST_F(Settings, ABadValueIsReadAsTheDefaultWithAWarning)
{
  write("[Config]\r\nZoomFactor=fast\r\nBAKFile=yes\r\nClick_Tolerance=1E999\r\nDefault_Radius= 2.5 \r\n"
        "[Screen Sizes]\r\nNode_FontSize=12.5\r\nMargin=0.2\r\n[Color Screen Colors]\r\nColor5=&hZZ\r\n");
  ConfigSettings config;
  KespIni::ReadKespIniConfig(Ini, config);
  EXPECT_EQ(config.ZoomFactor, 1.5f);
  EXPECT_EQ(config.BakFile, -1);
  EXPECT_EQ(config.ClickTolerance, 3.0f);
  EXPECT_EQ(config.DefaultRadius, 2.5f) << "blanks around a number are fine";
  ASSERT_EQ(myBoxes.messages.size(), 3u);
  const std::string path = (myWindows / Ini).string();
  EXPECT_EQ(myBoxes.messages[0].text, path + " line 3: the value \"yes\" of BAKFile in [Config] is not valid; -1 is used instead.");
  EXPECT_EQ(myBoxes.messages[1].text,
            path + " line 4: the value \"1E999\" of Click_Tolerance in [Config] is not valid; 3.0 is used instead.");
  EXPECT_EQ(myBoxes.messages[2].text, path + " line 2: the value \"fast\" of ZoomFactor in [Config] is not valid; 1.5 is used instead.");
  EXPECT_NE(MHyperShared::mainWindow().Messages.back().find("line 2"), std::string::npos) << "also in the message list";

  DisplaySizes sizes;
  KespIni::ReadSizes(Ini, "Screen Sizes", sizes);
  // 12.5 is a number but not a whole one: it is not rounded to a font size but replaced by the
  // default.
  EXPECT_EQ(sizes.Node_FontSize, 9);
  EXPECT_EQ(sizes.Margin, 0.2f);
  ColorScheme scheme;
  KespIni::ReadColors(Ini, "Color Screen Colors", scheme, false);
  EXPECT_EQ(scheme.Color[5], KespIni::DefaultColorTable(5));
  ASSERT_EQ(myBoxes.messages.size(), 5u);
  EXPECT_NE(myBoxes.messages[4].text.find("line 10: the value \"&hZZ\" of Color5"), std::string::npos) << myBoxes.messages[4].text;
}

TEST_F(Settings, AFileThatCannotBeWrittenIsReported)
{
  // Its folder is a file: nothing can be written there, whatever the rights.
  std::ofstream(myWindows / "not a folder") << "x";
  const std::string file = (myWindows / "not a folder" / "VandrelHull.ini").string();
  PrintSettings settings;
  IniCommon::WritePrintData(file, settings);
  // The warning names LeftMargin only, although further keys fail too; the 0 in it is the value of
  // a PrintSettings that was not read from a file.
  ASSERT_EQ(myBoxes.messages.size(), 1u) << "one warning for the whole write";
  EXPECT_EQ(myBoxes.messages[0].text, "The settings file " + file + " cannot be written: LeftMargin = \"0\" in [Print Data] is not saved.");
}
// Counts the times a file of the folder is put in place by a rename, as
// every replacement of the settings file is.
class ReplacementCounter
{
public:
  // The watch begins here, so files put in place earlier are not counted. Non-blocking mode
  // matters: count reads until nothing is left, and a blocking read would wait at that point for
  // an event that may not come.
  explicit ReplacementCounter(const fs::path& folder) : myFd(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
  {
    ::inotify_add_watch(myFd, folder.c_str(), IN_MOVED_TO);
  }
  ~ReplacementCounter() { ::close(myFd); }
  // Takes the waiting events out of the queue, so each call counts only what happened since the
  // call before. A test must therefore call it after every step it wants to count apart, and a
  // second step gives 1 again, not 2.
  int count(const std::string& name)
  {
    // The events are read in place through a cast pointer, which needs the buffer aligned as
    // inotify_event is.
    alignas(inotify_event) char buffer[8192];
    int found = 0;
    // An empty queue makes read return -1, which ends the loop; one read can bring several events.
    for (ssize_t length; (length = ::read(myFd, buffer, sizeof buffer)) > 0;)
      for (char* at = buffer; at < buffer + length;) {
        const auto* event = reinterpret_cast<const inotify_event*>(at);
        // len is 0 when an event carries no name; otherwise the name ends in a null byte and can
        // be compared as text.
        found += event->len > 0 && name == event->name ? 1 : 0;
        // Events vary in length: len counts the name with its padding, so this step lands on the
        // next header.
        at += sizeof(inotify_event) + event->len;
      }
    return found;
  }

private:
  int myFd;
};

TEST_F(Settings, EachWriteProcedureReplacesTheFileOnce)
{
  // Written before the counter exists, so that only the procedures under test are counted.
  write("[Config]\r\nWork_Path=/ships/\r\n");
  ReplacementCounter replacements(myWindows.path());
  ColorScheme scheme;
  KespIni::ReadColors(Ini, "Color Screen Colors", scheme, true);
  EXPECT_EQ(replacements.count(Ini), 0);
  KespIni::WriteColors(Ini, "Color Screen Colors", scheme);
  // 28 colours and 16 items make the 44 keys; a replacement for each key would give 44 here.
  EXPECT_EQ(replacements.count(Ini), 1) << "44 keys, one replacement";
  ColorScheme back;
  KespIni::ReadColors(Ini, "Color Screen Colors", back, true);
  EXPECT_EQ(back.Color, scheme.Color);
  EXPECT_EQ(back.Item, scheme.Item);

  PrintSettings print;
  IniCommon::WritePrintData(Ini, print);
  EXPECT_EQ(replacements.count(Ini), 1);
  DisplaySizes sizes;
  KespIni::WriteSizes(Ini, "Screen Sizes", sizes);
  EXPECT_EQ(replacements.count(Ini), 1);
  ConfigSettings config;
  KespIni::ReadKespIniConfig(Ini, config);
  KespIni::WriteConfig(Ini, config);
  EXPECT_EQ(replacements.count(Ini), 1);
  EXPECT_TRUE(myBoxes.messages.empty());
}

TEST_F(Settings, AKeyTheFileCannotHoldIsReportedAndTheOthersAreWritten)
{
  PrintSettings settings;
  // Written out as it is, the line break would start a second line and set StartPage to 9. The key
  // is therefore refused as a whole, and StartPage keeps its own value 1.
  settings.FontName = "Arial\r\nStartPage=9";
  settings.StartPage = 1;
  settings.SymbolFontName = "Symbol";
  IniCommon::WritePrintData(Ini, settings);
  ASSERT_EQ(myBoxes.messages.size(), 1u);
  EXPECT_EQ(myBoxes.messages[0].text, "The settings file " + (myWindows / Ini).string() +
                                          " cannot hold FontName = \"Arial\r\nStartPage=9\" in [Print Data] so that it reads back: it is not saved.");
  EXPECT_EQ(WinProfile::GetPrivateProfileString("Print Data", "StartPage", "", Ini), "1");
  // "none" is the default given to the call, so getting it back means that the key is not in the
  // file.
  EXPECT_EQ(WinProfile::GetPrivateProfileString("Print Data", "FontName", "none", Ini), "none");
  EXPECT_EQ(WinProfile::GetPrivateProfileString("Print Data", "SymbolFontName", "", Ini), "Symbol");
}

} // namespace
