#include "DaririvWindows.h"

#include "DaririvProgram.h"
#include "FM_Beam.h"
#include "FM_CBPanel.h"
#include "FM_Display.h"
#include "FM_Draw.h"
#include "FM_Graph.h"
#include "FM_Hold.h"
#include "FM_Loads.h"
#include "FM_LongBeam.h"
#include "FM_Main.h"
#include "FM_ShearResult.h"
#include "FM_TorResult.h"
#include "FM_TransBeam.h"
#include "PictureBoxControl.h"
#include "TorControls.h"

#include <QPointer>

namespace Daririv {

namespace {
// The object windows of the program, made on demand in the client area.
struct ObjectWindows
{
  QPointer<FM_Display> display;
  QPointer<FM_Hold> hold;
  QPointer<FM_TransBeam> transBeam;
  QPointer<FM_LongBeam> longBeam;
  QPointer<FM_Loads> loads;
  QPointer<FM_TorResult> results;
  QPointer<FM_ShearResult> stresses;
};

ObjectWindows& objectWindows()
{
  static ObjectWindows windows;
  return windows;
}

template <class Window> Window* madeIn(QPointer<Window>& pointer, QWidget* parent)
{
  if (!pointer)
    pointer = new Window(parent);
  return pointer;
}
} // namespace

void WireWindows(FM_Main& window)
{
  objectWindows() = ObjectWindows{};
  auto* draw = new FM_Draw(window.client);
  auto* graph = new FM_Graph(window.client);
  window.SetDrawingWindows(draw, graph);
  draw->SetStatusPanels(window.PAN_yz, window.PAN_Object, window.PAN_Help);
  graph->SetStatusPanels(window.PAN_yz, window.PAN_Object);
  graph->ShipPicture = &draw->PIC_View->picture();

  FM_Main* main = &window;
  window.EditBeamModel = [main](int model) { FM_Beam::Edit(model, main); };
  // The profile has made the hold current and a beam's kind the current
  // one; a hold keeps the window shown, a beam is selected in its list.
  draw->OnPicked = [main](int kind, int hold, int item) {
    if (kind != TorControls::KindHold)
      main->SelectObject(kind, hold, item);
  };
  graph->OnPicked = [main](int kind, int hold, int item) { main->SelectObject(kind, hold, item); };

  TorControls::SetObjectFormTable([main, graph](int kind) -> TorObjectWindow* {
    ObjectWindows& windows = objectWindows();
    QWidget* client = main->client;
    switch (kind) {
    case TorControls::KindHold:
      return madeIn(windows.hold, client);
    case TorControls::KindTransBeam: {
      const bool made = !windows.transBeam;
      FM_TransBeam* beams = madeIn(windows.transBeam, client);
      if (made) {
        // A click on a node of the section fills the node box being edited.
        graph->OnNodeClicked = [beams](int node) { beams->ChangedNodeByClick(node); };
        // A click on a hatch node: the box of that elongation point.
        graph->OnHatchNodeClicked = [beams](int hatchNode) { beams->FocusHatchNode(hatchNode); };
        // The pointing hand over the section while a node box waits for a click.
        beams->OnNodePointer = [graph](bool finger) { graph->setCursor(finger ? Qt::PointingHandCursor : Qt::ArrowCursor); };
        beams->EditBeamModel = [main](int model) {
          if (main->EditBeamModel)
            main->EditBeamModel(model);
        };
      }
      return beams;
    }
    case TorControls::KindLongBeam:
      return madeIn(windows.longBeam, client);
    case TorControls::KindLoads:
      return madeIn(windows.loads, client);
    case TorControls::KindResults:
      return madeIn(windows.results, client);
    case TorControls::KindStresses:
      return madeIn(windows.stresses, client);
    default:
      return madeIn(windows.display, client);
    }
  });

  // The drawings follow the selection of the beam windows.
  window.OnRedrawShip = [draw, graph]() {
    ObjectWindows& windows = objectWindows();
    const int kind = program().CurrentKind;
    draw->DrawOptions.CurrentKind = kind;
    draw->DrawOptions.SelectedTransBeam = windows.transBeam ? windows.transBeam->SelectedBeam() - 1 : -1;
    draw->DrawOptions.SelectedLongBeam = windows.longBeam ? windows.longBeam->SelectedBeam() : 0;
    graph->SelectedTransBeam = draw->DrawOptions.SelectedTransBeam;
    graph->SelectedLongBeam = draw->DrawOptions.SelectedLongBeam;
    // The stresses' curve along the ship: the case and the inducing
    // quantity of the stress window, at its abscissa and its section's.
    const ShearResultState& shear = shearResults();
    draw->DrawOptions.StressCase = shear.Data.LoadCase - 1;
    draw->DrawOptions.StressCurve = shear.ShearComponent - 10;
    draw->DrawOptions.StressX = shear.ShearX;
    draw->DrawOptions.StressSectionX = shear.ShearSection.Main.SectX;
    draw->DrawOptions.StressSectionID = shear.ShearSection.NPanels >= 1 ? shear.ShearSection.Main.ID : std::string();
    draw->Redraw();
    // The curves of the load case the loads or results window shows.
    int loadCase = 1;
    if (kind == TorControls::KindLoads && windows.loads)
      loadCase = windows.loads->ViewCase();
    else if (kind == TorControls::KindResults && windows.results)
      loadCase = windows.results->WaveCase();
    graph->PIC_Section_Paint(loadCase);
    graph->update();
  };
}

} // namespace Daririv
