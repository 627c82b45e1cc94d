/*
 * Covers how pages become a report and how the files of a report are named. The composition tests
 * fill the compact template from pairs of URI and page, where the URI decides the place a page
 * takes, and compare the HTML that comes out. These, and the tests of the index, the fragments and
 * the ordering, need neither window nor model. The tests of file names and folders run on the
 * loaded example, because a report's name is built from the ship and the section, and they write
 * into a scratch folder.
 */
#include "ActMan_Uri.h"
#include "HtmlMan_Composer.h"
#include "SM_Tech_Section.h"
#include "SM_Tech_Ship.h"
#include "ScratchDir.h"
#include "ShellTest.h"
#include "TextException.h"
#include "WSP_ReportController.h"
#include "WSP_ReportTemplates.h"
#include "__mlException.h"

#include <QDir>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {
// The compact report of these (URI, page) pairs, placed in the given order.
QString compose(const std::vector<std::pair<std::string, QString>>& pages)
{
  // The composer edits this string in place, which is why it can be returned without being
  // assigned again. It has to outlive the composer.
  QString html = WSP_ReportTemplates::compactReport();
  HtmlMan_Composer composer(html, false);
  for (const auto& [uri, page] : pages)
    WSP_ReportController::placePage(composer, uri, page);
  // Has to come last: a page can only be placed while its placeholder is still there.
  WSP_ReportController::clearPlaceholders(composer);
  return html;
}

// Cuts out what stands between the opening BODY tag and its end, without outer blanks, so that
// tests need not repeat the frame of the template.
QString body(const QString& html)
{
  // The 10 is the length of the marker searched for, so the cut starts just behind it.
  const int start = html.indexOf("DIR='LTR'>") + 10;
  return html.mid(start, html.indexOf("</BODY>") - start).trimmed();
}
} // namespace

TEST(ReportComposition, GeneralPagesTakeTheirPlacesWhateverTheirOrder)
{
  const QString html = compose({{"select://a/SM_Tech_Section/1/__Section_Net_Results_REF__", "<P>NET</P>"},
                                {"select://a/SM_Tech_Section/1", "<P>SECTION</P>"},
                                {"select://a/__BSD_REF__", "<P>BSD</P>"},
                                {"select://a/__COVERPAGE_REF__", "<P>COVER</P>"},
                                {"select://a/SM_Tech_Section/1/__Section_Moduli_Results_REF__", "<P>MODULI</P>"},
                                {"select://a/SM_Tech_Section/1/__Unknown_REF__", "<P>UNKNOWN</P>"}});
  // The pages come out in the template's order, not the order given, and the unknown one is left
  // out. The three blanks before MODULI are the separators around places that no page filled.
  EXPECT_EQ(body(html), "<P>COVER</P> <P>BSD</P> <P>SECTION</P> <P>NET</P>   <P>MODULI</P>");
  EXPECT_FALSE(html.contains("__TAG_"));
}

// A general place is used up by its first page, unlike the place for rows in a table, which goes
// on taking them.
TEST(ReportComposition, ASecondPageForTheSamePlaceIsDropped)
{
  EXPECT_EQ(body(compose({{"select://a/__BSD_REF__", "first"}, {"select://a/__BSD_REF__", "second"}})), "first");
}

TEST(ReportComposition, ObjectsBecomeRowsOfTheirKindsTableInTheOrderAdded)
{
  // The ids are given as 10 and then 2 so that any sorting, by text or by number, would be told
  // apart from keeping the order: by number 2 would come first.
  const QString html = compose({{"select://a/SM_Tech_Strake/10", "<TR>10</TR>"},
                                {"select://a/SM_Tech_Strake/2", "<TR>2</TR>"},
                                {"select://a/SM_Tech_Panel/3", "<TR>panel</TR>"}});
  // A table appears only for a kind that has a row, so the two strakes share one and the other
  // kinds add none.
  EXPECT_EQ(html.count("<TABLE"), 1);
  EXPECT_TRUE(html.contains("<B>Strakes</B>"));
  EXPECT_FALSE(html.contains("Longitudinal Stiffeners"));
  EXPECT_FALSE(html.contains("panel")); // other kinds have no table
  EXPECT_LT(html.indexOf("<TR>10</TR>"), html.indexOf("<TR>2</TR>"));
  EXPECT_LT(html.indexOf("t<SUB>GROSS</SUB>"), html.indexOf("<TR>10</TR>")); // rows below the header
  EXPECT_GT(html.indexOf("</TABLE>"), html.indexOf("<TR>2</TR>"));
}

