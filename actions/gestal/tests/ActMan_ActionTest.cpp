#include "ActMan_Action.h"

#include "ActMan_Uri.h"
#include "GestalFixture.h"
#include "TestSenders.h"

#include <QDomDocument>

namespace {
class ActionTest : public GestalFixture
{
protected:
  // An "action" element holding the given children, each "tag" or "tag:text".
  QDomElement element(const std::vector<std::string>& children, const char* tag = "action")
  {
    // The element is created by the document but not placed in its tree, so one document can
    // supply a fresh element for case after case.
    QDomElement e = document.createElement(tag);
    for (const std::string& child : children) {
      // The split is at the first colon, so "scheme:ui:" gives the tag "scheme" and the text "ui:"
      // with its colon kept.
      const std::size_t colon = child.find(':');
      // Without a colon, the npos length makes substr return the whole string as the tag.
      QDomElement c = document.createElement(QString::fromStdString(child.substr(0, colon)));
      if (colon != std::string::npos)
        c.appendChild(document.createTextNode(QString::fromStdString(child.substr(colon + 1))));
      // A child given as "query" arrives here without a text node, which is how an empty part
      // looks.
      e.appendChild(c);
    }
    return e;
  }

  QDomDocument document;
  // Sender of the actions built from parts; its class name is what the tests expect as the
  // authority.
  WSP_MainWindow window;
};
} // namespace

TEST_F(ActionTest, BuiltFromPartsWithTheSenderAsAuthority)
{
  // Empty query and fragment must leave no "?" or "#" behind in the URI.
  const ActMan_Action action(ActMan_Uri::scheme_ui, window, "QAction/m_acFileNew", "", "", ActMan_Action::Statement);
  EXPECT_EQ(action.uri(), "ui://WSP_MainWindow/QAction/m_acFileNew");
  EXPECT_EQ(action.scheme(), "ui:");
  EXPECT_EQ(action.schemeId(), ActMan_Uri::scheme_ui);
  EXPECT_EQ(action.authority(), "WSP_MainWindow");
  EXPECT_EQ(action.path(), "QAction/m_acFileNew");
  EXPECT_EQ(action.query(), "");
  EXPECT_EQ(action.fragment(), "");
  EXPECT_EQ(action.type(), "Statement");
  EXPECT_EQ(action.typeId(), ActMan_Action::Statement);
  EXPECT_EQ(action.status(), ActMan_Action::New);
}

TEST_F(ActionTest, PathSegmentsAreAppendedInTurn)
{
  ActMan_Action action(ActMan_Uri::scheme_ui, window, "", "", "", ActMan_Action::Statement);
  // A slash is put between segments, while the empty text and the null pointer add nothing, not
  // even a slash.
  action << "QAction" << std::string("m_acFileOpen") << "" << static_cast<const char*>(nullptr);
  EXPECT_EQ(action.uri(), "ui://WSP_MainWindow/QAction/m_acFileOpen");
  EXPECT_EQ(action.path(), "QAction/m_acFileOpen");
}

TEST_F(ActionTest, TypesAndTheirWords)
{
  ActMan_Action action("select://X/SM_Tech_Panel/1", ActMan_Action::FollowUp);
  EXPECT_EQ(action.type(), "FollowUp");
  // A number outside the known types becomes Undefined without an error, whereas an unknown word
  // throws.
  action.__setType(7);
  EXPECT_EQ(action.type(), "Undefined");
  action.__setType(-2);
  EXPECT_EQ(action.typeId(), ActMan_Action::Undefined);
  action.__setType("Transaction");
  EXPECT_EQ(action.type(), "Transaction");

  // Type words are case sensitive, so the lower-case form is refused.
  EXPECT_EQ(errorText([] { ActMan_Action::typeId("statement"); }), "Invalid type 'statement' specified");
  EXPECT_EQ(errorText([&] { action.__setType("Commit"); }), "Invalid type 'Commit' specified");
  // The failed call did not keep the earlier Transaction: an unknown word leaves the type
  // Undefined.
  EXPECT_EQ(action.type(), "Undefined");
}

TEST_F(ActionTest, AUriWithoutSchemeOrAuthorityIsRefused)
{
  EXPECT_EQ(errorText([] { ActMan_Action("file://X/a", ActMan_Action::Statement); }), "Invalid scheme specified in 'file://X/a'");
  // The scheme is accepted here, but with a single slash after it there is no authority to be
  // found.
  EXPECT_EQ(errorText([] { ActMan_Action("ui:/", ActMan_Action::Statement); }), "Cannot find authority in string 'ui:/'");

  ActMan_Action action("ui://W/QAction/x", ActMan_Action::Statement);
  EXPECT_EQ(errorText([&] { action.__setUri("nothing"); }), "Invalid scheme specified in 'nothing'");
  EXPECT_EQ(action.uri(), "");
}

TEST_F(ActionTest, CopiesCarryStatusTypeAndUriAndParseAfresh)
{
  const ActMan_Action original("select://A/SM_Tech_Panel/1#Data", ActMan_Action::Transaction);
  EXPECT_EQ(original.fragment(), "Data");
  ActMan_Action copy(original);
  EXPECT_EQ(copy.uri(), original.uri());
  EXPECT_EQ(copy.type(), "Transaction");
  EXPECT_EQ(copy.status(), ActMan_Action::New);

  ActMan_Action other("ui://B/QAction/m_acFileNew?x=1", ActMan_Action::Statement);
  EXPECT_EQ(other.query(), "x=1");
  // The target has already had its query read. Assignment must drop such parsed parts, or the old
  // "x=1" would be reported for a URI that has no query.
  other = original;
  EXPECT_EQ(other.uri(), "select://A/SM_Tech_Panel/1#Data");
  EXPECT_EQ(other.query(), "");
  EXPECT_EQ(other.authority(), "A");
  EXPECT_EQ(other.typeId(), ActMan_Action::Transaction);
}

