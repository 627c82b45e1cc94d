#pragma once
// The torsion program's printed drawing: the stress diagram of the section
// of the stresses window, with its title block, plotted by the suite's
// section plot. The program's own parts are the drawing's title (the
// stress, the load inducing it and the load case), the title block's
// eighth text (the abscissa of the stresses) and the print dialog without
// drawing options, whose preview draws the diagram.

#include "FM_ShearResult.h"
#include "KernelFormsHost.h"

#include <optional>
#include <string>
#include <vector>

class QWidget;

namespace Daririv {

// "Shear induced by total internal torque (gross scantling) - case wave 60
// deg.": the window's stress component and load case.
std::string StressDrawingTitle(int component, int loadCase);

// The title block's eighth text: the abscissa of the stresses in its
// general number form (the shared plot writes the section's own abscissa).
void FillStressTitleBlock(CartoucheRecord& cartouche, float x);

class TorPlotHost : public KernelFormsHost
{
public:
  // The program's view of the stress drawing made anew from the stresses
  // window's data, for one plot.
  explicit TorPlotHost(QWidget* parent);

  KernelProgram& program() override;
  const RatioWindow& ratioWindow() const override;
  std::string easyRatioString(int family, int option) const override;
  std::string stressName(int component) const override;
  std::string stressLoadName(int component) const override;
  void setMainCaption(const std::string& caption) override;
  void refreshViews() override;
  bool editTitleBlock(TitleBlockEdit& edit) override;
  void showPreview(FM_Preview& preview) override;
  std::string ownResultTitle(std::int32_t mode) const override;
  void completeTitleBlock(CartoucheRecord& cartouche) const override;
  // The diagram's smallest and largest stress, as the stresses window gives
  // its values.
  std::vector<LegendEntry> ownLegend(std::int32_t mode) const override;

private:
  QWidget* myParent;
  RatioWindow myRatioWindow;
};

// Whether the stresses window holds a valid run to print.
bool HasStressDrawing();

// The legend's lines of the stress diagram: "Largest warping stress :
// 12.345 N/mm²" and its smallest, each beside a box of the diagram's
// colour; none without stresses.
std::vector<LegendEntry> StressLegend(int component, const std::optional<StressRange>& range);

} // namespace Daririv
