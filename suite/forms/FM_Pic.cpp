#include "FM_Pic.h"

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
  if (connectionType >= 1 && connectionType <= lastType)
    index = connectionType <= 15 ? connectionType / 2 : connectionType - 8;
  return {set, index};
}

QSize NaturalSize(const Picture& picture)
{
  (void)picture;
  return {136, 104};
}

void Draw(QPainter& painter, const QRectF& target, const Picture& picture)
{
  if (picture.index < 0 || picture.index >= Count(picture.set))
    return;
  painter.save();
  painter.drawRect(target);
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
  myHasPicture = false;
  update();
}

QSize PictureBox::sizeHint() const
{
  return myHasPicture ? FM_Pic::NaturalSize(myPicture) : QSize(136, 104);
}

void PictureBox::paintEvent(QPaintEvent*)
{
  QPainter painter(this);
  painter.fillRect(rect(), Qt::white);
  if (myHasPicture)
    FM_Pic::Draw(painter, QRectF(rect()).adjusted(2, 2, -2, -2), myPicture);
}
