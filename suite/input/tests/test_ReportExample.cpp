// The stiffener, zone and fatigue chapters of the example's item 1 printed
// to a PDF file and read back with pdftotext.

#include "PainterSurface.h"
#include "ReportPages.h"
#include "ReportStiffFixture.h"
#include "report/MPrintData.h"

#include <filesystem>

namespace KespInCore {
class ReportExample : public ReportStiffTest
{
protected:
  // The text of each page of the PDF file, empty pages counted.
  static std::vector<QString> pdfPages(const std::string& pdf) { return ReportPages::Pdf(pdf); }

  static int pageWith(const std::vector<QString>& pages, const QString& text)
  {
    for (std::size_t k = 0; k < pages.size(); ++k)
      if (pages[k].contains(text))
        return static_cast<int>(k);
    return -1;
  }
};

TEST_F(ReportExample, ItemOneChaptersToPdf)
{
  loadExample();
  const std::string pdf = (scratch / "input-data.pdf").string();
  {
    Draw::PdfSurface printer(pdf);
    PrintTarget target(printer, "Input data");
    ASSERT_TRUE(target.documentStarted());
    PrintUtilities::InitPage(target, mySettings);
    MPrintData::ReportContext c = context(Kespin::state().Section);
    MPrintData::PrintStiffLocation(target, c);
    MPrintData::PrintStiffScantling(target, c);
    MPrintData::PrintStiffBrackets(target, c);
    MPrintData::PrintTransStiffenings(target, c);
    MPrintData::PrintSpecialSpans(target, c);
    MPrintData::PrintDeckLoads(target, c);
    MPrintData::PrintFatigue(target, c);
    PrintUtilities::PrintPageFooter(target, mySettings);
    target.EndDoc();
  }
  const std::vector<QString> pages = pdfPages(pdf);
  ASSERT_GE(pages.size(), 6u);
  // Each chapter with a table on a page of its own, in order; an empty one
  // says so in one line on the sheet in hand, which the next one shares.
  const int location = pageWith(pages, "Stiffener Location");
  const int scantling = pageWith(pages, "Stiffener Scantling");
  const int brackets = pageWith(pages, "Stiffener Brackets");
  const int transverse = pageWith(pages, "Transverse Stiffening");
  const int spans = pageWith(pages, "Special Span Areas");
  const int deck = pageWith(pages, "Deck Load");
  EXPECT_EQ(location, 0) << "the first chapter on the first page, none left empty";
  EXPECT_GT(scantling, location);
  EXPECT_GT(brackets, scantling);
  EXPECT_GT(transverse, brackets);
  const SectionRecord& example = Kespin::state().Section;
  int spanCount = 0, deckCount = 0;
  for (std::int16_t i = 1; i <= SuiteList::upperBound(example.Panels); ++i) {
    spanCount += SuiteList::upperBound(example.Panels[static_cast<std::size_t>(i)].Spans);
    deckCount += SuiteList::upperBound(example.Panels[static_cast<std::size_t>(i)].DeckLoads);
  }
  ASSERT_EQ(spanCount, 0) << "the example has no special span area";
  ASSERT_EQ(deckCount, 0) << "nor deck loads";
  EXPECT_EQ(spans, transverse);
  EXPECT_EQ(deck, spans);
  EXPECT_TRUE(pages[static_cast<std::size_t>(spans)].contains("none: no special span area is defined"));
  EXPECT_TRUE(pages[static_cast<std::size_t>(deck)].contains("none: no deck load is defined"));
  // The fatigue chapter is either the table or says it has none.
  const SectionRecord& section = Kespin::state().Section;
  if (FIke2::CountFatigueStiffeners(section) > 0) {
    EXPECT_GE(pageWith(pages, "Relative Deflection Range"), deck);
    EXPECT_GE(pageWith(pages, "Fatigue connection types :"), deck);
    EXPECT_TRUE(pages.back().contains("Type: 13"));
  } else {
    EXPECT_GE(pageWith(pages, "none: no stiffener has fatigue data"), deck);
  }
  EXPECT_TRUE(pages[static_cast<std::size_t>(scantling)].contains("H1×E1 H2×E2 (mm)") ||
              pages[static_cast<std::size_t>(scantling)].contains("H ×E H ×E"));
  EXPECT_TRUE(pages[static_cast<std::size_t>(location)].contains("Direc-"));
  // Each page ends with its footer, counted on from the start page.
  EXPECT_TRUE(pages[0].contains("Page 2"));
  EXPECT_TRUE(pages[static_cast<std::size_t>(scantling)].contains("Page " + QString::number(scantling + 2)));
}
} // namespace KespInCore

namespace KespInCore {
TEST_F(ReportExample, KvbFatigueLegendToPdf)
{
  loadExample();
  SectionRecord section = Kespin::state().Section;
  // One stiffener of type 11 stored watertight.
  for (PanelRecord& panel : section.Panels)
    for (StiffGroupRecord& group : panel.Groups)
      for (StiffenerRecord& stiffener : group.Stiffeners)
        if (&stiffener != &group.Stiffeners[0] && !section.Panels.empty() && &panel == &section.Panels[1] && !stiffener.Fatigue) {
          stiffener.Fatigue = FatigueDataRecord{};
          stiffener.Fatigue->CoTyp = 11;
          stiffener.Fatigue->Watertight = SuiteTrue;
        }
  const std::string pdf = (scratch / "kvb.pdf").string();
  {
    Draw::PdfSurface printer(pdf);
    PrintTarget target(printer, "Input data");
    PrintUtilities::InitPage(target, mySettings);
    MPrintData::ReportContext c = context(section, true);
    MPrintData::PrintFatigue(target, c);
    PrintUtilities::PrintPageFooter(target, mySettings);
    target.EndDoc();
  }
  QString all;
  for (const QString& page : pdfPages(pdf))
    all += page;
  EXPECT_TRUE(all.contains("Type: 21"));
  EXPECT_TRUE(all.contains("Kgl = 1.05"));
  EXPECT_FALSE(all.contains("Kh = "));
}
} // namespace KespInCore
