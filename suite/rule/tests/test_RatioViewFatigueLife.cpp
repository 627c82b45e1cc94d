// The fatigue life of the longitudinals as the engineer sees it, the
// program started as the shell starts it on the example's item 1 with the
// fatigue among the run's calculations: the ratio view's "Fatigue Life"
// writes each fatigue detail's life beside its longitudinal on the section
// picture (in place of the stiffener numbers, and nowhere else), and a
// detail whose check stopped short reads "N.C." there, in the hint and in
// the longitudinals window, with its cause, and is named once in the
// message list.
#include "KespRuleMainTest.h"
#include "RatioViewChoice.h"

#include "CFatLocalCriteria.h"
#include "FIke2.h"
#include "FM_Prerun.h"
#include "FM_Ratio.h"
#include "FM_Stiff.h"
#include "Mouse.h"
#include "PictureBoxControl.h"
#include "RecordingSurface.h"
#include "SectionWindows.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace {
// The two bottom details of the copy whose misalignment leaves no
// allowable stress range (group 2, stiffeners 1 and 8 of panel 1).
constexpr int FatigueLifeGroup = 2;
constexpr int FatigueLifeStopped[] = {1, 8};

class RatioViewFatigueLife : public KespRuleMainTest
{
protected:
  // The program started on item 1 of `db`, the run dialog answered with
  // the fatigue ticked beside what it ticks itself.
  FM_Main& startRun(const std::filesystem::path& db)
  {
    myAnswerModal = [this](QDialog& dialog) {
      auto* prerun = qobject_cast<FM_Prerun*>(&dialog);
      if (!prerun)
        return;
      Kespul::state().Engine.DataFolder = std::string(VH_BULB_TABLE_DIR) + "/";
      Kespul::state().Engine.TempFolder = (myScratch / "").string();
      prerun->show();
      QCheckBox& fatigue = *prerun->OP_HS[2];
      if (!fatigue.isChecked())
        QTest::mouseClick(&fatigue, Qt::LeftButton, Qt::NoModifier, QPoint(fatigue.height() / 2, fatigue.height() / 2));
      EXPECT_TRUE(fatigue.isChecked());
      QTest::mouseClick(prerun->BT_Compute, Qt::LeftButton);
    };
    resetProgram();
    FM_Main& window = start(quoted(db) + " 1");
    myAnswerModal = nullptr;
    return window;
  }

  // A copy of the database whose two bottom details carry a misalignment
  // factor so large that the hull girder stress range takes the whole
  // allowable stress range.
  std::filesystem::path misaligned()
  {
    const std::filesystem::path copy = work() / "misaligned.ke2";
    std::filesystem::copy_file(database(), copy, std::filesystem::copy_options::overwrite_existing);
    SectionRecord section;
    bool quiet = true;
    FIke2::ReadSection(copy.string(), 1, section, true, quiet);
    for (const int n : FatigueLifeStopped) {
      StiffenerRecord& stiffener = section.Panels[1].Groups[FatigueLifeGroup].Stiffeners[static_cast<std::size_t>(n)];
      EXPECT_TRUE(stiffener.Fatigue.has_value()) << n;
      if (stiffener.Fatigue)
        stiffener.Fatigue->Km = 1000.0f;
    }
    FIke2::SaveSection(copy.string(), section, 1, false);
    return copy;
  }


  // The texts the section picture writes in italics (the stiffeners'
  // numbers or values), the picture drawn again as the program draws it.
  static std::vector<std::string> italicTexts()
  {
    FM_Graph& graph = *Kespul::windows().graph;
    Draw::PictureBox& picture = graph.PIC_Section->picture();
    Draw::RecordingSurface recorder(picture.surface->pixelWidth(), picture.surface->pixelHeight());
    Draw::DrawSurface* kept = picture.surface;
    picture.surface = &recorder;
    Minul::RedrawSectionView(graph);
    picture.surface = kept;
    std::vector<std::string> texts;
    for (const Draw::RecordedCall& c : recorder.callsOf(Draw::Call::Text))
      if (c.font.italic)
        texts.push_back(c.text);
    return texts;
  }

