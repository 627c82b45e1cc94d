// The input-data report's driver and page frame: chapter titles, the front
// page, header, report title and footers on the printer, the running page
// number, the drawing page, the preview's paging, and nothing printed when
// no chapter is chosen.

#include "FM_PrintScreen.h"
#include "Mgeneral.h"
#include "ReportFixture.h"
#include "SuiteProgram.h"
#include "report/ReportCommands.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>

#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace MPrintData;

// Numbers 0 to 14 have a title of their own; the first number past the end, 15, and the negative
// one both fall to "Cancel".
TEST(ReportChapterTitles, NumberedTitlesThenCancel)
{
  ensureApplication();
  const std::vector<std::pair<int, std::string>> cases = {
      {0, "Front page"},          {1, "Main Section Data"},     {2, "Panel Description"}, {3, "Nodes - Geometry"},
      {4, "Strakes"},             {5, "Stiffener Location"},    {6, "Stiffener Scantling"}, {7, "Compartments"},
      {8, "Risk of resonance"},   {9, "Transverse Stiffening"}, {10, "Special Span Areas"}, {11, "Deck Load"},
      {12, "Fatigue"},            {13, "Section Drawing"},      {14, "Stiffener Brackets"}, {15, "Cancel"},
      {-1, "Cancel"},
  };
  for (const auto& [i, title] : cases)
    EXPECT_EQ(ChapterTitle(i), title) << i;
}

// Stiffeners and compartments set two chapters each, the other listed kinds one, and the geometry
// kind none.
TEST(ReportViewData, ChapterFlagsFollowTheObjectKind)
{
  const std::vector<std::pair<std::int32_t, std::vector<int>>> cases = {
      {Kespin::KindPanels, {2}},       {Kespin::KindNodes, {3}},        {Kespin::KindStrakes, {4}},
      {Kespin::KindStiffeners, {5, 6}}, {Kespin::KindCompartments, {7, 8}}, {Kespin::KindTransverse, {9}},
      {Kespin::KindSpecialSpans, {10}}, {Kespin::KindDeckLoads, {11}},  {Kespin::KindFatigue, {12}},
      {Kespin::KindGeometry, {}},
  };
  for (const auto& [kind, chapters] : cases) {
    const std::vector<std::int16_t> flags = ReportCommands::ViewDataFlags(kind);
    // With 13 flags the last index is 12, so the drawing (13) and bracket (14) chapters have no
    // flag here. The report has to cope with an array that short, which a case of the section
    // drawing test below covers.
    ASSERT_EQ(flags.size(), 13u) << "flags 0 to 12 only";
    std::vector<int> set;
    for (std::size_t k = 0; k < flags.size(); ++k)
      if (flags[k] != 0)
        set.push_back(static_cast<int>(k));
    EXPECT_EQ(set, chapters) << "kind " << kind;
  }
}

namespace {
// Each test starts from a freshly loaded example, so changes to the section in one test do not
// reach the next.
class ReportDriver : public ReportTest
{
protected:
  void SetUp() override { loadExample(); }
};
} // namespace

// The message must appear exactly once, and the page number must stay at 1, because a number is
// used up only by a footer.
TEST_F(ReportDriver, NothingChosenPrintsNothingAndSaysSo)
{
  choose({});
  printRecorded();
  EXPECT_TRUE(myPrinter.texts().empty());
  ASSERT_EQ(prompts.messages.size(), 1u);
  EXPECT_EQ(prompts.messages[0].text, "Nothing to print !");
  EXPECT_EQ(mySettings.StartPage, 1) << "no footer, no page counted";
}

TEST_F(ReportDriver, FrontPageAloneHasNoHeaderNoFooterNoSecondPage)
{
  choose({ChapterFrontPage});
  // A start other than the default 1 shows whether the number is left alone or merely set back.
  mySettings.StartPage = 4;
  const std::string pdf = printPdf();
  EXPECT_EQ(pdfPageCount(pdf), 1);
  const std::vector<QString> text = pdfPages(pdf);
  ASSERT_EQ(text.size(), 1u);
  EXPECT_TRUE(text[0].contains("User : A. Engineer"));
  EXPECT_FALSE(text[0].contains("Page "));
  EXPECT_FALSE(text[0].contains("VANDREL HULL Input Data"));
  EXPECT_EQ(mySettings.StartPage, 4);
}

