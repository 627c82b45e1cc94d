// The written reports as a reader outside the program meets them: web pages
// whose every link leads to a page written beside them, a compact report that
// is one document showing its logo, IACS tables whose strakes pass as their
// pages say, and the
// same files again when a recorded session is replayed in a fresh window.
#include "SM_Tech_Panel.h"
#include "SM_Tech_Section.h"
#include "SM_Tech_Ship.h"
#include "SM_Tech_Strake.h"
#include "SM_Tech_StrakeResults.h"
#include "ScratchDir.h"
#include "ShellTest.h"
#include "WSP_DlgCalcOptions.h"
#include "WSP_DlgReportConfig.h"
#include "WSP_ReportViewerLaunch.h"
#include "WSP_Toolbar.h"

#include <QCheckBox>
#include <QDate>
#include <QImage>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QToolButton>
#include <filesystem>
#include <map>

namespace fs = std::filesystem;

namespace {
QString text(const fs::path& file)
{
  return QString::fromLatin1(QByteArray::fromStdString(ScratchDir::read(file)));
}

// Every file of the folder by name, with what it holds.
std::map<std::string, std::string> filesIn(const fs::path& folder)
{
  std::map<std::string, std::string> files;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder))
    files[entry.path().filename().string()] = ScratchDir::read(entry.path());
  return files;
}

// The file with the moment of writing taken out: the date and time lines of
// the IACS tables, and any date or time a page shows.
std::string withoutMoment(std::string content)
{
  QString page = QString::fromLatin1(QByteArray::fromStdString(content));
  page.remove(QRegularExpression("(Date|Time)\t\t: [^\r\n]*"));
  page.replace(QRegularExpression("\\b\\d{1,2}:\\d{2}(:\\d{2})?\\b"), "TIME");
  for (const QString& date : {QDate::currentDate().toString(Qt::TextDate), QDate::currentDate().toString(Qt::ISODate),
                              QDate::currentDate().toString("dd/MM/yyyy"), QDate::currentDate().toString("dd.MM.yyyy")})
    page.replace(date, "DATE");
  return page.toLatin1().toStdString();
}

QStringList attributeValues(const QString& page, const char* attribute)
{
  const QRegularExpression pattern(QString("\\b%1\\s*=\\s*(?:\"([^\"]*)\"|'([^']*)'|([^\\s>]+))").arg(attribute),
                                   QRegularExpression::CaseInsensitiveOption);
  QStringList values;
  for (auto it = pattern.globalMatch(page); it.hasNext();) {
    const QRegularExpressionMatch m = it.next();
    values << m.captured(1) + m.captured(2) + m.captured(3);
  }
  return values;
}

bool holdsAnchor(const QString& page, const QString& name)
{
  return attributeValues(page, "NAME").contains(name) || attributeValues(page, "ID").contains(name);
}

// Every link and picture of every HTML file of the folder names a file
// written there (and, after "#", an anchor of it) or an anchor of its own
// page; the failures, one line each.
std::vector<std::string> deadReferences(const fs::path& folder, int& links)
{
  std::vector<std::string> dead;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    if (entry.path().extension() != ".html")
      continue;
    const QString page = text(entry.path());
    for (const char* attribute : {"HREF", "SRC"}) {
      for (const QString& reference : attributeValues(page, attribute)) {
        ++links;
        const QString file = reference.section('#', 0, 0);
        const QString anchor = reference.section('#', 1);
        const fs::path target = file.isEmpty() ? entry.path() : folder / file.toStdString();
        const bool found = !file.contains('/') && fs::is_regular_file(target) &&
                           (anchor.isEmpty() || holdsAnchor(text(target), anchor));
        if (!found)
          dead.push_back(entry.path().filename().string() + ": " + attribute + "=" + reference.toStdString());
      }
    }
  }
  return dead;
}
} // namespace

class ReportOutputs : public ShellTest
{
protected:
  void SetUp() override
  {
    // The run dialog offers its own defaults, not the options of a test before.
    WSP_DlgCalcOptions::resetRemembered();
    ShellTest::SetUp();
    WSP_Toolbar::lastOutputFolder().clear();
  }

