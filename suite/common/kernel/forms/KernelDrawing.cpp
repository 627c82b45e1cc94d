/*
 * Prepares view options for paper and draws one page on a printer. The readers change the options
 * they are given, so PlotPreviewOptions works on a copy of the screen's and applies sizes, colours
 * and elements in turn. PrintPage reads no settings itself: its caller must already have put the
 * sizes and colours into the options.
 */
#include "KernelDrawing.h"

#include "DLL_GrKesp.h"
#include "DrawSurface.h"
#include "GrKespDraw.h"
#include "KespIni.h"

std::string KernelDrawing::PrinterScheme(bool blackAndWhite)
{
  return DLL_GrKesp::GetResString(blackAndWhite ? 304 : 305);
}

void KernelDrawing::ReadPrinterSizes(const std::string& settingsFile, ViewOptions& options)
{
  // The shear-flow diagram keeps the length factor of the view it is
  // printed from (the screen's, or the appearance chosen there): the
  // printer sizes' 0.4, on a page whose character unit stands to the
  // drawing as the screen's does, drew it six times the screen's, out of
  // the hull.
  const float labelOffset = options.Sizes.LabelOffset;
  KespIni::ReadSizes(settingsFile, DLL_GrKesp::GetResString(302), options.Sizes);
  // Set after the sizes are read, so that the page's 200 units per metre hold whatever the
  // settings file says.
  options.Sizes.UnitsPerMetre = PageUnitsPerMetre;
  // A factor of zero or less is not a usable one to keep, so the value read with the printer sizes
  // then stands.
  if (labelOffset > 0.0f)
    options.Sizes.LabelOffset = labelOffset;
}

void KernelDrawing::ReadPrinterColours(const std::string& settingsFile, ViewOptions& options, bool blackAndWhite)
{
  KespIni::ReadColors(settingsFile, PrinterScheme(blackAndWhite), options.Colors, false);
}

ViewOptions KernelDrawing::PlotPreviewOptions(const std::string& settingsFile, const ViewOptions& screen, const ViewSwitches& elements,
                                              std::int32_t mode)
{
  ViewOptions options = screen;
  ReadPrinterSizes(settingsFile, options);
  ReadPrinterColours(settingsFile, options, false);
  Mcontrols::ComposeViewOptions(options, elements, mode, 0.0f);
  // Decided last, because it depends on whether the composed elements include the strakes.
  options.PanelOutlines = options.Strakes != 0 ? SuiteFalse : SuiteTrue;
  return options;
}

ViewSwitches KernelDrawing::SwitchesOf(const ViewOptions& o)
{
  // The flags are copied one by one; a switch added to the record keeps its default here until it
  // gets a line of its own.
  ViewSwitches s;
  s.Axis = o.Axis;
  s.PanelDirection = o.PanelDirection;
  s.PanelNumbers = o.PanelNumbers;
  s.Nodes = o.Nodes;
  s.NodeNumbers = o.NodeNumbers;
  s.Stiffeners = o.Stiffeners;
  s.StiffNumbers = o.StiffNumbers;
  s.Welding = o.Welding;
  s.Strakes = o.Strakes;
  s.Thickness = o.Thickness;
  s.PanelOutlines = o.PanelOutlines;
  s.Compartments = o.Compartments;
  s.Transverse = o.Transverse;
  s.SpecialSpans = o.SpecialSpans;
  s.DeckLoads = o.DeckLoads;
  s.WorkZones1 = o.WorkZones1;
  s.WorkZones2 = o.WorkZones2;
  s.WorkZones3 = o.WorkZones3;
  s.Extensions = o.Extensions;
  s.ShowNeutralAxis = o.ShowNeutralAxis;
  s.ShowShearFlow = o.ShowShearFlow;
  return s;
}

bool KernelDrawing::PrintPage(Draw::DrawSurface& printer, const SectionRecord& section, ViewOptions& options, const CartoucheRecord& cartouche,
                              const RuleRunResults& results, std::string& why)
{
  // The page is started only once the document has been; a failure of either one gives the same
  // reason.
  if (!printer.startDoc(section.Main.Name) || !printer.startPage()) {
    why = "The printer could not start the document.";
    return false;
  }
  GrKesp::PrintResultsDrawing(printer, section, options, cartouche, section.DrawWidth, section.DrawHeight, 0, 0, false, results);
  if (!printer.endPage() || !printer.endDoc()) {
    why = "The printer could not finish the document.";
    return false;
  }
  return true;
}
