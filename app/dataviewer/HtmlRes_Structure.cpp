/*
 * Builds the HTML pages for panels, walls and the sea and air compartment of the current section.
 * Page handlers run their work inside guarded; those for panels and walls resolve the object from
 * the uri, while the sea and air page starts from the current section. Panel and sea and air pages
 * fill an outer page through a composer, whereas walls leave the frame to objectPage and
 * objectSummary. The static functions produce the inner tables, and the handlers place them in the
 * frame. Panels and the sea and air compartment answer a summary request with that of the section.
 */
#include "HtmlRes_Structure.h"

#include "HtmlMan_Composer.h"
#include "HtmlPres.h"
#include "HtmlRes_Frame.h"
#include "SM_GeomYZ_Segment.h"
#include "SM_Tech_DeckLoad.h"
#include "SM_Tech_Node.h"
#include "SM_Tech_Panel.h"
#include "SM_Tech_SeaAndAirComp.h"
#include "SM_Tech_Section.h"
#include "SM_Tech_SpanOverride.h"
#include "SM_Tech_Tie.h"
#include "SM_Tech_Wall.h"
#include "TextException.h"

namespace {
// The header leads to the current section, not to the panel whose page carries it.
QString sectionHeader()
{
  return HtmlRes::pageHeader(HtmlRes::sectionPath(HtmlRes::currentSection()), ActMan_Uri::toFragmentData());
}

QString fromTo(const QString& a, const QString& b)
{
  // Both arguments go into one arg call, which replaces the two markers in a single pass. Chained
  // calls could mistake a percent sequence inside the first link for the second marker.
  return QString("from %1 to %2").arg(a, b);
}
} // namespace

// ---- panel ------------------------------------------------------------------

QString HtmlRes_Panel::__default(const std::string& uri) const
{
  return HtmlRes::objectDefault<SM_Tech_Panel>(*this, uri);
}

QString HtmlRes_Panel::__data(const std::string& uri) const
{
  return HtmlRes::guarded(uri, [&] {
    const SM_Tech_Panel& panel = HtmlRes::resolve<SM_Tech_Panel>(uri);
    // The second argument names the placeholder for the body, which must be the one filled with
    // panelData below. The title holds myId and myName, filled in the same way.
    QString page = HtmlRes::outerPage("Panel&nbsp; myId: myName", "myPanelData");
    HtmlMan_Composer composer(page, false);
    composer.setValue("__TAG_PageHeader__", sectionHeader());
    composer.setValue("myId", static_cast<unsigned long>(panel.Id()));
    composer.setValue("myName", HtmlRes::text(panel.getName()));
    composer.setValue("myPanelData", panelData(panel));
    return page;
  });
}

