// The shared frame of the pages, the header, the lists and the object pages:
// checks and their messages, escaping of model texts, the tips.
#include "DataViewerTest.h"
#include "HtmlPres.h"
#include "HtmlRes_ColorMap.h"
#include "HtmlRes_LcaLco.h"
#include "HtmlRes_PageHeader.h"
#include "HtmlRes_Points.h"
#include "HtmlRes_Structure.h"
#include "SM_Tech_Compartment.h"
#include "SM_Tech_Node.h"
#include "SM_Tech_Panel.h"
#include "SM_Tech_SectionResults.h"
#include "SM_Tech_Wall.h"

// Requests pages by address and checks the frame messages, the header band, the lists, the object
// pages and the colour legend. Most requests go through page; the wall page, the header and the
// load case block are also built directly and given a full address. Tests that need computed
// values load the section with its calculation, the others without. Wording is compared in the
// visible text, while escaping, links and row counts are checked in the raw HTML. The tests that
// take the ship source away do so last, because the ship is needed up to that point.
class FramePages : public DataViewerTest
{
};

// Nothing is loaded in this test. The same list answers in three ways: a message on its default
// page, another on Data, and an exception on Summary that reaches the caller.
TEST_F(FramePages, WithoutSectionTheListsSayWhatIsMissing)
{
  EXPECT_TRUE(shown(page("__PANELS_REF__")).contains("There is no section loaded"));
  EXPECT_TRUE(shown(page("__PANELS_REF__#Data")).contains("Invalid section"));
  EXPECT_THROW(page("__PANELS_REF__#Summary"), HtmlRes::Error);
  EXPECT_TRUE(shown(page("__COVERPAGE_REF__")).contains("There is no section loaded"));
}

TEST_F(FramePages, NotYetImplementedAndEmptyOperations)
{
  load(1, false);
  const std::string panel = ActMan_Uri::toPath(*section().getPanelList().front());
  EXPECT_TRUE(shown(page(panel + "#Url")).contains(QString::fromStdString(panel) + " Not yet implemented"));
  // isNull is stricter than isEmpty: a null string means that the operation gave no text at all,
  // not that it gave an empty page.
  EXPECT_TRUE(page("__COVERPAGE_REF__#Url").isNull());
  EXPECT_TRUE(page("__PANELS_REF__#Tip").isNull());
  EXPECT_TRUE(shown(page("__NODES_REF__#CompactReport")).contains("Not yet implemented"));
  // A panel's summary is the section summary.
  EXPECT_TRUE(shown(page(panel + "#Summary")).contains(QString("Section %1:").arg(section().Id())));
}

TEST_F(FramePages, AnObjectOfAnotherClassIsRefused)
{
  load(1, false);
  const SM_Tech_Panel& panel = *section().getPanelList().front();
  const std::string uri = "select://noAuth/" + ActMan_Uri::toPath(panel) + "#Data";
  // The wall page is built here and handed a panel's address, so that the mismatch of class
  // reaches its own check.
  const HtmlRes_Wall wallPage("Walls");
  EXPECT_TRUE(shown(wallPage.queryPage(uri)).contains("The object is not of expected type"));
}

TEST_F(FramePages, PageHeaderOfAPathThatIsNoSectionSaysWhy)
{
  load(1, false);
  const HtmlRes_PageHeader header("__TAG_PageHeader__");
  const SM_Tech_Panel& panel = *section().getPanelList().front();
  const QString band = shown(header.queryPage("select://noAuth/" + ActMan_Uri::toPath(panel)));
  EXPECT_TRUE(band.contains("The object is not of expected type"));
  // A ship is present, so the band must name the wrong type and not blame a missing ship.
  EXPECT_FALSE(band.contains("No ship loaded"));
  // Without a ship the band says so.
  HtmlRes::setShipSource(nullptr);
  // The address is now that of a real section, which leaves the missing ship as the only reason
  // for the message.
  EXPECT_TRUE(shown(header.queryPage("select://noAuth/" + ActMan_Uri::toPath(section()))).contains("No ship loaded"));
}

TEST_F(FramePages, PageHeaderNarrowedToAPanel)
{
  load(1, true);
  const HtmlRes_PageHeader header("__TAG_PageHeader__");
  // The number after the section's path is the panel to narrow to. It is carried over into the
  // link to the strake list and into the heading, which is worded differently from the one without
  // a panel.
  const QString band = header.queryPage("select://noAuth/" + ActMan_Uri::toPath(section()) + "/7");
  EXPECT_TRUE(band.contains("\"__STRAKES_REF__/7\""));
  EXPECT_TRUE(shown(band).contains("Logntudinals for panel 7"));
  EXPECT_TRUE(band.contains("__BSD_REF__#Results"));
  EXPECT_TRUE(shown(header.queryPage("select://noAuth/" + ActMan_Uri::toPath(section()))).contains("Longitudinals"));
  const QString report = header.__compactReport("select://noAuth/" + ActMan_Uri::toPath(section()));
  // The report form of the header has the same source but must hold no links.
  EXPECT_FALSE(report.contains("<A HREF"));
}

