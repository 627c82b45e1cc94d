/*
 * Builds a window around one Qwt plot and lets the left mouse drag either read a position or zoom.
 * The zoomers and the picker all listen on the same canvas, and zoom() decides which of them
 * reacts visibly. The picker stays enabled in both modes; its rubber band doubles as the mode flag
 * that showStatus() reads to choose a hint. Cursor positions travel from the picker through
 * moved() and numberText() into the status bar. Printing renders the plot anew for the printer,
 * whereas saving encodes a grab of the widget and hands the bytes to SafeFile.
 */
#include "Graph_Base.h"

#include "Graph_PlotParts.h"

#include "PrinterChoice.h"
#include "SafeFile.h"
#include "WinPrompts.h"

#include <QBuffer>
#include <QPainter>
#include <QPrinter>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <qwt_picker_machine.h>
#include <qwt_plot.h>
#include <qwt_plot_canvas.h>
#include <qwt_plot_renderer.h>
#include <qwt_plot_zoomer.h>
#include <qwt_text.h>

namespace {
// The tool-button icons, drawn rather than stored.
QIcon drawnIcon(int kind)
{
  QPixmap pixmap(32, 32);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(Qt::black, 2));
  switch (kind) {
  case 0: // zoom: a magnifying glass
    p.setBrush(QColor(200, 230, 255));
    p.drawEllipse(4, 4, 16, 16);
    p.setPen(QPen(Qt::black, 4));
    p.drawLine(18, 18, 28, 28);
    break;
  case 1: // print: a printer
    p.setBrush(Qt::white);
    p.drawRect(9, 3, 14, 10);
    p.setBrush(QColor(160, 160, 160));
    // The body covers the lower edge of the paper and the front sheet covers the body, so the
    // drawing order gives the depth.
    p.drawRect(3, 12, 26, 12);
    p.setBrush(Qt::white);
    p.drawRect(9, 20, 14, 9);
    break;
  // Any kind other than 0 and 1 ends here.
  default: // save: a disk
    p.setBrush(QColor(60, 90, 160));
    p.drawRect(4, 4, 24, 24);
    p.setBrush(Qt::white);
    p.drawRect(9, 4, 14, 9);
    break;
  }
  return QIcon(pixmap);
}

// The text also becomes the object name, so a button can be looked up as "Zoom", "Print" or
// "Save". The bar owns the button.
QToolButton* toolButton(QToolBar* bar, const QString& text, int icon)
{
  auto* button = new QToolButton(bar);
  button->setText(text);
  button->setObjectName(text);
  button->setIcon(drawnIcon(icon));
  button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
  bar->addWidget(button);
  return button;
}
} // namespace

