// The frame of the result report: the parts offered and their names, which
// parts count as computed, the panel choice, the page header, and the
// report's pages after a run of the example's first section.

#include "CManagerGeneral.h"
#include "DLL_GrKesp.h"
#include "Ergon2000.h"
#include "MHyperShared.h"
#include "OffscreenApplication.h"
#include "Outils.h"
#include "PainterSurface.h"
#include "PrintManagerResult.h"
#include "PrintTarget.h"
#include "PrintUtilities.h"
#include "RecordingSurface.h"
#include "ReportPages.h"
#include "ReportTestSupport.h"
#include "RunFixtures.h"
#include "SuiteProgram.h"

#include <QDate>
#include <QRegularExpression>
#include <algorithm>
#include <filesystem>

using namespace PrintManagerResult;

namespace {
std::vector<std::string> boxes(const WinPrompts::ScriptedPrompts& prompts)
{
  std::vector<std::string> texts;
  for (const WinPrompts::Message& box : prompts.messages)
    texts.push_back(box.text);
  return texts;
}

std::vector<std::int16_t> tickedParts(std::initializer_list<int> parts)
{
  std::vector<std::int16_t> chapters(PartCount, SuiteFalse);
  for (int part : parts)
    chapters[static_cast<std::size_t>(part)] = SuiteTrue;
  return chapters;
}

std::vector<int> partsOf(const std::vector<std::int16_t>& chapters)
{
  std::vector<int> parts;
  for (std::size_t i = 0; i < chapters.size(); ++i)
    if (chapters[i])
      parts.push_back(static_cast<int>(i));
  return parts;
}

bool holds(const std::vector<std::string>& texts, const std::string& text)
{
  return ReportPages::Has(texts, text);
}

bool hasFooter(const std::vector<std::string>& texts)
{
  return std::any_of(texts.begin(), texts.end(), [](const std::string& t) { return t.rfind("Page ", 0) == 0; });
}
} // namespace

TEST(PrintManagerResultParts, TheListFollowsTheKindOfTheRun)
{
  const std::vector<OfferedPart> asBuilt{{0, "Front Page"},
                                         {1, "Geometric Properties Gross"},
                                         {2, "Geometric Properties Net"},
                                         {3, "Global Strength Criteria"},
                                         {4, "Strakes"},
                                         {5, "Longitudinals"},
                                         {6, "Transverse Stiffeners"},
                                         {7, "Additional Buckling Criteria"},
                                         {9, "Ship Motions and Acceleration"},
                                         {10, "Hull girder ultimate strength - Plot"},
                                         {11, "Renewal thickness - Strakes"},
                                         {12, "Renewal thickness - Longi. Stiffeners"},
                                         {13, "Renewal thickness - Trans. Stiffeners"}};
  EXPECT_EQ(OfferedParts(1), asBuilt);
  const std::vector<OfferedPart> corroded{{0, "Front Page"},
                                          {1, "Geometric Properties"},
                                          {3, "Global Strength Criteria"},
                                          {4, "Strakes"},
                                          {5, "Longitudinals"},
                                          {6, "Transverse Stiffeners"},
                                          {7, "Additional Buckling Criteria"},
                                          {9, "Ship Motions and Acceleration"},
                                          {10, "Hull girder ultimate strength - Plot"}};
  EXPECT_EQ(OfferedParts(2), corroded);
  EXPECT_EQ(OfferedParts(3), corroded);
}

TEST(PrintManagerResultParts, PageEndAfterEachPart)
{
  const std::vector<std::pair<int, PartBreak>> cases{{0, PartBreak::NewPageNoFooter},
                                                     {1, PartBreak::NewPage},
                                                     {2, PartBreak::NewPage},
                                                     {3, PartBreak::NewPage},
                                                     {4, PartBreak::NewPage},
                                                     {5, PartBreak::NewPage},
                                                     {6, PartBreak::NewPage},
                                                     {7, PartBreak::None},
                                                     {8, PartBreak::None},
                                                     {9, PartBreak::NewPage},
                                                     {10, PartBreak::NewPage},
                                                     {11, PartBreak::NewPage},
                                                     {12, PartBreak::None},
                                                     {13, PartBreak::None}};
  for (const auto& [part, expected] : cases)
    EXPECT_EQ(BreakAfter(static_cast<std::int16_t>(part)), expected) << part;
}

