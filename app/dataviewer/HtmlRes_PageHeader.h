#pragma once
// The band at the top of the data, results and list pages (logo, ship's
// name, today's date and the links to the section-wide pages), and the same
// band without links for the report. Made as a local resource inside a page
// operation and asked through its own queryPage.
#include "HtmlMan_Resource.h"

class HtmlRes_PageHeader : public HtmlMan_Resource
{
public:
  explicit HtmlRes_PageHeader(const std::string& name) : HtmlMan_Resource(name) {}

  QString __default(const std::string& uri) const override;
  QString __data(const std::string& uri) const override { return __default(uri); }
  QString __results(const std::string& uri) const override { return __default(uri); }
  QString __compactReport(const std::string& uri) const override;
  QString __tip(const std::string&) const override { return QString(); }
};

// The first page of the HTML report: title block, ship's name and date, an
// empty revision table.
class HtmlRes_CoverPage : public HtmlMan_Resource
{
public:
  explicit HtmlRes_CoverPage(const std::string& name) : HtmlMan_Resource(name) {}

  QString __default(const std::string& uri) const override;
  QString __data(const std::string& uri) const override;
  QString __results(const std::string& uri) const override { return __data(uri); }
  QString __summary(const std::string& uri) const override { return __data(uri); }
  QString __compactReport(const std::string& uri) const override;
  QString __tip(const std::string&) const override { return QString(); }
};

// Today's date as the pages write it ("Sat May 20 1995").
QString HtmlRes_today();
