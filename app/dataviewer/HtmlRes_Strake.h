#pragma once
// The pages of a strake: its input (Data), what the rule calculation stored
// for it (Results, or the yielding checks of one load case or loading
// condition when the query names one), the short form of the summary frame,
// the sketch's tips in its colour views, and its rows in the report and the
// IACS text table.
#include "HtmlMan_Resource.h"

class SM_Tech_Strake;

class HtmlRes_Strake : public HtmlMan_Resource
{
public:
  explicit HtmlRes_Strake(const std::string& name) : HtmlMan_Resource(name) {}

  QString __default(const std::string& uri) const override;
  QString __data(const std::string& uri) const override;
  QString __results(const std::string& uri) const override;
  QString __summary(const std::string& uri) const override;
  QString __tip(const std::string& uri) const override;
  QString __iacsReport(const std::string& uri) const override;
  QString __compactReport(const std::string& uri) const override;
  QString __url(const std::string& uri) const override;

  static QString strakeData(const SM_Tech_Strake& strake);
  static QString strakeSummary(const SM_Tech_Strake& strake);
  static QString strakeResults(const SM_Tech_Strake& strake);
  // Null when the strake is null or the reference names neither exactly one
  // load case nor exactly one loading condition.
  static QString strakeLoadResults(const SM_Tech_Strake* strake, const std::string& reference);
  // Null when the strake has no results (a warning says why).
  static QString strakeCompactRow(const SM_Tech_Strake& strake);
  static QString strakeIacsRow(const SM_Tech_Strake& strake);
};
