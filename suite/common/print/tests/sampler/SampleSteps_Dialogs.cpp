// The shared dialogs opened on the drawing tests' bulkhead arrangement and
// the example database, so that a person can look at them.

#include "BhaCartouche.h"
#include "BhaTestHost.h"
#include "CompartmentEditing.h"
#include "FM_BhaCBPanel.h"
#include "FM_BhaGraph.h"
#include "FM_LcmKesp.h"
#include "FM_LemKesp.h"
#include "FM_Mat.h"
#include "FM_ResKesp.h"
#include "FM_SelSec.h"
#include "PictureBoxControl.h"
#include "SampleSteps.h"

#include <QApplication>
#include <QCheckBox>
#include <QListWidget>
#include <QVBoxLayout>
#include <functional>
#include <iostream>
#include <map>
#include <memory>

namespace {
// The sample arrangement's compartment 1 of bulkhead 1 with values in every
// dialog's fields.
void fillSampleCompartment(CompartmentRecord& c)
{
  c.Name = "Hold No.5";
  c.VloaT = 4;
  // The leading 0 is a filler that lets the array share the record's numbering from 1, so
  // loads[1], 22.5, goes to Vload[1].
  const float loads[] = {0, 22.5f, 24.0f, 1.025f, 0.2f, 12000.0f, 0.9f, 35.0f};
  for (int i = 1; i <= 7; ++i)
    c.Vload[static_cast<std::size_t>(i)] = loads[i];
  const float geometry[] = {0, 27.72f, 0, 32.26f, 0, 108.5f, 0.0f, 11.2f, 1.8f, 20.0f, 18.2f};
  for (int i = 1; i <= 10; ++i)
    c.VcoG[static_cast<std::size_t>(i)] = geometry[i];
  c.VcoG[19] = 94.64f;
  // Entry 0 is an empty filler as well: two levels make a vector of three.
  c.Levels = {{}, {2.0f, 27.72f, 14.0f}, {10.0f, 27.72f, 32.26f}};
  c.LoadFlag[1] = SuiteTrue;
  c.LoadFlag4 = SuiteTrue;
}

// Extends the test host with sample values and builds the dialogs on it by name. The dialogs work
// on its host and view, so it has to outlive the windows that make returns.
struct DialogSamples : BhaTestHost
{
  DialogSamples()
  {
    holdShip = true;
    fillSampleCompartment(bha.Bulkheads[1].Compartments[1]);
    view.BhaExtraFlags = 32 + 2 + 8 + 16 + 128;
    view.Legend = {{0x0000C0, "AH32"}, {0xC00000, "AH36"}, {0x008000, "Mild steel"}};
    // Replaces the counting callback of the base. The drawing exists only after make has built
    // "graph", hence the null check; Busy is cleared either way.
    host.controls.RefreshDrawing = [this] {
      SuiteProgram::state().Busy = 0;
      if (graph)
        graph->PIC_Section->update();
    };
  }

  // Returns a window owned by the caller, or null for a name it does not know. RunDialogSteps
  // passes only entries of DialogNames, so a name added there needs a branch here.
  std::unique_ptr<QWidget> make(const std::string& name)
  {
    if (name == "cartouche")
      return MakeBhaCartouche(host);
    if (name == "mat") {
      auto window = std::make_unique<FM_Mat>(view);
      window->RefreshCheckControls(FM_Mat::CheckTitle(5));
      window->resize(260, 420);
      return window;
    }
    if (name == "reskesp")
      return std::make_unique<FM_ResKesp>(BhaCompartmentEditing(host));
    if (name == "lcmkesp")
      return std::make_unique<FM_LcmKesp>(BhaCompartmentEditing(host));
    if (name == "lemkesp")
      return std::make_unique<FM_LemKesp>(BhaCompartmentEditing(host));
    if (name == "selsec") {
      auto dialog = std::make_unique<FM_SelSec>(VH_EXAMPLES_DIR "/bulk_carrier.ke2", 0);
      dialog->OP_Preview->setChecked(true);
      dialog->LI_Sections->setCurrentRow(0);
      return dialog;
    }
    if (name == "graph") {
      // The main window's client area: the drawing window over the bulkhead chooser.
      auto client = std::make_unique<QWidget>();
      client->setObjectName("SampleMainWindow");
      client->resize(720, 560);
      auto* layout = new QVBoxLayout(client.get());
      // Adding the widget to the layout makes client its parent, which deletes it; graph is only a
      // borrowed pointer for the redraw callback.
      graph = new BhaForms::FM_Graph(host);
      auto* chooser = new BhaForms::FM_CBPanel(host);
      layout->addWidget(graph, 1);
      layout->addWidget(chooser);
      view.BhaMode = 4;
      chooser->RefreshControls();
      return client;
    }
    return nullptr;
  }

  BhaForms::FM_Graph* graph = nullptr;
};

const char* const DialogNames[] = {"cartouche", "graph", "mat", "reskesp", "lcmkesp", "lemkesp", "selsec"};
} // namespace

int RunDialogSteps(const std::vector<std::string>& arguments)
{
  std::string only, grab;
  // The last plain argument wins. A "--grab" with no file after it is taken as a dialog name and
  // ends in the "no dialog named" message.
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    if (arguments[i] == "--grab" && i + 1 < arguments.size())
      grab = arguments[++i];
    else
      only = arguments[i];
  }
  // Declared before windows so that it is destroyed after them.
  DialogSamples samples;
  std::vector<std::unique_ptr<QWidget>> windows;
  for (const char* name : DialogNames) {
    if (!only.empty() && only != name)
      continue;
    std::unique_ptr<QWidget> window = samples.make(name);
    // Set before show, because a modality change has no effect on a visible window; it lets all
    // the dialogs be used side by side.
    window->setWindowModality(Qt::NonModal);
    window->show();
    windows.push_back(std::move(window));
  }
  if (windows.empty()) {
    std::cerr << "no dialog named " << only << "; the dialogs:";
    for (const char* name : DialogNames)
      std::cerr << " " << name;
    std::cerr << "\n";
    return 2;
  }
  if (!grab.empty()) {
    // Lets the pending layout and paint events run before the picture is taken.
    QApplication::processEvents();
    // Without a name this is the first entry of DialogNames, "cartouche", although the others have
    // been opened too.
    QWidget& window = *windows.front();
    if (!window.grab().save(QString::fromStdString(grab))) {
      std::cerr << "cannot write " << grab << "\n";
      return 1;
    }
    return 0;
  }
  // By default Qt leaves the event loop when the last window is closed; until then the vector
  // keeps the windows alive.
  return QApplication::exec();
}
