#pragma once
// The block of links of a results page, one per load case and one per loading
// condition, each reopening the same page for that case. Made as a local
// resource named "__TAG_lcalco__" inside the page that embeds it.
#include "HtmlMan_Resource.h"

class HtmlRes_LcaLco : public HtmlMan_Resource
{
public:
  explicit HtmlRes_LcaLco(const std::string& name) : HtmlMan_Resource(name) {}

  QString __default(const std::string& uri) const override;
  QString __data(const std::string& uri) const override { return __default(uri); }
  QString __results(const std::string& uri) const override { return __default(uri); }
  QString __summary(const std::string& uri) const override { return __default(uri); }
  QString __tip(const std::string&) const override { return QString(); }
};
