// Where a print goes: the dialog of an installed printer, or, with none, a
// PDF file named through the prompt, proposed beside the document, written
// whole or not at all.

#include "OffscreenApplication.h"
#include "PrinterChoice.h"
#include "ReportPages.h"
#include "ScratchDir.h"
#include "WinPrompts.h"

#include <QPainter>
#include <QPrinter>
#include <fstream>
#include <gtest/gtest.h>

namespace {
// Runs each test with an empty printer list, a scripted user and a scratch folder of its own, so
// that no result depends on the printers of the machine. A test that wants the dialog path gives a
// list with a name in it.
class PrinterChoiceTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    // Qt needs its application object before a QPrinter is built or text is drawn, so this comes
    // before anything a test does.
    ensureApplication();
    // A function that returns an empty list, not an empty function: the latter would bring the
    // system's printers back, and print() could then go to the dialog.
    PrinterChoice::setInstalledPrinters([] { return std::vector<std::string>{}; });
  }
  void TearDown() override
  {
    // Both settings live in statics of PrinterChoice and outlive the fixture; left set, they would
    // reach the next test in the same process.
    PrinterChoice::setInstalledPrinters({});
    PrinterChoice::setDocumentSource({});
  }

  // Two pages, each with its text.
  static bool twoPages(QPrinter& printer)
  {
    QPainter painter;
    if (!painter.begin(&printer))
      return false;
    painter.drawText(QPointF(100, 200), "Midship section");
    printer.newPage();
    painter.drawText(QPointF(100, 200), "Second page");
    // Ending the painter here makes the result of finishing the PDF the answer of the paint, while
    // the printer still has the temporary file's name.
    return painter.end();
  }

  WinPrompts::ScriptedPrompts prompts;
  ScratchDir scratch;
};
} // namespace

TEST_F(PrinterChoiceTest, WithoutAPrinterThePrintGoesToThePdfFileNamedBesideTheDocument)
{
  // Only the path is used, to build the proposal, so the document need not exist.
  PrinterChoice::setDocumentSource([] { return std::string("/ships/bulk_carrier.ke2"); });
  const std::string pdf = (scratch / "sketch.pdf").string();
  // The name given differs from the proposed one, which shows that the print follows the user's
  // answer.
  prompts.files = {pdf};
  int dialogs = 0;
  QPrinter printer(QPrinter::HighResolution);
  // print() reads the orientation before it switches to PDF and A4, and sets it again afterwards;
  // landscape, not being the default, shows that it is carried over.
  printer.setPageOrientation(QPageLayout::Landscape);
  QPageLayout layout;
  const auto paint = [&](QPrinter& device) {
    // Taken while painting, since this is the layout the pages are really drawn with.
    layout = device.pageLayout();
    return twoPages(device);
  };
  // The dialog counts its call and accepts, so one shown by mistake would be seen in the count
  // below.
  EXPECT_EQ(PrinterChoice::print(printer, [&](QPrinter&) { return ++dialogs > 0; }, paint), PrinterChoice::Outcome::Printed);
  EXPECT_EQ(dialogs, 0);
  ASSERT_EQ(prompts.prompts.size(), 1u);
  EXPECT_EQ(prompts.prompts[0].proposedPath, "/ships/bulk_carrier.pdf");
  EXPECT_EQ(prompts.prompts[0].title, "PDF file");
  EXPECT_TRUE(prompts.messages.empty()); // a new file: nothing to ask
  EXPECT_EQ(layout.pageSize().id(), QPageSize::A4);
  EXPECT_EQ(layout.orientation(), QPageLayout::Landscape); // as the print asked
  // paintWhole() puts the temporary path on the printer while it paints and gives the chosen name
  // back at the end.
  EXPECT_EQ(printer.outputFileName().toStdString(), pdf);
  const std::vector<QString> pages = ReportPages::Pdf(pdf);
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_TRUE(pages[0].contains("Midship section"));
  EXPECT_TRUE(pages[1].contains("Second page"));
  EXPECT_EQ(scratch.entries(), 1u); // no temporary file stays
}

