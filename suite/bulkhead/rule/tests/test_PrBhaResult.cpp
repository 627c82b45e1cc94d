// The result report on a recording printer: its chapters, the frame around
// them, the strake and stiffener tables, the bulkheads chosen.
#include "CRuleKernel.h"
#include "FiBSD2000.h"
#include "Outils.h"
#include "PrBhaResultFixture.h"
#include "Vbrt.h"

#include <algorithm>
#include <cctype>
#include <map>

namespace {
using Pages = std::vector<std::vector<std::string>>;
// These titles mark where the parts of the report begin. pageOf gives the index of the page
// holding one, counted from 0, or -1 when no page has it. A page is the list of texts drawn on it.
constexpr const char* ReportTitle = "Bulkhead Arrangement Result data";
constexpr const char* StrakeTitle = "Local Rule Requirements - Strake - Normal Results";
constexpr const char* StiffenerTitle = "Local Rule Requirements - Ordinary Stiffeners";

// Any number outside the chapters, below as well as above, reads "Cancel".
TEST_F(PrBhaResultFixture, TheChaptersAreTheFrontPageStrakesAndStiffeners)
{
  using Septrule::PrintResult::GetChapters;
  EXPECT_EQ(GetChapters(0), "Front page");
  EXPECT_EQ(GetChapters(1), "Strakes");
  EXPECT_EQ(GetChapters(2), "Ordinary stiffeners");
  EXPECT_EQ(GetChapters(3), "Cancel");
  EXPECT_EQ(GetChapters(-1), "Cancel");
}

TEST_F(PrBhaResultFixture, NothingChosenPrintsNothingAndSaysSo)
{
  const Pages pages = print({});
  EXPECT_TRUE(all(pages).empty());
  // Asserted first, because back() on an empty list is undefined.
  ASSERT_FALSE(MHyperShared::mainWindow().Messages.empty());
  EXPECT_EQ(MHyperShared::mainWindow().Messages.back(), "Nothing to print !");
}

TEST_F(PrBhaResultFixture, TheFrontPageAloneIsOnePageWithoutHeaderOrTitle)
{
  const Pages pages = print({Septrule::PrintResult::ChapterFrontPage});
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_EQ(pageOf(pages, ReportTitle), -1);
  // rfind with start 0 can only match at the beginning, so this asks whether a text starts with
  // "Ship : ".
  for (const std::string& text : pages[0])
    EXPECT_EQ(text.rfind("Ship : ", 0), std::string::npos) << "no page header: " << text;
}

TEST_F(PrBhaResultFixture, TheResultChaptersFollowTheHeaderAndTitleAndTheStiffenersStartANewPage)
{
  const Pages pages = print({Septrule::PrintResult::ChapterStrakes, Septrule::PrintResult::ChapterStiffeners});
  ASSERT_GE(pages.size(), 2u);
  EXPECT_EQ(pageOf(pages, ReportTitle), 0);
  EXPECT_EQ(pageOf(pages, StrakeTitle), 0);
  const BsdRecord& ship = BhaProgram::state().Bsd;
  const std::string shipLine = "Ship : " + Outils::Trim(ship.Ident[1]) + " (" + Outils::Trim(ship.Ident[5]) + ")";
  EXPECT_TRUE(ReportPages::Has(pages[0], shipLine)) << "the page header comes first";
  const int stiffeners = pageOf(pages, StiffenerTitle);
  // A greater page index is what proves the new page; both chapters on one sheet would give equal
  // numbers.
  EXPECT_GT(stiffeners, pageOf(pages, StrakeTitle));
  EXPECT_TRUE(ReportPages::Has(pages[static_cast<std::size_t>(stiffeners)], shipLine)) << "every page has its header";
  // The ship's line repeats on the pages, but the report's title is printed once.
  EXPECT_EQ(ReportPages::Count(all(pages), ReportTitle), 1);
}

TEST_F(PrBhaResultFixture, WithTheFrontPageTheResultsBeginOnTheSecondPage)
{
  // 0 and 1 are the chapter numbers of the front page and the strakes. Page indices also start at
  // 0, so the 1 expected below is the second sheet.
  const Pages pages = print({0, 1});
  ASSERT_GE(pages.size(), 2u);
  EXPECT_EQ(pageOf(pages, ReportTitle), 1);
  EXPECT_EQ(pageOf(pages, StrakeTitle), 1);
}

TEST_F(PrBhaResultFixture, StrakesAreNumberedAcrossTheBandsWithTheResultsOfThatNumber)
{
  // Bulkhead 1 has one strake in each of its two bands: the second band's
  // strake is number 2 and shows strake result 2.
  Septrule::program().PrintChosen.assign(bha().Bulkheads.size(), false);
  // The choice is indexed by bulkhead number, so it is sized like Bulkheads with entry 0 unused.
  Septrule::program().PrintChosen[1] = true;
  // Values that differ between the two strakes, so that each figure found can be traced to one
  // result.
  BhaStrakeResult& second = results().Bulkheads[1].Strakes[2];
  second.TLoad = 12.34f;
  second.TMini = 9.87f;
  results().Bulkheads[1].Strakes[1].TLoad = 7.65f;
  const std::vector<std::string> texts = all(print({1}));
  EXPECT_TRUE(ReportPages::Has(texts, "1"));
  EXPECT_TRUE(ReportPages::Has(texts, "2"));
  EXPECT_TRUE(ReportPages::Has(texts, "12.34"));
  EXPECT_TRUE(ReportPages::Has(texts, "9.87"));
  EXPECT_TRUE(ReportPages::Has(texts, "7.65"));
  // Has compares whole texts: "12.34" contains a 3 but does not count as the text "3".
  EXPECT_FALSE(ReportPages::Has(texts, "3")) << "two strakes only";
  // The actual thickness comes from the arrangement, by band and position, whereas the result is
  // found by the running number. Both must meet in the same row.
  const BhaStrakeRecord& upper = bha().Bulkheads[1].Bands[2].Strakes[1];
  EXPECT_TRUE(ReportPages::Has(texts, Vbrt::format(upper.Th, "#0.00")));
}

TEST_F(PrBhaResultFixture, ARatioAboveOneIsMarkedAndOneIsNot)
{
  struct Case
  {
    float load, mini;
    long stars;
  };
  // Each of the two ratios earns its own star, so 1.5 with 2.0 gives two. 1.0001 is already marked
  // although it would round to 1.00, and exactly 1 is not.
  const Case cases[] = {{1.0f, 1.0f, 0}, {1.0001f, 1.0f, 1}, {1.0f, 1.0001f, 1}, {1.5f, 2.0f, 2}, {0.5f, 0.9f, 0}};
  Septrule::program().PrintChosen.assign(bha().Bulkheads.size(), false);
  Septrule::program().PrintChosen[2] = true;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.load) + " " + std::to_string(c.mini));
    // Strakes after the first get 0.5 for both ratios, so every star counted belongs to strake 1.
    for (std::size_t n = 1; n < results().Bulkheads[2].Strakes.size(); ++n) {
      results().Bulkheads[2].Strakes[n].TLoadRatio = n == 1 ? c.load : 0.5f;
      results().Bulkheads[2].Strakes[n].TMiniRatio = n == 1 ? c.mini : 0.5f;
    }
    EXPECT_EQ(ReportPages::Count(all(print({1})), "*"), c.stars);
  }
}