  // What the picture should write beside each detail the run checked:
  // its life in whole years ("40+" above 40), or "N.C.".
  static std::vector<std::string> expectedLabels()
  {
    std::vector<std::string> labels;
    const KespRule::RuleRunResults& run = Kespul::state().Engine.Run;
    for (std::size_t p = 1; p < run.PanelResults.size(); ++p)
      for (std::size_t i = 1; i < run.PanelResults[p].Stiffeners.size(); ++i) {
        const KespRule::StiffResult& r = run.PanelResults[p].Stiffeners[i];
        if (!r.FatigueChecked)
          continue;
        const double whole = std::trunc(double(r.FatigueLife) + 0.5000000001);
        labels.push_back(!r.FatigueLifeComputed ? "N.C." : whole > 40.0 ? "40+" : std::to_string(static_cast<int>(whole)));
      }
    std::sort(labels.begin(), labels.end());
    return labels;
  }

  static std::vector<std::string> sorted(std::vector<std::string> texts)
  {
    std::sort(texts.begin(), texts.end());
    return texts;
  }

  // The run's stiffener result of a bottom detail: its panel's index.
  static int resultOf(int n)
  {
    const KespRule::RuleRunResults& run = Kespul::state().Engine.Run;
    const auto& list = run.PanelResults[1].Stiffeners;
    for (std::size_t i = 1; i < list.size(); ++i) {
      const OccurrenceRecord& o = run.Occurrences[1][static_cast<std::size_t>(list[i].Occur)];
      if (list[i].Kind == 1 && o.I1 == FatigueLifeGroup && o.I2 == n)
        return static_cast<int>(i);
    }
    return 0;
  }
};
} // namespace

// After a complete run every detail has its life beside it; the picture
// writes no stiffener number then, and the numbers come back with any
// other criterion or view, and after a run without the fatigue.
TEST_F(RatioViewFatigueLife, FatigueLifeIsWrittenBesideEachDetailAndNowhereElse)
{
  FM_Main& window = startRun(database());
  ASSERT_TRUE(ChooseRatioView(window, 2, 6));
  const std::vector<std::string> numbers = italicTexts();
  ASSERT_FALSE(numbers.empty()) << "the picture numbers the stiffeners";
  ASSERT_TRUE(ChooseRatioView(window, 2, 7)) << "Fatigue Life is offered after a run with fatigue";
  const std::vector<std::string> labels = expectedLabels();
  ASSERT_EQ(labels.size(), 6u) << "the example's six fatigue details";
  EXPECT_EQ(std::count(labels.begin(), labels.end(), "N.C."), 0);
  EXPECT_EQ(sorted(italicTexts()), labels);
  // The fatigue ratio's colours, without the lives.
  ASSERT_TRUE(ChooseRatioView(window, 2, 6));
  EXPECT_EQ(italicTexts(), numbers);
  ASSERT_TRUE(ChooseRatioView(window, 2, 7));
  EXPECT_EQ(sorted(italicTexts()), labels);
  // Another view leaves the ratio view's mode behind.
  window.SS_Objects->setBtnValue(FM_Main::PlacedPosition(2), true);
  EXPECT_FALSE(Kespul::state().RatioFatigueLifeMode);
  EXPECT_EQ(italicTexts(), numbers);
  ASSERT_TRUE(ChooseRatioView(window, 2, 7));
  EXPECT_EQ(sorted(italicTexts()), labels);
  // A run without the fatigue: "Fatigue Life" is no longer offered, and
  // the stiffeners' numbers are back.
  myAnswerModal = [](QDialog& dialog) {
    auto* prerun = qobject_cast<FM_Prerun*>(&dialog);
    if (!prerun)
      return;
    prerun->show();
    QCheckBox& fatigue = *prerun->OP_HS[2];
    if (fatigue.isChecked())
      QTest::mouseClick(&fatigue, Qt::LeftButton, Qt::NoModifier, QPoint(fatigue.height() / 2, fatigue.height() / 2));
    EXPECT_FALSE(fatigue.isChecked());
    QTest::mouseClick(prerun->BT_Compute, Qt::LeftButton);
  };
  window.ME_Compute->trigger();
  myAnswerModal = nullptr;
  ASSERT_FALSE(Kespul::state().Engine.Run.Options.RunFlags[7]);
  EXPECT_FALSE(ChooseRatioView(window, 2, 7));
  EXPECT_EQ(italicTexts(), numbers);
}

