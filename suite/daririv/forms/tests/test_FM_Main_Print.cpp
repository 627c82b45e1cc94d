// The main window's print commands: the report's chapters offered, those
// without data dropped with a word to the user, the stresses chapter's
// panels asked for, the report written to a PDF file, the settings written
// back whatever the answer; the drawing of the stresses with its title
// block once the stresses window has run.

#include "DaririvMainTest.h"
#include "DaririvWindows.h"
#include "FM_Cartouche.h"
#include "FM_Print.h"
#include "TorControls.h"
#include "WinSysColors.h"
#include "FM_Graph.h"
#include "FM_ShearResult.h"
#include "FM_Status.h"
#include "FileProposals.h"
#include "Fm_LiPanel.h"
#include "IniCommon.h"
#include "PictureBoxControl.h"
#include "PrintUtilities.h"
#include "ReportPages.h"
#include "TorPlot.h"
#include "TorPrint.h"
#include "TorRunHvr.h"

#include <QApplication>
#include <QGroupBox>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <algorithm>
#include <fstream>
#include <sstream>

using namespace Daririv;

namespace {
class DaririvPrintCommand : public DaririvMainTest
{
protected:
  void SetUp() override
  {
    DaririvMainTest::SetUp();
    PrintUtilities::state().CurrentPrinter = PrintUtilities::PdfFilePrinter;
    shearResults() = {};
  }
  void TearDown() override
  {
    shearResults() = {};
    while (QApplication::overrideCursor())
      QApplication::restoreOverrideCursor();
    DaririvMainTest::TearDown();
  }

  // The print dialog answered: the chapters ticked, then a button; the
  // panel dialog with its result type, the panels kept (all when empty)
  // and its button.
  void answer(std::vector<int> chapters, const char* button, int type = Fm_LiPanel::Normal, std::vector<int> panelRows = {},
              const char* panelButton = "BT_OK")
  {
    myAnswerModal = [=, this](QDialog& dialog) {
      if (auto* print = qobject_cast<FM_Print*>(&dialog)) {
        myCaption = print->windowTitle().toStdString();
        auto* list = print->findChild<QListWidget*>(QStringLiteral("LI_Print"));
        myRows.clear();
        for (int row = 0; row < list->count(); ++row) {
          QListWidgetItem* item = list->item(row);
          const int chapter = item->data(Qt::UserRole).toInt();
          myRows.push_back({chapter, item->text().toStdString()});
          item->setSelected(std::find(chapters.begin(), chapters.end(), chapter) != chapters.end());
        }
        print->findChild<QPushButton*>(QString::fromLatin1(button))->click();
      } else if (auto* panels = qobject_cast<Fm_LiPanel*>(&dialog)) {
        myPanelCaption = panels->windowTitle().toStdString();
        panels->OP_Detail[static_cast<std::size_t>(type)]->click();
        if (!panelRows.empty()) {
          panels->BT_Select_Click(1);
          for (int row : panelRows)
            panels->LI_Panel->item(row)->setSelected(true);
        }
        panels->findChild<QPushButton*>(QString::fromLatin1(panelButton))->click();
      } else if (auto* cartouche = qobject_cast<FM_Cartouche*>(&dialog)) {
        auto* plot = cartouche->findChild<QGroupBox*>(QStringLiteral("FR_Plot"));
        myPlotFrameShown = plot != nullptr && !plot->isHidden();
        myTitleBlock.clear();
        for (std::size_t i = 1; i < cartouche->TX_Print.size(); ++i)
          myTitleBlock.push_back(cartouche->TX_Print[i]->text().toStdString());
        // The preview as the engineer sees it, the dialog at its own size.
        cartouche->show();
        QApplication::processEvents();
        cartouche->RefreshPreview();
        myCartouchePreview = cartouche->PIC_Section->image().convertToFormat(QImage::Format_RGB32);
        if (const char* keep = std::getenv("VH_KEEP_GRABS"))
          myCartouchePreview.save(QString("%1/cartouche_%2.png").arg(keep).arg(shearResults().ShearComponent));
        cartouche->BT_Ok->click();
      }
    };
  }

