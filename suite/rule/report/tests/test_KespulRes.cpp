/*
 * Looks up rule texts by number and checks them in two ways: chosen ids against their exact
 * strings, then a walk from 101 to 196 for a missing or wrongly empty row.
 */
#include "KespulRes.h"

#include <gtest/gtest.h>

TEST(KespulRes, TheTableAndWhatLiesOutsideIt)
{
  struct Case
  {
    int id;
    const char* text;
  };
  // 100 and 197 lie just outside the table and, like -1, must give the fallback text; 129 lies
  // inside it and must give an empty one.
  const Case cases[] = {
      {100, "UNKNOWN VANDREL HULL RULE STRING"},
      {101, "Panel"},
      {107, "~s_M_A_X"},
      {112, "N\u00b0"},
      {120, "Detailled"},
      {121, "E(\u00a4_R_u_l_e)"},
      {129, ""},
      {143, " not computed"},
      {152, "N "},
      {156, "T "},
      {174, "Tranverse n\u00b0\u00a4"},
      {175, "Front Page"},
      {196, "Fl"},
      {197, "UNKNOWN VANDREL HULL RULE STRING"},
      {-1, "UNKNOWN VANDREL HULL RULE STRING"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(KespulRes::LoadRuleString(c.id), c.text) << c.id;
}

TEST(KespulRes, EveryIdOfTheTableHasItsOwnText)
{
  // Only 129 is empty; a shifted row would repeat or lose a text.
  for (int id = 101; id <= 196; ++id) {
    const std::string text = KespulRes::LoadRuleString(id);
    EXPECT_NE(text, "UNKNOWN VANDREL HULL RULE STRING") << id;
    EXPECT_EQ(text.empty(), id == 129) << id;
  }
  EXPECT_EQ(KespulRes::LoadRuleString(135), "Centre of gravity and highest points after roll in capacity");
  EXPECT_EQ(KespulRes::LoadRuleString(184), "Ship Motions and Acceleration");
}
