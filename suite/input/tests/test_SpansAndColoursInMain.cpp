// The special span zones and the colour command in the running program:
// the zone form shown under the panel chooser, Add and Delete on the current
// panel's zones with their confirmation, Undo of an edit, and Options >
// Colors... opening the colour dialog.
#include "FM_SSPan.h"
#include "KespInMainTest.h"
#include "Mkespin.h"
#include "SectionWindows.h"
#include "ZqInput.h"

#include <QTest>

TEST_F(KespInMainTest, SpecialSpanZonesAreAddedEditedAndDeleted)
{
  FM_Main& window = startOnItem(1);
  FM_SSPan* form = KespInSpans::form();
  ASSERT_NE(form, nullptr);
  EXPECT_TRUE(form->isHidden()) << "loaded hidden";
  trigger(window, "ME_SpecialSpanZones");
  ASSERT_EQ(Kespin::state().ObjectKind, Kespin::KindSpecialSpans);
  EXPECT_FALSE(form->isHidden());
  EXPECT_FALSE(Kespin::windows().panelChooser->isHidden());

  PanelRecord* panel = Kespin::currentPanel();
  ASSERT_NE(panel, nullptr);
  const std::int16_t zones = panel->NSpan;
  ASSERT_TRUE(window.ME_Add->isEnabled());
  window.ME_Add->trigger();
  panel = Kespin::currentPanel();
  ASSERT_EQ(panel->NSpan, zones + 1);
  EXPECT_EQ(panel->CurSpan, panel->NSpan);
  EXPECT_EQ(static_cast<const ZoneLimits&>(panel->Spans.back()), ZoneLimits{});
  EXPECT_EQ(panel->Spans.back().SpanS, 0.0f);
  EXPECT_EQ(panel->Spans.back().SpanL, 0.0f);
  EXPECT_TRUE(window.ME_Delete->isEnabled());
  for (ZqInput* box : form->FTX_Span) {
    EXPECT_TRUE(box->isEnabled());
    EXPECT_TRUE(box->text().isEmpty());
  }

  // An edit, then Undo: the section as it was before it.
  const SectionRecord before = Kespin::state().Section;
  form->FTX_Span[FM_SSPan::SpanS]->selectAll();
  QTest::keyClicks(form->FTX_Span[FM_SSPan::SpanS], "4");
  QTest::keyClick(form->FTX_Span[FM_SSPan::SpanS], Qt::Key_Return);
  EXPECT_FLOAT_EQ(Kespin::currentPanel()->Spans.back().SpanS, 4.0f);
  trigger(window, "ME_EditUndo");
  EXPECT_EQ(Kespin::state().Section, before);

  // Delete asks first; No keeps the zone.
  myBoxes.answers = {WinPrompts::Answer::No};
  window.ME_Delete->trigger();
  ASSERT_EQ(myBoxes.messages.size(), 1u);
  EXPECT_EQ(myBoxes.messages[0].text, "Delete special span n°" + std::to_string(zones + 1) + " ?");
  EXPECT_EQ(Kespin::currentPanel()->NSpan, zones + 1);
  myBoxes.answers = {WinPrompts::Answer::Yes};
  window.ME_Delete->trigger();
  EXPECT_EQ(Kespin::currentPanel()->NSpan, zones);
  EXPECT_EQ(Kespin::currentPanel()->CurSpan, zones);
  EXPECT_EQ(window.ME_Delete->isEnabled(), zones > 0);
}

TEST_F(KespInMainTest, OptionsColorsOpensTheColourDialog)
{
  FM_Main& window = startOnItem(1);
  ASSERT_TRUE(window.ME_OptionsColors->isEnabled());
  window.RefreshCommands();
  ASSERT_TRUE(window.ME_OptionsColors->isEnabled()) << "stays on after a refresh";
  trigger(window, "ME_OptionsColors");
  EXPECT_EQ(myModals, std::vector<std::string>{"FM_Colors"});
}
