/*
 * Keeps a table from names to the living page resources and passes a page request to the newest
 * resource of the name that starts the URI's path. Resources enter the table from their
 * constructor and leave it from their destructor; the table holds plain pointers and owns none of
 * them. The single instance is made on demand and can be released while resources are still alive.
 */
#include "HtmlMan_Manager.h"

#include "ActMan_Uri.h"
#include "HtmlMan_Resource.h"

#include <algorithm>

HtmlMan_Manager* HtmlMan_Manager::smy_instance = nullptr;

// Give both arguments in one arg(uri, message) call: Qt then fills both places in a single pass,
// so a "%2" inside the URI is not taken for the place of the message.
const QString HtmlMan_Manager::smy_qsErrorPage =
    QStringLiteral("<!DOCTYPE HTML PUBLIC '-//W3C//DTD HTML 4.0 Transitional//EN'>\n"
                   "<HTML><HEAD><META HTTP-EQUIV='CONTENT-TYPE' CONTENT='text/html; charset=windows-1252'><TITLE></TITLE></HEAD>\n"
                   "<BODY LANG='en-US' DIR='LTR'>\n"
                   "<P STYLE='margin-bottom: 0in'><FONT COLOR='#198a8a'><FONT FACE='Tahoma, sans-serif'><FONT SIZE=6>Page not available"
                   "</FONT></FONT></FONT></P>\n"
                   "<P><BR></P>\n"
                   "<P><FONT FACE='Tahoma, sans-serif'><FONT SIZE=3><B>%1</B></FONT></FONT></P>\n"
                   "<P><FONT FACE='Tahoma, sans-serif'><FONT SIZE=3 COLOR='#cc0000'>%2</FONT></FONT></P>\n"
                   "</BODY></HTML>\n");

HtmlMan_Manager* HtmlMan_Manager::self()
{
  if (!smy_instance)
    smy_instance = new HtmlMan_Manager;
  return smy_instance;
}

void HtmlMan_Manager::release()
{
  delete smy_instance;
  smy_instance = nullptr;
}

QString HtmlMan_Manager::queryPage(const std::string& uri) const
{
  const std::vector<std::string> segments = ActMan_Uri::pathVector(ActMan_Uri::path(uri));
  const HtmlMan_Resource* answering = segments.empty() ? nullptr : resource(segments.front());
  return answering ? answering->queryPage(uri) : QString();
}

HtmlMan_Resource* HtmlMan_Manager::resource(const std::string& name) const
{
  const auto found = myResources.find(name);
  return found == myResources.end() || found->second.empty() ? nullptr : found->second.back();
}

// Going through self() lets a resource be constructed before anyone has asked for the manager.
void HtmlMan_Manager::enrol(HtmlMan_Resource* resource)
{
  self()->myResources[resource->name()].push_back(resource);
}

// Tests the instance directly instead of calling self(), so a resource that outlives the manager
// does not create a new one by its destruction. A new manager may also exist that never knew the
// resource, hence the second return.
void HtmlMan_Manager::withdraw(HtmlMan_Resource* resource)
{
  if (!smy_instance)
    return;
  const auto found = smy_instance->myResources.find(resource->name());
  if (found == smy_instance->myResources.end())
    return;
  // Removes this very resource wherever it stands in the list; the newest of those left answers
  // from then on.
  std::erase(found->second, resource);
  if (found->second.empty())
    smy_instance->myResources.erase(found);
}
