/*
 * Builds the list pages of the current section: panels, compartments, strakes, stiffeners, EPPs
 * and nodes. HtmlRes_ListPage holds the shared flow: __default picks results or data, __data
 * composes the page, and table collects the rows from the derived class. The layout given at
 * construction holds the title, the marks to replace and whether rows are grouped by panel;
 * ungrouped lists supply sectionRows, grouped ones panelRows. Text is filled in by replacing marks
 * in a QString, so a mark must be spelled alike in the template and in the call that replaces it.
 */
#include "HtmlRes_Lists.h"

#include "HtmlMan_Composer.h"
#include "HtmlPres.h"
#include "HtmlRes_Frame.h"
#include "SM_Tech_Compartment.h"
#include "SM_Tech_Epp.h"
#include "SM_Tech_LongStiffener.h"
#include "SM_Tech_Material.h"
#include "SM_Tech_Node.h"
#include "SM_Tech_Panel.h"
#include "SM_Tech_Section.h"
#include "SM_Tech_Strake.h"
#include "SM_Tech_Tie.h"
#include "SM_Tech_TransvStiffener.h"
#include "SM_Tech_Wall.h"

namespace {
QString headerCell(const char* title, int width)
{
  return QString("<TH WIDTH=%1% BGCOLOR=\"#cccccc\">%2</TH>").arg(width).arg(HtmlRes::cellText(title));
}

QString tableTemplate(const QString& headerCells, const char* rowName)
{
  return QString("<TABLE WIDTH=100% BORDER=1 BORDERCOLOR=\"#000000\" CELLPADDING=0 CELLSPACING=0>\n<THEAD><TR>") + headerCells +
         "</TR></THEAD>\n<TBODY>\n" + rowName + "</TBODY>\n</TABLE>\n";
}

// Spans three columns because only the panel-grouped lists use it, and those have three.
const char* const smy_separatorRow = "<TR><TD WIDTH=100% BGCOLOR=\"#e6e6e6\" COLSPAN=3>&nbsp;</TD></TR>\n";

// A row: the id cells on light grey and centred, the last cell on white.
QString row(const QStringList& cells, const QList<int>& widths)
{
  QString html = "<TR>";
  for (int i = 0; i < cells.size(); ++i) {
    const bool last = i + 1 == cells.size();
    // The cell text is inserted last, so a "%1" inside a name is not taken for a marker by a later
    // arg. A cell beyond the end of widths gets width 0.
    html += QString("<TD WIDTH=%1% BGCOLOR=\"%2\"%3>%4</TD>")
                .arg(widths.value(i))
                .arg(last ? "#ffffff" : "#e6e6e6")
                .arg(last ? "" : " ALIGN=CENTER")
                .arg(HtmlRes::cellText(cells[i]));
  }
  return html + "</TR>\n";
}

QString materialName(const SM_Tech_Strake& strake)
{
  // Indexed by the material's myType: 0 gives "Undefined material", 4 "Aluminium Extruded", and a
  // value outside 0 to 4 the undefined mark. The strake must have a material.
  static const char* const names[] = {"Undefined material", "Steel", "Stainless Steel", "Aluminium Rolled", "Aluminium Extruded"};
  const int kind = strake.material()->myType;
  return kind >= 0 && kind <= 4 ? QString(names[kind]) : QString(HtmlMan_Composer::smy_undefinedMark);
}

QString stiffenerDescription(const SM_Tech_LongStiffener& stiffener, const SM_Tech_LongStiffGroup& group)
{
  // The "my" words are marks replaced below. A flat bar with a web of 150 by 10 in group 7 loses
  // the flange part and reads FLAT, the two web sizes, "--- Group 7, at" and its point.
  QString text = "myType myStandard myHWeb x myTWeb                 , myHFlange x myTFlange --- Group "
                 "myLongStiffGroupId, at (myY ; myZ)";
  HtmlMan_Composer composer(text, false);
  const SM_Tech_Scantling& s = stiffener.myScantling;
  static const char* const standards[] = {"DIN", "AFNOR", "BS", "JIS", "Not Standard"};
  const int type = static_cast<int>(s.type());
  // Flats and bulbs show web sizes only, so the flange phrase goes out together with its leading
  // comma.
  const auto webOnly = [&] {
    composer.setValue(", myHFlange x myTFlange", "");
    composer.setValue("myHWeb", s.hWeb(), 2);
    composer.setValue("myTWeb", s.tWeb(), 2);
  };
  switch (type) {
  case 1:
    composer.setValue("myType", "FLAT");
    composer.setValue("myStandard", "");
    webOnly();
    break;
  case 2: {
    // Standards count from 1: 1 gives "DIN", 5 "Not Standard", while 0 or 6 gives the undefined
    // mark.
    const int standard = static_cast<int>(s.bulbStandard());
    composer.setValue("myType", "BULB");
    composer.setValue("myStandard", standard >= 1 && standard <= 5 ? standards[standard - 1] : HtmlMan_Composer::smy_undefinedMark);
    webOnly();
    break;
  }
  case 3:
  case 4:
    composer.setValue("myType", type == 3 ? "ANGLE" : "T-BAR");
    composer.setValue("myStandard", "");
    composer.setValue("myHWeb", s.hWeb(), 2);
    composer.setValue("myTWeb", s.tWeb(), 2);
    composer.setValue("myHFlange", s.hFlange(), 2);
    composer.setValue("myTFlange", s.tFlange(), 2);
    break;
  // For an unknown type the size marks are removed as whole phrases, so no dimensions are shown;
  // the group and the position still follow.
  default:
    composer.setUndefined("myType");
    composer.setValue("myStandard", "");
    composer.setValue("myHWeb x myTWeb", "");
    composer.setValue("myHFlange x myTFlange", "");
    break;
  }
  composer.setValue("myLongStiffGroupId", static_cast<unsigned long>(group.Id()));
  const SM_GeomYZ_Point& p = stiffener.tie().point();
  composer.setValue("myY", p.Y(), 3);
  composer.setValue("myZ", p.Z(), 3);
  return text;
}

// Panels, compartments, strakes, longitudinals, transverses, EPPs, nodes.
const QList<int> smy_twoColumns[] = {{15, 85}, {20, 80}};
// Must equal the widths in threeHeaders, or header and rows would ask for different columns.
const QList<int> smy_threeColumns = {15, 15, 70};
} // namespace

