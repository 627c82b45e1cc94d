#pragma once
// The pages of the section: its main dimensions and features (Data), its
// hull-girder results (Results, all of them or one kind named by a third
// path segment), the tabbed compact results of the summary frame (Summary)
// and the bodies of the HTML report (CompactReport).
#include "HtmlMan_Resource.h"

class SM_Tech_Compartment;
class SM_Tech_Section;

class HtmlRes_Section : public HtmlMan_Resource
{
public:
  explicit HtmlRes_Section(const std::string& name) : HtmlMan_Resource(name) {}

  QString __default(const std::string& uri) const override;
  QString __data(const std::string& uri) const override;
  QString __results(const std::string& uri) const override;
  QString __summary(const std::string& uri) const override;
  QString __iacsReport(const std::string& uri) const override;
  QString __compactReport(const std::string& uri) const override;
  QString __url(const std::string& uri) const override;

  // The result kinds a third path segment names.
  static constexpr const char* smy_gross = "__Section_Gross_Results_REF__";
  static constexpr const char* smy_net = "__Section_Net_Results_REF__";
  static constexpr const char* smy_geom = "__Section_Geom_Results_REF__";
  static constexpr const char* smy_hgLoads = "__Section_HGLoads_Results_REF__";
  static constexpr const char* smy_moduli = "__Section_Moduli_Results_REF__";
  static constexpr const char* smy_shipMot = "__Section_ShipMot_Results_REF__";

  static QString sectionDataTable(const SM_Tech_Section& section);
  static QString resultsBody(const SM_Tech_Section& section, const std::string& kind);
  static QString compactResultsBody(const SM_Tech_Section& section, const std::string& kind);
  static QString summaryTabs(const SM_Tech_Section& section, const std::string& kind);

  // Strength tables.
  static QString geomResultsTable(const SM_Tech_Section& section, const std::string& kind, const std::string& fragment);
  static QString moduliResultsTable(const SM_Tech_Section& section);
  static QString compactModuliResultsTable(const SM_Tech_Section& section);
  static QString hgLoadsResultsTable(const SM_Tech_Section& section);
  static QString compactHgLoadsResultsTable(const SM_Tech_Section& section);
  static QString ultimateStrengthTable(const SM_Tech_Section& section);

  // Ship motions and accelerations, every compartment of the section.
  static QString shipMotionsTables(const SM_Tech_Section& section);
  static QString cgRow(SM_Tech_Compartment& compartment);
  static QString uprightAccelRows(const SM_Tech_Compartment& compartment);
  static QString inclinedAccelRows(const SM_Tech_Compartment& compartment);
  static QString totalAccelRows(const SM_Tech_Compartment& compartment);
  static QString highestPointRows(const SM_Tech_Compartment& compartment);
  // The loading condition whose accelerations the full-load rows show.
  static constexpr int smy_fullLoadCondition = 0;
};