// Gives four tables: the main data, then walls, special spans and deck loads. The first counts the
// members of each list; strakes, Epps and stiffeners are linked to their own lists, while the
// others are written out below.
QString HtmlRes_Panel::panelData(const SM_Tech_Panel& panel)
{
  // Appends the panel's id to the name of the list, so that the link is tied to this panel.
  const auto listLink = [&](const char* list, const char* text) {
    std::string target = list;
    return HtmlRes::link(ActMan_Uri::appendPath(target, std::to_string(panel.Id())), text);
  };
  // The cast settles which overload of QString::number is used, whatever type std::size_t is on
  // the platform.
  const auto count = [](std::size_t n) { return QString::number(static_cast<unsigned long>(n)); };
  QString main =
      HtmlRes::dataRow("Number of Walls (see below)", "", count(panel.getWallList().size())) +
      HtmlRes::dataRow("Number of Strakes (see " + listLink("__STRAKES_REF__", "Strakes") + ")", "", count(panel.getStrakeList().size())) +
      HtmlRes::dataRow("Number of Epps (see " + listLink("__EPPS_REF__", "Epps") + ")", "", count(panel.getEppList().size())) +
      HtmlRes::dataRow("Number of Longitudinal Stiffener Groups (see " + listLink("__LONG_REF__", "Longitudinals") + ")", "",
                       count(panel.getLongStiffGroupList().size())) +
      HtmlRes::dataRow("Number of Transverse Stiffeners (see " + listLink("__TRANSV_REF__", "Transverse") + ")", "",
                       count(panel.getTransvStiffList().size())) +
      HtmlRes::dataRow("Number of Special Spans (see below)", "", count(panel.getSpecialSpanList().size())) +
      HtmlRes::dataRow("Number of Deck Loads (see below)", "", count(panel.getDeckLoadList().size())) +
      HtmlRes::dataRow("Default Bending Efficiency", "%", HtmlRes::number(panel.myDefaultBendEfficiency, 2)) +
      HtmlRes::dataRow("Default Shear Efficiency", "%", HtmlRes::number(panel.myDefaultShearEfficiency, 2)) +
      HtmlRes::dataRow("Default Span", "[m]", HtmlRes::number(panel.myDefaultTransvSpacing, 3));

  QString walls;
  for (const SM_Tech_Wall* wall : panel.getWallList()) {
    // A node has no coordinates of its own here; its position is read through its tie.
    const SM_Tech_Node& n1 = wall->N1();
    const SM_Tech_Node& n2 = wall->N2();
    // The label links the wall and its two nodes, and the value gives the positions of those nodes
    // in the same order, so the first point belongs to the first node.
    walls += HtmlRes::dataRow(QString("%1 (%2)").arg(HtmlRes::link(*wall, QString("Wall %1").arg(wall->Id())),
                                                     fromTo(HtmlRes::link(n1, QString("Node %1").arg(n1.Id())),
                                                            HtmlRes::link(n2, QString("Node %1").arg(n2.Id())))),
                              "[m;m]", fromTo(HtmlRes::point(n1.tie().point()), HtmlRes::point(n2.tie().point())));
  }
  // Start and end go into the label and the span into the value. A zone from 1.2 to 4.8 m reads
  // "Special Span from 1.200 [m] to 4.800 [m]".
  QString spans;
  for (const SM_Tech_SpecialSpan& span : panel.getSpecialSpanList())
    spans += HtmlRes::dataRow(
        QString("Special Span from %1 [m] to %2 [m]").arg(HtmlRes::number(span.myStart, 3), HtmlRes::number(span.myEnd, 3)), "[m]",
        HtmlRes::number(span.mySpan, 3));
  QString loads;
  for (const SM_Tech_DeckLoad& load : panel.getDeckLoadList())
    loads +=
        HtmlRes::dataRow(QString("Cargo Load from %1 [m] to %2 [m]").arg(HtmlRes::number(load.myStart, 3), HtmlRes::number(load.myEnd, 3)),
                         "[kN/m<sup>2</sup>]", HtmlRes::number(load.myCargoLoad, 2));
  // The headings are written even for an empty list, whose table then has no rows; the zero count
  // in the main table agrees with it.
  return HtmlRes::heading("Main Dimensions and Features") + HtmlRes::dataTable(main) + "<BR>\n" + HtmlRes::heading("Walls") +
         HtmlRes::dataTable(walls) + "<BR>\n" + HtmlRes::heading("Special Span Zones") + HtmlRes::dataTable(spans) + "<BR>\n" +
         HtmlRes::heading("Dry Uniform Cargoes") + HtmlRes::dataTable(loads);
}

QString HtmlRes_Panel::__summary(const std::string&) const
{
  // The uri is ignored, so selecting a panel leaves the section's summary in the frame.
  return HtmlRes::sectionSummary();
}
QString HtmlRes_Panel::__iacsReport(const std::string& uri) const
{
  return HtmlRes::notYetImplemented(uri);
}
QString HtmlRes_Panel::__compactReport(const std::string& uri) const
{
  return HtmlRes::notYetImplemented(uri);
}
QString HtmlRes_Panel::__url(const std::string& uri) const
{
  return HtmlRes::notYetImplemented(uri);
}

// ---- wall -------------------------------------------------------------------

namespace {
// Shared by the Data page and the summary, so a row added here appears in both.
QString wallRows(const SM_Tech_Wall& wall)
{
  // A wall may have no panel; its row then stays, with an empty value.
  const SM_Tech_Panel* panel = wall.panel();
  return HtmlRes::dataRow("Panel", "", panel ? HtmlRes::link(*panel) : QString("")) +
         HtmlRes::dataRow("Nodes", "", fromTo(HtmlRes::link(wall.N1()), HtmlRes::link(wall.N2()))) +
         HtmlRes::dataRow("Ends Position", "[m;m]",
                          fromTo(HtmlRes::point(wall.N1().tie().point()), HtmlRes::point(wall.N2().tie().point()))) +
         HtmlRes::dataRow("Position Code", "", HtmlPres_PosCode::toString(wall));
}
} // namespace

QString HtmlRes_Wall::wallData(const SM_Tech_Wall& wall)
{
  return HtmlRes::heading("Main Dimensions and Features") + HtmlRes::dataTable(wallRows(wall));
}

