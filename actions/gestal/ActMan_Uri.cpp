/*
 * Builds action addresses from their parts, takes them apart again and finds the objects they
 * name. Splitting works from left to right: authority relies on scheme, path on both, and query
 * and fragment first require a path. Each of these throws when its part is absent; components
 * turns such failures into empty strings, and the chain operations use it to split, extend and
 * rebuild a URI. No state is kept between calls. Escaping is left to the caller, as neither toUri
 * nor queryVector adds or removes escapes.
 */
#include "ActMan_Uri.h"

#include "SM.h"
#include "SM_Tech_Object.h"
#include "__mlException.h"

#include <QObject>
#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <typeinfo>

namespace {
using Error = ML::__mlException<ML::__mlError>;

// The demangled run-time type name, with everything up to and including the
// last blank removed ("class SM_Tech_Panel" and "SM_Tech_Panel" both give
// SM_Tech_Panel).
std::string className(const std::type_info& type)
{
  int status = 0;
  // The demangler returns a malloc buffer, hence std::free as the deleter. If demangling fails,
  // the raw type name is used instead.
  std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
  std::string name = status == 0 && demangled ? demangled.get() : type.name();
  const std::size_t blank = name.rfind(' ');
  return blank == std::string::npos ? name : name.substr(blank + 1);
}

// Characters outside Latin-1 do not survive this conversion, so an object name that has to be
// found again through a path must keep to Latin-1.
std::string latin1(const QString& text)
{
  return text.toLatin1().toStdString();
}

// Replaces every occurrence of `from` by `to`, scanning left to right once.
void replaceAll(std::string& s, const std::string& from, const std::string& to)
{
  // The search resumes behind the inserted text, so a replacement that contains the searched text
  // is not replaced again. The searched text must not be empty, or the loop would not end.
  for (std::size_t pos = s.find(from); pos != std::string::npos; pos = s.find(from, pos + to.size()))
    s.replace(pos, from.size(), to);
}

// Exact, case-sensitive lookup whose result is the index in the table; schemeId and fragmentId
// turn the -1 into an exception.
int wordId(const char* const* words, int count, const std::string& word)
{
  for (int id = 0; id < count; ++id)
    if (word == words[id])
      return id;
  return -1;
}

// The "/" that ends the type segment of the pair at startPos.
std::size_t typeEnd(const std::string& path, unsigned startPos)
{
  // Tested first because substr in the message below would throw std::out_of_range for such a
  // position, which components and other handlers of Error do not catch.
  if (startPos > path.size())
    throw Error() << "Cannot find object type in string '" << path << "' (startPos=" << static_cast<unsigned long>(startPos)
                  << " out of range)";
  const std::size_t slash = path.find('/', startPos);
  if (slash == std::string::npos)
    throw Error() << "Cannot find object type in string '" << path.substr(startPos) << "'";
  return slash;
}

// A whole unsigned decimal number that fits an id, else false.
bool parseId(const std::string& text, SM_Id& id)
{
  // At most ten digits keeps std::stoull from overflowing. The limit below then decides:
  // 4294967295 is accepted and 4294967296 is not. The id is left untouched when the result is
  // false.
  if (text.empty() || text.size() > 10 || text.find_first_not_of("0123456789") != std::string::npos)
    return false;
  const unsigned long long value = std::stoull(text);
  if (value > 0xFFFFFFFFull)
    return false;
  id = static_cast<SM_Id>(value);
  return true;
}

// One row of the table that is read in both directions: escapeArg looks up the plain character,
// unescapeArg and escapeAt the escaped text.
struct Escape
{
  char plain;
  const char* escaped;
};
// "&" comes first: escaping it before the others keeps their escapes intact.
constexpr Escape theEscapes[] = {{'&', "&amp;"}, {'=', "&eq;"}, {';', "&sc;"}, {'#', "&hs;"}};
} // namespace

// --- Composing -------------------------------------------------------------

