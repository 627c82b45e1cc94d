/*
 * Follows a plot of the section from its texts to its outcome. The first tests check the window
 * caption, the view titles and the filling of the title block. The later ones run PlotSection,
 * which asks host.dialog for the title block, stores the answers in host.state and then either
 * hands coloured copies to host.preview or prints. The test host's callbacks stand for the user,
 * and the prompts object supplies file names and collects messages. A file name must therefore be
 * queued before the plot that asks for it.
 */
#include "KernelFormsFixtures.h"
#include "Maffect.h"
#include "MHyperSharedKernel.h"
#include "Tracing.h"

#include <QFile>
#include <filesystem>

using namespace KernelFixtures;

namespace {
class TracingTest : public KernelFormsTest
{
};
} // namespace

TEST_F(TracingTest, TheCaptionNamesDatabaseSectionChangeAndItem)
{
  const std::string name = host.state.Section.Main.Name;
  // The blanks around the name must not reach the caption, which is expected with the bare name.
  host.state.Section.Main.Name = "  " + name + "  ";
  Tracing::UpdateMainCaption(host, "KespRule2000");
  // The literal is split after the degree sign because a hex escape takes in every hex digit that
  // follows: unsplit, the 1 would become part of \xB0.
  EXPECT_EQ(host.caption, "KespRule2000 - bulk_carrier.ke2 - " + name + " - (n\xC2\xB0" "1)");
  host.state.Changed = true;
  // An item number of 0 leaves out the whole "(n° ...)" part, while the change mark is an asterisk
  // directly after the name.
  host.state.ItemNumber = 0;
  EXPECT_EQ(Tracing::MainCaption(host, "KespRule2000"), "KespRule2000 - bulk_carrier.ke2 - " + name + "*");
}

TEST_F(TracingTest, ViewTitles)
{
  EXPECT_EQ(Tracing::ResultTitle(host, 0), "Geometry");
  EXPECT_EQ(Tracing::ResultTitle(host, 12), "Check strakes thickness");
  EXPECT_EQ(Tracing::ResultTitle(host, 33), "Unknown") << "the renewal views have no name";
  host.window.Family = 2;
  host.window.FamilyText = "Local strength - Stiffeners";
  // The option set is the one at index 1, counted from 0; together with family 2 it gives
  // "criterion 2.1".
  host.window.Options = {false, true};
  EXPECT_EQ(Tracing::ResultTitle(host, 22), "Check ratio - Local strength - Stiffeners - criterion 2.1");
  // Components 0 and 9 carry a net or gross note. Beyond both ends, at 10 and -1, the note is
  // dropped and the number is printed as it is.
  const struct
  {
    int component;
    std::string title;
  } stresses[] = {{0, "Sigma 0 induced by vertical bending (net scantling)"},
                  {9, "Sigma 9 induced by vertical bending (gross scantling)"},
                  {10, "Sigma 10 induced by vertical bending"},
                  {-1, "Sigma -1 induced by vertical bending"}};
  for (const auto& s : stresses) {
    host.state.View.ShearComponent = s.component;
    EXPECT_EQ(Tracing::ResultTitle(host, 26), s.title);
  }
}

TEST_F(TracingTest, TheTitleBlockKeepsTypedShipTextsAndRefillsBlankOnes)
{
  host.state.Bsd.Ident[1] = "  Vandrel Star   ";
  host.state.Bsd.Ident[5] = " Job 17 ";
  CartoucheRecord& c = host.state.TitleBlock;
  Tracing::FillCartouche(c, host.state.Section, host.state.Bsd, 12, host.state.View);
  EXPECT_EQ(c.Title, "Check strakes thickness");
  EXPECT_EQ(c.InfoLeft1, "Vandrel Star");
  EXPECT_EQ(c.InfoRight1, "Job 17");
  // rfind with position 0 can only match at the start, so a result of 0 means that the text begins
  // with this prefix.
  EXPECT_EQ(c.InfoRight2.rfind("x = ", 0), 0u);
  EXPECT_EQ(c.InfoRight2.substr(c.InfoRight2.size() - 2), " m");
  EXPECT_EQ(c.CornerSmallText.rfind("KespRule2000 v", 0), 0u);
  c.InfoLeft1 = "Typed name";
  // A text of blanks alone counts as empty and is filled again from Ident[5], whereas the typed
  // InfoLeft1 survives the second filling.
  c.InfoRight1 = "   ";
  Tracing::FillCartouche(c, host.state.Section, host.state.Bsd, 12, host.state.View);
  EXPECT_EQ(c.InfoLeft1, "Typed name");
  EXPECT_EQ(c.InfoRight1, "Job 17");
}

TEST_F(TracingTest, ACancelledDialogPrintsNothing)
{
  host.dialog = [](TitleBlockEdit&) { return false; };
  EXPECT_EQ(Tracing::PlotSection(host, "Print Drawing"), Tracing::PlotOutcome::Cancelled);
  EXPECT_TRUE(prompts.prompts.empty()) << "no printer was opened";
}

