/*
 * Checks the choice of a drawing scale and the export of the section as a bitmap. The scale tests
 * call FitDrawingScale with page and drawing sizes, where 0 stands for a drawing fitted to the
 * page. The export tests queue an answer for the scripted file prompt before each export, then
 * examine the outcome, the prompts and messages recorded, and the file on disk.
 */
#include "KernelFormsFixtures.h"
#include "MHyperSharedKernel.h"
#include "Maffect.h"

#include <QImage>
#include <filesystem>

using namespace KernelFixtures;

namespace {
// The scale of a drawing on a page whose usable width is 1 m of paper
// (102 cm) and usable height 1 m (104 cm), so that w / Wp is the width.
float scaleOf(float width, float height, int symmetry = 1)
{
  return MHyperShared::FitDrawingScale(102.0, 104.0, width, height, symmetry);
}
} // namespace

TEST(FitDrawingScale, RoundsUpToTheStandardScales)
{
  const struct
  {
    // With 1 m of usable paper the width in metres is the ratio itself: 40 m needs 1:40 and goes
    // up to 1:50, while 100 is already standard and stays.
    float ratio;
    float scale;
  } cases[] = {{40.0f, 50.0f}, {120.0f, 150.0f}, {14.5f, 15.0f}, {100.0f, 100.0f}, {30.0f, 100.0f / 3.0f}, {2.2f, 2.5f}, {700.0f, 1000.0f}};
  for (const auto& c : cases)
    EXPECT_NEAR(scaleOf(c.ratio, 0.01f), c.scale, 1e-3f * c.scale) << c.ratio;
  // Symmetry flag 0 halves the width: 80 m counts as 40 m and gives 50 again.
  EXPECT_NEAR(scaleOf(80.0f, 0.01f, 0), 50.0f, 1e-3f) << "a half section is scaled on half its width";
  EXPECT_NEAR(scaleOf(1.0f, 60.0f), 100.0f, 1e-3f) << "a tall drawing is scaled on its height";
}

TEST(FitDrawingScale, EndsOnEveryDrawing)
{
  EXPECT_NEAR(scaleOf(40.0f, 50.0f), 50.0f, 1e-4f) << "a drawing that exactly fills the height fits";
  EXPECT_EQ(scaleOf(0.0f, 10.0f), 0.0f) << "no width: fitted to the page";
  EXPECT_EQ(scaleOf(-5.0f, 10.0f), 0.0f);
  EXPECT_EQ(scaleOf(std::nanf(""), 10.0f), 0.0f);
  // The margins take 2 cm of the width, so a 1.5 cm page has no usable width left.
  EXPECT_EQ(MHyperShared::FitDrawingScale(1.5, 104.0, 40.0f, 1.0f, 1), 0.0f) << "a page narrower than its margins";
}

namespace {
class ExportTest : public KernelFormsTest
{
};
} // namespace

TEST_F(ExportTest, TheColouredDrawingIsSavedAsABitmapWhateverTheCaseOfItsExtension)
{
  host.state.ViewMode = Maffect::CheckThickness;
  // Kept to show that the export leaves the program's own section uncoloured.
  const SectionRecord before = host.state.Section;
  const std::string path = (scratch.path() / "section.BMP").string();
  prompts.files.push_back(path);
  EXPECT_EQ(MHyperShared::ExportBitmap(host, 640, 480), MHyperShared::ExportOutcome::Written);
  ASSERT_EQ(prompts.prompts.size(), 1u);
  EXPECT_EQ(prompts.prompts[0].title, "Export");
  EXPECT_EQ(prompts.prompts[0].flags, WinPrompts::PromptToSave) << "a file to write";
  EXPECT_EQ(prompts.prompts[0].filter, "Bitmap (*.bmp)|*.bmp");
  QImage image;
  ASSERT_TRUE(image.load(QString::fromStdString(path), "BMP"));
  EXPECT_EQ(image.size(), QSize(640, 480));
  // The strakes in the colour printer's item colours of their thickness.
  EXPECT_GT(countNear(image, itemColour(1)), 20);
  EXPECT_EQ(host.state.Section, before) << "the program's section is coloured on a copy";
}

TEST_F(ExportTest, ANameWithAnotherExtensionIsRefusedAloud)
{
  const std::string path = (scratch.path() / "section.png").string();
  prompts.files.push_back(path);
  EXPECT_EQ(MHyperShared::ExportBitmap(host, 640, 480), MHyperShared::ExportOutcome::WrongExtension);
  EXPECT_FALSE(std::filesystem::exists(path));
  ASSERT_EQ(prompts.messages.size(), 1u);
  EXPECT_NE(prompts.messages[0].text.find("section.png was not written"), std::string::npos);
  // An empty answer plays the user cancelling the prompt. The message count stays at 1, which is
  // the refusal from the first half.
  prompts.files.push_back(std::nullopt);
  EXPECT_EQ(MHyperShared::ExportBitmap(host, 640, 480), MHyperShared::ExportOutcome::Cancelled);
  EXPECT_EQ(prompts.messages.size(), 1u) << "a cancelled prompt ends quietly";
}
