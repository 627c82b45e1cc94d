// Where a print goes: the dialog of an installed printer, or, with none, a
// PDF file named through the prompt, proposed beside the document.

#include "OffscreenApplication.h"
#include "PrinterChoice.h"
#include "ReportPages.h"
#include "ScratchDir.h"
#include "WinPrompts.h"

#include <QPainter>
#include <QPrinter>
#include <gtest/gtest.h>

namespace {
class PrinterChoiceTest : public ::testing::Test
{
protected:
  void SetUp() override { ensureApplication(); }
  void TearDown() override
  {
    PrinterChoice::setInstalledPrinters({});
    PrinterChoice::setDocumentSource({});
  }

  WinPrompts::ScriptedPrompts prompts;
  ScratchDir scratch;
};
} // namespace

TEST_F(PrinterChoiceTest, WithoutAPrinterThePrintGoesToThePdfFileNamedBesideTheDocument)
{
  PrinterChoice::setInstalledPrinters([] { return std::vector<std::string>{}; });
  PrinterChoice::setDocumentSource([] { return std::string("/ships/bulk_carrier.ke2"); });
  const std::string pdf = (scratch / "sketch.pdf").string();
  prompts.files = {pdf};
  int dialogs = 0;
  QPrinter printer(QPrinter::HighResolution);
  printer.setPageOrientation(QPageLayout::Landscape);
  ASSERT_TRUE(PrinterChoice::setUp(printer, [&](QPrinter&) { return ++dialogs > 0; }));
  EXPECT_EQ(dialogs, 0);
  ASSERT_EQ(prompts.prompts.size(), 1u);
  EXPECT_EQ(prompts.prompts[0].proposedPath, "/ships/bulk_carrier.pdf");
  EXPECT_EQ(prompts.prompts[0].title, "PDF file");
  EXPECT_EQ(printer.outputFormat(), QPrinter::PdfFormat);
  EXPECT_EQ(printer.pageLayout().pageSize().id(), QPageSize::A4);
  EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Landscape); // as the print asked

  QPainter painter(&printer);
  painter.drawText(QPointF(100, 200), "Midship section");
  printer.newPage();
  painter.drawText(QPointF(100, 200), "Second page");
  painter.end();
  const std::vector<QString> pages = ReportPages::Pdf(pdf);
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_TRUE(pages[0].contains("Midship section"));
  EXPECT_TRUE(pages[1].contains("Second page"));
}

TEST_F(PrinterChoiceTest, ACancelledPromptPrintsNothing)
{
  PrinterChoice::setInstalledPrinters([] { return std::vector<std::string>{}; });
  prompts.files = {std::nullopt};
  QPrinter printer;
  EXPECT_FALSE(PrinterChoice::setUp(printer, {}));
  ASSERT_EQ(prompts.prompts.size(), 1u);
  EXPECT_EQ(prompts.prompts[0].proposedPath, ""); // no document: nothing to propose
  EXPECT_TRUE(printer.outputFileName().isEmpty());
}

TEST_F(PrinterChoiceTest, AnInstalledPrinterIsChosenInItsDialog)
{
  PrinterChoice::setInstalledPrinters([] { return std::vector<std::string>{"Plotter"}; });
  for (bool accepted : {true, false}) {
    int dialogs = 0;
    QPrinter printer;
    EXPECT_EQ(PrinterChoice::setUp(printer,
                                   [&](QPrinter&) {
                                     ++dialogs;
                                     return accepted;
                                   }),
              accepted);
    EXPECT_EQ(dialogs, 1);
  }
  EXPECT_TRUE(prompts.prompts.empty());
}
