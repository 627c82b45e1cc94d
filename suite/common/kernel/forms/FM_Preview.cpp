/*
 * Draws the section page on a surface of its own size for the window and the clipboard, and hands
 * it to KernelDrawing for the printer. All three routes work on the same private section and
 * options and recolour them just before drawing, so the Monochrome check mark takes effect at the
 * next drawing. The section is a copy made at construction, so colouring it leaves the program's
 * section alone, while the results are read from the host's program at each drawing.
 */
#include "FM_Preview.h"

#include "GrKespDraw.h"
#include "KernelDrawing.h"
#include "KernelFormsHost.h"
#include "Maffect.h"
#include "Tracing.h"
#include "Outils.h"
#include "OutilsForms.h"
#include "PainterSurface.h"
#include "PrintUtilities.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPainter>
#include <QVBoxLayout>

namespace {
// The picture of the page: it paints what the window draws for its size.
class PreviewPicture : public QWidget
{
public:
  PreviewPicture(FM_Preview& window, QWidget* parent) : QWidget(parent), myWindow(window)
  {
    // Clicking or tabbing to the picture gives it the keyboard, which lets the window's event
    // filter see Escape.
    setFocusPolicy(Qt::StrongFocus);
    setAutoFillBackground(false);
  }

protected:
  void paintEvent(QPaintEvent*) override
  {
    QPainter painter(this);
    myWindow.drawPage(painter, *this, width(), height(), true);
  }

private:
  FM_Preview& myWindow;
};
} // namespace

FM_Preview::FM_Preview(KernelFormsHost& host, const ViewOptions& options, const CartoucheRecord& cartouche, std::int32_t mode, QWidget* parent)
  : QDialog(parent), myHost(host), mySection(host.program().Section), myOptions(options), myCartouche(cartouche), myMode(mode)
{
  setObjectName("FM_Preview");
  setWindowTitle("Print preview");
  // No panel of the copy is drawn as the current one.
  mySection.CurPanel = 0;

  auto* menuBar = new QMenuBar(this);
  ME_Action = menuBar->addMenu("&Action");
  ME_Action->setObjectName("ME_Action");
  ME_Print = ME_Action->addAction("&Print");
  ME_Print->setObjectName("ME_Print");
  ME_Clip = ME_Action->addAction("&Copy to Clipboard");
  ME_Clip->setObjectName("ME_Clip");
  ME_Mono = ME_Action->addAction("&Monochrome Preview");
  ME_Mono->setObjectName("ME_Mono");
  ME_Mono->setCheckable(true);
  ME_Mono->setChecked(true);
  ME_Sep1 = ME_Action->addSeparator();
  ME_Sep1->setObjectName("ME_Sep1");
  ME_Quit = ME_Action->addAction("&Quit");
  ME_Quit->setObjectName("ME_Quit");

  PIC_Section = new PreviewPicture(*this, this);
  PIC_Section->setObjectName("PIC_Section");
  PIC_Section->installEventFilter(this);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setMenuBar(menuBar);
  layout->addWidget(PIC_Section);

  // Repainting is enough after a change of the check mark, because paintEvent asks drawPage to
  // recolour first.
  connect(ME_Mono, &QAction::toggled, PIC_Section, qOverload<>(&QWidget::update));
  connect(ME_Clip, &QAction::triggered, this, &FM_Preview::copyToClipboard);
  connect(ME_Print, &QAction::triggered, this, &FM_Preview::printPage);
  connect(ME_Quit, &QAction::triggered, this, &QDialog::close);

  resize(600, 800);
  Outils::CenterForm(*this);
}

// The order matters: AffectColors works from myOptions, so the colours for the current check mark
// are read before it runs. The host's own legend entries are appended last.
void FM_Preview::recolour()
{
  KernelDrawing::ReadPrinterColours(myHost.program().SettingsFile, myOptions, ME_Mono->isChecked());
  Maffect::AffectColors(mySection, myOptions, myMode, Tracing::ColourInputsOf(myHost));
  for (LegendEntry& entry : myHost.ownLegend(myMode))
    myOptions.Legend.push_back(std::move(entry));
}

void FM_Preview::drawPage(QPainter& painter, QPaintDevice& device, int width, int height, bool recolourFirst)
{
  if (recolourFirst)
    recolour();
  Draw::PainterSurface surface(painter, device);
  GrKesp::PrintResultsDrawing(surface, mySection, myOptions, myCartouche, mySection.DrawWidth, mySection.DrawHeight, width, height, true,
                              myHost.program().Results);
}

QImage FM_Preview::pageImage()
{
  recolour();
  Draw::ImageSurface surface(PIC_Section->width(), PIC_Section->height());
  GrKesp::PrintResultsDrawing(surface, mySection, myOptions, myCartouche, mySection.DrawWidth, mySection.DrawHeight, PIC_Section->width(),
                              PIC_Section->height(), true, myHost.program().Results);
  // The deep copy gives the caller pixels of its own, independent of the surface, which ends with
  // this function.
  return surface.image().copy();
}

void FM_Preview::copyToClipboard()
{
  QApplication::clipboard()->clear();
  QApplication::clipboard()->setImage(pageImage());
}

// The printer sizes and colours are read into the same myOptions that the preview draws with. When
// OpenPrinter returns null nothing is printed and the result is false, without a message from
// here.
bool FM_Preview::printPage()
{
  KernelProgram& program = myHost.program();
  Outils::MouseWait();
  KernelDrawing::ReadPrinterSizes(program.SettingsFile, myOptions);
  recolour();
  bool printed = false;
  try {
    if (const std::unique_ptr<Draw::DrawSurface> printer = PrintUtilities::OpenPrinter()) {
      std::string why;
      printed = KernelDrawing::PrintPage(*printer, mySection, myOptions, myCartouche, program.Results, why);
      if (!printed) {
        // The pointer goes back to normal before the message, so the user does not answer it under
        // a wait pointer.
        Outils::MouseDefault();
        Outils::MsgWarning(why);
      }
    }
  } catch (const std::exception& error) {
    Outils::MouseDefault();
    Outils::MsgWarning(error.what());
  }
  QApplication::processEvents();
  Outils::MouseDefault();
  return printed;
}

// Only key presses sent to the picture are taken here. Returning true ends the handling of Escape;
// everything else goes on to QDialog.
bool FM_Preview::eventFilter(QObject* watched, QEvent* event)
{
  if (watched == PIC_Section && event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
    close();
    return true;
  }
  return QDialog::eventFilter(watched, event);
}
