/*
 * Checks that result cells can be found again by name and index with their alignment, and that
 * numbers format the same under a changed floating-point rounding mode.
 */
#include "ResultLabels.h"

#include "OffscreenApplication.h"

#include <QLabel>
#include <cfenv>
#include <gtest/gtest.h>

TEST(ResultLabels, CellsAreFoundByNameAndIndexAndAlignedByKind)
{
  ensureApplication();
  QWidget window;
  QLabel* value = ResultLabels::ValueCell(&window, "TXT_Gen", 13);
  QLabel* loadCase = ResultLabels::ValueCell(&window, "TXT_Gen", 2, true);
  EXPECT_EQ(value->objectName(), QStringLiteral("TXT_Gen_13"));
  EXPECT_EQ(ResultLabels::FindCell(window, "TXT_Gen", 13), value);
  EXPECT_EQ(ResultLabels::FindCell(window, "TXT_Gen", 14), nullptr);
  EXPECT_TRUE(value->alignment() & Qt::AlignRight);
  EXPECT_TRUE(loadCase->alignment() & Qt::AlignHCenter);
  EXPECT_EQ(value->frameShape(), QFrame::Panel);
}

TEST(ResultLabels, ValuesReadTheSameWhateverTheRoundingMode)
{
  const int mode = std::fegetround();
  // 21.6f is held as about 21.6000004, so a conversion that followed upward rounding would give
  // 21.61 instead of the expected 21.60.
  std::fesetround(FE_UPWARD);
  const QString shown = ResultLabels::Fmt(21.6f);
  const QString wide = ResultLabels::Formatted(1234.5678, "###0.000");
  // Restored before the checks, so that they and later tests run in the mode found at the start.
  std::fesetround(mode);
  EXPECT_EQ(shown, QStringLiteral("21.60"));
  EXPECT_EQ(wide, QStringLiteral("1234.568"));
  // A Single on a half of the last digit shown rounds as it reads.
  EXPECT_EQ(ResultLabels::Fmt(2.675f), QStringLiteral("2.68"));
}