TEST_F(PrBhaResultFixture, TheGoverningLoadGivesTheCaseAndAStrakeWithoutOneLeavesItOut)
{
  Septrule::program().PrintChosen.assign(bha().Bulkheads.size(), false);
  Septrule::program().PrintChosen[1] = true;
  const BhaBulkheadResult& bulkhead = results().Bulkheads[1];
  const BhaStrakeResult& strake = bulkhead.Strakes[1];
  // The governing panel and its load are used as indices, and 0 means none, so both are asserted
  // before use.
  ASSERT_GT(strake.GovEpp, 0);
  const BhaEppResult& panel = strake.Epp[static_cast<std::size_t>(strake.GovEpp)];
  ASSERT_GT(panel.GovLoad, 0);
  const std::string caseText = Septrule::PrintResult::CaseText(bulkhead, panel.GovLoad);
  EXPECT_TRUE(ReportPages::Has(all(print({1})), caseText));
  // Cleared for every strake of the bulkhead, because any one left with a governing panel could
  // still print its case.
  for (BhaStrakeResult& s : results().Bulkheads[1].Strakes)
    s.GovEpp = 0;
  const std::vector<std::string> texts = all(print({1}));
  // Looks for the text of each load case, not just the one found before, so a wrong case printed
  // in its place would be caught too.
  for (std::size_t load = 1; load < bulkhead.LoadCases.size(); ++load)
    EXPECT_FALSE(ReportPages::Has(texts, Septrule::PrintResult::CaseText(bulkhead, static_cast<int>(load)))) << load;
}

