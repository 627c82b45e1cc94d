#pragma once
// The pages of a transverse stiffener (frame): its profile, material,
// lengths, brackets and links to its spans (Data); the span that governs
// each of its checks with that span's values (Results); the short form of
// the summary frame; its rows of the report's table of transverse stiffeners.
// The results themselves belong to the spans.
#include "HtmlMan_Resource.h"

class HtmlMan_Composer;
class SM_Tech_TransvStiffener;

class HtmlRes_TransvStiff : public HtmlMan_Resource
{
public:
  explicit HtmlRes_TransvStiff(const std::string& name) : HtmlMan_Resource(name) {}

  QString __default(const std::string& uri) const override;
  QString __data(const std::string& uri) const override;
  QString __results(const std::string& uri) const override;
  QString __summary(const std::string& uri) const override;
  QString __iacsReport(const std::string& uri) const override;
  QString __compactReport(const std::string& uri) const override;
  QString __url(const std::string& uri) const override;

private:
  static QString transvStiffData(SM_Tech_TransvStiffener& stiffener);
  static QString transvStiffResults(SM_Tech_TransvStiffener& stiffener);
  static QString transvStiffSummary(SM_Tech_TransvStiffener& stiffener);
  // Null when the stiffener has no results (a warning is logged).
  static QString transvStiffCompactRow(SM_Tech_TransvStiffener& stiffener);
  // Fills "mySpanList": " View " and a link to each span in list order.
  static void transvStiffSpanList(HtmlMan_Composer& composer, const SM_Tech_TransvStiffener& stiffener);
};