  // The stresses window's run on the example's first section at X.
  void runStresses(float x = 108.5f)
  {
    FM_ShearResult window;
    window.BulbFolder = std::string(VH_BULB_TABLE_DIR) + "/";
    window.ChooseSection(1);
    window.SetX(x);
    ASSERT_TRUE(window.Run());
  }

  // The torsion calculation as the run dialog makes it.
  void runCalculation()
  {
    ASSERT_TRUE(TorRunHvr::RunDaririv(program(), 0, std::string(VH_BULB_TABLE_DIR) + "/"));
    TorControls::RefreshAll();
    ASSERT_TRUE(program().RunOutputValid);
  }

  std::filesystem::path pdf() const { return myScratch / "report.pdf"; }

  // The words of the PDF as pdftotext reads them.
  std::string pdfText() const
  {
    const std::filesystem::path text = myScratch / "report.txt";
    const std::string command = "pdftotext -layout '" + pdf().string() + "' '" + text.string() + "' 2>/dev/null";
    if (std::system(command.c_str()) != 0)
      return {};
    std::ifstream in(text);
    std::stringstream all;
    all << in.rdbuf();
    return all.str();
  }

  // The PDF's words in the order they were printed, one blank between
  // them: a text set on several lines reads as one.
  std::string pdfWords() const
  {
    const std::filesystem::path text = myScratch / "report.raw.txt";
    const std::string command = "pdftotext -raw '" + pdf().string() + "' '" + text.string() + "' 2>/dev/null";
    if (std::system(command.c_str()) != 0)
      return {};
    std::ifstream in(text);
    std::string words, word;
    while (in >> word) {
      if (!words.empty())
        words += ' ';
      words += word;
    }
    return words;
  }

  // Dark pixels of the PDF's first page, drawn small, in the middle half of
  // its width and height.
  int inkInTheMiddle() const
  {
    const std::filesystem::path stem = myScratch / "page";
    const std::string command = "pdftoppm -r 30 -gray -singlefile '" + pdf().string() + "' '" + stem.string() + "' 2>/dev/null";
    if (std::system(command.c_str()) != 0)
      return -1;
    const QImage page(QString::fromStdString(stem.string() + ".pgm"));
    int ink = 0;
    for (int y = page.height() / 4; y < page.height() * 3 / 4; ++y)
      for (int x = page.width() / 4; x < page.width() * 3 / 4; ++x)
        ink += qGray(page.pixel(x, y)) < 160 ? 1 : 0;
    return ink;
  }

  std::string myCaption, myPanelCaption;
  std::vector<std::pair<int, std::string>> myRows;
  bool myPlotFrameShown = true;
  std::vector<std::string> myTitleBlock;
  QImage myCartouchePreview;
};
} // namespace

TEST_F(DaririvPrintCommand, LoadsWithoutResultsAreDroppedWithAWordAndTheRestIsPrinted)
{
  FM_Main& window = startOnItem(3);
  program().Model.HasResults = SuiteFalse;
  myBoxes.files.push_back(pdf().string());
  answer({TorPrint::ChapterInputData, TorPrint::ChapterLoads}, "BT_Ok");
  window.ME_PrintData->trigger();

  EXPECT_EQ(myCaption, "Print");
  ASSERT_EQ(myRows.size(), 10u);
  EXPECT_EQ(myRows[0], (std::pair<int, std::string>{0, "Front Page"}));
  EXPECT_EQ(myRows[8], (std::pair<int, std::string>{8, "Transverse Beams: Shear Force"}));
  EXPECT_EQ(myRows[9], (std::pair<int, std::string>{9, "Stresses"}));
  EXPECT_EQ(boxTexts(), std::vector<std::string>{TorPrint::ChapterTitle(TorPrint::ChapterLoads) +
                                                 ": please run the torsion calculation (Run calculation)"});
  ASSERT_TRUE(std::filesystem::exists(pdf()));
  const std::string text = pdfText();
  ASSERT_FALSE(text.empty()) << "pdftotext reads the file";
  EXPECT_NE(text.find("Input Data for Daririv calculations"), std::string::npos);
  EXPECT_EQ(text.find("Integrated load components"), std::string::npos);
  // The choice is made exactly ten chapters long.
  EXPECT_EQ(printSettings().PrintItems.size(), 10u);
}

