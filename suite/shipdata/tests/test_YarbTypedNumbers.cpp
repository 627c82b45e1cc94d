// The typed-number rule on a box of the basic ship data window, started as
// the shell starts the program: the scantling length.

#include "TypedNumberChecks.h"
#include "YarbWindowTest.h"

TEST_F(YarbWindowTest, TheScantlingLengthTakesOnlyANumberWithinItsBounds)
{
  FM_Bsd& form = startOnExample();
  form.show();
  Yarb::state().BsdModified = false;
  TypedNumbers::Probe probe;
  probe.box = [&form] { return form.FTX_Main[0]; };
  probe.elsewhere = [&form] { return form.FTX_Main[1]; };
  probe.stored = [] { return double(Yarb::state().Bsd.Sd[1]); };
  probe.field = "Scantling length";
  probe.outOfBounds = "2170";
  probe.bounds = "the value must be greater than 0 and at most 1000";
  probe.positive = true;
  probe.good = "230.5";
  probe.goodValue = 230.5;
  TypedNumbers::CheckRefusals(probe, myPrompts);
  EXPECT_FALSE(Yarb::state().BsdModified) << "a refused text changes nothing";
  TypedNumbers::CheckGoodValue(probe, myPrompts);
  EXPECT_TRUE(Yarb::state().BsdModified);
  EXPECT_FALSE(form.FTX_Main[0]->hasFocus()) << "Enter moves to the next control";
}

// A ship has a length and a breadth: 0 is refused at the box, naming the
// field and its bounds, and nothing reaches the record.
TEST_F(YarbWindowTest, NoLengthOrBreadthOfZeroPassesTheBox)
{
  FM_Bsd& form = startOnExample();
  form.show();
  struct Case
  {
    int box;
    const char* field;
    const char* bounds;
    int sd;
  };
  for (const Case& c : {Case{0, "Scantling length", "the value must be greater than 0 and at most 1000", 1},
                        Case{1, "Breadth moulded", "the value must be greater than 0 and at most 200", 2}}) {
    SCOPED_TRACE(c.field);
    ZqInput& box = *form.FTX_Main[static_cast<std::size_t>(c.box)];
    const float before = Yarb::state().Bsd.Sd[c.sd];
    const QString shown = box.text();
    myPrompts.messages.clear();
    TypedNumbers::TypeOver(box, "0");
    QTest::keyClick(&box, Qt::Key_Return);
    ASSERT_EQ(myPrompts.messages.size(), 1u);
    const std::string& text = myPrompts.messages[0].text;
    EXPECT_EQ(text.rfind(std::string(c.field) + ": \"0\" is out of bounds: " + c.bounds + ".", 0), 0u) << text;
    EXPECT_EQ(box.text(), shown);
    EXPECT_TRUE(box.hasFocus());
    // Read back for a save or a computation, the record keeps its value.
    ASSERT_TRUE(ZqInput::commitAll(form));
    Yarb::ReadForm(form, Yarb::state().Bsd);
    EXPECT_EQ(Yarb::state().Bsd.Sd[c.sd], before);
  }
}
