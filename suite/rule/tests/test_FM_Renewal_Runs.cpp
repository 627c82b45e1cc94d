// The renewal window after real runs of the example's midship section: a
// gross run with the renewal step, and a survey copy reassessed fully
// against its as-built section, then partially.
#include "FM_Renewal.h"
#include "ResultLabels.h"
#include "ResultWindowFixture.h"

#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace {
class RenewalRunTest : public ResultWindowTest
{
protected:
  // The window of the kind shown as the main window's commands show it.
  FM_Renewal& showKind(std::int32_t kind)
  {
    Kespul::setViewKind(kind);
    Mkespul::ShowResultForm(kind);
    auto* window = dynamic_cast<FM_Renewal*>(Mkespul::GetResultForm(kind));
    EXPECT_NE(window, nullptr);
    return *window;
  }

  static QString cell(const FM_Renewal& window, const char* name, int index)
  {
    const QLabel* label = ResultLabels::FindCell(window, name, index);
    return label ? label->text() : QString("<none>");
  }

  // The first panel with a transverse stiffening made current.
  static int panelWithTransverse()
  {
    SectionRecord& section = Kespul::state().Section;
    for (int p = 1; p <= section.NPanels; ++p)
      if (section.Panels[static_cast<std::size_t>(p)].NTrans > 0) {
        section.CurPanel = static_cast<std::int16_t>(p);
        return p;
      }
    return 0;
  }

  // The reassessment's calculations (the run dialog offers neither
  // fatigue nor the separate renewal step for a survey section).
  static void reassess() { run({1, 2, 3, 5, 6}); }
};

TEST_F(RenewalRunTest, GrossRunWithRenewalShowsThicknessesAndOffersTheViews)
{
  load(1);
  run({1, 2, 3, 5, 6, 8});
  const Kespul::State& s = Kespul::state();
  ASSERT_EQ(s.Engine.Run.Options.RunKind, 1);
  FM_Renewal& window = showKind(Kespul::KindRenewalStrakes);
  EXPECT_EQ(window.PAN_Thick->title(), "Thickness");
  EXPECT_FALSE(window.OP_StrakeStiff[0]->isHidden());
  const int p = s.Section.CurPanel;
  const int k = s.Section.Panels[static_cast<std::size_t>(p)].CurStrake;
  const KespRule::StrakeResult& strake = s.Engine.Run.PanelResults[static_cast<std::size_t>(p)].Strakes[static_cast<std::size_t>(k)];
  ASSERT_GT(strake.RenewalNet, 0.0f);
  EXPECT_EQ(cell(window, "TXT_Thick", 1), ResultLabels::Fmt(s.Section.Panels[static_cast<std::size_t>(p)].Strakes[static_cast<std::size_t>(k)].Th));
  EXPECT_EQ(cell(window, "TXT_Thick", 3), ResultLabels::Fmt(strake.RenewalNet));
  EXPECT_EQ(cell(window, "TXT_ThickDet", 1), ResultLabels::Fmt(strake.RenewalMinimum));
  EXPECT_EQ(cell(window, "TXT_ThickDet", 2), ResultLabels::Fmt(strake.LoadNet));
  EXPECT_EQ(cell(window, "TXT_Data", 0), ResultLabels::Fmt(strake.CorrosionAddition));
  EXPECT_NE(cell(window, "TXT_Data", 1), "");

  // The longitudinal view chosen in the window.
  window.OP_StrakeStiff[1]->click();
  EXPECT_EQ(Kespul::viewKind(), Kespul::KindRenewalStiffeners);
  EXPECT_TRUE(window.TX_Strake->text().startsWith(QString::fromUtf8("Group N° ")));
  const KespRule::PanelResultSet& results = s.Engine.Run.PanelResults[static_cast<std::size_t>(s.Section.CurPanel)];
  const KespRule::StiffResult& stiffener = results.Stiffeners[static_cast<std::size_t>(results.CurrentStiffener)];
  EXPECT_EQ(cell(window, "TXT_Thick", 1), ResultLabels::Fmt(stiffener.WebRenewal.Thickness));
  EXPECT_EQ(cell(window, "TXT_Web", 0), ResultLabels::Fmt(stiffener.WebRenewal.ThicknessTerm));
  EXPECT_EQ(window.LB_Thick[0]->text(), "Web thick (mm)");
}