// Stored results read from the database (no run output, no stresses):
// every chapter that cannot print is left out and said so in one box, the
// chapters needing the same run named together; the rest prints.
TEST_F(DaririvPrintCommand, ChaptersLeftOutAreToldOnceInOneBox)
{
  FM_Main& window = startOnItem(3);
  program().Model.HasResults = SuiteTrue;
  program().RunOutputValid = false;
  program().Model.StressesComputed = SuiteFalse;
  myBoxes.files.push_back(pdf().string());
  answer({TorPrint::ChapterInputData, TorPrint::ChapterSectionProperties, TorPrint::ChapterHatchwayResults, TorPrint::ChapterBeamShear,
          TorPrint::ChapterStresses},
         "BT_Ok");
  window.ME_PrintData->trigger();
  using namespace TorPrint;
  EXPECT_EQ(boxTexts(), std::vector<std::string>{ChapterTitle(ChapterSectionProperties) + ", " + ChapterTitle(ChapterHatchwayResults) + ", " +
                                                 ChapterTitle(ChapterBeamShear) + ": please run the torsion calculation (Run calculation)\r" +
                                                 ChapterTitle(ChapterStresses) +
                                                 ": please run the stresses of a section (Run in the Stresses window)"});
  ASSERT_TRUE(std::filesystem::exists(pdf()));
  EXPECT_NE(pdfText().find("Input Data for Daririv calculations"), std::string::npos);
}

TEST_F(DaririvPrintCommand, TheFrontPageAloneNeedsNoCalculation)
{
  FM_Main& window = startOnItem(3);
  program().Model.HasResults = SuiteFalse;
  myBoxes.files.push_back(pdf().string());
  answer({TorPrint::ChapterFrontPage}, "BT_Ok");
  // The file toolbar's print button is the menu's command.
  ASSERT_TRUE(window.SS_File->BtnEnabled(1));
  QToolButton* print = nullptr;
  for (QToolButton* button : window.SS_File->findChildren<QToolButton*>())
    if (button->text() == QLatin1String("Print"))
      print = button;
  ASSERT_NE(print, nullptr);
  print->click();
  EXPECT_EQ(myModals, std::vector<std::string>{"FM_Print"});
  EXPECT_TRUE(boxTexts().empty());
  EXPECT_TRUE(std::filesystem::exists(pdf()));
}

TEST_F(DaririvPrintCommand, CancelPrintsNothingAndStillWritesTheSettingsBack)
{
  FM_Main& window = startOnItem(3);
  const auto settingsText = [this] {
    std::ifstream in(settings() / TheMain::SettingsFile);
    std::stringstream all;
    all << in.rdbuf();
    return all.str();
  };
  ASSERT_EQ(settingsText().find("[Print Data]"), std::string::npos);
  answer({TorPrint::ChapterInputData}, "BT_Cancel");
  window.ME_PrintData->trigger();
  EXPECT_FALSE(std::filesystem::exists(pdf()));
  EXPECT_TRUE(boxTexts().empty());
  EXPECT_NE(settingsText().find("[Print Data]"), std::string::npos);
  PrintSettings written;
  IniCommon::ReadPrintData(TheMain::SettingsFile, written);
  EXPECT_EQ(written.FontSize, printSettings().FontSize);
}

