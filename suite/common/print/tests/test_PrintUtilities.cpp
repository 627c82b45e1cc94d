// The print primitives on a recorded printer: rich text, cells on tab
// columns, leader dots, rules, the page header and footer and the
// page-break test.

#include "PrintTestSupport.h"

#include "DLL_ZqUtil32.h"
#include "FM_PrintScreen.h"

using namespace PrintUtilities;
using Draw::Call;

namespace {
// One row of the table below: a text as it is written in a report and the pieces SplitMarkup must
// cut it into. A Piece is its characters and then its marker; the null QChar() stands for a piece
// printed plainly.
struct MarkupCase
{
  const char* text;
  std::vector<Piece> pieces;
};
} // namespace

TEST(PrintMarkup, SplitsTextIntoPiecesOfOneMarkedCharacter)
{
  // A marker takes just the one character after it, so "x_i + 1" falls back to plain text after
  // the "i". A doubled marker is the character itself and does not cut the piece: "a^^b" stays
  // whole. A marker with no character after it still gives a piece, an empty one, which the
  // printing code has to cope with.
  const std::vector<MarkupCase> cases{
      {"", {}},
      {"plain text", {{"plain text", QChar()}}},
      {"m^3", {{"m", QChar()}, {"3", u'^'}}},
      {"x_i + 1", {{"x", QChar()}, {"i", u'_'}, {" + 1", QChar()}}},
      {"~a", {{"a", u'~'}}},
      {"a^^b", {{"a^b", QChar()}}},
      {"a__b~~c", {{"a_b~c", QChar()}}},
      {"ab^", {{"ab", QChar()}, {"", u'^'}}},
      {"^2^3", {{"2", u'^'}, {"3", u'^'}}},
  };
  for (const MarkupCase& c : cases)
    EXPECT_EQ(SplitMarkup(QString::fromUtf8(c.text)), c.pieces) << c.text;
}

TEST(PrintMarkup, SymbolPiecesAreTheLettersOfTheSymbolFont)
{
  EXPECT_EQ(SymbolText("d"), QString::fromUtf8("δ"));
  EXPECT_EQ(SymbolText("abgDWs"), QString::fromUtf8("αβγΔΩσ"));
  EXPECT_EQ(SymbolText("1+"), "1+");                          // digits and signs stay
  // £ is code 0xA3, which is the ≤ sign in the Symbol font, while ° has the same place in both.
  EXPECT_EQ(SymbolText(QString::fromUtf8("£°")), QString::fromUtf8("≤°")); // codes above 0x7F
}

TEST_F(PrintTest, RaisedAndLoweredPiecesMoveByTheHeightOfAInASmallerFont)
{
  InitPage(myTarget, mySettings);
  myTarget.CurrentY = 5.0;
  myTarget.FontSize = 7.0;
  // The shifts are fractions of the height of "A" at 7 points, so it is measured here, before the
  // size goes back to the 10 points the text is printed in.
  const double a = myTarget.TextHeight("A");
  myTarget.FontSize = 10.0;
  PrintRichText(myTarget, "m^3 x_i ~d");
  EXPECT_DOUBLE_EQ(myTarget.CurrentY, 5.0);

  const auto m = textCall("m"), three = textCall("3"), i = textCall("i"), delta = textCall("δ");
  // A piece the printer did not receive gives an empty result; stopping here keeps the lines below
  // from dereferencing it.
  ASSERT_TRUE(m && three && i && delta);
  EXPECT_EQ(m->points[0].y, units(5.0));
  // y grows downwards: the raised piece goes up by a quarter of that height, the lowered one down
  // by 1 / 1.6, or 0.625, of it.
  EXPECT_EQ(three->points[0].y, units(5.0 - a / 4.0));
  EXPECT_EQ(i->points[0].y, units(5.0 + a / 1.6));
  EXPECT_EQ(delta->points[0].y, units(5.0));
  // Points become centimetres by 2.54 / 72, so 7 points are about 0.247 cm. The recorded font
  // height is negative.
  EXPECT_EQ(three->font.height, -units(7.0 * 2.54 / 72.0));
  EXPECT_EQ(m->font.height, -units(10.0 * 2.54 / 72.0));
  // The symbol letter is printed in the report's font.
  EXPECT_EQ(delta->font.face, "Arial");
  // The pieces follow each other on the line.
  EXPECT_GT(three->points[0].x, m->points[0].x);
  EXPECT_FALSE(printed("^") || printed("~"));
}

