// The picture store: which picture a fatigue connection type shows, and
// that every picture draws inside the place it is given, keeps its
// proportions, differs from the others of its set and carries its labels.
#include "FM_Pic.h"
#include "OffscreenApplication.h"

#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QTextItem>
#include <gtest/gtest.h>
#include <set>
#include <vector>

using FM_Pic::Picture;
using FM_Pic::Set;

namespace {
// The tests that go through all sets take them from here, so a new set is covered by them only
// once it is listed.
constexpr Set AllSets[] = {Set::Pic_b, Set::PIC_Corr, Set::PIC_Circle, Set::PIC_Scant, Set::IM_Wheel, Set::IM_vrim, Set::IM_vrim_kvb, Set::Deflection};

std::vector<Picture> allPictures()
{
  std::vector<Picture> all;
  for (const Set set : AllSets)
    for (int i = 0; i < FM_Pic::Count(set); ++i)
      all.push_back({set, i});
  return all;
}

// Identifies a picture in a failure message by the numbers of its set and index.
std::string name(const Picture& picture)
{
  return "set " + std::to_string(static_cast<int>(picture.set)) + " picture " + std::to_string(picture.index);
}

// Draws one picture on a white image that may be larger than the target, so that ink falling
// outside the target can be seen.
QImage render(const Picture& picture, QSize size, const QRectF& target)
{
  QImage image(size, QImage::Format_RGB32);
  // The image starts with undefined pixels; white is what the ink functions take as untouched.
  image.fill(Qt::white);
  QPainter painter(&image);
  FM_Pic::Draw(painter, target, picture);
  painter.end();
  return image;
}

// The bounding box of everything not white; empty when nothing is.
QRect inkBox(const QImage& image)
{
  // Uniting a null rectangle with a pixel's rectangle gives the latter, so the box starts at the
  // first ink found. Even a faint antialiased grey counts as ink.
  QRect box;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixel(x, y) != qRgb(255, 255, 255))
        box |= QRect(x, y, 1, 1);
  return box;
}

// Counts all pixels less the white ones: an untouched 200 by 150 image gives 30000 - 30000 = 0.
int inkCount(const QImage& image)
{
  return image.width() * image.height() - countColour(image, image.rect(), Qt::white);
}

// A paint device that keeps the texts drawn on it and nothing else.
class TextRecorder : public QPaintDevice
{
public:
  QStringList texts;

  QPaintEngine* paintEngine() const override { return &myEngine; }

protected:
  // QPainter asks these values of its device. The 800 by 800 surface is larger than the 480 by 360
  // target used by labels(), and a fixed 96 dots per inch keeps font sizes independent of the
  // screen.
  int metric(PaintDeviceMetric metric) const override
  {
    switch (metric) {
    case PdmWidth:
    case PdmHeight:
      return 800;
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY:
      return 96;
    case PdmDepth:
      return 32;
    case PdmDevicePixelRatio:
      return 1;
    case PdmDevicePixelRatioScaled:
      // Qt reads this ratio as an integer multiplied by a fixed factor, so the ratio of 1 has to
      // be given as that factor.
      return static_cast<int>(devicePixelRatioFScale());
    default:
      return 1000;
    }
  }

private:
  class Engine : public QPaintEngine
  {
  public:
    // Claiming all features keeps QPainter from emulating any of them, so drawing calls come
    // straight to this engine.
    explicit Engine(TextRecorder& owner) : QPaintEngine(AllFeatures), myOwner(owner) {}
    // A false answer here would leave the painter inactive and no text would arrive.
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawPath(const QPainterPath&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawLines(const QLineF*, int) override {}
    void drawRects(const QRectF*, int) override {}
    void drawEllipse(const QRectF&) override {}
    // Texts are kept in drawing order with repeats, which the checks that count a label rely on.
    void drawTextItem(const QPointF&, const QTextItem& item) override { myOwner.texts << item.text(); }
    Type type() const override { return User; }

  private:
    TextRecorder& myOwner;
  };
  // Mutable because paintEngine() is const yet must hand out a pointer through which the painter
  // changes the engine.
  mutable Engine myEngine{*this};
};

QStringList labels(const Picture& picture)
{
  TextRecorder recorder;
  QPainter painter(&recorder);
  FM_Pic::Draw(painter, QRectF(0, 0, 480, 360), picture);
  painter.end();
  return recorder.texts;
}

// Prepares the application first, since drawing text and making widgets need one. The tests of
// indices and natural sizes draw nothing and do without this fixture.
class PictureStore : public ::testing::Test
{
protected:
  void SetUp() override { ensureApplication(); }
};
} // namespace

