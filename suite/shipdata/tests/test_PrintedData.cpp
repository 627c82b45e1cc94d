// The printed basic ship data: chapter choice and order, the front page
// alone on its page, the dredger-only parts, the material columns, the
// frame tables and the labels of the basic ship data texts.

#include "FiBSD2000.h"
#include "MPrintData.h"
#include "MPrintResults.h"
#include "YarbPrintFixture.h"

namespace {
using PrintedData = YarbPrintTest;

// Prints chapters of the basic ship data onto a recording surface and then looks through the texts
// that were drawn. choose() sets the chapters before a print call, and pages() or texts() give the
// result back by page or as a whole. anyStartsWith() serves texts whose end varies, such as the
// page footer. Where a test needs a second printout it uses a new surface, because the fixture's
// own keeps what was drawn before, and lets the PrintTarget go out of scope before reading it.
bool anyStartsWith(const std::vector<std::string>& texts, const std::string& start)
{
  return std::any_of(texts.begin(), texts.end(), [&](const std::string& t) { return t.rfind(start, 0) == 0; });
}
} // namespace

TEST_F(PrintedData, LabelsAreTextsOrJoinedFromOthers)
{
  // The texts of the basic ship data sit 2000 above their label numbers.
  auto text = [](int n) { return FiBSD2000::GetBsdText(2000 + n); };
  using MPrintResults::BsdLabel;
  EXPECT_EQ(BsdLabel(65), text(65));
  EXPECT_EQ(BsdLabel(32), "(" + BsdLabel(61) + text(31));
  // Labels 67 and 76 are both built from texts 76 and 67 and differ only in the part between,
  // label 89 or 90. Their parts are taken as plain texts, since a label that asked for itself
  // would never end.
  EXPECT_EQ(BsdLabel(67), BsdLabel(72) + text(76) + BsdLabel(89) + text(67));
  EXPECT_EQ(BsdLabel(76), BsdLabel(72) + text(76) + BsdLabel(90) + text(67));
  EXPECT_EQ(BsdLabel(80), BsdLabel(81) + text(80) + BsdLabel(84) + " " + BsdLabel(85));
  EXPECT_EQ(BsdLabel(88), BsdLabel(71) + " " + BsdLabel(85));
  // Every label the printouts use has a text of its own.
  for (int n : {4, 37, 55, 56, 57, 61, 64, 65, 68, 69, 70, 71, 72, 73, 74, 75, 81, 82, 83, 84, 85, 86, 89, 90})
    EXPECT_EQ(BsdLabel(n).rfind("Bsd #", 0), std::string::npos) << n;
}

TEST_F(PrintedData, ChapterTitlesEndWithCancel)
{
  EXPECT_EQ(MPrintData::DataChapterTitle(0), "Front Page");
  EXPECT_EQ(MPrintData::DataChapterTitle(6), "Frames");
  // Chapters count from 0, so the eight data chapters are 0 to 7 and the entry after the last one
  // is Cancel. The results have six chapters, 0 to 5, with Cancel at 6.
  EXPECT_EQ(MPrintData::DataChapterTitle(7), "Hopper wells");
  EXPECT_EQ(MPrintData::DataChapterTitle(8), "Cancel");
  EXPECT_EQ(MPrintResults::ResultChapterTitle(1), "Rule coefficients");
  EXPECT_EQ(MPrintResults::ResultChapterTitle(5), "Rule strength distributions");
  EXPECT_EQ(MPrintResults::ResultChapterTitle(6), "Cancel");
}

TEST_F(PrintedData, NothingChosenPrintsNothing)
{
  choose({});
  MPrintData::ReportContext c = context();
  MPrintData::PrintBasicShipData(myTarget, c, yarbBulkCarrier());
  // An empty choice is answered by one message box, and nothing at all reaches the printer.
  ASSERT_EQ(myBoxes.messages.size(), 1u);
  EXPECT_EQ(myBoxes.messages[0].text, "Nothing to print !");
  EXPECT_TRUE(myPrinter.texts().empty());
}