// The number is raised before a footer prints it. From 4, the first chapter page shows "Page 5"
// and the next "Page 6"; the front page uses no number. With three pages in all, 4 + 3 - 1 = 6
// stays in the settings.
TEST_F(ReportDriver, FrontPageThenChaptersWithHeadersAndFootersCountedOn)
{
  choose({ChapterFrontPage, ChapterMainData, ChapterPanels, ChapterNodes, ChapterStrakes});
  mySettings.StartPage = 4;
  const std::string pdf = printPdf();
  const std::vector<QString> text = pdfPages(pdf);
  const int count = pdfPageCount(pdf);
  ASSERT_GE(count, 3) << "front page and the chapters of the example over at least two pages";
  // The page texts are indexed by page number below, so both ways of counting the pages have to
  // agree first.
  ASSERT_EQ(static_cast<int>(text.size()), count);
  EXPECT_FALSE(text[0].contains("Page ")) << "the front page has no footer";
  EXPECT_FALSE(text[0].contains("Section : "));
  EXPECT_TRUE(text[1].contains("VANDREL HULL Input Data")) << "report title on the first chapter page";
  EXPECT_TRUE(text[1].contains("Main Section Data"));
  for (int p = 1; p < count; ++p) {
    const QString& page = text[static_cast<std::size_t>(p)];
    EXPECT_TRUE(page.contains("KespIn2000")) << "header line 1 on page " << p;
    EXPECT_TRUE(page.contains("Section : ")) << "header line 2 on page " << p;
    EXPECT_TRUE(page.contains("File : ")) << "header line 3 on page " << p;
    EXPECT_TRUE(page.contains(QString("Page %1").arg(4 + p))) << "footer of page " << p;
    // The report title belongs to the first chapter page only; the header lines are on every page
    // after the front page.
    EXPECT_EQ(page.count("VANDREL HULL Input Data"), p == 1 ? 1 : 0);
  }
  // How many pages the chapters take depends on the font's metrics.
  QString all;
  // The chapter pages are joined and searched as one text, so the test does not depend on where a
  // page break falls. The front page is left out.
  for (int p = 1; p < count; ++p)
    all += text[static_cast<std::size_t>(p)];
  for (const char* title : {"Panel Description", "Nodes - Geometry", "Strakes"})
    EXPECT_TRUE(all.contains(title)) << title;
  EXPECT_EQ(mySettings.StartPage, 4 + count - 1) << "the last footer's number is kept for the next report";
}

// The chapters are ticked out of order; the driver follows the chapter numbers, not the order of
// the choice.
TEST_F(ReportDriver, ChaptersPrintInTheirOrder)
{
  choose({ChapterStrakes, ChapterMainData, ChapterNodes, ChapterPanels});
  printRecorded();
  std::vector<std::string> titles;
  // Keeps only texts that equal a chapter title, in the order they were printed, so a repeated
  // title would show up as an extra entry.
  for (const std::string& text : myPrinter.texts())
    for (int i = ChapterMainData; i <= ChapterStrakes; ++i)
      if (text == ChapterTitle(i))
        titles.push_back(text);
  EXPECT_EQ(titles, (std::vector<std::string>{"Main Section Data", "Panel Description", "Nodes - Geometry", "Strakes"}));
}

TEST_F(ReportDriver, SectionDrawingPrintsOnceWhetherFatigueOrDrawingIsTicked)
{
  const std::string kindName = Mgeneral::ObjectKindName(Kespin::state().ObjectKind);
  struct Case
  {
    std::vector<int> chapters;
    // The highest index of the flag array, not the number of flags: 12 makes an array of 13, in
    // which the section drawing's flag 13 does not exist.
    int last;
    long drawings;
  };
  const Case cases[] = {
      {{ChapterFatigue}, ChapterStiffBrackets, 1},
      {{ChapterSectionDrawing}, ChapterStiffBrackets, 1},
      {{ChapterFatigue, ChapterSectionDrawing}, ChapterStiffBrackets, 1},
      {{ChapterFatigue}, ChapterFatigue, 1}, // a flag array ending at 12
      {{ChapterPanels}, ChapterStiffBrackets, 0},
  };
  for (const Case& c : cases) {
    Draw::RecordingSurface printer{2100, 2970, 254};
    // Rebuilds the array for each case, which also clears the flags of the case before.
    mySettings.PrintItems.assign(static_cast<std::size_t>(c.last) + 1, 0);
    for (int k : c.chapters)
      mySettings.PrintItems[static_cast<std::size_t>(k)] = SuiteTrue;
    {
      // The target draws on the surface and so must end before it. The inner block closes the
      // target before the recorded texts are read.
      PrintTarget target(printer, "test");
      MPrintData::ReportContext context = this->context();
      PrintInputData(target, context);
    }
    // The object kind's name is the text that marks a section drawing, so counting it counts the
    // drawings.
    EXPECT_EQ(count(printer.texts(), kindName), c.drawings) << c.chapters.front() << " of " << c.last;
  }
}

