// Every figure a result window or result file shows after a partial run:
// the section rule program started as the shell starts it, the run dialog
// answered as an engineer ticks it (each calculation alone, each pair the
// dialog allows, the example's midship section without hull girder
// stress), every result window walked through every element with each of
// its lists, options and pages, and the trace files and IACS tables read
// back. A figure is the complete run's figure, or reads "N.C." with its
// cause (as tooltip in a window); nothing else may stand. A partial run
// after a complete one shows exactly what it shows in a fresh session.
#include "FM_Prerun.h"
#include "KespRuleMainTest.h"

#include "FIke2.h"
#include "Mkespul.h"
#include "SafeFile.h"
#include "ZqInput.h"
#include "ZqToolbar.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <map>
#include <optional>
#include <set>
#include <sstream>

namespace {
// What one cell shows: its text and its tooltip.
struct Shown
{
  std::string text;
  std::string tip;
  bool operator==(const Shown&) const = default;
};
// Every cell a run shows, keyed by where it is seen: the window or file,
// the element, the list item or page, the cell.
using Figures = std::map<std::string, Shown>;

// The calculations by their run dialog numbering (1 geometric properties
// ... 9 shear).
using Flags = std::set<int>;

std::string flagsText(const Flags& flags)
{
  std::string text;
  for (int f : flags)
    text += (text.empty() ? "" : ",") + std::to_string(f);
  return text;
}

bool isFigure(const std::string& text)
{
  return std::any_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

class PartialRunFigures : public KespRuleMainTest
{
protected:
  // The trace files in a temporary folder of the test's own, apart from
  // those of other programs and tests running meanwhile.
  void SetUp() override
  {
    KespRuleMainTest::SetUp();
    if (const char* kept = std::getenv("TMPDIR"))
      myKeptTemporary = kept;
    std::filesystem::create_directories(myScratch / "tmp");
    ::setenv("TMPDIR", (myScratch / "tmp").c_str(), 1);
    // The exports open their file in a viewer: none is started here.
    myKeptViewer = FM_Main::viewerStarter();
    FM_Main::viewerStarter() = [](const QString&, const QStringList&) { return true; };
  }
  void TearDown() override
  {
    FM_Main::viewerStarter() = myKeptViewer;
    KespRuleMainTest::TearDown();
    if (myKeptTemporary)
      ::setenv("TMPDIR", myKeptTemporary->c_str(), 1);
    else
      ::unsetenv("TMPDIR");
  }

  // The program started on the item, with the bulb tables where the build
  // puts them beside the installed programs (not beside the test driver).
  FM_Main& startAgain(const std::string& commandLine)
  {
    FM_Main& window = restart(commandLine);
    Kespul::state().Engine.DataFolder = std::string(VH_BULB_TABLE_DIR) + "/";
    return window;
  }

  // The run dialog's box of a calculation.
  static QCheckBox* box(FM_Prerun& dialog, int flag)
  {
    switch (flag) {
    case 1: return dialog.OP_Geopro;
    case 2:
    case 3:
    case 4: return dialog.OP_HGS[std::size_t(flag - 2)];
    case 5:
    case 6:
    case 7: return dialog.OP_HS[std::size_t(flag - 5)];
    default: return dialog.OP_Misc[std::size_t(flag - 8)];
    }
  }

  // The run dialog opened from the File menu, every box cleared, the
  // calculations `wanted` ticked as a user ticks them (the dialog adds what
  // each needs), Compute clicked. The calculations the dialog ran.
  Flags runWith(FM_Main& window, const Flags& wanted)
  {
    Flags ran;
    myAnswerModal = [&](QDialog& shown) {
      auto* dialog = qobject_cast<FM_Prerun*>(&shown);
      if (!dialog)
        return;
      // A survey section: the full reassessment against the as-built item
      // (or the partial calculation) and "Vodu class" chosen first, then
      // the calculations.
      if (dialog->corrodedMode() && !dialog->Pan_Compute->isVisibleTo(dialog)) {
        dialog->OP_Reassess[myAsBuiltItem > 0 ? 0 : 1]->click();
        if (myAsBuiltItem > 0)
          dialog->CB_Reassess->setCurrentIndex(dialog->CB_Reassess->findData(myAsBuiltItem));
        if (dialog->OP_Options[4]->isChecked() != myVodu)
          dialog->OP_Options[4]->click();
        dialog->BT_OK->click();
      }
      // Clearing the loads ticks the transverse stiffeners again.
      for (int f : {8, 9, 7, 6, 5, 4, 3, 2, 6, 1})
        if (box(*dialog, f)->isChecked())
          box(*dialog, f)->click();
      for (int f : wanted)
        if (!box(*dialog, f)->isChecked())
          box(*dialog, f)->click();
      for (int f = 1; f <= 9; ++f)
        if (box(*dialog, f)->isChecked())
          ran.insert(f);
      dialog->BT_Compute->click();
    };
    window.ME_Compute->trigger();
    myAnswerModal = {};
    return ran;
  }

  // Every label and input box the window shows (on the page shown), keyed
  // by its name, or by its place among the window's labels when unnamed.
  static void collect(const QWidget& window, const std::string& at, Figures& into)
  {
    int n = 0;
    for (const QLabel* label : window.findChildren<QLabel*>()) {
      const int place = n++;
      if (!label->isVisibleTo(&window))
        continue;
      const std::string name = label->objectName().isEmpty() ? "#" + std::to_string(place) : label->objectName().toStdString();
      into[at + name] = {label->text().toStdString(), label->toolTip().toStdString()};
    }
    for (const ZqInput* input : window.findChildren<ZqInput*>())
      if (input->isVisibleTo(&window))
        into[at + input->objectName().toStdString()] = {input->text().toStdString(), input->toolTip().toStdString()};
  }

  // The element the window shows: the current panel and the window's
  // captions ("Strake N° 27", the occurrence of the stresses).
  static std::string element(const QWidget& window)
  {
    std::string key = "panel " + std::to_string(Kespul::state().Section.CurPanel);
    for (const QLabel* label : window.findChildren<QLabel*>()) {
      const QString name = label->objectName();
      if ((name.startsWith(QLatin1String("TX_")) || name == QLatin1String("LB_Current")) && label->isVisibleTo(&window))
        key += " " + label->text().toStdString();
    }
    return key;
  }

  // The element's cells with every page, and on each page every item of
  // every list and every option, one at a time, as a user looks through
  // them; each list and option set back afterwards.
  static void collectVariants(QWidget& window, const std::string& at, Figures& into)
  {
    QTabWidget* tabs = window.findChild<QTabWidget*>();
    const int pages = tabs ? tabs->count() : 1;
    const int page0 = tabs ? tabs->currentIndex() : 0;
    for (int page = 0; page < pages; ++page) {
      if (tabs) {
        if (!tabs->isTabEnabled(page))
          continue;
        tabs->setCurrentIndex(page);
      }
      const std::string pageAt = at + "|page " + std::to_string(page) + "|";
      collect(window, pageAt, into);
      for (QComboBox* list : window.findChildren<QComboBox*>()) {
        if (!list->isVisibleTo(&window) || !list->isEnabled())
          continue;
        const int kept = list->currentIndex();
        for (int i = 0; i < list->count(); ++i) {
          list->setCurrentIndex(i);
          emit list->activated(i);
          collect(window, pageAt + list->objectName().toStdString() + "=" + list->itemText(i).toStdString() + "|", into);
        }
        list->setCurrentIndex(kept);
        emit list->activated(kept);
      }
      std::vector<QRadioButton*> options;
      QRadioButton* checked = nullptr;
      for (QRadioButton* option : window.findChildren<QRadioButton*>())
        if (option->isVisibleTo(&window) && option->isEnabled() && option->objectName().contains(QLatin1String("GrossNet"))) {
          options.push_back(option);
          if (option->isChecked())
            checked = option;
        }
      for (QRadioButton* option : options) {
        option->click();
        collect(window, pageAt + option->objectName().toStdString() + "|", into);
      }
      if (checked)
        checked->click();
    }
    if (tabs)
      tabs->setCurrentIndex(page0);
  }

  // Clicks `next` until the window comes back to an element it showed
  // (or no further), collecting each element; `inner` walks within it.
  static void walk(QWidget& window, QPushButton* next, const std::string& at, const std::function<void(const std::string&)>& inner)
  {
    std::set<std::string> seen;
    for (int step = 0; step < 600; ++step) {
      const std::string here = element(window);
      if (!seen.insert(here).second)
        break;
      inner(at + "|" + here);
      if (!next || !next->isEnabled() || !next->isVisibleTo(&window))
        break;
      next->click();
    }
  }

  // The view at its place on the object bar opened as a user clicks it
  // (nothing when the run left it disabled); its window.
  static QWidget* open(FM_Main& window, int position)
  {
    if (!window.SS_Objects->BtnEnabled(position))
      return nullptr;
    if (window.SS_Objects->BtnValue(position))
      window.SS_Objects->setBtnValue(position, false);
    window.SS_Objects->setBtnValue(position, true);
    return Mkespul::GetResultForm(Kespul::viewKind());
  }

  // Everything the windows show after the run.
  Figures windowFigures(FM_Main& window)
  {
    Figures figures;
    SectionRecord& section = Kespul::state().Section;
    // The global strength dialog, each of its pages.
    myAnswerModal = [&](QDialog& shown) {
      if (shown.objectName() == QLatin1String("FM_Glo"))
        collectVariants(shown, "global", figures);
    };
    if (window.ME_Glo->isEnabled())
      window.ME_Glo->trigger();
    myAnswerModal = {};

    // Geometric properties (0), strakes (2), stiffeners (3), transverse
    // stiffeners (4), renewal (5), stresses (7).
    for (const int position : {0, 2, 3, 4, 5, 7}) {
      QWidget* shown = open(window, position);
      if (!shown)
        continue;
      const std::string at = "view " + std::to_string(Kespul::viewKind());
      if (position == 0) {
        collectVariants(*shown, at, figures);
        continue;
      }
      const auto start = [&section](int p) {
        section.CurPanel = static_cast<std::int16_t>(p);
        Mkespul::RefreshResultForm();
      };
      QPushButton* next = shown->findChild<QPushButton*>(QStringLiteral("BT_Next"));
      QPushButton* nextSpan = shown->findChild<QPushButton*>(QStringLiteral("BT_NextSpan"));
      if (position == 7)
        next = shown->findChild<QPushButton*>(QStringLiteral("BT_Move_1"));
      const auto inner = [&](const std::string& here) {
        if (nextSpan && nextSpan->isVisibleTo(shown))
          walk(*shown, nextSpan, here, [&](const std::string& span) { collectVariants(*shown, span, figures); });
        else
          collectVariants(*shown, here, figures);
      };
      // The stresses are walked panel by panel; the other windows go from
      // panel to panel themselves.
      if (position == 7) {
        for (int p = 1; p <= section.NPanels; ++p) {
          start(p);
          walk(*shown, next, at, inner);
        }
      } else {
        start(1);
        walk(*shown, next, at, inner);
      }
      // The renewal window's own views of stiffeners and transverse
      // stiffening.
      if (position == 5)
        for (const char* view : {"OP_StrakeStiff_1", "OP_StrakeStiff_2"}) {
          auto* option = shown->findChild<QRadioButton*>(QString::fromLatin1(view));
          if (!option || !option->isVisibleTo(shown) || !option->isEnabled())
            continue;
          option->click();
          start(1);
          walk(*shown, next, at + " " + view, inner);
        }
    }
    return figures;
  }

  // The lines of a file as they stand, keyed by the file's name, the
  // block they stand in (a trace file's "Panel :" line) and their number
  // in it; the date line left out: it says when, not what.
  static void collectFile(const std::filesystem::path& path, const std::string& name, Figures& into)
  {
    std::istringstream in(fileText(path));
    std::string block = "head";
    std::map<std::string, int> blocks;
    int number = 0;
    for (std::string line; std::getline(in, line); ++number) {
      if (!line.empty() && line.back() == '\r')
        line.pop_back();
      if (line.rfind("Date :", 0) == 0)
        continue;
      if (line.rfind("Panel :", 0) == 0) {
        block = line + " #" + std::to_string(++blocks[line]);
        number = 0;
      }
      into["file " + name + "|" + block + "|line " + std::to_string(number)] = {line, ""};
    }
  }

  // The run's trace files, and the IACS tables of plating and stiffeners
  // made from the Rule menu when the run offers them.
  Figures fileFigures(FM_Main& window)
  {
    Figures figures;
    const std::filesystem::path folder = Kespul::state().Engine.TempFolder;
    for (const char* name : {"pressures.txt", "Stiffeners.txt", "Transverse.txt", "UltimateStrength.txt"})
      if (std::filesystem::exists(folder / name))
        collectFile(folder / name, name, figures);
    for (const char* name : {"FileIACSFormatStr.txt", "FileIACSFormatStiff.txt"})
      std::filesystem::remove(work() / name);
    for (QAction* table : {window.ME_CreateFileIACS_Plating, window.ME_CreateFileIACS_Stiff})
      if (table->isEnabled())
        table->trigger();
    for (const char* name : {"FileIACSFormatStr.txt", "FileIACSFormatStiff.txt"})
      if (std::filesystem::exists(work() / name))
        collectFile(work() / name, name, figures);
    // The section's files for the outside structural and collapse programs
    // and the debugging list of panel 1's occurrences (the run's), each
    // made from the Tools menu as the engineer makes it.
    const std::filesystem::path temporary = SafeFile::privateTempFolder();
    const struct
    {
      QAction* command;
      std::filesystem::path file;
      bool asksPanel; // a panel number typed, else the file chosen
    } others[] = {{window.ME_PelkMae, work() / "maestra.dat", false},
                  {window.ME_PelkColl, work() / "collapse.dat", false},
                  {window.ME_DebugOccur, temporary / "occur.txt", true}};
    for (const auto& other : others) {
      std::filesystem::remove(other.file);
      if (other.asksPanel)
        myBoxes.typed.push_back("1");
      else
        myBoxes.files.push_back(other.file.string());
      other.command->trigger();
      myBoxes.typed.clear();
      myBoxes.files.clear();
      if (std::filesystem::exists(other.file))
        collectFile(other.file, other.file.filename().string(), figures);
    }
    return figures;
  }

  // The columns of a file's line: a table's between its tabs, a trace
  // file's words between blanks.
  static std::vector<std::string> columns(const std::string& line)
  {
    const char separator = line.find('\t') != std::string::npos ? '\t' : ' ';
    std::vector<std::string> found;
    std::string column;
    for (const char c : line + separator) {
      if (c == separator) {
        if (separator == '\t' || !column.empty())
          found.push_back(column);
        column.clear();
      } else {
        column += c;
      }
    }
    return found;
  }

  // A file's line that differs from the complete run's only where it says
  // "N.C." or leaves a column blank.
  static bool marksItsDifferences(const std::string& complete, const std::string& partial)
  {
    const std::vector<std::string> was = columns(complete), is = columns(partial);
    if (was.size() != is.size())
      return false;
    for (std::size_t i = 0; i < is.size(); ++i)
      if (is[i] != was[i] && is[i] != "N.C." && is[i].find_first_not_of(' ') != std::string::npos)
        return false;
    return true;
  }

  // Everything the windows and files show after the run.
  Figures shownAfterRun(FM_Main& window)
  {
    Figures figures = windowFigures(window);
    figures.merge(fileFigures(window));
    return figures;
  }

  // The cells of `partial` that show a figure other than the complete
  // run's and are not marked "N.C." with a cause.
  // A run after another shows what `unmarked` allows, and where a fresh
  // session of the same run shows the same cell, exactly what it shows.
  static std::vector<std::string> unmarkedOrStale(const Figures& complete, const Figures& again, const Figures& fresh)
  {
    std::vector<std::string> faults = unmarked(complete, again);
    for (const auto& [key, shown] : again) {
      const auto was = fresh.find(key);
      if (was != fresh.end() && !(was->second == shown))
        faults.push_back(key + ": \"" + shown.text + "\" where a fresh session shows \"" + was->second.text + "\"");
    }
    return faults;
  }

  static std::vector<std::string> unmarked(const Figures& complete, const Figures& partial)
  {
    std::vector<std::string> faults;
    for (const auto& [key, shown] : partial) {
      if (shown.text.empty())
        continue;
      const auto found = complete.find(key);
      if (key.rfind("file ", 0) == 0) {
        if (found == complete.end() ? isFigure(shown.text) : !marksItsDifferences(found->second.text, shown.text))
          faults.push_back(key + ": \"" + shown.text + "\" where the complete run writes \"" +
                           (found == complete.end() ? std::string("<no line>") : found->second.text) + "\"");
        continue;
      }
      if (shown.text == "N.C.") {
        if (shown.tip.rfind("Not computed: ", 0) != 0)
          faults.push_back(key + ": N.C. without its cause");
        continue;
      }
      if (found == complete.end()) {
        if (isFigure(shown.text))
          faults.push_back(key + ": \"" + shown.text + "\" (not shown by the complete run)");
        continue;
      }
      if (found->second.text != shown.text)
        faults.push_back(key + ": \"" + shown.text + "\" where the complete run shows \"" + found->second.text + "\"");
    }
    return faults;
  }

  // The first faults for the failure message; every one of them, with the
  // run they are of, appended to the file VH_FAULTS names when it is set.
  std::string listed(const std::vector<std::string>& faults) const
  {
    if (const char* dump = std::getenv("VH_FAULTS")) {
      std::ofstream out(dump, std::ios::app);
      for (const std::string& f : faults)
        out << myCase << "|" << f << "\n";
    }
    std::string text = std::to_string(faults.size()) + " unmarked:";
    for (std::size_t i = 0; i < faults.size() && i < 12; ++i)
      text += "\n  " + faults[i];
    return text;
  }

  std::string myCase; // the run the faults are of
  int myAsBuiltItem = 1; // the reference of a survey section's full reassessment, 0 for the partial calculation
  bool myVodu = false;    // a survey section's run of "Vodu class"
  std::optional<std::string> myKeptTemporary;
  FM_Main::ProgramStarter myKeptViewer;

  // Item 1 of the working copy with every bending efficiency 0.
  void removeBending()
  {
    SectionRecord section;
    bool quiet = true;
    FIke2::ReadSection(database().string(), 1, section, true, quiet);
    for (PanelRecord& panel : section.Panels)
      panel.Bending = 0.0f;
    FIke2::SaveSection(database().string(), section, 1, false);
  }

  // A survey copy of item 1 (state 3, every strake 1 mm thinner, as a
  // gauging finds it) added to the working copy; its item number.
  int addSurveyCopy()
  {
    SectionRecord survey;
    bool quiet = true;
    FIke2::ReadSection(database().string(), 1, survey, true, quiet);
    survey.Main.StateType = 3;
    survey.Main.Name = "Midship survey";
    survey.ReadAs = {}; // appended as a new item, item 1 kept
    for (std::size_t p = 1; p < survey.Panels.size(); ++p)
      for (std::size_t k = 1; k < survey.Panels[p].Strakes.size(); ++k)
        survey.Panels[p].Strakes[k].Th -= 1.0f;
    const int item = FIke2::CountItems(database().string()) + 1;
    FIke2::SaveSection(database().string(), survey, item, false);
    return item;
  }

  // The survey table below, for a run of `kind` (2, 3 "Vodu class").
  void expectSurveyFiguresOfPartialRunsMarked(std::int32_t kind);

  // A cell of the renewal views, or a line of a trace file.
  static bool isRenewalFigure(const std::string& key)
  {
    return key.starts_with("view 32|") || key.starts_with("view 33|") || key.starts_with("view 34|") || key.starts_with("file ");
  }

  // Each calculation of `offered` alone and each pair of them, as the
  // dialog makes them; each set once.
  static std::vector<Flags> partialChoices(const Flags& offered = {1, 2, 3, 4, 5, 6, 7, 8, 9})
  {
    std::vector<Flags> choices;
    for (auto a = offered.begin(); a != offered.end(); ++a) {
      choices.push_back({*a});
      for (auto b = std::next(a); b != offered.end(); ++b)
        choices.push_back({*a, *b});
    }
    return choices;
  }
};
} // namespace

// Each calculation alone and each pair of them, on item 1 and on item 2:
// every figure of every window and file is the complete run's, or N.C. with
// its cause. A calculation run after the complete run in the same session
// shows what it shows in a fresh one: no figure of the earlier run stays.
TEST_F(PartialRunFigures, EveryFigureOfAPartialRunIsTheCompleteRunsOrNotComputed)
{
  const Flags all{1, 2, 3, 4, 5, 6, 7, 8, 9};
  for (const int item : {1, 2}) {
    SCOPED_TRACE("item " + std::to_string(item));
    const std::string commandLine = quoted(database()) + " " + std::to_string(item);
    FM_Main& first = startAgain(commandLine);
    ASSERT_EQ(runWith(first, all), all);
    const Figures complete = shownAfterRun(first);
    ASSERT_GT(complete.size(), 1000u);
    // Every file the complete run offers was read back.
    for (const char* name : {"pressures.txt", "Stiffeners.txt", "FileIACSFormatStr.txt", "FileIACSFormatStiff.txt", "maestra.dat",
                             "collapse.dat", "occur.txt"})
      EXPECT_NE(complete.lower_bound("file " + std::string(name) + "|"), complete.lower_bound("file " + std::string(name) + "}"))
          << name;
    std::map<Flags, Figures> fresh;
    for (const Flags& wanted : partialChoices()) {
      FM_Main& window = startAgain(commandLine);
      const Flags ran = runWith(window, wanted);
      if (fresh.count(ran) || ran == all)
        continue;
      SCOPED_TRACE("calculations " + flagsText(ran));
      myCase = "item " + std::to_string(item) + " calculations " + flagsText(ran);
      fresh[ran] = shownAfterRun(window);
      const std::vector<std::string> faults = unmarked(complete, fresh[ran]);
      EXPECT_TRUE(faults.empty()) << listed(faults);
    }
    // Each calculation alone after the complete run.
    FM_Main& session = startAgain(commandLine);
    for (int flag = 1; flag <= 9; ++flag) {
      runWith(session, all);
      const Flags ran = runWith(session, {flag});
      SCOPED_TRACE("calculations " + flagsText(ran) + " after the complete run");
      myCase = "item " + std::to_string(item) + " calculations " + flagsText(ran) + " after the complete run";
      ASSERT_TRUE(fresh.count(ran));
      // The windows the earlier run opened stay offered: what they show is
      // this run's figures or N.C., and where a fresh session shows the
      // same cell, exactly what it shows.
      const std::vector<std::string> stale = unmarkedOrStale(complete, shownAfterRun(session), fresh[ran]);
      EXPECT_TRUE(stale.empty()) << listed(stale);
    }
  }
}

// The example's midship section without hull girder stress (every bending
// efficiency 0), every calculation chosen: what rests on the stress reads
// N.C. with its cause, never a figure of the rule's floor stress.
TEST_F(PartialRunFigures, WithoutHullGirderStressEveryFigureIsTheCompleteRunsOrNotComputed)
{
  const Flags all{1, 2, 3, 4, 5, 6, 7, 8, 9};
  const std::string commandLine = quoted(database()) + " 1";
  FM_Main& first = startAgain(commandLine);
  ASSERT_EQ(runWith(first, all), all);
  const Figures complete = shownAfterRun(first);
  removeBending();
  FM_Main& window = startAgain(commandLine);
  ASSERT_EQ(runWith(window, all), all);
  myCase = "item 1 without bending";
  Figures without = shownAfterRun(window);
  // The bending efficiency itself, which the data tabs show, is what was
  // changed.
  std::erase_if(without, [](const auto& cell) {
    const std::string& key = cell.first;
    return key.ends_with("|TXT_Data_0") && (key.starts_with("view 18|") || key.starts_with("view 19|") || key.starts_with("view 20|"));
  });
  const std::vector<std::string> faults = unmarked(complete, without);
  EXPECT_TRUE(faults.empty()) << listed(faults);
  // The strakes' loads, the longitudinals' moduli and the renewal were
  // looked at, and say why they are not computed.
  const auto notComputed = std::count_if(without.begin(), without.end(), [](const auto& cell) {
    return cell.second.text == "N.C." && cell.second.tip.find("no hull girder stress") != std::string::npos;
  });
  EXPECT_GT(notComputed, 100);
}

// A survey section reassessed: each calculation the run dialog offers it
// alone and each pair of them. Every figure of the renewal views (strakes,
// longitudinals, transverse stiffeners, each walked through every element,
// list item and page) and of the trace files is the complete
// reassessment's, or N.C. with its cause.
void PartialRunFigures::expectSurveyFiguresOfPartialRunsMarked(std::int32_t kind)
{
  const int item = addSurveyCopy();
  const Flags all{1, 2, 3, 4, 5, 6, 9};
  const std::string commandLine = quoted(database()) + " " + std::to_string(item);
  FM_Main& first = startAgain(commandLine);
  ASSERT_EQ(Kespul::state().Section.Main.StateType, 3);
  ASSERT_EQ(runWith(first, all), all);
  ASSERT_EQ(Kespul::state().Engine.Run.Options.RunKind, kind);
  const Figures complete = shownAfterRun(first);
  // The renewal views were walked, each with its figures.
  for (const char* view : {"view 32|", "view 33|", "view 34|"}) {
    const auto figures = std::count_if(complete.begin(), complete.end(), [view](const auto& cell) {
      return cell.first.starts_with(view) && isFigure(cell.second.text);
    });
    EXPECT_GT(figures, 50) << view;
  }
  const auto renewalFigures = [this](FM_Main& window) {
    Figures shown = shownAfterRun(window);
    std::erase_if(shown, [](const auto& cell) { return !isRenewalFigure(cell.first); });
    return shown;
  };
  std::map<Flags, Figures> fresh;
  for (const Flags& wanted : partialChoices(all)) {
    FM_Main& window = startAgain(commandLine);
    const Flags ran = runWith(window, wanted);
    if (fresh.count(ran) || ran == all)
      continue;
    SCOPED_TRACE("calculations " + flagsText(ran));
    myCase = "survey calculations " + flagsText(ran);
    fresh[ran] = renewalFigures(window);
    const std::vector<std::string> faults = unmarked(complete, fresh[ran]);
    EXPECT_TRUE(faults.empty()) << listed(faults);
  }
  // Each calculation alone after the complete reassessment: the renewal
  // views it opened stay offered and show this run's figures or N.C., and
  // where a fresh session shows the same cell, exactly what it shows.
  FM_Main& session = startAgain(commandLine);
  for (const int flag : all) {
    runWith(session, all);
    const Flags ran = runWith(session, {flag});
    SCOPED_TRACE("calculations " + flagsText(ran) + " after the complete run");
    myCase = "survey calculations " + flagsText(ran) + " after the complete run";
    ASSERT_TRUE(fresh.count(ran));
    const std::vector<std::string> stale = unmarkedOrStale(complete, renewalFigures(session), fresh[ran]);
    EXPECT_TRUE(stale.empty()) << listed(stale);
  }
}

// Reassessed fully against its as-built item.
TEST_F(PartialRunFigures, SurveySectionEveryFigureOfAPartialRunIsTheCompleteRunsOrNotComputed)
{
  expectSurveyFiguresOfPartialRunsMarked(2);
}

// The partial calculation (no as-built reference) of "Vodu class".
TEST_F(PartialRunFigures, SurveySectionOfVoduClassWithoutReferenceEveryFigureIsTheCompleteRunsOrNotComputed)
{
  myAsBuiltItem = 0;
  myVodu = true;
  expectSurveyFiguresOfPartialRunsMarked(3);
}
