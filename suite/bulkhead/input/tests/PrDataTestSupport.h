#pragma once
// What the tests of the input report's chapters share: the example's
// arrangement (item 4 of the scratch database) given members, stiffeners
// with spans and brackets, strake bands and a ballast tank with free
// surfaces, so that every table has rows; a chapter printed as a PDF file
// and read back page by page; and a recording printer that tells where and
// in which font each text was drawn.

#include "FIke2.h"
#include "PainterSurface.h"
#include "PrintTarget.h"
#include "PrintUtilities.h"
#include "RecordingSurface.h"
#include "ReportPages.h"
#include "SeptinFixture.h"
#include "SettingsRecords.h"
#include "report/PrData.h"
#include "report/PrDataChapters.h"

#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace PrDataTest {

inline PrintSettings PageSettings()
{
  PrintSettings settings;
  settings.LeftMargin = 2.2f;
  settings.FootMargin = 1.0f;
  settings.BottomMargin = 2.0f;
  settings.FontSize = 10;
  settings.FontName = "Arial";
  settings.StartPage = 1;
  return settings;
}

inline ScantlingRecord Profile(std::int32_t type, float hweb, float tweb, float hflan = 0.0f, float tflan = 0.0f)
{
  ScantlingRecord s;
  s.Type = type;
  s.hweb = hweb;
  s.tweb = tweb;
  s.hflan = hflan;
  s.tflan = tflan;
  return s;
}

// One text drawn: where (cm), in which style and on which page (from 1).
struct Printed
{
  std::string text;
  double x = 0.0, y = 0.0;
  bool italic = false;
  int page = 0;
};

// A printer page (A4 at 100 pixels a centimetre, or shorter) that records
// what a chapter draws.
class RecordedPage
{
public:
  explicit RecordedPage(PrintSettings& settings, int heightPixels = 2970)
      : surface(std::make_unique<Draw::RecordingSurface>(2100, heightPixels, 254)),
        target(std::make_unique<PrintTarget>(*surface, "chapter"))
  {
    PrintUtilities::InitPage(*target, settings);
  }

  std::vector<Printed> printed() const
  {
    constexpr double UnitsPerCm = 10000.0;
    std::vector<Printed> out;
    int page = 0;
    for (const Draw::RecordedCall& call : surface->calls()) {
      if (call.call == Draw::Call::StartPage)
        ++page;
      else if (call.call == Draw::Call::Text && !call.text.empty())
        out.push_back({call.text, call.points[0].x / UnitsPerCm, call.points[0].y / UnitsPerCm, call.font.italic, page});
    }
    return out;
  }
  std::optional<Printed> find(const std::string& text) const
  {
    for (const Printed& p : printed())
      if (p.text == text)
        return p;
    return std::nullopt;
  }
  long count(const std::string& text) const
  {
    const std::vector<Printed> all = printed();
    return std::count_if(all.begin(), all.end(), [&](const Printed& p) { return p.text == text; });
  }
  // The texts on the line of `anchor` (same page, same y), left to right.
  std::vector<Printed> rowOf(const Printed& anchor) const
  {
    std::vector<Printed> row;
    for (const Printed& p : printed())
      if (p.page == anchor.page && std::fabs(p.y - anchor.y) < 1e-3)
        row.push_back(p);
    std::sort(row.begin(), row.end(), [](const Printed& a, const Printed& b) { return a.x < b.x; });
    return row;
  }
  std::vector<std::string> rowTexts(const Printed& anchor) const
  {
    std::vector<std::string> texts;
    for (const Printed& p : rowOf(anchor))
      texts.push_back(p.text);
    return texts;
  }
  int pages() const
  {
    int n = 0;
    for (const Draw::RecordedCall& call : surface->calls())
      n += call.call == Draw::Call::StartPage ? 1 : 0;
    return n;
  }
  double columnX(int column) const { return PrintUtilities::TabToX(*target, column); }
  double width(const std::string& text) const { return target->TextWidth(QString::fromStdString(text)); }

  std::unique_ptr<Draw::RecordingSurface> surface;
  std::unique_ptr<PrintTarget> target;
};

