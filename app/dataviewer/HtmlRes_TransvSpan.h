#pragma once
// The pages of a span of a transverse stiffener (the part over one plate
// panel): its geometry and links (Data); its check table, or its yielding and
// buckling values for one load case or loading condition (Results); the short
// form of the summary frame; the sketch's hover tip; its rows of the report's
// table of transverse stiffeners.
#include "HtmlMan_Resource.h"

class SM_Tech_TransvSpan;

class HtmlRes_TransvSpan : public HtmlMan_Resource
{
public:
  explicit HtmlRes_TransvSpan(const std::string& name) : HtmlMan_Resource(name) {}

  QString __default(const std::string& uri) const override;
  QString __data(const std::string& uri) const override;
  QString __results(const std::string& uri) const override;
  QString __summary(const std::string& uri) const override;
  QString __tip(const std::string& uri) const override;
  QString __iacsReport(const std::string& uri) const override;
  QString __compactReport(const std::string& uri) const override;
  QString __url(const std::string& uri) const override;

private:
  // Each is null for a span without stiffener.
  static QString transvSpanResults(const SM_Tech_TransvSpan& span);
  // Also null when the reference names neither exactly one load case nor
  // exactly one loading condition.
  static QString transvSpanLoadResults(const SM_Tech_TransvSpan& span, const std::string& reference);
  static QString transvSpanData(const SM_Tech_TransvSpan& span);
  static QString transvSpanSummary(const SM_Tech_TransvSpan& span);
  // Also null when the span has no results (a warning is logged).
  static QString transvSpanCompactRow(const SM_Tech_TransvSpan& span);
};
