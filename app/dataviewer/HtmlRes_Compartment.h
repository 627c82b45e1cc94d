#pragma once
// The pages of a compartment of the section: its codes, dimensions, stored
// and calculated geometry, loads and boundary points (Data); its volume and
// centroid, or the table of its accelerations for one load case or loading
// condition (Results); the short form of the summary frame (Summary).
#include "HtmlMan_Resource.h"

class SM_Tech_Compartment;

class HtmlRes_Compartment : public HtmlMan_Resource
{
public:
  explicit HtmlRes_Compartment(const std::string& name) : HtmlMan_Resource(name) {}

  QString __default(const std::string& uri) const override;
  QString __data(const std::string& uri) const override;
  QString __results(const std::string& uri) const override;
  QString __summary(const std::string& uri) const override;
  QString __iacsReport(const std::string& uri) const override;
  QString __compactReport(const std::string& uri) const override;
  QString __url(const std::string& uri) const override;

  static QString dataTable(SM_Tech_Compartment& compartment);
  static QString extendedResults(SM_Tech_Compartment& compartment);
  // Empty when the reference names neither a load case nor a loading
  // condition, or both.
  static QString accelerations(const SM_Tech_Compartment& compartment, const std::string& reference);
};
