/*
 * Checks the two halves of page making. The first half registers small resources that answer with
 * the name of the called operation and the URI, so that the returned text shows how the manager
 * and the resource base passed a request on. The second half runs the composer on short templates
 * and compares the complete result. Resources are locals of their tests, so leaving a scope also
 * removes them from the manager, and the fixtures reset the program-wide state between tests.
 */
#include "ActMan_Uri.h"
#include "HtmlMan_Composer.h"
#include "HtmlMan_Manager.h"
#include "HtmlMan_Resource.h"
#include "ML_Tracklog.h"
#include "SM.h"
#include "SM_Tech_Panel.h"
#include "__mlException.h"

#include <cfenv>
#include <gtest/gtest.h>
#include <memory>

namespace {
// A resource whose every page names the operation that made it.
class Echo : public HtmlMan_Resource
{
public:
  explicit Echo(const std::string& name, const QString& mark = "") : HtmlMan_Resource(name), myMark(mark) {}

  QString __default(const std::string& uri) const override { return page("default", uri); }
  QString __data(const std::string& uri) const override { return page("data", uri); }
  QString __results(const std::string& uri) const override { return page("results", uri); }
  QString __summary(const std::string& uri) const override { return page("summary", uri); }
  QString __tip(const std::string& uri) const override { return page("tip", uri); }
  QString __iacsReport(const std::string& uri) const override { return page("iacs", uri); }
  QString __compactReport(const std::string& uri) const override { return page("compact", uri); }
  QString __url(const std::string& uri) const override { return page("url", uri); }

private:
  // With mark "inner " and operation "default" the page reads "inner default " followed by the URI
  // exactly as it was received.
  QString page(const char* operation, const std::string& uri) const { return myMark + operation + " " + QString::fromStdString(uri); }
  QString myMark;
};

// A resource that overrides nothing.
class Bare : public HtmlMan_Resource
{
public:
  using HtmlMan_Resource::HtmlMan_Resource;
};

class PageManagerTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    // A fresh manager per test keeps a resource name used by one test from being found in the
    // next.
    HtmlMan_Manager::release();
    SM::clean();
    ML_Tracklog::ReleaseInstance();
  }
  void TearDown() override
  {
    HtmlMan_Manager::release();
    SM::clean();
    ML_Tracklog::ReleaseInstance();
  }
  // Goes through self() each time, so a query after a release makes a new, empty manager.
  static QString query(const std::string& uri) { return HtmlMan_Manager::self()->queryPage(uri); }
};
} // namespace