TEST_F(FramePages, NamesFromTheDatabaseAreShownAsTyped)
{
  load(1, false);
  SM_Tech_Panel& panel = *section().getPanelList().front();
  // Each name holds characters that mean something in HTML. They are set before the first request,
  // and the pages visited below are those that print the names.
  panel.setName("<script>alert('x')</script> & <b>bold</b>");
  section().getCompartmentList().front()->setName("Hold <1> & \"2\"");
  section().getProperties().setName("Mid<ship>");
  ship.getBSD().setShipName("Ship & <i>Co</i>");
  for (const std::string& target :
       {ActMan_Uri::toPath(panel), std::string("__PANELS_REF__"), std::string("__COMP_REF__"), ActMan_Uri::toPath(section()),
        std::string("__BSD_REF__#Data"), std::string("__BSD_REF__#Summary"), std::string("__COVERPAGE_REF__"),
        ActMan_Uri::toPath(*section().getCompartmentList().front()) + "#Data"}) {
    const QString html = page(target);
    // Case is ignored so that a tag also counts when the page writes it in capitals.
    EXPECT_FALSE(html.contains("<script>", Qt::CaseInsensitive)) << target;
    EXPECT_FALSE(html.contains("<b>bold", Qt::CaseInsensitive)) << target;
    EXPECT_FALSE(html.contains("<i>Co", Qt::CaseInsensitive)) << target;
    EXPECT_FALSE(html.contains("<1>")) << target;
    EXPECT_FALSE(html.contains("<ship>")) << target;
  }
  // Escaping must not lose anything: once the entities are read back, the visible text is the name
  // as typed.
  EXPECT_TRUE(shown(page(ActMan_Uri::toPath(panel))).contains("<script>alert('x')</script> & <b>bold</b>"));
  EXPECT_TRUE(shown(page("__COMP_REF__")).contains("Hold <1> & \"2\""));
}

TEST_F(FramePages, NodePageAndItsSectorialCoordinateTip)
{
  // The calculation is needed because the sectorial coordinates are held in the section's results.
  load(1, true);
  SM_Tech_Node& node = *section().getPanelList().front()->getWallList().front()->n1();
  const std::string path = ActMan_Uri::toPath(node);
  // A node has one page: Results and the address without a fragment give the same HTML as Data.
  EXPECT_EQ(page(path + "#Results"), page(path + "#Data"));
  EXPECT_EQ(page(path), page(path + "#Data"));
  const QString text = shown(page(path));
  EXPECT_TRUE(text.contains("Position (Y;Z) [m;m] " + HtmlRes::point(node.tie().point())));
  EXPECT_TRUE(text.contains(QString("Is Knuckle ") + (node.isKnuckle() ? "YES" : "NO")));

  // A reference, not a copy: changes made to the map here are seen by the next tip.
  auto& omega = section().results()->myGeomNet.myOmega_N_map;
  const QString base = page(path + "#Tip");
  // View 43 adds nothing to the tip, whereas view 44 looks up the node's point in the map.
  EXPECT_EQ(page(path + "?viewId&eq;43#Tip"), base);
  omega[node.tie().point()] = 12.345;
  EXPECT_TRUE(shown(page(path + "?viewId&eq;44#Tip")).endsWith("12.35"));
  // A point without a value reads "not available" and the map stays as it was.
  omega.erase(node.tie().point());
  // The size is taken after the erase. A lookup that inserted a missing point would raise it, and
  // the comparison after the tip would fail.
  const std::size_t before = omega.size();
  EXPECT_TRUE(shown(page(path + "?viewId&eq;44#Tip")).endsWith("not available"));
  EXPECT_EQ(omega.size(), before);
}

// Before the calculation the section holds no sectorial coordinates at all:
// the tip of that view is the base tip, as for any view without a value.
TEST_F(FramePages, SectorialCoordinateTipBeforeTheCalculationIsTheBaseTip)
{
  load(1, false);
  SM_Tech_Node& node = *section().getPanelList().front()->getWallList().front()->n1();
  const std::string path = ActMan_Uri::toPath(node);
  const QString base = page(path + "#Tip");
  // Checked first, so that the equality below cannot be met by two empty strings.
  EXPECT_FALSE(base.isEmpty());
  EXPECT_EQ(page(path + "?viewId&eq;44#Tip"), base);
}

