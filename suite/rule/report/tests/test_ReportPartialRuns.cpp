// The whole result report after runs of part of the calculations, set
// against the report of the complete run of the same section: every printed
// line either holds figures the complete run prints on its line, or is
// marked not computed. And the stiffener chapter of panels without
// stiffeners stays inside its page frames.

#include "CManagerCorroded.h"
#include "CManagerGeneral.h"
#include "CStresses.h"
#include "OffscreenApplication.h"
#include "PrintLocalCriteria.h"
#include "PrintManagerResult.h"
#include "PrintTarget.h"
#include "PrintTransverse.h"
#include "PrintUtilities.h"
#include "RecordingSurface.h"
#include "ReportPages.h"
#include "ReportTestSupport.h"
#include "ReportFormat.h"
#include "RunFixtures.h"
#include "SuiteProgram.h"

#include <QRegularExpression>
#include <QString>
#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <sstream>

using namespace PrintManagerResult;

namespace {
constexpr double PartialUnits = 254.0 / 2.54; // recorder pixels per cm

// One printed line: its texts left to right, those that are figures apart.
struct PartialLine
{
  int page = 0;
  std::string key;                  // the texts that are not figures, in order
  std::vector<std::string> figures; // the figures, in order
  bool marked = false;              // says "N.C." or "not computed"
  std::string whole;
};

// A figure as the report prints it: digits with blanks between the
// thousands, a sign, a decimal point; leaders of dots are not part of it.
bool partialIsFigure(const std::string& text, std::string& figure)
{
  QString t = QString::fromStdString(text).trimmed();
  while (t.startsWith(u'.') && t.size() > 1 && (t[1] == u'.' || t[1] == u' '))
    t = t.mid(1).trimmed();
  t.remove(u' ');
  static const QRegularExpression number(QStringLiteral("^[-+]?(\\d+\\.?\\d*|\\.\\d+)$"));
  if (!number.match(t).hasMatch())
    return false;
  figure = t.toStdString();
  return true;
}

std::vector<PartialLine> partialLinesOf(const Draw::RecordingSurface& page)
{
  std::vector<ReportPages::PlacedText> texts = ReportPages::Placed(page, PartialUnits);
  std::stable_sort(texts.begin(), texts.end(), [](const auto& a, const auto& b) {
    if (a.page != b.page)
      return a.page < b.page;
    if (std::fabs(a.y - b.y) > 0.05)
      return a.y < b.y;
    return a.x < b.x;
  });
  std::vector<PartialLine> lines;
  double y = -1.0;
  int pageNo = 0;
  for (const ReportPages::PlacedText& t : texts) {
    const std::string trimmed = QString::fromStdString(t.text).trimmed().toStdString();
    if (trimmed.empty())
      continue;
    if (lines.empty() || t.page != pageNo || std::fabs(t.y - y) > 0.05) {
      lines.emplace_back();
      lines.back().page = t.page;
      pageNo = t.page;
      y = t.y;
    }
    PartialLine& line = lines.back();
    line.whole += trimmed + " | ";
    std::string figure;
    if (partialIsFigure(trimmed, figure)) {
      line.figures.push_back(figure);
    } else if (trimmed.find_first_not_of(". ") != std::string::npos && trimmed != "*") {
      // A ratio's mark ("*") is no text of the line: a line without it
      // stands beside the same line of the complete run with it.
      line.key += trimmed + " | ";
      if (trimmed.find("N.C.") != std::string::npos || trimmed.find("not computed") != std::string::npos)
        line.marked = true;
    }
  }
  // A line is known by its texts under the last line of texts alone (a
  // title or a heading): rows of figures alone are told apart by the table
  // they stand in.
  // The chapter too: the panels' titles stand in several chapters.
  static const std::vector<std::string> chapters = {
      "Cross Section Characteristics", "Gross scantling", "Net scantling", "Hull Girder Loads", "Section moduli and Inertia", "Local Rule Requirements",
      "Motions and Accelerations",     "Ultimate strength", "Renewal Thickness"};
  std::string chapter, heading;
  for (PartialLine& line : lines) {
    for (const std::string& title : chapters)
      if (line.key.find(title) != std::string::npos)
        chapter = line.key;
    if (!line.key.empty() && line.figures.empty() && !line.marked && line.key.rfind("Page ", 0) != 0)
      heading = line.key;
    line.key = chapter + " || " + heading + " || " + line.key;
  }
  return lines;
}

std::vector<std::int16_t> partialEveryPart()
{
  return std::vector<std::int16_t>(PartCount, SuiteTrue);
}

class ReportPartialRuns : public RuleRunTest
{
protected:
  void SetUp() override
  {
    ensureApplication();
    RuleRunTest::SetUp();
    SuiteProgram::state().Title = "VANDREL HULL Rule";
  }

