// The program state: the busy flag is the suite's, the current panel only
// when it exists.
#include "KespInState.h"
#include "SuiteProgram.h"

#include <gtest/gtest.h>

TEST(KespInState, FillingIsTheSuitesBusyFlagAndCurrentPanelIsChecked)
{
  Kespin::resetForTest();
  Kespin::setFilling(true);
  EXPECT_NE(SuiteProgram::state().Busy, 0);
  EXPECT_TRUE(Kespin::filling());
  Kespin::setFilling(false);
  EXPECT_FALSE(Kespin::filling());

  SectionRecord& section = Kespin::state().Section;
  EXPECT_EQ(Kespin::currentPanel(), nullptr);
  SuiteList::append(section.NPanels, section.Panels).Name = "Bottom";
  section.CurPanel = 2;
  EXPECT_EQ(Kespin::currentPanel(), nullptr);
  section.CurPanel = 1;
  ASSERT_NE(Kespin::currentPanel(), nullptr);
  EXPECT_EQ(Kespin::currentPanel()->Name, "Bottom");
  Kespin::resetForTest();
}
