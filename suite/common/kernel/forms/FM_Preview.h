#pragma once
// FM_Preview: the print preview of the section plot. It shows the printed
// page (frame, title block with legend, the coloured section and the
// results) in a picture that fills the window, in the black-and-white or
// the colour printer colours, and copies it to the clipboard or prints it.

#include "DrawingRecords.h"
#include "SectionRecord.h"
#include "SettingsRecords.h"

#include <QDialog>
#include <QImage>

class KernelFormsHost;
class QAction;
class QMenu;

class FM_Preview : public QDialog
{
  Q_OBJECT

public:
  // The preview's own copies of the options, title block and view mode, as
  // the plot leaves them; the section is copied with no current panel.
  FM_Preview(KernelFormsHost& host, const ViewOptions& options, const CartoucheRecord& cartouche, std::int32_t mode, QWidget* parent = nullptr);

  QWidget* PIC_Section;
  QMenu* ME_Action;
  QAction* ME_Print;
  QAction* ME_Clip;
  QAction* ME_Mono;
  QAction* ME_Sep1;
  QAction* ME_Quit;

  // The page at the picture's size, in the colours the check mark says.
  QImage pageImage();
  // The page on the surface of that size, as the picture shows it.
  void drawPage(class QPainter& painter, QPaintDevice& device, int width, int height, bool recolour);
  const SectionRecord& section() const { return mySection; }
  const ViewOptions& options() const { return myOptions; }

public slots:
  void copyToClipboard();
  // Prints on the current printer; false when nothing was printed.
  bool printPage();

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void recolour();

  KernelFormsHost& myHost;
  SectionRecord mySection;
  ViewOptions myOptions;
  CartoucheRecord myCartouche;
  std::int32_t myMode;
};
