/*
 * Supplies the title-block dialog with its captions, its check-box handlers and its preview for a
 * bulkhead program. The handlers keep references into the host and look up the view at each call,
 * so the host must outlive the boxes and the dialog made from them. A tick goes straight into the
 * view's BhaExtraFlags, which the preview then draws from.
 */
#include "BhaCartouche.h"

#include "DLL_GrKesp.h"
#include "FIke2_Preview.h"
#include "FiBSD2000.h"
#include "GrKespDraw.h"
#include "KespIni.h"

namespace {
enum : int { PrinterSizesText = 302, ColorPrinterColorsText = 305 };
}

std::vector<QString> BhaCartoucheCaptions()
{
  // The position in the list is the box number given to DisplayOptionBit: "Axis" is box 0 with bit
  // 32, "Stools" box 1 with bit 1.
  return {QStringLiteral("Axis"),
          QStringLiteral("Stools"),
          QStringLiteral("Nodes"),
          QStringLiteral("Node numbers"),
          QStringLiteral("Primary stiffeners"),
          QStringLiteral("Secondary stiffeners"),
          QStringLiteral("Strakes"),
          QStringLiteral("Corrugation")};
}

void DrawBhaPreview(BhaHost& host, Draw::PictureBox& picture)
{
  BhaEditingState& state = host.state;
  // Entry 0 of Bulkheads is not counted as a bulkhead, so a size of 2 means one bulkhead.
  if (!state.bsd || !state.bha || !state.view || !picture.surface || !FiBSD2000::IsBsdComplete(*state.bsd) ||
      state.bha->Bulkheads.size() < 2)
    return;
  // The current bulkhead stays: the drawing decides, view by view, whether
  // the whole arrangement or the chosen bulkhead is shown, as it does for
  // the printed page.
  float width = 0.0f, height = 0.0f;
  FIke2::BsdSectionExtent(*state.bsd, width, height);
  const GrKesp::BhaExtent extent = GrKesp::BhaDrawingExtent(*state.bha, width, height);
  FIke2::ScalePictureToSection(picture, extent.width, extent.height, extent.symmetry, *state.view);
  FIke2::SetPictureWindow(picture);
  GrKesp::TraceBha(*picture.surface, *state.bha, *state.view);
}

CartoucheBoxes BhaCartoucheBoxes(BhaHost& host)
{
  BhaEditingState& state = host.state;
  if (state.printView && !state.settingsFile.empty()) {
    KespIni::ReadSizes(state.settingsFile, DLL_GrKesp::GetResString(PrinterSizesText), state.printView->Sizes);
    KespIni::ReadColors(state.settingsFile, DLL_GrKesp::GetResString(ColorPrinterColorsText), state.printView->Colors, false);
  }
  CartoucheBoxes boxes;
  boxes.captions = BhaCartoucheCaptions();
  boxes.ticked = [&state](int box) { return state.view && (state.view->BhaExtraFlags & DisplayOptionBit(box)) != 0; };
  boxes.clicked = [&state](int box, bool ticked) {
    if (!state.view)
      return;
    // Ticking box 4 (bit 8) turns flags 3 into 11, and unticking it gives 3 again; the other bits
    // keep their values.
    if (ticked)
      state.view->BhaExtraFlags |= DisplayOptionBit(box);
    else
      state.view->BhaExtraFlags &= ~DisplayOptionBit(box);
  };
  boxes.drawPreview = [&host](Draw::PictureBox& picture) { DrawBhaPreview(host, picture); };
  return boxes;
}

std::unique_ptr<FM_Cartouche> MakeBhaCartouche(BhaHost& host, QWidget* parent)
{
  return std::make_unique<FM_Cartouche>(BhaCartoucheBoxes(host), parent);
}
