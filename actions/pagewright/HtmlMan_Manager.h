#pragma once
// The page manager: serves HTML pages by action URI. Page resources register
// under a name while they exist; a URI is answered by the resource named by
// the first segment of its path (an object's class name, or the fixed name of
// a list or special page), whose page operation the fragment chooses.
//
// User-interface thread only.

#include <QString>
#include <map>
#include <string>
#include <vector>

class HtmlMan_Resource;

class HtmlMan_Manager
{
public:
  // The instance, made on the first call.
  static HtmlMan_Manager* self();
  // Deletes the instance; resources still alive are no longer found.
  static void release();

  // The page for the URI from the resource its path names; a null text when
  // no resource bears that name. A URI without a path fails with the logger
  // error of ActMan_Uri::path.
  QString queryPage(const std::string& uri) const;

  // A whole HTML page for a failure: arg 1 the URI or its path, arg 2 the
  // message.
  static const QString smy_qsErrorPage;

  // The newest living resource of that name, or null.
  HtmlMan_Resource* resource(const std::string& name) const;

private:
  friend class HtmlMan_Resource;

  HtmlMan_Manager() = default;
  HtmlMan_Manager(const HtmlMan_Manager&) = delete;
  HtmlMan_Manager& operator=(const HtmlMan_Manager&) = delete;

  // Called by the resources themselves. Several resources may share a name
  // (a page header made inside another page's operation): the newest answers.
  static void enrol(HtmlMan_Resource* resource);
  static void withdraw(HtmlMan_Resource* resource);

  std::map<std::string, std::vector<HtmlMan_Resource*>> myResources;

  static HtmlMan_Manager* smy_instance;
};