// Checks the choice of set and index together. The valid cases follow half the type, rounded down,
// up to 15 (12 and 13 both give 6), and then the type less 8 (16 gives 8, 21 gives 13).
TEST(FatigueType2Picture, GivesThePictureOfEachConnectionTypeInTheSetInUse)
{
  struct Case
  {
    int type;
    bool kvb;
    Set set;
    int index;
  };
  // Type 13 appears with both flags: the flag chooses the set, and the index is 6 in each.
  const Case cases[] = {
      {1, false, Set::IM_vrim, 0},      {2, false, Set::IM_vrim, 1},       {3, false, Set::IM_vrim, 1},
      {12, false, Set::IM_vrim, 6},     {13, false, Set::IM_vrim, 6},      {13, true, Set::IM_vrim_kvb, 6},
      {14, true, Set::IM_vrim_kvb, 7},  {15, true, Set::IM_vrim_kvb, 7},   {16, true, Set::IM_vrim_kvb, 8},
      {20, true, Set::IM_vrim_kvb, 12}, {21, true, Set::IM_vrim_kvb, 13},
      // Beyond the set in use, "no fatigue" and nonsense: picture 0.
      {14, false, Set::IM_vrim, 0},     {15, false, Set::IM_vrim, 0},      {21, false, Set::IM_vrim, 0},
      {22, true, Set::IM_vrim_kvb, 0},  {0, false, Set::IM_vrim, 0},       {0, true, Set::IM_vrim_kvb, 0},
      {-1, true, Set::IM_vrim_kvb, 0},  {-32768, false, Set::IM_vrim, 0},  {32767, true, Set::IM_vrim_kvb, 0},
  };
  for (const Case& c : cases) {
    const Picture picture = FM_Pic::FatigueType2Picture(c.type, c.kvb);
    // The parentheses round the Picture keep the macro from splitting its braces at the comma.
    EXPECT_EQ(picture, (Picture{c.set, c.index})) << "type " << c.type << (c.kvb ? " under /KVB" : "");
  }
}

// Walks through all valid types, 1 to 13 or 1 to 21 under the flag, and checks that together they
// reach every picture.
TEST(FatigueType2Picture, EveryTypeOfASetHasAPictureOfTheSet)
{
  for (const bool kvb : {false, true}) {
    // A set keeps one entry for types that share a picture. A type that wrongly fell back to
    // picture 0 could leave its own picture missing: without index 13, for instance, the flagged
    // set would count 13 instead of 14.
    std::set<int> used;
    for (int type = 1; type <= (kvb ? 21 : 13); ++type) {
      const Picture picture = FM_Pic::FatigueType2Picture(type, kvb);
      ASSERT_LT(picture.index, FM_Pic::Count(picture.set)) << type;
      used.insert(picture.index);
    }
    EXPECT_EQ(static_cast<int>(used.size()), kvb ? 14 : 7) << "every picture of the set is some type's";
  }
}

TEST(NaturalSize, PicturesOfASetShareOneSizeAndTheReportsGetTheShapesTheyPaint)
{
  for (const Set set : AllSets) {
    // The first picture gives the size the others must match; a set of one picture passes through
    // the loop below without a comparison.
    const QSize first = FM_Pic::NaturalSize({set, 0});
    EXPECT_GE(first.width(), 100);
    EXPECT_GE(first.height(), 100);
    EXPECT_LE(first.width(), 400);
    for (int i = 1; i < FM_Pic::Count(set); ++i)
      EXPECT_EQ(FM_Pic::NaturalSize({set, i}), first);
  }
  // The report paints the dimension b as a square and the profile types
  // three times as wide as high.
  const QSize b = FM_Pic::NaturalSize({Set::Pic_b, 0});
  EXPECT_EQ(b.width(), b.height());
  const QSize scant = FM_Pic::NaturalSize({Set::PIC_Scant, 0});
  EXPECT_EQ(scant.width(), 3 * scant.height());
  EXPECT_EQ(FM_Pic::NaturalSize({Set::Deflection, 0}), QSize(353, 171));
}

