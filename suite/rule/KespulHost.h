#pragma once
// The section rule program's host for the shared drawing, captions and
// plots, and for the rule engine: the ratio window's choices, the stress
// names of the shear results, the main caption, the refresh of every view,
// the title-block dialog, the preview; the result menus a run enables.

#include "KernelFormsHost.h"

namespace Draw {
struct PictureBox;
}

#include <cstdint>
#include <string>

namespace Kespul {
// The three texts of a shear result code (0..4 on net, 5..9 on gross
// scantlings): the inducing load, the quantity shown, the load's value;
// "" for any other code.
std::string InducedString(std::int32_t code);
std::string DisplayLabel(std::int32_t code);
std::string ValueLabel(std::int32_t code);

class RuleProgramHost : public KernelFormsHost
{
public:
  KernelProgram& program() override;
  const RatioWindow& ratioWindow() const override;
  std::string easyRatioString(int family, int option) const override;
  std::string stressName(int component) const override;
  std::string stressLoadName(int component) const override;
  void setMainCaption(const std::string& caption) override;
  void refreshViews() override;
  bool editTitleBlock(TitleBlockEdit& edit) override;
  void showPreview(FM_Preview& preview) override;
};

// The plot dialog's preview: the section in the printer's sizes and
// colours, coloured for the view `mode`, with the elements chosen and the
// results of the last run; nothing without complete ship data or panels.
void DrawPlotPreview(Draw::PictureBox& picture, const ViewSwitches& elements, std::int32_t mode);

// The engine's host: the main window's result menus and focus.
void ConnectEngineHost();
} // namespace Kespul