TEST_F(DaririvPrintCommand, AfterASaveTheRunsOutputIsStillPrinted)
{
  FM_Main& window = startOnItem(3);
  runCalculation();
  // Saving clears the unsaved results, not the run's output.
  program().ResultsUnsaved = false;
  myBoxes.files.push_back(pdf().string());
  answer({TorPrint::ChapterSectionProperties, TorPrint::ChapterHatchwayResults, TorPrint::ChapterBeamShear}, "BT_Ok");
  window.ME_PrintData->trigger();
  EXPECT_TRUE(boxTexts().empty()) << boxTexts().front();
  ASSERT_TRUE(std::filesystem::exists(pdf()));
  const std::string text = pdfText();
  ASSERT_FALSE(text.empty()) << "pdftotext reads the file";
  EXPECT_NE(text.find("Geometric Properties for the section : "), std::string::npos);
  EXPECT_NE(text.find("Elongation of the hatchway diagonal"), std::string::npos);
  EXPECT_NE(text.find("Ship : "), std::string::npos);
}

TEST_F(DaririvPrintCommand, TheStressesChapterAsksForItsPanels)
{
  FM_Main& window = startOnItem(3);
  // Before the stresses window has run, the chapter is refused.
  myBoxes.files.push_back(pdf().string());
  answer({TorPrint::ChapterStresses}, "BT_Ok");
  window.ME_PrintData->trigger();
  ASSERT_EQ(boxTexts().size(), 2u);
  EXPECT_EQ(boxTexts()[0].rfind("Stresses: please run ", 0), 0u) << boxTexts()[0];
  EXPECT_NE(boxTexts()[0].find("(Run in the Stresses window)"), std::string::npos) << boxTexts()[0];
  EXPECT_EQ(boxTexts()[1], "Nothing to print !");
  EXPECT_EQ(std::count(myModals.begin(), myModals.end(), "Fm_LiPanel"), 0);
  // Nothing is left: no file asked for.
  EXPECT_FALSE(std::filesystem::exists(pdf()));

  runStresses();
  myBoxes.messages.clear();
  // Cancelled panel dialog: nothing printed.
  answer({TorPrint::ChapterStresses}, "BT_Ok", Fm_LiPanel::Normal, {}, "BT_Cancel");
  window.ME_PrintData->trigger();
  EXPECT_EQ(myPanelCaption, "Local Scantling");
  EXPECT_FALSE(std::filesystem::exists(pdf()));
  EXPECT_TRUE(boxTexts().empty());

  // Panel 1 chosen: its stresses in the three cases.
  answer({TorPrint::ChapterStresses}, "BT_Ok", Fm_LiPanel::Normal, {0});
  window.ME_PrintData->trigger();
  ASSERT_TRUE(std::filesystem::exists(pdf()));
  EXPECT_TRUE(boxTexts().empty()) << boxTexts().front();
  const std::string text = pdfText();
  ASSERT_FALSE(text.empty()) << "pdftotext reads the file";
  EXPECT_NE(text.find("Stresses - Case: Wave 60° - X = 108.5 m"), std::string::npos);
  EXPECT_NE(text.find("Stresses - Case: Container - X = 108.5 m"), std::string::npos);
}