class PrintManagerComputed : public RuleRunTest
{
};

// What was chosen is not what was computed: a failed or skipped step leaves
// its marker clear, and its part is dropped.
TEST_F(PrintManagerComputed, PartsAskForTheirResultsNotForTheChoice)
{
  KespRule::RunOptions chosenOnly;
  for (std::size_t f = 1; f <= 9; ++f)
    chosenOnly.RunFlags[f] = true;
  KespRule::RunOptions doneOnly;
  doneOnly.GrossGeometryDone = doneOnly.NetGeometryDone = doneOnly.HullGirderDone = doneOnly.UltimateStrengthDone = true;

  struct Case
  {
    int part;
    bool withChoice; // computed with every flag chosen and no marker set
    bool withMarkers;
  };
  const std::vector<Case> cases{
      {0, false, false}, {1, false, true}, {2, false, true}, {3, false, true},  {4, true, false},  {5, true, false},  {6, true, false},
      {7, false, false}, {8, true, false}, {9, false, true}, {10, false, true}, {11, true, false}, {12, true, false}, {13, true, false},
  };
  for (const Case& c : cases)
    for (const auto& [options, expected] : {std::pair{chosenOnly, c.withChoice}, std::pair{doneOnly, c.withMarkers}})
      EXPECT_EQ(IsPartComputed(static_cast<std::int16_t>(c.part), options), expected) << c.part;
  // Asking says nothing: the print says it once.
  EXPECT_TRUE(myBoxes.messages.empty());
  // The longitudinals print with the fatigue alone, both the strakes and
  // the longitudinals with the yielding check alone (their hull girder
  // criteria, as their windows show them).
  KespRule::RunOptions fatigue;
  fatigue.RunFlags[7] = true;
  EXPECT_TRUE(IsPartComputed(PartLongitudinals, fatigue));
  EXPECT_FALSE(IsPartComputed(PartStrakes, fatigue));
  KespRule::RunOptions yielding;
  yielding.RunFlags[3] = true;
  EXPECT_TRUE(IsPartComputed(PartStrakes, yielding));
  EXPECT_TRUE(IsPartComputed(PartLongitudinals, yielding));
  KespRule::RunOptions transverse;
  transverse.RunFlags[6] = true;
  EXPECT_FALSE(IsPartComputed(PartLongitudinals, transverse));
}

// "All" ticked after a transverse stiffeners' run: the parts left out are
// named in one box and one message line, in the report's order.
TEST_F(PrintManagerComputed, PartsLeftOutAreToldOnce)
{
  KespRule::RunOptions options;
  options.RunKind = 1;
  options.RunFlags[6] = true;
  std::vector<std::int16_t> chapters = tickedParts({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13});
  DropPartsNotComputed(chapters, options);
  EXPECT_EQ(partsOf(chapters), (std::vector<int>{0, 6}));
  const std::string expected = "Geometric Properties Gross, Geometric Properties Net, Global Strength Criteria, Strakes, Longitudinals, "
                               "Additional Buckling Criteria, Fatigue, Ship Motions and Acceleration, Ultimate strength, Renewal "
                               "thickness - Strakes, Renewal thickness - Longi. Stiffeners, Renewal thickness - Trans. Stiffeners not "
                               "computed: left out of the report";
  ASSERT_EQ(boxes(myBoxes), std::vector<std::string>{expected});
  EXPECT_EQ(myBoxes.messages[0].buttons, WinPrompts::Buttons::OK);
  EXPECT_EQ(myBoxes.messages[0].title, SuiteProgram::state().Title);
  EXPECT_EQ(std::count(MHyperShared::mainWindow().Messages.begin(), MHyperShared::mainWindow().Messages.end(), expected), 1);

  // Everything computed: no box at all.
  myBoxes.messages.clear();
  std::vector<std::int16_t> transverseOnly = tickedParts({0, 6});
  DropPartsNotComputed(transverseOnly, options);
  EXPECT_EQ(partsOf(transverseOnly), (std::vector<int>{0, 6}));
  EXPECT_TRUE(myBoxes.messages.empty());
}