  void restartProgram()
  {
    TearDown();
    SetUp();
    prompts.prompts.clear();
    prompts.messages.clear();
  }

  void openExampleAndCalculate()
  {
    prompts.files.push_back(exampleDatabase());
    prompts.picks.push_back(0);
    action("m_acFileOpen")->trigger();
    modal.answerDialog([](QDialog&) { return static_cast<int>(QDialog::Accepted); });
    window->getToolbar()->button(WSP_ToolbarButtons::RUNCALC_BTN)->click();
  }

  enum class Kind { Compact, WebPages, Iacs };
  // Presses the report button and asks for that kind of report in the folder.
  void report(Kind kind, const fs::path& folder)
  {
    modal.answerDialog([kind, folder](QDialog& shown) {
      auto& dialog = dynamic_cast<WSP_DlgReportConfig&>(shown);
      dialog.findChild<QLineEdit*>("led_OutputFolder")->setText(QString::fromStdString(folder.string()) + "/");
      dialog.findChild<QCheckBox*>("ckb_CompactMode")->setChecked(kind == Kind::Compact);
      if (kind == Kind::Iacs)
        dialog.findChild<QRadioButton*>("rb_IacsTextFiles")->setChecked(true);
      return static_cast<int>(QDialog::Accepted);
    });
    window->getToolbar()->button(WSP_ToolbarButtons::GENERATEREPORT_BTN)->click();
  }

  std::string baseName() const
  {
    const SM_Tech_Section& section = **SM::SectionSet().begin();
    return (QString::fromStdString(WSP_Program::currentShip()->getBSD().myShipName).simplified() + "." +
            QString::fromStdString(section.getProperties().myName))
        .simplified()
        .toStdString();
  }

  WSP_ReportViewerLaunch::StarterScope viewer{[](const QString&, const QStringList&, const QString&) { return true; }};
};

TEST_F(ReportOutputs, WebPagesLinkOnlyToPagesWrittenBesideThem)
{
  openExampleAndCalculate();
  action("m_acEditSelectAll")->trigger();
  ScratchDir site;
  report(Kind::WebPages, site.path());
  ASSERT_TRUE(fs::exists(site / "index.html"));
  ASSERT_GT(site.entries(), 10u);
  for (const fs::directory_entry& entry : fs::directory_iterator(site.path()))
    EXPECT_NE(entry.path().filename().string()[0], '.') << entry.path(); // nothing hidden

  int links = 0;
  const std::vector<std::string> dead = deadReferences(site.path(), links);
  EXPECT_TRUE(dead.empty()) << dead.size() << " of " << links << ", first: " << dead.front();
  // The pages link one another, not only the index them.
  int betweenPages = 0;
  for (const fs::directory_entry& entry : fs::directory_iterator(site.path()))
    if (entry.path().filename() != "index.html" && entry.path().extension() == ".html")
      betweenPages += attributeValues(text(entry.path()), "HREF").size();
  EXPECT_GT(betweenPages, 0);
  // The logo the cover page shows is a named picture file beside it; no file
  // of the pages lacks its extension.
  ASSERT_TRUE(text(site / "__COVERPAGE_REF__.html").contains("SRC=\"Zuvizevu.png\"", Qt::CaseInsensitive));
  EXPECT_FALSE(QImage(QString::fromStdString((site / "Zuvizevu.png").string()), "PNG").isNull());
  for (const fs::directory_entry& entry : fs::directory_iterator(site.path()))
    EXPECT_TRUE(entry.path().has_extension()) << entry.path();
}