// ---- frame ------------------------------------------------------------------

QString HtmlRes_ListPage::__default(const std::string& uri) const
{
  // This guard catches errors of the section checks. __data has a guard of its own, so its error
  // page comes back here as an ordinary page.
  return HtmlRes::guarded(uri, [&] { return HtmlRes::sectionCheckDefault([&] { return __results(uri); }, [&] { return __data(uri); }); });
}

QString HtmlRes_ListPage::__data(const std::string& uri) const
{
  return HtmlRes::guarded(uri, [&] {
    QString page = HtmlRes::outerPage(myLayout.title, QString("<P><BR>%1</P>").arg(myLayout.listName));
    HtmlMan_Composer composer(page, false);
    const SM_Tech_Section& section = HtmlRes::currentSectionOrInvalid();
    std::string filterText;
    unsigned long filter = 0;
    // The second path segment is read as a decimal panel id: "X/12" lists panel 12 alone. A
    // missing segment, a text that is not a number, or "0" leaves the filter at 0, which stands
    // for all panels.
    if (myLayout.panelGrouped) {
      const std::vector<std::string> segments = ActMan_Uri::pathVector(ActMan_Uri::path(uri));
      if (segments.size() >= 2) {
        filterText = segments[1];
        bool ok = false;
        filter = QString::fromStdString(filterText).toULong(&ok, 10);
        if (!ok)
          filter = 0;
      }
    }
    // The header path gets the segment as typed, not the parsed number, so a text that gave no
    // filter is still passed on.
    std::string headerPath = HtmlRes::sectionPath(section);
    ActMan_Uri::appendPath(headerPath, filterText);
    composer.setValue("__TAG_PageHeader__", HtmlRes::pageHeader(headerPath, ActMan_Uri::toFragmentData()));
    composer.setAnchor("mySectionId", section, QString("Section %1").arg(section.Id()));
    composer.setValue("mySectionName", HtmlRes::text(section.getProperties().myName));
    // Filled last, so the section marks above are replaced before any table text is in the page.
    composer.setValue(myLayout.listName, table(section, filter));
    return page;
  });
}

QString HtmlRes_ListPage::table(const SM_Tech_Section& section, unsigned long filter) const
{
  QString table = tableTemplate(myLayout.headerCells, myLayout.rowName);
  HtmlMan_Composer composer(table, false);
  const QString placeholder = myLayout.rowName;
  // Puts the new rows before the mark and the mark back behind them, so the next call adds below:
  // "ROW" becomes "aROW", then "abROW".
  const auto append = [&](const QString& rows) { composer.setValue(myLayout.rowName, rows + placeholder); };
  if (!myLayout.panelGrouped)
    append(sectionRows(section));
  else
    for (const SM_Tech_Panel* panel : section.getPanelList()) {
      if (filter != 0 && filter != panel->Id())
        continue;
      // A panel without rows adds nothing, not even a separator; each other panel is closed by
      // one, the last included.
      const QString rows = panelRows(*panel);
      if (!rows.isEmpty())
        append(rows + smy_separatorRow);
    }
  // Takes out the mark left by the last append; without rows the table keeps its header alone.
  composer.setValue(myLayout.rowName, "");
  return table;
}