std::string ActMan_Uri::toUri(int schemeId, const std::string& authority, const std::string& path, const std::string& query,
                              const std::string& fragment)
{
  // The id indexes smy_schemes below, so it has to be checked first.
  if (schemeId < 0 || schemeId >= smy_schemeCount)
    throw Error() << "Invalid scheme specified (" << schemeId << ")";
  std::string uri = smy_schemes[schemeId];
  uri += "//";
  uri += authority;
  // Empty parts leave no mark in the URI. A query or fragment can be split off again only if the
  // path is not empty, since authority reads up to the next "/".
  appendPath(uri, path);
  appendQuery(uri, query);
  appendFragment(uri, fragment);
  return uri;
}

std::string ActMan_Uri::toUri(int schemeId, const QObject& sender, const std::string& path, const std::string& query,
                              const std::string& fragment)
{
  return toUri(schemeId, toAuthority(sender), path, query, fragment);
}

std::string ActMan_Uri::toAuthority(const QObject& object)
{
  // typeid on a reference yields the class of the actual object, so a derived window gives its own
  // name even without a meta-object of its own.
  return className(typeid(object));
}
std::string ActMan_Uri::toQObjectTypeArg(const QObject& object)
{
  return className(typeid(object));
}
std::string ActMan_Uri::toTechTypeArg(const SM_Tech_Object& object)
{
  return className(typeid(object));
}

std::string ActMan_Uri::toAuthority(const QObject* object)
{
  if (!object)
    throw Error() << "Null object found in ActMan_Uri::toAuthority";
  return toAuthority(*object);
}

std::string ActMan_Uri::toTechTypeArg(const SM_Tech_Object* object)
{
  if (!object)
    throw Error() << "Null object found in ActMan_Uri::toTechTypeArg";
  return toTechTypeArg(*object);
}

std::string ActMan_Uri::toTechIdArg(const SM_Tech_Object& object)
{
  return std::to_string(object.Id());
}
std::string ActMan_Uri::toQObjectNameArg(const QObject& object)
{
  return latin1(object.objectName());
}

std::string ActMan_Uri::toPath(const SM_Tech_Object& object)
{
  return toTechTypeArg(object) + "/" + toTechIdArg(object);
}
std::string ActMan_Uri::toPath(const QObject& object)
{
  // The name should hold no "/", because qObjectName reads only up to the next one.
  return toQObjectTypeArg(object) + "/" + toQObjectNameArg(object);
}

// Empty elements leave doubled slashes, which pathVector skips: {"A", "", "B"} gives "A//B" and
// comes back as A and B.
std::string ActMan_Uri::toPath(const std::vector<std::string>& segments)
{
  std::string path;
  for (std::size_t i = 0; i < segments.size(); ++i) {
    if (i > 0)
      path += '/';
    path += segments[i];
  }
  return path;
}

std::string& ActMan_Uri::appendPath(std::string& s, const std::string& text)
{
  if (!text.empty())
    s.append("/").append(text);
  return s;
}

std::string& ActMan_Uri::appendQuery(std::string& s, const std::string& text)
{
  if (!text.empty())
    s.append("?").append(text);
  return s;
}

std::string& ActMan_Uri::appendFragment(std::string& s, const std::string& text)
{
  if (!text.empty())
    s.append("#").append(text);
  return s;
}

namespace {
enum class Part { Path, Query, Fragment };

std::string& chain(std::string& uri, const std::string& text, Part part)
{
  if (text.empty())
    return uri;
  std::string scheme, authority, path, query, fragment;
  ActMan_Uri::components(uri, scheme, authority, path, query, fragment);
  std::string& target = part == Part::Path ? path : part == Part::Query ? query : fragment;
  if (!target.empty())
    target += part == Part::Path ? "/" : ";";
  target += text;
  // An unknown scheme arrives here as an empty string and makes schemeId throw; the URI is
  // assigned only after the rebuild succeeds, so it then keeps its old value.
  uri = ActMan_Uri::toUri(ActMan_Uri::schemeId(scheme), authority, path, query, fragment);
  return uri;
}
} // namespace

std::string& ActMan_Uri::chainPath(std::string& uri, const std::string& text)
{
  return chain(uri, text, Part::Path);
}
std::string& ActMan_Uri::chainQuery(std::string& uri, const std::string& text)
{
  return chain(uri, text, Part::Query);
}
std::string& ActMan_Uri::chainFragment(std::string& uri, const std::string& text)
{
  return chain(uri, text, Part::Fragment);
}

// --- Splitting -------------------------------------------------------------

