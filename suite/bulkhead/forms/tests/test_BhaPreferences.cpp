// The preferences dialog in a bulkhead program: OK refuses a working folder
// that does not exist and changes nothing, else stores the settings and
// gives the screen sizes to the view options without repainting; Preview
// repaints the drawing once with the typed sizes and puts the former back.

#include "BhaPlotFixture.h"
#include "BhaPreferences.h"
#include "ZqInput.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {
// Binary mode keeps the CR LF line ends, so two readings can be compared byte for byte. A file
// that cannot be opened reads as an empty string.
std::string fileText(const std::filesystem::path& path)
{
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// EXPECT_NE is used because the ASSERT macros cannot stand in a function that returns a value; the
// message names the child that was not found.
template <class Widget> Widget* child(QDialog& dialog, const char* name)
{
  Widget* widget = dialog.findChild<Widget*>(name);
  EXPECT_NE(widget, nullptr) << name;
  return widget;
}

// The box's text as a user leaves it after typing over it.
void type(QLineEdit* box, const QString& text)
{
  box->setText(text);
}

class BhaPreferencesTest : public BhaPlotFixture
{
protected:
  std::filesystem::path settingsPath() const { return windowsFolder.path() / BhaProgram::SettingsFile; }
};
} // namespace

TEST_F(BhaPreferencesTest, OkWithAMissingFolderWarnsAndChangesNothing)
{
  BhaProgram::State& state = BhaProgram::state();
  // The settings and sizes are copied by value, because state refers to the live program state and
  // would otherwise be compared with itself.
  const ConfigSettings config = state.Config;
  const DisplaySizes sizes = state.View.Sizes;
  const std::string settings = fileText(settingsPath());
  const std::string missing = (scratch.path() / "gone").string();
  bool stayedOpen = false;
  // The fixture's ShowModal service calls this handler in place of a modal loop, so the whole
  // dialogue with the user happens inside ShowPreferences.
  onModal = [&](QDialog& dialog) {
    type(child<QLineEdit>(dialog, "TX_Path"), QString::fromStdString(missing));
    // The zoom and font size are typed along with the bad folder, to show that the refusal drops
    // them too.
    type(child<ZqInput>(dialog, "TX_Zoom"), "3");
    type(child<ZqInput>(dialog, "TX_Axis"), "20");
    child<QPushButton>(dialog, "BT_Ok")->click();
    stayedOpen = dialog.result() != QDialog::Accepted;
  };
  EXPECT_FALSE(BhaPreferences::ShowPreferences());
  EXPECT_TRUE(stayedOpen);
  ASSERT_EQ(prompts.messages.size(), 1u);
  // The path was typed without a final slash, yet the message shows one.
  EXPECT_EQ(prompts.messages[0].text, "The directory\r" + missing + "/\rdoes not exist");
  EXPECT_EQ(state.Config.WorkPath, config.WorkPath);
  EXPECT_EQ(state.Config.ZoomFactor, config.ZoomFactor);
  EXPECT_EQ(state.View.Sizes.Axis_FontSize, sizes.Axis_FontSize);
  EXPECT_EQ(fileText(settingsPath()), settings);
}

TEST_F(BhaPreferencesTest, OkStoresTheSettingsAndTheScreenSizesWithoutRepainting)
{
  BhaProgram::State& state = BhaProgram::state();
  const std::string folder = (scratch.path() / "work").string();
  // The folder has to exist before OK is clicked, or the dialog would refuse it as in the test
  // above.
  std::filesystem::create_directory(folder);
  onModal = [&](QDialog& dialog) {
    type(child<QLineEdit>(dialog, "TX_Path"), QString::fromStdString(folder));
    type(child<ZqInput>(dialog, "TX_Zoom"), "3");
    type(child<ZqInput>(dialog, "TX_Axis"), "20");
    // Set just before OK as a marker: a repaint clears the busy flag, as the Preview test checks,
    // so a flag still set afterwards means that none took place.
    BhaProgram::setBusy(true);
    child<QPushButton>(dialog, "BT_Ok")->click();
  };
  EXPECT_TRUE(BhaPreferences::ShowPreferences());
  EXPECT_EQ(state.Config.WorkPath, folder + "/");
  EXPECT_FLOAT_EQ(state.Config.ZoomFactor, 3.0f);
  EXPECT_EQ(state.View.Sizes.Axis_FontSize, 20);
  EXPECT_TRUE(BhaProgram::busy()) << "the drawing is not repainted: the busy flag is still set";
  // The search does not tell the screen section from the printer section. The fixture's file
  // starts with 7 and 12, so a 20 can only have been written by this OK.
  const std::string settings = fileText(settingsPath());
  EXPECT_NE(settings.find("Axis_FontSize=20"), std::string::npos) << settings;
}

// Builds the dialog directly from the host instead of going through ShowPreferences, so that the
// repaint callback can be wrapped first.
TEST_F(BhaPreferencesTest, PreviewRepaintsOnceWithTheTypedSizesThenPutsThemBack)
{
  BhaProgram::State& state = BhaProgram::state();
  const DisplaySizes sizes = state.View.Sizes;
  PreferencesHost host = BhaPreferences::Host();
  ASSERT_TRUE(host.refreshViews);
  EXPECT_FALSE(host.rescaleSectionPicture) << "the bulkhead drawing has no section picture to fit";
  EXPECT_EQ(host.config, &state.Config);
  EXPECT_EQ(host.screenView, &state.View);

  // The repaint as the drawing sees it: the sizes of the view at that time.
  std::vector<std::int16_t> repainted;
  // The original callback is copied before host.refreshViews is replaced; calling
  // host.refreshViews from inside the new lambda would make it call itself without end.
  const std::function<void()> repaint = host.refreshViews;
  host.refreshViews = [&] {
    repainted.push_back(state.View.Sizes.Axis_FontSize);
    repaint();
  };
  FM_Pref dialog(host);
  type(child<ZqInput>(dialog, "TX_Axis"), "25");
  BhaProgram::setBusy(true);
  child<QPushButton>(dialog, "BT_Preview")->click();
  // Comparing the whole vector checks the count and the size together: a second repaint would add
  // an entry, and a repaint with the former size would record 7 instead of 25.
  EXPECT_EQ(repainted, std::vector<std::int16_t>{25});
  EXPECT_FALSE(BhaProgram::busy()) << "the drawing was repainted";
  EXPECT_EQ(state.View.Sizes.Axis_FontSize, sizes.Axis_FontSize);
  EXPECT_EQ(state.View.Sizes.Margin, sizes.Margin);
  EXPECT_EQ(dialog.result(), 0) << "the dialog stays open";
}