TEST_F(PictureStore, EveryPictureDrawsInsideItsTargetAndNothingOutside)
{
  // Targets of the picture's own proportions, smaller and larger, placed
  // off the origin.
  for (const Picture& picture : allPictures()) {
    for (const double scale : {0.6, 2.0}) {
      const QSizeF natural = FM_Pic::NaturalSize(picture);
      const QRectF target(QPointF(30, 20), natural * scale);
      // The image is 60 wider and 40 higher than the target placed at (30, 20), which leaves an
      // equal margin on opposite sides. The 353 by 171 picture at scale 2 has a 706 by 342 target
      // in a 766 by 382 image.
      const QImage image = render(picture, (natural * scale).toSize() + QSize(60, 40), target);
      const QRect ink = inkBox(image);
      // Stops here when nothing was drawn, as the checks on the box would then mean little.
      ASSERT_FALSE(ink.isEmpty()) << name(picture);
      // One pixel of tolerance on each side allows for antialiasing and rounding at the scaled
      // edges.
      EXPECT_TRUE(target.adjusted(-1, -1, 1, 1).contains(QRectF(ink))) << name(picture) << " at " << scale;
      // Drawn over the target, not in one corner of it.
      EXPECT_GT(ink.width(), target.width() * 0.7) << name(picture);
      EXPECT_GT(ink.height(), target.height() * 0.5) << name(picture);
      // A few stray strokes could stretch the box to the full size, so a minimum of 2 percent of
      // the target must also be inked.
      EXPECT_GT(inkCount(image), static_cast<int>(target.width() * target.height() * 0.02)) << name(picture);
    }
  }
}

TEST_F(PictureStore, ATargetOfOtherProportionsGetsThePictureCentredAndUndistorted)
{
  const Picture picture{Set::IM_vrim_kvb, 5};
  const QSize natural = FM_Pic::NaturalSize(picture);
  // Twice as wide as the picture: its height fills the target, the width is
  // the picture's own proportion of that height, centred.
  const QRectF wide(0, 0, natural.width() * 2.0, natural.height());
  const QRect inWide = inkBox(render(picture, wide.size().toSize(), wide));
  EXPECT_LE(inWide.width(), natural.width() + 1);
  // The drawing need not be symmetrical, so the centre of its ink may lie up to a tenth of the
  // picture's width from the target's.
  EXPECT_NEAR(inWide.center().x(), wide.center().x(), natural.width() * 0.1);
  // The opposite case: the width now fills the target, and the picture is centred in three times
  // its height.
  const QRectF tall(0, 0, natural.width(), natural.height() * 3.0);
  const QRect inTall = inkBox(render(picture, tall.size().toSize(), tall));
  EXPECT_LE(inTall.height(), natural.height() + 1);
  EXPECT_NEAR(inTall.center().y(), tall.center().y(), natural.height() * 0.1);
}

TEST_F(PictureStore, ThePicturesOfASetDifferFromOneAnother)
{
  for (const Set set : {Set::IM_Wheel, Set::IM_vrim, Set::IM_vrim_kvb}) {
    // All images of a set have the same size, so two can only differ by what is drawn, not by
    // their dimensions.
    const QSize size = FM_Pic::NaturalSize({set, 0});
    std::vector<QImage> images;
    for (int i = 0; i < FM_Pic::Count(set); ++i)
      images.push_back(render({set, i}, size, QRectF(QPointF(0, 0), size)));
    // Starting at i + 1 compares each pair once and never an image with itself: seven pictures
    // make 21 pairs.
    for (std::size_t i = 0; i < images.size(); ++i)
      for (std::size_t j = i + 1; j < images.size(); ++j)
        EXPECT_NE(images[i], images[j]) << "set " << static_cast<int>(set) << ": pictures " << i << " and " << j;
  }
}

TEST_F(PictureStore, APictureOutsideItsSetOrAnEmptyTargetDrawsNothing)
{
  // Mostly the first index past the end of a set, where a wrong limit would show, and one negative
  // index.
  const Picture outside[] = {{Set::IM_Wheel, 3}, {Set::IM_vrim, 7}, {Set::IM_vrim_kvb, 14}, {Set::IM_vrim, -1}, {Set::Pic_b, 1}, {Set::Deflection, 1}};
  for (const Picture& picture : outside)
    EXPECT_EQ(inkCount(render(picture, QSize(200, 150), QRectF(0, 0, 200, 150))), 0) << name(picture);
  // One side of zero is enough to make a target empty, even with a height of 100.
  EXPECT_EQ(inkCount(render({Set::IM_vrim, 0}, QSize(200, 150), QRectF(10, 10, 0, 100))), 0);
}