TEST(ReportComposition, OnlyPagesOfOtherKindsGiveAnEmptyBody)
{
  EXPECT_EQ(body(compose({{"select://a/SM_Tech_Panel/3", "p"}, {"select://a/SM_Tech_Node/4", "n"}})), "");
}

TEST(ReportComposition, EveryTableHasItsTitleAndHeaderRows)
{
  const std::pair<const char*, const char*> titles[] = {{"SM_Tech_LongStiffener", "Longitudinal Stiffeners"},
                                                        {"SM_Tech_Strake", "Strakes"},
                                                        {"SM_Tech_Epp", "Elementary Plate Panels"},
                                                        {"SM_Tech_TransvStiffener", "Transverse Stiffeners"},
                                                        {"SM_Tech_TransvSpan", "Transverse Stiffener's Spans"}};
  // Runs parallel to the titles above, so both lists must keep the same order: the strakes are
  // second and have 4 header rows.
  const int headerRows[] = {6, 4, 6, 3, 3};
  for (std::size_t i = 0; i < std::size(titles); ++i) {
    SCOPED_TRACE(titles[i].first);
    const QString table = WSP_ReportTemplates::tableTemplate(titles[i].first);
    EXPECT_TRUE(table.contains(QString("<B>%1</B>").arg(titles[i].second)));
    EXPECT_EQ(table.count("<TR VALIGN=TOP>"), headerRows[i]);
    // Two cells reach over the full height of the header, so their span has to change together
    // with the number of header rows.
    EXPECT_EQ(table.count(QString("ROWSPAN=%1").arg(headerRows[i])), 2);
    // The placeholder at which the rows of this kind are put in.
    EXPECT_TRUE(table.contains(QString("__TAG_%1_Row__").arg(titles[i].first)));
  }
  EXPECT_TRUE(WSP_ReportTemplates::tableTemplate("SM_Tech_Strake").contains("&sigma;<SUB>1HG,A</SUB>"));
  EXPECT_TRUE(WSP_ReportTemplates::tableTemplate("SM_Tech_TransvSpan").contains("of TransvId"));
}

TEST(ReportComposition, IndexLinksEveryPageByItsFileName)
{
  // Without pages there is no index at all: the string is null, not merely empty.
  EXPECT_TRUE(WSP_ReportController::indexPage({}).isNull());
  // The part after the authority gives the file name, with slashes turned into dots:
  // "SM_Tech_Strake/12" becomes "SM_Tech_Strake.12.html".
  const QString index = WSP_ReportController::indexPage({"select://a/SM_Tech_Strake/12", "select://a/__BSD_REF__"});
  // The names of the files written, none of them hidden.
  EXPECT_TRUE(index.contains("\"SM_Tech_Strake.12.html\""));
  EXPECT_TRUE(index.contains("\"__BSD_REF__.html\""));
  EXPECT_FALSE(index.contains("\".")) << index.toStdString();
  EXPECT_FALSE(index.contains("__index_item__"));
  EXPECT_FALSE(index.contains("__next_item__"));
  EXPECT_LT(index.indexOf("SM_Tech_Strake.12.html"), index.indexOf("__BSD_REF__.html"));
}

TEST(ReportComposition, FragmentOfARequest)
{
  // An existing fragment is replaced and the query before it kept; where there is none, as in the
  // next case, it is appended. A number outside the known kinds of report, such as 10, throws.
  EXPECT_EQ(WSP_ReportController::withFragment("select://a/SM_Tech_Strake/2?x=1#Data", 4), "select://a/SM_Tech_Strake/2?x=1#IacsReport");
  EXPECT_EQ(WSP_ReportController::withFragment("select://a/__BSD_REF__", 5), "select://a/__BSD_REF__#CompactReport");
  EXPECT_THROW(WSP_ReportController::withFragment("select://a/__BSD_REF__", 10), ML::__mlException<ML::__mlError>);
}

TEST(ReportComposition, IacsLinesOrderByNumericIdWithinTheKind)
{
  std::vector<std::string> uris = {"select://a/SM_Tech_Strake/10", "select://a/__BSD_REF__", "select://a/SM_Tech_Strake/2",
                                   "select://a/SM_Tech_Strake/7"};
  // As text "10" would sort before "2"; the comparison has to read the last part of the URI as a
  // number.
  std::stable_sort(uris.begin(), uris.end(), [](const std::string& a, const std::string& b) {
    return WSP_ReportController::compareByTechId("SM_Tech_Strake", a, b);
  });
  std::vector<std::string> strakes;
  // Only the strakes are collected, so where the page of another kind ends up is left open.
  for (const std::string& uri : uris)
    if (uri.find("Strake") != std::string::npos)
      strakes.push_back(uri.substr(uri.rfind('/') + 1));
  EXPECT_EQ(strakes, (std::vector<std::string>{"2", "7", "10"}));
}

