/*
 * Makes the navigation band that heads the pages of a section, and the cover page of the printed
 * report. Both start from an HTML template with placeholders, which a composer replaces directly
 * in the page string before it is returned. The band needs a section and a loaded ship, and the
 * two are checked together before any link is written. Without them the normal band falls back to
 * plain labels and the report band to an empty string, while the cover page can do without a ship.
 */
#include "HtmlRes_PageHeader.h"

#include "HtmlMan_Composer.h"
#include "HtmlRes_Frame.h"
#include "SM_Tech_Section.h"
#include "SM_Tech_Ship.h"
#include "TextException.h"

#include <QDate>

namespace {
// Nine cells of 11% each fill 99% of the row, so a further link would need a smaller width here.
QString tagCell(const char* tag)
{
  return QString("<TD WIDTH=11%><P ALIGN=CENTER><FONT COLOR=\"#198a8a\"><FONT FACE=\"Tahoma, sans-serif\"><FONT SIZE=3>%1"
                 "</FONT></FONT></FONT></P></TD>")
      .arg(tag);
}

// Returns a new band with all placeholders still in it. Each caller has to replace the nine tags
// as well as the ship name and date, or they show up as text.
QString headerTemplate()
{
  QString cells;
  // The order here is the order of the links on screen. The same nine tags are listed again in
  // __compactReport and in the fallback of __default, so a new tag has to be added in all three.
  for (const char* tag :
       {"__TAG_BSD__", "__TAG_Section_Geom_Results__", "__TAG_Section_HGLoads_Results__", "__TAG_Section_Moduli_Results__",
        "__TAG_Panels__", "__TAG_Strakes__", "__TAG_LongStiff__", "__TAG_TransvStiff__", "__TAG_Comp__"})
    cells += tagCell(tag);
  return "<TABLE WIDTH=100% BORDER=0 CELLPADDING=0 CELLSPACING=0 STYLE=\"page-break-before: always\">\n<THEAD><TR>" + cells +
         "</TR></THEAD>\n</TABLE>\n<BR><HR>\n"
         "<TABLE WIDTH=100% BORDER=0 CELLPADDING=0 CELLSPACING=0 STYLE=\"page-break-before: always\">\n<TR>"
         "<TD WIDTH=15%><IMG SRC=\"Zuvizevu\" ALIGN=LEFT HEIGHT=60></TD>"
         "<TD WIDTH=70%><BR><P ALIGN=CENTER><B><FONT COLOR=\"#198a8a\"><FONT FACE=\"Tahoma, sans-serif\"><FONT SIZE=7>"
         "myShipName</FONT></FONT></FONT></B></P></TD>"
         "<TD WIDTH=15%><P ALIGN=CENTER><B><FONT COLOR=\"#198a8a\"><FONT FACE=\"Tahoma, sans-serif\"><FONT SIZE=4>"
         "myDate</FONT></FONT></FONT></B></P></TD>"
         "</TR>\n</TABLE>\n<BR>\n";
}

// Holds plain pointers that own nothing. Once check has returned, both are set, so the callers use
// them without testing.
struct Checked
{
  SM_Tech_Section* section;
  SM_Tech_Ship* ship;
};

// Steps shared by both bands: the section the path names, and the ship.
Checked check(const std::string& uri)
{
  SM_Tech_Section& section = HtmlRes::resolve<SM_Tech_Section>(uri);
  SM_Tech_Ship* ship = HtmlRes::ship();
  // The fallback in __default compares this text letter by letter to recognise a missing ship, so
  // the two must be changed together.
  if (ship == nullptr)
    HtmlRes::fail("No Ship Loaded");
  return {&section, ship};
}
} // namespace

// The date is read when a page is built, not when the results were computed, so it changes from
// one day to the next for the same ship.
QString HtmlRes_today()
{
  return QDate::currentDate().toString(Qt::TextDate);
}