// The bracket table follows the scantling table, or stands alone when only
// "Stiffener Brackets" is ticked; it prints once either way.
TEST_F(ReportDriver, TheBracketTablePrintsOnceAfterTheScantlingOrAlone)
{
  struct Case
  {
    std::vector<int> chapters;
    long scantlings, brackets;
  };
  const Case cases[] = {
      {{ChapterStiffScantling}, 1, 1},
      {{ChapterStiffBrackets}, 0, 1},
      {{ChapterStiffScantling, ChapterStiffBrackets}, 1, 1},
      {{ChapterPanels}, 0, 0},
  };
  for (const Case& c : cases) {
    // A fresh surface for each case, so that the counts below do not add up over the cases.
    Draw::RecordingSurface printer{2100, 2970, 254};
    mySettings.PrintItems.assign(static_cast<std::size_t>(ChapterStiffBrackets) + 1, 0);
    for (int k : c.chapters)
      mySettings.PrintItems[static_cast<std::size_t>(k)] = SuiteTrue;
    {
      PrintTarget target(printer, "test");
      MPrintData::ReportContext context = this->context();
      PrintInputData(target, context);
    }
    EXPECT_EQ(count(printer.texts(), ChapterTitle(ChapterStiffScantling)), c.scantlings) << c.chapters.back();
    EXPECT_EQ(count(printer.texts(), ChapterTitle(ChapterStiffBrackets)), c.brackets) << c.chapters.back();
  }
}

TEST_F(ReportDriver, DrawingPageLeavesTheProgramsSectionAlone)
{
  Kespin::State& s = Kespin::state();
  // Panel 2 is made current so that a drawing which moved the current panel and left it elsewhere
  // would fail the comparison.
  s.Section.CurPanel = 2;
  const SectionRecord before = s.Section;
  choose({ChapterSectionDrawing});
  printRecorded();
  EXPECT_EQ(s.Section, before);
  // The nodes are drawn as small boxes, the panels with their numbers.
  EXPECT_FALSE(myPrinter.callsOf(Draw::Call::Rectangle).empty());
  EXPECT_TRUE(has(myPrinter.texts(), "17"));
}

// The preview holds the call until it is closed, so a timer plays the user. Button 0 goes back, 1
// goes forward and 2 closes. The script 1, 0, 1 visits pages 0, 1, 0, 1; after that the timer goes
// on to the last page and closes there.
TEST_F(ReportDriver, PreviewPagesBackAndForthThenCloses)
{
  choose({ChapterMainData, ChapterPanels, ChapterNodes, ChapterStrakes});
  const std::unique_ptr<FM_PrintScreen> window = PrintUtilities::MakePreviewWindow("Data");
  window->resize(700, 500);
  window->show();
  PrintTarget preview(*window);
  struct Seen
  {
    int page;
    bool previous;
    int last;
  };
  std::vector<Seen> seen;
  // Forward one page, back one, then forward to the end, and close there.
  std::vector<int> script = {1, 0, 1, 1};
  QTimer timer;
  QObject::connect(&timer, &QTimer::timeout, [&] {
    // The preview awaits a click only while the busy flag is set. Ticks outside that time neither
    // record a page nor press a button.
    if (SuiteProgram::state().Busy == 0)
      return;
    const PrintUtilities::State& paging = PrintUtilities::state();
    seen.push_back({paging.PreviewPage, window->BT_Print(0).isEnabled(), paging.PreviewLastPage});
    int button = 1;
    if (!script.empty()) {
      button = script.front();
      script.erase(script.begin());
    }
    // The last page is negative until it is known, so the sign is tested before the two are
    // compared. Reaching it overrides the script.
    if (paging.PreviewLastPage >= 0 && paging.PreviewPage == paging.PreviewLastPage)
      button = 2;
    // Closes the window after 50 looks, so that a preview that never reaches its end fails the
    // test instead of hanging it.
    if (seen.size() > 50)
      button = 2;
    QTest::mouseClick(&window->BT_Print(button), Qt::LeftButton);
  });
  // Has to run before the report starts, because PrintInputData returns only after the window is
  // closed.
  timer.start(1);
  MPrintData::ReportContext c = context();
  PrintInputData(preview, c);
  timer.stop();
  ASSERT_GE(seen.size(), 4u);
  EXPECT_EQ(seen[0].page, 0);
  EXPECT_FALSE(seen[0].previous);
  EXPECT_EQ(seen[1].page, 1);
  EXPECT_TRUE(seen[1].previous);
  EXPECT_EQ(seen[2].page, 0) << "back one stored page";
  EXPECT_EQ(seen[3].page, 1) << "forward again to the stored page";
  // The back button is enabled exactly when there is a page before the current one.
  for (const Seen& each : seen)
    EXPECT_EQ(each.previous, each.page > 0);
  EXPECT_EQ(seen.back().page, seen.back().last) << "closed on the last page";
  // Pages count from 0, so a last page of 2 means three stored pages.
  EXPECT_EQ(static_cast<int>(preview.PIC_Store().size()), seen.back().last + 1);
  EXPECT_FALSE(window->isVisible());
  EXPECT_EQ(mySettings.StartPage, 1) << "the preview has no footers";
}

