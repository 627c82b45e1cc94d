/*
 * Keeps a widget's drawing in an off-screen surface that callers draw on and each paint copies to
 * the screen.
 */
#include "PictureBoxControl.h"

#include "PainterSurface.h"

#include <QPainter>

PictureBoxControl::PictureBoxControl(QWidget* parent) : QWidget(parent)
{
  // Qt then skips erasing the background, so paintEvent must cover the whole widget itself.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

PictureBoxControl::~PictureBoxControl() = default;

Draw::ImageSurface& PictureBoxControl::surface()
{
  const int width = std::max(1, this->width());
  const int height = std::max(1, this->height());
  if (!mySurface || mySurface->pixelWidth() != width || mySurface->pixelHeight() != height) {
    mySurface = std::make_unique<Draw::ImageSurface>(width, height, logicalDpiX());
    // The old surface is already destroyed here, so the picture must be pointed at the new one.
    myPicture.surface = mySurface.get();
  }
  return *mySurface;
}

Draw::PictureBox& PictureBoxControl::picture()
{
  surface();
  return myPicture;
}

QImage PictureBoxControl::image()
{
  return surface().image();
}

void PictureBoxControl::paintEvent(QPaintEvent*)
{
  QPainter painter(this);
  if (mySurface && mySurface->pixelWidth() == width() && mySurface->pixelHeight() == height())
    painter.drawImage(0, 0, mySurface->image());
  else
    painter.fillRect(rect(), Qt::white);
}
