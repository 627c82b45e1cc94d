/*
 * Follows the program from its start to its shutdown and checks the log, the prompts, the project
 * that gets opened, the splash and the pictures. A fixture that needs an open request fills in
 * autoOpen in its constructor, which runs before SetUp; the tests then read what the start has
 * logged and prompted. One test instead shuts the program down and repeats the start steps by
 * hand. The picture tests use no fixture and only make sure that an application object exists.
 */
#include "ActMan_Uri.h"
#include "SM_Tech_Section.h"
#include "ScratchDir.h"
#include "ShellTest.h"
#include "WSP_Images.h"

#include <QLabel>
#include <QScreen>
#include <fstream>

namespace {
// Gives the place of the first match, or texts.size() when there is none: a text missing from five
// entries yields 5. Callers must therefore compare the result with the size before trusting it.
std::size_t indexOf(const std::vector<std::string>& texts, const std::string& text)
{
  return static_cast<std::size_t>(std::find(texts.begin(), texts.end(), text) - texts.begin());
}
} // namespace

class StartUp : public ShellTest
{
};

TEST_F(StartUp, WithoutARequestTheFirstCommandIsANewProjectThenVersionAndReady)
{
  const std::vector<std::string> texts = logged(ML_MSG_INFO);
  const std::size_t configured = indexOf(texts, "Auto-configuration completed");
  const std::size_t version = indexOf(texts, "KVB-RULES - Pelk KVB - Version 1.8.0");
  const std::size_t build = indexOf(texts, WSP_StartUp::buildLine());
  const std::size_t ready = indexOf(texts, "READY");
  // This one bound covers the other lines too, since they are tied to READY by the checks below.
  // With READY at 9, the build line must be at 8, the version at 7 and the configuration before 7.
  ASSERT_LT(ready, texts.size());
  EXPECT_LT(configured, version);
  EXPECT_EQ(build, version + 1);
  EXPECT_EQ(ready, build + 1);
  // Searching backwards from position 0 can match only at the very start, so this is a prefix
  // test.
  EXPECT_EQ(WSP_StartUp::buildLine().rfind("Build ", 0), 0u);
  EXPECT_EQ(window->windowTitle(), "Pelk KVB v1.8.0");
}

class StartUpWithRequest : public ShellTest
{
protected:
  // The request is set here and not in a test body, because by then the program has already
  // started.
  StartUpWithRequest()
  {
    autoOpen.flag = true;
    autoOpen.fileName = "a.ke2";
    autoOpen.sectionId = 3;
  }
};

TEST_F(StartUpWithRequest, OpensTheNamedSectionAsAFollowUpBeforeTheVersionLines)
{
  const std::vector<std::string> texts = logged();
  const std::size_t request = indexOf(texts, "Executing auto-open on section 3 of file a.ke2");
  ASSERT_LT(request, texts.size());
  EXPECT_LT(request, indexOf(texts, "KVB-RULES - Pelk KVB - Version 1.8.0"));
  // The file does not exist: the load failed, after the request was consumed.
  EXPECT_FALSE(WSP_Program::state().autoOpen.flag);
  bool failed = false;
  // Only the fixed end of the message is looked for, in any fatal entry; with no fatal entry at
  // all, failed stays false and the test fails.
  for (const std::string& text : logged(ML_MSG_FATAL))
    failed = failed || text.find(" --- The data cannot be loaded.") != std::string::npos;
  EXPECT_TRUE(failed);
  // A follow-up is not recorded.
  for (const std::string& uri : recordedUris())
    EXPECT_EQ(uri.find("m_acFileOpen"), std::string::npos) << uri;
}