// Qt::Window keeps this a separate window even when it has a parent, which still owns it. The plot
// must exist before the zoomers and the picker, since they attach to its canvas.
Graph_Base::Graph_Base(QWidget* parent, const char* name) : QMainWindow(parent, Qt::Window)
{
  myFormats.fill({'g', 6, false});
  setObjectName(name);
  myPlot = new QwtPlot(this);
  myPlot->setContentsMargins(5, 5, 5, 5);

  // One zoomer handles one pair of axes, so a second one makes the top and right axes follow the
  // same drag. It draws no rubber band, which leaves a single rectangle on the screen.
  myZoomer1 = new QwtPlotZoomer(QwtPlot::xBottom, QwtPlot::yLeft, myPlot->canvas());
  myZoomer1->setTrackerMode(QwtPicker::AlwaysOff);
  myZoomer1->setRubberBandPen(QPen(Qt::green, 0, Qt::SolidLine));
  myZoomer2 = new QwtPlotZoomer(QwtPlot::xTop, QwtPlot::yRight, myPlot->canvas());
  myZoomer2->setTrackerMode(QwtPicker::AlwaysOff);
  myZoomer2->setRubberBand(QwtPicker::NoRubberBand);
  myPicker = new QwtPlotPicker(QwtPlot::xBottom, QwtPlot::yLeft, QwtPicker::CrossRubberBand, QwtPicker::AlwaysOn, myPlot->canvas());
  myPicker->setStateMachine(new QwtPickerDragPointMachine());
  myPicker->setRubberBandPen(QPen(Qt::green, 0, Qt::SolidLine));
  // Without a pen the picker writes no coordinates beside the cursor; the status bar shows them
  // instead.
  myPicker->setTrackerPen(QPen(Qt::NoPen));

  // These QwtPicker signals carry canvas pixels, unlike the QwtPlotPicker ones in plot
  // coordinates, so moved() has to convert them.
  connect(myPicker, qOverload<const QPoint&>(&QwtPicker::moved), this, &Graph_Base::moved);
  connect(myPicker, qOverload<const QPolygon&>(&QwtPicker::selected), this, &Graph_Base::selected);
  setCentralWidget(myPlot);

  auto* bar = new QToolBar(this);
  myZoomButton = toolButton(bar, "Zoom", 0);
  myZoomButton->setCheckable(true);
  QToolButton* printButton = toolButton(bar, "Print", 1);
  QToolButton* saveButton = toolButton(bar, "Save", 2);
  auto* stretch = new QWidget(bar);
  stretch->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
  bar->addWidget(stretch);
  addToolBar(Qt::TopToolBarArea, bar);
  statusBar();

  // Zoomers start out enabled. Without this call a drag would zoom while the Zoom button is still
  // unchecked.
  zoom(false);
  showStatus(QString());
  connect(printButton, &QToolButton::clicked, this, &Graph_Base::print);
  connect(saveButton, &QToolButton::clicked, this, &Graph_Base::saveAs);
  connect(myZoomButton, &QToolButton::toggled, this, &Graph_Base::zoom);
}

QString Graph_Base::statusText() const
{
  return statusBar()->currentMessage();
}

void Graph_Base::showStatus(const QString& text)
{
  QString shown = text;
  // Only a null string asks for the hint; an empty but non-null one is shown as it is and blanks
  // the bar.
  if (shown.isNull())
    shown = myPicker != nullptr && myPicker->rubberBand() != QwtPicker::NoRubberBand ? "Cursor Pos: Press left mouse button in plot region"
                                                                                     : "Zoom: Press mouse button and drag";
  statusBar()->showMessage(shown);
}

// Stores the format for the read-out and gives the same one to the axis, so both write numbers
// alike. An axis outside the range is ignored, which keeps the array index valid.
void Graph_Base::setNumberFormat(int axis, SK2D_NumberText::Format format)
{
  if (axis < 0 || axis >= QwtPlot::axisCnt)
    return;
  myFormats[static_cast<std::size_t>(axis)] = format;
  Graph_PlotParts::setAxisFormat(myPlot, axis, format);
}

QString Graph_Base::numberText(int axis, double value) const
{
  return SK2D_NumberText::text(value, myFormats[static_cast<std::size_t>(axis)]);
}

// Both numbers are read on the bottom and left scales, also when the cursor is over a curve that
// belongs to the right axis.
void Graph_Base::moved(const QPoint& point)
{
  showStatus("X=" + numberText(QwtPlot::xBottom, myPlot->invTransform(QwtPlot::xBottom, point.x())) +
             ", Y=" + numberText(QwtPlot::yLeft, myPlot->invTransform(QwtPlot::yLeft, point.y())));
}

// Ends the drag by restoring the hint; the message has no timeout, so the last position would
// otherwise stay.
void Graph_Base::selected(const QPolygon&)
{
  showStatus(QString());
}

// Switching in either direction returns both zoomers to their base, as zoom(0) does, so a
// magnified view does not survive the toggle. The status comes last because its hint depends on
// the rubber band set just before.
void Graph_Base::zoom(bool on)
{
  myZoomer1->setEnabled(on);
  myZoomer1->zoom(0);
  myZoomer2->setEnabled(on);
  myZoomer2->zoom(0);
  if (myPicker != nullptr)
    myPicker->setRubberBand(on ? QwtPicker::NoRubberBand : QwtPicker::CrossRubberBand);
  showStatus(QString());
}

