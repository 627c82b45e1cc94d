/*
 * Registers a page resource for its lifetime and sends each request to the virtual operation that
 * the URI's fragment names. A derived class overrides just the operations it has pages for; the
 * others answer a null page, apart from the tip, which is built from the path, and the web-site
 * report, which falls back on the default page. Requests normally arrive from the page manager,
 * which has already chosen the resource by name.
 */
#include "HtmlMan_Resource.h"

#include "ActMan_Uri.h"
#include "HtmlMan_Manager.h"
#include "__mlException.h"

#include <algorithm>

HtmlMan_Resource::HtmlMan_Resource(const std::string& name) : myName(name)
{
  // Enrolment reads name(), so myName must be set before this call; the initializer list sees to
  // that.
  HtmlMan_Manager::enrol(this);
}

HtmlMan_Resource::~HtmlMan_Resource()
{
  HtmlMan_Manager::withdraw(this);
}

QString HtmlMan_Resource::queryPage(const std::string& uri) const
{
  // Stays -1 when the lookup throws, which leads to the default branch. Just the logger error is
  // caught here; other exceptions reach the caller.
  int id = -1;
  try {
    id = ActMan_Uri::fragmentId(ActMan_Uri::fragment(uri));
  } catch (const ML::__mlException<ML::__mlError>&) {
    // no fragment, or a word that names no page: the default page
  }
  switch (id) {
  case ActMan_Uri::fragment_data:
    return __data(uri);
  case ActMan_Uri::fragment_results:
    return __results(uri);
  case ActMan_Uri::fragment_summary:
    return __summary(uri);
  case ActMan_Uri::fragment_tip:
    return __tip(uri);
  case ActMan_Uri::fragment_iacsReport:
    return __iacsReport(uri);
  case ActMan_Uri::fragment_webSiteReport:
    return __webSiteReport(uri);
  case ActMan_Uri::fragment_compactReport:
    return __compactReport(uri);
  case ActMan_Uri::fragment_url:
    return __url(uri);
  default:
    return __default(uri);
  }
}

QString HtmlMan_Resource::__default(const std::string&) const
{
  return QString();
}
QString HtmlMan_Resource::__data(const std::string&) const
{
  return QString();
}
QString HtmlMan_Resource::__results(const std::string&) const
{
  return QString();
}
QString HtmlMan_Resource::__summary(const std::string&) const
{
  return QString();
}
QString HtmlMan_Resource::__iacsReport(const std::string&) const
{
  return QString();
}
// Calls the virtual __default, so a resource that overrides only that one serves its own page for
// "#WebSiteReport" as well.
QString HtmlMan_Resource::__webSiteReport(const std::string& uri) const
{
  return __default(uri);
}
QString HtmlMan_Resource::__compactReport(const std::string&) const
{
  return QString();
}
QString HtmlMan_Resource::__url(const std::string&) const
{
  return QString();
}

// Uses the path alone; authority, query and fragment do not show. The object need not exist, as
// the model is not consulted.
QString HtmlMan_Resource::__tip(const std::string& uri) const
{
  std::string scheme, authority, path, query, fragment;
  ActMan_Uri::components(uri, scheme, authority, path, query, fragment);
  std::vector<std::string> segments = ActMan_Uri::pathVector(path);
  if (segments.empty())
    return QString();
  // "SM_Tech_Panel/12" reads "Panel 12"; a fixed page name stands as it is.
  const std::string prefix = "SM_Tech_";
  // The size test leaves a segment that is nothing but the prefix as it stands, instead of making
  // it empty.
  if (segments[0].rfind(prefix, 0) == 0 && segments[0].size() > prefix.size())
    segments[0].erase(0, prefix.size());
  // Keeps the name and the id and drops deeper segments. Taking the minimum matters for a path of
  // one segment, which resize(2) would lengthen by an empty one.
  segments.resize(std::min<std::size_t>(segments.size(), 2));
  const QString description = QString::fromLatin1(ActMan_Uri::toPath(segments).c_str()).replace('/', ' ');
  // Escaping comes last, on the joined text: "A<B>/1" becomes "A<B> 1" and then "A&lt;B&gt; 1"
  // inside the bold tags.
  return "<B>" + description.toHtmlEscaped() + "</B>";
}
