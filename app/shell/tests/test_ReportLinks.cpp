// Links and pictures of a written report: program addresses go to the file
// written for their object or become plain text; anchors and web addresses
// stay; the pictures a page shows by name are found in the program's store.
#include "WSP_Images.h"
#include "WSP_ReportLinks.h"

#include <QImage>
#include <gtest/gtest.h>

TEST(ReportLinks, PageFilesAreNamedAfterTheirPathAndNeverHidden)
{
  const std::pair<const char*, const char*> cases[] = {
      {"select://WSP_DlgReportConfig/SM_Tech_Strake/12", "SM_Tech_Strake.12.html"},
      {"select://WSP_DlgReportConfig/__COVERPAGE_REF__", "__COVERPAGE_REF__.html"},
      {"select://WSP_DlgReportConfig/SM_Tech_Section/1/__Section_Geom_Results_REF__",
       "SM_Tech_Section.1.__Section_Geom_Results_REF__.html"},
  };
  for (const auto& [uri, file] : cases)
    EXPECT_EQ(WSP_ReportLinks::pageFileName(uri).toStdString(), file) << uri;
}

TEST(ReportLinks, EachLinkGoesToAWrittenFileOrAnAnchorOrBecomesItsText)
{
  const QMap<QString, QString> files = {{"SM_Tech_Strake/2", "SM_Tech_Strake.2.html"}, {"__BSD_REF__", "__BSD_REF__.html"}};
  struct Case
  {
    const char* page;
    const char* written;
  };
  const Case cases[] = {
      // a written object, whatever query and fragment the program gave it
      {"<A HREF=\"SM_Tech_Strake/2\">2</A>", "<A HREF=\"SM_Tech_Strake.2.html\">2</A>"},
      {"<a href='SM_Tech_Strake/2?lca=1&amp;lco=3#Results'>a</a>", "<A HREF=\"SM_Tech_Strake.2.html\">a</A>"},
      {"<A HREF=\"select://WSP_MainWindow/__BSD_REF__\">BSD</A>", "<A HREF=\"__BSD_REF__.html\">BSD</A>"},
      // a file already written
      {"<A HREF=\"__BSD_REF__.html\">x</A>", "<A HREF=\"__BSD_REF__.html\">x</A>"},
      // objects without a file: their text
      {"see <A HREF=\"SM_Tech_Compartment/1\">1</A>;", "see 1;"},
      {"<A HREF=\"SM_Tech_Strake/20\"><B>20</B></A>", "<B>20</B>"},
      {"<A HREF=\"\">empty</A>", "empty"},
      // anchors of the page stay, missing ones do not
      {"<A NAME=\"top\"></A><A HREF=\"#top\">up</A>", "<A NAME=\"top\"></A><A HREF=\"#top\">up</A>"},
      {"<A HREF=\"#nowhere\">up</A>", "up"},
      // an anchor that is also a dead link keeps its name
      {"<A NAME=\"n\" HREF=\"SM_Tech_Node/3\">3</A>", "<A NAME=\"n\">3</A>"},
      // the web stays
      {"<A HREF=\"https://example.org/a?b=1\">web</A>", "<A HREF=\"https://example.org/a?b=1\">web</A>"},
      // two links in a row, one kept, one not
      {"<A HREF=\"SM_Tech_Strake/2\">2</A>;<A HREF=\"SM_Tech_Strake/3\">3</A>", "<A HREF=\"SM_Tech_Strake.2.html\">2</A>;3"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(WSP_ReportLinks::resolveLinks(c.page, files).toStdString(), c.written) << c.page;
  // One document: no file to go to.
  EXPECT_EQ(WSP_ReportLinks::resolveLinks("<A HREF=\"SM_Tech_Strake/2\">2</A>", {}).toStdString(), "2");
}

TEST(ReportLinks, PicturesThePagesShowFromTheStore)
{
  QImage logo(8, 6, QImage::Format_ARGB32);
  logo.fill(Qt::red);
  WSP_Images::setPageImage("ReportLinksLogo", logo);
  const QString page = "<IMG SRC=\"ReportLinksLogo\" HEIGHT=60><img src='ReportLinksLogo'><IMG SRC=\"unknown.png\">";
  EXPECT_EQ(WSP_ReportLinks::storedPictures(page), QStringList{"ReportLinksLogo"});
  const QImage written = QImage::fromData(WSP_ReportLinks::pictureFile("ReportLinksLogo"), "PNG");
  ASSERT_EQ(written.size(), logo.size());
  EXPECT_EQ(written.pixelColor(3, 3), QColor(Qt::red));
  EXPECT_TRUE(WSP_ReportLinks::pictureFile("unknown.png").isEmpty());
  // Beside web pages a stored picture is a named PNG file the page refers to;
  // other pictures stay as they are.
  EXPECT_EQ(WSP_ReportLinks::pictureFileName("ReportLinksLogo").toStdString(), "ReportLinksLogo.png");
  EXPECT_EQ(WSP_ReportLinks::withPictureFiles(page).toStdString(),
            "<IMG SRC=\"ReportLinksLogo.png\" HEIGHT=60><img src=\"ReportLinksLogo.png\"><IMG SRC=\"unknown.png\">");
}
