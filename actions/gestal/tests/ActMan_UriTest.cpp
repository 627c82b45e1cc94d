#include "ActMan_Uri.h"

#include "GestalFixture.h"
#include "SM_Tech_Node.h"
#include "SM_Tech_Panel.h"
#include "TestSenders.h"

#include <QObject>

namespace {
using Uri = ActMan_Uri;

class UriTest : public GestalFixture
{
};
} // namespace

TEST_F(UriTest, ComposesTheFivePartsLeavingOutEmptyOnes)
{
  EXPECT_EQ(Uri::toUri(Uri::scheme_select, "WSP_MainWindow", "SM_Tech_Panel/12", "", "Results"),
            "select://WSP_MainWindow/SM_Tech_Panel/12#Results");
  EXPECT_EQ(Uri::toUri(Uri::scheme_ui, "WSP_MainWindow", "QAction/m_acFileOpen", "fileName=a.ke2;sectionId=2", ""),
            "ui://WSP_MainWindow/QAction/m_acFileOpen?fileName=a.ke2;sectionId=2");
  EXPECT_EQ(Uri::toUri(Uri::scheme_history, "WSP_MainWindow", "Back", "", ""), "history://WSP_MainWindow/Back");
  EXPECT_EQ(Uri::toUri(Uri::scheme_command, "X", "", "", ""), "command://X");
}

TEST_F(UriTest, OnlySchemeIdsZeroToSixAreValid)
{
  EXPECT_EQ(errorText([] { Uri::toUri(7, "A", "", "", ""); }), "Invalid scheme specified (7)");
  EXPECT_EQ(errorText([] { Uri::toUri(-1, "A", "", "", ""); }), "Invalid scheme specified (-1)");
}

TEST_F(UriTest, AuthorityOfAQObjectIsItsRunTimeClassName)
{
  WSP_MainWindow window;
  window.setObjectName("main");
  QObject plain;
  EXPECT_EQ(Uri::toAuthority(window), "WSP_MainWindow");
  EXPECT_EQ(Uri::toAuthority(&window), "WSP_MainWindow");
  EXPECT_EQ(Uri::toQObjectTypeArg(plain), "QObject");
  EXPECT_EQ(Uri::toPath(window), "WSP_MainWindow/main");
  EXPECT_EQ(Uri::toUri(Uri::scheme_ui, window, "QAction/m_acFileNew", "", ""), "ui://WSP_MainWindow/QAction/m_acFileNew");
  EXPECT_EQ(errorText([] { Uri::toAuthority(static_cast<const QObject*>(nullptr)); }), "Null object found in ActMan_Uri::toAuthority");
}

TEST_F(UriTest, PathOfAModelObjectIsItsClassNameAndId)
{
  SM_Tech_Panel* panel = SM::createObj(SM_Tech_Panel(), 12);
  const SM_Tech_Object& asBase = *panel;
  EXPECT_EQ(Uri::toTechTypeArg(asBase), "SM_Tech_Panel");
  EXPECT_EQ(Uri::toTechIdArg(asBase), "12");
  EXPECT_EQ(Uri::toPath(asBase), "SM_Tech_Panel/12");
  EXPECT_EQ(Uri::toTechTypeArg(SM_Tech_Node()), "SM_Tech_Node");
}

TEST_F(UriTest, PathFromSegmentsAndAppending)
{
  EXPECT_EQ(Uri::toPath(std::vector<std::string>{}), "");
  EXPECT_EQ(Uri::toPath(std::vector<std::string>{"SM_Tech_Section", "1", "__Section_Net_Results_REF__"}),
            "SM_Tech_Section/1/__Section_Net_Results_REF__");

  std::string s = "select://A";
  EXPECT_EQ(Uri::appendPath(s, ""), "select://A");
  EXPECT_EQ(Uri::appendQuery(Uri::appendPath(s, "SM_Tech_Strake/3"), "lca&eq;__lca_H1_REF__"),
            "select://A/SM_Tech_Strake/3?lca&eq;__lca_H1_REF__");
  EXPECT_EQ(Uri::appendFragment(s, "Results"), "select://A/SM_Tech_Strake/3?lca&eq;__lca_H1_REF__#Results");
  EXPECT_EQ(s, "select://A/SM_Tech_Strake/3?lca&eq;__lca_H1_REF__#Results");
}

