#pragma once
// FM_Pic: the suite's explanatory pictures (profile dimension b, the
// corrugated and circle-arc segments, the profile types, the wheel
// configurations, the fatigue connection types and the relative deflection
// sketch), drawn in code on any painter so that a window shows them at its
// size and a report prints them sharp.

#include <QSize>
#include <QWidget>

class QPainter;
class QRectF;

namespace FM_Pic {
// The picture sets of the store.
enum class Set {
  Pic_b,        // flange seen from above with the web, dimension b
  PIC_Corr,     // a corrugated segment, x0 x1 x2 h0 h1 N
  PIC_Circle,   // a circle-arc segment, centre, radius, tangent point
  PIC_Scant,    // the profile types with H1 H2 E1 E2
  IM_Wheel,     // 0 to 2: one, two and three wheels
  IM_vrim,      // 0 to 6: connection-type pictures of the 13 types
  IM_vrim_kvb,  // 0 to 13: connection-type pictures of the 21 types
  Deflection,   // bending stresses from relative deflections
};

// One picture of the store.
struct Picture
{
  Set set = Set::IM_vrim;
  int index = 0;

  bool operator==(const Picture&) const = default;
};

// The number of pictures of a set.
int Count(Set set);

// The picture of a fatigue connection type: types 2k and 2k + 1 share
// picture k up to type 15, types 16 to 21 have one each (21 types only with
// `kvb`); any other type gives picture 0 of the set in use.
Picture FatigueType2Picture(int connectionType, bool kvb);

// The picture's own size, in pixels of a 96 dpi screen: the size at which
// its lines and labels read as intended. The pictures of one set share it.
QSize NaturalSize(const Picture& picture);

// Draws the picture into `target`, scaled to fit with its proportions kept
// and centred. A picture outside its set draws nothing.
void Draw(QPainter& painter, const QRectF& target, const Picture& picture);
} // namespace FM_Pic

// A box that shows one picture of the store, scaled to its size.
class PictureBox : public QWidget
{
  Q_OBJECT

public:
  explicit PictureBox(QWidget* parent = nullptr);
  // Shows the picture; without one the box stays empty.
  void setPicture(const FM_Pic::Picture& picture);
  void clearPicture();
  bool hasPicture() const { return myHasPicture; }
  FM_Pic::Picture picture() const { return myPicture; }

  QSize sizeHint() const override;

protected:
  void paintEvent(QPaintEvent* event) override;

private:
  FM_Pic::Picture myPicture;
  bool myHasPicture = false;
};
