#pragma once
// The basic ship data page of the current ship: identification, main
// dimensions and loads, notations and materials (Data); with the ship motions
// and accelerations of the section's results (Results, and the report
// chapter); the short form of the summary frame (Summary).
#include "HtmlMan_Resource.h"

class SM_BSD;
class SM_Tech_ShipMotionResults;

class HtmlRes_Bsd : public HtmlMan_Resource
{
public:
  explicit HtmlRes_Bsd(const std::string& name) : HtmlMan_Resource(name) {}

  QString __default(const std::string& uri) const override;
  QString __data(const std::string& uri) const override;
  QString __results(const std::string& uri) const override;
  QString __summary(const std::string& uri) const override;
  QString __tip(const std::string&) const override { return QString(); }
  QString __iacsReport(const std::string& uri) const override;
  QString __compactReport(const std::string& uri) const override;
  QString __url(const std::string& uri) const override;

  // The ship data; with the motions a calculation computed, the metacentric
  // heights and roll radii it used: a value not given (0) is the rules'
  // default, shown with the mark " (default)" (before a calculation, the
  // word "default" alone).
  static QString shipDataTables(const SM_BSD& bsd, const SM_Tech_ShipMotionResults* used = nullptr);
  static QString shortShipDataTables(const SM_BSD& bsd);
  static QString motionTables(const SM_BSD& bsd, const SM_Tech_ShipMotionResults& motions);
};
