#pragma once
// The legend of the colour view shown on the section sketch: a title, the
// name of the mapped quantity and one row per colour band. The colour-scale
// functions of the result views fill it and hand it to the summary frame,
// which owns it; while it exists the page manager finds it under its name
// ("COLOR_MAP") and its Summary page is the legend.
#include "HtmlMan_Resource.h"

#include <QString>
#include <utility>
#include <vector>

class HtmlRes_ColorMap : public HtmlMan_Resource
{
public:
  explicit HtmlRes_ColorMap(const std::string& name) : HtmlMan_Resource(name) {}

  void setTitle(const QString& title) { myTitle = title; }
  void setValueName(const QString& valueName) { myValueName = valueName; }
  // Appends a band; a band without legend text is not added. The colour is
  // an HTML colour value ("#ff0000").
  void addColorRow(const QString& color, const QString& legend);
  void clearRows() { myRows.clear(); }

  QString __summary(const std::string& uri) const override;
  QString __url(const std::string& uri) const override;
  QString __tip(const std::string&) const override { return QString(); }

  const QString& title() const { return myTitle; }
  const QString& valueName() const { return myValueName; }
  const std::vector<std::pair<QString, QString>>& rows() const { return myRows; }

private:
  std::vector<std::pair<QString, QString>> myRows;
  QString myTitle;
  QString myValueName;
};
