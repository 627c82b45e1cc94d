// Bringing a section read with an older data version up to the current one.

#include "FIke2.h"
#include "FIke2_Extent.h"
#include "FIke2_Internal.h"
#include "SectionRecord.h"

#include <algorithm>

std::int32_t FIke2::MapOldTypeCode(std::int32_t code)
{
  if (code >= 1 && code <= 3)
    return code;
  if (code == 4 || code == 5)
    return 4;
  return 7;
}

void FIke2::UpgradeSection(SectionRecord& section, float dataVersion, bool& quiet)
{
  // Each step fills what versions below its threshold did not store; the
  // thresholds are compared as single-precision values.
  const float v = dataVersion;
  SectionMainData& m = section.Main;
  if (v < 1.93f) {
    m.UseCalcMoments = m.BS[1][1] == 0.0f || m.BS[2][1] == 0.0f ? SuiteTrue : SuiteFalse;
    m.UseCalcWaveMoments = SuiteTrue;
    m.ShearStrength[1] = 0.0f;
    m.ShearStrength[2] = 0.0f;
  }
  // A section of a version before IDs has its name as ID (and keeps it, so
  // that what refers to it finds it again); only one without any gets a new.
  if (v < 1.998f && m.ID.empty())
    m.ID = Detail::newId();
  if (v < 1.9984f) {
    m.OptFull = 1;
    m.OptGrind = 2;
    m.ToeAngle[1] = 30.0f;
    m.ToeAngle[2] = 45.0f;
  } else if (v < 1.9987f) {
    m.OptFull = m.OptFull == 1 ? 1 : 5;
  }
  if (v < 1.98f)
    for (std::size_t i = 1; i < section.Panels.size(); ++i) {
      PanelRecord& p = section.Panels[i];
      // The smaller of 0 and SpanS - SpanL: a start value that only a strictly
      // smaller element replaces.
      const float spanR = std::min(0.0f, p.SpanS - p.SpanL);
      for (std::size_t g = 1; g < p.Groups.size(); ++g)
        for (std::size_t k = 1; k < p.Groups[g].Stiffeners.size(); ++k)
          p.Groups[g].Stiffeners[k].SpanR = spanR;
    }
  if (v < 1.9972f)
    for (std::size_t c = 1; c < section.Compartments.size(); ++c) {
      CompartmentRecord& comp = section.Compartments[c];
      if (v < 1.9f)
        comp.MainDest = MapOldTypeCode(comp.VloaT);
      if (v < 1.921f) {
        comp.UseCalcYZ = SuiteFalse;
        comp.UseCalcRoll = SuiteTrue;
        comp.VcoG[19] = comp.VcoG[5] - comp.VcoG[1] / 2.0f;
      }
      if (v < 1.9971f) {
        // 3 gives 4 and 4 gives 7 in one pass.
        if (comp.MainDest == 4)
          comp.MainDest = 7;
        else if (comp.MainDest == 3)
          comp.MainDest = 4;
      }
      comp.Vload[2] = std::max(comp.Vload[2], m.SdX[1]);
    }
  if (v < 1.9973f)
    for (std::size_t i = 1; i < section.Panels.size(); ++i)
      for (std::size_t z = 1; z < section.Panels[i].Spans.size(); ++z)
        section.Panels[i].Spans[z].SpanL = 0.0f;
  // The section input program tells the engineer what the conversion did
  // (the shell installs no report page and shows nothing).
  if (!quiet && v < ConversionReportBefore)
    ShowConversionReport();
}
