// The report of the conversions made to a section of an older data version:
// drawn as a page and shown in the page window when the section is opened
// aloud, never when it is read quietly or is recent enough.

#include "ConversionReportPage.h"
#include "FIke2.h"
#include "FM_PrintScreen.h"
#include "FrameFormsTest.h"
#include "PictureBoxControl.h"
#include "RecordingSurface.h"
#include "SectionRecord.h"

#include <algorithm>
#include <cstdlib>

namespace {
using Draw::Call;

class ConversionReportPage : public FrameFormsTest
{
protected:
  void TearDown() override
  {
    FIke2::SetConversionReportPage(nullptr);
    delete FIke2::ConversionReportWindow();
  }

  static const Draw::RecordedCall& textCall(const Draw::RecordingSurface& dc, const std::string& text)
  {
    static const Draw::RecordedCall none;
    for (const Draw::RecordedCall& c : dc.calls())
      if (c.call == Call::Text && c.text == text)
        return c;
    ADD_FAILURE() << "not drawn: " << text;
    return none;
  }
};

TEST_F(ConversionReportPage, TheLinesAreDrawnAsTheReportSetsThem)
{
  Draw::RecordingSurface dc(840, 1188, 96);
  PrintSettings settings;
  settings.FontName = "Arial";
  settings.FontSize = 12;
  FIke2::DrawConversionReport(dc, settings, FIke2::ConversionReportLines());
  const std::vector<std::string> texts = dc.texts();
  ASSERT_GE(texts.size(), 14u);
  EXPECT_EQ(texts.front(), "WARNING");
  EXPECT_EQ(texts.back(), "Without leaving Vandrel Hull Input, you may open and save all the sections of the database");

  // The title bold and centred on the page.
  const Draw::RecordedCall& title = textCall(dc, "WARNING");
  EXPECT_TRUE(title.font.bold);
  EXPECT_GT(title.points[0].x, 840 / 4);
  EXPECT_LT(title.points[0].x, 840 / 2);
  // Bold words inside a line follow the plain words on the same baseline.
  const Draw::RecordedCall& before = textCall(dc, "Definition of a new data ");
  const Draw::RecordedCall& bold = textCall(dc, "Main Destination");
  const Draw::RecordedCall& after = textCall(dc, " leading evaluation of net scantling of the section.");
  EXPECT_FALSE(before.font.bold);
  EXPECT_TRUE(bold.font.bold);
  EXPECT_FALSE(after.font.bold);
  EXPECT_EQ(bold.points[0].y, before.points[0].y);
  EXPECT_GT(bold.points[0].x, before.points[0].x);
  EXPECT_GT(after.points[0].x, bold.points[0].x);
  // Items at column 7 stand right of those at column 4; every line below the
  // one before.
  EXPECT_GT(before.points[0].x, textCall(dc, "For each compartment").points[0].x);
  int y = -1;
  for (const Draw::RecordedCall& c : dc.callsOf(Call::Text)) {
    EXPECT_GE(c.points[0].y, y) << c.text;
    y = c.points[0].y;
  }
  // Four filled bullets, one for each conversion.
  const auto bullets = dc.callsOf(Call::Ellipse);
  ASSERT_EQ(bullets.size(), 4u);
  for (const auto& b : bullets)
    EXPECT_EQ(b.brush.style, Draw::BrushStyle::Solid);
  // Three empty lines before the closing advice.
  const int h = textCall(dc, "To be Checked carefully.").points[0].y - before.points[0].y;
  const int gap = textCall(dc, "Use save option in Vandrel Hull Input (edit section) to save permanently the data after conversion.").points[0].y -
                  textCall(dc, "Check carefully for stiffeners span reduction and bracket length.").points[0].y;
  EXPECT_EQ(gap, 4 * h);
}

TEST_F(ConversionReportPage, AnOldSectionOpenedAloudShowsThePage)
{
  FIke2::InstallConversionReportPage(PrintSettings{});
  struct Case
  {
    float version;
    bool quiet;
    bool shown;
  };
  for (const Case c : {Case{1.9971f, true, false}, Case{1.9972f, false, false}, Case{1.9971f, false, true}}) {
    if (FM_PrintScreen* window = FIke2::ConversionReportWindow())
      window->hide();
    SectionRecord section;
    bool quiet = c.quiet;
    FIke2::UpgradeSection(section, c.version, quiet);
    FM_PrintScreen* window = FIke2::ConversionReportWindow();
    EXPECT_EQ(window && window->isVisible(), c.shown) << c.version << (c.quiet ? " quiet" : " aloud");
  }
  FM_PrintScreen* window = FIke2::ConversionReportWindow();
  ASSERT_NE(window, nullptr);
  // The page shows dark text on white; with VH_DRAW_OUTPUT set to a
  // folder, the page is left there to be looked at.
  const QImage page = window->PIC_Print().image();
  if (const char* folder = std::getenv("VH_DRAW_OUTPUT"); folder && *folder)
  {
    page.save(QString(folder) + "/conversion-report.png");
    window->grab().save(QString(folder) + "/conversion-report-window.png");
  }
  int dark = 0;
  for (int y = 0; y < page.height(); ++y)
    for (int x = 0; x < page.width(); ++x)
      dark += qGray(page.pixel(x, y)) < 100;
  EXPECT_GT(dark, 1000);
  EXPECT_GT(countColour(page, page.rect(), Qt::white), page.width() * page.height() / 2);
}
} // namespace
