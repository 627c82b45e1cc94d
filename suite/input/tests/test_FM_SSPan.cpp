// The special span zone form: the boxes of the current zone of the current
// panel, limits typed as node or stiffener numbers (a rejected one reported,
// the stored one shown again), spans left blank for the panel's values, the
// direction check, the navigation between zones, and one undo step per edit.
#include "CtrlPhg.h"
#include "FM_SSPan.h"
#include "MkespinFixture.h"
#include "ZqInput.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <memory>

using namespace KespInCore;

namespace {
// The small section with panel 1's stiffeners numbered 1 and 2 (group 1,
// at 2 and 6 m along the panel) and 3 (group 2, at 7 m), a panel spacing
// of 2.5 m and two zones on panel 1, the second current.
class SpanForm : public KespInTest
{
protected:
  SpanForm()
  {
    Kespin::state().ObjectKind = Kespin::KindSpecialSpans;
    SectionRecord& section = Kespin::state().Section;
    section = smallSection();
    PanelRecord& bottom = section.Panels[1];
    bottom.SpanS = 2.5f;
    for (const std::initializer_list<float> positions : {std::initializer_list<float>{2.0f, 6.0f}, {7.0f}}) {
      StiffGroupRecord& group = SuiteList::append(bottom.Nstigr, bottom.Groups);
      for (const float s : positions)
        SuiteList::append(group.Nstiff, group.Stiffeners).Calc.S = s;
    }
    SpecialSpanRecord& first = SuiteList::append(bottom.NSpan, bottom.Spans);
    first.Ipan1 = 1;
    first.Inod1 = 1;
    first.Igrp2 = 1;
    first.Istf2 = 2;
    first.SpanS = 1.25f;
    SpecialSpanRecord& second = SuiteList::append(bottom.NSpan, bottom.Spans);
    second.Ipan1 = 1;
    second.Inod1 = 2;
    second.Ipan2 = 1;
    second.Inod2 = 3;
    second.SpanL = 0.75f;
    bottom.CurSpan = 2;
    KespInSpans::setForm(form.get());
    CtrlPhg::RefreshSpanZoneForm();
  }
  ~SpanForm() override { KespInSpans::setForm(nullptr); }

  static SectionRecord& section() { return Kespin::state().Section; }
  static SpecialSpanRecord& zone(int p = 1)
  {
    PanelRecord& panel = section().Panels[static_cast<std::size_t>(p)];
    return panel.Spans[static_cast<std::size_t>(panel.CurSpan)];
  }
  ZqInput& box(int i) const { return *form->FTX_Span[static_cast<std::size_t>(i)]; }
  // The user's typing: the box's text replaced, one key at a time.
  void type(int i, const QString& text) const
  {
    box(i).selectAll();
    if (text.isEmpty())
      QTest::keyClick(&box(i), Qt::Key_Backspace);
    else
      QTest::keyClicks(&box(i), text);
    box(i).commit(); // the box left: the value is entered
  }
  std::vector<QString> texts() const
  {
    std::vector<QString> all;
    for (ZqInput* b : form->FTX_Span)
      all.push_back(b->text());
    return all;
  }

  std::unique_ptr<FM_SSPan> form = std::make_unique<FM_SSPan>();
};
} // namespace

TEST_F(SpanForm, ShowsTheCurrentZoneWithItsLimitsAsNumbers)
{
  EXPECT_EQ(texts(), (std::vector<QString>{"2", "", "3", "", "", "0.75"}));
  EXPECT_EQ(form->LB_Span[0]->text(), "Panel value :");
  EXPECT_EQ(form->LB_Span[1]->text(), "2.5");
  EXPECT_TRUE(form->BT_SSPan[0]->isEnabled());
  EXPECT_FALSE(form->BT_SSPan[1]->isEnabled()) << "on the last zone";

  QTest::mouseClick(form->BT_SSPan[0], Qt::LeftButton);
  EXPECT_EQ(section().Panels[1].CurSpan, 1);
  EXPECT_EQ(texts(), (std::vector<QString>{"1", "", "", "2", "1.25", ""}));
  EXPECT_FALSE(form->BT_SSPan[0]->isEnabled()) << "on zone 1";
  EXPECT_TRUE(form->BT_SSPan[1]->isEnabled());
  QTest::mouseClick(form->BT_SSPan[1], Qt::LeftButton);
  EXPECT_EQ(section().Panels[1].CurSpan, 2);
  EXPECT_FALSE(Kespin::filling());
}

