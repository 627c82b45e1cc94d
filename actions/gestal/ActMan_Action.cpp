#include "ActMan_Action.h"

#include "ActMan_Uri.h"
#include "__mlException.h"

#include <QDomDocument>
#include <QDomElement>
#include <QTextCodec>

namespace {
using Error = ML::__mlException<ML::__mlError>;

// A part of the URI, parsed on first use; a part the URI lacks reads empty.
const std::string& cached(std::string& cache, const std::string& uri, std::string (*parse)(const std::string&))
{
  if (cache.empty()) {
    try {
      cache = parse(uri);
    } catch (const Error&) {
      cache.clear();
    }
  }
  return cache;
}

// The texts of an action are UTF-8, as every text inside the program is, so
// that a name outside Latin-1 keeps its characters in a script. Bytes that
// are no UTF-8 (a Latin-1 text from an older caller) are taken as Latin-1
// characters rather than lost.
QString toQt(const std::string& text)
{
  QTextCodec::ConverterState state;
  const QString utf8 = QTextCodec::codecForMib(106)->toUnicode(text.data(), static_cast<int>(text.size()), &state);
  return state.invalidChars == 0 ? utf8 : QString::fromLatin1(text.data(), static_cast<int>(text.size()));
}
std::string fromQt(const QString& text)
{
  return text.toUtf8().toStdString();
}

// A part read from a script is checked on its own before the URI is put
// together, so that no part can spill into the next one: an authority ends at
// the first "/", a path at the first "?" or "#", a query at the first "#",
// and a query or fragment after an empty path would be read as part of the
// authority. A "#" inside a query is escaped as a query value escapes it
// (ActMan_Uri::escapeArg); what has no escape is refused.
void checkParts(const std::string& authority, const std::string& path, std::string& query, const std::string& fragment)
{
  if (authority.find_first_of("/?#") != std::string::npos)
    throw Error() << "Invalid action Authority in XML: '" << authority << "' cannot hold '/', '?' or '#'";
  if (path.find_first_of("?#") != std::string::npos)
    throw Error() << "Invalid action Path in XML: '" << path << "' cannot hold '?' or '#'";
  if (path.empty() && !(query.empty() && fragment.empty()))
    throw Error() << "Invalid action Path in XML: an action with a query or a fragment needs a path";
  for (std::size_t mark = query.find('#'); mark != std::string::npos; mark = query.find('#', mark))
    query.replace(mark, 1, "&hs;");
}
} // namespace

ActMan_Action::ActMan_Action(const std::string& uri, actionType type)
{
  __setType(type);
  __setUri(uri);
}

ActMan_Action::ActMan_Action(int schemeId, const QObject& sender, const std::string& path, const std::string& query,
                             const std::string& fragment, actionType type)
{
  __setType(type);
  __setUri(ActMan_Uri::toUri(schemeId, sender, path, query, fragment));
}

ActMan_Action::ActMan_Action(const QDomDocument& document, const QDomElement& element)
{
  fromDomElement(document, element);
}

ActMan_Action::ActMan_Action(const ActMan_Action& other) : myStatus(other.myStatus), myType(other.myType), myUri(other.myUri) {}

ActMan_Action& ActMan_Action::operator=(const ActMan_Action& other)
{
  if (this == &other)
    return *this;
  myStatus = other.myStatus;
  __setType(other.myType);
  __setUri(other.myUri);
  return *this;
}

std::string ActMan_Action::scheme() const
{
  return cached(myScheme, myUri, &ActMan_Uri::scheme);
}
std::string ActMan_Action::authority() const
{
  return cached(myAuthority, myUri, &ActMan_Uri::authority);
}
std::string ActMan_Action::path() const
{
  return cached(myPath, myUri, &ActMan_Uri::path);
}
std::string ActMan_Action::query() const
{
  return cached(myQuery, myUri, &ActMan_Uri::query);
}
std::string ActMan_Action::fragment() const
{
  return cached(myFragment, myUri, &ActMan_Uri::fragment);
}
int ActMan_Action::schemeId() const
{
  return ActMan_Uri::schemeId(scheme());
}

