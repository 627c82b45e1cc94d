#pragma once
// A top-level window holding one plot with four tools: zooming with a
// rubber band (the Zoom toggle), a read-out of the cursor position in plot
// coordinates in the status bar while the left button is held, printing,
// and saving the plot as a JPEG or BMP image. Subclasses put the curves on
// the plot. Prompts go through WinPrompts, so a test scripts them.

#include "SK2D_NumberText.h"

#include <QImage>
#include <QMainWindow>
#include <array>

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
  // The format of the quantity on the axis, for its tick labels and the
  // cursor read-out; six significant digits until set.
  void setNumberFormat(int axis, SK2D_NumberText::Format format);
  // The value on the axis as the window writes it.
  QString numberText(int axis, double value) const;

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
  // A file prompt for a JPEG or BMP image; the format is the filter the
  // user chose (by the name's extension, JPEG otherwise, when the prompt
  // does not say), the name is kept as typed, and an existing file is
  // replaced only when the user agrees.
  void saveAs();
  void zoom(bool on);

protected:
  QwtPlot* myPlot;
  QwtPlotZoomer* myZoomer1;
  QwtPlotZoomer* myZoomer2;
  QwtPlotPicker* myPicker;

private:
  QToolButton* myZoomButton = nullptr;
  std::array<SK2D_NumberText::Format, 4> myFormats; // by QwtPlot::Axis
};