TEST_F(ActionTest, WrittenElementsReadBackToTheSameAction)
{
  // The samples cover a query without a fragment, both together, a path alone and no path at all.
  // The last one mixes markup characters, a literal "&amp;" and multi-byte UTF-8, so escaping must
  // happen exactly once in each direction.
  const std::vector<std::string> uris{
      "ui://WSP_MainWindow/QAction/m_acFileOpen?fileName=a.ke2;sectionId=2",
      "select://SK2D_Sketch/SM_Tech_Panel/12?viewId&eq;7#Tip",
      "history://WSP_MainWindow/Back",
      "update://SelMan_Manager",
      "ui://WSP_MainWindow/QAction/m_acFileSaveAs?/tmp/a<b>&amp;c&sc;d \xc3\xa9t\xc3\xa9 \xe8\x88\xb9.htm",
  };
  for (const std::string& uri : uris) {
    const ActMan_Action written(uri, ActMan_Action::FollowUp);
    const QDomElement e = written.toDomElement(document);
    const ActMan_Action read(document, e);
    EXPECT_EQ(read.uri(), uri);
    // The type is not part of the URI, so it has to travel in an element of its own.
    EXPECT_EQ(read.type(), "FollowUp");
    EXPECT_EQ(read.status(), ActMan_Action::New);
  }
  // A Latin-1 text from an older caller keeps its characters, in UTF-8.
  const ActMan_Action latin1("ui://WSP_MainWindow/QAction/m_acFileSaveAs?d \xe9t\xe9.htm", ActMan_Action::Statement);
  // The lone byte E9 followed by "t" is not valid UTF-8, so it is taken as Latin-1 and comes back
  // as the two bytes C3 A9.
  EXPECT_EQ(ActMan_Action(document, latin1.toDomElement(document)).query(), "d \xc3\xa9t\xc3\xa9.htm");
}

TEST_F(ActionTest, AnElementHoldsSixChildrenInOrderAndEmptyPartsStayEmpty)
{
  const ActMan_Action action("ui://WSP_MainWindow/QAction/m_acFileOpen?fileName=a.ke2;sectionId=2", ActMan_Action::Statement);
  const QDomElement e = action.toDomElement(document);
  EXPECT_EQ(e.tagName(), "action");
  QStringList tags, texts;
  for (QDomElement c = e.firstChildElement(); !c.isNull(); c = c.nextSiblingElement()) {
    tags << c.tagName();
    texts << c.text();
  }
  EXPECT_EQ(tags.join(","), "type,scheme,authority,path,query,fragment");
  // The closing "|" stands for the sixth, empty text, that of the fragment.
  EXPECT_EQ(texts.join("|"), "Statement|ui:|WSP_MainWindow|QAction/m_acFileOpen|fileName=a.ke2;sectionId=2|");
  // An empty part is written as an element without even an empty text node.
  EXPECT_FALSE(e.lastChildElement().hasChildNodes());
}

TEST_F(ActionTest, ReadingAnElementFailsAtItsFirstFault)
{
  const std::vector<std::string> good{"type:Statement", "scheme:ui:", "authority:W", "path:QAction/x", "query", "fragment"};
  struct Case
  {
    std::vector<std::string> children;
    std::string text;
  };
  // The cases follow the reading order: a missing child, a child out of place, an empty type,
  // scheme or authority, then unknown words. Path, query and fragment may be empty but must be
  // present. Texts are compared whole, down to the spacing.
  const std::vector<Case> cases{
      {{}, "Invalid action type in XML"},
      {{"type:Statement", "scheme:ui:", "authority:W"}, "Invalid action Path in XML"},
      {{"type:Statement", "scheme:ui:", "authority:W", "path", "query"}, "Invalid action Fragment  in XML"},
      {{"type:Statement", "authority:W", "scheme:ui:", "path", "query", "fragment"},
       "Illegal tag name in XML element 'authority', expected 'scheme'"},
      {{"type", "scheme:ui:", "authority:W", "path", "query", "fragment"}, "Invalid action Type in XML"},
      {{"type:Statement", "scheme", "authority:W", "path", "query", "fragment"}, "Invalid action Scheme in XML"},
      {{"type:Statement", "scheme:ui:", "authority", "path", "query", "fragment"}, "Invalid action Authority in XML"},
      {{"type:Order", "scheme:ui:", "authority:W", "path", "query", "fragment"}, "Invalid type 'Order' specified"},
      {{"type:Statement", "scheme:go:", "authority:W", "path", "query", "fragment"}, "Cannot find scheme Id for 'go:'"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(errorText([&] { ActMan_Action(document, element(c.children)); }), c.text);

  // The message names the tag that was expected, "action", and not the "act" that was given.
  EXPECT_EQ(errorText([&] { ActMan_Action(document, element(good, "act")); }), "Illegal tag name in XML element 'action'");
  EXPECT_EQ(ActMan_Action(document, element(good)).uri(), "ui://W/QAction/x");
}

TEST_F(ActionTest, AChildThatIsNotAnElementCountsAsMissing)
{
  QDomElement e = element({"type:Statement", "scheme:ui:", "authority:W", "path", "query", "fragment"});
  // The comment lands between type and scheme. The reader takes the next node as it comes, so it
  // reports the scheme as missing although that element follows.
  e.insertAfter(document.createComment("note"), e.firstChild());
  EXPECT_EQ(errorText([&] { ActMan_Action(document, e); }), "Invalid action Scheme in XML");
}