// Two resources are alive at once, so the last case also proves that the path picks between them.
// "ForceKeep" and "Data;Tip" are no page words and give the default page; a query between path and
// fragment does not disturb the choice.
TEST_F(PageManagerTest, TheFirstPathSegmentNamesTheResourceAndTheFragmentItsPage)
{
  const Echo panels("SM_Tech_Panel");
  const Echo strakes("SM_Tech_Strake");
  struct Case
  {
    std::string uri;
    QString page;
  };
  const std::string p = "select://noAuth/SM_Tech_Panel/12";
  const std::vector<Case> cases{
      {p, "default " + QString::fromStdString(p)},
      {p + "#Data", "data " + QString::fromStdString(p) + "#Data"},
      {p + "?lca&eq;__lca_H1_REF__#Results", "results " + QString::fromStdString(p) + "?lca&eq;__lca_H1_REF__#Results"},
      {p + "#Summary", "summary " + QString::fromStdString(p) + "#Summary"},
      {p + "?viewId&eq;7#Tip", "tip " + QString::fromStdString(p) + "?viewId&eq;7#Tip"},
      {p + "#IacsReport", "iacs " + QString::fromStdString(p) + "#IacsReport"},
      {p + "#CompactReport", "compact " + QString::fromStdString(p) + "#CompactReport"},
      {p + "#WebSiteReport", "default " + QString::fromStdString(p) + "#WebSiteReport"},
      {p + "#Url", "url " + QString::fromStdString(p) + "#Url"},
      {p + "#ForceKeep", "default " + QString::fromStdString(p) + "#ForceKeep"},
      {p + "#Data;Tip", "default " + QString::fromStdString(p) + "#Data;Tip"},
      {"select://noAuth/SM_Tech_Strake/3#Data", "data select://noAuth/SM_Tech_Strake/3#Data"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(query(c.uri), c.page) << c.uri;
}

// Three outcomes are told apart: an unknown name and an empty path give a null page, while a URI
// with no slash after its authority has no path at all and throws.
TEST_F(PageManagerTest, AUriOfNoResourceHasNoPageAndOneWithoutPathFails)
{
  const Echo panels("SM_Tech_Panel");
  EXPECT_TRUE(query("select://noAuth/SM_Tech_Node/1#Data").isNull());
  EXPECT_TRUE(query("select://noAuth//#Data").isNull());
  try {
    query("select://noAuth");
    // Reached only when the query did not throw; without it a missing exception would let the test
    // pass.
    ADD_FAILURE() << "no failure";
  } catch (const ML::__mlException<ML::__mlError>& error) {
    EXPECT_EQ(error.text(), "Cannot find path in string 'select://noAuth'");
  }
}

// The inner resource hides the outer one of the same name while it lives, and its destruction
// brings the outer one back. COLOR_MAP has no second holder, so its name disappears with it.
TEST_F(PageManagerTest, AResourceIsFoundWhileItExistsAndTheNewestOfANameAnswers)
{
  const Echo outer("__TAG_PageHeader__", "outer ");
  {
    const Echo inner("__TAG_PageHeader__", "inner ");
    EXPECT_EQ(query("select://noAuth/__TAG_PageHeader__"), "inner default select://noAuth/__TAG_PageHeader__");
    EXPECT_EQ(HtmlMan_Manager::self()->resource("__TAG_PageHeader__"), &inner);
  }
  EXPECT_EQ(query("select://noAuth/__TAG_PageHeader__"), "outer default select://noAuth/__TAG_PageHeader__");
  {
    const auto colourMap = std::make_unique<Echo>("COLOR_MAP");
    EXPECT_FALSE(query("select://noAuth/COLOR_MAP#Summary").isNull());
  }
  EXPECT_TRUE(query("select://noAuth/COLOR_MAP#Summary").isNull());
  EXPECT_EQ(HtmlMan_Manager::self()->resource("COLOR_MAP"), nullptr);
}

TEST_F(PageManagerTest, ResourcesOutliveAReleasedManagerSafely)
{
  auto resource = std::make_unique<Echo>("SM_Tech_Panel");
  HtmlMan_Manager::release();
  // This query creates a second manager that knows no resources. The reset below therefore
  // withdraws from a manager in which the name was never entered, and that must do nothing.
  EXPECT_TRUE(query("select://noAuth/SM_Tech_Panel/1").isNull());
  resource.reset();
}

TEST_F(PageManagerTest, TheBaseResourceGivesATipAndItsDefaultPageForTheWebSite)
{
  const Bare bare("SM_Tech_Panel");
  EXPECT_EQ(query("select://SK2D_Sketch/SM_Tech_Panel/12?viewId&eq;7#Tip"), "<B>Panel 12</B>");
  // Called directly, because no resource is registered under these names; the base tip works from
  // the URI and does not compare it with its own name.
  EXPECT_EQ(bare.__tip("select://noAuth/__PANELS_REF__/3#Tip"), "<B>__PANELS_REF__ 3</B>");
  EXPECT_EQ(bare.__tip("select://noAuth/A<B>/1#Tip"), "<B>A&lt;B&gt; 1</B>");
  // Both are null because Bare overrides neither operation, although the resource itself is found.
  EXPECT_TRUE(query("select://noAuth/SM_Tech_Panel/12#Data").isNull());
  EXPECT_TRUE(query("select://noAuth/SM_Tech_Panel/12").isNull());

  const Echo strakes("SM_Tech_Strake");
  EXPECT_EQ(query("select://noAuth/SM_Tech_Strake/2#WebSiteReport"), "default select://noAuth/SM_Tech_Strake/2#WebSiteReport");
}

TEST_F(PageManagerTest, TheErrorPageTakesTheUriAndTheMessage)
{
  const QString page = HtmlMan_Manager::smy_qsErrorPage.arg("select://noAuth/SM_Tech_Panel/99#Data", "Not yet implemented");
  EXPECT_TRUE(page.contains("select://noAuth/SM_Tech_Panel/99#Data"));
  EXPECT_TRUE(page.contains("Not yet implemented"));
  EXPECT_TRUE(page.startsWith("<!DOCTYPE HTML"));
  // The composer takes a reference to a modifiable string, so the constant page has to be copied
  // first.
  QString copy = page;
  EXPECT_TRUE(HtmlMan_Composer(copy, false).extractBody().contains("Not yet implemented"));
}

namespace {
class ComposerTest : public ::testing::Test
{
protected:
  // Needed for the panel that one of the tests creates in the model.
  void TearDown() override { SM::clean(); }
};
} // namespace

// The second "myId" shows that every occurrence is replaced, and the bold ratio that a value is
// inserted as HTML without escaping. The plain unsigned 7u is accepted through the unsigned long
// setter.
TEST_F(ComposerTest, ValuesReplaceEveryOccurrenceInPlace)
{
  QString page = "<P>myId: myName (myId) myRatio myCount myLength</P>";
  HtmlMan_Composer composer(page, false);
  composer.setValue("myId", 12ul);
  composer.setValue("myName", "Inner bottom");
  composer.setValue("myRatio", QString("<B>0.5</B>"));
  composer.setValue("myCount", 7u);
  composer.setValue("myLength", 2.345, 2);
  // A null placeholder is passed over, and the text stays as it was.
  composer.setValue(nullptr, "ignored");
  EXPECT_EQ(page, "<P>12: Inner bottom (12) <B>0.5</B> 7 2.35</P>");
  EXPECT_EQ(&composer.page(), &page);
}

TEST_F(ComposerTest, ATextValueIsTheProgramsUtf8)
{
  // A compartment name read from a database: degree sign and accents.
  QString page = "<P>myName</P>";
  HtmlMan_Composer(page, false).setValue("myName", "Cale n\u00B01 \u00E9t\u00E9");
  EXPECT_EQ(page, QString::fromUtf8("<P>Cale n\u00B01 \u00E9t\u00E9</P>"));
}

TEST_F(ComposerTest, AListGrowsRowByRowAndEndsEmpty)
{
  QString page = "<TABLE>myCompRow</TABLE>";
  HtmlMan_Composer composer(page, false);
  // Each row ends with the placeholder, which marks where the next one goes: after the first pass
  // the table holds the "Hold 1" row and then "myCompRow". The final empty value removes that
  // mark.
  for (const char* name : {"Hold 1", "Hold 2"})
    composer.setValue("myCompRow", QString("<TR><TD>%1</TD></TR>myCompRow").arg(name));
  composer.setValue("myCompRow", "");
  EXPECT_EQ(page, "<TABLE><TR><TD>Hold 1</TD></TR><TR><TD>Hold 2</TD></TR></TABLE>");

  // A list without rows needs the closing call too, or its placeholder would stay on the page.
  QString empty = "<TABLE>myEppListRow</TABLE>";
  HtmlMan_Composer(empty, false).setValue("myEppListRow", "");
  EXPECT_EQ(empty, "<TABLE></TABLE>");
}

TEST_F(ComposerTest, DecimalsRoundToNearestUnderUpwardRounding)
{
  QString page = "a b c d";
  HtmlMan_Composer composer(page, false);
  const int mode = std::fegetround();
  std::fesetround(FE_UPWARD);
  // Volatile makes the division happen at run time, under the upward mode, instead of being folded
  // by the compiler.
  volatile double third = 1.0;
  third = third / 3.0;
  composer.setValue("a", third, 2);
  composer.setValue("b", 21.6, 3);
  composer.setValue("c", -250.0, 2);
  // A negative number of decimals counts as none, so 1.5 becomes "2".
  composer.setValue("d", 1.5, -1);
  // Read before the test restores the mode itself, so it shows that the composer left the caller's
  // mode in place. The restore stands ahead of the checks to keep the upward mode out of them.
  const int after = std::fegetround();
  std::fesetround(mode);
  EXPECT_EQ(after, FE_UPWARD);
  // Rounding upward would turn a third into 0.34; 21.6 is stored slightly above its decimal value,
  // so it could read 21.601.
  EXPECT_EQ(page, "0.33 21.600 -250.00 2");
}

// The panel's link gets its target from the object and its text from the id, 4. In the section
// link "#Data" stays in the target but not in the text. The "&" of the query is escaped in the
// page, so that the browser hands back the original.
TEST_F(ComposerTest, AnchorsLeadBackToTheirTargets)
{
  SM_Tech_Panel* panel = SM::createObj(SM_Tech_Panel(), 4);
  QString page = "myPanelId | myLink | myLca | __TAG_Section__";
  HtmlMan_Composer composer(page, false);
  composer.setAnchor("myPanelId", *panel);
  composer.setAnchor("myLink", "__PANELS_REF__/4", "Panels");
  composer.setAnchor("myLca", std::string("SM_Tech_LongStiffener/5?lca&eq;__lca_H1_REF__#Results"), "H1");
  composer.setAnchor("__TAG_Section__", "SM_Tech_Section/1#Data");
  EXPECT_EQ(page, "<A HREF=\"SM_Tech_Panel/4\">4</A> | <A HREF=\"__PANELS_REF__/4\">Panels</A> | "
                  "<A HREF=\"SM_Tech_LongStiffener/5?lca&amp;eq;__lca_H1_REF__#Results\">H1</A> | "
                  "<A HREF=\"SM_Tech_Section/1#Data\">1</A>");
}

TEST_F(ComposerTest, MarksOfUndefinedAndUnavailableValues)
{
  QString page = "myMaterial myPs";
  HtmlMan_Composer composer(page, false);
  composer.setUndefined("myMaterial");
  composer.setUnavailable("myPs");
  EXPECT_EQ(page, QString(HtmlMan_Composer::smy_undefinedMark) + " " + HtmlMan_Composer::smy_unavailableMark);
  // A reader of the page must be able to tell the two cases apart, so the marks may not be equal.
  EXPECT_STRNE(HtmlMan_Composer::smy_undefinedMark, HtmlMan_Composer::smy_unavailableMark);
}

// The link's target is the placeholder's name, not the value. The name thus stands in the page
// again after the call, and setting the same placeholder a second time would also change the
// target.
TEST_F(ComposerTest, AnchorValuesMakeEveryValueALinkToItsPlaceholder)
{
  QString page = "myId myRatio";
  HtmlMan_Composer composer(page, true);
  EXPECT_TRUE(composer.anchorValuesEnabled());
  composer.setValue("myId", 3ul);
  composer.setValue("myRatio", 1.02, 2);
  EXPECT_EQ(page, "<A HREF=\"myId\">3</A> <A HREF=\"myRatio\">1.02</A>");
  QString plain;
  EXPECT_FALSE(HtmlMan_Composer(plain, false).anchorValuesEnabled());
}

// The tags differ in case and the opening one has attributes. The line breaks next to the tags
// belong to the body. A text without tags comes back whole, and one that is never closed runs to
// its end.
TEST_F(ComposerTest, TheBodyIsWhatStandsBetweenTheBodyTags)
{
  QString page = "<HTML><HEAD><TITLE></TITLE></HEAD>\n<body lang='en-US' DIR='LTR'>\n<P>Strakes</P>\n</BODY></HTML>";
  EXPECT_EQ(HtmlMan_Composer(page, false).extractBody(), "\n<P>Strakes</P>\n");
  QString fragment = "<TR><TD>1</TD></TR>";
  EXPECT_EQ(HtmlMan_Composer(fragment, false).extractBody(), fragment);
  QString open = "<BODY><P>x";
  EXPECT_EQ(HtmlMan_Composer(open, false).extractBody(), "<P>x");
}
