#pragma once
// A picture box of the suite's forms as a widget: a drawing surface the size
// of the widget that keeps what was drawn on it (redrawn from it on every
// paint), with the picture's own coordinate system.

#include "PictureBox.h"

#include <QWidget>
#include <memory>

namespace Draw {
class ImageSurface;
}

class PictureBoxControl : public QWidget
{
  Q_OBJECT

public:
  explicit PictureBoxControl(QWidget* parent = nullptr);
  ~PictureBoxControl() override;

  // The picture with its surface, made anew (white) when the widget's size
  // changed since the last drawing.
  Draw::PictureBox& picture();
  Draw::ImageSurface& surface();
  // What has been drawn so far.
  QImage image();

protected:
  void paintEvent(QPaintEvent* event) override;

private:
  std::unique_ptr<Draw::ImageSurface> mySurface;
  Draw::PictureBox myPicture;
};
