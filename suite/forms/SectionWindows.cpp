/*
 * Builds three small forms out of Qt widgets and draws the two pointer images one of them holds.
 * Each child widget is created with its form as parent, so Qt deletes it with the form and the
 * public pointers own nothing. The children also get object names, by which findChild can reach
 * them.
 */
#include "SectionWindows.h"

#include "PictureBoxControl.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {
constexpr int PointerSize = 32;

QPixmap pointerImage(bool magnifier)
{
  QPixmap image(PointerSize, PointerSize);
  // A new pixmap has undefined content, so it is cleared before anything is drawn.
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(Qt::black, 2));
  if (magnifier) {
    painter.drawEllipse(QPointF(13, 13), 9, 9);
    painter.drawLine(QPointF(20, 20), QPointF(29, 29));
    painter.drawLine(QPointF(9, 13), QPointF(17, 13));
    painter.drawLine(QPointF(13, 9), QPointF(13, 17));
  } else {
    // A ring round the point to pick, with a tick on each side.
    painter.drawEllipse(QPointF(16, 16), 7, 7);
    // Each array is one line, x1, y1 to x2, y2. The top tick runs from y 1 to 8, just short of the
    // ring, whose upper edge is at 16 - 7 = 9.
    for (const auto& [x1, y1, x2, y2] : {std::array<int, 4>{16, 1, 16, 8}, {16, 24, 16, 31}, {1, 16, 8, 16}, {24, 16, 31, 16}})
      painter.drawLine(x1, y1, x2, y2);
  }
  return image;
}
} // namespace

FM_Graph::FM_Graph(QWidget* parent) : QWidget(parent)
{
  setObjectName("FM_Graph");
  PIC_Section = new PictureBoxControl(this);
  PIC_Section->setObjectName("PIC_Section");
  HS_Section = new QScrollBar(Qt::Horizontal, this);
  HS_Section->setObjectName("HS_Section");
  VS_Section = new QScrollBar(Qt::Vertical, this);
  VS_Section->setObjectName("VS_Section");
  auto* layout = new QGridLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(PIC_Section, 0, 0);
  layout->addWidget(VS_Section, 0, 1);
  layout->addWidget(HS_Section, 1, 0);
}

FM_CBPanel::FM_CBPanel(QWidget* parent) : QWidget(parent)
{
  setObjectName("FM_CBPanel");
  CB_Panel = new QComboBox(this);
  CB_Panel->setObjectName("CB_Panel");
  CB_Panel->setMinimumContentsLength(18);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(2, 2, 2, 2);
  layout->addWidget(CB_Panel);
  // Comes after the layout has its box, since the size hint is worked out from it.
  resize(sizeHint());
}

FM_Menu::FM_Menu(QWidget* parent) : QWidget(parent)
{
  setObjectName("FM_Menu");
  IM_Doigt = new QLabel(this);
  IM_Doigt->setObjectName("IM_Doigt");
  IM_Doigt->setPixmap(pointerImage(false));
  IM_Zoom = new QLabel(this);
  IM_Zoom->setObjectName("IM_Zoom");
  IM_Zoom->setPixmap(pointerImage(true));
  // An explicit hide keeps the form hidden when its parent is shown.
  hide();
}