TEST_F(PrintedData, FrontPageStandsAloneWithoutFooter)
{
  choose({0, 1});
  MPrintData::ReportContext c = context();
  MPrintData::PrintBasicShipData(myTarget, c, yarbBulkCarrier());
  const auto p = pages();
  ASSERT_EQ(p.size(), 2u);
  EXPECT_FALSE(anyStartsWith(p[0], "Page"));
  EXPECT_FALSE(has(p[0], "YARB Basic Ship Data"));
  // The title missing from the front page is expected on the second one, which shows that the
  // header starts there and is not simply absent.
  EXPECT_TRUE(has(p[1], "YARB Basic Ship Data"));
  EXPECT_TRUE(has(p[1], "Identification"));
  EXPECT_TRUE(anyStartsWith(p[1], "Page"));

  // The front page alone: no header, no title, no footer.
  Draw::RecordingSurface alone{2100, 2970, 254};
  {
    PrintTarget target(alone, "front");
    // This replaces the earlier choice of two chapters, although the context is the one made
    // before it.
    choose({0});
    MPrintData::PrintBasicShipData(target, c, yarbBulkCarrier());
  }
  const std::vector<std::string> texts = alone.texts();
  EXPECT_FALSE(has(texts, "YARB Basic Ship Data"));
  EXPECT_FALSE(anyStartsWith(texts, "Page"));
  EXPECT_FALSE(anyStartsWith(texts, "Ship : "));
}

TEST_F(PrintedData, PageHeaderNamesShipFileAndLength)
{
  MPrintData::SetPageHeader(mySettings, yarbBulkCarrier(), "/Ships/Vandrel_Star.KE2");
  // Only the beginning is compared, as the version number follows it.
  EXPECT_EQ(mySettings.HeaderLeft1.rfind("Yarb2000 v ", 0), 0u);
  EXPECT_EQ(mySettings.HeaderLeft2, "Ship : Vandrel Star");
  // The path as it names the file on disk, the underscore kept as a
  // character of the rich text.
  EXPECT_EQ(mySettings.HeaderLeft3, "File : /Ships/Vandrel__Star.KE2");
  EXPECT_EQ(mySettings.HeaderRight1, "Midship");
  EXPECT_EQ(mySettings.HeaderRight2, "Length : 217.0 m");
}

TEST_F(PrintedData, DredgerPartsOnlyForDredgers)
{
  BsdRecord ship = yarbBulkCarrier();
  // Chapter 7, the hopper wells, is chosen on purpose for a ship that is no dredger: it must then
  // print nothing.
  choose({2, 3, 7});
  MPrintData::ReportContext c = context();
  MPrintData::PrintBasicShipData(myTarget, c, ship);
  EXPECT_FALSE(printed("Operating area :"));
  EXPECT_FALSE(printed("Hopper well for dredger"));
  EXPECT_FALSE(printed(MPrintResults::BsdLabel(57)));
  // Label 56 shows that its part was printed, so the missing label 57 is not due to an empty
  // printout.
  EXPECT_TRUE(printed(MPrintResults::BsdLabel(56)));

  Draw::RecordingSurface dredgerPrinter{2100, 2970, 254};
  {
    PrintTarget target(dredgerPrinter, "dredger");
    // Service 12 makes the ship a dredger, but not a split hopper dredger, whose own heading must
    // stay away.
    ship.SdN[1] = 12;
    MPrintData::PrintBasicShipData(target, c, ship);
  }
  const std::vector<std::string> texts = dredgerPrinter.texts();
  EXPECT_TRUE(has(texts, "Operating area :"));
  EXPECT_TRUE(has(texts, "Hopper well for dredger"));
  EXPECT_TRUE(has(texts, MPrintResults::BsdLabel(57)));
  EXPECT_FALSE(has(texts, "Hopper well for split hopper dredger"));
}

