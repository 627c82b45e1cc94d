/*
 * Serves the pages of a ship section: its data, its full results, a compact summary with tabs, and
 * a report body. An operation resolves the section from the URI, and the third path segment, if
 * present, selects one kind of result. Pages are built by filling placeholders in a text: titled()
 * sets the heading first, then the header and the tables go in. The results have to exist before a
 * result table is built, so section.results() is called ahead of that and its exception decides
 * what the user sees.
 */
#include "HtmlRes_Section.h"

#include "HtmlMan_Composer.h"
#include "HtmlPres.h"
#include "HtmlRes_Frame.h"
#include "SM_Tech_Material.h"
#include "SM_Tech_Section.h"
#include "SM_Tech_SectionResults.h"
#include "SM_Tech_Ship.h"
#include "TextException.h"

namespace {
// The first two segments identify the section itself, so the kind is the third. A path with only
// two gives an empty string, which the callers take as "no particular kind"; the size test also
// keeps the index in range.
std::string kindOf(const std::string& uri)
{
  const std::vector<std::string> segments = ActMan_Uri::pathVector(ActMan_Uri::path(uri));
  return segments.size() >= 3 ? segments[2] : std::string();
}

// Callers rely on this not coming back: in the branches that use it, nothing handles the unknown
// kind afterwards. HtmlRes::fail must therefore leave by an exception.
[[noreturn]] void unknownKind()
{
  HtmlRes::fail("The requested result type is unknown");
}

// The model's text exception (no results) as the logger's error.
template <class F> auto asError(F&& f)
{
  // Only TextException is translated; other exceptions pass through unchanged. The catch branch
  // returns no value, which again requires HtmlRes::fail not to return.
  try {
    return f();
  } catch (const TextException& e) {
    HtmlRes::fail(e.what());
  }
}

// The page is taken by value and the composer edits that copy in place, so the caller must use the
// returned text. Title a page before inserting tables: the replacement then touches only the
// frame's "myId" and "myName", not the same words inside the content.
QString titled(const SM_Tech_Section& section, QString page)
{
  HtmlMan_Composer composer(page, false);
  composer.setValue("myId", static_cast<unsigned long>(section.Id()));
  composer.setValue("myName", HtmlRes::text(section.getProperties().myName));
  return page;
}

QString materialId(const SM_Tech_Material* material)
{
  return material ? QString::number(material->Id()) : QString(HtmlMan_Composer::smy_undefinedMark);
}
} // namespace

