#pragma once
// A top-level window holding one plot with four tools: zooming with a
// rubber band (the Zoom toggle), a read-out of the cursor position in plot
// coordinates in the status bar while the left button is held, printing,
// and saving the plot as a JPEG or BMP image. Subclasses put the curves on
// the plot. Prompts go through WinPrompts, so a test scripts them.

#include <QImage>
#include <QMainWindow>

class QPrinter;
class QToolButton;
class QwtPlot;
class QwtPlotPicker;
class QwtPlotZoomer;

class Graph_Base : public QMainWindow
{
  Q_OBJECT
public:
  Graph_Base(QWidget* parent, const char* name);
  ~Graph_Base() override = default;

  QwtPlot* plot() const { return myPlot; }
  // The plot as it is drawn on the screen.
  QImage plotImage() const;
  QToolButton* zoomButton() const { return myZoomButton; }
  QString statusText() const;

  // Shows the text in the status bar; a null text shows the hint of the
  // current mode.
  void showStatus(const QString& text);
  // Automatic scales on every axis, taken as the zoom base.
  void autoScaleAll();

  // Renders the plot on the printer: landscape, creator "Graph", the
  // title's lines as the job's name; without the canvas background on a
  // grey-scale printer.
  void printOn(QPrinter& printer) const;
  // Writes the plot as an image (format "JPEG" or "BMP") under the path as
  // given, through a temporary file; false when it could not be written.
  bool saveImage(const QString& path, const char* format) const;

public slots:
  void moved(const QPoint& point);
  void selected(const QPolygon& points);
  // With a printer installed, the print dialog; without one, a PDF file
  // chosen at a file prompt.
  void print();
  // A file prompt (JPEG or BMP, by the name's extension; JPEG otherwise);
  // an existing file is replaced only when the user agrees.
  void saveAs();
  void zoom(bool on);

protected:
  QwtPlot* myPlot;
  QwtPlotZoomer* myZoomer1;
  QwtPlotZoomer* myZoomer2;
  QwtPlotPicker* myPicker;

private:
  QToolButton* myZoomButton = nullptr;
};