TEST_F(PrintTest, MeasuringPrintsNothingAndAMarkerAtTheEndPrintsNothing)
{
  InitPage(myTarget, mySettings);
  // With true as third argument the text is only measured and its width returned. The empty piece
  // after the last marker adds no width.
  const double width = PrintRichText(myTarget, "ab^", true);
  EXPECT_NEAR(width, myTarget.TextWidth("ab"), 1e-9);
  EXPECT_TRUE(myPrinter.callsOf(Call::Text).empty());
  // When it prints, the function returns 0, not the width, so a caller that needs the width has to
  // measure first.
  EXPECT_EQ(PrintRichText(myTarget, "a^^b"), 0.0);
  EXPECT_EQ(myPrinter.texts(), std::vector<std::string>{"a^b"});
  EXPECT_EQ(PrintRichText(myTarget, "", true), 0.0);
}

TEST_F(PrintTest, InitPagePutsXZeroAtTheLeftMarginAndReadsFontSizeZeroAsTen)
{
  mySettings.FontSize = 0;
  InitPage(myTarget, mySettings);
  // The ten is written back into the settings, not just used for the target.
  EXPECT_EQ(mySettings.FontSize, 10);
  EXPECT_DOUBLE_EQ(myTarget.FontSize, 10.0);
  EXPECT_NEAR(myTarget.ScaleLeft(), -2.2, 1e-6);
  // The width stays that of the whole paper although x starts at -2.2, so the right edge lies at
  // 21.0 - 2.2 = 18.8. The tests of rules, footer and header count on this.
  EXPECT_NEAR(myTarget.ScaleWidth(), 21.0, 1e-9);
  EXPECT_NEAR(myTarget.ScaleHeight(), 29.7, 1e-9);
  EXPECT_EQ(state().CurrentSymbolFont, "Symbol");
  // x = 0 lands 2.2 cm from the printable area's left edge.
  EXPECT_NEAR(myPrinter.deviceX(0), 220.0, 1e-9);
}

TEST_F(PrintTest, ANumberCellPutsItsDecimalPointOnTheColumn)
{
  InitPage(myTarget, mySettings);
  const double column = TabToX(myTarget, 20);
  PrintCellNumber(myTarget, 20, 12.5);
  const auto number = textCall("12.500");
  ASSERT_TRUE(number);
  // "12.500" starts the width of "12" left of the column, which leaves the point on it.
  EXPECT_EQ(number->points[0].x, units(column - myTarget.TextWidth("12")));

  // Without a point in its text the value ends at the column.
  myTarget.CurrentX = 0.0;
  // The format "0" rounds 12.5 up to "13", a text without a point.
  PrintCellNumber(myTarget, 30, 12.5f, "0");
  const auto whole = textCall("13");
  ASSERT_TRUE(whole);
  EXPECT_EQ(whole->points[0].x, units(TabToX(myTarget, 30) - myTarget.TextWidth("13")));

  // A text that is not a number prints as it stands.
  myTarget.CurrentX = 0.0;
  PrintCellNumber(myTarget, 40, "n/a");
  EXPECT_TRUE(printed("n/a"));
  EXPECT_EQ(FormatNumber(0.443f), "0.443");
  EXPECT_EQ(FormatNumber(-1234.5), "-1234.500");
}

TEST_F(PrintTest, CellsAlignOnTheirColumnAndAColumnBehindMovesToTheNextLine)
{
  InitPage(myTarget, mySettings);
  const double column = TabToX(myTarget, 10);
  // Columns count from 1: column 1 is x = 0, and column 10 lies nine widths of "x" to the right.
  EXPECT_NEAR(column, 9 * myTarget.TextWidth("x"), 1e-9);
  EXPECT_DOUBLE_EQ(myTarget.CurrentX, 0.0); // TabToX leaves the position

  // The order matters: the right-aligned text ends at column 10, so the left-aligned one can still
  // start there on the same line.
  PrintCellRight(myTarget, 10, "right");
  PrintCellLeft(myTarget, 10, "left", true);
  PrintCellCentered(myTarget, 10, 7);
  const auto right = textCall("right"), left = textCall("left"), centred = textCall("7");
  ASSERT_TRUE(right && left && centred);
  EXPECT_EQ(right->points[0].x, units(column - myTarget.TextWidth("right")));
  EXPECT_EQ(left->points[0].x, units(column));
  EXPECT_TRUE(left->font.italic);
  // Italic holds for the one cell and is off again afterwards.
  EXPECT_FALSE(myTarget.FontItalic);
  EXPECT_EQ(centred->points[0].x, units(column - myTarget.TextWidth("7") / 2.0));
  EXPECT_EQ(right->points[0].y, left->points[0].y);
  EXPECT_EQ(centred->points[0].y, left->points[0].y); // the centred cell starts from x = 0

  // After "left" the print position is right of column 10: column 5 is on the next line.
  PrintCellLeft(myTarget, 5, "next");
  const auto next = textCall("next");
  ASSERT_TRUE(next);
  // The row was at y = 0, so the next line is one line height down, and a line height is that of
  // "Ég".
  EXPECT_EQ(next->points[0].y, units(myTarget.TextHeight("Ég")));
}

