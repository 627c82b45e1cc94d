#pragma once
// The pages of a longitudinal stiffener: its dimensions, material and fatigue
// data (Data); the overview of its checks, or every check value for one load
// case or loading condition (Results); the short form of the summary frame;
// the sketch's hover tip; its rows of the report's stiffener table and its
// line of the IACS text table.
#include "HtmlMan_Resource.h"

class SM_Tech_LongStiffener;

class HtmlRes_LongStiff : public HtmlMan_Resource
{
public:
  explicit HtmlRes_LongStiff(const std::string& name) : HtmlMan_Resource(name) {}

  QString __default(const std::string& uri) const override;
  QString __data(const std::string& uri) const override;
  QString __results(const std::string& uri) const override;
  QString __summary(const std::string& uri) const override;
  QString __tip(const std::string& uri) const override;
  QString __iacsReport(const std::string& uri) const override;
  QString __compactReport(const std::string& uri) const override;
  QString __url(const std::string& uri) const override;

private:
  static QString longStiffData(const SM_Tech_LongStiffener& stiffener);
  static QString longStiffSummary(const SM_Tech_LongStiffener& stiffener);
  static QString longStiffResults(const SM_Tech_LongStiffener& stiffener);
  // Null when the reference names neither exactly one load case nor exactly
  // one loading condition.
  static QString longStiffLoadResults(const SM_Tech_LongStiffener& stiffener, const std::string& reference);
  // Null when the stiffener has no results (a warning is logged).
  static QString longStiffCompactRow(const SM_Tech_LongStiffener& stiffener);
  static QString longStiffIacsRow(const SM_Tech_LongStiffener& stiffener);
};
