// The files the basic ship data program proposes, started as the shell
// starts it on a database in a folder of the engineer's: the data and the
// results printed on the PDF printer each propose a PDF file beside the
// database, named after it.

#include "FileProposals.h"
#include "PrintUtilities.h"
#include "YarbWindowTest.h"

#include <QListWidget>
#include <QPushButton>

TEST_F(YarbWindowTest, PrintsAreProposedBesideTheDatabase)
{
  // Nothing another program left in the print layer proposes anything.
  PrintUtilities::state() = {};
  PrintUtilities::state().CurrentPrinter = PrintUtilities::PdfFilePrinter;
  FM_Bsd& form = startOnExample();
  myDuringModal = [](QDialog& dialog) {
    if (auto* list = dialog.findChild<QListWidget*>("LI_Print")) {
      list->item(0)->setSelected(true);
      dialog.findChild<QPushButton*>("BT_Ok")->click();
    }
  };
  // Each prompt is cancelled: nothing is written.
  form.BT_Print->click();
  form.BT_PrintRes->click();

  FileProposals::ExpectBesideDatabase(myPrompts.prompts, database(), {"pdf", "pdf"});
  PrintUtilities::state() = {};
}
