// The sample driver's step for the rule kernel's drawing: the database's
// section coloured by one view mode, plotted with its title block on the
// PDF file printer, exported as a bitmap, and shown in the print preview,
// whose page can be grabbed to a picture in either printer colours.

#include "SampleSteps.h"

#include "FIke2.h"
#include "FIke2_Extent.h"
#include "FM_Preview.h"
#include "FiBSD2000.h"
#include "KernelFormsHost.h"
#include "KespIni.h"
#include "MCCComp.h"
#include "MCompute.h"
#include "MHyperSharedKernel.h"
#include "Maffect.h"
#include "PrintUtilities.h"
#include "SuiteProgram.h"
#include "Tracing.h"
#include "WinPrompts.h"

#include <QAction>
#include <QApplication>
#include <QPixmap>
#include <charconv>
#include <filesystem>
#include <iostream>

namespace {
// Answers every prompt of the step without a person: the files it names
// in turn, the first button of every box (whose text goes to the error
// stream).
class SamplePrompts : public WinPrompts::Handler
{
public:
  std::vector<std::string> files;
  WinPrompts::Answer message(const WinPrompts::Message& box) override
  {
    std::cerr << box.text << "\n";
    return WinPrompts::firstButton(box.buttons);
  }
  std::optional<std::string> file(const WinPrompts::FilePrompt&) override
  {
    if (files.empty())
      return std::nullopt;
    std::string next = files.front();
    files.erase(files.begin());
    return next;
  }
};

class SampleHost : public KernelFormsHost
{
public:
  KernelProgram state;
  RatioWindow window;
  std::string grabMode; // "mono" or "colour": the preview is grabbed
  std::string grabPath;

  KernelProgram& program() override { return state; }
  const RatioWindow& ratioWindow() const override { return window; }
  std::string easyRatioString(int, int) const override { return "All"; }
  std::string stressName(int) const override { return "Sigma"; }
  std::string stressLoadName(int) const override { return "Vertical bending"; }
  void setMainCaption(const std::string&) override {}
  void refreshViews() override {}
  bool editTitleBlock(TitleBlockEdit& edit) override
  {
    edit.NormalScale = true;
    edit.Preview = !grabMode.empty();
    return true;
  }
  void showPreview(FM_Preview& preview) override
  {
    preview.ME_Mono->setChecked(grabMode == "mono");
    preview.resize(700, 990);
    preview.show();
    for (int i = 0; i < 5; ++i)
      QApplication::processEvents();
    if (!preview.grab().save(QString::fromStdString(grabPath)))
      std::cerr << "cannot write " << grabPath << "\n";
  }
};

// A settings file of the sample beside its output, unless the folder has
// one: the printer sizes of a plotted section and two printer schemes whose
// item colours differ (black and white greys, colour hues).
DisplaySizes sampleSizes()
{
  DisplaySizes sizes;
  sizes.FontName = "Arial";
  sizes.Axis_FontSize = 8;
  sizes.Node_FontSize = 8;
  sizes.Panel_FontSize = 10;
  sizes.Stiff_FontSize = 8;
  sizes.Tracing_Reduction = 40;
  sizes.Margin = 0.1f;
  sizes.Strake_Ratio = 0.005;
  sizes.CurStiff_Ratio = 0.003;
  sizes.OtherStiff_Ratio = 0.002;
  sizes.UnitsPerMetre = 200;
  return sizes;
}

void writeSampleSettings(const std::string& file)
{
  if (std::filesystem::exists(file))
    return;
  KespIni::WriteSizes(file, "Printer Sizes", sampleSizes());
  ColorScheme grey, colour;
  for (int i = 0; i < 28; ++i) {
    grey.Color.push_back(i == 11 || i == 13 ? 0x000000u : 0x808080u);
    colour.Color.push_back(KespIni::DefaultColorTable(static_cast<std::int16_t>(i)));
  }
  const std::uint32_t hues[16] = {0xC0C0C0, 0x0000FF, 0x00A000, 0xFF0000, 0x00C0FF, 0xC000C0, 0x808000, 0x0080FF,
                                  0x008080, 0x800080, 0xFF8000, 0x4040C0, 0x40C040, 0xC04040, 0x00FFFF, 0x404040};
  for (int i = 0; i < 16; ++i) {
    grey.Item.push_back(0x111111u * static_cast<std::uint32_t>(i));
    colour.Item.push_back(hues[i]);
  }
  KespIni::WriteColors(file, "B&W Printer Colors", grey);
  KespIni::WriteColors(file, "Color Printer Colors", colour);
}

int kernelUsage()
{
  std::cerr << "usage: SuiteSampler --kernel <database.ke2> <item> <view mode> <folder> [--grab mono|colour file.png]\n";
  return 2;
}
} // namespace