TEST_F(PrintTest, LeaderDotsStopTwoDotWidthsBeforeTheValue)
{
  InitPage(myTarget, mySettings);
  const double dots = 2.0 * myTarget.TextWidth(" .");
  // The value starts within two dot widths of the position: no dot.
  const double valueStart = TabToX(myTarget, 20) - myTarget.TextWidth("1.5");
  // The start lies 0.9 of the two dot widths before the value, just too near for a dot.
  myTarget.CurrentX = valueStart - dots * 0.9;
  PrintDotsRight(myTarget, 20, 1.5);
  EXPECT_FALSE(printed(" ."));
  EXPECT_TRUE(printed("1.5"));

  myTarget.CurrentX = 0.0;
  myTarget.CurrentY = 3.0;
  PrintDotsLeft(myTarget, 20, "value");
  // Each dot printed leaves room for two more before the column.
  int count = 0;
  for (const Draw::RecordedCall& call : myPrinter.callsOf(Call::Text))
    if (call.text == " .") {
      ++count;
      // Recorded points are in device units and are divided back into centimetres; the 1e-4 allows
      // for the conversion.
      EXPECT_LT(call.points[0].x / UnitsPerCm + dots, TabToX(myTarget, 20) + 1e-4);
    }
  // Without this check the loop above would also pass if no dot had been printed.
  EXPECT_GT(count, 5);
  EXPECT_EQ(textCall("value")->points[0].x, units(TabToX(myTarget, 20)));
}

TEST_F(PrintTest, ALabelValueLineHasItsNumberThreeColumnsOnWithDotsUpToTheValueColumn)
{
  InitPage(myTarget, mySettings);
  PrintLabelValue(myTarget, 3, 30, "Length", 217.0f, "0.0");
  const auto label = textCall("Length"), value = textCall("217.0");
  ASSERT_TRUE(label && value);
  EXPECT_EQ(label->points[0].x, units(TabToX(myTarget, 3)));
  // The value column is 30, but the decimal point stands at 30 + 3 = 33, with "217" to its left.
  EXPECT_EQ(value->points[0].x, units(TabToX(myTarget, 33) - myTarget.TextWidth("217")));
  EXPECT_TRUE(printed(" ."));
}

TEST_F(PrintTest, ARuleHasAThirdOfALineAboveAndBelowAndAColumnLineJoinsTheRules)
{
  InitPage(myTarget, mySettings);
  const double h = myTarget.TextHeight("Ég");
  // A position in the middle of the line, to show that the rule starts at x = 0 all the same.
  myTarget.CurrentX = 4.0;
  PrintRule(myTarget);
  auto lines = myPrinter.callsOf(Call::Line);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].points[0], (Draw::Point{0, units(h / 3.0)}));
  // From the left margin to the right edge of the printable area.
  EXPECT_EQ(lines[0].points[1], (Draw::Point{units(21.0 - 2.2), units(h / 3.0)}));
  EXPECT_NEAR(myTarget.CurrentY, 2.0 * h / 3.0, 1e-9);
  EXPECT_DOUBLE_EQ(myTarget.CurrentX, 0.0);

  const double y0 = myTarget.CurrentY;
  DrawColumnLine(myTarget, 12);
  lines = myPrinter.callsOf(Call::Line);
  ASSERT_EQ(lines.size(), 2u);
  const double x = TabToX(myTarget, 12);
  const double pixel = 0.01; // the thinnest pen at 100 pixels a centimetre
  // y0 is 2h/3, so y0 - h/3 is the height of the rule just drawn; the column line starts one pixel
  // below it.
  EXPECT_EQ(lines[1].points[0], (Draw::Point{units(x), units(y0 - h / 3.0 + pixel)}));
  // A row of text takes one h and the next rule lies h/3 further down, so the line ends at y0 +
  // 4h/3, exactly on that rule. With h = 0.45 cm the rule is at 0.15, y0 at 0.30 and the end at
  // 0.90.
  EXPECT_EQ(lines[1].points[1], (Draw::Point{units(x), units(y0 + 4.0 * h / 3.0)}));
  // The position stays put, so the cells of the row can be printed after its column lines.
  EXPECT_DOUBLE_EQ(myTarget.CurrentY, y0);
}

