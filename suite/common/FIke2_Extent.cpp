/*
 * Works out how large a section is drawn, picks resource texts for compartment types and main
 * destinations, and supplies the warning about converted section data. The extent starts from the
 * ship's dimensions and is then narrowed by the section's own. The warning is built here as lines
 * of styled text but shown by a function registered from outside, which is kept in one variable
 * for the whole program and must be set before the report is asked for.
 */
#include "FIke2_Extent.h"

#include "BsdRecord.h"
#include "DLL_GrKesp.h"
#include "SectionRecord.h"

#include <algorithm>

namespace {
std::function<void(const std::vector<FIke2::ReportLine>&)> reportPage;

// The ship's default drawing extent: its breadth, and the smallest of its
// depths.
void bsdSectionExtent(const BsdRecord& bsd, float& width, float& height)
{
  width = bsd.Sd[2];
  height = std::min({bsd.Sd[3], bsd.Sd[4], bsd.Sd[5]});
}
} // namespace

void FIke2::ComputeSectionExtent(const BsdRecord& bsd, SectionRecord& section)
{
  bsdSectionExtent(bsd, section.DrawWidth, section.DrawHeight);
  // The ship's values were just stored in the section, so these minimums can only keep or reduce
  // them; the call above must come first.
  section.DrawHeight = std::min({section.DrawHeight, section.Main.SdX[1], section.Main.SdX[2]});
  section.DrawWidth = std::min(section.DrawWidth, section.Main.SdX[3]);
}

std::string FIke2::CompartmentTypeText(int type)
{
  // Types 1 to 8 give texts 260 to 267; other numbers fall back to 268.
  return DLL_GrKesp::GetResString(type >= 1 && type <= 8 ? 259 + type : 268);
}

std::string FIke2::MainDestinationText(int mainDestination)
{
  // Destinations 1 to 7 give texts 340 to 346, and the rest share 125.
  return DLL_GrKesp::GetResString(mainDestination >= 1 && mainDestination <= 7 ? 339 + mainDestination : 125);
}

std::vector<FIke2::ReportLine> FIke2::ConversionReportLines()
{
  auto plain = [](std::string text, int column, bool bullet = false, float space = 0.0f) {
    return ReportLine{{{std::move(text), false}}, column, bullet, false, space};
  };
  return {
      ReportLine{{{"WARNING", true}}, 0, false, true, 0.0f},
      ReportLine{{{"Conversions done in the section data :", true}}, 0, false, false, 0.0f},
      plain("For each compartment", 4, true, 0.5f),
      ReportLine{{{"Definition of a new data ", false},
                  {"Main Destination", true},
                  {" leading evaluation of net scantling of the section.", false}},
                 7,
                 true,
                 false,
                 0.0f},
      plain("To be Checked carefully.", 7),
      plain("Top of air pipe is replaced by the deck level to which the air pipe extends.", 7, true),
      plain("new air pipe = MIN ( old air pipe , depth at strength deck )", 7),
      ReportLine{{{"Recovery of SpanS value as ", false},
                  {"Spacing of primary transverse structure", true},
                  {" (panel definition and special span).", false}},
                 4,
                 true,
                 false,
                 0.0f},
      plain("Check carefully for stiffeners span reduction and bracket length.", 4),
      plain("Use save option in Vandrel Hull Input (edit section) to save permanently the data after conversion.", 0, false, 3.0f),
      plain("Without leaving Vandrel Hull Input, you may open and save all the sections of the database", 0),
  };
}

void FIke2::ShowConversionReport()
{
  // Without a registered page the report is dropped silently, since calling an empty std::function
  // would throw.
  if (reportPage)
    reportPage(ConversionReportLines());
}

void FIke2::SetConversionReportPage(std::function<void(const std::vector<ReportLine>&)> page)
{
  // A later call replaces the page, and an empty function turns the report off.
  reportPage = std::move(page);
}
