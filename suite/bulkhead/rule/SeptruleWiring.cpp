// The program's result windows and dialogs, each made in its own module,
// handed to the main window through forms().
#include "FM_Prerun.h"
#include "FM_Ratio.h"
#include "FM_Renewal.h"
#include "FM_Second.h"
#include "FM_Strake.h"
#include "SeptruleControls.h"
#include "SeptruleState.h"
#include "report/PrBhaResult.h"

namespace {
// A result window stands under the bulkhead chooser: its results are those
// of the bulkhead chosen there.
template <class Window> BhaEditorForm* underChooser(QWidget* parent)
{
  auto* window = new Window(parent);
  window->Tag = QStringLiteral("1");
  return window;
}
} // namespace

void Septrule::WireForms()
{
  Forms& hooks = forms();
  hooks.Strake = underChooser<FM_Strake>;
  hooks.Second = underChooser<FM_Second>;
  hooks.Ratio = underChooser<FM_Ratio>;
  hooks.Renewal = underChooser<FM_Renewal>;
  hooks.RunDialog = ShowRunDialog;
  hooks.PrintResults = static_cast<void (*)(QWidget*)>(PrintResults);
}