TEST_F(SpanForm, APanelWithoutZonesDisablesEverythingButShowsItsValue)
{
  PanelRecord& bottom = section().Panels[1];
  SuiteList::resize(bottom.NSpan, bottom.Spans, 0);
  bottom.CurSpan = 0;
  CtrlPhg::RefreshSpanZoneForm();
  for (int i = 0; i < 6; ++i) {
    EXPECT_FALSE(box(i).isEnabled()) << i;
    EXPECT_TRUE(box(i).text().isEmpty()) << i;
  }
  EXPECT_FALSE(form->BT_SSPan[0]->isEnabled());
  EXPECT_FALSE(form->BT_SSPan[1]->isEnabled());
  EXPECT_EQ(form->LB_Span[1]->text(), "2.5");
  // Typing into a box that is not live writes nothing.
  const SectionRecord before = section();
  form->spanChanged(FM_SSPan::SpanS);
  EXPECT_EQ(section(), before);
  EXPECT_FALSE(Kespin::state().SectionModified);

  // The first zone becomes current when the panel gets zones and none is.
  SuiteList::resize(bottom.NSpan, bottom.Spans, 2);
  CtrlPhg::RefreshSpanZoneForm();
  EXPECT_EQ(bottom.CurSpan, 1);
  EXPECT_TRUE(box(0).isEnabled());
}

