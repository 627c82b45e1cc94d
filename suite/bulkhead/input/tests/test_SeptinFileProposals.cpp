// The files the bulkhead input program proposes, started as the shell
// starts it on a database in a folder of the engineer's: Print Data and
// Print Drawing on the PDF printer, and Export Drawing, each propose a file
// beside the database, named after it.

#include "FM_Cartouche.h"
#include "FileProposals.h"
#include "PrintUtilities.h"
#include "SeptinMainTest.h"

#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

TEST_F(SeptinMainTest, PrintsAndExportsAreProposedBesideTheDatabase)
{
  // Nothing another program left in the print layer proposes anything.
  PrintUtilities::state() = {};
  PrintUtilities::state().CurrentPrinter = PrintUtilities::PdfFilePrinter;
  FM_Main& window = startOnItem(4);
  myAnswerModal = [](QDialog& dialog) {
    if (auto* cartouche = qobject_cast<FM_Cartouche*>(&dialog)) {
      cartouche->OP_Preview->setChecked(false);
      QTest::mouseClick(cartouche->BT_Ok, Qt::LeftButton);
    } else if (auto* list = dialog.findChild<QListWidget*>("LI_Print")) {
      list->item(1)->setSelected(true);
      dialog.findChild<QPushButton*>("BT_Ok")->click();
    }
  };
  // Each prompt is cancelled: nothing is written.
  trigger(window, "ME_PrintData");
  trigger(window, "ME_Plot");
  trigger(window, "ME_ExportDrawing");

  FileProposals::ExpectBesideDatabase(myBoxes.prompts, database(), {"pdf", "pdf", "bmp"});
  PrintUtilities::state() = {};
}
