#include "KespInState.h"

#include "FM_Main.h"
#include "KespInColours.h"
#include "KespInView.h"
#include "FM_Preview.h"
#include "Mkespin.h"
#include "OutilsForms.h"
#include "SuiteProgram.h"

#include <QDialog>
#include <QEventLoop>

namespace Kespin {
namespace {
// The section input program has no rule results: the ratio and stress
// names are never asked for a view it draws.
class InputProgramHost : public KernelFormsHost
{
public:
  KernelProgram& program() override { return state(); }
  const RatioWindow& ratioWindow() const override { return myRatioWindow; }
  std::string easyRatioString(int, int) const override { return {}; }
  std::string stressName(int) const override { return {}; }
  std::string stressLoadName(int) const override { return {}; }
  void setMainCaption(const std::string& caption) override
  {
    if (windows().main)
      windows().main->setWindowTitle(QString::fromStdString(caption));
  }
  void refreshViews() override { Mkespin::RefreshViews(); }
  // The plot's title-block dialog hides the neutral-axis box: the input
  // program draws no neutral axis.
  bool editTitleBlock(TitleBlockEdit& edit) override { return KespInView::EditTitleBlock(edit); }
  void showPreview(FM_Preview& preview) override { showModal(preview); }
  // The section view, the plot and the exported picture share this
  // program's own panel colours.
  std::function<void(SectionRecord&, int, bool, std::int32_t, const ViewOptions&)> panelColouring() const override
  {
    return KespInColours::SetPanelColors;
  }

private:
  RatioWindow myRatioWindow;
};

State& mutableState()
{
  static State instance;
  return instance;
}
} // namespace

State& state()
{
  return mutableState();
}

Windows& windows()
{
  static Windows instance;
  return instance;
}

Services& services()
{
  static Services instance;
  return instance;
}

KernelFormsHost& host()
{
  static InputProgramHost instance;
  return instance;
}

void showModal(QDialog& dialog)
{
  if (services().ShowModal)
    services().ShowModal(dialog);
  else
    dialog.exec();
  // The window the dialog stood over has the keys again: without a window
  // manager to hand them back its shortcuts would be dead until a click.
  Outils::GiveBackKeys(dialog.parentWidget());
}

bool filling()
{
  return SuiteProgram::state().Busy != 0;
}

void setFilling(bool on)
{
  SuiteProgram::state().Busy = on ? static_cast<std::int16_t>(-1) : static_cast<std::int16_t>(0);
}

PanelRecord* currentPanel()
{
  SectionRecord& section = state().Section;
  if (section.CurPanel < 1 || section.CurPanel > section.NPanels || static_cast<std::size_t>(section.CurPanel) >= section.Panels.size())
    return nullptr;
  return &section.Panels[static_cast<std::size_t>(section.CurPanel)];
}

void resetForTest()
{
  mutableState() = State{};
  windows() = Windows{};
  services() = Services{};
  setFilling(false);
}
} // namespace Kespin