  // The report of every part the run computed, every panel in detail.
  std::vector<PartialLine> report()
  {
    PrintSettings settings = ReportTestSupport::PageSettings();
    settings.PrintItems = partialEveryPart();
    DropPartsNotComputed(settings.PrintItems, globals.Run.Options);
    Draw::RecordingSurface page{2100, 2970, 254};
    {
      PrintTarget target{page, "report"};
      const ReportInputs inputs{globals.UltOptions, ReportPanelChoice{3, {}}, QImage(), "/ships/bc.ke2"};
      PrintReport(target, settings, globals.Section, globals.Bsd, globals.Run, globals.UltResult, inputs);
    }
    return partialLinesOf(page);
  }

  // The lines of a partial run's report against the complete run's, by
  // their keys: a line with figures that no line of the complete run of
  // the same key holds, and no mark, is a fault.
  static void expectMarkedWhereTheyDiffer(const std::map<std::string, std::vector<const PartialLine*>>& byKey, const std::vector<PartialLine>& partial)
  {
    int compared = 0, failures = 0;
    for (const PartialLine& line : partial) {
      if (line.marked || line.figures.empty())
        continue;
      const auto found = byKey.find(line.key);
      if (found == byKey.end())
        continue;
      ++compared;
      // Every figure of the line stands on a line of the complete run of
      // the same table and texts (the elements of a table print alike); a
      // cell left blank claims nothing.
      const auto holds = [&line](const PartialLine* other) {
        std::vector<std::string> rest = other->figures;
        for (const std::string& figure : line.figures) {
          const auto at = std::find(rest.begin(), rest.end(), figure);
          if (at == rest.end())
            return false;
          rest.erase(at);
        }
        return true;
      };
      if (std::none_of(found->second.begin(), found->second.end(), holds) && ++failures <= 10)
        ADD_FAILURE() << "unmarked figures on page " << line.page << " (" << line.key << "): " << line.whole << "\n  complete run: " << found->second.front()->whole;
    }
    EXPECT_EQ(failures, 0);
    EXPECT_GT(compared, 0);
  }