TEST_F(SpanForm, ALimitIsANodeOrAStiffenerNeverBoth)
{
  struct Case
  {
    const char* what;
    int box;
    const char* typed;
    int emptied;
    ZoneLimits limits;
  };
  // Zone 2 runs from node 2 to node 3 of panel 1.
  const Case cases[] = {
      {"stiffener 1 starts", FM_SSPan::StartStiffener, "1", FM_SSPan::StartNode, {0, 0, 1, 3, 1, 0, 1, 0}},
      {"node 1 starts", FM_SSPan::StartNode, "1", FM_SSPan::StartStiffener, {1, 1, 1, 3, 0, 0, 0, 0}},
      {"stiffener 3 ends", FM_SSPan::EndStiffener, "3", FM_SSPan::EndNode, {1, 2, 0, 0, 0, 2, 0, 1}},
      {"node 2 ends", FM_SSPan::EndNode, "2", FM_SSPan::EndStiffener, {1, 2, 1, 2, 0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    zone() = section().Panels[1].Spans[2] = SpecialSpanRecord{{1, 2, 1, 3, 0, 0, 0, 0}, 0.0f, 0.75f};
    CtrlPhg::RefreshSpanZoneForm();
    box(c.emptied).setValue(9); // shown as a user would see a stale number
    type(c.box, c.typed);
    EXPECT_TRUE(box(c.emptied).text().isEmpty());
    EXPECT_EQ(static_cast<const ZoneLimits&>(zone()), c.limits);
    EXPECT_FLOAT_EQ(zone().SpanL, 0.75f) << "the other boxes are read back too";
    EXPECT_TRUE(messages().empty());
  }
}

TEST_F(SpanForm, RejectedLimitsAreReportedAndKept)
{
  struct Case
  {
    const char* what;
    int panel;
    int box;
    const char* typed;
    const char* message; // "" when accepted
    ZoneLimits limits;
    std::vector<QString> shown; // the four limit boxes after the edit
  };
  // Panel 2 "Side" starts on a copy of node 3 of panel 1 and ends at node 4.
  // A refused limit leaves the zone as it was, with no undo step, and the
  // boxes show the stored limits again, never a number that is not stored.
  const Case cases[] = {
      {"a node of another panel", 1, FM_SSPan::EndNode, "4", "The node 4 is not in panel 1 - Bottom", {1, 2, 1, 3, 0, 0, 0, 0}, {"2", "", "3", ""}},
      {"node 0", 1, FM_SSPan::StartNode, "0", "The node 0 is not in panel 1 - Bottom", {1, 2, 1, 3, 0, 0, 0, 0}, {"2", "", "3", ""}},
      {"a node beyond the section", 1, FM_SSPan::EndNode, "77", "The node 77 is not in panel 1 - Bottom", {1, 2, 1, 3, 0, 0, 0, 0}, {"2", "", "3", ""}},
      {"a stiffener beyond the panel's", 1, FM_SSPan::StartStiffener, "4", "Bad stiffener !", {1, 2, 1, 3, 0, 0, 0, 0}, {"2", "", "3", ""}},
      {"stiffener 0", 1, FM_SSPan::EndStiffener, "0", "Bad stiffener !", {1, 2, 1, 3, 0, 0, 0, 0}, {"2", "", "3", ""}},
      {"an intersection node lying on the panel", 2, FM_SSPan::StartNode, "3", "", {1, 3, 0, 0, 0, 0, 0, 0}, {"3", "", "", ""}},
      {"a node of the panel itself", 2, FM_SSPan::EndNode, "4", "", {0, 0, 2, 2, 0, 0, 0, 0}, {"", "", "4", ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MHyperShared::TraceMessage(0);
    section().CurPanel = static_cast<std::int16_t>(c.panel);
    PanelRecord& panel = section().Panels[static_cast<std::size_t>(c.panel)];
    SuiteList::resize(panel.NSpan, panel.Spans, c.panel == 1 ? 2 : 1);
    panel.CurSpan = panel.NSpan;
    zone(c.panel) = c.panel == 1 ? SpecialSpanRecord{{1, 2, 1, 3, 0, 0, 0, 0}, 0.0f, 0.0f} : SpecialSpanRecord{};
    CtrlPhg::RefreshSpanZoneForm();
    Mkespin::ForgetUndo();
    Kespin::state().SectionModified = false;
    type(c.box, c.typed);
    EXPECT_EQ(static_cast<const ZoneLimits&>(zone(c.panel)), c.limits);
    if (*c.message) {
      ASSERT_EQ(messages().size(), 1u);
      EXPECT_EQ(messages()[0], c.message);
      EXPECT_FALSE(Kespin::state().SectionModified) << "a refused limit takes no undo step";
      EXPECT_FALSE(Kespin::state().UndoAvailable);
    } else {
      EXPECT_TRUE(messages().empty());
      EXPECT_TRUE(Kespin::state().SectionModified) << "the edit recorded its undo step";
    }
    const std::vector<QString> all = texts();
    EXPECT_EQ(std::vector<QString>(all.begin(), all.begin() + 4), c.shown);
  }
}

TEST_F(SpanForm, BlankSpansKeepThePanelValues)
{
  type(FM_SSPan::SpanS, "3");
  EXPECT_FLOAT_EQ(zone().SpanS, 3.0f);
  EXPECT_FLOAT_EQ(zone().SpanL, 0.75f);
  type(FM_SSPan::SpanL, "");
  EXPECT_FLOAT_EQ(zone().SpanL, 0.0f);
  {
    // A spacing is a length above 0: "-1" is refused, naming the box.
    WinPrompts::ScriptedPrompts prompts;
    type(FM_SSPan::SpanS, "-1");
    EXPECT_FLOAT_EQ(zone().SpanS, 3.0f);
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].text.rfind("Local spacing of primary transverse structure: \"-1\" is out of bounds: the value must be greater than 0", 0), 0u)
        << prompts.messages[0].text;
  }
  zone().SpanS = 0.0004f;
  CtrlPhg::RefreshSpanZoneForm();
  EXPECT_TRUE(box(FM_SSPan::SpanS).text().isEmpty()) << "a value about 0 shows as blank";
  EXPECT_TRUE(box(FM_SSPan::SpanL).text().isEmpty());
  // A blank limit box keeps its limit.
  type(FM_SSPan::StartNode, "");
  EXPECT_EQ(zone().Inod1, 2);
}

TEST_F(SpanForm, AZoneEndingBeforeItsStartIsStoredAndReported)
{
  type(FM_SSPan::EndNode, "1");
  EXPECT_EQ(zone().Inod2, 1);
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_EQ(messages()[0], "Panel 1, Special span zones n°2 : bad direction");
  // Equal limits pass silently; so does a stiffener after the start node.
  type(FM_SSPan::EndNode, "2");
  EXPECT_TRUE(messages().empty());
  type(FM_SSPan::EndStiffener, "2");
  EXPECT_TRUE(messages().empty());
  // A start stiffener at 7 m after the end stiffener at 6 m.
  type(FM_SSPan::StartStiffener, "3");
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_EQ(messages()[0], "Panel 1, Special span zones n°2 : bad direction");
  EXPECT_EQ(zone().Igrp1, 2);
}

TEST_F(SpanForm, EveryEditIsOneUndoStep)
{
  // Undo recomputes the section: start from a computed one.
  Mkespin::RecomputeAndRefresh();
  for (const std::pair<int, const char*>& edit : {std::pair<int, const char*>{FM_SSPan::StartNode, "1"},
                                                  {FM_SSPan::StartStiffener, "2"},
                                                  {FM_SSPan::EndNode, "1"},
                                                  {FM_SSPan::EndStiffener, "3"},
                                                  {FM_SSPan::SpanS, "5"},
                                                  {FM_SSPan::SpanL, ""}}) {
    SCOPED_TRACE(edit.first);
    CtrlPhg::RefreshSpanZoneForm();
    const SectionRecord before = section();
    type(edit.first, edit.second);
    EXPECT_EQ(Kespin::state().UndoText, "special span changes");
    Mkespin::Undo();
    EXPECT_EQ(section(), before);
  }
  // A refused limit (node 4 is not on the panel) takes no step: Undo then
  // still undoes the edit before it.
  const SectionRecord before = section();
  type(FM_SSPan::SpanS, "6");
  type(FM_SSPan::EndNode, "4");
  Mkespin::Undo();
  EXPECT_EQ(section(), before);
}

TEST_F(SpanForm, EnterMovesOnAndWritesNothing)
{
  form->show();
  box(FM_SSPan::StartNode).setFocus();
  QTest::keyClick(&box(FM_SSPan::StartNode), Qt::Key_Return);
  EXPECT_FALSE(box(FM_SSPan::StartNode).hasFocus());
  EXPECT_FALSE(Kespin::state().SectionModified);
}

TEST_F(SpanForm, EventsWhileTheFormIsFilledAreIgnored)
{
  const SectionRecord before = section();
  Kespin::setFilling(true);
  type(FM_SSPan::SpanS, "7");
  Kespin::setFilling(false);
  EXPECT_EQ(section(), before);
}