TEST_F(ReportDriver, DrawingSharesThePageOnlyRightAfterTheHeader)
{
  const std::string kindName = Mgeneral::ObjectKindName(Kespin::state().ObjectKind);
  struct Case
  {
    std::vector<int> chapters;
    std::size_t pages;
    std::size_t drawingPage;
  };
  const Case cases[] = {
      {{ChapterSectionDrawing}, 1, 0},                // just below the header
      {{ChapterPanels, ChapterSectionDrawing}, 2, 1}, // below a table: a page of its own
  };
  for (const Case& c : cases) {
    Draw::RecordingSurface printer{2100, 2970, 254};
    mySettings.StartPage = 1;
    mySettings.PrintItems.assign(ChapterStiffBrackets + 1, 0);
    for (int k : c.chapters)
      mySettings.PrintItems[static_cast<std::size_t>(k)] = SuiteTrue;
    {
      PrintTarget target(printer, "test");
      MPrintData::ReportContext context = this->context();
      PrintInputData(target, context);
    }
    std::vector<std::vector<std::string>> texts;
    // Splits the recorded calls into pages: each StartPage opens a new list and the texts after it
    // go there. A text before the first StartPage would have no page and is dropped.
    for (const Draw::RecordedCall& call : printer.calls()) {
      if (call.call == Draw::Call::StartPage)
        texts.emplace_back();
      else if (call.call == Draw::Call::Text && !texts.empty())
        texts.back().push_back(call.text);
    }
    ASSERT_EQ(texts.size(), c.pages) << c.chapters.size() << " chapters";
    EXPECT_TRUE(has(texts[c.drawingPage], kindName));
    // The count starts at 1 and is raised before it prints, so one page ends with "Page 2" and two
    // pages with "Page 3".
    EXPECT_EQ(count(texts.back(), "Page " + std::to_string(1 + c.pages)), 1) << "the footer of the last page, counted on from 1";
  }
}

namespace {
// A recorded call's point in device pixels, through the mapping it was
// drawn with.
double deviceY(const Draw::RecordedCall& call, int y)
{
  const Draw::Mapping& m = call.mapping;
  // Text mode has no scale, only the two origins. A zero window extent is treated the same way, as
  // the formula below divides by it.
  if (m.mode == Draw::MapMode::Text || m.windowExt.cy == 0)
    return y - m.windowOrg.y + m.viewportOrg.y;
  // With origins 0 and 10, a window extent of 100 and a viewport extent of 200, y = 50 gives 50 *
  // 200 / 100 + 10 = 110. The cast to double keeps the fraction that integer division would drop.
  return (y - m.windowOrg.y) * double(m.viewportExt.cy) / m.windowExt.cy + m.viewportOrg.y;
}

// Rectangles are not counted, so the node boxes play no part in finding the drawing's top.
bool isDrawing(Draw::Call call)
{
  return call == Draw::Call::Line || call == Draw::Call::Polyline || call == Draw::Call::Polygon;
}
} // namespace

