/*
 * Saves the coloured section drawing as a bitmap and supplies the section plot's margins to the
 * general scale function. The export asks for a name, colours a copy of the section, paints it
 * with its title block on an image in memory and writes that image to disk. Failures are told to
 * the user here, and the outcome is returned as well.
 */
#include "MHyperSharedKernel.h"

#include "GrKespDraw.h"
#include "KernelDrawing.h"
#include "KernelFormsHost.h"
#include "KespIni.h"
#include "MHyperShared.h"
#include "Maffect.h"
#include "Outils.h"
#include "PainterSurface.h"
#include "PrintUtilities.h"
#include "Tracing.h"
#include "WinPrompts.h"

#include <QApplication>
#include <QDir>
#include <array>
#include <cmath>

float MHyperShared::FitDrawingScale(double pageWidthCm, double pageHeightCm, float width, float height, int symmetry)
{
  // The section plot keeps 4 cm of the page height for its title block.
  return FitDrawingScale(pageWidthCm, pageHeightCm, width, height, symmetry, 2.0, 4.0);
}

MHyperShared::ExportOutcome MHyperShared::ExportBitmap(KernelFormsHost& host, int pictureWidth, int pictureHeight)
{
  KernelProgram& program = host.program();
  // A section without panels has nothing to export.
  if (program.Section.NPanels < 1)
    return ExportOutcome::Cancelled;
  const QString remembered = QDir::currentPath();
  Outils::ChangeToDirectory(program.SwitchV ? Outils::GetFolder(program.DatabasePath) : QDir::tempPath().toStdString());
  // The bitmap is proposed beside the database, named after it.
  const std::string path = Outils::PromptForFileName("bmp", WinPrompts::fileBeside(program.DatabasePath, "bmp"), "Export",
                                                     "Bitmap (*.bmp)|*.bmp", WinPrompts::PromptToSave);
  // The working directory belongs to the whole program, so it is put back before the cancel test
  // and every later return.
  Outils::ChangeToDirectory(remembered.toStdString());
  if (path.empty())
    return ExportOutcome::Cancelled;

  CartoucheRecord cartouche;
  KespIni::ReadPrintSettings(program.SettingsFile, cartouche);
  // Colouring clears the legend of the options and writes colours, line widths and selections into
  // the section. Both are copies, so the views on screen keep their own.
  ViewOptions options = program.View;
  KernelDrawing::ReadPrinterColours(program.SettingsFile, options, false);
  // Units of 0 would leave the drawing without a scale, so the page's 200 per metre take their
  // place.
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

  // A width or height of zero or less becomes one pixel, here and in the drawing call, so both
  // work with the same size.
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