TEST_F(PrBhaResultFixture, CaseTextIsTheLabelTrimmedAndTheLoadCaseName)
{
  BhaBulkheadResult bulkhead;
  bulkhead.LoadCases.resize(3);
  // One label is padded and one is not; both must come out with a single space before the case
  // name.
  bulkhead.LoadCases[1] = {3, 1, "LIQ 1   "};
  bulkhead.LoadCases[2] = {2, 0, "FLOOD 2"};
  using Septrule::PrintResult::CaseText;
  EXPECT_EQ(CaseText(bulkhead, 1), "LIQ 1 " + CRuleKernel::LoadCaseName(3, 1));
  EXPECT_EQ(CaseText(bulkhead, 2), "FLOOD 2 " + CRuleKernel::LoadCaseName(2, 0));
  // The list has three entries, so 0 and 3 are the nearest numbers outside the usable range 1 to
  // 2. Both give an empty text and not a read past the list.
  EXPECT_EQ(CaseText(bulkhead, 0), "");
  EXPECT_EQ(CaseText(bulkhead, 3), "") << "no load beyond the list";
}

TEST_F(PrBhaResultFixture, OnlyTheChosenBulkheadsAppearInEitherChapter)
{
  struct Case
  {
    const char* what;
    std::int32_t detail;
    std::vector<bool> chosen;
    std::vector<int> printed;
  };
  const int n = static_cast<int>(bha().Bulkheads.size()) - 1;
  ASSERT_EQ(n, 4);
  // Details 1 and 2 follow the choice, while detail 3 ignores it and prints all four bulkheads. In
  // the short choice of three entries only number 2 is set, and bulkheads 3 and 4, beyond its end,
  // count as not chosen.
  const Case cases[] = {
      {"the first and third", 2, {false, true, false, true, false}, {1, 3}},
      {"summary prints as normal", 1, {false, false, true, false, false}, {2}},
      {"a choice shorter than the arrangement", 2, {false, false, true}, {2}},
      {"none", 2, {false, false, false, false, false}, {}},
      {"detailed results: every bulkhead", 3, {}, {1, 2, 3, 4}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Septrule::program().PrintDetail = c.detail;
    Septrule::program().PrintChosen = c.chosen;
    const Pages pages = print({1, 2});
    const int stiffenerPage = pageOf(pages, StiffenerTitle);
    // Holds for the row with no bulkhead chosen as well: the chapter's title is printed even when
    // nothing follows for any bulkhead.
    ASSERT_GE(stiffenerPage, 0);
    for (int b = 1; b <= n; ++b) {
      const bool expected = std::find(c.printed.begin(), c.printed.end(), b) != c.printed.end();
      long inStrakes = 0, inStiffeners = 0;
      // Stiffeners start on a new page, so the page index alone tells which chapter a bulkhead's
      // title belongs to.
      for (std::size_t p = 0; p < pages.size(); ++p)
        (static_cast<int>(p) < stiffenerPage ? inStrakes : inStiffeners) += ReportPages::Count(pages[p], title(b));
      EXPECT_EQ(inStrakes > 0, expected) << "strakes, bulkhead " << b;
      EXPECT_EQ(inStiffeners > 0, expected) << "stiffeners, bulkhead " << b;
    }
  }
}

TEST_F(PrBhaResultFixture, SpansAreLabelledOnMultiSpanStiffenersAndAStiffenerNotCalculatedSaysSo)
{
  Septrule::program().PrintChosen.assign(bha().Bulkheads.size(), false);
  Septrule::program().PrintChosen[1] = true;
  std::vector<BhaStiffenerResult>& stiffeners = results().Bulkheads[1].Stiffeners;
  // Counts the stiffeners that should carry span labels: those with several spans that were
  // calculated.
  long multi = 0;
  for (std::size_t j = 1; j < stiffeners.size(); ++j)
    multi += stiffeners[j].MultiSpan && stiffeners[j].NotCalc < 1 ? 1 : 0;
  // Two of them lose their labels below, so there must be at least two.
  ASSERT_GT(multi, 1);
  std::vector<std::string> texts = all(print({2}));
  EXPECT_EQ(ReportPages::Count(texts, "Span 1"), multi);
  EXPECT_EQ(ReportPages::Count(texts, "stiff not calculated"), 0);

  // Each edit removes one stiffener from the count in its own way: number 3 prints a message
  // instead of its spans, number 4 prints its spans without labels. Hence multi - 2 for "Span 1"
  // and for "Span 2" alike.
  stiffeners[3].NotCalc = 1;
  stiffeners[4].MultiSpan = false;
  texts = all(print({2}));
  EXPECT_EQ(ReportPages::Count(texts, "Span 1"), multi - 2) << "neither the stiffener not calculated nor a single span is labelled";
  EXPECT_EQ(ReportPages::Count(texts, "Span 2"), multi - 2);
  EXPECT_EQ(ReportPages::Count(texts, "stiff not calculated"), 1);
}

TEST_F(PrBhaResultFixture, AStiffenerRowShowsItsMaterialAndProfile)
{
  Septrule::program().PrintChosen.assign(bha().Bulkheads.size(), false);
  Septrule::program().PrintChosen[1] = true;
  // The profile and material are read from the arrangement, the span length and required modulus
  // from the results; the row joins the two by stiffener number.
  SecondaryStiffRecord& stiffener = bha().Bulkheads[1].Stiffeners[1];
  stiffener.Scant.hweb = 321.5f;
  stiffener.Scant.tweb = 12.5f;
  const std::vector<std::string> texts = all(print({2}));
  EXPECT_TRUE(ReportPages::Has(texts, "321.5"));
  EXPECT_TRUE(ReportPages::Has(texts, "12.5"));
  EXPECT_TRUE(ReportPages::Has(texts, FiBSD2000::GetMaterialName(stiffener.Material, BhaProgram::state().Bsd)));
  const BhaSpanResult& span = results().Bulkheads[1].Stiffeners[1].Spans[1];
  EXPECT_TRUE(ReportPages::Has(texts, Vbrt::format(span.Span, "###0.000")));
  EXPECT_TRUE(ReportPages::Has(texts, Vbrt::format(span.WReq, "#0.00")));
}
} // namespace