std::string ActMan_Uri::scheme(const std::string& uri)
{
  // The table words include the colon, and so does the result: "select:", not "select". schemeId
  // expects the same form.
  for (const char* word : smy_schemes)
    if (uri.compare(0, std::char_traits<char>::length(word), word) == 0)
      return word;
  throw Error() << "Invalid scheme specified in '" << uri << "'";
}

int ActMan_Uri::schemeId(const std::string& word)
{
  const int id = wordId(smy_schemes, smy_schemeCount, word);
  if (id < 0)
    throw Error() << "Cannot find scheme Id for '" << word << "'";
  return id;
}

std::string ActMan_Uri::authority(const std::string& uri)
{
  // The "//" after the scheme is skipped, not tested.
  const std::size_t start = scheme(uri).size() + 2;
  if (start >= uri.size())
    throw Error() << "Cannot find authority in string '" << uri << "'";
  const std::size_t end = uri.find('/', start);
  return uri.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

std::string ActMan_Uri::path(const std::string& uri)
{
  const std::size_t start = scheme(uri).size() + authority(uri).size() + 3;
  if (start >= uri.size())
    throw Error() << "Cannot find path in string '" << uri << "'";
  const std::size_t end = uri.find_first_of("?#", start);
  return uri.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

std::string ActMan_Uri::query(const std::string& uri)
{
  // Called only for its exception: a URI without a path has no query either.
  path(uri);
  const std::size_t mark = uri.find('?');
  // A "?" that is the last character counts as no query.
  if (mark == std::string::npos || mark + 1 == uri.size())
    throw Error() << "Cannot find query in string '" << uri << "'";
  const std::size_t end = uri.find('#', mark + 1);
  return uri.substr(mark + 1, end == std::string::npos ? std::string::npos : end - mark - 1);
}

std::string ActMan_Uri::fragment(const std::string& uri)
{
  path(uri);
  const std::size_t mark = uri.find('#');
  if (mark == std::string::npos || mark + 1 == uri.size())
    throw Error() << "Cannot find framgment in string '" << uri << "'";
  return uri.substr(mark + 1);
}

// Gives the fragment_e value of a word, so "Summary" yields 2.
int ActMan_Uri::fragmentId(const std::string& word)
{
  const int id = wordId(smy_fragments, smy_fragmentCount, word);
  if (id < 0)
    throw Error() << "Cannot find Fragment Id for '" << word << "'";
  return id;
}

void ActMan_Uri::components(const std::string& uri, std::string& scheme, std::string& authority, std::string& path, std::string& query,
                            std::string& fragment)
{
  // Only Error is turned into an empty part; other exceptions pass through.
  const auto part = [&uri](std::string (*operation)(const std::string&)) -> std::string {
    try {
      return operation(uri);
    } catch (const Error&) {
      return {};
    }
  };
  // The parameters hide the member functions of the same name, hence the qualified names. The URI
  // must not be one of the output strings, as every part is read from it after earlier ones were
  // assigned.
  scheme = part(&ActMan_Uri::scheme);
  authority = part(&ActMan_Uri::authority);
  path = part(&ActMan_Uri::path);
  query = part(&ActMan_Uri::query);
  fragment = part(&ActMan_Uri::fragment);
}

std::vector<std::string> ActMan_Uri::pathVector(const std::string& path)
{
  std::vector<std::string> segments;
  std::size_t pos = 0;
  while (pos < path.size()) {
    // Leading, doubled and trailing slashes are skipped, so no segment is empty: "/A//1/" gives A
    // and 1.
    pos = path.find_first_not_of('/', pos);
    if (pos == std::string::npos)
      break;
    const std::size_t end = path.find('/', pos);
    segments.push_back(path.substr(pos, end == std::string::npos ? std::string::npos : end - pos));
    // After the last segment this is npos, which ends the loop.
    pos = end;
  }
  return segments;
}

namespace {
// The length of the escape that starts at pos, 0 when none does.
std::size_t escapeAt(const std::string& text, std::size_t pos)
{
  // No escape is the beginning of another, so at most one can match and the table order does not
  // matter here.
  if (text[pos] == '&')
    for (const Escape& e : theEscapes)
      if (text.compare(pos, std::char_traits<char>::length(e.escaped), e.escaped) == 0)
        return std::char_traits<char>::length(e.escaped);
  return 0;
}

// The ";" that ends the value starting at pos, or npos. The ";" of an escape
// ("&eq;", "&sc;", ...) belongs to the value: a nested item or an escaped
// name is never cut in two.
std::size_t valueEnd(const std::string& query, std::size_t pos)
{
  while (pos < query.size()) {
    // In "a=x&sc;y;b=2" the value starts at 2, the escape at 3 is stepped over as a whole, and the
    // ";" at 8 ends the value "x&sc;y".
    if (const std::size_t escape = escapeAt(query, pos))
      pos += escape;
    else if (query[pos] == ';')
      return pos;
    else
      ++pos;
  }
  return std::string::npos;
}
} // namespace

ActMan_Uri::QueryVector ActMan_Uri::queryVector(const std::string& query)
{
  // One separator for the whole query: "=" when it holds one anywhere, else
  // the nested form.
  const std::string separator = query.find('=') != std::string::npos ? "=" : "&eq;";
  QueryVector items;
  std::size_t pos = 0;
  while (pos < query.size()) {
    // Values keep their escapes. "arg=lco&eq;X;b=2" gives (arg, "lco&eq;X") and (b, "2"); passing
    // the first value in again finds no "=" and splits it at "&eq;" into (lco, "X"). A rest
    // without a separator is dropped.
    const std::size_t split = query.find(separator, pos);
    if (split == std::string::npos)
      break;
    const std::size_t valueStart = split + separator.size();
    const std::size_t end = valueEnd(query, valueStart);
    items.emplace_back(query.substr(pos, split - pos),
                       query.substr(valueStart, end == std::string::npos ? std::string::npos : end - valueStart));
    if (end == std::string::npos)
      break;
    pos = end + 1;
  }
  return items;
}

// The first of several equal keys wins. An absent key and an empty value both give an empty
// string, and the value is returned still escaped.
std::string ActMan_Uri::findQueryValue(const QueryVector& items, const std::string& key)
{
  for (const QueryItem& item : items)
    if (item.first == key)
      return item.second;
  return {};
}

// --- Resolving -------------------------------------------------------------

std::string ActMan_Uri::techType(const std::string& path, unsigned startPos)
{
  // startPos counts characters, not segments: in "A/1/B/2" the second pair starts at 4.
  return path.substr(startPos, typeEnd(path, startPos) - startPos);
}

std::string ActMan_Uri::techId(const std::string& path, unsigned startPos)
{
  // A path that ends right after the type's "/" gives an empty id, which findTechObject treats as
  // naming no object.
  const std::size_t start = typeEnd(path, startPos) + 1;
  const std::size_t end = path.find('/', start);
  return path.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

// Null stands for a pair that names no object; a path with no "/" after the type still throws,
// through techType.
SM_Tech_Object* ActMan_Uri::findTechObject(const std::string& path, unsigned startPos)
{
  const std::string type = techType(path, startPos);
  // The lookup takes the class name with "class " in front, the prefix that className strips when
  // a path is built.
  SM_Id id = 0;
  // An id segment that is not a decimal id names no object.
  return parseId(techId(path, startPos), id) ? SM::genericFindObject(("class " + type).c_str(), id) : nullptr;
}

SM_Tech_Object* ActMan_Uri::techObject(const std::string& path, unsigned startPos)
{
  SM_Tech_Object* object = findTechObject(path, startPos);
  if (!object)
    throw Error() << "Cannot find any tech object as indicated in string '" << path
                  << "' (startPos=" << static_cast<unsigned long>(startPos) << " out of range)";
  return object;
}

std::string ActMan_Uri::qObjectType(const std::string& path, unsigned startPos)
{
  return techType(path, startPos);
}
std::string ActMan_Uri::qObjectName(const std::string& path, unsigned startPos)
{
  return techId(path, startPos);
}

QObject* ActMan_Uri::qObject(const std::string& path, const QObject* root, unsigned startPos)
{
  if (!root)
    throw Error() << "Cannot find QObject in string '" << path << "' (invalid root object)";
  const std::string type = qObjectType(path, startPos);
  const QString name = QString::fromLatin1(qObjectName(path, startPos).c_str());

  // Descendants at any depth of that class (by the meta-object's inheritance,
  // or by run-time class name for a class without its own meta-object) whose
  // name is exactly the name.
  QObject* found = nullptr;
  // The name is left out of the search and compared in the loop, because findChildren takes a null
  // name to mean any name. An empty name thus matches only objects that have none.
  for (QObject* candidate : root->findChildren<QObject*>(QString(), Qt::FindChildrenRecursively)) {
    if (candidate->objectName() != name || !(candidate->inherits(type.c_str()) || toQObjectTypeArg(*candidate) == type))
      continue;
    // The scan goes on after a match so that an ambiguous path fails instead of picking whichever
    // object comes first.
    if (found)
      throw Error() << "Cannot find QObject in string '" << path << "' (more than one object)";
    found = candidate;
  }
  if (!found)
    throw Error() << "Cannot find QObject in string '" << path << "' (no object)";
  return found;
}

// --- File names ------------------------------------------------------------

std::string ActMan_Uri::toUrl(const std::string& uri, const std::string& prefix)
{
  std::string name;
  // path is called directly, so a URI without one throws, while a missing query or fragment is
  // just left out. Scheme and authority do not enter the name: URIs that differ only there share a
  // file name.
  appendPath(name, path(uri));
  std::string ignored, query, fragment;
  components(uri, ignored, ignored, ignored, query, fragment);
  appendQuery(name, query);
  appendFragment(name, fragment);
  replaceAll(name, " ", "_");
  replaceAll(name, "/", ".");
  replaceAll(name, "?", ".qu.");
  replaceAll(name, "#", ".fr.");
  return prefix + name + ".html";
}

std::string ActMan_Uri::toFileName(const std::string& uri)
{
  return toUrl(uri, std::string());
}

std::string ActMan_Uri::toFragmentData()
{
  // These accessors index the table with fragment_e, so the enum and smy_fragments must keep the
  // same order.
  return smy_fragments[fragment_data];
}
std::string ActMan_Uri::toFragmentResults()
{
  return smy_fragments[fragment_results];
}
std::string ActMan_Uri::toFragmentSummary()
{
  return smy_fragments[fragment_summary];
}
std::string ActMan_Uri::toFragmentTip()
{
  return smy_fragments[fragment_tip];
}
std::string ActMan_Uri::toFragmentIacsReport()
{
  return smy_fragments[fragment_iacsReport];
}
std::string ActMan_Uri::toFragmentCompactReport()
{
  return smy_fragments[fragment_compactReport];
}
std::string ActMan_Uri::toFragmentUrl()
{
  return smy_fragments[fragment_url];
}
std::string ActMan_Uri::toFragmentForceKeep()
{
  return smy_fragments[fragment_forceKeep];
}
std::string ActMan_Uri::toFragmentForceRemove()
{
  return smy_fragments[fragment_forceRemove];
}

// --- Escapes of free texts in a query --------------------------------------

std::string ActMan_Uri::escapeArg(const std::string& text)
{
  std::string escaped;
  escaped.reserve(text.size());
  // Each input character is looked at once, so the "&" of an inserted escape is not escaped again:
  // "a&b=c" becomes "a&amp;b&eq;c".
  for (const char c : text) {
    const Escape* escape = nullptr;
    for (const Escape& e : theEscapes)
      if (e.plain == c)
        escape = &e;
    if (escape)
      escaped += escape->escaped;
    else
      escaped += c;
  }
  return escaped;
}

std::string ActMan_Uri::unescapeArg(const std::string& text)
{
  std::string plain;
  plain.reserve(text.size());
  for (std::size_t pos = 0; pos < text.size();) {
    const std::size_t escape = escapeAt(text, pos);
    if (escape == 0) {
      plain += text[pos++];
      continue;
    }
    // Three of the escapes have the same length, so the text has to be compared again to find the
    // plain character.
    for (const Escape& e : theEscapes)
      if (text.compare(pos, escape, e.escaped) == 0)
        plain += e.plain;
    // Stepping over the whole escape keeps the result from being decoded twice: "&amp;eq;" gives
    // "&eq;", not "=".
    pos += escape;
  }
  return plain;
}