TEST_F(DaririvPrintCommand, TheStressDrawingPrintsOnceTheStressesWindowHasRun)
{
  FM_Main& window = startOnItem(3);
  window.ME_Plot->trigger();
  ASSERT_EQ(boxTexts().size(), 1u);
  EXPECT_EQ(boxTexts()[0].rfind("No Section to Print: please run ", 0), 0u) << boxTexts()[0];
  EXPECT_EQ(std::count(myModals.begin(), myModals.end(), "FM_Cartouche"), 0);

  runStresses();
  myBoxes.messages.clear();
  shearResults().ShearComponent = 12;
  shearResults().Data.LoadCase = 3;
  myBoxes.files.push_back(pdf().string());
  answer({}, "BT_Ok");
  window.ME_Plot->trigger();
  EXPECT_EQ(std::count(myModals.begin(), myModals.end(), "FM_Cartouche"), 1);
  EXPECT_FALSE(myPlotFrameShown) << "the torsion drawing has no drawing options";
  ASSERT_EQ(myTitleBlock.size(), 7u);
  EXPECT_EQ(myTitleBlock[6], "108.5") << "the eighth text is the abscissa of the stresses";
  EXPECT_TRUE(boxTexts().empty()) << boxTexts().front();
  ASSERT_TRUE(std::filesystem::exists(pdf()));
  const std::string text = pdfText();
  ASSERT_FALSE(text.empty()) << "pdftotext reads the file";
  const std::string words = pdfWords();
  EXPECT_NE(words.find("Warping induced by warping moment (gross scantling) - case non uniform distribution of cargo"), std::string::npos)
      << words;
  // The section and its diagram fill the page inside the frame.
  EXPECT_GT(inkInTheMiddle(), 100);

  // The legend gives the diagram's extreme values, as the window gives
  // them: here the shear of the first wave case.
  shearResults().ShearComponent = 11;
  shearResults().Data.LoadCase = 1;
  myBoxes.files.push_back(pdf().string());
  window.ME_Plot->trigger();
  const std::optional<StressRange> range = DiagramStressRange(shearResults());
  ASSERT_TRUE(range.has_value());
  EXPECT_LT(range->Smallest, range->Largest);
  const std::string waveWords = pdfWords();
  for (const auto& [which, value] : {std::pair{"Largest", range->Largest}, std::pair{"Smallest", range->Smallest}}) {
    const std::string line = std::string(which) + " shear stress : " + QString::number(value, 'f', 3).toStdString() + " N/mm";
    EXPECT_NE(waveWords.find(line), std::string::npos) << line << " in " << waveWords;
  }
}

// A new torsion calculation replaces the results the stresses rest on: the
// Stresses window shows no former diagram or value, and the prints of the
// stresses say that the stresses, and only they, are to be run again.
TEST_F(DaririvPrintCommand, ANewCalculationClearsTheStressesAndThePrintsSayWhatToRun)
{
  FM_Main& window = startOnItem(3);
  runCalculation();
  runStresses();
  ASSERT_TRUE(HasStressDrawing());
  shearResults().CurrentPanel = 1;
  FM_ShearResult shown;
  shown.RefreshControls();
  ASSERT_FALSE(shown.TXT_Gen[0]->text().isEmpty()) << "the stresses of the run shown";

  myAnswerModal = [](QDialog& dialog) {
    if (auto* status = qobject_cast<FM_Status*>(&dialog))
      status->BT_YES->click();
  };
  FM_Main::BulbFolder() = std::string(VH_BULB_TABLE_DIR) + "/";
  window.RunCalculation();
  FM_Main::BulbFolder().clear();
  ASSERT_TRUE(program().RunOutputValid);
  EXPECT_FALSE(HasStressDrawing());
  EXPECT_FALSE(shearResults().Data.Valid);
  EXPECT_TRUE(shearResults().Drawing.Shear.empty()) << "no former diagram";
  shown.RefreshControls();
  EXPECT_TRUE(shown.TXT_Gen[0]->text().isEmpty()) << shown.TXT_Gen[0]->text().toStdString();
  EXPECT_TRUE(shown.TXT_Gen[1]->text().isEmpty());
  EXPECT_TRUE(shown.LB_Display[2]->text().isEmpty()) << shown.LB_Display[2]->text().toStdString();

  myAnswerModal = {};
  myBoxes.messages.clear();
  window.ME_Plot->trigger();
  EXPECT_EQ(boxTexts(), std::vector<std::string>{"No Section to Print: please run the stresses of a section (Run in the Stresses window)"});
  myBoxes.messages.clear();
  answer({TorPrint::ChapterStresses}, "BT_Ok");
  window.ME_PrintData->trigger();
  ASSERT_FALSE(boxTexts().empty());
  EXPECT_EQ(boxTexts()[0], "Stresses: please run the stresses of a section (Run in the Stresses window)");
}