TEST_F(UriTest, SplitsAFullUri)
{
  const std::string uri = "select://WSP_MainWindow/SM_Tech_Panel/12?viewId&eq;7#Tip";
  EXPECT_EQ(Uri::scheme(uri), "select:");
  EXPECT_EQ(Uri::authority(uri), "WSP_MainWindow");
  EXPECT_EQ(Uri::path(uri), "SM_Tech_Panel/12");
  EXPECT_EQ(Uri::query(uri), "viewId&eq;7");
  EXPECT_EQ(Uri::fragment(uri), "Tip");
  EXPECT_EQ(Uri::schemeId("select:"), 1);
  EXPECT_EQ(Uri::fragmentId("Tip"), 3);
  EXPECT_EQ(Uri::fragmentId("ForceRemove"), 9);
}

TEST_F(UriTest, AuthorityRunsToTheNextSlashWhateverItHolds)
{
  const std::string uri = Uri::toUri(Uri::scheme_ui, "WSP_MainWindow", "", "a=1", "");
  ASSERT_EQ(uri, "ui://WSP_MainWindow?a=1");
  EXPECT_EQ(Uri::authority(uri), "WSP_MainWindow?a=1");
  EXPECT_EQ(errorText([&] { Uri::path(uri); }), "Cannot find path in string 'ui://WSP_MainWindow?a=1'");
  EXPECT_EQ(errorText([&] { Uri::query(uri); }), "Cannot find path in string 'ui://WSP_MainWindow?a=1'");

  std::string scheme, authority, path, query, fragment;
  Uri::components(uri, scheme, authority, path, query, fragment);
  EXPECT_EQ(scheme, "ui:");
  EXPECT_EQ(authority, "WSP_MainWindow?a=1");
  EXPECT_EQ(path, "");
  EXPECT_EQ(query, "");
  EXPECT_EQ(fragment, "");
}