QString HtmlRes_Wall::wallSummaryData(const SM_Tech_Wall& wall)
{
  // Same rows as on the Data page, but with the column figures 40, 10 and 50 given instead of
  // those dataTable uses by itself.
  return HtmlRes::dataTable(wallRows(wall), 40, 10, 50);
}

QString HtmlRes_Wall::__default(const std::string& uri) const
{
  return HtmlRes::guarded(uri, [&] {
    // The result is dropped on purpose: this just makes sure that the uri names a wall before the
    // Data page is built, which resolves it again for its own use.
    HtmlRes::resolve<SM_Tech_Wall>(uri);
    return __data(uri);
  });
}

QString HtmlRes_Wall::__data(const std::string& uri) const
{
  return HtmlRes::guarded(uri, [&] {
    const SM_Tech_Wall& wall = HtmlRes::resolve<SM_Tech_Wall>(uri);
    return HtmlRes::objectPage("Wall&nbsp; myId", ActMan_Uri::toFragmentData(), wall.Id(), [&] { return wallData(wall); });
  });
}

QString HtmlRes_Wall::__summary(const std::string& uri) const
{
  return HtmlRes::guarded(uri, [&] {
    const SM_Tech_Wall& wall = HtmlRes::resolve<SM_Tech_Wall>(uri);
    return HtmlRes::objectSummary("Wall&nbsp; myId", false, wall.Id(), [&] { return wallSummaryData(wall); });
  });
}

QString HtmlRes_Wall::__tip(const std::string& uri) const
{
  return HtmlRes::viewTip(uri, HtmlMan_Resource::__tip(uri), [&](unsigned view) {
    // The wall is looked up when the value is asked for. An object of another type gives null
    // here, and that leads to the same null string as a view without a value.
    const auto* wall = dynamic_cast<const SM_Tech_Wall*>(ActMan_Uri::techObject(ActMan_Uri::path(uri), 0));
    // View 8 shows the position code and is the one view in which a wall has a tip value.
    return wall != nullptr && view == 8 ? HtmlPres_PosCode::toString(*wall) : QString();
  });
}

QString HtmlRes_Wall::__iacsReport(const std::string& uri) const
{
  return HtmlRes::notYetImplemented(uri);
}
QString HtmlRes_Wall::__compactReport(const std::string& uri) const
{
  return HtmlRes::notYetImplemented(uri);
}
QString HtmlRes_Wall::__url(const std::string& uri) const
{
  return HtmlRes::notYetImplemented(uri);
}

// ---- sea and air ------------------------------------------------------------

QString HtmlRes_SeaAndAir::mainDimensionsTable(SM_Tech_SeaAndAirComp& region)
{
  // The compartment is described by its boundary points alone, put into a single row.
  return HtmlRes::heading("Main Dimensions and Features") +
         HtmlRes::dataTable(HtmlRes::dataRow("Point List", "", HtmlRes::boundaryPoints(region)));
}

QString HtmlRes_SeaAndAir::__data(const std::string& uri) const
{
  return HtmlRes::guarded(uri, [&] {
    // The compartment is reached through the current section, so the uri serves guarded and does
    // not select an object.
    SM_Tech_Section& section = HtmlRes::currentSection();
    QString page = HtmlRes::outerPage("Compartment Sea and Air", "mySeaAndAirData");
    HtmlMan_Composer composer(page, false);
    composer.setValue("__TAG_PageHeader__", HtmlRes::pageHeader(HtmlRes::sectionPath(section), ActMan_Uri::toFragmentData()));
    // Getting the compartment or listing its points may throw a TextException. It is passed on
    // through fail, so its text is reported in place of a page whose body placeholder is unfilled.
    try {
      composer.setValue("mySeaAndAirData", mainDimensionsTable(*section.seaAndAirComp()));
    } catch (const TextException& e) {
      HtmlRes::fail(e.what());
    }
    return page;
  });
}

QString HtmlRes_SeaAndAir::__summary(const std::string&) const
{
  // As for panels, the section's summary stands in, whatever the uri says.
  return HtmlRes::sectionSummary();
}
QString HtmlRes_SeaAndAir::__iacsReport(const std::string& uri) const
{
  return HtmlRes::notYetImplemented(uri);
}
QString HtmlRes_SeaAndAir::__compactReport(const std::string& uri) const
{
  return HtmlRes::notYetImplemented(uri);
}
QString HtmlRes_SeaAndAir::__url(const std::string& uri) const
{
  return HtmlRes::notYetImplemented(uri);
}