namespace {
// Where the first text drawn of each of the given texts sits, in device units.
std::map<std::string, Draw::RecordedCall> firstCalls(const Draw::RecordingSurface& printer, const std::vector<std::string>& texts)
{
  // Only the first drawing of a text is kept, so headings repeated on later sheets do not replace
  // it. A text never drawn has no entry, and callers check count() before at().
  std::map<std::string, Draw::RecordedCall> found;
  for (const Draw::RecordedCall& call : printer.calls())
    if (call.call == Draw::Call::Text && std::find(texts.begin(), texts.end(), call.text) != texts.end() && !found.count(call.text))
      found[call.text] = call;
  return found;
}

TEST_F(PrBhaResultFixture, TheLinesOfAHeadingOrRowNeverPrintOverEachOther)
{
  Septrule::program().PrintChosen.assign(bha().Bulkheads.size(), false);
  Septrule::program().PrintChosen[1] = true;
  // Known figures make the row's texts easy to find, and the ratio of 1.5 is the one that puts a
  // star beside 9.87.
  BhaStrakeResult& strake = results().Bulkheads[1].Strakes[1];
  strake.TLoad = 12.34f;
  strake.TMini = 9.87f;
  strake.TLoadRatio = 0.5f;
  strake.TMiniRatio = 1.5f; // its mark printed first on the third line
  print({1, 2});
  // Pairs of texts printed one line apart, the second below the first.
  const std::vector<std::pair<std::string, std::string>> pairs = {
      {"tLoad", "tMini"}, {"12.34", "9.87"}, {"WNetActu.", "ANetActu."}, {"Moment", "Shear force"}, {"Span n°", "WNetActu."}};
  std::vector<std::string> texts;
  for (const auto& [upper, lower] : pairs) {
    texts.push_back(upper);
    texts.push_back(lower);
  }
  const std::map<std::string, Draw::RecordedCall> at = firstCalls(*printer, texts);
  // Device y grows down the sheet, so the lower text of a pair must have the greater y. Equal
  // values would mean two lines printed on top of each other.
  for (const auto& [upper, lower] : pairs) {
    ASSERT_TRUE(at.count(upper) && at.count(lower)) << upper << " / " << lower;
    EXPECT_GT(at.at(lower).points[0].y, at.at(upper).points[0].y) << lower << " below " << upper;
  }
  // Looked up on its own because it is compared for the same height, not for a lower one.
  const auto star = firstCalls(*printer, {"*"});
  ASSERT_TRUE(star.count("*"));
  EXPECT_EQ(star.at("*").points[0].y, at.at("9.87").points[0].y) << "the mark sits on the line of its thickness";
}
} // namespace

