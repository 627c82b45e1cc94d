/*
 * Declares three page handlers that answer the operations of HtmlMan_Resource, each taking a uri
 * and returning the page as a string. None of them has a results page of its own: __results
 * forwards to __data, so both operations give the same text for one uri. The static functions take
 * the object itself instead of a uri, so other pages can embed the same tables without a handler
 * instance.
 */
#pragma once
// The pages of the section's structure: a panel (its counts and defaults,
// walls, special span zones and dry uniform cargoes), a wall (its panel, end
// nodes, positions and position code) and the sea-and-air region (the points
// of its boundary).
#include "HtmlMan_Resource.h"

// References are all this header needs of these types, so declarations suffice and includers do
// not pull in their headers.
class SM_Tech_Panel;
class SM_Tech_SeaAndAirComp;
class SM_Tech_Wall;

// Unlike the wall and the region, the panel does not override __tip, so a hover over it gets the
// base class's answer.
class HtmlRes_Panel : public HtmlMan_Resource
{
public:
  explicit HtmlRes_Panel(const std::string& name) : HtmlMan_Resource(name) {}
  QString __default(const std::string& uri) const override;
  QString __data(const std::string& uri) const override;
  QString __results(const std::string& uri) const override { return __data(uri); }
  QString __summary(const std::string& uri) const override;
  QString __iacsReport(const std::string& uri) const override;
  QString __compactReport(const std::string& uri) const override;
  QString __url(const std::string& uri) const override;

  static QString panelData(const SM_Tech_Panel& panel);
};

class HtmlRes_Wall : public HtmlMan_Resource
{
public:
  explicit HtmlRes_Wall(const std::string& name) : HtmlMan_Resource(name) {}
  QString __default(const std::string& uri) const override;
  QString __data(const std::string& uri) const override;
  QString __results(const std::string& uri) const override { return __data(uri); }
  QString __summary(const std::string& uri) const override;
  QString __tip(const std::string& uri) const override;
  QString __iacsReport(const std::string& uri) const override;
  QString __compactReport(const std::string& uri) const override;
  QString __url(const std::string& uri) const override;

  static QString wallData(const SM_Tech_Wall& wall);
  static QString wallSummaryData(const SM_Tech_Wall& wall);
};

class HtmlRes_SeaAndAir : public HtmlMan_Resource
{
public:
  explicit HtmlRes_SeaAndAir(const std::string& name) : HtmlMan_Resource(name) {}
  // The region's default, data and results operations all end in __data, so a change there shows
  // in all three.
  QString __default(const std::string& uri) const override { return __data(uri); }
  QString __data(const std::string& uri) const override;
  QString __results(const std::string& uri) const override { return __data(uri); }
  QString __summary(const std::string& uri) const override;
  QString __tip(const std::string&) const override { return "Sea and Air"; }
  QString __iacsReport(const std::string& uri) const override;
  QString __compactReport(const std::string& uri) const override;
  QString __url(const std::string& uri) const override;

  // Takes the region by non-const reference, unlike panelData and wallData, so a caller that holds
  // a const region cannot pass it.
  static QString mainDimensionsTable(SM_Tech_SeaAndAirComp& region);
};
