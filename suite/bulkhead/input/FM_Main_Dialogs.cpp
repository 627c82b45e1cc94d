// The main window's commands that open the program's dialogs: a new
// arrangement, its main data, the plot, the drawing export and the
// preferences.
#include "BhaPlot.h"
#include "BhaPreferences.h"
#include "BhaProgram.h"
#include "FM_Main.h"
#include "FM_MainData.h"
#include "NewArrangement.h"
#include "Outils.h"

#include <QAction>

void FM_Main::NewArrangement()
{
  if (!EnterTyped())
    return;
  if (ConfirmSaveChanges())
    return;
  BhaMethod::NewArrangement();
}

void FM_Main::MainData()
{
  if (!EnterTyped())
    return;
  FM_MainData dialog(this);
  BhaProgram::showModal(dialog);
}

void FM_Main::Plot()
{
  if (!EnterTyped())
    return;
  BhaPlot::PlotBulkheads(Outils::CaptionToTitle(ME_Plot->text().toStdString()));
}

void FM_Main::ExportDrawing()
{
  if (!EnterTyped())
    return;
  BhaPlot::ExportBitmap();
}

void FM_Main::Preferences()
{
  BhaPreferences::ShowPreferences(this);
}