// The whole report after a run and the stresses window's: every sheet after
// the front page carries its footer, numbered on to the last sheet.
TEST_F(DaririvPrintCommand, EverySheetOfTheWholeReportIsNumbered)
{
  FM_Main& window = startOnItem(3);
  runCalculation();
  runStresses();
  myBoxes.files.push_back(pdf().string());
  answer({0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, "BT_Ok", Fm_LiPanel::Detailed);
  window.ME_PrintData->trigger();
  EXPECT_TRUE(boxTexts().empty()) << boxTexts().front();
  const std::vector<QString> pages = ReportPages::Pdf(pdf().string());
  ASSERT_GE(pages.size(), 5u);
  EXPECT_FALSE(pages[0].contains("Page ")) << "the front page";
  ReportPages::ExpectSheetsNumbered(pages, 1, 2);
}

// Started as the shell starts it on a database in a folder of the
// engineer's, the report and the drawing on the PDF printer propose their
// files beside the database, named after it.
TEST_F(DaririvPrintCommand, PrintsAreProposedBesideTheDatabase)
{
  // Nothing another program left in the print layer proposes anything.
  PrintUtilities::state().DatabasePath.clear();
  FM_Main& window = startOnItem(3);
  answer({TorPrint::ChapterFrontPage}, "BT_Ok");
  window.ME_PrintData->trigger();
  runStresses();
  window.ME_Plot->trigger();
  FileProposals::ExpectBesideDatabase(myBoxes.prompts, database(), {"pdf", "pdf"});
}

// The diagram's pieces painted in the button-face colour (the others, in
// the button shadow, share their colour with the page's legend swatches):
// how many pixels, and the width of the box they span.
struct DiagramInk
{
  int pixels = 0, width = 0;
  // The diagram's area against its span squared: in proportion to how far
  // it stands off the plating against the section's size, whatever the
  // resolution of the picture.
  double proportion() const { return width > 0 ? double(pixels) / (double(width) * double(width)) : 0.0; }
};

DiagramInk diagramInk(const QImage& image)
{
  const std::uint32_t face = WinSysColors::GetSysColor(WinSysColors::ButtonFace);
  const QRgb colour = qRgb(int(face & 0xFF), int((face >> 8) & 0xFF), int((face >> 16) & 0xFF));
  DiagramInk ink;
  int left = image.width(), right = -1;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if ((image.pixel(x, y) | 0xFF000000u) == colour) {
        ++ink.pixels;
        left = std::min(left, x);
        right = std::max(right, x);
      }
  ink.width = right >= left ? right - left + 1 : 0;
  return ink;
}

// The printed stress drawing shows the diagram in the proportion to the
// section that the window shows, at every appearance factor: its size is a
// length of the section, not pixels of the screen.
TEST_F(DaririvPrintCommand, ThePrintedStressDiagramHasTheWindowsProportion)
{
  FM_Main& window = startOnItem(3);
  window.resize(1200, 800);
  window.show();
  runStresses();
  shearResults().ShearComponent = 11;
  shearResults().Data.LoadCase = 1;
  shearResults().CurrentPanel = 0;
  program().CurrentKind = TorControls::KindStresses;
  TorControls::RefreshAll();
  auto* graph = dynamic_cast<FM_Graph*>(window.GraphWindow());
  ASSERT_NE(graph, nullptr);
  double previous = 0.0;
  for (const float appearance : {0.5f, 1.0f, 2.0f}) {
    SCOPED_TRACE(appearance);
    shearResults().ShearScale = appearance;
    graph->PIC_Section_Paint(0);
    const DiagramInk screen = diagramInk(graph->PIC_Section->image().convertToFormat(QImage::Format_RGB32));
    ASSERT_GT(screen.pixels, 100) << "the diagram on the window";

    // Each factor prints afresh, so no question about replacing the former page.
    std::filesystem::remove(pdf());
    myBoxes.files.push_back(pdf().string());
    answer({}, "BT_Ok");
    window.ME_Plot->trigger();
    ASSERT_TRUE(boxTexts().empty()) << boxTexts().front();
    const std::filesystem::path stem = myScratch / ("stress_" + std::to_string(int(appearance * 10)));
    ReportPages::Run("pdftoppm", {"-png", "-r", "100", "-singlefile", QString::fromStdString(pdf().string()),
                                  QString::fromStdString(stem.string())});
    const QImage page(QString::fromStdString(stem.string() + ".png"));
    ASSERT_FALSE(page.isNull());
    if (const char* keep = std::getenv("VH_KEEP_GRABS")) {
      page.save(QString("%1/stress_paper_%2.png").arg(keep).arg(int(appearance * 10)));
      graph->PIC_Section->image().save(QString("%1/stress_window_%2.png").arg(keep).arg(int(appearance * 10)));
    }
    const DiagramInk paper = diagramInk(page.convertToFormat(QImage::Format_RGB32));
    ASSERT_GT(paper.pixels, 100) << "the diagram on paper";
    const double ratio = paper.proportion() / screen.proportion();
    EXPECT_GT(ratio, 0.6) << "paper " << paper.pixels << " in " << paper.width << ", window " << screen.pixels << " in " << screen.width;
    EXPECT_LT(ratio, 1.6) << "paper " << paper.pixels << " in " << paper.width << ", window " << screen.pixels << " in " << screen.width;
    // The appearance factor stretches the diagram on paper too.
    EXPECT_GT(paper.proportion(), previous);
    previous = paper.proportion();
  }
}

// The title block dialog's preview of the stress drawing holds the whole
// diagram, as the section window does: nothing drawn on its edges.
TEST_F(DaririvPrintCommand, TheTitleBlockPreviewHoldsTheWholeDiagram)
{
  FM_Main& window = startOnItem(3);
  runStresses();
  for (const int component : {12, 10}) {
    SCOPED_TRACE(component);
    shearResults().ShearComponent = component;
    shearResults().Data.LoadCase = 1;
    myBoxes.files.push_back(pdf().string());
    answer({}, "BT_Ok");
    window.ME_Plot->trigger();
    ASSERT_GT(myCartouchePreview.height(), 50);
    const QRgb white = qRgb(255, 255, 255);
    int edgeInk = 0, ink = 0;
    for (int y = 0; y < myCartouchePreview.height(); ++y)
      for (int x = 0; x < myCartouchePreview.width(); ++x)
        if (myCartouchePreview.pixel(x, y) != white) {
          ++ink;
          if (x < 2 || y < 2 || x >= myCartouchePreview.width() - 2 || y >= myCartouchePreview.height() - 2)
            ++edgeInk;
        }
    EXPECT_GT(ink, 200);
    EXPECT_EQ(edgeInk, 0);
  }
}

TEST(TorsionDrawingTitle, NamesTheStressItsLoadAndTheCase)
{
  struct Case
  {
    int component, loadCase;
    const char* title;
  };
  const Case cases[] = {
      {10, 1, "Shear induced by horizontal shear force (gross scantling) - case wave 60 deg."},
      {11, 2, "Shear induced by total internal torque (gross scantling) - case wave 120 deg."},
      {12, 3, "Warping induced by warping moment (gross scantling) - case non uniform distribution of cargo (containers)"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(StressDrawingTitle(c.component, c.loadCase), c.title);

  // The legend's lines of the diagram's values, as the window writes them.
  const std::vector<LegendEntry> legend = StressLegend(12, StressRange{-4.5, 12.25});
  ASSERT_EQ(legend.size(), 2u);
  EXPECT_EQ(legend[0].Text, "Largest warping stress : 12.250 N/mm\xC2\xB2");
  EXPECT_EQ(legend[1].Text, "Smallest warping stress : -4.500 N/mm\xC2\xB2");
  EXPECT_EQ(StressLegend(10, StressRange{-0.0, 0.0})[0].Text, "Largest shear stress : 0.000 N/mm\xC2\xB2");
  EXPECT_TRUE(StressLegend(11, std::nullopt).empty());

  CartoucheRecord cartouche;
  cartouche.InfoRight2 = "x = 100 m";
  FillStressTitleBlock(cartouche, 108.25f);
  EXPECT_EQ(cartouche.InfoRight2, "108.25");
}