TEST_F(StartUpWithRequest, OpensTheExampleSectionGivenOnTheCommandLine)
{
  // The fixture has already started with its own request, so that run is ended before the start
  // steps are repeated in order: request, logger callbacks, managers, window.
  WSP_StartUp::shutDown();
  // Must be in place before the window is opened, since the start consumes the request. Here it
  // names a file that exists, and section 2 of it.
  WSP_Program::state().autoOpen = WSP_Program::AutoOpenRequest{true, exampleDatabase(), 2};
  WSP_StartUp::installLoggerCallbacks();
  WSP_StartUp::createManagers();
  window = WSP_StartUp::openMainWindow(false);
  ASSERT_EQ(SM::SectionSet().size(), 1u);
  EXPECT_EQ((*SM::SectionSet().begin())->Id(), 2u);
  EXPECT_EQ(window->windowTitle(), QString::fromStdString("Pelk KVB v1.8.0 - " + exampleDatabase()));
}

TEST_F(StartUp, PromptsShowFatalErrorsOnlyAndTheirBoxesByType)
{
  // An error is logged without a box, while the fatal message below raises exactly one.
  ML_Tracklog::GetInstance()->AppendError("an error", false);
  EXPECT_TRUE(prompts.messages.empty());
  ML_Tracklog::GetInstance()->AppendFatal("a fatal error", false);
  ASSERT_EQ(prompts.messages.size(), 1u);
  EXPECT_EQ(prompts.messages[0].title, "Fatal Error");
  EXPECT_EQ(prompts.messages[0].text, "a fatal error");

  struct Expected
  {
    int type;
    const char* title;
    WinPrompts::Icon icon;
  };
  // Hint and Information differ in title only and share an icon. Each call adds one message, so
  // back() is the box just shown.
  for (const Expected& box : {Expected{1, "Hint", WinPrompts::Icon::Information}, Expected{2, "Information", WinPrompts::Icon::Information},
                              Expected{3, "Warning", WinPrompts::Icon::Exclamation}, Expected{4, "Error", WinPrompts::Icon::Critical}}) {
    WSP_StartUp::showPrompt(box.type, "t");
    EXPECT_EQ(prompts.messages.back().title, box.title);
    EXPECT_EQ(prompts.messages.back().icon, box.icon);
  }
  // The count is kept to show that type 6, which is not in the table above, adds no box.
  const std::size_t shown = prompts.messages.size();
  WSP_StartUp::showPrompt(6, "t");
  EXPECT_EQ(prompts.messages.size(), shown);
}

TEST_F(StartUp, ShutdownEmptiesTheModelAndClearsTheMainWindow)
{
  loadExample();
  WSP_StartUp::shutDown();
  EXPECT_TRUE(SM::SectionSet().empty());
  EXPECT_EQ(WSP_Program::mainWindow(), nullptr);
  EXPECT_EQ(WSP_Program::currentShip(), nullptr);
  // The program has no main window after shutDown, so the fixture's pointer is dropped as well and
  // cannot be used afterwards.
  window = nullptr;
}

TEST_F(StartUp, SplashIsCentredAndClosesItself)
{
  QLabel* splash = WSP_StartUp::showSplash();
  EXPECT_EQ(splash->objectName(), "splash");
  EXPECT_FALSE(splash->pixmap(Qt::ReturnByValue).isNull());
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  // Whole-number centres can differ by one: a box 100 wide on a screen 101 wide covers 0 to 99
  // with centre 49, while the screen's centre is 50.
  EXPECT_NEAR(splash->geometry().center().x(), screen.center().x(), 1);
  // With this attribute Qt deletes the label once it closes, so splash must not be used after the
  // close below.
  EXPECT_TRUE(splash->testAttribute(Qt::WA_DeleteOnClose));
  splash->close();
}

TEST(Images, EveryPictureTheWindowsAskForExists)
{
  // Pixmaps need a running GUI application, and a plain TEST has no fixture to set one up.
  ensureShellApplication();
  for (const char* name : {"window_icon", "open",        "save",         "print",    "new",       "cut",          "copy",      "paste",
                           "nav_back",    "nav_forward", "nav_home",     "nav_prev", "nav_next",  "logo",         "splash",    "about",
                           "runcalc",     "viewresults", "report",       "panels",   "nodes",     "compartments", "geomprops", "sectmoduli",
                           "strakes",     "longstiffs",  "transvstiffs", "epps",     "pressures", "zoomin",       "nozoom"})
    EXPECT_FALSE(WSP_Images::image(name).isNull()) << name;
  EXPECT_EQ(WSP_Images::image("logo").size(), QSize(472, 215));
  EXPECT_EQ(WSP_Images::image("open", QSize(22, 22)).size(), QSize(22, 22));
  // An unknown name gives a null picture and no other sign here, which is why the names above are
  // checked one by one.
  EXPECT_TRUE(WSP_Images::image("no such picture").isNull());
  EXPECT_EQ(WSP_Images::messageIcon(3).size(), QSize(16, 15));
}