TEST_F(PrintManagerComputed, ARunOfTheGrossPropertiesHasNoNetPart)
{
  load(1);
  choose({1, 2});
  KespRule::CManagerGeneral::Run(globals);
  ASSERT_TRUE(globals.Run.Options.GrossGeometryDone);
  ASSERT_FALSE(globals.Run.Options.NetGeometryDone);
  // Geometric properties were chosen, yet only the gross ones exist.
  std::vector<std::int16_t> chapters = tickedParts({0, 1, 2, 3, 9});
  DropPartsNotComputed(chapters, globals.Run.Options);
  EXPECT_EQ(partsOf(chapters), (std::vector<int>{0, 1, 3, 9}));
  EXPECT_EQ(boxes(myBoxes), std::vector<std::string>{"Geometric Properties Net not computed: left out of the report"});
}

TEST_F(PrintManagerComputed, OnlyTheBucklingCriteriaLeaveNothingToPrint)
{
  KespRule::RunOptions options;
  options.RunKind = 1;
  options.RunFlags[1] = true;
  options.GrossGeometryDone = true;
  std::vector<std::int16_t> chapters = tickedParts({7});
  DropPartsNotComputed(chapters, options);
  EXPECT_TRUE(partsOf(chapters).empty());
  EXPECT_TRUE(NothingToPrint(chapters, 1));
  EXPECT_EQ(boxes(myBoxes),
            (std::vector<std::string>{"Additional Buckling Criteria not computed: left out of the report", "Nothing to print !"}));
  EXPECT_EQ(MHyperShared::mainWindow().Messages.back(), "Nothing to print !");
  // The front page is never tested and is something to print.
  EXPECT_FALSE(NothingToPrint(tickedParts({0}), 1));
  // The renewal parts are nothing after a reassessment.
  EXPECT_TRUE(NothingToPrint(tickedParts({11, 13}), 2));
  EXPECT_FALSE(NothingToPrint(tickedParts({11, 13}), 1));
}

TEST(PrintManagerResultPanels, TheChoiceKeepsOrDropsTheLocalParts)
{
  struct Case
  {
    int runKind;
    std::vector<int> panels;
    int detail; // 0 summary, 1 normal, 2 detailed
    std::vector<int> kept;
  };
  const std::vector<int> all{0, 4, 5, 6, 11, 12, 13};
  const std::vector<Case> cases{
      {1, {}, 1, {0, 6, 13}}, {1, {}, 0, {0, 6, 13}}, {1, {}, 2, all},
      {1, {2}, 1, all},       {1, {1, 3}, 2, all},    {2, {}, 1, {0, 6, 11, 12, 13}}, // the renewal parts are not the reassessment's
  };
  for (const Case& c : cases) {
    const ReportPanelChoice choice = PanelChoiceOf(c.panels, c.detail, 3);
    std::vector<std::int16_t> chapters = tickedParts({0, 4, 5, 6, 11, 12, 13});
    EXPECT_TRUE(NeedsPanelChoice(chapters, c.runKind));
    ApplyPanelChoice(chapters, choice, c.runKind);
    EXPECT_EQ(partsOf(chapters), c.kept) << c.runKind << " " << c.detail << " " << c.panels.size();
    EXPECT_EQ(choice.DetailLevel, c.detail + 1);
  }
  // The detailed level keeps no selection: every panel prints.
  EXPECT_TRUE(PanelChoiceOf({1, 2}, 2, 3).Selection.empty());
  const ReportPanelChoice normal = PanelChoiceOf({1, 3}, 1, 3);
  EXPECT_EQ(normal.Selection, (std::vector<std::int16_t>{SuiteFalse, SuiteTrue, SuiteFalse, SuiteTrue}));

  EXPECT_FALSE(NeedsPanelChoice(tickedParts({0, 1, 6, 13}), 1));
  EXPECT_TRUE(NeedsPanelChoice(tickedParts({12}), 1));
  EXPECT_FALSE(NeedsPanelChoice(tickedParts({11, 12}), 2));
}