QString HtmlRes_Section::sectionDataTable(const SM_Tech_Section& section)
{
  const SM_Tech_SectionProperties& p = section.getProperties();
  const SM_Tech_SectionCalcParams& calc = section.getCalcParams();
  // The depth at the strength deck belongs to the ship, not to the section. With no ship loaded
  // the row shows zero instead of failing.
  const double depthAtDeck = HtmlRes::ship() ? HtmlRes::ship()->getBSD().myD_strength : 0.0;
  using HtmlRes::number;
  QString rows = HtmlRes::dataRow("Longitudinal location", "[m]", number(p.myLongLocation, 3)) +
                 HtmlRes::dataRow("Breadth Moulded", "[m]", number(p.myBreadth, 3)) +
                 HtmlRes::dataRow("Depth Value at Strength Deck", "[m]", number(depthAtDeck, 3)) +
                 HtmlRes::dataRow("Depth Value moulded", "[m]", number(p.myD_mould, 3)) +
                 HtmlRes::dataRow("Depth Value at Top of Cont Members", "[m]", number(p.myD_topContMember, 3)) +
                 HtmlRes::dataRow("Material Type in Deck Zone", "", materialId(p.myMatDeck)) +
                 HtmlRes::dataRow("Material Type in Bottom Zone", "", materialId(p.myMatBottom)) +
                 HtmlRes::dataRow("Material Type in Neutral Axis Zone", "", materialId(p.myMatNeutral)) +
                 HtmlRes::dataRow("Top of Bottom Zone", "[m]", number(p.myBottomZtop, 3)) +
                 HtmlRes::dataRow("Top of Neutral Axis Zone", "[m]", number(p.myNeutralZtop, 3)) +
                 HtmlRes::dataRow("Butt Weld Toe Angle", "[deg]", number(p.myToeAngleButtWeld, 2)) +
                 HtmlRes::dataRow("Fillet Weld Toe Angle", "[deg]", number(p.myToeAngleFilletWeld, 2)) +
                 HtmlRes::dataRow("Option Grind Type", "", HtmlPres_WeldFinish::toString(p.myOptGrindType)) +
                 HtmlRes::dataRow("Joint Weld Type", "", HtmlPres_WeldType::toString(p.myJointWeldType)) +
                 HtmlRes::dataRow("Stool Volume", "[m<sup>3</sup>]", number(p.myStoolVolume, 3)) +
                 HtmlRes::dataRow("Hopper Tank Breadth", "[m]", number(p.myHopperBreadth, 3)) +
                 HtmlRes::dataRow("Hopper Tank Height on Base Line", "[m]", number(p.myHopper_h_BL, 3));
  // The list sets the order of the rows, while each number remains the loading condition's own
  // index into the arrays and its label. Condition 1 is thus shown before condition 0.
  for (int lco : {1, 0, 2, 3}) {
    const std::size_t c = static_cast<std::size_t>(lco);
    // The two arrays are tested separately, as either may be shorter than four. With three moments
    // stored, condition 3 shows a moment of 0.0; a missing hog or sag entry is passed on as -1.
    const double moment = c < calc.my_usr_M_S_Fatigue.size() ? calc.my_usr_M_S_Fatigue[c] : 0.0;
    const int hogSag = c < calc.my_usr_HogSag_Fatigue.size() ? calc.my_usr_HogSag_Fatigue[c] : -1;
    rows +=
        HtmlRes::dataRow(QString("Still Water Bending Moment for Fatigue Calculation (%1)").arg(HtmlPres_LoadingCond::toShortString(lco)),
                         "[kN &middot; m]", QString("%1 (%2 cond.)").arg(number(moment, 2), HtmlPres_HogSag::toString(hogSag)));
  }
  return HtmlRes::heading("Main Dimensions and Features") + HtmlRes::dataTable(rows);
}

// An empty kind shows all the tables, and smy_geom shows the gross and the net one together. The
// result still contains "__TAG_Section__", which the caller must replace: __results puts a link
// there and __compactReport clears it.
QString HtmlRes_Section::resultsBody(const SM_Tech_Section& section, const std::string& kind)
{
  // The template is just the placeholder names run together. Their order here fixes the order of
  // the tables on the page, whatever the order of the setValue calls below.
  QString body = "myHgLoadsmyModulimyShipMotAndAccmyGeomGrossmyGeomNet__TAG_Section__";
  HtmlMan_Composer composer(body, false);
  const bool all = kind.empty();
  const bool geom = kind == smy_geom;
  // Checked before any table is built, because an unknown kind would otherwise match no condition
  // below and give an empty page without an error.
  if (!all && !geom && kind != smy_gross && kind != smy_net && kind != smy_hgLoads && kind != smy_moduli && kind != smy_shipMot)
    unknownKind();
  const std::string results = ActMan_Uri::toFragmentResults();
  // Tables that were not asked for are set to empty text and not skipped, since a skipped
  // placeholder would appear on the page as its own name.
  composer.setValue("myHgLoads", all || kind == smy_hgLoads ? hgLoadsResultsTable(section) : QString(""));
  composer.setValue("myModuli", all || kind == smy_moduli ? moduliResultsTable(section) : QString(""));
  composer.setValue("myShipMotAndAcc", all || kind == smy_shipMot ? shipMotionsTables(section) : QString(""));
  composer.setValue("myGeomGross", all || geom || kind == smy_gross ? geomResultsTable(section, smy_gross, results) : QString(""));
  composer.setValue("myGeomNet", all || geom || kind == smy_net ? geomResultsTable(section, smy_net, results) : QString(""));
  return body;
}

