#pragma once
// Builds the elements of an ultimate-strength section from the panels of a
// transverse section of the section model. Each panel is cut along its
// abscissa into zones: the plating of each longitudinal stiffener, hard
// corners at plate junctions without a stiffener and along curved walls,
// pieces of transversely framed plating filling what is left, and the plating
// a stiffener of a neighbouring panel reaches across their common node. The
// zones are checked for gaps (logged) and overlaps (fatal), turned into
// elements with their net scantlings, and appended to the panel results for
// display. All of it happens in the constructor.

#include "ULT_PanelBuilder.h"

#include <map>

class SM_Tech_Panel;
class SM_Tech_Section;
class ULT_Section;

class ULT_SectionBuilder
{
public:
  // Neither is owned. Throws the failures of the construction as text
  // exceptions; what was built before stays in the section and the panel
  // results.
  ULT_SectionBuilder(ULT_Section* ultSection, SM_Tech_Section* smSection);
  virtual ~ULT_SectionBuilder();

  ULT_SectionBuilder(const ULT_SectionBuilder&) = delete;
  ULT_SectionBuilder& operator=(const ULT_SectionBuilder&) = delete;

private:
  // Lets the neighbouring panels take their part of a stiffener zone that
  // reaches beyond the stiffener's own panel.
  void __mutualNegotiate(SM_Tech_Panel* panel, ULT_zone& zone);

  ULT_Section* m_ULT_Section;
  SM_Tech_Section* m_SM_Section;
  // Every pass walks the section's panel list, never this map's order.
  std::map<SM_Tech_Panel*, ULT_PanelBuilder> m_PanelBuilders;
};