// The report after a full run of the example's first section.
class PrintManagerReport : public RuleRunTest
{
protected:
  void SetUp() override
  {
    ensureApplication();
    RuleRunTest::SetUp();
    SuiteProgram::state().Title = "VANDREL HULL Rule";
    load(1);
    choose({1, 2, 3, 4, 5, 6, 7, 8, 9});
    KespRule::CManagerGeneral::Run(globals);
    settings = ReportTestSupport::PageSettings();
    settings.User = "J. Smith";
  }

  ReportInputs inputs() const { return {globals.UltOptions, ReportPanelChoice{3, {}}, QImage(), "/Data/Ships/BULK_Carrier.ke2"}; }

  std::vector<std::vector<std::string>> print(std::initializer_list<int> parts)
  {
    settings.PrintItems = tickedParts(parts);
    Draw::RecordingSurface page{2100, 2970, 254};
    {
      PrintTarget target{page, "report"};
      PrintReport(target, settings, globals.Section, globals.Bsd, globals.Run, globals.UltResult, inputs());
    }
    return ReportPages::Recorded(page);
  }

  PrintSettings settings;
};

TEST_F(PrintManagerReport, TheHeaderLinesNameProgramSectionFileShipAndDate)
{
  SetPageHeader(settings, globals.Section, globals.Bsd, "/Data/Ships/BULK_Carrier.ke2");
  const std::string nul(1, '\0');
  const std::string section = Outils::Trim(globals.Section.Main.Name);
  ASSERT_FALSE(section.empty());
  EXPECT_EQ(settings.HeaderLeft1, "VANDREL HULL Rule v" + Outils::FormatVersion() + nul);
  EXPECT_EQ(settings.HeaderLeft2, "Section : " + section + nul);
  // The marks of rich text in a name or path print as they stand.
  // The path as it names the file on disk: capitals kept.
  EXPECT_EQ(settings.HeaderLeft3, "File : /Data/Ships/BULK__Carrier.ke2" + nul);
  EXPECT_EQ(settings.HeaderRight1, "Ship : " + Outils::Trim(globals.Bsd.Ident[1]) + " (" + Outils::Trim(globals.Bsd.Ident[5]) + ")" + nul);
  EXPECT_EQ(settings.HeaderRight2, DLL_GrKesp::FormatRes(116, {globals.Section.Main.SectX}) + nul);
  EXPECT_NE(settings.HeaderRight2.find("x = "), std::string::npos);
  const QDate today = QDate::currentDate();
  EXPECT_EQ(settings.HeaderRight3, Outils::FormatDate(today.year(), today.month(), today.day(), true) + nul);
}

TEST_F(PrintManagerReport, TheFrontPageAloneHasNeitherHeaderNorFooter)
{
  const std::vector<std::vector<std::string>> pages = print({0});
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_FALSE(hasFooter(pages[0]));
  EXPECT_FALSE(holds(pages[0], "Section : " + Outils::Trim(globals.Section.Main.Name)));
  EXPECT_TRUE(holds(pages[0], "User : J. Smith"));
}

// The additional buckling criteria print nothing: what shows is the frame.
TEST_F(PrintManagerReport, AfterTheFrontPageTheNextPageHasTheHeaderAndTheLastAFooter)
{
  const std::vector<std::vector<std::string>> pages = print({0, 7});
  ASSERT_EQ(pages.size(), 2u);
  const std::string sectionLine = "Section : " + Outils::Trim(globals.Section.Main.Name);
  EXPECT_FALSE(hasFooter(pages[0]));
  EXPECT_FALSE(holds(pages[0], sectionLine));
  // Headed once, not printed over itself.
  EXPECT_EQ(std::count(pages[1].begin(), pages[1].end(), sectionLine), 1);
  // The printed path names the file as it stands on disk, capitals kept.
  EXPECT_TRUE(holds(pages[1], "File : /Data/Ships/BULK_Carrier.ke2"));
  EXPECT_TRUE(hasFooter(pages[1]));
}

TEST_F(PrintManagerReport, WithoutTheFrontPageTheFirstPageIsHeaded)
{
  const std::vector<std::vector<std::string>> pages = print({7});
  ASSERT_EQ(pages.size(), 1u);
  const std::string sectionLine = "Section : " + Outils::Trim(globals.Section.Main.Name);
  EXPECT_EQ(std::count(pages[0].begin(), pages[0].end(), sectionLine), 1);
  EXPECT_TRUE(hasFooter(pages[0]));
  EXPECT_FALSE(holds(pages[0], "User : J. Smith"));
}