// Shows a single table, unlike resultsBody. An empty kind and smy_geom both give the gross
// properties; the net ones must be asked for by their own kind.
QString HtmlRes_Section::compactResultsBody(const SM_Tech_Section& section, const std::string& kind)
{
  QString body = "myGeommyHgLoadsmyModulimyShipMot";
  HtmlMan_Composer composer(body, false);
  const std::string summary = ActMan_Uri::toFragmentSummary();
  if (kind.empty() || kind == smy_geom)
    composer.setValue("myGeom", geomResultsTable(section, smy_gross, summary));
  else if (kind == smy_gross || kind == smy_net)
    composer.setValue("myGeom", geomResultsTable(section, kind, summary));
  else if (kind == smy_hgLoads)
    composer.setValue("myHgLoads", compactHgLoadsResultsTable(section));
  else if (kind == smy_moduli)
    composer.setValue("myModuli", compactModuliResultsTable(section));
  else if (kind == smy_shipMot)
    composer.setValue("myShipMot", shipMotionsTables(section));
  else
    unknownKind();
  // Clears the placeholders that were not chosen. For smy_moduli, "myModuli" has already been
  // replaced by its table, so this pass empties the other three and finds nothing more for it.
  for (const char* placeholder : {"myGeom", "myHgLoads", "myModuli", "myShipMot"})
    composer.setValue(placeholder, "");
  return body;
}

// The tab being shown becomes plain text and the others become links. With an empty kind no tab
// counts as current, so all three are links.
QString HtmlRes_Section::summaryTabs(const SM_Tech_Section& section, const std::string& kind)
{
  QString tabs = "<TABLE WIDTH=100% BORDER=0 CELLPADDING=0 CELLSPACING=0 STYLE=\"page-break-before: always\"><TR>";
  for (const char* tag : {"__TAG_Section_Geom_Results__", "__TAG_Section_HGLoads_Results__", "__TAG_Section_Moduli_Results__"})
    tabs += QString("<TD WIDTH=33%><P ALIGN=CENTER><FONT COLOR=\"#198a8a\"><FONT FACE=\"Tahoma, sans-serif\"><FONT SIZE=3>%1"
                    "</FONT></FONT></FONT></P></TD>")
                .arg(tag);
  tabs += "</TR></TABLE>\n<BR><HR>\n";
  HtmlMan_Composer composer(tabs, false);
  // Gross and net have no tabs of their own; both count as the geometric tab, which is then shown
  // without a link.
  const bool geomTab = kind == smy_geom || kind == smy_gross || kind == smy_net;
  if (!kind.empty() && !geomTab && kind != smy_hgLoads && kind != smy_moduli)
    unknownKind();
  const struct
  {
    const char* tag;
    const char* target;
    const char* text;
    bool plain;
  } items[] = {{"__TAG_Section_Geom_Results__", smy_geom, "Geometric Properties", geomTab},
               {"__TAG_Section_HGLoads_Results__", smy_hgLoads, "Hull Girder Loads", kind == smy_hgLoads},
               {"__TAG_Section_Moduli_Results__", smy_moduli, "Moduli and Inertia", kind == smy_moduli}};
  for (const auto& item : items) {
    if (item.plain) {
      composer.setValue(item.tag, item.text);
      continue;
    }
    // The append functions change the string they are given, so the path is started afresh for
    // each tab. The summary fragment keeps the reader in the compact view when switching tabs.
    std::string target = HtmlRes::sectionPath(section);
    ActMan_Uri::appendPath(target, item.target);
    ActMan_Uri::appendFragment(target, ActMan_Uri::toFragmentSummary());
    composer.setAnchor(item.tag, target, item.text);
  }
  return tabs;
}

// ---- page operations --------------------------------------------------------

QString HtmlRes_Section::__default(const std::string& uri) const
{
  return HtmlRes::objectDefault<SM_Tech_Section>(*this, uri);
}

// Needs no computed results: the table is made from the section's input and the ship's depth, so
// the page works before any run.
QString HtmlRes_Section::__data(const std::string& uri) const
{
  return HtmlRes::guarded(uri, [&] {
    const SM_Tech_Section& section = HtmlRes::resolve<SM_Tech_Section>(uri);
    QString page = titled(section, HtmlRes::outerPage("Section&nbsp; myId: myName", "mySectionData"));
    HtmlMan_Composer composer(page, false);
    composer.setValue("__TAG_PageHeader__", HtmlRes::pageHeader(HtmlRes::sectionPath(section), ActMan_Uri::toFragmentData()));
    composer.setValue("mySectionData", sectionDataTable(section));
    return page;
  });
}

