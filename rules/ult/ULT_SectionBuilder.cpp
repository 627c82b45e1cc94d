/*
 * Turns the panels of a transverse section into elements of an ultimate-strength section, entirely
 * within the constructor. Five passes walk the same panel list, and each finishes for all panels
 * before the next begins, because a stiffener zone can reach onto a neighbour whose own zones must
 * already exist. The passes share one builder per panel, held in a map. Zones are settled between
 * neighbours first, then completed and checked, and only then turned into elements and copied to
 * the panel results.
 */
#include "ULT_SectionBuilder.h"

#include "ML_Tracklog.h"
#include "SM_GeomYZ.h"
#include "SM_Tech_Epp.h"
#include "SM_Tech_LongStiffener.h"
#include "SM_Tech_Panel.h"
#include "SM_Tech_PanelResults.h"
#include "SM_Tech_Section.h"
#include "TextException.h"
#include "ULT_Section.h"
#include "__mlException.h"

namespace {
}

ULT_SectionBuilder::ULT_SectionBuilder(ULT_Section* ultSection, SM_Tech_Section* smSection)
    : m_ULT_Section(ultSection), m_SM_Section(smSection)
{
  if (m_ULT_Section == nullptr)
    throw TextException("Null ULT Section found in ULT_SectionBuilder::ULT_SectionBuilder");
  if (m_SM_Section == nullptr)
    throw TextException("Null SM Section found in ULT_SectionBuilder::ULT_SectionBuilder");

  ML_Tracklog::GetInstance()->AppendInfo("Preparing model for Ultimate Strength check...", false);
  const std::vector<SM_Tech_Panel*>& panels = m_SM_Section->getPanelList();

  for (SM_Tech_Panel* panel : panels) {
    ULT_PanelBuilder& builder = m_PanelBuilders[panel];
    builder.__generateZones(*panel);
    builder.__trimHardCorners(*panel);
  }

  for (SM_Tech_Panel* panel : panels) {
    ULT_PanelBuilder::ZoneSet& zones = m_PanelBuilders[panel].m_LsZones;
    if (zones.empty())
      continue;
    const double sEnd = panel->sAtEnd();
    // The tolerance keeps a zone that ends at the panel's node from counting as crossing. With
    // sEnd = 2.4, a zone from 2.1 to 2.7 crosses the end, one from 2.1 to 2.4 does not.
    const auto crosses = [sEnd](const ULT_zone& z) { return z.s1 < -SM_GeomYZ::Confusion_Epsilon || z.s2 > sEnd + SM_GeomYZ::Confusion_Epsilon; };
    if (crosses(zones.front()))
      __mutualNegotiate(panel, zones.front());
    if (crosses(zones.back()))
      __mutualNegotiate(panel, zones.back());
    ULT_PanelBuilder::__reorder(zones);
  }

  for (SM_Tech_Panel* panel : panels) {
    ULT_PanelBuilder& builder = m_PanelBuilders[panel];
    builder.__fillGaps(*panel);
    try {
      builder.__checkCoverage(*panel);
    } catch (const ML::__mlException<ML::__mlError>& failure) {
      // Rethrown as a text exception, the type the constructor's other checks throw. As elements
      // are made in a later pass, a failure here on any panel leaves the ultimate-strength section
      // without new ones.
      throw TextException(failure.text());
    }
  }

  for (SM_Tech_Panel* panel : panels) {
    const ULT_PanelBuilder& builder = m_PanelBuilders[panel];
    builder.__generateLs(*panel, *m_ULT_Section);
    builder.__generateHc(*panel, *m_ULT_Section);
    builder.__generateTsp(*panel, *m_ULT_Section);
  }

  for (SM_Tech_Panel* panel : panels) {
    const ULT_PanelBuilder& builder = m_PanelBuilders[panel];
    auto& lists = panel->results()->myZoneLists;
    // The order fixes which result list each set fills: index 0 takes the stiffener zones, index 3
    // the foreign ones. Keep it in step with the readers of myZoneLists.
    const ULT_PanelBuilder::ZoneSet* sets[SM_Tech_PanelResults::nbZoneLists] = {&builder.m_LsZones, &builder.m_HcZones, &builder.m_TspZones,
                                                                                &builder.m_ForeignZones};
    for (int k = 0; k < SM_Tech_PanelResults::nbZoneLists; ++k)
      for (const ULT_zone& zone : *sets[k])
        lists[k].push_back(SM_Tech_PanelResults::zone{zone.s1, zone.s2, zone.object});
  }

  ML_Tracklog::GetInstance()->AppendInfo("Model for Ultimate Strength check ready", false);
}

ULT_SectionBuilder::~ULT_SectionBuilder()
{
  m_PanelBuilders.clear();
}

void ULT_SectionBuilder::__mutualNegotiate(SM_Tech_Panel* panel, ULT_zone& zone)
{
  auto* stiffener = dynamic_cast<SM_Tech_LongStiffener*>(zone.object);
  if (stiffener == nullptr)
    throw TextException("Invalid long stiffener found in ULT_SectionBuilder::mutualNegotiate");
  const double sEnd = panel->sAtEnd();
  // Each neighbour takes the end of the zone that reaches onto it: the one
  // before the stiffener the start, the one after it the end. A zone that
  // does not reach a neighbour leaves it alone.
  const struct
  {
    const SM_Tech_Epp* epp;
    bool atEnd;
    bool reaches;
  } sides[] = {{stiffener->eppBeforeForSpacing(), false, zone.s1 < -SM_GeomYZ::Confusion_Epsilon}, {stiffener->eppAfterForSpacing(), true, zone.s2 > sEnd + SM_GeomYZ::Confusion_Epsilon}};
  for (const auto& side : sides) {
    const SM_Tech_Epp* e = side.epp;
    // A side is skipped when no plate panel lies there, when the zone stops short of it, or when
    // that plate panel is neither extended by another nor external to the stiffener.
    if (e == nullptr || !side.reaches || !(e->extendingEpp() != nullptr || stiffener->isExternEpp(e)))
      continue;
    SM_Tech_Panel* neighbour = e->extendingEpp() != nullptr ? e->extendingEpp()->panel() : e->panel();
    // The lookup may insert a builder; std::map keeps references to existing entries valid, so the
    // caller's zone set survives it.
    m_PanelBuilders[neighbour].__negotiate(zone, *neighbour, side.atEnd);
  }
}