// The default gives no rows; a list overrides this or panelRows, depending on which one its
// panelGrouped makes table call.
QString HtmlRes_ListPage::sectionRows(const SM_Tech_Section&) const
{
  return QString();
}
QString HtmlRes_ListPage::panelRows(const SM_Tech_Panel&) const
{
  return QString();
}

QString HtmlRes_ListPage::cells(const QStringList& values, const QList<int>& widths)
{
  return row(values, widths);
}

QString HtmlRes_ListPage::__summary(const std::string&) const
{
  return HtmlRes::sectionSummary();
}
QString HtmlRes_ListPage::__iacsReport(const std::string& uri) const
{
  return HtmlRes::notYetImplemented(uri);
}
QString HtmlRes_ListPage::__compactReport(const std::string& uri) const
{
  return HtmlRes::notYetImplemented(uri);
}
QString HtmlRes_ListPage::__url(const std::string& uri) const
{
  return HtmlRes::notYetImplemented(uri);
}

// ---- the seven lists --------------------------------------------------------

namespace {
// Cells come out in the order given, which must be the order of the values passed to cells.
QString headers(std::initializer_list<std::pair<const char*, int>> columns)
{
  QString html;
  for (const auto& [title, width] : columns)
    html += headerCell(title, width);
  return html;
}
} // namespace

// The title must hold mySectionId and mySectionName, which __data replaces with the section's link
// and name. The final false makes table ask for sectionRows once, without a panel filter.
HtmlRes_PanelList::HtmlRes_PanelList(const std::string& name)
    : HtmlRes_ListPage(name, {"Panels of mySectionId: mySectionName", "myPanelListData", "myPanelListRow",
                              headers({{"Panel", 15}, {"Panel Name", 85}}), false})
{
}
QString HtmlRes_PanelList::sectionRows(const SM_Tech_Section& section) const
{
  QString rows;
  for (const SM_Tech_Panel* panel : section.getPanelList())
    rows += cells({HtmlRes::link(*panel), HtmlRes::text(panel->getName())}, smy_twoColumns[0]);
  return rows;
}
// Not called by table, since this list is not grouped by panel.
QString HtmlRes_PanelList::panelRows(const SM_Tech_Panel&) const
{
  return QString();
}

HtmlRes_CompartmentList::HtmlRes_CompartmentList(const std::string& name)
    : HtmlRes_ListPage(name, {"Compartments of mySectionId: mySectionName", "myCompartmentListData", "myCompartmentListRow",
                              headers({{"Compartment", 20}, {"Compartment Name", 80}}), false})
{
}
QString HtmlRes_CompartmentList::sectionRows(const SM_Tech_Section& section) const
{
  QString rows;
  for (const SM_Tech_Compartment* compartment : section.getCompartmentList())
    rows += cells({HtmlRes::link(*compartment, QString("Compartment %1").arg(compartment->Id())), HtmlRes::text(compartment->getName())},
                  smy_twoColumns[1]);
  return rows;
}
QString HtmlRes_CompartmentList::panelRows(const SM_Tech_Panel&) const
{
  return QString();
}

namespace {
QString threeHeaders(const char* first, const char* last)
{
  return headers({{first, 15}, {"Panel", 15}, {last, 70}});
}
} // namespace

HtmlRes_StrakeList::HtmlRes_StrakeList(const std::string& name)
    : HtmlRes_ListPage(name, {"Strakes of mySectionId: mySectionName", "myStrakeListData", "myStrakeListRow",
                              threeHeaders("Strake", "Strake Description"), true})
{
}
// Not called by table, since this list is grouped by panel.
QString HtmlRes_StrakeList::sectionRows(const SM_Tech_Section&) const
{
  return QString();
}
QString HtmlRes_StrakeList::panelRows(const SM_Tech_Panel& panel) const
{
  QString rows;
  // The description's three texts go in with a single arg call, which does not search inserted
  // text for markers. Steel of 12 mm and 2.5 m width reads "Steel 12.00 mm, width 2.500 m".
  for (const SM_Tech_Strake* strake : panel.getStrakeList())
    rows += cells({HtmlRes::link(*strake), HtmlRes::link(panel),
                   QString("%1 %2 mm, width %3 m")
                       .arg(materialName(*strake), HtmlRes::number(strake->myt_Gross, 2), HtmlRes::number(strake->width(), 3))},
                  smy_threeColumns);
  return rows;
}