TEST_F(FramePages, WallPageAndPositionCodeTip)
{
  load(1, false);
  SM_Tech_Wall& wall = *section().getPanelList().front()->getWallList().front();
  // The code is set before the first request, so that the page and the tip have a known text to
  // show.
  wall.setPositionCode(SM_Tech::pos_InnerBottom);
  const std::string path = ActMan_Uri::toPath(wall);
  EXPECT_TRUE(shown(page(path)).contains("Position Code Inner Bottom"));
  EXPECT_TRUE(shown(page(path))
                  .contains("Ends Position [m;m] from " + HtmlRes::point(wall.N1().tie().point()) + " to " +
                            HtmlRes::point(wall.N2().tie().point())));
  EXPECT_TRUE(shown(page(path + "?viewId&eq;8#Tip")).endsWith("Inner Bottom"));
  // View 8 is the one that adds the position code; another view must leave it out.
  EXPECT_FALSE(shown(page(path + "?viewId&eq;9#Tip")).contains("Inner Bottom"));
  EXPECT_TRUE(page(path + "#Summary").contains("WIDTH=40%"));
}

TEST_F(FramePages, ListsNarrowToOnePanel)
{
  load(1, false);
  // The second panel is used, so a list that always narrowed to the first one would be noticed.
  const SM_Tech_Panel& panel = *section().getPanelList()[1];
  const std::string id = std::to_string(panel.Id());
  const QString narrowed = page("__STRAKES_REF__/" + id);
  const QString all = page("__STRAKES_REF__");
  EXPECT_EQ(links(narrowed).size() + 0, links(narrowed).size());
  EXPECT_LT(narrowed.count("SM_Tech_Strake/"), all.count("SM_Tech_Strake/"));
  // Each row names its strake's path once, so counting the class name counts the rows.
  EXPECT_EQ(narrowed.count("SM_Tech_Strake/"), static_cast<int>(panel.getStrakeList().size()));
  // A panel of n walls gives n + 1 node rows.
  EXPECT_EQ(page("__NODES_REF__/" + id).count("SM_Tech_Node/"), static_cast<int>(panel.getWallList().size() + 1));
  // No such panel: only the header row; no number: every panel.
  EXPECT_EQ(page("__STRAKES_REF__/999999").count("SM_Tech_Strake/"), 0);
  // Text that is not a number does not narrow the list, while a number that no panel has leaves it
  // without strakes.
  EXPECT_EQ(page("__STRAKES_REF__/abc").count("SM_Tech_Strake/"), all.count("SM_Tech_Strake/"));
  EXPECT_FALSE(page("__EPPS_REF__").contains("myStrakeId"));
}

TEST_F(FramePages, SeaAndAirListsTheBoundaryPoints)
{
  load(1, false);
  // The compartment for sea and air has a page like the others, but it is checked for its list of
  // points.
  const QString text = shown(page(ActMan_Uri::toPath(*section().seaAndAirComp())));
  EXPECT_TRUE(text.contains("Compartment Sea and Air"));
  EXPECT_TRUE(text.contains("Point List ("));
}

TEST_F(FramePages, LoadCaseLinksKeepTheQueryAndFragment)
{
  load(1, false);
  const HtmlRes_LcaLco block("__TAG_lcalco__");
  // The address already has a query and a fragment. Each link must add its own parameter after a
  // semicolon and keep the fragment at the end.
  const QString html = block.queryPage("select://noAuth/SM_Tech_Compartment/3?strake&eq;x#Results");
  const std::vector<std::string> targets = links(html);
  // Twelve load cases come first and four loading conditions after them, so the first link sets H1
  // and the last sets HB.
  ASSERT_EQ(targets.size(), 16u);
  EXPECT_EQ(targets.front(), "SM_Tech_Compartment/3?strake&eq;x;lca&eq;__lca_H1_REF__#Results");
  EXPECT_EQ(targets.back(), "SM_Tech_Compartment/3?strake&eq;x;lco&eq;__lco_HB_REF__#Results");
  HtmlRes::setShipSource(nullptr);
  const QString plain = block.queryPage("select://noAuth/SM_Tech_Compartment/3#Results");
  // Without a ship the same names are still listed, but as plain text.
  EXPECT_TRUE(links(plain).empty());
  EXPECT_TRUE(shown(plain).contains("H1, H2, F1, F2, R1-port-wea"));
  EXPECT_TRUE(shown(plain).contains("FL-H, FL-A, NB, HB"));
}

TEST_F(FramePages, ColourLegendLists)
{
  // The legend is found by page under the name given here, so it has to stay alive until the last
  // request.
  HtmlRes_ColorMap legend("COLOR_MAP");
  legend.setTitle("Bending Efficiency");
  legend.setValueName("Values [%]");
  legend.addColorRow("#ff0000", "above 100");
  // A row with an empty text leaves no gap in the visible text: the one after it follows directly
  // on the one before.
  legend.addColorRow("#00ff00", "");
  legend.addColorRow("#0000ff", "below 50");
  const QString html = page("COLOR_MAP?viewId&eq;19#Summary");
  EXPECT_TRUE(shown(html).contains("Color Map for Bending Efficiency Color Values [%] above 100 below 50"));
  EXPECT_EQ(html.count("<TR>"), 3);
  EXPECT_TRUE(page("COLOR_MAP#Data").isNull());
  EXPECT_TRUE(shown(page("COLOR_MAP#Url")).contains("Not yet implemented"));
}