TEST_F(TracingTest, ThePreviewGetsTheColouredCopiesAndFitsThePage)
{
  host.state.ViewMode = Maffect::CheckThickness;
  host.state.Section.CurPanel = 1;
  TitleBlockEdit shown;
  host.dialog = [&](TitleBlockEdit& edit) {
    // Copied before the answers are changed, so shown holds what PlotSection offered to the user.
    shown = edit;
    edit.Texts[3] = "Typed ship";
    edit.NormalScale = true;
    edit.Preview = true;
    return true;
  };
  // Panel 1 is still current in this snapshot. The preview has no current panel, so the final
  // comparison fails if the plot clears CurPanel or colours strakes in the host's own section.
  const SectionRecord before = host.state.Section;
  bool previewed = false;
  host.preview = [&](FM_Preview& preview) {
    previewed = true;
    EXPECT_EQ(preview.section().CurPanel, 0) << "no panel is current in the preview";
    EXPECT_FALSE(preview.options().Legend.empty()) << "coloured for the thickness view";
  };
  EXPECT_EQ(Tracing::PlotSection(host, "Print Drawing"), Tracing::PlotOutcome::Previewed);
  EXPECT_TRUE(previewed);
  EXPECT_EQ(shown.Caption, "Print Drawing");
  EXPECT_EQ(shown.Texts[4], host.state.Section.Main.Name);
  EXPECT_EQ(host.state.TitleBlock.Scale, 0.0f) << "normal scale and preview: fit to page";
  EXPECT_EQ(host.state.TitleBlock.InfoLeft1, "Typed ship") << "kept for the next plot";
  EXPECT_EQ(host.state.Section, before) << "the program's own section is not changed by a plot";
}

TEST_F(TracingTest, APlotOnThePdfPrinterWritesOnePageAtItsScale)
{
  const std::string pdf = (scratch.path() / "plot.pdf").string();
  prompts.files.push_back(pdf);
  host.dialog = [](TitleBlockEdit& edit) {
    edit.NormalScale = true;
    return true;
  };
  EXPECT_EQ(Tracing::PlotSection(host), Tracing::PlotOutcome::Printed);
  // The same normal scale as in the preview test, but without the preview: here a real scale above
  // 0 is worked out instead of the 0 that means fit to page.
  EXPECT_GT(host.state.TitleBlock.Scale, 0.0f);
  EXPECT_EQ(host.refreshes, 1) << "the main window is redrawn";
  QFile file(QString::fromStdString(pdf));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray bytes = file.readAll();
  EXPECT_TRUE(bytes.startsWith("%PDF"));
  // A PDF's page tree gives its number of pages under /Count.
  EXPECT_TRUE(bytes.contains("/Count 1"));
}

TEST_F(TracingTest, APrinterThatCannotStartIsToldAndNotReportedPrinted)
{
  // The folder is never created, so the PDF file cannot be opened and the print job does not
  // start.
  prompts.files.push_back((scratch.path() / "no such folder" / "plot.pdf").string());
  EXPECT_EQ(Tracing::PlotSection(host), Tracing::PlotOutcome::Failed);
  ASSERT_FALSE(prompts.messages.empty());
  EXPECT_NE(prompts.messages.back().text.find("not printed"), std::string::npos) << prompts.messages.back().text;
  // The main window is redrawn after a failed print as well as after a successful one.
  EXPECT_EQ(host.refreshes, 1);
}

TEST_F(TracingTest, ASectionWithoutPanelsPlotsAndExportsNothing)
{
  FIke2::ClearSection(host.state.Section);
  bool asked = false;
  // The assignment also yields true, so the dialog would accept if it were asked. Cancelled can
  // then only come from the check for panels made before the dialog.
  host.dialog = [&](TitleBlockEdit&) { return asked = true; };
  EXPECT_EQ(Tracing::PlotSection(host), Tracing::PlotOutcome::Cancelled);
  EXPECT_FALSE(asked);
  EXPECT_EQ(MHyperShared::ExportBitmap(host, 100, 100), MHyperShared::ExportOutcome::Cancelled);
  EXPECT_TRUE(prompts.prompts.empty());
  EXPECT_TRUE(prompts.messages.empty());
}

TEST_F(TracingTest, AProgramsPanelColouringColoursThePlot)
{
  // A host whose program colours its panels itself.
  class OwnColours : public TestHost
  {
  public:
    // Must point to a counter before the plot, since the colouring callback dereferences it
    // without a check.
    mutable int* calls = nullptr;
    std::function<void(SectionRecord&, int, bool, std::int32_t, const ViewOptions&)> panelColouring() const override
    {
      // The function captures this, so the host has to outlive every use of it.
      return [this](SectionRecord&, int, bool, std::int32_t, const ViewOptions&) { ++*calls; };
    }
  };
  int calls = 0;
  OwnColours own;
  own.calls = &calls;
  own.state = host.state;
  own.dialog = [](TitleBlockEdit& edit) {
    edit.Preview = true;
    return true;
  };
  EXPECT_TRUE(Tracing::ColourInputsOf(own).PanelColours);
  EXPECT_FALSE(Tracing::ColourInputsOf(host).PanelColours) << "the shared colouring by default";
  EXPECT_EQ(Tracing::PlotSection(own), Tracing::PlotOutcome::Previewed);
  // The count equals NPanels only if a plot colours the section a single time; a second pass would
  // double it.
  EXPECT_EQ(calls, own.state.Section.NPanels) << "each panel once for the plain view";
}