HtmlRes_LongStiffList::HtmlRes_LongStiffList(const std::string& name)
    : HtmlRes_ListPage(name, {"Longitudinals of mySectionId: mySectionName", "myLongStiffListData", "myLongStiffListRow",
                              threeHeaders("Stiffener", "Stiffener Description"), true})
{
}
QString HtmlRes_LongStiffList::sectionRows(const SM_Tech_Section&) const
{
  return QString();
}
QString HtmlRes_LongStiffList::panelRows(const SM_Tech_Panel& panel) const
{
  QString rows;
  // Longitudinals are reached through their groups, so rows come group by group; the group is
  // handed on because the description shows its id.
  for (const SM_Tech_LongStiffGroup* group : panel.getLongStiffGroupList())
    for (const SM_Tech_LongStiffener* stiffener : group->getLongStiffList())
      rows += cells({HtmlRes::link(*stiffener, QString("Stiffener %1").arg(stiffener->Id())) + " ", HtmlRes::link(panel),
                     stiffenerDescription(*stiffener, *group)},
                    smy_threeColumns);
  return rows;
}

HtmlRes_TransvStiffList::HtmlRes_TransvStiffList(const std::string& name)
    : HtmlRes_ListPage(name, {"Transv.Stiffeners of mySectionId: mySectionName", "myTransvStiffListData", "myTransvStiffListRow",
                              threeHeaders("Stiffener", "Stiffener Description"), true})
{
}
QString HtmlRes_TransvStiffList::sectionRows(const SM_Tech_Section&) const
{
  return QString();
}
QString HtmlRes_TransvStiffList::panelRows(const SM_Tech_Panel& panel) const
{
  QString rows;
  // The description is left empty, which cellText turns into a non-breaking space so that the cell
  // is still drawn.
  for (const SM_Tech_TransvStiffener* stiffener : panel.getTransvStiffList())
    rows += cells({HtmlRes::link(*stiffener), HtmlRes::link(panel), QString()}, smy_threeColumns);
  return rows;
}

HtmlRes_EppList::HtmlRes_EppList(const std::string& name)
    : HtmlRes_ListPage(
          name, {"Epps of mySectionId: mySectionName", "myEppListData", "myEppListRow", threeHeaders("Epp", "Epp Description"), true})
{
}
QString HtmlRes_EppList::sectionRows(const SM_Tech_Section&) const
{
  return QString();
}
QString HtmlRes_EppList::panelRows(const SM_Tech_Panel& panel) const
{
  QString rows;
  for (const SM_Tech_Epp* epp : panel.getEppList()) {
    QString strakes;
    // A ";" follows every strake, the last too: two strakes give "a;b;".
    for (const SM_Tech_Strake* strake : epp->strakeList())
      strakes += HtmlRes::link(*strake) + ";";
    rows += cells({HtmlRes::link(*epp), HtmlRes::link(panel),
                   QString("from %1 to %2 on %3").arg(HtmlRes::point(epp->tie1().point()), HtmlRes::point(epp->tie2().point()), strakes)},
                  smy_threeColumns);
  }
  return rows;
}

HtmlRes_NodeList::HtmlRes_NodeList(const std::string& name)
    : HtmlRes_ListPage(
          name, {"Nodes of mySectionId: mySectionName", "myNodeListData", "myNodeListRow", threeHeaders("Node", "Node Description"), true})
{
}
QString HtmlRes_NodeList::sectionRows(const SM_Tech_Section&) const
{
  return QString();
}
QString HtmlRes_NodeList::panelRows(const SM_Tech_Panel& panel) const
{
  QString rows;
  const std::vector<SM_Tech_Wall*>& walls = panel.getWallList();
  const auto nodeRow = [&](const SM_Tech_Node& node) {
    rows += cells({HtmlRes::link(node), HtmlRes::link(panel), HtmlRes::point(node.tie().point())}, smy_threeColumns);
  };
  // The first wall gives its start node and then every wall its end node, so three walls make four
  // rows without repeating the shared nodes. This relies on each wall starting where the one
  // before ends. A panel without walls gives no rows.
  if (!walls.empty())
    nodeRow(*walls.front()->n1());
  for (const SM_Tech_Wall* wall : walls)
    nodeRow(*wall->n2());
  return rows;
}