// Two details whose misalignment leaves no allowable stress range: "N.C."
// beside them, the hint over one names the cause, the longitudinals window
// reads N.C. with the cause as tooltip for its fatigue modulus and life,
// and the message list names both in one line; the other four keep their
// lives.
TEST_F(RatioViewFatigueLife, ADetailWithoutAllowableRangeReadsNotComputedWithItsCause)
{
  FM_Main& window = startRun(misaligned());
  const std::string cause = KespRule::CFatLocalCriteria::FatigueNoAllowableRangeText;
  const std::vector<std::string>& messages = MHyperShared::mainWindow().Messages;
  const auto named = std::count_if(messages.begin(), messages.end(), [&cause](const std::string& line) {
    return line.rfind("Not computed: the fatigue of longitudinals ", 0) == 0 && line.find(" (" + cause + ")") != std::string::npos;
  });
  EXPECT_EQ(named, 1);

  ASSERT_TRUE(ChooseRatioView(window, 2, 7));
  const std::vector<std::string> labels = expectedLabels();
  EXPECT_EQ(std::count(labels.begin(), labels.end(), "N.C."), 2);
  EXPECT_EQ(std::count(labels.begin(), labels.end(), "40+"), 4);
  EXPECT_EQ(sorted(italicTexts()), labels);

  // The hint near the top of a stopped detail.
  const PanelRecord& bottom = Kespul::state().Section.Panels[1];
  const StiffenerCalc& c = bottom.Groups[FatigueLifeGroup].Stiffeners[static_cast<std::size_t>(FatigueLifeStopped[0])].Calc;
  Mouse::MyMouseMove(*Kespul::windows().graph, 0, 0, c.Y + 0.95f * (c.YTop - c.Y), c.Z + 0.95f * (c.ZTop - c.Z));
  const std::string hint = MHyperShared::mainWindow().Hint;
  EXPECT_EQ(hint.rfind("Stiff : ", 0), 0u) << hint;
  EXPECT_NE(hint.find("N.C.: " + cause), std::string::npos) << hint;

  // The longitudinals window on the same detail, each fatigue figure.
  window.SS_Objects->setBtnValue(FM_Main::PlacedPosition(3), true);
  auto* stiff = dynamic_cast<FM_Stiff*>(Mkespul::GetResultForm(Kespul::KindStiffeners));
  ASSERT_NE(stiff, nullptr);
  const int result = resultOf(FatigueLifeStopped[0]);
  ASSERT_GT(result, 0);
  Kespul::state().Section.CurPanel = 1;
  Kespul::state().Engine.Run.PanelResults[1].CurrentStiffener = static_cast<std::int16_t>(result);
  Mkespul::RefreshResultForm();
  for (const int item : {0, 1}) {
    stiff->CB_Fat->setCurrentIndex(item);
    emit stiff->CB_Fat->activated(item);
    const QLabel& figure = *stiff->TXT_Gen[item == 0 ? 14 : 13];
    EXPECT_EQ(figure.text().toStdString(), "N.C.") << item;
    EXPECT_EQ(figure.toolTip().toStdString(), "Not computed: " + cause) << item;
    EXPECT_TRUE(stiff->TXT_Gen[item == 0 ? 13 : 14]->text().isEmpty()) << item << ": nothing beside a figure not computed";
  }
}