  std::vector<PartialLine> reportAfter(std::initializer_list<int> flags, const std::string& database = exampleDatabase())
  {
    load(database, 1);
    choose(flags);
    KespRule::CManagerGeneral::Run(globals);
    return report();
  }
};

// A figure that differs from the complete run's and stands unmarked would
// read as a result: a 0 or the rule's floor where nothing was computed.
// Each option alone (with what the run dialog ties to it), and runs that
// leave the section without hull girder stress.
TEST_F(ReportPartialRuns, NoFigureDiffersFromTheCompleteRunUnmarked)
{
  // The example's bulk carrier and a container ship typed from nothing,
  // whose plating without stiffeners and walls without pressure the
  // example has not.
  for (const std::string& database : {exampleDatabase(), containerShipDatabase()}) {
    SCOPED_TRACE(database);
    const std::vector<PartialLine> complete = reportAfter({1, 2, 3, 4, 5, 6, 7, 8, 9}, database);
    std::map<std::string, std::vector<const PartialLine*>> byKey;
    for (const PartialLine& line : complete)
      byKey[line.key].push_back(&line);
    ASSERT_GT(complete.size(), 300u);

    const std::vector<std::vector<int>> runs = {
        {1},    {1, 2},    {1, 2, 3},       {1, 2, 4}, {1, 2, 5}, {6}, {1, 2, 7}, {1, 2, 5, 8}, {1, 2, 9},
        // No hull girder stress: the geometry or the loads not computed.
        {3},    {5},       {7},             {1, 5},    {1, 3, 5, 7, 8},
    };
    for (const std::vector<int>& flags : runs) {
      std::ostringstream name;
      for (int f : flags)
        name << f << " ";
      SCOPED_TRACE("flags " + name.str());
      load(database, 1);
      globals.Run.Options.RunFlags = {};
      for (int f : flags)
        globals.Run.Options.RunFlags[static_cast<std::size_t>(f)] = true;
      KespRule::CManagerGeneral::Run(globals);
      expectMarkedWhereTheyDiffer(byKey, report());
    }
  }
}

// Panels without stiffeners print their titles in the stiffener chapter
// (when chosen): however many stand in a row, each lies inside its page,
// above the footer.
TEST_F(ReportPartialRuns, PanelTitlesWithoutStiffenersStayAboveTheFooter)
{
  load(1);
  // Every panel after the first without stiffeners: no later panel asks
  // for a new page, and the titles follow one another.
  const int panels = globals.Section.NPanels;
  ASSERT_GT(panels, 10);
  for (int p = 2; p <= panels; ++p) {
    PanelRecord& panel = globals.Section.Panels[static_cast<std::size_t>(p)];
    panel.Nstigr = 0;
    panel.Groups.resize(1);
  }
  choose({1, 2, 5, 6});
  KespRule::CManagerGeneral::Run(globals);

  PrintSettings settings = ReportTestSupport::PageSettings();
  settings.PrintItems = std::vector<std::int16_t>(PartCount, SuiteFalse);
  settings.PrintItems[PartLongitudinals] = settings.PrintItems[PartTransverse] = SuiteTrue;
  ReportPanelChoice every{2, std::vector<std::int16_t>(static_cast<std::size_t>(panels) + 1, SuiteTrue)};
  every.Selection[0] = SuiteFalse;
  // Their titles, more than a page of them.
  std::vector<std::string> titles;
  for (int p = 1; p <= panels; ++p)
    titles.push_back(PrintLocalCriteria::PanelTitleText(globals.Section, p).toStdString());

  Draw::RecordingSurface page{2100, 2970, 254};
  {
    PrintTarget target{page, "report"};
    const ReportInputs inputs{globals.UltOptions, every, QImage(), "/ships/bc.ke2"};
    PrintReport(target, settings, globals.Section, globals.Bsd, globals.Run, globals.UltResult, inputs);
  }
  const std::vector<ReportPages::PlacedText> texts = ReportPages::Placed(page, PartialUnits);
  std::map<int, double> footer; // page, y of "Page n"
  for (const ReportPages::PlacedText& t : texts)
    if (t.text.rfind("Page ", 0) == 0)
      footer[t.page] = t.y;
  int found = 0;
  for (const ReportPages::PlacedText& t : texts) {
    if (std::find(titles.begin(), titles.end(), t.text) == titles.end())
      continue;
    ++found;
    ASSERT_TRUE(footer.count(t.page)) << "page " << t.page << " has its footer";
    EXPECT_LT(t.y + 0.4, footer[t.page]) << t.text << " on page " << t.page;
  }
  EXPECT_GE(found, panels);
  EXPECT_GE(footer.size(), 2u) << "the titles take more than one page";
}

// The same on paper: the PDF file read back has every title above its
// page's footer line.
TEST_F(ReportPartialRuns, PanelTitlesWithoutStiffenersStayAboveTheFooterOnPaper)
{
  load(1);
  const int panels = globals.Section.NPanels;
  for (int p = 2; p <= panels; ++p) {
    PanelRecord& panel = globals.Section.Panels[static_cast<std::size_t>(p)];
    panel.Nstigr = 0;
    panel.Groups.resize(1);
  }
  choose({1, 2, 5});
  KespRule::CManagerGeneral::Run(globals);
  PrintSettings settings = ReportTestSupport::PageSettings();
  settings.PrintItems = std::vector<std::int16_t>(PartCount, SuiteFalse);
  settings.PrintItems[PartLongitudinals] = SuiteTrue;
  ReportPanelChoice every{2, std::vector<std::int16_t>(static_cast<std::size_t>(panels) + 1, SuiteTrue)};
  every.Selection[0] = SuiteFalse;
  const ReportInputs inputs{globals.UltOptions, every, QImage(), "/ships/bc.ke2"};
  const auto path = ReportTestSupport::PrintPdf(
      "stiffener_titles.pdf", settings,
      [&](PrintTarget& target) { PrintReport(target, settings, globals.Section, globals.Bsd, globals.Run, globals.UltResult, inputs); },
      false);
  const std::vector<QString> pages = ReportPages::Pdf(path.string());
  ASSERT_GE(pages.size(), 2u);
  // Every sheet ends on its footer, numbered on from the first.
  ReportPages::ExpectSheetsNumbered(pages, 0, ReportPages::FooterNumbers(pages).front());
  for (int p = 1; p <= panels; ++p) {
    const QString title = PrintLocalCriteria::PanelTitleText(globals.Section, p);
    bool found = false;
    for (const QString& page : pages) {
      const int at = page.indexOf(title);
      if (at < 0)
        continue;
      found = true;
      const int footer = page.lastIndexOf(QStringLiteral("Page "));
      ASSERT_GE(footer, 0);
      // On a line above the footer's, not beside it on the footer line.
      EXPECT_LT(at, page.lastIndexOf(u'\n', footer)) << title.toStdString();
      // Nothing but the footer on its line and after it.
      EXPECT_EQ(page.mid(footer).trimmed().count(u'\n'), 0) << title.toStdString();
    }
    EXPECT_TRUE(found) << title.toStdString();
  }
}

// A section without transverse stiffeners: the chapter's table says so
// under its headings.
TEST_F(ReportPartialRuns, AnEmptyTransverseTableSaysTheSectionHasNone)
{
  load(1);
  for (PanelRecord& panel : globals.Section.Panels) {
    panel.NTrans = 0;
    panel.Trans.resize(1);
  }
  choose({6});
  KespRule::CManagerGeneral::Run(globals);
  PrintSettings settings = ReportTestSupport::PageSettings();
  Draw::RecordingSurface page{2100, 2970, 254};
  {
    PrintTarget target{page, "report"};
    PrintUtilities::InitPage(target, settings);
    PrintTransverse::PrintAsBuilt(target, settings, globals.Section, globals.Bsd, globals.Run);
  }
  const std::vector<std::string> texts = page.texts();
  EXPECT_TRUE(ReportPages::Has(texts, PrintTransverse::NoTransverseText));
  EXPECT_TRUE(ReportPages::Has(texts, "Span"));
}
} // namespace

