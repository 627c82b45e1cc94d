// The programs' catalogue wrappers, the main window's lines and the basic
// ship data helpers.

#include "BsdRecord.h"
#include "DLL_GrKesp.h"
#include "DLL_ZqUtil32.h"
#include "FiBSD2000.h"
#include "MIniName.h"
#include "Outils.h"
#include "SuiteTestSupport.h"
#include "WinSysColors.h"

#include <QImage>

namespace {
// Adds nothing to SuiteTest; TEST_F takes the suite's name from the class.
class CatalogueWrappers : public SuiteTest
{
};

TEST_F(CatalogueWrappers, TextsByNumberWithAPlaceholderForGaps)
{
  EXPECT_EQ(DLL_GrKesp::GetResString(3016), "------------------ KESPWIN ------------------");
  // A number without a text gives a placeholder in place of an error. Its first word tells the
  // wrapper: "Res" here, "Bsd" for the ship data, "Status" for the status line.
  EXPECT_EQ(DLL_GrKesp::GetResString(108), "Res #108");
  EXPECT_EQ(MIniName::GetResString(102), "Untitled");
  // The values fill the text in the order given, and strings and numbers may be mixed.
  EXPECT_EQ(DLL_GrKesp::FormatRes(601, {"/ships/a.ke2", 3}), "Reading Kesp DB /ships/a.ke2 3");
  EXPECT_EQ(DLL_GrKesp::FormatRes(3102), " SectX\tSdX(1)\tSdX(2)\tSdX(3)\tMat(1)\tMat(2)\tMat(3)\tMext(1)\tMext(2)");
  EXPECT_EQ(DLL_GrKesp::FormatRes(1052, {"GrKesp", "2.001", "2.002"}),
            "Program extension 'GrKesp.dll' version is 2.001 instead of 2.002\rMust end !");
  EXPECT_EQ(MIniName::FormatRes(243, {"Midship"}), "Copy of Midship");
}

TEST_F(CatalogueWrappers, StatusAndErrors)
{
  DLL_GrKesp::ShowStatusRes(616, {"Midship"});
  EXPECT_EQ(MHyperShared::mainWindow().Status, "Compute Panels of Midship...");
  DLL_GrKesp::ShowStatusRes(9999);
  // The placeholder goes through the same path as a real text and gets the dots as well.
  EXPECT_EQ(MHyperShared::mainWindow().Status, "Status #9999...");
  MHyperShared::ShowStatusText("Reading");
  EXPECT_EQ(MHyperShared::mainWindow().Status, "Reading...");
  // An empty text clears the line and gets no dots.
  MHyperShared::ShowStatusText("");
  EXPECT_EQ(MHyperShared::mainWindow().Status, "");

  // Set so that the error can be seen to take the splash screen down, as a box has to be read.
  SuiteProgram::state().SplashShown = true;
  DLL_GrKesp::ShowErrorRes(1011, {4, "/ships/a.ke2"});
  ASSERT_EQ(MHyperShared::mainWindow().Messages.size(), 1u);
  // One error goes two ways: the main window's list has the line break of the text as a blank, the
  // box below keeps it as "\r".
  EXPECT_EQ(MHyperShared::mainWindow().Messages[0], "Section 4 not found in /ships/a.ke2");
  EXPECT_FALSE(SuiteProgram::state().SplashShown);
  ASSERT_EQ(myBoxes.messages.size(), 1u);
  EXPECT_EQ(myBoxes.messages[0].text, "Section 4 not found in\r/ships/a.ke2");
  EXPECT_EQ(myBoxes.messages[0].title, "Kesp2000");
  EXPECT_EQ(myBoxes.messages[0].icon, WinPrompts::Icon::Exclamation);

  // Takes a ready text as well as a number, and shows it in the status line and in a second box.
  MIniName::ShowErrorRes("Can not read BulkHead Arrangement");
  EXPECT_EQ(MHyperShared::mainWindow().Status, "Can not read BulkHead Arrangement...");
  EXPECT_EQ(myBoxes.messages.size(), 2u);
  MHyperShared::TraceMessage(0);
  EXPECT_TRUE(MHyperShared::mainWindow().Messages.empty());
  // At least one decimal and, as the next value shows, no more than three: 0.12345 becomes 0.123.
  EXPECT_EQ(MHyperShared::FormatValue(3.0f), "3.0");
  EXPECT_EQ(MHyperShared::FormatValue(0.12345f), "0.123");
}

TEST_F(CatalogueWrappers, BasicShipDataHelpers)
{
  EXPECT_TRUE(FiBSD2000::IsBlockEnd("------------------ NODES ------------------"));
  // Six dashes at the start are enough, whatever follows; five are not.
  EXPECT_TRUE(FiBSD2000::IsBlockEnd("------x"));
  EXPECT_FALSE(FiBSD2000::IsBlockEnd("  ------")) << "the first six characters, trimmed";
  EXPECT_FALSE(FiBSD2000::IsBlockEnd("-----"));
  EXPECT_FALSE(FiBSD2000::IsBlockEnd("*------"));
  EXPECT_TRUE(FiBSD2000::IsCommentLine("* Name"));
  // The star must be the very first character, so a blank before it makes an ordinary line.
  EXPECT_FALSE(FiBSD2000::IsCommentLine(" *"));
  BsdRecord bsd;
  bsd.Sd[1] = 200.0f;
  bsd.Sd[2] = 32.0f;
  bsd.Sd[3] = 18.0f;
  // Length, breadth and depth alone do not complete the record: Sd[9] is still zero.
  EXPECT_FALSE(FiBSD2000::IsBsdComplete(bsd));
  bsd.Sd[9] = 0.82f;
  EXPECT_TRUE(FiBSD2000::IsBsdComplete(bsd));
  EXPECT_EQ(Outils::GetMaterialZoneText(2), "Deck zone");
  EXPECT_EQ(Outils::GetMaterialZoneText(4), "Unknown zone");
  EXPECT_EQ(FiBSD2000::GetBsdText(1), "Bsd #1");
}

TEST_F(CatalogueWrappers, SystemColoursOfPictures)
{
  const std::uint32_t face = WinSysColors::GetSysColor(WinSysColors::ButtonFace);
  QImage trueColour(2, 2, QImage::Format_RGB32);
  trueColour.fill(qRgb(192, 192, 192));
  // Changes the picture in place, turning pixels of the second argument's colour into the third.
  DLL_ZqUtil32::ApplySysColors(trueColour, WinSysColors::rgb(192, 192, 192), face);
  // The mask leaves out the alpha byte, so only red, green and blue are compared.
  EXPECT_EQ(trueColour.pixel(1, 1) & RGB_MASK, qRgb(240, 240, 240) & RGB_MASK) << "the button face itself";

  QImage palette(2, 2, QImage::Format_Indexed8);
  palette.setColorCount(2);
  palette.setColor(0, qRgb(192, 192, 192));
  palette.setColor(1, qRgb(0, 0, 0));
  // Gives the pixels index 0, the grey entry. The colour read back depends on the table, not on
  // the pixel value alone.
  palette.fill(0);
  DLL_ZqUtil32::ApplySysColors(palette, WinSysColors::rgb(192, 192, 192), WinSysColors::rgb(255, 255, 255));
  EXPECT_EQ(palette.pixel(0, 0) & RGB_MASK, qRgb(255, 255, 255) & RGB_MASK);
  QImage palette2(2, 2, QImage::Format_Indexed8);
  palette2.setColorCount(1);
  palette2.setColor(0, qRgb(128, 128, 128));
  palette2.fill(0);
  // The same face colour that gave 240 on the true colour picture must give 192 on one with a
  // colour table.
  DLL_ZqUtil32::ApplySysColors(palette2, WinSysColors::rgb(128, 128, 128), face);
  EXPECT_EQ(palette2.pixel(0, 0) & RGB_MASK, qRgb(192, 192, 192) & RGB_MASK) << "light grey for the face on 256 colours";
  // A std::string can carry null characters that a C string would end at, so the name is searched
  // for one.
  EXPECT_EQ(DLL_ZqUtil32::GetLoginName().find('\0'), std::string::npos);
}
} // namespace