namespace {
// Shared by __results and __compactReport, which differ in the header they pass and in what they
// do with the remaining "__TAG_Section__".
QString resultsPage(const SM_Tech_Section& section, const std::string& kind, const QString& header)
{
  QString page = titled(section, HtmlRes::outerPage("Section&nbsp; myId: myName", "mySectionResults"));
  HtmlMan_Composer composer(page, false);
  composer.setValue("__TAG_PageHeader__", header);
  composer.setValue("mySectionResults", HtmlRes_Section::resultsBody(section, kind));
  return page;
}
} // namespace

QString HtmlRes_Section::__results(const std::string& uri) const
{
  return HtmlRes::guarded(uri, [&] {
    return asError([&] {
      const SM_Tech_Section& section = HtmlRes::resolve<SM_Tech_Section>(uri);
      // Called only for its exception: without results it throws here, before any page is built,
      // and asError turns that into the error shown.
      section.results();
      QString page = resultsPage(section, kindOf(uri), HtmlRes::pageHeader(HtmlRes::sectionPath(section), ActMan_Uri::toFragmentResults()));
      std::string target = HtmlRes::sectionPath(section);
      ActMan_Uri::appendFragment(target, ActMan_Uri::toFragmentData());
      // The heading's paragraph tags are removed so that only its inner text goes inside the link
      // back to the data page.
      HtmlMan_Composer(page, false)
          .setAnchor("__TAG_Section__", target,
                     HtmlRes::heading(" View Main Dimensions and Features").replace("<P>", "").replace("</P>\n", ""));
      return page;
    });
  });
}

QString HtmlRes_Section::__summary(const std::string& uri) const
{
  return HtmlRes::guarded(uri, [&] {
    const SM_Tech_Section& section = HtmlRes::resolve<SM_Tech_Section>(uri);
    // Absent results are no error for the summary: the exception is caught here and the general
    // section summary is answered instead. The catch also covers a TextException thrown while the
    // tables are being built.
    try {
      section.results();
      const std::string kind = kindOf(uri);
      QString page = titled(section, HtmlRes::summaryPage("Section&nbsp; myId: myName", "mySectionSummary"));
      HtmlMan_Composer composer(page, false);
      composer.setValue("__TAG_PageHeader__", summaryTabs(section, kind));
      composer.setValue("mySectionSummary", compactResultsBody(section, kind));
      return page;
    } catch (const TextException&) {
      return HtmlRes::sectionSummary();
    }
  });
}

QString HtmlRes_Section::__compactReport(const std::string& uri) const
{
  QString page = HtmlRes::guarded(uri, [&] {
    return asError([&] {
      const SM_Tech_Section& section = HtmlRes::resolve<SM_Tech_Section>(uri);
      // Exactly two segments means the bare section, which reports its input data and never asks
      // for results. A longer path reports the results of the kind it names.
      if (ActMan_Uri::pathVector(ActMan_Uri::path(uri)).size() == 2) {
        QString data = titled(section, HtmlRes::outerPage("Section&nbsp; myId: myName", "mySectionData"));
        HtmlMan_Composer composer(data, false);
        composer.setValue("__TAG_PageHeader__", "");
        composer.setValue("mySectionData", sectionDataTable(section));
        return data;
      }
      section.results();
      QString results = resultsPage(section, kindOf(uri), "");
      HtmlMan_Composer(results, false).setValue("__TAG_Section__", "");
      return results;
    });
  });
  // Done outside the guarded call, so whatever page that call answers is also cut down to its
  // body.
  return HtmlMan_Composer(page, false).extractBody();
}

QString HtmlRes_Section::__iacsReport(const std::string& uri) const
{
  return HtmlRes::notYetImplemented(uri);
}
QString HtmlRes_Section::__url(const std::string& uri) const
{
  return HtmlRes::notYetImplemented(uri);
}