// Fills the band with links for the section in the path. What can be linked depends on whether
// results exist and whether the path names a panel.
QString HtmlRes_PageHeader::__default(const std::string& uri) const
{
  QString page = headerTemplate();
  HtmlMan_Composer composer(page, false);
  try {
    const Checked checked = check(uri);
    composer.setValue("myShipName", HtmlRes::text(checked.ship->getBSD().myShipName));
    composer.setValue("myDate", HtmlRes_today());
    const std::string sectionPath = HtmlRes::sectionPath(*checked.section);
    // The path is set back to sectionPath before each further link, so that every link starts at
    // the section and not at the end of the previous one.
    std::string path = sectionPath;
    composer.setAnchor("__TAG_Section_Geom_Results__", ActMan_Uri::appendPath(path, "__Section_Geom_Results_REF__"), "Section Properties");
    bool hasResults = true;
    try {
      // The call serves only to find out whether results exist. Its exception is caught right
      // here, so a section without results still gets a band with its other links.
      checked.section->results();
    } catch (const TextException&) {
      hasResults = false;
    }
    if (hasResults) {
      // With results the link leads to the Results anchor of the ship data page; without them it
      // leads to Data and drops the results from its label.
      composer.setAnchor("__TAG_BSD__", "__BSD_REF__#Results", "Basic Ship Data and Results");
      path = sectionPath;
      composer.setAnchor("__TAG_Section_HGLoads_Results__", ActMan_Uri::appendPath(path, "__Section_HGLoads_Results_REF__"),
                         "Hull Girder Checks");
      path = sectionPath;
      composer.setAnchor("__TAG_Section_Moduli_Results__", ActMan_Uri::appendPath(path, "__Section_Moduli_Results_REF__"),
                         "Moduli and Inertia");
    } else {
      composer.setAnchor("__TAG_BSD__", "__BSD_REF__#Data", "Basic Ship Data");
      // Without results the two result pages are named as plain text, which keeps the cells in
      // place but offers no link.
      composer.setValue("__TAG_Section_HGLoads_Results__", "Hull Girder Checks");
      composer.setValue("__TAG_Section_Moduli_Results__", "Moduli and Inertia");
    }
    composer.setAnchor("__TAG_Panels__", "__PANELS_REF__", "Panels");
    const std::vector<std::string> segments = ActMan_Uri::pathVector(ActMan_Uri::path(uri));
    // The third segment of the path is the panel. With three segments the size is 3 > 2 and
    // segments[2], say P1, gives the link __STRAKES_REF__/P1; with two or fewer the links are
    // general ones.
    if (segments.size() > 2) {
      const QString s = QString::fromStdString(segments[2]);
      // The panel name is escaped for the label because it comes from the address and is shown as
      // page text.
      composer.setAnchor("__TAG_Strakes__", "__STRAKES_REF__/" + segments[2], QString("Strakes for panel %1").arg(s.toHtmlEscaped()));
      composer.setAnchor("__TAG_LongStiff__", "__LONG_REF__/" + segments[2], QString("Logntudinals for panel %1").arg(s.toHtmlEscaped()));
      composer.setAnchor("__TAG_TransvStiff__", "__TRANSV_REF__/" + segments[2],
                         QString("Transverses for panel %1").arg(s.toHtmlEscaped()));
    } else {
      composer.setAnchor("__TAG_Strakes__", "__STRAKES_REF__", "Strakes");
      composer.setAnchor("__TAG_LongStiff__", "__LONG_REF__", "Longitudinals");
      composer.setAnchor("__TAG_TransvStiff__", "__TRANSV_REF__", "Transverse");
    }
    composer.setAnchor("__TAG_Comp__", "__COMP_REF__", "Compartments");
    return page;
  } catch (const HtmlRes::Error& e) {
    // The fallback band says what went wrong: only a missing ship reads
    // "No ship loaded".
    page = headerTemplate();
    // The first composer may have stopped halfway, so the fallback starts with a fresh template
    // and a composer of its own.
    HtmlMan_Composer fallback(page, false);
    // Any error other than a missing ship is shown in place of the ship's name, in its own words.
    fallback.setValue("myShipName", e.text() == "No Ship Loaded" ? QString("No ship loaded") : HtmlRes::text(e.text()));
    fallback.setValue("myDate", HtmlRes_today());
    // These are labels without links, one for each of the nine tags, so the band keeps its usual
    // shape.
    const std::pair<const char*, const char*> labels[] = {{"__TAG_BSD__", "Basic Ship Data"},
                                                          {"__TAG_Section_Geom_Results__", "Section Properties"},
                                                          {"__TAG_Section_HGLoads_Results__", "Hull Girder Checks"},
                                                          {"__TAG_Section_Moduli_Results__", "Moduli and Inertia"},
                                                          {"__TAG_Panels__", "Panels"},
                                                          {"__TAG_Strakes__", "Strakes"},
                                                          {"__TAG_LongStiff__", "Longitudinals"},
                                                          {"__TAG_TransvStiff__", "Transverse"},
                                                          {"__TAG_Comp__", "Compartments"}};
    for (const auto& [tag, label] : labels)
      fallback.setValue(tag, label);
    return page;
  }
}