TEST_F(PrintManagerReport, TheWholeReportOfAnAsBuiltRun)
{
  ASSERT_EQ(globals.Run.Options.RunKind, 1);
  const std::vector<std::vector<std::string>> pages = print({0, 1, 2, 3, 4, 5, 6, 9, 10, 11, 12, 13});
  // The front page, then a page at least for every part that begins one.
  ASSERT_GE(pages.size(), 10u);
  const std::string sectionLine = "Section : " + Outils::Trim(globals.Section.Main.Name);
  EXPECT_FALSE(hasFooter(pages[0]));
  for (std::size_t p = 1; p < pages.size(); ++p)
    EXPECT_EQ(std::count(pages[p].begin(), pages[p].end(), sectionLine), 1) << "page " << p + 1;
  EXPECT_TRUE(hasFooter(pages.back()));
  // No text carries the header lines' end mark.
  for (const auto& texts : pages)
    for (const std::string& t : texts)
      EXPECT_EQ(t.find('\0'), std::string::npos) << t;
  // The ultimate strength chapter is there, after the front page.
  const auto ultimate = std::find_if(pages.begin() + 1, pages.end(), [](const auto& t) { return holds(t, "Ultimate strength check"); });
  EXPECT_NE(ultimate, pages.end());
}

TEST_F(PrintManagerReport, AReassessmentPrintsNoRenewalParts)
{
  globals.Run.Options.RunKind = 2;
  // The renewal parts alone are nothing to print after a reassessment.
  for (const auto& texts : print({11, 12, 13}))
    EXPECT_TRUE(texts.empty());
  EXPECT_EQ(boxes(myBoxes), std::vector<std::string>{"Nothing to print !"});
}

TEST_F(PrintManagerReport, OnAPdfFile)
{
  settings.PrintItems = tickedParts({0, 1, 2, 3, 4, 5, 6, 9, 10, 11, 12, 13});
  // The report sets its page up itself.
  const std::filesystem::path path = ReportTestSupport::PrintPdf(
      "result_report.pdf", settings,
      [&](PrintTarget& target) { PrintReport(target, settings, globals.Section, globals.Bsd, globals.Run, globals.UltResult, inputs()); },
      false);
  // What a reader of the file finds: the chapters' titles after the front
  // page, each page headed and numbered, the front page bare.
  const std::vector<QString> pages = ReportPages::Pdf(path.string());
  ASSERT_GE(pages.size(), 10u);
  const QString& front = pages[0];
  EXPECT_TRUE(front.contains("Vandrel Trader"));
  QString chapters;
  for (std::size_t p = 1; p < pages.size(); ++p) {
    chapters += pages[p];
    EXPECT_TRUE(pages[p].contains("Section : ")) << "header on page " << p + 1;
  }
  EXPECT_TRUE(pages[1].contains(QRegularExpression("Page 2\\s*$"))) << "the footer of the first chapter page";
  // Every sheet after the bare front page carries its footer, the ends of
  // the motions, of the ultimate strength and of the renewal of strakes
  // too: the printed numbers follow the sheets to the last.
  ReportPages::ExpectSheetsNumbered(pages, 1, 2);
  for (const char* title :
       {"Cross Section Characteristics", "Gross scantling", "Net scantling", "Hull Girder Loads", "Section moduli and Inertia",
        "Local Rule Requirements - Strake", "Local Rule Requirements - Stiffener", "Local Rule Requirements - Transverse Stiffeners",
        "Motions and Accelerations", "Ultimate strength check", "Renewal Thickness - Strake", "Renewal Thickness - Longitudinal Stiffener",
        "Renewal Thickness - Transverse Stiffener"}) {
    EXPECT_TRUE(chapters.contains(title)) << title;
    EXPECT_FALSE(front.contains(title)) << title;
  }
  EXPECT_FALSE(front.contains("Section : "));
  EXPECT_FALSE(front.contains("Page "));
}
