/*
 * Chooses an explanatory picture, fits it into a rectangle and hands it to the drawing function of
 * its set. A set and an index name a picture; Draw checks them, maps the picture's natural units
 * onto the target and wraps the painter in a sketch. PictureBox is a thin widget over this: it
 * remembers one such pair and redraws it at its current size.
 */
#include "FM_Pic.h"

#include "FM_PicSketch.h"

#include <algorithm>

#include <QPainter>
#include <QPaintEvent>

namespace FM_Pic {
int Count(Set set)
{
  switch (set) {
  case Set::IM_Wheel:
    return 3;
  case Set::IM_vrim:
    return 7;
  case Set::IM_vrim_kvb:
    return 14;
  default:
    return 1;
  }
}

Picture FatigueType2Picture(int connectionType, bool kvb)
{
  const Set set = kvb ? Set::IM_vrim_kvb : Set::IM_vrim;
  const int lastType = kvb ? 21 : 13;
  int index = 0;
  // Types 1, 7 and 15 give pictures 0, 3 and 7; 16 gives 8 and 21 gives 13. The limits of 13 and
  // 21 keep the index below Count for each set.
  if (connectionType >= 1 && connectionType <= lastType)
    index = connectionType <= 15 ? connectionType / 2 : connectionType - 8;
  return {set, index};
}

QSize NaturalSize(const Picture& picture)
{
  switch (picture.set) {
  case Set::Pic_b:
    return {160, 160};
  case Set::PIC_Corr:
    return {240, 120};
  case Set::PIC_Circle:
    return {180, 150};
  case Set::PIC_Scant:
    return {360, 120};
  case Set::IM_Wheel:
    return {240, 150};
  case Set::IM_vrim:
  case Set::IM_vrim_kvb:
    return {240, 180};
  case Set::Deflection:
    return {353, 171};
  }
  return {240, 180};
}

void Draw(QPainter& painter, const QRectF& target, const Picture& picture)
{
  // The fatigue drawings use the index directly in fixed tables, so it has to be checked here.
  if (picture.index < 0 || picture.index >= Count(picture.set) || target.isEmpty())
    return;
  const QSizeF natural = NaturalSize(picture);
  // The smaller ratio wins: 240 by 180 into 480 by 180 stays at scale 1.
  const double scale = std::min(target.width() / natural.width(), target.height() / natural.height());
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  // Points pass these three steps in reverse: the picture's centre goes to the origin, is scaled,
  // then lands on the target's centre.
  painter.translate(target.center());
  painter.scale(scale, scale);
  painter.translate(-natural.width() / 2.0, -natural.height() / 2.0);
  FM_PicSketch sketch(painter);
  switch (picture.set) {
  case Set::Pic_b:
    FM_PicDrawings::ProfileB(sketch);
    break;
  case Set::PIC_Corr:
    FM_PicDrawings::Corrugation(sketch);
    break;
  case Set::PIC_Circle:
    FM_PicDrawings::CircleArc(sketch);
    break;
  case Set::PIC_Scant:
    FM_PicDrawings::ProfileTypes(sketch);
    break;
  case Set::IM_Wheel:
    FM_PicDrawings::Wheels(sketch, picture.index);
    break;
  case Set::IM_vrim:
    FM_PicDrawings::FatigueSlot(sketch, picture.index);
    break;
  case Set::IM_vrim_kvb:
    FM_PicDrawings::FatigueSide(sketch, picture.index);
    break;
  case Set::Deflection:
    FM_PicDrawings::Deflection(sketch);
    break;
  }
  painter.restore();
}
} // namespace FM_Pic

PictureBox::PictureBox(QWidget* parent) : QWidget(parent) {}

void PictureBox::setPicture(const FM_Pic::Picture& picture)
{
  myPicture = picture;
  myHasPicture = true;
  update();
}

void PictureBox::clearPicture()
{
  // The last picture stays readable through picture(); hasPicture tells whether it is shown.
  myHasPicture = false;
  update();
}

QSize PictureBox::sizeHint() const
{
  return myHasPicture ? FM_Pic::NaturalSize(myPicture) : QSize(240, 180);
}

void PictureBox::paintEvent(QPaintEvent*)
{
  QPainter painter(this);
  painter.fillRect(rect(), Qt::white);
  if (myHasPicture)
    FM_Pic::Draw(painter, QRectF(rect()).adjusted(2, 2, -2, -2), myPicture);
}