TEST(Images, BitmapsComeOnlyFrom32By32TwoColourPictures)
{
  ensureShellApplication();
  // Only two opposite corners are set, so a mirrored or shifted result would show up.
  std::vector<std::string> rows(32, std::string(32, '.'));
  rows[0][0] = '#';
  rows[31][31] = '#';
  // The first string gives width, height, number of colours and characters per pixel. The row
  // pointers added below point into rows, which must stay unchanged while xpm is in use.
  std::vector<const char*> xpm{"32 32 2 1", "# c #000000", ". c None"};
  for (const std::string& row : rows)
    xpm.push_back(row.c_str());
  const QBitmap bitmap = WSP_Images::bitmapFromXpm(xpm.data());
  ASSERT_FALSE(bitmap.isNull());
  const QImage image = bitmap.toImage();
  EXPECT_EQ(image.pixelIndex(0, 0), 1);
  EXPECT_EQ(image.pixelIndex(31, 31), 1);
  EXPECT_EQ(image.pixelIndex(1, 0), 0);
  // Only the header changes from here on: first three colours instead of two, then a width of 16
  // instead of 32. Either one is enough for a null bitmap.
  xpm[0] = "32 32 3 1";
  EXPECT_TRUE(WSP_Images::bitmapFromXpm(xpm.data()).isNull());
  xpm[0] = "16 32 2 1";
  EXPECT_TRUE(WSP_Images::bitmapFromXpm(xpm.data()).isNull());
  EXPECT_FALSE(WSP_Images::selectionCursor().bitmap(Qt::ReturnByValue).isNull());
  EXPECT_EQ(WSP_Images::selectionCursor().hotSpot(), QPoint(2, 3));
}

// Started from its command line on a file that is no database, the program
// says so once, naming the file, the line and why, and starts with an
// empty project; the file is left as it was.
class StartUpOnAForeignFile : public ShellTest
{
protected:
  // Binary mode keeps the line end as CR LF on every platform. The temporary stream closes at the
  // end of its statement, so the file is complete before the program starts. The count of 4 leaves
  // out the closing null pointer.
  StartUpOnAForeignFile()
  {
    std::ofstream(file, std::ios::binary) << text;
    const char* argv[] = {"KVB-Rules", "/KVB", file.c_str(), "1", nullptr};
    autoOpen = WSP_GuiController::readCommandLine(4, argv);
  }
  // Members are initialised in the order declared, so dir must stand before file, whose path is
  // built from it.
  ScratchDir dir;
  const std::string file = (dir / "scantlings.ke2").string();
  const std::string text = "Frame 129\tplate 17.5\r\n";
};

TEST_F(StartUpOnAForeignFile, SaysTheFileIsNoDatabaseAndStartsEmpty)
{
  EXPECT_TRUE(SM::SectionSet().empty());
  const std::vector<std::string> fatal = logged(ML_MSG_FATAL);
  ASSERT_EQ(fatal.size(), 1u);
  // The quoted first line keeps its tab but not the carriage return that ends it in the file.
  // Section 1 comes from the last command-line argument.
  EXPECT_EQ(fatal[0], "Cannot load section 1 of '" + file +
                          "', line 1: this is no database: its first line is \"Frame 129\tplate 17.5\" where \"------------------ "
                          "KESPWIN ------------------\" belongs --- The data cannot be loaded.");
  ASSERT_EQ(prompts.messages.size(), 1u);
  EXPECT_EQ(prompts.messages[0].text, fatal[0]);
  EXPECT_EQ(ScratchDir::read(file), text);
}