namespace {
// The shear flow chosen without the yielding check: the report prints the
// admissible shear forces it gave, not "not computed".
TEST_F(ReportPartialRuns, TheShearFlowAlonePrintsTheAdmissibleShearForces)
{
  const std::vector<PartialLine> lines = reportAfter({1, 2, 9});
  ASSERT_TRUE(globals.Run.Options.AdmissibleShearDone);
  const auto total = std::find_if(lines.begin(), lines.end(),
                                  [](const PartialLine& l) { return l.key.find("Total Admissible Vert. Shear Force") != std::string::npos; });
  ASSERT_NE(total, lines.end());
  EXPECT_FALSE(total->marked) << total->whole;
  std::string expected;
  ASSERT_TRUE(partialIsFigure(ReportFormat::Number(globals.Run.Global.Loads.AdmissibleShear[1], "# ### ##0.").toStdString(), expected));
  EXPECT_EQ(total->figures, std::vector<std::string>{expected}) << total->whole;
}

// The fatigue alone: the longitudinals print their fatigue, and every
// required modulus and shear area reads "N.C.", not 0.00.
TEST_F(ReportPartialRuns, TheFatigueAlonePrintsNoRequiredModulus)
{
  const std::vector<PartialLine> lines = reportAfter({1, 2, 7});
  std::size_t stiffeners = 0;
  for (std::size_t p = 1; p < globals.Run.PanelResults.size(); ++p)
    stiffeners += globals.Run.PanelResults[p].Stiffeners.empty() ? 0 : globals.Run.PanelResults[p].Stiffeners.size() - 1;
  ASSERT_GT(stiffeners, 20u);
  std::size_t notComputed = 0;
  for (const PartialLine& line : lines)
    if (line.key.find("Local Rule Requirements - Stiffener") != std::string::npos && line.marked)
      ++notComputed;
  // The modulus, shear area, SigU and buckling lines of each.
  EXPECT_GE(notComputed, 4 * stiffeners);
}
} // namespace