TEST_F(PrinterChoiceTest, AnExistingFileIsReplacedOnlyWhenTheUserAgreesAndOnlyByAWholePrint)
{
  const std::string pdf = (scratch / "sketch.pdf").string();
  // The stream is a temporary, closed at the end of this statement, so the text is on disk before
  // the print starts.
  std::ofstream(pdf) << "earlier";
  int painted = 0;
  const auto paint = [&](QPrinter& device) {
    ++painted;
    return twoPages(device);
  };
  prompts.files = {pdf};
  prompts.answers = {WinPrompts::Answer::No};
  QPrinter printer;
  // No dialog is needed without a printer, as print() never calls it on that path. The single
  // scripted name is used up by the prompt that is answered No.
  EXPECT_EQ(PrinterChoice::print(printer, {}, paint), PrinterChoice::Outcome::Cancelled);
  ASSERT_EQ(prompts.messages.size(), 1u);
  // The one question of every program; No shows the prompt again, which
  // is cancelled here.
  EXPECT_EQ(prompts.messages[0].title, "Overriding " + pdf);
  EXPECT_EQ(prompts.messages[0].text, "File " + pdf + " already exists <p><b>Do you want to override it?</b>");
  EXPECT_EQ(prompts.prompts.size(), 2u);
  EXPECT_EQ(painted, 0);
  EXPECT_EQ(ScratchDir::read(pdf), "earlier");

  // Pages that cannot be drawn leave the earlier file.
  prompts.files = {pdf};
  prompts.answers = {WinPrompts::Answer::Yes};
  // The user has agreed to the replacement, yet the file is still not touched until the paint
  // answers true.
  EXPECT_EQ(PrinterChoice::print(printer, {}, [](QPrinter&) { return false; }), PrinterChoice::Outcome::Failed);
  EXPECT_EQ(ScratchDir::read(pdf), "earlier");
  EXPECT_EQ(scratch.entries(), 1u);

  prompts.files = {pdf};
  prompts.answers = {WinPrompts::Answer::Yes};
  // The same printer serves again after a cancelled and a failed print: print() sets its format,
  // page and file name anew.
  EXPECT_EQ(PrinterChoice::print(printer, {}, paint), PrinterChoice::Outcome::Printed);
  // Two readable pages show that the earlier text was replaced and not added to.
  EXPECT_EQ(ReportPages::Pdf(pdf).size(), 2u);
}

TEST_F(PrinterChoiceTest, ACancelledPromptPrintsNothing)
{
  // An empty entry stands for a prompt the user cancels.
  prompts.files = {std::nullopt};
  QPrinter printer;
  bool painted = false;
  EXPECT_EQ(PrinterChoice::print(printer, {}, [&](QPrinter&) { return painted = true; }), PrinterChoice::Outcome::Cancelled);
  ASSERT_EQ(prompts.prompts.size(), 1u);
  EXPECT_EQ(prompts.prompts[0].proposedPath, ""); // no document: nothing to propose
  EXPECT_FALSE(painted);
}

TEST_F(PrinterChoiceTest, AnInstalledPrinterIsChosenInItsDialog)
{
  // print() only asks whether the list is empty, so one name of any kind leads to the dialog.
  PrinterChoice::setInstalledPrinters([] { return std::vector<std::string>{"Plotter"}; });
  for (bool accepted : {true, false}) {
    int dialogs = 0, painted = 0;
    QPrinter printer;
    const auto dialog = [&](QPrinter&) {
      ++dialogs;
      return accepted;
    };
    // The printer has no output file name here, so paintWhole() calls the paint directly, without
    // a temporary file.
    EXPECT_EQ(PrinterChoice::print(printer, dialog,
                                   [&](QPrinter&) {
                                     ++painted;
                                     return true;
                                   }),
              accepted ? PrinterChoice::Outcome::Printed : PrinterChoice::Outcome::Cancelled);
    EXPECT_EQ(dialogs, 1);
    EXPECT_EQ(painted, accepted ? 1 : 0);
  }
  EXPECT_TRUE(prompts.prompts.empty());
}

// A print dialog that chose a file (its print to a PDF file) gets the file
// written whole or not at all, as the PDF prompt's file is.
TEST_F(PrinterChoiceTest, AFileTheDialogChoseIsWrittenWholeOrNotAtAll)
{
  PrinterChoice::setInstalledPrinters([] { return std::vector<std::string>{"Plotter"}; });
  const std::string pdf = (scratch / "graph.pdf").string();
  std::ofstream(pdf, std::ios::binary) << "earlier";
  // Does what a dialog does when the user prints to a file: it leaves the format and the file name
  // on the printer.
  const auto toFile = [&](QPrinter& printer) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(pdf));
    return true;
  };
  // Kept from inside the paint, because the printer has its own file name back once print()
  // returns.
  std::string paintedInto;
  QPrinter printer;
  EXPECT_EQ(PrinterChoice::print(printer, toFile,
                                 [&](QPrinter& device) {
                                   paintedInto = device.outputFileName().toStdString();
                                   // Beginning a painter starts output into the temporary file, so
                                   // the failure comes with a file already begun that has to be
                                   // gone afterwards.
                                   QPainter painter(&device);
                                   return false; // the pages could not be drawn
                                 }),
            PrinterChoice::Outcome::Failed);
  EXPECT_NE(paintedInto, pdf) << "drawn into a temporary file beside it";
  EXPECT_EQ(std::filesystem::path(paintedInto).parent_path(), scratch.path());
  EXPECT_EQ(ScratchDir::read(pdf), "earlier");
  EXPECT_EQ(scratch.entries(), 1u) << "no temporary file left";

  EXPECT_EQ(PrinterChoice::print(printer, toFile, twoPages), PrinterChoice::Outcome::Printed);
  EXPECT_EQ(ReportPages::Pdf(pdf).size(), 2u);
  EXPECT_EQ(scratch.entries(), 1u);
  EXPECT_EQ(printer.outputFileName().toStdString(), pdf);
  EXPECT_TRUE(prompts.prompts.empty());
  EXPECT_TRUE(prompts.messages.empty()) << "the dialog asked already";
}
