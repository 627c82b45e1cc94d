#pragma once
// The printed drawing of a bulkhead program: the title block's texts, the
// plot command (title-block dialog, then the printer or the page preview)
// and the export of the drawing as a bitmap file.

#include "BhaRecord.h"
#include "BsdRecord.h"
#include "DrawingRecords.h"
#include "SettingsRecords.h"

#include <string>

namespace BhaPlot {
// The program's title block: one for the whole run, so that the texts the
// user typed in the plot dialog come back at the next plot.
CartoucheRecord& TitleBlock();

// The title of the drawing the view shows: the name of its object kind,
// of its check ("Check Thickness") or of its ratio ("Ratio - Strakes").
std::string ViewTitle(const ViewOptions& view);

// The title block's texts: the view's title (ViewTitle), the user
// and the computer, the program and its version, today's date, the ship
// name (only where the block holds none), the arrangement's name, the
// section number (only where the block holds none) and its abscissa. The
// font fields and the scale are left as they are.
void FillCartouche(CartoucheRecord& cartouche, const BhaRecord& bha, const BsdRecord& bsd, const ViewOptions& view);
// The bulkhead a view draws as its own ("2 - Plane BH"): the current one,
// in the object and ratio views; the arrangement and the checks show all
// alike;
// empty when none. The title block names it after the view's title, so
// that the pages of two bulkheads are told apart.
std::string BulkheadShown(const BhaRecord& bha, const ViewOptions& view);

enum class PlotOutcome { Cancelled, Previewed, Printed, Failed };
// The plot command of the main window: the title-block dialog (titled with
// the caption when one is given), then the page preview or one page on the
// chosen printer. The screen's view options come back whole at every end.
// A failure while printing is shown and the plot is not told printed.
PlotOutcome PlotBulkheads(const std::string& caption = "");

// One page on the current printer: the arrangement, the view options (their
// colours read for that printer) and the title block, at the standard
// scale that fits the page when asked for, else fitted to the page. The
// printer is opened here ("PDF file" asks for the file: Cancelled when the
// prompt is). A failure is shown and gives Failed.
PlotOutcome PrintOnCurrentPrinter(BhaRecord& bha, ViewOptions& view, CartoucheRecord& cartouche, bool normalisedScale);

enum class ExportOutcome { Cancelled, WrongExtension, Written, Failed };
// The drawing with its title block, in the colour printer's colours, saved
// as a Windows bitmap of that size (pixels). The file is asked for with a
// save prompt starting in the database's folder when the program works for
// the outside program, else in the temporary folder. A name that does not
// end in ".bmp" is refused with a warning. Everything is refreshed at the
// end; a cancelled prompt ends the command at once.
ExportOutcome ExportBitmap(int pictureWidth, int pictureHeight);
// The same at the size of the drawing window's picture (800 x 600 when the
// program has no drawing window).
ExportOutcome ExportBitmap();
} // namespace BhaPlot