// The band for the printed report keeps the ship name and date but has no links. If the check
// fails it returns an empty string, and the report has no band at that place.
QString HtmlRes_PageHeader::__compactReport(const std::string& uri) const
{
  try {
    const Checked checked = check(uri);
    QString page = headerTemplate();
    HtmlMan_Composer composer(page, false);
    composer.setValue("myShipName", HtmlRes::text(checked.ship->getBSD().myShipName));
    composer.setValue("myDate", HtmlRes_today());
    // The tags are replaced with empty text rather than left out, because the template contains
    // them in any case.
    for (const char* tag :
         {"__TAG_BSD__", "__TAG_Section_Geom_Results__", "__TAG_Section_HGLoads_Results__", "__TAG_Section_Moduli_Results__",
          "__TAG_Panels__", "__TAG_Strakes__", "__TAG_LongStiff__", "__TAG_TransvStiff__", "__TAG_Comp__"})
      composer.setValue(tag, "");
    return page;
  } catch (const HtmlRes::Error&) {
    return QString();
  }
}

// ---- cover page -------------------------------------------------------------

namespace {
// The ship name occurs twice, in the top row and in the title, and a single setValue call in
// __data has to serve both.
const char* const smy_cover =
    "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\">\n<HTML>\n<HEAD>\n"
    "<META HTTP-EQUIV=\"CONTENT-TYPE\" CONTENT=\"text/html; charset=windows-1252\">\n<TITLE></TITLE>\n</HEAD>\n"
    "<BODY LANG=\"en-US\">\n"
    "<TABLE WIDTH=100% BORDER=1 BORDERCOLOR=\"#000000\" CELLPADDING=4 CELLSPACING=0>\n"
    "<COL WIDTH=26*><COL WIDTH=48*><COL WIDTH=26*>\n<TR>"
    "<TD WIDTH=26%><IMG SRC=\"Zuvizevu\" HEIGHT=60><P ALIGN=CENTER STYLE=\"font-family: 'Arial Black'; font-size: 8pt\">"
    "Vandrel Hull 2D KVB-Rules</P></TD>"
    "<TD WIDTH=48%><P ALIGN=CENTER STYLE=\"font-family: 'Arial Black'; font-size: 8pt\"><BR><BR>myShipName</P></TD>"
    "<TD WIDTH=26%><P ALIGN=CENTER STYLE=\"font-family: 'Arial Black'; font-size: 8pt\"><BR><BR>myDate</P></TD>"
    "</TR>\n</TABLE>\n"
    "<P ALIGN=CENTER><BR></P>\n<P ALIGN=CENTER><BR></P>\n<P ALIGN=CENTER><BR></P>\n"
    "<P ALIGN=CENTER STYLE=\"font-family: 'Arial Black'; font-size: 16pt\">VANDREL HULL 2D / KVB-RULES</P>\n"
    "<P ALIGN=CENTER><BR></P>\n<P ALIGN=CENTER><BR></P>\n<P ALIGN=CENTER><BR></P>\n"
    "<P ALIGN=CENTER STYLE=\"font-family: 'Arial Black'; font-size: 16pt\">Calculation Report for Ship</P>\n"
    "<P ALIGN=CENTER><BR></P>\n"
    "<P ALIGN=CENTER STYLE=\"font-family: 'Arial Black'; font-size: 16pt\">myShipName</P>\n"
    "<P ALIGN=CENTER><BR></P>\n<P ALIGN=CENTER><BR></P>\n<P ALIGN=CENTER><BR></P>\n<P ALIGN=CENTER><BR></P>\n"
    "<TABLE WIDTH=100% BORDER=1 BORDERCOLOR=\"#000000\" CELLPADDING=4 CELLSPACING=0 STYLE=\"page-break-inside: avoid\">\n"
    "<COL WIDTH=16*><COL WIDTH=84*>\n"
    "<TR><TH WIDTH=16% BGCOLOR=\"#cccccc\" ALIGN=RIGHT><FONT FACE=\"Verdana, sans-serif\">Revision</FONT></TH><TD WIDTH=84% "
    "BGCOLOR=\"#ffffff\">&nbsp;</TD></TR>\n"
    "<TR><TH WIDTH=16% BGCOLOR=\"#cccccc\" ALIGN=RIGHT><FONT FACE=\"Verdana, sans-serif\">Author</FONT></TH><TD WIDTH=84% "
    "BGCOLOR=\"#ffffff\">&nbsp;</TD></TR>\n"
    "<TR><TH WIDTH=16% BGCOLOR=\"#cccccc\" ALIGN=RIGHT><FONT FACE=\"Verdana, sans-serif\">Date</FONT></TH><TD WIDTH=84% "
    "BGCOLOR=\"#ffffff\">&nbsp;</TD></TR>\n"
    "<TR><TH WIDTH=16% BGCOLOR=\"#cccccc\" ALIGN=RIGHT><FONT FACE=\"Verdana, sans-serif\">Notes</FONT></TH><TD WIDTH=84% "
    "BGCOLOR=\"#ffffff\">&nbsp;</TD></TR>\n"
    "</TABLE>\n"
    "<P><BR></P>\n<P><BR></P>\n<P STYLE=\"page-break-before: always\"><BR></P>\n"
    "</BODY>\n</HTML>\n";
} // namespace

// The page on its own requires a current section. The returned section is not used; the call
// matters only because its failure ends up in guarded.
QString HtmlRes_CoverPage::__default(const std::string& uri) const
{
  return HtmlRes::guarded(uri, [&] {
    HtmlRes::currentSection();
    return __data(uri);
  });
}

// Fills the cover without asking for a section, which lets __compactReport use it too.
QString HtmlRes_CoverPage::__data(const std::string& uri) const
{
  return HtmlRes::guarded(uri, [&] {
    QString page = smy_cover;
    HtmlMan_Composer composer(page, false);
    const SM_Tech_Ship* ship = HtmlRes::ship();
    // A missing ship leaves the name blank here, whereas the band treats it as an error.
    composer.setValue("myShipName", ship ? HtmlRes::text(ship->getBSD().myShipName) : QString());
    composer.setValue("myDate", HtmlRes_today());
    return page;
  });
}

// Cuts the full document down to its body, so that it can stand inside a larger report. The page
// is kept in a variable because the composer works on the string it is given.
QString HtmlRes_CoverPage::__compactReport(const std::string& uri) const
{
  QString page = __data(uri);
  return HtmlMan_Composer(page, false).extractBody();
}
