#pragma once
// Base of the page resources. A resource is found by the page manager under
// its name from its construction to its destruction. Its page operations take
// the full URI and return the page; queryPage calls the one that the URI's
// fragment word names, and __default for no fragment or another word.

#include <QString>
#include <string>

class HtmlMan_Resource
{
public:
  explicit HtmlMan_Resource(const std::string& name);
  virtual ~HtmlMan_Resource();
  HtmlMan_Resource(const HtmlMan_Resource&) = delete;
  HtmlMan_Resource& operator=(const HtmlMan_Resource&) = delete;

  const std::string& name() const { return myName; }

  // "Data" __data, "Results" __results, "Summary" __summary, "Tip" __tip,
  // "IacsReport" __iacsReport, "WebSiteReport" __webSiteReport,
  // "CompactReport" __compactReport, "Url" __url; else __default.
  virtual QString queryPage(const std::string& uri) const;

  // The base operations answer a null page, except:
  virtual QString __default(const std::string& uri) const;
  virtual QString __data(const std::string& uri) const;
  virtual QString __results(const std::string& uri) const;
  virtual QString __summary(const std::string& uri) const;
  // A short HTML description of the object the path names ("<B>Panel 12</B>").
  virtual QString __tip(const std::string& uri) const;
  virtual QString __iacsReport(const std::string& uri) const;
  // The page a web-page report writes for the URI: the resource's default page.
  virtual QString __webSiteReport(const std::string& uri) const;
  virtual QString __compactReport(const std::string& uri) const;
  virtual QString __url(const std::string& uri) const;

private:
  std::string myName;
};
