// Every file the program writes from a project, after a partial run, held
// against the same file after the complete run: the compact report, the web
// pages and the IACS tables hold the complete run's figures or read "not
// computed" in place of each figure the run did not compute; the FEMAP model
// and the spreadsheet carry no figure of a run, so they are the complete
// run's, byte for byte. Each partial run follows a complete one, and writes
// what the same run writes on the database opened afresh: no figure of an
// earlier run stays behind in its place.
#include "ActMan_Uri.h"
#include "CompleteRun.h"
#include "KVB_CalcOptions.h"
#include "PageFigures.h"
#include "PreProcessorServer.h"
#include "ScratchDir.h"
#include "WSP_DlgCalcOptions.h"
#include "ShellTest.h"
#include "SpreadsheetServer.h"
#include "SelMan_Manager.h"
#include "WSP_DlgReportConfig.h"
#include "WSP_HtmlEncoding.h"
#include "WSP_ProjectLifeCycle.h"
#include "WSP_ReportViewerLaunch.h"
#include "WSP_Toolbar.h"

#include <QCheckBox>
#include <QDate>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QToolButton>
#include <filesystem>
#include <map>

namespace fs = std::filesystem;

namespace partialRunFiles {
// What one run wrote: each report file by its folder and name, the FEMAP
// model and the workbook as written.
struct Written
{
  std::map<std::string, QString> reports;
  std::string femap;
  std::string workbook;
};

QString latin1(const fs::path& file)
{
  return QString::fromLatin1(QByteArray::fromStdString(ScratchDir::read(file)));
}

// The figures of a report file: of an IACS table, each line's fields (the
// lines of objects stand in the same order in both runs); of a page, its
// tables. The date and time of writing are no figure.
std::map<std::string, PageFigures::Figures> figuresOf(const std::map<std::string, QString>& reports)
{
  static const QRegularExpression moment("(Date|Time)\\t\\t: [^\\r\\n]*");
  std::map<std::string, PageFigures::Figures> all;
  for (const auto& [name, content] : reports) {
    if (name.size() > 4 && name.substr(name.size() - 4) == ".txt") {
      const QStringList lines = QString(content).remove(moment).split("\r\n");
      for (int i = 0; i < lines.size(); ++i)
        all[name + "#IacsReport line " + std::to_string(i)] = PageFigures::iacsFigures("\r\n" + lines[i]);
      continue;
    }
    all[name] = PageFigures::pageFigures(content);
  }
  return all;
}
// A report file with the moment of writing taken out: the date and time
// lines of the IACS tables, and any date or time a page shows.
QString withoutMoment(QString page)
{
  page.remove(QRegularExpression("(Date|Time)\\t\\t: [^\\r\\n]*"));
  page.replace(QRegularExpression("\\b\\d{1,2}:\\d{2}(:\\d{2})?\\b"), "TIME");
  for (const QString& date : {QDate::currentDate().toString(Qt::TextDate), QDate::currentDate().toString(Qt::ISODate),
                              QDate::currentDate().toString("dd/MM/yyyy"), QDate::currentDate().toString("dd.MM.yyyy")})
    page.replace(date, "DATE");
  return page;
}
} // namespace partialRunFiles

class PartialRunFiles : public ShellTest
{
protected:
  void SetUp() override
  {
    ShellTest::SetUp();
    WSP_Toolbar::lastOutputFolder().clear();
    database = dir / "bulk_carrier.ke2";
    fs::copy_file(exampleDatabase(), database);
    open();
  }

  // Opens the copy of the example afresh: no result of an earlier run.
  void open()
  {
    ActMan_Manager::self()->actionStart(ActMan_Action(ActMan_Uri::scheme_ui, *window, "QAction/m_acFileOpen",
                                                      WSP_ProjectLifeCycle::loadQuery(database.string(), 1), "",
                                                      ActMan_Action::Statement));
  }
  void TearDown() override
  {
    ShellTest::TearDown();
    // The options of the runs here are not the next test's.
    WSP_DlgCalcOptions::resetRemembered();
    PreProcessorServer::uninstall();
    SpreadsheetServer::uninstall();
  }