namespace {
// The four lines of strake `number`'s block in the strake chapter: the
// first names the material, the number stands a little below it.
std::vector<const PartialLine*> strakeBlock(const std::vector<PartialLine>& lines, int number)
{
  for (std::size_t i = 0; i + 4 < lines.size(); ++i) {
    const PartialLine& line = lines[i];
    if (line.key.find("Local Rule Requirements - Strake") != std::string::npos && line.whole.find("Steel") != std::string::npos &&
        lines[i + 1].whole == std::to_string(number) + " | ")
      return {&lines[i], &lines[i + 2], &lines[i + 3], &lines[i + 4]};
  }
  return {};
}

// A container ship's section typed from nothing, every calculation chosen
// with the run dialog's opening choices: the strake table prints each
// figure computed from all it rests on, or N.C. with its cause; the zeros
// that stand are the rule's own.
TEST_F(ReportPartialRuns, AContainerShipTypedFromNothingPrintsEachFigureOrItsCause)
{
  load(containerShipDatabase(), 1);
  choose({1, 2, 3, 4, 5, 6, 7, 8, 9});
  globals.Run.Options.UseDesignShear = KespRule::DesignShearAtOpening;
  KespRule::CManagerGeneral::Run(globals);
  const std::vector<PartialLine> lines = report();
  const KespRule::RuleRunResults& run = globals.Run;

  // The walls inside one space, on which no pressure acts: the stringer in
  // the wing tank, the side girder in the double bottom tank, the hatch
  // side in the hold. Their thickness for the loads reads N.C., no load
  // case stands beside it, and the chapter says why once.
  std::vector<int> walls;
  for (const int panel : {6, 8, 10})
    walls.push_back(globals.Section.Panels[static_cast<std::size_t>(panel)].Strakes[1].AbsNo);
  ASSERT_EQ(walls, (std::vector<int>{15, 17, 19}));
  for (const int number : walls) {
    const std::vector<const PartialLine*> block = strakeBlock(lines, number);
    ASSERT_EQ(block.size(), 4u) << "strake " << number;
    EXPECT_TRUE(block[1]->marked) << block[1]->whole;
    EXPECT_EQ(block[1]->figures.size(), 1u) << "the net thickness alone: " << block[1]->whole;
  }
  const auto note = std::find_if(lines.begin(), lines.end(), [](const PartialLine& l) {
    // The note wraps at the chapter's width.
    return l.whole.find("the thickness for the loads of strakes 15, 17, 19 not computed: no pressure acts on its") != std::string::npos;
  });
  EXPECT_NE(note, lines.end());
  // The stringer, the hatch side and the coaming are miscellaneous plating,
  // for which the rule gives no minimum thickness: none is printed, not a
  // 0.00 that is met, and the chapter says why once.
  const int coaming = globals.Section.Panels[3].Strakes[1].AbsNo;
  for (const int number : {coaming, walls[0], walls[2]}) {
    const std::vector<const PartialLine*> block = strakeBlock(lines, number);
    ASSERT_EQ(block.size(), 4u) << "strake " << number;
    EXPECT_TRUE(block[2]->marked) << block[2]->whole;
    EXPECT_EQ(block[2]->whole.rfind("N.C. | ", 0), 0u) << "the minimum first: " << block[2]->whole;
  }
  std::string allLines;
  for (const PartialLine& l : lines)
    allLines += l.whole + " ";
  EXPECT_NE(allLines.find("the minimum thickness of strakes " + std::to_string(coaming)), std::string::npos) << allLines;
  EXPECT_NE(allLines.find("not computed: the rule gives no minimum"), std::string::npos) << allLines;

  // Tau1 of the bottom's keel strake is 0.00: without the shear flow the
  // rule's shear stress stands for it, which is 0 on plating within 20
  // degrees of the horizontal; the side shell has one. With the shear
  // flow the bottom has its own.
  const auto governingTau = [&run](int panel, int strake) {
    const KespRule::StrakeResult& r = run.PanelResults[static_cast<std::size_t>(panel)].Strakes[static_cast<std::size_t>(strake)];
    const KespRule::EppRecord& epp = r.Epps[static_cast<std::size_t>(r.GoverningEpp)];
    return epp.Cases[static_cast<std::size_t>(epp.GoverningCase)].Tau1;
  };
  const std::vector<const PartialLine*> keel = strakeBlock(lines, 1);
  ASSERT_EQ(keel.size(), 4u);
  EXPECT_EQ(keel[1]->figures.back(), "0.00") << keel[1]->whole;
  EXPECT_EQ(governingTau(1, 1), 0.0f);
  KespRule::EppCalcContext flat;
  flat.Material = 1;
  flat.LoadZ = 0.0f;
  flat.UY = 1.0f;
  EXPECT_EQ(KespRule::CStresses::RuleShearStress(globals.Bsd, flat), 0.0f);
  KespRule::EppCalcContext upright = flat;
  upright.UY = 0.0f, upright.UZ = 1.0f;
  upright.LoadZ = 6.0f;
  EXPECT_GT(KespRule::CStresses::RuleShearStress(globals.Bsd, upright), 20.0f);
  const std::vector<const PartialLine*> side = strakeBlock(lines, 5); // the side shell from 2 to 10 m
  ASSERT_EQ(side.size(), 4u);
  EXPECT_GT(governingTau(1, 5), 10.0f);
  EXPECT_NE(side[1]->figures.back(), "0.00") << side[1]->whole;

  load(containerShipDatabase(), 1);
  choose({1, 2, 3, 4, 5, 6, 7, 8, 9});
  globals.Run.Options.UseDesignShear = true;
  KespRule::CManagerGeneral::Run(globals);
  EXPECT_GT(governingTau(1, 1), 1.0f);

  // On paper: the stringer's block reads N.C. for its thickness for the
  // loads, and the page says why.
  load(containerShipDatabase(), 1);
  choose({1, 2, 3, 4, 5, 6, 7, 8, 9});
  globals.Run.Options.UseDesignShear = KespRule::DesignShearAtOpening;
  KespRule::CManagerGeneral::Run(globals);
  PrintSettings settings = ReportTestSupport::PageSettings();
  settings.PrintItems = std::vector<std::int16_t>(PartCount, SuiteFalse);
  settings.PrintItems[PartStrakes] = SuiteTrue;
  const ReportInputs inputs{globals.UltOptions, ReportPanelChoice{3, {}}, QImage(), "/ships/container_ship.ke2"};
  const auto path = ReportTestSupport::PrintPdf(
      "container_ship_strakes.pdf", settings,
      [&](PrintTarget& target) { PrintReport(target, settings, globals.Section, globals.Bsd, globals.Run, globals.UltResult, inputs); }, false);
  const std::vector<QString> pages = ReportPages::Pdf(path.string());
  bool stringer = false, cause = false;
  for (const QString& page : pages) {
    cause = cause || page.contains(QStringLiteral("strakes 15, 17, 19 not computed: no pressure acts on its"));
    const int at = page.indexOf(QStringLiteral("6 - Stringer"));
    if (at < 0)
      continue;
    // The block's second line: the net thickness, then N.C.
    static const QRegularExpression second(QStringLiteral("\\n\\s+9\\.00\\s+N\\.C\\.\\s*\\n"));
    stringer = second.match(page, at).hasMatch();
  }
  EXPECT_TRUE(stringer);
  EXPECT_TRUE(cause);
}
} // namespace

