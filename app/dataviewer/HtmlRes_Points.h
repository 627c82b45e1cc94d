#pragma once
// The pages of the points of the section outline: a node (its panel,
// position and knuckle flag) and a weld joint (its position). Their tips add
// the sectorial coordinate of the point while the sketch shows that view.
#include "HtmlMan_Resource.h"

class SM_Tech_Node;
class SM_Tech_WeldJoint;

class HtmlRes_Node : public HtmlMan_Resource
{
public:
  explicit HtmlRes_Node(const std::string& name) : HtmlMan_Resource(name) {}
  QString __default(const std::string& uri) const override;
  QString __data(const std::string& uri) const override;
  QString __results(const std::string& uri) const override { return __data(uri); }
  QString __summary(const std::string& uri) const override;
  QString __tip(const std::string& uri) const override;
  QString __iacsReport(const std::string& uri) const override;
  QString __compactReport(const std::string& uri) const override;
  QString __url(const std::string& uri) const override;
};

class HtmlRes_WeldJoint : public HtmlMan_Resource
{
public:
  explicit HtmlRes_WeldJoint(const std::string& name) : HtmlMan_Resource(name) {}
  QString __default(const std::string& uri) const override;
  QString __data(const std::string& uri) const override;
  QString __results(const std::string& uri) const override { return __data(uri); }
  QString __summary(const std::string& uri) const override;
  QString __tip(const std::string& uri) const override;
  QString __iacsReport(const std::string& uri) const override;
  QString __compactReport(const std::string& uri) const override;
  QString __url(const std::string& uri) const override;
};

// The sectorial coordinate shown for a point: ω_N with 2 decimals, or "not
// available" when the section's net results hold no value there (the map is
// only read, never grown).
class SM_GeomYZ_Point;
QString HtmlRes_omegaN(const SM_GeomYZ_Point& point);