  static void start(const std::string& uri) { ActMan_Manager::self()->actionStart(ActMan_Action(uri, ActMan_Action::Statement)); }

  void run(const KVB_CalcOptions& options)
  {
    start("ui://WSP_Toolbar/QToolButton/RUNCALC_BTN?" + options.toString());
  }

  enum class Kind { Compact, WebPages, Iacs };
  void report(Kind kind, const fs::path& folder)
  {
    fs::create_directories(folder);
    if (kind != Kind::Iacs)
      action("m_acEditSelectAll")->trigger();
    else
      prompts.answers = {WinPrompts::Answer::Yes, WinPrompts::Answer::Yes};
    modal.answerDialog([kind, folder](QDialog& shown) {
      auto& dialog = dynamic_cast<WSP_DlgReportConfig&>(shown);
      dialog.findChild<QLineEdit*>("led_OutputFolder")->setText(QString::fromStdString(folder.string()) + "/");
      dialog.findChild<QCheckBox*>("ckb_CompactMode")->setChecked(kind == Kind::Compact);
      dialog.findChild<QCheckBox*>("ckb_Preview")->setChecked(false);
      if (kind == Kind::Iacs)
        dialog.findChild<QRadioButton*>("rb_IacsTextFiles")->setChecked(true);
      return static_cast<int>(QDialog::Accepted);
    });
    window->getToolbar()->button(WSP_ToolbarButtons::GENERATEREPORT_BTN)->click();
  }

  // Writes every file of the project into a folder of its own (the web
  // pages, one file per page, only when asked).
  partialRunFiles::Written writeAll(const std::string& name, bool webPages = true)
  {
    partialRunFiles::Written written;
    const fs::path folder = dir / name;
    for (const auto& [kind, sub] : {std::pair{Kind::Compact, "compact"}, std::pair{Kind::WebPages, "site"}, std::pair{Kind::Iacs, "iacs"}}) {
      if (kind == Kind::WebPages && !webPages)
        continue;
      report(kind, folder / sub);
      for (const fs::directory_entry& entry : fs::directory_iterator(folder / sub))
        if (entry.path().extension() == ".html" || entry.path().extension() == ".txt")
          written.reports[std::string(sub) + "/" + entry.path().filename().string()] = partialRunFiles::latin1(entry.path());
    }
    start("ui://WSP_MainWindow/QAction/m_acFileExportFEMAP");
    written.femap = ScratchDir::read(dir / "bulk_carrier.bdf");
    start("ui://WSP_MainWindow/QAction/m_acFileExportExcel");
    for (const SpreadsheetModel::Workbook& book : SpreadsheetServer::lastWorkbooks())
      for (const SpreadsheetModel::Worksheet& sheet : book.sheets)
        for (const auto& [at, cell] : sheet.cells)
          written.workbook += std::to_string(at.first) + "," + std::to_string(at.second) + "=" +
                              (std::holds_alternative<double>(cell) ? std::to_string(std::get<double>(cell)) : std::string("text")) + ";";
    return written;
  }

  ScratchDir dir;
  fs::path database;
  WSP_ReportViewerLaunch::StarterScope viewer{[](const QString&, const QStringList&, const QString&) { return true; }};
};