namespace {
// The yielding check alone: the longitudinals' window shows each ordinary
// stiffener's hull girder criterion (its normal stress and the allowable),
// and so does the report, in the stiffener chapter; the moduli the run did
// not work out read N.C.
TEST_F(ReportPartialRuns, TheYieldingCheckAlonePrintsTheLongitudinalsHullGirderCriteria)
{
  const std::vector<PartialLine> lines = reportAfter({1, 2, 3});
  ASSERT_TRUE(globals.Run.Options.HullGirderDone);
  std::multiset<std::vector<std::string>> expected;
  for (std::size_t p = 1; p < globals.Run.PanelResults.size(); ++p)
    for (std::size_t i = 1; i < globals.Run.PanelResults[p].Stiffeners.size(); ++i) {
      const KespRule::StiffResult& r = globals.Run.PanelResults[p].Stiffeners[i];
      if (r.Kind != 1)
        continue;
      std::vector<std::string> pair(2);
      ASSERT_TRUE(partialIsFigure(ReportFormat::Number(r.HullGirderCriteria[1].Stress, "#0.00").toStdString(), pair[0]));
      ASSERT_TRUE(partialIsFigure(ReportFormat::Number(r.HullGirderCriteria[1].Allowable, "#0.00").toStdString(), pair[1]));
      EXPECT_GT(r.HullGirderCriteria[1].Allowable, 100.0f);
      expected.insert(pair);
    }
  ASSERT_GT(expected.size(), 100u);
  std::size_t found = 0, modulusNotComputed = 0;
  for (const PartialLine& line : lines) {
    if (line.key.find("Local Rule Requirements - Stiffener") == std::string::npos)
      continue;
    const auto at = expected.find(line.figures);
    if (at != expected.end()) {
      expected.erase(at);
      ++found;
      // The net modulus and its requirement on the same line: not worked out.
      if (line.marked)
        ++modulusNotComputed;
    }
  }
  EXPECT_TRUE(expected.empty()) << expected.size() << " stiffeners without their criterion in the report";
  EXPECT_EQ(modulusNotComputed, found);
}
} // namespace

// A survey copy of the example's midship section reassessed fully against
// its as-built item: each calculation the run dialog offers it, alone with
// what the dialog ties to it, prints every figure of the local chapters
// (the strakes', longitudinals' and transverse stiffeners' renewal) as the
// complete reassessment does, or marks it not computed.
TEST_F(ReportPartialRuns, ASurveySectionsPartialRunsPrintNoFigureUnmarked)
{
  load(1);
  const SectionRecord asBuilt = makeSurveyCopy();
  const auto reassess = [&](std::initializer_list<int> flags) {
    choose(flags);
    globals.Run.Options.RunKind = 2;
    globals.Run.Options.FullReassessment = true;
    globals.Reference = asBuilt;
    KespRule::CManagerCorroded::Run(globals);
    return report();
  };
  const std::vector<PartialLine> complete = reassess({1, 2, 3, 4, 5, 6, 9});
  ASSERT_GT(complete.size(), 300u);
  std::map<std::string, std::vector<const PartialLine*>> byKey;
  for (const PartialLine& line : complete)
    byKey[line.key].push_back(&line);
  const std::vector<std::initializer_list<int>> runs = {{1, 2, 6}, {1, 2, 3, 6}, {1, 2, 4, 6}, {1, 2, 5, 6}, {1, 2, 6, 9}, {1, 2, 3, 5}, {3}, {5}, {6}};
  for (const auto& flags : runs) {
    std::ostringstream name;
    for (int f : flags)
      name << f << " ";
    SCOPED_TRACE("flags " + name.str());
    std::vector<PartialLine> lines = reassess(flags);
    std::erase_if(lines, [](const PartialLine& line) { return !line.key.starts_with("Local Rule Requirements"); });
    expectMarkedWhereTheyDiffer(byKey, lines);
  }
}