// The title is a copy, so joining its lines leaves the plot alone: "A", line break, "B" gives the
// job name "A -- B". Landscape is set here too, for callers that bring their own printer.
void Graph_Base::printOn(QPrinter& printer) const
{
  QString title = myPlot->title().text();
  if (!title.isEmpty())
    printer.setDocName(title.replace("\n", " -- "));
  printer.setCreator("Graph");
  printer.setPageOrientation(QPageLayout::Landscape);
  QwtPlotRenderer renderer;
  // The frame with its scales is never printed; a grey-scale printer
  // leaves the canvas background out too.
  renderer.setDiscardFlag(QwtPlotRenderer::DiscardCanvasFrame, true);
  if (printer.colorMode() == QPrinter::GrayScale)
    renderer.setDiscardFlag(QwtPlotRenderer::DiscardCanvasBackground, true);
  renderer.renderTo(myPlot, printer);
}

void Graph_Base::print()
{
  // Without a printer the graph goes to a PDF file beside the database.
  QPrinter printer(QPrinter::ScreenResolution);
  printer.setPageOrientation(QPageLayout::Landscape);
  // Rendering returns no result, so the printer's state afterwards tells whether it worked.
  const auto paint = [this](QPrinter& device) {
    printOn(device);
    return device.printerState() != QPrinter::Error;
  };
  if (PrinterChoice::print(printer, PrinterChoice::dialogOver(this), paint) == PrinterChoice::Outcome::Failed) {
    WinPrompts::Message box;
    box.title = "Print Graph";
    box.text = "The graph cannot be printed: the printer or file cannot be written.";
    box.icon = WinPrompts::Icon::Critical;
    WinPrompts::message(box);
  }
}

QImage Graph_Base::plotImage() const
{
  return myPlot->grab().toImage();
}

// The image is encoded in memory first, so a failed encoding returns before the target file is
// touched. The conversion to std::string keeps the full length, including zero bytes.
bool Graph_Base::saveImage(const QString& path, const char* format) const
{
  const QPixmap picture = myPlot->grab();
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (!picture.save(&buffer, format))
    return false;
  return SafeFile::replaceContents(path.toStdString(), bytes.toStdString());
}

void Graph_Base::saveAs()
{
  WinPrompts::FilePrompt prompt;
  prompt.title = "Save Graph";
  prompt.filter = "JPEG Files (*.jpg)|*.jpg|BMP Files (*.bmp)|*.bmp";
  prompt.flags = WinPrompts::PromptToSave;
  // Beside the database the graph comes from, named after it.
  prompt.proposedPath = WinPrompts::fileBeside(PrinterChoice::documentPath(), "jpg");
  const std::optional<std::string> chosen = WinPrompts::file(prompt);
  // A cancelled prompt leaves the status bar as it was.
  if (!chosen || chosen->empty())
    return;
  // Filters count from 0, so 1 is the BMP entry, and a negative value leaves the choice to the
  // extension. For example, "a.bmp" with filter 0 is written as JPEG, but with -1 as BMP.
  const QString path = QString::fromStdString(*chosen);
  // The filter chosen names the format, whatever the name's extension.
  const char* format = prompt.chosenFilter == 1                                               ? "BMP"
                       : prompt.chosenFilter < 0 && path.endsWith(".bmp", Qt::CaseInsensitive) ? "BMP"
                                                                                               : "JPEG";
  showStatus(saveImage(path, format) ? "Graph image saved successfully"
                                     : "Graph image not saved - An error has occurred during save operation");
}

// Automatic scales get their values at a replot, so the zoom base is taken after it. Call this
// again when the curves change, or unzooming returns to the old ranges.
void Graph_Base::autoScaleAll()
{
  myPlot->setAxisAutoScale(QwtPlot::yLeft);
  myPlot->setAxisAutoScale(QwtPlot::yRight);
  myPlot->setAxisAutoScale(QwtPlot::xBottom);
  myPlot->replot();
  myZoomer1->setZoomBase(true);
  myZoomer2->setZoomBase(true);
}