TEST_F(PartialRunFiles, EveryFileOfAPartialRunHoldsTheCompleteRunsFiguresOrNotComputed)
{
  ASSERT_FALSE(SM::SectionSet().empty());
  run(KVB_CalcOptions());
  ASSERT_TRUE(logged(ML_MSG_ERROR).empty()) << logged(ML_MSG_ERROR).front();
  const partialRunFiles::Written complete = writeAll("complete");
  ASSERT_GT(complete.reports.size(), 20u);
  ASSERT_FALSE(complete.femap.empty());
  ASSERT_FALSE(complete.workbook.empty());
  const std::map<std::string, PageFigures::Figures> reference = partialRunFiles::figuresOf(complete.reports);

  using O = KVB_CalcOptions;
  const struct
  {
    const char* run;
    KVB_CalcOptions options;
  } runs[] = {
      {"everything but the hull-girder loads", [] {
         KVB_CalcOptions options;
         options.mybCalcHullGirderLoads = false;
         return options;
       }()},
      {"plating", onlySteps({&O::myb_CalcPlating})},
      {"ultimate strength", onlySteps({&O::mybCalcUltimateStrengthCheckNet})},
      {"net geometry and rules modulus", onlySteps({&O::mybCalcGeomPropNet, &O::mybCalcGeomCheckNet})},
      {"longitudinals and fatigue", onlySteps({&O::myb_CalcLongStiffeners, &O::myb_CalcFatigue})},
  };
  int index = 0;
  for (const auto& r : runs) {
    SCOPED_TRACE(r.run);
    run(r.options);
    const partialRunFiles::Written partial = writeAll("partial" + std::to_string(++index));
    // The same files, the figures of the complete run or marked.
    std::vector<std::string> names, otherNames;
    for (const auto& entry : complete.reports)
      names.push_back(entry.first);
    for (const auto& entry : partial.reports)
      otherNames.push_back(entry.first);
    EXPECT_EQ(otherNames, names);
    // The run left figures out, and the files say so.
    int marked = 0;
    for (const auto& entry : partial.reports)
      marked += entry.second.count("not computed");
    EXPECT_GT(marked, 0);
    const std::vector<std::string> differing = PageFigures::unmarkedDifferences(reference, partialRunFiles::figuresOf(partial.reports));
    for (std::size_t k = 0; k < differing.size() && k < 12; ++k)
      ADD_FAILURE() << differing[k];
    EXPECT_EQ(differing.size(), 0u);
    EXPECT_EQ(partial.femap, complete.femap);
    EXPECT_EQ(partial.workbook, complete.workbook);

    // Nothing of the runs before stays in them: the same run on the
    // database opened afresh writes the same reports (the compact report and
    // the IACS tables: the web pages, one file per page, read the same
    // results and would double the time of the test).
    open();
    run(r.options);
    const partialRunFiles::Written fresh = writeAll("fresh" + std::to_string(index), false);
    int stale = 0;
    for (const auto& [name, content] : partial.reports) {
      if (name.rfind("site/", 0) == 0)
        continue;
      const auto other = fresh.reports.find(name);
      ASSERT_NE(other, fresh.reports.end()) << name;
      if (partialRunFiles::withoutMoment(other->second) != partialRunFiles::withoutMoment(content) && ++stale <= 5)
        ADD_FAILURE() << name << " differs from the same run's on a fresh project";
    }
    EXPECT_EQ(stale, 0);
    EXPECT_EQ(fresh.femap, partial.femap);
    run(KVB_CalcOptions());
  }
}

// Save HTML As after a partial run that followed a complete one writes the
// page of the partial run, as the data viewer serves it now, not the page
// shown before the run.
TEST_F(PartialRunFiles, SaveHtmlAsWritesThePageOfTheLastRun)
{
  run(KVB_CalcOptions());
  window->getToolbar()->button(WSP_ToolbarButtons::SECTMODULI_BTN)->click();
  KVB_CalcOptions withoutLoads;
  withoutLoads.mybCalcHullGirderLoads = false;
  run(withoutLoads);
  const std::string shown = SelMan_Manager::self()->lastSelected();
  ASSERT_FALSE(shown.empty());
  prompts.files = {(dir / "page.htm").string()};
  action("m_acFileSaveAs")->trigger();
  const QString saved = partialRunFiles::latin1(dir / "page.htm");
  EXPECT_EQ(saved, QString::fromLatin1(WSP_HtmlEncoding::windows1252(HtmlMan_Manager::self()->queryPage(shown)))) << shown;
  EXPECT_TRUE(saved.contains("not computed"));
}