namespace {
// The example's hatch coamings: their plating has no minimum thickness by
// the rule and their stiffeners no load case of it. The blocks print N.C.
// and the chapters say why once, naming each coaming's stiffener by its
// panel, since both are number 1.
TEST_F(ReportPartialRuns, TheCoamingsPrintNoMinimumAndNoStiffenerRequirement)
{
  const std::vector<PartialLine> lines = reportAfter({1, 2, 3, 4, 5, 6, 7, 8, 9});
  QString all;
  for (const PartialLine& line : lines)
    all += QString::fromStdString(line.whole).remove(QStringLiteral(" | ")) + QStringLiteral(" ");
  all = all.simplified();
  const int coamingStrake = globals.Section.Panels[6].Strakes[1].AbsNo;
  EXPECT_TRUE(all.contains(QStringLiteral("the minimum thickness of strakes %1, %2 not computed: the rule gives no minimum thickness")
                               .arg(coamingStrake)
                               .arg(globals.Section.Panels[7].Strakes[1].AbsNo)))
      << all.toStdString();
  EXPECT_TRUE(all.contains(QStringLiteral("the required modulus, the required shear area and the ultimate strength (SigU) of longitudinals "
                                          "1 (panel 6), 1 (panel 7) not computed: no load case of the rule puts a pressure on the stiffener")))
      << all.toStdString();
  // The coaming strake's minimum line opens with N.C., not a 0.00 met.
  const std::vector<const PartialLine*> block = strakeBlock(lines, coamingStrake);
  ASSERT_EQ(block.size(), 4u);
  EXPECT_EQ(block[2]->whole.rfind("N.C. | ", 0), 0u) << block[2]->whole;
}
} // namespace

namespace {
// What a printed text never holds: a value standing for "none" or
// "infinite", or a library's, routine's or variable's name.
void expectOnlyFiguresAndCausesInTheEngineersWords(const std::vector<PartialLine>& lines)
{
  for (const PartialLine& line : lines) {
    for (const std::string& figure : line.figures) {
      const double value = std::strtod(figure.c_str(), nullptr);
      EXPECT_LT(std::fabs(value), 1e30) << "page " << line.page << ": " << line.whole;
      EXPECT_TRUE(std::fabs(value) != 9999.0 && std::fabs(value) != 99999.0) << "page " << line.page << ": " << line.whole;
    }
    static const QRegularExpression exponent(QStringLiteral("\\d[eE][-+]?\\d"));
    EXPECT_FALSE(exponent.match(QString::fromStdString(line.whole)).hasMatch()) << line.whole;
    for (const char* word : {"ERGON2000", "HVR32", "ergon2000", "hvr32", "SectionValues(", "NodeCount", "CUltStrCheck", "::"})
      EXPECT_EQ(std::string::npos, line.whole.find(word)) << word << " on page " << line.page << ": " << line.whole;
  }
}
} // namespace

// The whole report after complete and partial runs of the shipped sections,
// the container ship, the old database's sections as the shell converts
// them and a section without effective area: no figure is a value standing
// for "none" or "infinite" (a stiffener of the converted section has no
// ultimate capacity), and no cause speaks of libraries.
TEST_F(ReportPartialRuns, EveryPrintedFigureIsAFigureAndEveryCauseIsTheEngineers)
{
  const std::string converted = std::string(VH_RULE_TEST_DATA_DIR) + "/converted_old_bulk_carrier.ke2";
  struct Section
  {
    std::string database;
    int item;
    bool withoutBending;
  };
  const Section sections[] = {{exampleDatabase(), 1, false}, {exampleDatabase(), 2, false}, {containerShipDatabase(), 1, false},
                              {converted, 1, false},         {converted, 2, false},         {exampleDatabase(), 1, true}};
  const std::vector<std::vector<int>> runs = {{1, 2, 3, 4, 5, 6, 7, 8, 9}, {1, 2, 3}, {1, 2, 4}, {1, 2, 5}};
  for (const Section& section : sections)
    for (const std::vector<int>& flags : runs) {
      SCOPED_TRACE(section.database + " item " + std::to_string(section.item) + (section.withoutBending ? " without bending" : "") +
                   " flags " + std::to_string(flags.size()) + " from " + std::to_string(flags.back()));
      load(section.database, section.item);
      if (section.withoutBending)
        for (PanelRecord& panel : globals.Section.Panels)
          panel.Bending = 0.0f;
      globals.Run.Options.RunFlags = {};
      for (int f : flags)
        globals.Run.Options.RunFlags[static_cast<std::size_t>(f)] = true;
      KespRule::CManagerGeneral::Run(globals);
      const std::vector<PartialLine> lines = report();
      ASSERT_FALSE(lines.empty());
      expectOnlyFiguresAndCausesInTheEngineersWords(lines);
    }
  // The converted section's stiffener without ultimate capacity: N.C. and
  // the cause under the chapter's headings.
  load(converted, 1);
  choose({1, 2, 3, 4, 5, 6, 7, 8, 9});
  KespRule::CManagerGeneral::Run(globals);
  ASSERT_GE(globals.Run.PanelResults[1].Stiffeners[16].UltRatio, 1e30f);
  QString all;
  for (const PartialLine& line : report())
    all += QString::fromStdString(line.whole).remove(QStringLiteral(" | ")) + QStringLiteral(" ");
  EXPECT_TRUE(all.simplified().contains(QStringLiteral("the ultimate strength (SigU) of longitudinal")) &&
              all.simplified().contains(QStringLiteral("not computed: no ultimate capacity of the stiffener could be worked out")))
      << all.toStdString();
}