// The example's arrangement with something in every table.
class ChapterFixture : public SeptinFixture
{
protected:
  void SetUp() override
  {
    SeptinFixture::SetUp();
    ASSERT_GT(FIke2::ReadBha(database, 4, arrangement), 0.0f);
    ASSERT_GE(SuiteList::upperBound(arrangement.Bulkheads), 2);
    BulkheadRecord& first = bulkhead(1);
    BulkheadRecord& second = bulkhead(2);

    // Bulkhead 1: a vertical and a horizontal member; bulkhead 2 none.
    first.Members.assign(3, {});
    first.Members[1].HV = 1;
    first.Members[1].Pos = 4.25f;
    first.Members[2].HV = 0;
    first.Members[2].Pos = 7.5f;
    second.Members.clear();
    for (std::size_t b = 3; b < arrangement.Bulkheads.size(); ++b)
      arrangement.Bulkheads[b].Members.clear();

    // Bulkhead 1: vertical stiffeners, the first of two spans (the second
    // with its own T bar), the second of none; bulkhead 2: one horizontal
    // stiffener.
    first.HV = 1;
    first.Stiffeners.assign(3, {});
    SecondaryStiffRecord& s1 = first.Stiffeners[1];
    s1.Pos = 1.6f;
    s1.Material = 1;
    s1.Scant = Profile(2, 220.0f, 11.5f);
    s1.Spans.assign(3, {});
    s1.Spans[1].LowerBrackLen = 0.4f;
    s1.Spans[1].UpperBrackLen = 0.3f;
    s1.Spans[2].OwnScant = SuiteTrue;
    s1.Spans[2].Scant = Profile(4, 300.0f, 12.0f, 100.0f, 15.0f);
    s1.Spans[2].LowerBrackLen = 0.25f;
    s1.Spans[2].UpperBrackLen = 0.5f;
    s1.Brackets[1].Fixed = SuiteTrue;
    s1.Brackets[1].Enabled = SuiteTrue;
    s1.Brackets[1].Length = 0.45f;
    s1.Brackets[1].Scant = Profile(3, 250.0f, 10.0f, 90.0f, 12.0f);
    s1.Brackets[2].Fixed = SuiteFalse;
    s1.Brackets[2].Enabled = SuiteFalse;
    s1.Brackets[2].Length = 0.7f;
    s1.Brackets[2].Scant = Profile(1, 150.0f, 9.0f);
    SecondaryStiffRecord& s2 = first.Stiffeners[2];
    s2.Pos = 2.4f;
    s2.Material = 1;
    s2.Scant = Profile(6, 800.0f, 12.0f);
    second.HV = 0;
    second.Stiffeners.assign(2, {});
    second.Stiffeners[1].Pos = 3.1f;
    second.Stiffeners[1].Scant = Profile(0, 0.0f, 0.0f);
    for (std::size_t b = 3; b < arrangement.Bulkheads.size(); ++b)
      arrangement.Bulkheads[b].Stiffeners.clear();

    // Bulkhead 1: a band of two strakes and a band without strakes.
    first.Bands.assign(3, {});
    first.Bands[1].z = 2.0f;
    first.Bands[1].Strakes.assign(3, {});
    first.Bands[1].Strakes[1].y = 3.0f;
    first.Bands[1].Strakes[1].Th = 14.5f;
    first.Bands[1].Strakes[1].Material = 1;
    first.Bands[1].Strakes[2].y = 9.0f;
    first.Bands[1].Strakes[2].Th = 12.0f;
    first.Bands[1].Strakes[2].Material = 1;
    first.Bands[2].z = 6.0f;
    second.Bands.clear();
    for (std::size_t b = 3; b < arrangement.Bulkheads.size(); ++b)
      arrangement.Bulkheads[b].Bands.clear();

    // The forward compartment of bulkhead 2 is a ballast tank with three
    // free surfaces: an ordinary one, one of no length and an empty tank.
    CompartmentRecord& tank = second.Compartments[1];
    tank.Name = "WBT_1";
    tank.MainDest = 1;
    tank.Type = 1;
    tank.VcoG[2] = 18.5f;
    tank.VcoG[4] = 12.25f;
    tank.Levels.assign(4, {});
    tank.Levels[1] = {6.0f, 18.0f, 12.0f};
    tank.Levels[2] = {3.0f, 0.0f, 12.0f};
    tank.Levels[3] = {0.0f, 18.0f, 12.0f};
    for (std::size_t b = 1; b < arrangement.Bulkheads.size(); ++b)
      for (int side = 1; side <= 2; ++side)
        if (b != 2 || side != 1)
          arrangement.Bulkheads[b].Compartments[static_cast<std::size_t>(side)].Levels.clear();
  }

  BulkheadRecord& bulkhead(int b) { return arrangement.Bulkheads[static_cast<std::size_t>(b)]; }
  PrData::ReportContext context() { return {settings, arrangement, BhaProgram::state().Bsd}; }

  // The chapter printed on a PDF file of the temporary folder, read back:
  // the text of each page, laid out as printed.
  std::vector<QString> pdfPages(const std::string& fileName, const std::function<void(PrintTarget&, PrData::ReportContext&)>& chapter)
  {
    const std::filesystem::path path = std::filesystem::path(::testing::TempDir()) / fileName;
    std::filesystem::remove(path);
    {
      Draw::PdfSurface pdf(path.string());
      PrintTarget target{pdf, fileName};
      EXPECT_TRUE(target.documentStarted());
      if (target.documentStarted()) {
        PrintUtilities::InitPage(target, settings);
        PrData::ReportContext c = context();
        chapter(target, c);
        target.EndDoc();
      }
    }
    return ReportPages::Pdf(path.string());
  }

  // The chapter on a recording printer of the given page height.
  std::unique_ptr<RecordedPage> recorded(const std::function<void(PrintTarget&, PrData::ReportContext&)>& chapter, int heightPixels = 2970)
  {
    auto page = std::make_unique<RecordedPage>(settings, heightPixels);
    PrData::ReportContext c = context();
    chapter(*page->target, c);
    return page;
  }

  PrintSettings settings = PageSettings();
  BhaRecord arrangement;
};

// The lines of a page's text that hold every one of the words, in order.
inline QStringList LinesWith(const QString& page, const QStringList& words)
{
  QStringList found;
  for (const QString& line : page.split(QChar(u'\n'))) {
    qsizetype from = 0;
    bool all = true;
    for (const QString& word : words) {
      const qsizetype at = line.indexOf(word, from);
      if (at < 0) {
        all = false;
        break;
      }
      from = at + word.size();
    }
    if (all)
      found << line;
  }
  return found;
}

// The line's words, split at runs of blanks.
inline QStringList Words(const QString& line)
{
  return line.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
}
} // namespace PrDataTest
