// The main window's plot of the hull girder ultimate strength: the report's
// moment-curvature plot alone, on a page of the report preview.

#include "FM_Main.h"

#include "FM_PrintScreen.h"
#include "KespulState.h"
#include "Outils.h"
#include "PrintTarget.h"
#include "PrintUltimateStrengthCheck.h"
#include "PrintUtilities.h"

#include <QCoreApplication>
#include <memory>

void FM_Main::PlotUltimateStrength()
{
  Kespul::State& s = Kespul::state();
  Outils::MouseWait();
  {
    const std::unique_ptr<FM_PrintScreen> window = PrintUtilities::MakePreviewWindow(QString::fromStdString(s.Title), this);
    PrintTarget target(*window);
    PrintUtilities::InitPage(target, s.Print);
    window->show();
    const PrintUltimateStrengthCheck::PlotRect r = PrintUltimateStrengthCheck::PlotRectangle(target);
    PrintUltimateStrengthCheck::PlotUltimateStrength(target, s.Engine.UltResult, s.Bsd, PrintUltimateStrengthCheck::CheckValuesOf(s.Engine.Run),
                                                     r.Left, r.Top, r.Width, r.Height);
    // The last page of the preview: it stays open until the user leaves it.
    PrintUtilities::CheckPageBreak(target, s.Print, PrintUtilities::EndOfDocument, true);
  }
  QCoreApplication::processEvents();
  Outils::MouseDefault();
}
