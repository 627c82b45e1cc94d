/*
 * Paints one printed page into a modal window from copies of the arrangement, view options and
 * title block that are taken at construction. The picture widget asks the window to draw on each
 * paint event, and pageImage repeats the same GrKesp::PrintBha call on an off-screen image, so
 * both follow the picture's current size. Printing takes another route, through
 * BhaPlot::PrintOnCurrentPrinter.
 */
#include "FM_BhaPreview.h"

#include "BhaPlot.h"
#include "BhaProgram.h"
#include "DLL_GrKesp.h"
#include "GrKespDraw.h"
#include "KespIni.h"
#include "Outils.h"
#include "OutilsForms.h"
#include "PainterSurface.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
enum : int { PreviewColorsText = 305 };

// The picture of the page: it paints what the window draws for its size.
class PagePicture : public QWidget
{
public:
  PagePicture(FM_BhaPreview& window, QWidget* parent) : QWidget(parent), myWindow(window) { setAutoFillBackground(false); }

protected:
  void paintEvent(QPaintEvent*) override
  {
    QPainter painter(this);
    myWindow.drawPage(painter, *this, width(), height());
  }

private:
  FM_BhaPreview& myWindow;
};
} // namespace

FM_BhaPreview::FM_BhaPreview(const BhaRecord& bha, const ViewOptions& view, const CartoucheRecord& cartouche, QWidget* parent)
    : QDialog(parent), myBha(bha), myView(view), myCartouche(cartouche)
{
  setObjectName("FM_BhaPreview");
  setWindowTitle(tr("Print preview"));
  setModal(true);
  // A page of a given size is always fitted.
  myCartouche.Scale = 0.0f;
  // This changes the colours of this window's copy only; the caller's view options keep theirs.
  KespIni::ReadColors(BhaProgram::SettingsFile, DLL_GrKesp::GetResString(PreviewColorsText), myView.Colors, false);

  PIC_Section = new PagePicture(*this, this);
  PIC_Section->setObjectName("PIC_Section");
  BT_Print = new QPushButton(tr("&Print"));
  BT_Print->setObjectName("BT_Print");
  BT_Close = new QPushButton(tr("&Close"));
  BT_Close->setObjectName("BT_Close");
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(BT_Print);
  buttons->addWidget(BT_Close);
  auto* layout = new QVBoxLayout(this);
  // The stretch of 1 gives the picture all the spare height, so the page area is a little shorter
  // than the window.
  layout->addWidget(PIC_Section, 1);
  layout->addLayout(buttons);
  // Enter closes the window instead of printing, unless Print has the focus.
  BT_Close->setDefault(true);

  connect(BT_Print, &QPushButton::clicked, this, &FM_BhaPreview::printPage);
  connect(BT_Close, &QPushButton::clicked, this, &QDialog::close);

  // The proportions of an upright A4 page.
  resize(600, 850);
  Outils::CenterForm(*this);
}

void FM_BhaPreview::drawPage(QPainter& painter, QPaintDevice& device, int width, int height)
{
  Draw::PainterSurface surface(painter, device);
  GrKesp::PrintBha(surface, myBha, myView, myCartouche, myBha.FrameBreadth, myBha.FrameDepth, width, height, false);
}

QImage FM_BhaPreview::pageImage()
{
  // A widget can be 0 pixels wide or high, but an image of that size cannot be painted on, so 0
  // becomes 1.
  const int width = std::max(1, PIC_Section->width());
  const int height = std::max(1, PIC_Section->height());
  Draw::ImageSurface surface(width, height);
  GrKesp::PrintBha(surface, myBha, myView, myCartouche, myBha.FrameBreadth, myBha.FrameDepth, width, height, false);
  // The deep copy owns its pixels and stays valid after the local surface is destroyed.
  return surface.image().copy();
}

bool FM_BhaPreview::printPage()
{
  // The printer's colours are read on a copy: the window keeps showing the
  // page as before.
  ViewOptions view = myView;
  // The copy carries the zero Scale set in the constructor.
  CartoucheRecord cartouche = myCartouche;
  return BhaPlot::PrintOnCurrentPrinter(myBha, view, cartouche, false) == BhaPlot::PlotOutcome::Printed;
}