std::string ActMan_Action::type() const
{
  if (myTypeText.empty())
    myTypeText = myType >= 0 && myType < smy_typeCount ? smy_types[myType] : smy_types[Undefined];
  return myTypeText;
}

int ActMan_Action::typeId() const
{
  return typeId(type());
}

int ActMan_Action::typeId(const std::string& word)
{
  for (int id = 0; id < smy_typeCount; ++id)
    if (word == smy_types[id])
      return id;
  throw Error() << "Invalid type '" << word << "' specified";
}

void ActMan_Action::__setType(int type)
{
  myTypeText.clear();
  myType = type >= 0 && type < smy_typeCount ? type : Undefined;
}

void ActMan_Action::__setType(const std::string& word)
{
  myTypeText.clear();
  myType = Undefined;
  myType = typeId(word);
}

void ActMan_Action::__setUri(const std::string& uri)
{
  clearCaches();
  myUri.clear();
  ActMan_Uri::scheme(uri);
  ActMan_Uri::authority(uri);
  myUri = uri;
}

void ActMan_Action::clearCaches() const
{
  myScheme.clear();
  myAuthority.clear();
  myPath.clear();
  myQuery.clear();
  myFragment.clear();
  myTypeText.clear();
}

QDomElement ActMan_Action::toDomElement(QDomDocument& document) const
{
  QDomElement element = document.createElement(smy_xmlActionTag);
  const std::pair<const char*, std::string> children[] = {{smy_xmlTypeTag, type()},           {smy_xmlSchemeTag, scheme()},
                                                          {smy_xmlAuthorityTag, authority()}, {smy_xmlPathTag, path()},
                                                          {smy_xmlQueryTag, query()},         {smy_xmlFragmentTag, fragment()}};
  for (const auto& [tag, text] : children) {
    QDomElement child = document.createElement(tag);
    if (!text.empty())
      child.appendChild(document.createTextNode(toQt(text)));
    element.appendChild(child);
  }
  return element;
}

void ActMan_Action::fromDomElement(const QDomDocument&, const QDomElement& element)
{
  if (element.tagName() != smy_xmlActionTag)
    throw Error() << "Illegal tag name in XML element 'action'";

  // The first child and its next five siblings, in order; a node that is not
  // an element counts as missing.
  static const char* const tags[6] = {smy_xmlTypeTag, smy_xmlSchemeTag, smy_xmlAuthorityTag,
                                      smy_xmlPathTag, smy_xmlQueryTag,  smy_xmlFragmentTag};
  static const char* const missing[6] = {"Invalid action type in XML", "Invalid action Scheme in XML", "Invalid action Authority in XML",
                                         "Invalid action Path in XML", "Invalid action Query in XML",  "Invalid action Fragment  in XML"};
  QDomElement children[6];
  QDomNode node = element.firstChild();
  for (int i = 0; i < 6; ++i) {
    children[i] = node.toElement();
    if (children[i].isNull())
      throw Error() << missing[i];
    node = node.nextSibling();
  }
  for (int i = 0; i < 6; ++i)
    if (children[i].tagName() != tags[i])
      throw Error() << "Illegal tag name in XML element '" << fromQt(children[i].tagName()) << "', expected '" << tags[i] << "'";

  std::string texts[6];
  static const char* const noText[3] = {"Invalid action Type in XML", "Invalid action Scheme in XML", "Invalid action Authority in XML"};
  for (int i = 0; i < 6; ++i) {
    const QDomNode first = children[i].firstChild();
    if (!first.isText()) {
      if (i < 3)
        throw Error() << noText[i];
      continue;
    }
    texts[i] = fromQt(first.toText().data());
  }

  __setType(texts[0]);
  checkParts(texts[2], texts[3], texts[4], texts[5]);
  __setUri(ActMan_Uri::toUri(ActMan_Uri::schemeId(texts[1]), texts[2], texts[3], texts[4], texts[5]));
}

ActMan_Action& operator<<(ActMan_Action& action, const std::string& segment)
{
  std::string uri = action.uri();
  action.__setUri(ActMan_Uri::appendPath(uri, segment));
  return action;
}

ActMan_Action& operator<<(ActMan_Action& action, const char* segment)
{
  return segment ? action << std::string(segment) : action;
}