TEST_F(PrintedData, HeavyCargoMarkOnlyWithServiceOne)
{
  struct Case
  {
    std::int16_t service, mark;
    bool shown;
  };
  // The mark counts only together with service 1: with service 2 it is set and still not shown.
  for (const Case k : {Case{1, 1, true}, Case{1, 0, false}, Case{2, 1, false}}) {
    Draw::RecordingSurface printer{2100, 2970, 254};
    {
      PrintTarget target(printer, "notation");
      BsdRecord ship = yarbBulkCarrier();
      ship.SdN[1] = k.service;
      ship.SdN[4] = k.mark;
      MPrintData::PrintNotationAndMainData(target, mySettings, ship);
    }
    std::string service = FiBSD2000::GetServiceText(k.service);
    // The service name and the mark form a single printed text, so the expected text is joined in
    // the same way before it is looked up.
    service += " (with heavy cargo mark)";
    EXPECT_EQ(has(printer.texts(), service), k.shown) << k.service << " " << k.mark;
  }
}

TEST_F(PrintedData, MaterialColumnsFollowTheType)
{
  BsdRecord ship = yarbBulkCarrier();
  // Each material gets its own number, so a printed value tells which row it came from. The 0.95
  // of type 2 must not appear, while the 0.85 of type 3 must.
  ship.MatProps[1][2] = 201000.0f; // type 1: no Young's modulus
  ship.MatProps[2][2] = 202000.0f; // type 2: Young's modulus only
  ship.MatProps[2][3] = 0.95f;
  ship.MatProps[3][2] = 203000.0f; // type 3: both
  ship.MatProps[3][3] = 0.85f;
  MPrintData::PrintMaterials(myTarget, mySettings, ship);
  EXPECT_FALSE(printed("201000.0"));
  EXPECT_TRUE(printed("202000.0"));
  EXPECT_FALSE(printed("0.95"));
  EXPECT_TRUE(printed("203000.0"));
  EXPECT_TRUE(printed("0.85"));
  // One "zone" a zone line, the catalogue's name already holding the word.
  for (const char* line : {"In Bottom zone :", "In Neutral axis zone :", "In Deck zone :"})
    EXPECT_TRUE(printed(line)) << line;
  for (const std::string& text : myPrinter.texts())
    EXPECT_EQ(text.find("zone zone"), std::string::npos) << text;
}

TEST_F(PrintedData, NoFrameGroupPrintsOnlyTheNote)
{
  BsdRecord ship = yarbBulkCarrier();
  ship.NbFrameGroups = 0;
  MPrintData::PrintFrames(myTarget, mySettings, ship);
  EXPECT_TRUE(printed("No frame defined"));
  // Without groups the table heading is left out too.
  EXPECT_FALSE(printed("Frame spacing"));
}

TEST_F(PrintedData, FrameDistancesFillEighteenRowsAPair)
{
  BsdRecord ship = yarbBulkCarrier();
  ship.FirstFrame = 0;
  ship.NbFrameGroups = 1;
  ship.FrameGroupLast = {0, 100};
  // At 0.5 m a frame the printed distance is half the frame number, so each text names its frame:
  // 9.000 is frame 18 and 45.000 is frame 90.
  ship.FrameSpacing = {0.0f, 0.5f};
  mySettings.BottomMargin = 0.5f;
  MPrintData::PrintFrames(myTarget, mySettings, ship);
  // Frame 18 opens the second pair beside frame 0; frame 90 the sixth pair.
  EXPECT_EQ(yOf("9.000"), yOf("0.000"));
  EXPECT_EQ(yOf("45.000"), yOf("0.000"));
  EXPECT_GT(xOf("45.000"), xOf("9.000"));
  EXPECT_EQ(yOf("8.500"), yOf("17.500")); // frames 17 and 35 close their pairs
  // Frame 100 is the last one. The sixth pair begins at frame 90 and has room up to 107, so it
  // ends before its eighteen rows are full.
  EXPECT_TRUE(printed("50.000"));
}

TEST_F(PrintedData, FrameGroupLinesStartAtThePreviousEnd)
{
  BsdRecord ship = yarbBulkCarrier();
  MPrintData::PrintFrames(myTarget, mySettings, ship);
  EXPECT_TRUE(printed("Frame spacing"));
  EXPECT_EQ(yOf("0.850"), yOf("250"));
  // The first group has no previous end to start from and begins at the ship's first frame, -5.
  EXPECT_TRUE(printed("-5"));
}