TEST_F(PrintTest, ATitleIsBoldAndCentredOverTheWidthUnlessItsStepIsZero)
{
  InitPage(myTarget, mySettings);
  PrintTitle(myTarget, "Results", 10.0, 2);
  const auto centred = textCall("Results");
  ASSERT_TRUE(centred);
  EXPECT_TRUE(centred->font.bold);
  // The step is added to the current size: 10 + 2 = 12 points.
  EXPECT_EQ(centred->font.height, -units(12.0 * 2.54 / 72.0));
  myTarget.FontSize = 12.0;
  const double width = myTarget.TextWidth("Results");
  myTarget.FontSize = 10.0;
  EXPECT_EQ(centred->points[0].x, units((10.0 - width) / 2.0));
  EXPECT_FALSE(myTarget.FontBold);
  EXPECT_DOUBLE_EQ(myTarget.FontSize, 10.0);

  PrintTitle(myTarget, "Left", std::nullopt, 0);
  EXPECT_EQ(textCall("Left")->points[0].x, 0);
}

TEST_F(PrintTest, AFitIsStrictlyAboveTheBottomLimit)
{
  InitPage(myTarget, mySettings);
  const double h = myTarget.TextHeight("Ég");
  // Three lines would end exactly on the limit 2 cm above the bottom, which does not count as
  // fitting; 0.001 cm higher they do.
  myTarget.CurrentY = myTarget.ScaleHeight() - 2.0 - 3.0 * h;
  EXPECT_FALSE(FitsOnPage(myTarget, 2.0, 3.0));
  myTarget.CurrentY -= 0.001;
  EXPECT_TRUE(FitsOnPage(myTarget, 2.0, 3.0));
  // False means that no break was made, so the only page start is the first page's.
  EXPECT_FALSE(CheckPageBreak(myTarget, mySettings, 3));
  EXPECT_TRUE(myPrinter.callsOf(Call::StartPage).size() == 1u);
}

TEST_F(PrintTest, TwoHundredLinesBreakThePageWithFooterAndHeader)
{
  InitPage(myTarget, mySettings);
  mySettings.HeaderLeft1 = "VandrelHull";
  // The length is given because a plain literal would end at the NUL: 9 characters, the NUL and 4
  // more make 14.
  mySettings.HeaderRight1 = std::string("Section 1\0junk", 14);
  mySettings.HeaderRight3 = "right";
  // Hardly any of the page is used yet, so it is ForcedBreak and not a lack of room that starts
  // the second page.
  EXPECT_TRUE(CheckPageBreak(myTarget, mySettings, ForcedBreak));
  EXPECT_EQ(myPrinter.callsOf(Call::StartPage).size(), 2u);
  EXPECT_EQ(mySettings.StartPage, 2);

  // The first footer shows the start page plus one, centred between the
  // left margin and the right edge; the login at the paper's left edge.
  const auto page = textCall("Page 2");
  ASSERT_TRUE(page);
  // The footer is printed in 9 points, so the width it is centred by has to be measured at that
  // size.
  myTarget.FontSize = 9.0;
  const double width = myTarget.TextWidth("Page 2");
  EXPECT_EQ(page->points[0].x, units((21.0 - 2.2 - width) / 2.0));
  EXPECT_EQ(page->points[0].y, units(29.7 - 1.0));
  EXPECT_EQ(page->font.height, -units(9.0 * 2.54 / 72.0));
  const std::string login = DLL_ZqUtil32::GetLoginName();
  // An account may have no login name, and then there is no text to look for.
  if (!login.empty()) {
    const auto user = textCall(login);
    ASSERT_TRUE(user);
    EXPECT_EQ(user->points[0], (Draw::Point{units(-2.2), units(29.7 - 1.0)}));
  }

  // The header of the new page: left bold from (0, 0), right texts cut at
  // their NUL and ending at the right edge.
  const auto left = textCall("VandrelHull"), right = textCall("Section 1"), normal = textCall("right");
  ASSERT_TRUE(left && right && normal);
  EXPECT_EQ(left->points[0], (Draw::Point{0, 0}));
  EXPECT_TRUE(left->font.bold);
  EXPECT_EQ(left->font.height, -units(12.0 * 2.54 / 72.0));
  EXPECT_EQ(right->points[0].y, 0);
  EXPECT_FALSE(normal->font.bold);
  // The right header text ends at the edge, so its start depends on its width in the header's own
  // font, bold 12 points.
  myTarget.FontSize = 12.0;
  myTarget.FontBold = true;
  EXPECT_EQ(right->points[0].x, units(21.0 - 2.2 - myTarget.TextWidth("Section 1")));
  EXPECT_FALSE(printed("junk"));
  EXPECT_EQ(myPrinter.callsOf(Call::Line).size(), 1u); // the header's rule
}