TEST_F(RenewalRunTest, ReassessmentViewsFollowTheMainWindowsCommands)
{
  loadSurveyCopy(true);
  reassess();
  const Kespul::State& s = Kespul::state();
  ASSERT_EQ(s.Engine.Run.Options.RunKind, 2);
  struct Case
  {
    std::int32_t kind;
    const char* caption;
  };
  const Case cases[] = {{32, "Strake N° "}, {33, "Group N° "}, {34, "Stiff N° "}};
  for (const Case& c : cases) {
    if (c.kind == 34) {
      ASSERT_GT(panelWithTransverse(), 0);
    }
    FM_Renewal& window = showKind(c.kind);
    SCOPED_TRACE(c.kind);
    EXPECT_EQ(Kespul::viewKind(), c.kind);
    EXPECT_TRUE(window.TX_Strake->text().startsWith(QString::fromUtf8(c.caption))) << window.TX_Strake->text().toStdString();
    EXPECT_EQ(window.PAN_Thick->title(), "Reassessment");
    for (QRadioButton* option : window.OP_StrakeStiff)
      EXPECT_TRUE(option->isHidden());
    EXPECT_NE(cell(window, "TXT_Thick", 0), "");
    EXPECT_NE(cell(window, "TXT_Thick", 1), "");
  }
  // The strake view: the gauged thickness against its renewal.
  FM_Renewal& window = showKind(32);
  const int p = s.Section.CurPanel;
  const int k = s.Section.Panels[static_cast<std::size_t>(p)].CurStrake;
  EXPECT_EQ(cell(window, "TXT_Thick", 0), ResultLabels::Fmt(s.Section.Panels[static_cast<std::size_t>(p)].Strakes[static_cast<std::size_t>(k)].Th));
  EXPECT_EQ(cell(window, "TXT_Thick", 1),
            ResultLabels::Fmt(s.Engine.Run.PanelResults[static_cast<std::size_t>(p)].Strakes[static_cast<std::size_t>(k)].RenewalNet));
}

TEST_F(RenewalRunTest, AsBuiltColumnAfterAFullThenAPartialReassessment)
{
  loadSurveyCopy(true);
  reassess();
  const Kespul::State& s = Kespul::state();
  FM_Renewal& window = showKind(Kespul::KindRenewalStiffeners);
  // Every strake of the survey copy is 1 mm thinner than as built.
  const QString plating = cell(window, "TXT_Data", 8);
  ASSERT_NE(plating, "");
  EXPECT_EQ(cell(window, "TXT_Data", 9), ResultLabels::Fmt(plating.toDouble() + 1.0));
  EXPECT_EQ(cell(window, "TXT_Data", 6), cell(window, "TXT_Data", 7));
  ASSERT_GT(panelWithTransverse(), 0);
  showKind(Kespul::KindRenewalTransverse);
  EXPECT_NE(cell(window, "TXT_Data", 6), " ");
  EXPECT_EQ(cell(window, "TXT_Data", 6), cell(window, "TXT_Data", 7));

  // The same program state, now a partial calculation: the window that
  // stayed shows no as-built value any more.
  Kespul::state().Engine.Run.Options.FullReassessment = false;
  reassess();
  ASSERT_FALSE(s.Engine.Run.Options.FullReassessment);
  for (const std::int32_t kind : {Kespul::KindRenewalStiffeners, Kespul::KindRenewalTransverse}) {
    if (kind == Kespul::KindRenewalStiffeners)
      Kespul::state().Section.CurPanel = 1;
    else
      panelWithTransverse();
    showKind(kind);
    for (const int asBuilt : {4, 6, 9})
      EXPECT_EQ(cell(window, "TXT_Data", asBuilt), " ") << kind << " " << asBuilt;
    EXPECT_NE(cell(window, "TXT_Data", 7), " ");
  }
}
} // namespace
