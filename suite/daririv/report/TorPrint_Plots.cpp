// The plot chapters of the torsion report: the curves along the ship of the
// three load cases, drawn by the curves module on the report's page. The
// printer puts two cases on a page, the preview one.

#include "TorPrint.h"

#include "NearestRounding.h"
#include "PictureBox.h"
#include "PrintUtilities.h"
#include "TorCourbe.h"
#include "TorRunHvr.h"

#include <QString>
#include <algorithm>
#include <cmath>

namespace {
// The curves of one case fill a band of this height at most, cm.
constexpr double TorPlotBandHeight = 11.5;

bool torPlotNewPage(PrintTarget& target, PrintSettings& settings)
{
  return PrintUtilities::CheckPageBreak(target, settings, PrintUtilities::ForcedBreak);
}

// Draws the three cases of the plot mode; `nextChapter` is the first
// chapter after this one. Returns whether the last page check started a page.
bool torPlotChapter(PrintTarget& target, PrintSettings& settings, const DaririvModel& model, const BsdRecord& bsd, int mode,
                    int nextChapter)
{
  bool paged = false;
  // Below the page's header something is printed already: the plots
  // begin a page of their own, never one holding a header alone.
  if (!PrintUtilities::AtPageTop(target))
    paged = torPlotNewPage(target, settings);

  double h = std::min(TorPlotBandHeight, target.ScaleHeight());
  {
    const NearestRounding nearest;
    h = std::nearbyint(h);
  }
  // The page's own coordinates: the curves land where the report's text does.
  Draw::PictureBox picture;
  picture.surface = &target.surface();
  // the curves take the report's font, the one chosen for printing
  picture.FontName = settings.FontName;
  picture.Scale(float(target.ScaleLeft()), float(target.ScaleTop()), float(target.ScaleLeft() + target.ScaleWidth()),
                float(target.ScaleTop() + target.ScaleHeight()));
  const TorCourbe::PlotOptions options{mode};

  const auto drawCase = [&](int loadCase) {
    const double sw = target.ScaleWidth();
    const double graphHeight = h - target.TextHeight(QStringLiteral("\u00C9g"));
    TorCourbe::DrawCurvesGraph(picture, model, bsd, float(0.025 * sw), float(target.CurrentY), float(target.ScaleLeft() + sw - 0.05 * sw),
                               float(graphHeight), loadCase, options, nullptr, target.isPrinter());
  };

  drawCase(1);
  if (target.isPrinter()) {
    target.CurrentY += h;
    PrintUtilities::NewLine(target);
  } else {
    paged = torPlotNewPage(target, settings);
  }
  if (PrintUtilities::PrintCancelled(target))
    return paged;
  drawCase(2);
  paged = torPlotNewPage(target, settings);
  if (PrintUtilities::PrintCancelled(target))
    return paged;
  drawCase(3);
  if (!PrintUtilities::NothingSelected(settings.PrintItems, nextChapter))
    paged = torPlotNewPage(target, settings);
  return paged;
}
} // namespace

namespace TorPrint {

bool PlotLoads(PrintTarget& target, PrintSettings& settings, DaririvModel& model, const BsdRecord& bsd)
{
  if (model.Holds.size() > 1)
    TorRunHvr::ComputeRuleLoads(bsd, model);
  return torPlotChapter(target, settings, model, bsd, TorCourbe::RuleLoads, ChapterSectionProperties);
}

bool PlotBimoment(PrintTarget& target, PrintSettings& settings, DaririvModel& model, const BsdRecord& bsd)
{
  return torPlotChapter(target, settings, model, bsd, TorCourbe::ForcesAndMoments, ChapterHatchwayResults);
}

} // namespace TorPrint