TEST_F(PrintTest, TheNoFooterFlagLeavesThePageWithoutFooter)
{
  InitPage(myTarget, mySettings);
  EXPECT_TRUE(CheckPageBreak(myTarget, mySettings, ForcedBreak, true));
  // StartPage moves on with a printed footer; a page without one is not counted.
  EXPECT_EQ(mySettings.StartPage, 1);
  // rfind from position 0 only finds a match at the very start, so npos means the text does not
  // begin with "Page ".
  for (const std::string& text : myPrinter.texts())
    EXPECT_EQ(text.rfind("Page ", 0), std::string::npos) << text;
  EXPECT_EQ(myPrinter.callsOf(Call::StartPage).size(), 2u);
  EXPECT_FALSE(PrintCancelled(myTarget)); // never on the printer
}

TEST_F(PrintTest, TheHeaderAndFooterAreNotPrintedOnThePreview)
{
  // The window is declared before the target that draws on it, so it is destroyed after it.
  const auto window = MakePreviewWindow("Preview");
  PrintTarget preview(*window);
  InitPage(preview, mySettings);
  EXPECT_EQ(preview.FontName, "Arial");
  EXPECT_DOUBLE_EQ(preview.FontSize, 8.0);
  EXPECT_NEAR(preview.ScaleWidth(), 21.0, 1e-9);
  const double y = preview.CurrentY;
  PrintPageHeader(preview, mySettings);
  PrintPageFooter(preview, mySettings);
  // Neither the page count nor the print position may move, or the preview's text would shift for
  // a header it does not show.
  EXPECT_EQ(mySettings.StartPage, 1);
  EXPECT_DOUBLE_EQ(preview.CurrentY, y);
}

TEST(PrintSelection, NothingIsSelectedWhenNoFlagFromTheStartIsSet)
{
  struct Case
  {
    std::vector<std::int16_t> flags;
    std::optional<int> start;
    bool nothing;
  };
  // Any flag other than 0 is set, be it -1 or 1. The start is an index from 0: with start 1 the -1
  // in front is passed over. A start beyond the end finds no flag and is no error.
  const std::vector<Case> cases{
      {{}, std::nullopt, true},        {{0, 0, 0}, std::nullopt, true}, {{0, 0, -1}, std::nullopt, false},
      {{-1, 0, 0}, 1, true},           {{-1, 0, 1}, 1, false},          {{0, -1}, 5, true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(NothingSelected(c.flags, c.start), c.nothing);
}

TEST(PrintNumbers, FormatExpTurnsToTheExponentFormFromTheThreshold)
{
  struct Case
  {
    Value value;
    float threshold;
    const char* shown;
  };
  // The threshold itself already takes the exponent form: 10000 gives 10.00 E3, 9999.5 does not. A
  // text that reads as a number is treated as one; other text comes back unchanged.
  const std::vector<Case> cases{
      {15000.0, 10000.0f, "15.00 E3"}, {10000.0f, 10000.0f, "10.00 E3"}, {9999.5, 10000.0f, "9999.50"},
      {12.5f, 10000.0f, "12.50"},      {"15000", 10000.0f, "15.00 E3"}, {"n/a", 10000.0f, "n/a"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FormatExp(c.value, c.threshold, "#0.00"), c.shown) << c.shown;
  // The size counts, not the sign.
  EXPECT_TRUE(FormatExp(-15000.0, 10000.0f, "#0.00").contains(" E"));
}

TEST(PrintNumbers, AValueThatPrintsAsZeroHasNoSign)
{
  // A centre on the centre line computed as a tiny negative residue.
  EXPECT_EQ(Value(-0.0004f).formatted("###0.000"), "0.000");
  EXPECT_EQ(Value(-1e-7).formatted("###0.000"), "0.000");
  EXPECT_EQ(FormatNumber(-0.00001f).toStdString().find('-'), std::string::npos);
  EXPECT_EQ(Value(-0.0006f).formatted("###0.000"), "-0.001") << "a value shown not zero keeps its sign";
  EXPECT_EQ(Value(-2).formatted("0"), "-2");
}