TEST_F(UriTest, SplittingFailuresCarryTheirTexts)
{
  struct Case
  {
    std::function<void()> call;
    std::string text;
  };
  const std::vector<Case> cases{
      {[] { Uri::path("ui://WSP_MainWindow"); }, "Cannot find path in string 'ui://WSP_MainWindow'"},
      {[] { Uri::query("ui://W/QAction/x?"); }, "Cannot find query in string 'ui://W/QAction/x?'"},
      {[] { Uri::query("ui://W/QAction/x#Data"); }, "Cannot find query in string 'ui://W/QAction/x#Data'"},
      {[] { Uri::fragment("ui://W/QAction/x#"); }, "Cannot find framgment in string 'ui://W/QAction/x#'"},
      {[] { Uri::fragment("ui://W/QAction/x?a=1"); }, "Cannot find framgment in string 'ui://W/QAction/x?a=1'"},
      {[] { Uri::scheme("Select://X/a"); }, "Invalid scheme specified in 'Select://X/a'"},
      {[] { Uri::authority("ui:/"); }, "Cannot find authority in string 'ui:/'"},
      {[] { Uri::schemeId("ui"); }, "Cannot find scheme Id for 'ui'"},
      {[] { Uri::fragmentId("data"); }, "Cannot find Fragment Id for 'data'"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(errorText(c.call), c.text);
}

TEST_F(UriTest, ComponentsOfAnInvalidUriAreAllEmpty)
{
  std::string scheme = "x", authority = "x", path = "x", query = "x", fragment = "x";
  Uri::components("nothing", scheme, authority, path, query, fragment);
  EXPECT_EQ(scheme + authority + path + query + fragment, "");
}

TEST_F(UriTest, QueryVectorSplitsItemsOnTheOneSeparatorOfTheQuery)
{
  using V = Uri::QueryVector;
  struct Case
  {
    std::string query;
    V items;
  };
  const std::vector<Case> cases{
      {"status&eq;on", V{{"status", "on"}}},
      {"fileName=a.ke2;sectionId=2", V{{"fileName", "a.ke2"}, {"sectionId", "2"}}},
      {"a=1;b&eq;2", V{{"a", "1"}}},
      {"a=1;b;c=3", V{{"a", "1"}, {"b;c", "3"}}},
      {"a&eq;1;b&eq;2", V{{"a", "1"}, {"b", "2"}}},
      // A nested item travels whole as the value of an outer item.
      {"report=lco&eq;__lco_FL_H_REF__;x=", V{{"report", "lco&eq;__lco_FL_H_REF__"}, {"x", ""}}},
      {"", V{}},
      {"nothing", V{}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Uri::queryVector(c.query), c.items) << c.query;

  const V items = Uri::queryVector("fileName=a.ke2;sectionId=2;sectionId=3");
  EXPECT_EQ(Uri::findQueryValue(items, "sectionId"), "2");
  EXPECT_EQ(Uri::findQueryValue(items, "missing"), "");
}

TEST_F(UriTest, PathVectorSkipsEmptySegments)
{
  EXPECT_EQ(Uri::pathVector("/SM_Tech_Panel//12/"), (std::vector<std::string>{"SM_Tech_Panel", "12"}));
  EXPECT_EQ(Uri::pathVector("QAction/m_acFileOpen"), (std::vector<std::string>{"QAction", "m_acFileOpen"}));
  EXPECT_TRUE(Uri::pathVector("//").empty());
  EXPECT_TRUE(Uri::pathVector("").empty());
}

TEST_F(UriTest, ChainingAddsToEachPartInPlace)
{
  std::string uri = "select://SK2D_Sketch/SM_Tech_Panel/12#Data";
  EXPECT_EQ(Uri::chainFragment(uri, "Tip"), "select://SK2D_Sketch/SM_Tech_Panel/12#Data;Tip");
  EXPECT_EQ(Uri::chainQuery(uri, "viewId&eq;7"), "select://SK2D_Sketch/SM_Tech_Panel/12?viewId&eq;7#Data;Tip");
  EXPECT_EQ(Uri::chainQuery(uri, "a&eq;1"), "select://SK2D_Sketch/SM_Tech_Panel/12?viewId&eq;7;a&eq;1#Data;Tip");
  EXPECT_EQ(Uri::chainPath(uri, "__x__"), "select://SK2D_Sketch/SM_Tech_Panel/12/__x__?viewId&eq;7;a&eq;1#Data;Tip");
  EXPECT_EQ(Uri::chainPath(uri, ""), "select://SK2D_Sketch/SM_Tech_Panel/12/__x__?viewId&eq;7;a&eq;1#Data;Tip");

  std::string bare = "ui://WSP_MainWindow/QAction/m_acFileOpen";
  EXPECT_EQ(Uri::chainQuery(bare, "fileName=a.ke2"), "ui://WSP_MainWindow/QAction/m_acFileOpen?fileName=a.ke2");

  std::string invalid = "garbage";
  EXPECT_EQ(errorText([&] { Uri::chainQuery(invalid, "a=1"); }), "Cannot find scheme Id for ''");
  EXPECT_EQ(invalid, "garbage");
}

TEST_F(UriTest, TypeAndIdOfAPairOfSegments)
{
  const std::string path = "SM_Tech_Section/1/SM_Tech_Panel/12";
  EXPECT_EQ(Uri::techType(path, 0), "SM_Tech_Section");
  EXPECT_EQ(Uri::techId(path, 0), "1");
  EXPECT_EQ(Uri::techType(path, 18), "SM_Tech_Panel");
  EXPECT_EQ(Uri::techId(path, 18), "12");
  EXPECT_EQ(Uri::qObjectType("QToolButton/RUNCALC_BTN"), "QToolButton");
  EXPECT_EQ(Uri::qObjectName("QToolButton/RUNCALC_BTN"), "RUNCALC_BTN");

  EXPECT_EQ(errorText([&] { Uri::techType(path, 40); }), "Cannot find object type in string '" + path + "' (startPos=40 out of range)");
  EXPECT_EQ(errorText([&] { Uri::techId(path, 32); }), "Cannot find object type in string '12'");
  EXPECT_EQ(errorText([] { Uri::techType("__COVERPAGE_REF__"); }), "Cannot find object type in string '__COVERPAGE_REF__'");
}

TEST_F(UriTest, TechObjectLooksTheObjectUpInTheRegistry)
{
  SM_Tech_Panel* panel = SM::createObj(SM_Tech_Panel(), 12);
  EXPECT_EQ(Uri::techObject("SM_Tech_Panel/12"), panel);
  EXPECT_EQ(Uri::techObject("SM_Tech_Section/1/SM_Tech_Panel/12", 18), panel);
  EXPECT_EQ(Uri::findTechObject("SM_Tech_Panel/12"), panel);
  EXPECT_EQ(Uri::findTechObject("SM_Tech_Section/1/SM_Tech_Panel/12", 18), panel);

  // Where the accessor fails for want of the object, the query answers null.
  for (const std::string path :
       {"SM_Tech_Panel/13", "SM_Tech_Panel/12x", "SM_Tech_Panel/", "SM_Tech_Node/12", "QAction/m_acFileNew", "SM_Tech_Panel/99999999999"}) {
    EXPECT_EQ(errorText([&] { Uri::techObject(path); }),
              "Cannot find any tech object as indicated in string '" + path + "' (startPos=0 out of range)");
    EXPECT_EQ(Uri::findTechObject(path), nullptr) << path;
  }
}

TEST_F(UriTest, QObjectFindsExactlyOneDescendantByClassAndName)
{
  WSP_MainWindow window;
  auto* toolbar = new WSP_Toolbar(&window);
  toolbar->setObjectName("mainToolbar");
  auto* button = new QObject(toolbar);
  button->setObjectName("RUNCALC_BTN");
  auto* twin1 = new QObject(toolbar);
  twin1->setObjectName("TWIN");
  auto* twin2 = new QObject(&window);
  twin2->setObjectName("TWIN");

  EXPECT_EQ(Uri::qObject("WSP_Toolbar/mainToolbar", &window), toolbar);
  EXPECT_EQ(Uri::qObject("QObject/RUNCALC_BTN", &window), button);
  // A subclass counts as its base class.
  EXPECT_EQ(Uri::qObject("QObject/mainToolbar", &window), toolbar);
  EXPECT_EQ(Uri::qObject("x/y/QObject/RUNCALC_BTN", &window, 4), button);

  EXPECT_EQ(errorText([&] { Uri::qObject("QObject/RUNCALC", &window); }), "Cannot find QObject in string 'QObject/RUNCALC' (no object)");
  EXPECT_EQ(errorText([&] { Uri::qObject("WSP_MainWindow/RUNCALC_BTN", &window); }),
            "Cannot find QObject in string 'WSP_MainWindow/RUNCALC_BTN' (no object)");
  EXPECT_EQ(errorText([&] { Uri::qObject("QObject/TWIN", &window); }),
            "Cannot find QObject in string 'QObject/TWIN' (more than one object)");
  EXPECT_EQ(errorText([&] { Uri::qObject("QObject/TWIN", nullptr); }),
            "Cannot find QObject in string 'QObject/TWIN' (invalid root object)");
}

TEST_F(UriTest, FileNamesOfUris)
{
  struct Case
  {
    std::string uri, prefix, name;
  };
  const std::vector<Case> cases{
      {"select://WSP_MainWindow/SM_Tech_Panel/12#Results", "", ".SM_Tech_Panel.12.fr.Results.html"},
      {"select://WSP_MainWindow/SM_Tech_Strake/12", "", ".SM_Tech_Strake.12.html"},
      {"select://X/SM_Tech_Strake/3?lca&eq;__lca_H1_REF__#Results", "/tmp/rep",
       "/tmp/rep.SM_Tech_Strake.3.qu.lca&eq;__lca_H1_REF__.fr.Results.html"},
      {"select://X/Section One/1", "", ".Section_One.1.html"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Uri::toUrl(c.uri, c.prefix), c.name) << c.uri;
  EXPECT_EQ(Uri::toFileName(cases[0].uri), cases[0].name);
  EXPECT_EQ(errorText([] { Uri::toFileName("select://X"); }), "Cannot find path in string 'select://X'");
}

TEST_F(UriTest, FragmentWords)
{
  const std::vector<std::string> words{Uri::toFragmentData(), Uri::toFragmentResults(),    Uri::toFragmentSummary(),
                                       Uri::toFragmentTip(),  Uri::toFragmentIacsReport(), Uri::toFragmentCompactReport(),
                                       Uri::toFragmentUrl(),  Uri::toFragmentForceKeep(),  Uri::toFragmentForceRemove()};
  const std::vector<std::string> expected{"Data",          "Results", "Summary",   "Tip",        "IacsReport",
                                          "CompactReport", "Url",     "ForceKeep", "ForceRemove"};
  EXPECT_EQ(words, expected);
  EXPECT_STREQ(Uri::smy_fragments[Uri::fragment_webSiteReport], "WebSiteReport");
}

// File and folder names holding the characters that structure a URI travel as
// query values and come back unchanged.
TEST_F(UriTest, EscapedNamesSurviveComposingAndSplitting)
{
  const std::vector<std::string> names{
      "/data/ships/a;b.ke2",   "/data/ships/x=y.ke2",         "/data/ships/#7 hold.ke2",    "/data/R&D/ship.ke2",
      "/data/a&eq;b&sc;c.ke2", "C:\\Ships\\bulk;1=2#3&4.ke2", "/data/caf\xc3\xa9/ship.ke2", "&amp;&hs;"};
  for (const std::string& name : names) {
    const std::string query = "fileName=" + Uri::escapeArg(name) + ";sectionId=2";
    const std::string uri = Uri::toUri(Uri::scheme_ui, "WSP_MainWindow", "QAction/m_acFileOpen", query, "");

    EXPECT_EQ(Uri::path(uri), "QAction/m_acFileOpen") << name;
    const Uri::QueryVector items = Uri::queryVector(Uri::query(uri));
    ASSERT_EQ(items.size(), 2u) << name;
    EXPECT_EQ(Uri::unescapeArg(Uri::findQueryValue(items, "fileName")), name);
    EXPECT_EQ(Uri::findQueryValue(items, "sectionId"), "2") << name;
    EXPECT_THROW(Uri::fragment(uri), ML::__mlException<ML::__mlError>) << name;

    // A whole query made of the name alone, as the HTML export sends it.
    const std::string alone = Uri::toUri(Uri::scheme_ui, "WSP_MainWindow", "QAction/m_acFileSaveAs", Uri::escapeArg(name), "Data");
    EXPECT_EQ(Uri::unescapeArg(Uri::query(alone)), name);
    EXPECT_EQ(Uri::fragment(alone), "Data");
  }
}

TEST_F(UriTest, EscapesAreOnlyTheFourStructuringCharacters)
{
  EXPECT_EQ(Uri::escapeArg("a;b=c#d&e f/g?h"), "a&sc;b&eq;c&hs;d&amp;e f/g?h");
  // An unescaped older value with a lone "&" reads back as it stands.
  EXPECT_EQ(Uri::unescapeArg("R&D & Co;&x;&eq"), "R&D & Co;&x;&eq");
  EXPECT_EQ(Uri::unescapeArg("&amp;eq;"), "&eq;");
}
