#include "MHyperSharedKernel.h"

#include "GrKespDraw.h"
#include "KernelDrawing.h"
#include "KernelFormsHost.h"
#include "KespIni.h"
#include "Maffect.h"
#include "Outils.h"
#include "PainterSurface.h"
#include "Tracing.h"

#include <QApplication>
#include <QDir>

#include <array>
#include <cmath>

float MHyperShared::FitDrawingScale(double pageWidthCm, double pageHeightCm, float width, float height, int symmetry)
{
  const double Wp = (pageWidthCm - 2.0) / 100.0;
  const double Hp = (pageHeightCm - 4.0) / 100.0;
  constexpr std::array<double, 7> table{100.0, 50.0, 100.0 / 3.0, 25.0, 20.0, 15.0, 0.0};
  const double w = symmetry == 1 ? width : 0.5 * width;
  // Without a usable page or a drawing there is no scale to round: the
  // drawing is fitted to the page (the decade search below would never end
  // on a ratio of 0 or below).
  const auto usable = [](double r) { return std::isfinite(r) && r > 0.0; };
  if (!(Wp > 0.0) || !(Hp > 0.0))
    return 0.0f;
  double r = w / Wp;
  for (int round = 0; round < 2; ++round) {
    if (!usable(r))
      return 0.0f;
    const double r0 = r;
    while (r <= 14.0)
      r *= 10.0;
    if (r > 100.0)
      while (r >= 100.0)
        r /= 10.0;
    std::size_t first = 0;
    while (first < table.size() && !(table[first] < r))
      ++first;
    const double chosen = table[first == 0 ? 0 : first - 1];
    const double s = r0 / r * chosen;
    // A drawing that exactly fills the usable height fits.
    if (height / s <= Hp)
      return static_cast<float>(s);
    // The scale of the height is never below it, so the second round ends.
    r = height / Hp;
  }
  return 0.0f;
}

MHyperShared::ExportOutcome MHyperShared::ExportBitmap(KernelFormsHost& host, int pictureWidth, int pictureHeight)
{
  KernelProgram& program = host.program();
  // A section without panels has nothing to export.
  if (program.Section.NPanels < 1)
    return ExportOutcome::Cancelled;
  const QString remembered = QDir::currentPath();
  Outils::ChangeToDirectory(program.SwitchV ? Outils::GetFolder(program.DatabasePath) : QDir::tempPath().toStdString());
  const std::string path = Outils::PromptForFileName("bmp", "", "Export", "Bitmap (*.bmp)|*.bmp", 0);
  Outils::ChangeToDirectory(remembered.toStdString());
  if (path.empty())
    return ExportOutcome::Cancelled;

  CartoucheRecord cartouche;
  KespIni::ReadPrintSettings(program.SettingsFile, cartouche);
  ViewOptions options = program.View;
  KernelDrawing::ReadPrinterColours(program.SettingsFile, options, false);
  if (options.Sizes.UnitsPerMetre == 0)
    options.Sizes.UnitsPerMetre = KernelDrawing::PageUnitsPerMetre;
  SectionRecord section = program.Section;
  Maffect::AffectColors(section, options, program.ViewMode, Tracing::ColourInputsOf(host));
  Tracing::FillCartouche(cartouche, section, program.Bsd, program.ViewMode, options);

  if (Outils::GetExtension(path) != "bmp") {
    std::string text = "Only a bitmap file (.bmp) can be written: ";
    text += path;
    text += " was not written.";
    Outils::MsgWarning(text);
    return ExportOutcome::WrongExtension;
  }

  Draw::ImageSurface picture(std::max(1, pictureWidth), std::max(1, pictureHeight));
  GrKesp::PrintResultsDrawing(picture, section, options, cartouche, section.DrawWidth, section.DrawHeight, std::max(1, pictureWidth),
                              std::max(1, pictureHeight), false, program.Results);
  const bool written = picture.image().save(QString::fromStdString(path), "BMP");
  QApplication::processEvents();
  if (!written) {
    std::string text = "The bitmap could not be written to ";
    text += path;
    Outils::MsgWarning(text);
    return ExportOutcome::Failed;
  }
  return ExportOutcome::Written;
}
