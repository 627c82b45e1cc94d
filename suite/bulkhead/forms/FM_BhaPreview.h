#pragma once
// The page preview of the bulkhead plot: the printed page (frame, title
// block and the arrangement) fitted to the window, in the colour printer's
// colours, with Print, which prints that page on the current printer, and
// Close.

#include "BhaRecord.h"
#include "DrawingRecords.h"
#include "SettingsRecords.h"

#include <QDialog>
#include <QImage>

class QPainter;
class QPaintDevice;
class QPushButton;

class FM_BhaPreview : public QDialog
{
  Q_OBJECT

public:
  // The preview's own copies of the arrangement, the view options and the
  // title block, as the plot leaves them.
  FM_BhaPreview(const BhaRecord& bha, const ViewOptions& view, const CartoucheRecord& cartouche, QWidget* parent = nullptr);

  QWidget* PIC_Section;
  QPushButton* BT_Print;
  QPushButton* BT_Close;

  // The page at the picture's size, as the window shows it.
  QImage pageImage();
  // The page drawn on that device of that size (pixels).
  void drawPage(QPainter& painter, QPaintDevice& device, int width, int height);

public slots:
  // Prints the page on the current printer; false when nothing was printed.
  bool printPage();

private:
  BhaRecord myBha;
  ViewOptions myView;
  CartoucheRecord myCartouche;
};