TEST_F(ReportOutputs, TheCompactReportIsOneDocumentWithoutProgramLinksShowingItsLogo)
{
  openExampleAndCalculate();
  action("m_acEditSelectAll")->trigger();
  ScratchDir folder;
  report(Kind::Compact, folder.path());
  const fs::path file = folder / (baseName() + ".html");
  ASSERT_TRUE(fs::exists(file));
  const QString html = text(file);
  for (const char* tag : {"<!DOCTYPE", "<HTML", "<HEAD", "<BODY", "</BODY>", "</HTML>"})
    EXPECT_EQ(html.count(tag, Qt::CaseInsensitive), 1) << tag;
  EXPECT_GT(html.count("<TR", Qt::CaseInsensitive), 50); // the tables of the objects are there
  // The logo is shown by the report viewer under its name: the report's
  // folder gets no picture file, and every other reference is whole.
  int links = 0;
  std::vector<std::string> dead = deadReferences(folder.path(), links);
  std::erase_if(dead, [](const std::string& reference) { return reference.ends_with(": SRC=Zuvizevu"); });
  EXPECT_TRUE(dead.empty()) << dead.size() << " of " << links << ", first: " << dead.front();
  EXPECT_TRUE(html.contains("SRC=\"Zuvizevu\"", Qt::CaseInsensitive));
  std::vector<std::string> files;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder.path()))
    files.push_back(entry.path().filename().string());
  EXPECT_EQ(files, std::vector<std::string>{file.filename().string()});
}

TEST_F(ReportOutputs, IacsStrakeLinesHoldThePlateAgainstTheRequirementItsPageChecks)
{
  openExampleAndCalculate();
  prompts.answers = {WinPrompts::Answer::Yes, WinPrompts::Answer::Yes};
  ScratchDir folder;
  report(Kind::Iacs, folder.path());
  const QString table = text(folder / (baseName() + ".strake.txt"));
  ASSERT_TRUE(table.contains("Scant.Net\t\tReq.Net"));
  const auto number = [](double value) { return QString::number(value, 'f', 2); };
  int checked = 0;
  for (const SM_Tech_Panel* panel : (*SM::SectionSet().begin())->getPanelList())
    for (const SM_Tech_Strake* strake : panel->getStrakeList()) {
      const SM_Tech_StrakeResults& r = *strake->results();
      const QString line = table.section(QString("\tStrake%1\t").arg(strake->Id()), 1).section("\r\n", 0, 0);
      const QStringList fields = line.split('\t');
      ASSERT_EQ(fields.size(), 11) << line.toStdString();
      EXPECT_EQ(fields.mid(1, 4), (QStringList{number(strake->myt_Gross), "mm", number(r.t_R_Gross()), "mm"})) << line.toStdString();
      EXPECT_EQ(fields.mid(9), (QStringList{number(r.myt_C), "mm"}));
      // The Results page passes the net plate against the largest rounded
      // requirement; the table's two figures say the same.
      const bool passesOnPage = !(r.t_Net_Local(strake->myt_Gross) < r.t_R_Gross() - r.myt_C - 1e-9);
      EXPECT_EQ(fields[1].toDouble() >= fields[3].toDouble(), passesOnPage) << line.toStdString();
      ++checked;
    }
  EXPECT_GT(checked, 0);
}

