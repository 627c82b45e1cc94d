// The report front page: logo, title, ship, builder and the user lines at
// the foot; the caller's basic ship data are never changed.

#include "PrintTestSupport.h"

#include "FM_About.h"
#include "MPrShare.h"

#include <QImage>

using namespace PrintUtilities;

namespace {
// Prints the front page to a recording printer and checks the recorded calls: where the logo and
// the lines stand, their fonts and their texts. The constructor fills in the ship data and
// settings and starts the page; a test may then change a name or the login before it prints.
// Positions are computed in centimetres on a 21.0 by 29.7 page and compared after units() has
// converted them.
class FrontPage : public PrintTest
{
protected:
  FrontPage()
  {
    // The names are padded with blanks, so a test that finds them unpadded shows the trimming.
    myBsd.Ident[1] = "  Vandrel Trader               ";
    myBsd.Ident[2] = "Vandrel Shipyard              ";
    mySettings.User = "A. Engineer";
    mySettings.Organisation = "Vandrel Hull";
    mySettings.LastLogin = "";
    myLogo.fill(Qt::darkBlue);
    InitPage(myTarget, mySettings);
  }

  BsdRecord myBsd;
  // Twice as wide as high, so a logo 3.5 wide has to come out 1.75 high.
  QImage myLogo{200, 100, QImage::Format_RGB32};
};
} // namespace

TEST_F(FrontPage, TheLogoIsThreeAndAHalfWideWithItsOwnAspectCentredAtTheTop)
{
  MPrShare::PrintFrontPage(myTarget, myBsd, myLogo, mySettings);
  const auto pictures = myPrinter.callsOf(Draw::Call::Picture);
  ASSERT_EQ(pictures.size(), 1u);
  const Draw::Point a = pictures[0].points[0], b = pictures[0].points[1];
  EXPECT_EQ(b.x - a.x, units(3.5));
  EXPECT_EQ(b.y - a.y, units(1.75));
  EXPECT_EQ(a.y, 0);
  // The left edge comes to (18.8 - 3.5) / 2 = 7.65.
  EXPECT_EQ(a.x, units((-2.2 + 21.0 - 3.5) / 2.0));
}

TEST_F(FrontPage, TitlesAndFootLinesWithoutALoginLine)
{
  MPrShare::PrintFrontPage(myTarget, myBsd, myLogo, mySettings);
  const auto title = textCall("VANDRELHULL"), ship = textCall("Vandrel Trader"), builder = textCall("Vandrel Shipyard");
  // Checked before the calls are dereferenced, since a text that was not printed has none.
  ASSERT_TRUE(title && ship && builder);
  // An accented capital and a descender give the full height of a line, the step for the positions
  // below.
  const double h = myTarget.TextHeight("Ég");
  EXPECT_EQ(title->points[0].y, units(29.7 / 2.0 - 4.0 * h));
  // Points become centimetres at 72 to the inch: 18 points are 0.635.
  EXPECT_EQ(title->font.height, -units(18.0 * 2.54 / 72.0));
  EXPECT_EQ(ship->font.height, -units(15.0 * 2.54 / 72.0));
  EXPECT_EQ(builder->font.height, -units(13.0 * 2.54 / 72.0));
  EXPECT_TRUE(title->font.bold && ship->font.bold && builder->font.bold);
  EXPECT_LT(title->points[0].y, ship->points[0].y);
  EXPECT_LT(ship->points[0].y, builder->points[0].y);

  const auto user = textCall("User : A. Engineer"), organisation = textCall("Organisation : Vandrel Hull");
  ASSERT_TRUE(user && organisation);
  // The foot lines are placed upward from the page's lower edge, so the organisation stands one
  // line below the user.
  EXPECT_EQ(user->points[0], (Draw::Point{0, units(29.7 - 5.0 * h)}));
  EXPECT_EQ(organisation->points[0], (Draw::Point{0, units(29.7 - 4.0 * h)}));
  // With an empty LastLogin the whole line is left out, its label included.
  for (const std::string& text : myPrinter.texts())
    EXPECT_EQ(text.find("Login"), std::string::npos) << text;
  // No new page: the caller starts it.
  EXPECT_EQ(myPrinter.callsOf(Draw::Call::StartPage).size(), 1u);
}

TEST_F(FrontPage, ALoginNameAddsALine)
{
  mySettings.LastLogin = "aengineer";
  MPrShare::PrintFrontPage(myTarget, myBsd, myLogo, mySettings);
  EXPECT_TRUE(printed("Login : aengineer"));
}

TEST_F(FrontPage, TheShipNamePrintsTrimmedAndTheCallersRecordIsUnchanged)
{
  // The copy keeps the padding, so trimming the caller's strings in place would show up below.
  const BsdRecord before = myBsd;
  MPrShare::PrintFrontPage(myTarget, myBsd, myLogo, mySettings);
  EXPECT_TRUE(printed("Vandrel Trader"));
  EXPECT_EQ(myBsd.Ident[1], before.Ident[1]);
  EXPECT_EQ(myBsd.Ident[2], before.Ident[2]);
}

TEST_F(FrontPage, NamesPrintAsTheyStandWhateverTheirCharacters)
{
  // Underscore, tilde and caret must come out as plain characters, in the ship's name and in a
  // foot line.
  myBsd.Ident[1] = "M_V ~Alpha^2";
  mySettings.User = "j_doe";
  MPrShare::PrintFrontPage(myTarget, myBsd, myLogo, mySettings);
  EXPECT_TRUE(printed("M_V ~Alpha^2"));
  EXPECT_TRUE(printed("User : j_doe"));
}

TEST_F(FrontPage, TheLogoComesFromTheAboutForm)
{
  const FM_About about;
  const QImage logo = MPrShare::AboutLogo(about);
  ASSERT_FALSE(logo.isNull());
  // This overload takes the form and finds the logo itself. Only the picture's size is compared
  // with AboutLogo, not its pixels.
  MPrShare::PrintFrontPage(myTarget, myBsd, about, mySettings);
  const auto pictures = myPrinter.callsOf(Draw::Call::Picture);
  ASSERT_EQ(pictures.size(), 1u);
  EXPECT_EQ(pictures[0].image->size(), logo.size());
}