// Print Data with every chapter, on the example's items: no sheet holds
// headings alone (an empty table says "none" in one line on a sheet it
// shares), and on the drawing's page every text printed before the drawing
// (header, titles, what a chapter left there) stands above it.
TEST_F(ReportDriver, EveryChapterNoSheetOfHeadingsAloneNoTextOverTheDrawing)
{
  for (int item : {1, 2}) {
    SCOPED_TRACE("item " + std::to_string(item));
    Kespin::State& s = Kespin::state();
    bool quiet = true;
    // A result above 0 means the section was read. It replaces the program's section, so the
    // derived values are recomputed before printing.
    ASSERT_GT(FIke2::ReadSection(s.DatabasePath, item, s.Section, true, quiet), 0.0f);
    s.ItemNumber = item;
    Mkespin::RecomputeAndRefresh();
    Draw::RecordingSurface printer{2100, 2970, 254};
    mySettings.StartPage = 1;
    std::vector<int> all;
    for (int k = ChapterMainData; k <= ChapterStiffBrackets; ++k)
      all.push_back(k);
    mySettings.PrintItems.assign(ChapterStiffBrackets + 1, SuiteTrue);
    // Without the front page the first sheet is a chapter page, and its header can be taken as the
    // pattern below.
    mySettings.PrintItems[ChapterFrontPage] = 0;
    {
      PrintTarget target(printer, "test");
      MPrintData::ReportContext c = context();
      PrintInputData(target, c);
    }
    // The pages: their texts, and for the drawing page the band of the
    // texts drawn before the drawing and the drawing's top.
    struct Page
    {
      std::vector<std::string> texts;
      bool drawing = false;
      std::optional<Draw::Mapping> report; // the report's own mapping, its header's
      // The starting values are neutral for max and min: no text yet, and no drawing yet.
      double textsBottom = 0.0, drawingTop = 1e9;
    };
    std::vector<Page> pages;
    for (const Draw::RecordedCall& call : printer.calls()) {
      if (call.call == Draw::Call::StartPage) {
        pages.emplace_back();
        continue;
      }
      if (pages.empty())
        continue;
      Page& page = pages.back();
      if (call.call == Draw::Call::Text && !call.points.empty()) {
        page.texts.push_back(call.text);
        // The first text on a page belongs to the header, so its mapping is taken as the report's
        // own.
        if (!page.report)
          page.report = call.mapping;
        // The report's texts, drawn with its centimetre mapping, before
        // the drawing starts; their top left corner and the font's height.
        if (!page.drawing && call.mapping == page.report) {
          const double top = deviceY(call, call.points[0].y);
          // A font height may be negative and the mapping may turn the y axis over. The inner abs
          // covers the first and fabs the second, so the height comes out positive either way.
          const double height = std::fabs(deviceY(call, call.points[0].y + std::abs(call.font.height)) - top);
          page.textsBottom = std::max(page.textsBottom, top + height);
        }
      } else if (isDrawing(call.call) && page.report && !(call.mapping == *page.report)) {
        page.drawing = true;
        for (const Draw::Point& p : call.points)
          page.drawingTop = std::min(page.drawingTop, deviceY(call, p.y));
      }
    }
    ASSERT_GE(pages.size(), 3u);
    // The header is three lines, printed first on the page, so the first three texts are the
    // pattern for every sheet.
    const std::vector<std::string> header(pages[0].texts.begin(), pages[0].texts.begin() + 3);
    int drawingPages = 0;
    for (std::size_t p = 0; p < pages.size(); ++p) {
      const Page& page = pages[p];
      if (page.drawing) {
        ++drawingPages;
        EXPECT_LT(page.textsBottom, page.drawingTop) << "page " << p + 1 << ": a text over the drawing";
        continue;
      }
      // A line of the table or a "none" line: some text holds a digit
      // other than the header's and footer's.
      const bool content = std::any_of(page.texts.begin(), page.texts.end(), [&](const std::string& t) {
        // Header and footer are set aside first, because their digits, as in "Page 5", would make
        // a sheet of headings look filled.
        if (std::find(header.begin(), header.end(), t) != header.end() || t.rfind("Page ", 0) == 0)
          return false;
        // isdigit needs a value in the range of unsigned char; a byte of a non-ASCII character
        // such as the dash can be negative as a plain char.
        return t.rfind("none: ", 0) == 0 || std::any_of(t.begin(), t.end(), [](char ch) { return std::isdigit(static_cast<unsigned char>(ch)); });
      });
      EXPECT_TRUE(content) << "page " << p + 1 << " holds headings alone";
    }
    // Both the fatigue and the drawing chapter are ticked, and either one asks for the drawing,
    // yet it comes once.
    EXPECT_EQ(drawingPages, 1);
  }
}
