#pragma once
// The address of every action on the bus:
//
//   scheme "//" authority ["/" path] ["?" query] ["#" fragment]
//   select://WSP_MainWindow/SM_Tech_Panel/12#Results
//
// The scheme says what kind of operation is meant, the authority is the class
// name of the object that sent it, the path names model objects (class name
// and id) or Qt objects (class name and object name), the query carries
// parameters as "key=value" items joined by ";" (or "key&eq;value" when the
// item travels inside another query) and the fragment is a presentation hint.
//
// Every operation is static and works on 8-bit standard strings. Failures are
// thrown as ML::__mlException<ML::__mlError> carrying the exact text.
//
// A value that may hold ";", "=", "#" or "&" (file and folder names) is put in
// a query with escapeArg and read back with unescapeArg; see there.

#include <string>
#include <utility>
#include <vector>

class QObject;
class SM_Tech_Object;

class ActMan_Uri
{
public:
  enum scheme_e {
    scheme_add = 0,
    scheme_select = 1,
    scheme_remove = 2,
    scheme_update = 3,
    scheme_ui = 4,
    scheme_history = 5,
    scheme_command = 6
  };
  static constexpr int smy_schemeCount = 7;
  static constexpr const char* smy_schemes[smy_schemeCount] = {"add:", "select:", "remove:", "update:", "ui:", "history:", "command:"};

  enum fragment_e {
    fragment_data = 0,
    fragment_results = 1,
    fragment_summary = 2,
    fragment_tip = 3,
    fragment_iacsReport = 4,
    fragment_compactReport = 5,
    fragment_webSiteReport = 6,
    fragment_url = 7,
    fragment_forceKeep = 8,
    fragment_forceRemove = 9
  };
  static constexpr int smy_fragmentCount = 10;
  static constexpr const char* smy_fragments[smy_fragmentCount] = {"Data",          "Results",       "Summary", "Tip",       "IacsReport",
                                                                   "CompactReport", "WebSiteReport", "Url",     "ForceKeep", "ForceRemove"};

  using QueryItem = std::pair<std::string, std::string>;
  using QueryVector = std::vector<QueryItem>;

  ActMan_Uri() = delete;

  // Composing.
  static std::string toUri(int schemeId, const std::string& authority, const std::string& path, const std::string& query,
                           const std::string& fragment);
  static std::string toUri(int schemeId, const QObject& sender, const std::string& path, const std::string& query,
                           const std::string& fragment);

  // The class name of an object: its run-time type name with everything up to
  // the last blank removed. The three names are one operation.
  static std::string toAuthority(const QObject& object);
  static std::string toQObjectTypeArg(const QObject& object);
  static std::string toTechTypeArg(const SM_Tech_Object& object);
  // The pointer forms fail with "Null object found in ActMan_Uri::<name>".
  static std::string toAuthority(const QObject* object);
  static std::string toTechTypeArg(const SM_Tech_Object* object);

  static std::string toTechIdArg(const SM_Tech_Object& object);
  static std::string toQObjectNameArg(const QObject& object);

  // Class name, "/" and the id (model object) or the object name (Qt object);
  // the vector form joins its elements with "/".
  static std::string toPath(const SM_Tech_Object& object);
  static std::string toPath(const QObject& object);
  static std::string toPath(const std::vector<std::string>& segments);

  // Append "/", "?" or "#" and the text to `s` when the text is not empty.
  static std::string& appendPath(std::string& s, const std::string& text);
  static std::string& appendQuery(std::string& s, const std::string& text);
  static std::string& appendFragment(std::string& s, const std::string& text);

  // Add the text to the URI's path (after "/"), query or fragment (after ";"),
  // rebuilding the URI in place; an empty text leaves it unchanged.
  static std::string& chainPath(std::string& uri, const std::string& text);
  static std::string& chainQuery(std::string& uri, const std::string& text);
  static std::string& chainFragment(std::string& uri, const std::string& text);

  // Splitting.
  static std::string scheme(const std::string& uri);
  static int schemeId(const std::string& word);
  static std::string authority(const std::string& uri);
  static std::string path(const std::string& uri);
  static std::string query(const std::string& uri);
  static std::string fragment(const std::string& uri);
  static int fragmentId(const std::string& word);
  // All five parts at once; a part that cannot be found is empty. Never fails.
  static void components(const std::string& uri, std::string& scheme, std::string& authority, std::string& path, std::string& query,
                         std::string& fragment);
  static std::vector<std::string> pathVector(const std::string& path);
  // The (key, value) items of a query, in order. The separator is "=" when the
  // query holds one anywhere, else "&eq;"; a value runs to the next ";" that
  // is not the end of one of the escapes below, so a nested item
  // ("lco&eq;__lco_FL_H_REF__") or an escaped name stays whole.
  static QueryVector queryVector(const std::string& query);
  static std::string findQueryValue(const QueryVector& items, const std::string& key);

  // Resolving the pair of segments that starts at startPos of a path.
  static std::string techType(const std::string& path, unsigned startPos = 0);
  static std::string techId(const std::string& path, unsigned startPos = 0);
  static SM_Tech_Object* techObject(const std::string& path, unsigned startPos = 0);
  // The same, null where no object of that kind and id is registered.
  static SM_Tech_Object* findTechObject(const std::string& path, unsigned startPos = 0);
  static std::string qObjectType(const std::string& path, unsigned startPos = 0);
  static std::string qObjectName(const std::string& path, unsigned startPos = 0);
  static QObject* qObject(const std::string& path, const QObject* root, unsigned startPos = 0);

  // A file name for the URI: prefix + "/" path ["?" query] ["#" fragment] with
  // " " as "_", "/" as ".", "?" as ".qu." and "#" as ".fr.", + ".html".
  static std::string toUrl(const std::string& uri, const std::string& prefix);
  static std::string toFileName(const std::string& uri);

  static std::string toFragmentData();
  static std::string toFragmentResults();
  static std::string toFragmentSummary();
  static std::string toFragmentTip();
  static std::string toFragmentIacsReport();
  static std::string toFragmentCompactReport();
  static std::string toFragmentUrl();
  static std::string toFragmentForceKeep();
  static std::string toFragmentForceRemove();

  // A free text (a file or folder name) as a query value, and back. The
  // characters that structure a URI are written as escapes in the manner of
  // the nested separator "&eq;": "&" as "&amp;", "=" as "&eq;", ";" as "&sc;",
  // "#" as "&hs;". unescapeArg turns exactly these four back and leaves any
  // other "&" as it stands, so a value written without escapes (an older
  // script) reads back unchanged unless it holds one of the four escapes.
  // Escape a value once, when it is put into a query, and unescape it once,
  // after the query has been split down to that value.
  static std::string escapeArg(const std::string& text);
  static std::string unescapeArg(const std::string& text);
};