// A run with only "Plating" ticked: the written report says "not computed"
// where a step did not run, and that its local checks exclude hull-girder
// stress; its IACS table has no requirement from a step that did not run.
TEST_F(ReportOutputs, APartialRunsReportMarksWhatItDidNotCompute)
{
  prompts.files.push_back(exampleDatabase());
  prompts.picks.push_back(0);
  action("m_acFileOpen")->trigger();
  modal.answerDialog([](QDialog& shown) {
    for (QCheckBox* box : shown.findChildren<QCheckBox*>())
      box->setChecked(box->objectName() == "ckb_Plating");
    return static_cast<int>(QDialog::Accepted);
  });
  window->getToolbar()->button(WSP_ToolbarButtons::RUNCALC_BTN)->click();
  action("m_acEditSelectAll")->trigger();
  ScratchDir folder;
  report(Kind::Compact, folder.path());
  static const QRegularExpression tag("<[^>]*>");
  const QString html = text(folder / (baseName() + ".html"));
  const QString shown = QString(html).replace(tag, " ").replace("&nbsp;", " ").simplified();
  EXPECT_TRUE(shown.contains("Geometric Area of Section [m 2 ] not computed")) << shown.left(4000).toStdString();
  EXPECT_TRUE(shown.contains("Vertical Shear Force [kN] not computed"));
  // One note above each table of local checks.
  const int tables = html.count("<TABLE WIDTH=100% BORDER=1 BORDERCOLOR='#000000'");
  EXPECT_GT(tables, 1);
  EXPECT_EQ(shown.count("Local checks computed without hull-girder stress"), tables);

  prompts.answers = {WinPrompts::Answer::Yes, WinPrompts::Answer::Yes};
  ScratchDir iacs;
  report(Kind::Iacs, iacs.path());
  const QString table = text(iacs / (baseName() + ".strake.txt"));
  // Every strake's requirement rests on a thickness not computed (the
  // minimum): the table reads "not computed" and names the causes.
  EXPECT_TRUE(table.contains("\tmm\tnot computed\tmm\t---\t"));
  EXPECT_TRUE(table.contains("minimum and grab thicknesses not computed"));
  EXPECT_FALSE(table.contains("\tmin\t")) << "the minimum thickness was not computed";
  // The longitudinals were not checked: no requirement of theirs is written.
  const QString stiffeners = text(iacs / (baseName() + ".stiff.txt"));
  EXPECT_TRUE(stiffeners.contains("\tcm3\tnot computed\tcm3\t"));
  EXPECT_FALSE(stiffeners.contains("\t0.00\tcm3\t"));
}

TEST_F(ReportOutputs, RecordedReportsReplayedInAFreshWindowWriteTheSameFiles)
{
  ScratchDir dir;
  const fs::path compact = dir / "compact", site = dir / "site", iacs = dir / "iacs";
  for (const fs::path& folder : {compact, site, iacs})
    fs::create_directory(folder);
  // The general pages of the report (a selection of every object would
  // pass the depth of the history and leave the opening out of the script).
  action("m_acFileRecordScript")->trigger();
  openExampleAndCalculate();
  report(Kind::Compact, compact);
  report(Kind::WebPages, site);
  prompts.answers = {WinPrompts::Answer::Yes, WinPrompts::Answer::Yes};
  report(Kind::Iacs, iacs);
  prompts.files.push_back((dir / "reports").string());
  action("m_acFileRecordScript")->trigger();
  ASSERT_TRUE(wasLogged("Script file saved in " + (dir / "reports.xml").string()));

  // What the session wrote, moved aside; the replay writes into the same
  // folders again.
  std::map<fs::path, std::map<std::string, std::string>> recorded;
  for (const fs::path& folder : {compact, site, iacs}) {
    recorded[folder] = filesIn(folder);
    ASSERT_FALSE(recorded[folder].empty()) << folder;
    fs::remove_all(folder);
    fs::create_directory(folder);
  }
  ASSERT_EQ(recorded[iacs].size(), 2u);

  restartProgram();
  ASSERT_TRUE(SM::SectionSet().empty());
  prompts.files.push_back((dir / "reports.xml").string());
  prompts.answers = {WinPrompts::Answer::Yes, WinPrompts::Answer::Yes};
  action("m_acFileOpenScript")->trigger();
  EXPECT_TRUE(wasLogged("Script execution completed"));
  const std::vector<std::string> errors = logged(ML_MSG_ERROR);
  EXPECT_TRUE(errors.empty()) << errors.front();
  // The report action is recorded before the selections its questions make,
  // so the replay asks them again; answered alike, it writes the same tables.
  ASSERT_EQ(prompts.messages.size(), 2u);
  EXPECT_EQ(prompts.messages[0].title, "Automatic selection of strakes");
  EXPECT_EQ(prompts.messages[1].title, "Automatic selection of longitudinals");

  for (const fs::path& folder : {compact, site, iacs}) {
    const std::map<std::string, std::string> replayed = filesIn(folder);
    ASSERT_EQ(replayed.size(), recorded[folder].size()) << folder;
    for (const auto& [name, content] : recorded[folder]) {
      ASSERT_TRUE(replayed.count(name)) << folder / name;
      EXPECT_EQ(withoutMoment(replayed.at(name)), withoutMoment(content)) << folder / name;
    }
  }
}