int RunKernelDrawing(const std::vector<std::string>& arguments)
{
  if (arguments.size() != 4 && arguments.size() != 7)
    return kernelUsage();
  SuiteProgram::state().Title = "SuiteSampler";
  const std::string database = arguments[0];
  int item = 0;
  const auto [itemEnd, itemFailed] = std::from_chars(arguments[1].data(), arguments[1].data() + arguments[1].size(), item);
  if (itemFailed != std::errc() || itemEnd != arguments[1].data() + arguments[1].size() || item < 1)
    return kernelUsage();
  const std::vector<std::string> args(arguments.begin() + 2, arguments.end());
  int mode = 0;
  const auto [end, failed] = std::from_chars(args[0].data(), args[0].data() + args[0].size(), mode);
  if (failed != std::errc() || end != args[0].data() + args[0].size())
    return kernelUsage();
  const std::filesystem::path folder = args[1];
  SampleHost host;
  if (args.size() == 5) {
    if (args[2] != "--grab" || (args[3] != "mono" && args[3] != "colour"))
      return kernelUsage();
    host.grabMode = args[3];
    host.grabPath = args[4];
  }

  std::filesystem::create_directories(folder);
  host.state.SettingsFile = (folder / "VandrelHull.ini").string();
  writeSampleSettings(host.state.SettingsFile);
  SamplePrompts prompts;
  WinPrompts::setHandler(&prompts);
  KernelProgram& program = host.state;
  program.DatabasePath = database;
  program.ItemNumber = static_cast<std::int16_t>(item);
  program.ViewMode = mode;
  FiBSD2000::ReadBsdFromDatabase(database, program.Bsd);
  bool quiet = true;
  if (FIke2::ReadSection(database, item, program.Section, true, quiet) <= 0.0f) {
    std::cerr << database << " has no section " << item << "\n";
    WinPrompts::setHandler(nullptr);
    return 1;
  }
  MCompute::ComputeSection(program.Section, program.Bsd);
  MCCComp::ComputeCompartments(program.Section, false);
  FIke2::ComputeSectionExtent(program.Bsd, program.Section);
  program.Always.Axis = program.Always.Nodes = program.Always.Strakes = program.Always.Stiffeners = SuiteTrue;
  // The screen's options for the mode, and its plain colouring, as the
  // program shows the section first.
  program.View.Sizes = sampleSizes();
  KespIni::ReadColors(program.SettingsFile, "Color Printer Colors", program.View.Colors, false);
  Mcontrols::ComposeViewOptions(program.View, program.Always, mode, 0.0f);
  Maffect::AffectColors(program.Section, program.View, 0);

  PrintUtilities::state().CurrentPrinter = PrintUtilities::PdfFilePrinter;
  int status = 0;
  if (!host.grabMode.empty()) {
    if (Tracing::PlotSection(host, "Print Drawing") != Tracing::PlotOutcome::Previewed)
      status = 1;
  } else {
    prompts.files = {(folder / "section.pdf").string()};
    if (Tracing::PlotSection(host, "Print Drawing") != Tracing::PlotOutcome::Printed)
      status = 1;
    prompts.files = {(folder / "section.bmp").string()};
    if (MHyperShared::ExportBitmap(host, 1000, 760) != MHyperShared::ExportOutcome::Written)
      status = 1;
  }
  WinPrompts::setHandler(nullptr);
  return status;
}
