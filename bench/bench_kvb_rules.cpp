// KVB-Rules from its start to the drawn example section: the logger's
// functions and the managers, the main window, the automatic open of item 1
// of the example database given on the command line (import, new tabs, the
// first view), and the whole window painted once; then the shutdown, which
// is not timed. The window is drawn offscreen.

#include "BenchSupport.h"
#include "OffscreenApplication.h"
#include "SM.h"
#include "SM_Tech_Section.h"
#include "WSP_GuiController.h"
#include "WSP_MainWindow.h"
#include "WSP_Program.h"
#include "WSP_StartUp.h"

#include <QImage>
#include <benchmark/benchmark.h>
#include <string>

namespace {
void ensureProgramApplication()
{
  ensureOffscreenApplication<WSP_GuiController>("bench_kvb_rules");
}
} // namespace

static void BM_StartToDrawnExampleSection(benchmark::State& state)
{
  ensureProgramApplication();
  const std::string path = std::string(VH_EXAMPLES_DIR) + "/bulk_carrier.ke2";
  bool drawn = true;
  VhBench::warmUpThenTime(
      state, [] { WSP_StartUp::shutDown(); },
      [&] {
        WSP_Program::state().autoOpen = WSP_Program::AutoOpenRequest{true, path, 1};
        WSP_StartUp::installLoggerCallbacks();
        WSP_StartUp::createManagers();
        WSP_MainWindow* window = WSP_StartUp::openMainWindow(false);
        window->resize(1280, 960);
        const QImage picture = window->grab().toImage();
        benchmark::DoNotOptimize(picture.constBits());
        drawn = drawn && SM::SectionSet().size() == 1 && !picture.isNull();
      });
  WSP_StartUp::shutDown();
  if (!drawn)
    VhBench::fail(state, "the example section was not opened and drawn");
}
BENCHMARK(BM_StartToDrawnExampleSection)->Unit(benchmark::kMillisecond)->Apply(VhBench::steady);