// Loads the example for every test, since the report's base name needs a current ship and a
// section, and gives each test a folder of its own to write in.
class ReportFiles : public ShellTest
{
protected:
  void SetUp() override
  {
    ShellTest::SetUp();
    loadExample();
  }
  ScratchDir scratch;
};

TEST_F(ReportFiles, TheShipNameLosesTheCharactersAFileNameCannotHoldAndTheFolderKeepsItsBlanks)
{
  // Each forbidden character becomes one underscore and none is dropped: "A"<1> turns into _A__1_,
  // and the three characters after it add three more.
  WSP_Program::currentShip()->getBSD().setShipName("M/V Ocean*Vodu: \"A\"<1>|?\\");
  const std::string section = (*SM::SectionSet().begin())->getProperties().myName;
  // The double blank is deliberate: it would shrink to one if the whole path were tidied instead
  // of the name.
  const fs::path folder = scratch / "two  blanks";
  fs::create_directory(folder);
  const QString base = WSP_ReportController::reportBase(QString::fromStdString(folder.string()));
  // Blanks and line ends are tidied in the name alone.
  const std::string name = QString::fromStdString("M_V Ocean_Vodu_ _A__1____." + section).simplified().toStdString();
  // Both sides use the canonical folder, so a symbolic link on the way to the scratch folder makes
  // no difference.
  EXPECT_EQ(base.toStdString(), (fs::canonical(folder) / name).string());
}

TEST_F(ReportFiles, TheShipNameLosesThePaddingOfItsDatabaseField)
{
  WSP_Program::currentShip()->getBSD().setShipName("  Vandrel Trader          ");
  const std::string section = (*SM::SectionSet().begin())->getProperties().myName;
  const QString base = WSP_ReportController::reportBase(QString::fromStdString(scratch.path().string()));
  // The padding has to go before the section's name is joined on. Tidying only the joined text
  // would leave one blank in front of the dot.
  const std::string name = QString::fromStdString("Vandrel Trader." + section).simplified().toStdString();
  EXPECT_EQ(base.toStdString(), (fs::canonical(scratch.path()) / name).string());
}

TEST_F(ReportFiles, SuffixesCountUpWhileAnyOfTheNamesIsTaken)
{
  const QString base = QString::fromStdString((scratch / "ship.mid").string());
  EXPECT_EQ(WSP_ReportController::freeSuffix(base, {".html"}), "");
  std::ofstream(scratch / "ship.mid.html") << "1";
  EXPECT_EQ(WSP_ReportController::freeSuffix(base, {".html"}), "(2)");
  std::ofstream(scratch / "ship.mid(2).html") << "2";
  EXPECT_EQ(WSP_ReportController::freeSuffix(base, {".html"}), "(3)");
  std::ofstream(scratch / "ship.mid(3).stiff.txt") << "3";
  // The endings asked for decide what counts as taken. The file with suffix (3) does not matter
  // here, as both names without a suffix are still free.
  EXPECT_EQ(WSP_ReportController::freeSuffix(base, {".strake.txt", ".stiff.txt"}), "");
  std::ofstream(scratch / "ship.mid.stiff.txt") << "4";
  // One taken name is enough to move the whole group on: the strake file without a suffix is free,
  // but both files must share one suffix.
  EXPECT_EQ(WSP_ReportController::freeSuffix(base, {".strake.txt", ".stiff.txt"}), "(2)");
}

TEST_F(ReportFiles, OutputDirectory)
{
  EXPECT_EQ(WSP_ReportController::outputDirectory(QString::fromStdString(scratch.path().string())).toStdString(),
            fs::canonical(scratch.path()).string());
  // A folder that is not there: the current directory.
  EXPECT_EQ(WSP_ReportController::outputDirectory(QString::fromStdString((scratch / "gone").string())), QDir::current().canonicalPath());
  // A path that exists but is a plain file is an error, unlike a missing folder, for which the
  // current directory steps in.
  std::ofstream(scratch / "plain") << "x";
  EXPECT_THROW(WSP_ReportController::outputDirectory(QString::fromStdString((scratch / "plain").string())), TextException);
}