TEST_F(PictureStore, ThePicturesCarryTheirLabels)
{
  struct Case
  {
    Picture picture;
    QStringList present;
    // Labels that belong to other pictures of the set and must not appear on this one.
    QStringList absent;
  };
  const Case cases[] = {
      {{Set::Pic_b, 0}, {"b"}, {}},
      {{Set::PIC_Corr, 0}, {"x0", "x1", "x2", "h0", "h1", "N"}, {}},
      {{Set::PIC_Circle, 0}, {"R", "(yC, zC)", "(yTan, zTan)"}, {}},
      {{Set::PIC_Scant, 0}, {"Flat", "Angle", "Bulb", "T-bar", "H1", "H2", "E1", "E2"}, {}},
      {{Set::IM_Wheel, 0}, {}, {"y", "s"}},
      {{Set::IM_Wheel, 1}, {"y", "s"}, {}},
      {{Set::IM_Wheel, 2}, {"y", "s"}, {}},
      // The collar: the slot only, no web stiffener.
      {{Set::IM_vrim, 0}, {"Hot spots", "R1", "d", "h"}, {"hw", "a hw"}},
      {{Set::IM_vrim, 1}, {"Hot spots", "R1", "d", "h", "hw", "a hw"}, {"b hw"}},
      {{Set::IM_vrim, 4}, {"hw", "a hw"}, {"b hw"}},
      {{Set::IM_vrim, 6}, {"Hot spots", "hw", "a hw", "b hw"}, {}},
      {{Set::IM_vrim_kvb, 0}, {"Aft", "Fore", "a", "f", "dw"}, {"d"}},
      {{Set::IM_vrim_kvb, 1}, {"Aft", "Fore", "a", "f", "dw", "d"}, {}},
      {{Set::IM_vrim_kvb, 13}, {"Aft", "Fore", "a", "f", "dw", "d"}, {}},
      {{Set::Deflection, 0}, {"Relative deflection", "Bending stress", "Transverse bulkhead", "Web frame"}, {}},
  };
  for (const Case& c : cases) {
    // The lookup compares whole texts, so "d" is not found in "dw", nor "hw" in "a hw".
    const QStringList drawn = labels(c.picture);
    for (const QString& label : c.present)
      EXPECT_TRUE(drawn.contains(label)) << name(c.picture) << " lacks " << label.toStdString();
    for (const QString& label : c.absent)
      EXPECT_FALSE(drawn.contains(label)) << name(c.picture) << " shows " << label.toStdString();
  }
  // Both brackets of the 21 types are measured from the web.
  EXPECT_EQ(labels({Set::IM_vrim_kvb, 5}).count("d"), 2);
  EXPECT_EQ(labels({Set::IM_vrim_kvb, 3}).count("d"), 1);
}

TEST_F(PictureStore, APictureBoxShowsItsPictureScaledToItsSizeAndNothingOnceCleared)
{
  PictureBox box;
  EXPECT_FALSE(box.hasPicture());
  box.setPicture({Set::IM_Wheel, 2});
  EXPECT_TRUE(box.hasPicture());
  EXPECT_EQ(box.picture(), (Picture{Set::IM_Wheel, 2}));
  EXPECT_EQ(box.sizeHint(), FM_Pic::NaturalSize({Set::IM_Wheel, 2}));
  box.resize(480, 300);
  // Converted to the format render() uses, so that the pixel comparison with opaque white holds.
  const QImage shown = box.grab().toImage().convertToFormat(QImage::Format_RGB32);
  const QRect ink = inkBox(shown);
  // Natural widths are at most 400, as the size test requires, so ink wider than that shows the
  // picture was enlarged.
  EXPECT_GT(ink.width(), 400) << "scaled up to the box";
  box.clearPicture();
  EXPECT_FALSE(box.hasPicture());
  // A count of zero also requires the cleared box to have a white background.
  EXPECT_EQ(inkCount(box.grab().toImage().convertToFormat(QImage::Format_RGB32)), 0);
}

TEST_F(PictureStore, DrawingLeavesThePaintersStateAsItFoundIt)
{
  // A report draws on with its own scale, pen and font after a picture.
  QImage image(400, 300, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  // The scale, pen and font are set away from their defaults, so a picture that merely reset the
  // painter would be noticed.
  painter.scale(2.0, 2.0);
  const QPen pen(Qt::red, 3.0);
  painter.setPen(pen);
  QFont font("Arial");
  font.setPointSize(17);
  painter.setFont(font);
  const QTransform before = painter.transform();
  // All pictures share one painter, so a state left changed by one is still seen at the end unless
  // a later one undoes it. At scale 2 the target covers 20 to 320 by 20 to 220, inside the image.
  for (const Picture& picture : allPictures())
    FM_Pic::Draw(painter, QRectF(10, 10, 150, 100), picture);
  EXPECT_EQ(painter.transform(), before);
  EXPECT_EQ(painter.pen(), pen);
  // No brush was set before, so the default one is expected back.
  EXPECT_EQ(painter.brush(), QBrush());
  EXPECT_EQ(painter.font().pointSize(), 17);
  EXPECT_FALSE(painter.hasClipping());
}