// After the yielding check alone the strakes' net thickness is printed:
// the chapter's note leaves it out of what was not computed.
TEST_F(ReportPartialRuns, TheYieldingCheckAlonesNoteNeverContradictsItsColumns)
{
  const std::vector<PartialLine> lines = reportAfter({1, 2, 3});
  ASSERT_FALSE(globals.Run.Net.empty());
  QString all;
  for (const PartialLine& line : lines)
    all += QString::fromStdString(line.whole).remove(QStringLiteral(" | ")) + QStringLiteral(" ");
  all = all.simplified();
  EXPECT_FALSE(all.contains(QStringLiteral("the net thickness"))) << all.toStdString();
  EXPECT_TRUE(all.contains(QStringLiteral("the thickness for the loads, the minimum thickness and the buckling not computed"))) << all.toStdString();
  // The net thickness of the first strake stands in its block.
  const float net = globals.Run.Net[1].Strakes[1];
  std::string figure;
  ASSERT_TRUE(partialIsFigure(ReportFormat::Number(net, "#0.00").toStdString(), figure));
  const std::vector<const PartialLine*> block = strakeBlock(lines, globals.Section.Panels[1].Strakes[1].AbsNo);
  ASSERT_GE(block.size(), 2u);
  EXPECT_NE(std::find(block[1]->figures.begin(), block[1]->figures.end(), figure), block[1]->figures.end()) << block[1]->whole;
}

// A chosen panel without longitudinals says so under its title in the
// stiffener chapter, rather than a title over nothing.
TEST_F(ReportPartialRuns, APanelWithoutLongitudinalsSaysSoInOneLine)
{
  load(1);
  PanelRecord& panel = globals.Section.Panels[4];
  panel.Nstigr = 0;
  panel.Groups.resize(1);
  choose({1, 2, 5});
  KespRule::CManagerGeneral::Run(globals);
  PrintSettings settings = ReportTestSupport::PageSettings();
  settings.PrintItems = std::vector<std::int16_t>(PartCount, SuiteFalse);
  settings.PrintItems[PartLongitudinals] = SuiteTrue;
  ReportPanelChoice chosen{2, std::vector<std::int16_t>(static_cast<std::size_t>(globals.Section.NPanels) + 1, SuiteFalse)};
  chosen.Selection[3] = chosen.Selection[4] = chosen.Selection[5] = SuiteTrue;
  Draw::RecordingSurface page{2100, 2970, 254};
  {
    PrintTarget target{page, "report"};
    const ReportInputs inputs{globals.UltOptions, chosen, QImage(), "/ships/bc.ke2"};
    PrintReport(target, settings, globals.Section, globals.Bsd, globals.Run, globals.UltResult, inputs);
  }
  const std::vector<ReportPages::PlacedText> texts = ReportPages::Placed(page, PartialUnits);
  const std::string title = PrintLocalCriteria::PanelTitleText(globals.Section, 4).toStdString();
  const auto at = std::find_if(texts.begin(), texts.end(), [&](const auto& t) { return t.text == title; });
  ASSERT_NE(at, texts.end());
  const auto next = std::find_if(at + 1, texts.end(), [](const auto& t) { return QString::fromStdString(t.text).trimmed().size() > 0; });
  ASSERT_NE(next, texts.end());
  EXPECT_EQ(next->text, "none: the panel has no longitudinal stiffeners");
  EXPECT_GT(next->y, at->y);
  // It shares its sheet with the panels before and after it: no sheet of
  // its own.
  const std::string following = PrintLocalCriteria::PanelTitleText(globals.Section, 5).toStdString();
  const auto after = std::find_if(texts.begin(), texts.end(), [&](const auto& t) { return t.text == following; });
  ASSERT_NE(after, texts.end());
  EXPECT_EQ(after->page, next->page);
  EXPECT_GT(after->y, next->y);
  // Above its title on that sheet stands a row of the panel before it (a
  // figure), not the table's headings alone.
  const bool rowAbove = std::any_of(texts.begin(), texts.end(), [&](const auto& t) {
    std::string figure;
    return t.page == at->page && t.y < at->y && partialIsFigure(t.text, figure) && figure.find('.') != std::string::npos;
  });
  EXPECT_TRUE(rowAbove) << "the panel before it ends on the same sheet";
  // Panel 3's longitudinals say nothing of the kind.
  EXPECT_EQ(std::count_if(texts.begin(), texts.end(), [](const auto& t) { return t.text.find("none: the panel") != std::string::npos; }), 1);
}