// The report of two bulkheads, each chapter alone and both, in several font
// sizes so that the page breaks fall at different rows: no sheet holds the
// table's head and a bulkhead's title without a row under them.
TEST_F(PrBhaResultFixture, NoSheetHoldsHeadingsAlone)
{
  const int n = static_cast<int>(bha().Bulkheads.size()) - 1;
  ASSERT_GE(n, 2);
  int sheets = 0;
  // Three pairs of bulkheads, three sets of chapters and seven font sizes make 3 x 3 x 7 = 63
  // reports.
  for (const std::vector<int>& pair : {std::vector<int>{1, 2}, std::vector<int>{3, 4}, std::vector<int>{1, 4}})
    for (const std::vector<int>& chapters : {std::vector<int>{1}, std::vector<int>{2}, std::vector<int>{1, 2}})
      for (std::int16_t size : {8, 10, 12, 14, 16, 18, 20}) {
        SCOPED_TRACE("bulkheads " + std::to_string(pair[0]) + ", " + std::to_string(pair[1]) + "; chapters " +
                     std::to_string(chapters.size()) + " from " + std::to_string(chapters.front()) + "; font " + std::to_string(size));
        Septrule::program().PrintChosen.assign(bha().Bulkheads.size(), false);
        for (int b : pair)
          Septrule::program().PrintChosen[static_cast<std::size_t>(b)] = true;
        // The size is read when the report is printed, so it is set before each print() call.
        settings.FontSize = size;
        const Pages pages = print(chapters);
        ASSERT_FALSE(pages.empty());
        // The sheet's header lines.
        std::vector<std::string> header;
        // Each line is copied, so cutting it at its first null character leaves the settings as
        // they are. Without the cut, the padding would keep it from matching the text on the
        // sheet.
        for (std::string line : {settings.HeaderLeft1, settings.HeaderLeft2, settings.HeaderLeft3, settings.HeaderRight1,
                                 settings.HeaderRight2, settings.HeaderRight3}) {
          line.erase(std::find(line.begin(), line.end(), '\0'), line.end());
          header.push_back(line);
        }
        for (std::size_t p = 0; p < pages.size(); ++p) {
          ++sheets;
          // A row: a figure with decimals, a stiffener not calculated, or
          // a bulkhead's "none" line.
          const bool row = std::any_of(pages[p].begin(), pages[p].end(), [&](const std::string& t) {
            // Header lines and page numbers stand on sheets without regard to rows, and one with a
            // point and a final digit would pass for a figure, so they are ruled out first.
            if (ReportPages::Has(header, t) || t.rfind("Page ", 0) == 0)
              return false;
            // A figure has a point and ends in a digit: "12.34" passes, while the heading
            // "ANetActu." ends in its point and does not. An empty text has no point, so back() is
            // never reached for it. The cast is needed because isdigit is undefined for negative
            // values, which the bytes of "°" can be.
            return t == "stiff not calculated" || t.rfind("none: ", 0) == 0 || (t.find('.') != std::string::npos && std::isdigit(static_cast<unsigned char>(t.back())));
          });
          // Joined only for the failure message, which then shows what the sheet held.
          std::string texts;
          for (const std::string& t : pages[p])
            texts += t + " | ";
          EXPECT_TRUE(row) << "sheet " << p + 1 << " of " << pages.size() << " holds headings alone: " << texts;
        }
      }
  // With 63 reports of at least one sheet each, a total above 63 proves that page breaks were
  // really tried; otherwise the check could pass without meeting one.
  EXPECT_GT(sheets, 63) << "some reports run over more than one sheet";
}
