#include "ZqInput.h"

#include "OffscreenApplication.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

TEST(ZqInput, CodeSetsAValueWithoutAChangeAndTheUserChangesIt)
{
  ensureApplication();
  ZqInput box;
  QSignalSpy changes(&box, &ZqInput::changed);
  QSignalSpy enters(&box, &ZqInput::enterPressed);
  box.setFormat("###0.0##");
  box.setValue(3.0);
  EXPECT_EQ(box.text(), "3.0");
  EXPECT_EQ(changes.count(), 0);

  box.clear();
  QTest::keyClicks(&box, "9.5");
  EXPECT_DOUBLE_EQ(box.value(), 9.5);
  EXPECT_EQ(changes.count(), 3);
  QTest::keyClick(&box, Qt::Key_Return);
  EXPECT_EQ(enters.count(), 1);
}

TEST(ZqInput, HoldsTheValueWithinItsBounds)
{
  ensureApplication();
  ZqInput box;
  box.setBounds(0.0, 100.0);
  box.setText("250");
  EXPECT_DOUBLE_EQ(box.value(), 100.0);
  box.setValue(-3.0);
  EXPECT_DOUBLE_EQ(box.value(), 0.0);
  box.setText("12abc"); // read as far as it is a number
  EXPECT_DOUBLE_EQ(box.value(), 12.0);
}
