// The ship profile window: what lies under a point, the status texts, and a
// click making a hold or a beam current, on a small model and on the
// example's torsion model.

#include "DaririvMainTest.h"
#include "FM_Draw.h"
#include "PictureBoxControl.h"
#include "TorPoly.h"

#include <QLabel>

namespace {

PolyShape fmDrawRect(float x1, float y1, float x2, float y2)
{
  PolyShape s;
  s.Points = {{x1, y2}, {x2, y2}, {x2, y1}, {x1, y1}};
  return s;
}

// Hold 2 (100-180) with one transverse beam at 110 and one longitudinal
// beam along the hold crossing it.
DaririvModel fmDrawModel()
{
  DaririvModel model;
  model.Holds.resize(3);
  model.Holds[1].PickShapes[1].Region = fmDrawRect(20, 0, 100, 20);
  DaririvHold& hold = model.Holds[2];
  hold.PickShapes[1].Region = fmDrawRect(100, 0, 180, 20);
  hold.TransBeams.resize(2);
  hold.LongBeams.resize(2);
  hold.PickShapes[1].Beams = {PolyShape{}, fmDrawRect(110, 10, 112, 20), fmDrawRect(100, 15, 180, 16)};
  return model;
}

TEST(FM_DrawHits, ObjectsUnderAPointInListOrder)
{
  const DaririvModel model = fmDrawModel();
  const struct
  {
    float x, y;
    const char* text;
  } cases[] = {
      {111, 12, "Transverse Beam 1 or Hold 2"},
      {111, 15.5f, "Longitudinal Beam 1 or Transverse Beam 1 or Hold 2"},
      {50, 5, "Hold 1"},
      {150, 25, ""},
      {190, 5, ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Daririv::FM_Draw::HitsText(Daririv::FM_Draw::FindObjectsAt(model, 1, c.x, c.y)), c.text) << c.x << " " << c.y;
  const auto hits = Daririv::FM_Draw::FindObjectsAt(model, 1, 111, 12);
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_EQ(hits[0].Kind, 2);
  EXPECT_EQ(hits[0].Hold, 2);
  EXPECT_EQ(hits[0].Item, 1);
}

TEST(FM_DrawHits, ABeamWithoutShapeIsSkipped)
{
  DaririvModel model = fmDrawModel();
  model.Holds[2].PickShapes[1].Beams.resize(2); // the longitudinal beam's shape missing
  EXPECT_EQ(Daririv::FM_Draw::HitsText(Daririv::FM_Draw::FindObjectsAt(model, 1, 111, 15.5f)), "Transverse Beam 1 or Hold 2");
}

class FM_DrawTest : public DaririvMainTest
{
};

TEST_F(FM_DrawTest, TheExampleModelIsDrawnAndAClickOnAHoldMakesItCurrent)
{
  startOnItem(3);
  Daririv::program().CurrentKind = 3;
  Daririv::FM_Draw draw;
  QLabel yz, object, help;
  draw.SetStatusPanels(&yz, &object, &help);
  std::vector<std::array<int, 3>> picked;
  draw.OnPicked = [&](int kind, int hold, int item) { picked.push_back({kind, hold, item}); };
  draw.resize(900, 200);
  draw.Redraw();
  const QImage image = draw.PIC_View->image();
  if (const char* dump = std::getenv("VH_DUMP_PICTURES"))
    image.save(QString(dump) + "/draw_profile.png");
  int coloured = 0;
  for (int x = 0; x < image.width(); x += 3)
    for (int y = 0; y < image.height(); y += 3)
      coloured += image.pixel(x, y) != qRgb(255, 255, 255);
  EXPECT_GT(coloured, image.width() * image.height() / 9 / 10); // the hull and its holds, not an empty picture

  DaririvModel& model = Daririv::program().Model;
  ASSERT_GE(model.Holds.size(), 3u);
  PolyShape region = model.Holds[2].PickShapes[1].Region;
  poly::ComputeCentroid(region);
  const float x = region.CentroidX, y = region.CentroidY;
  draw.MouseMoveAt(x, y);
  EXPECT_EQ(help.text().toStdString(), "Hold 2");
  EXPECT_EQ(object.text().left(3), "Fr ");
  draw.MouseDownAt(x, y);
  EXPECT_EQ(model.CurrentHold, 2);
  EXPECT_EQ(Daririv::program().CurrentKind, 3); // a hold keeps the object window
  EXPECT_EQ(picked, (std::vector<std::array<int, 3>>{{1, 2, 0}}));

  draw.MouseDownAt(-1000.0f, -1000.0f); // outside every shape
  EXPECT_EQ(model.CurrentHold, 2);
  EXPECT_EQ(picked.size(), 1u);
}

TEST_F(FM_DrawTest, AClickOnATransverseBeamShowsTheBeamsWithItSelected)
{
  startOnItem(3);
  Daririv::program().CurrentKind = 1;
  Daririv::FM_Draw draw;
  std::vector<std::array<int, 3>> picked;
  draw.OnPicked = [&](int kind, int hold, int item) { picked.push_back({kind, hold, item}); };
  draw.resize(900, 200);
  draw.Redraw();
  DaririvModel& model = Daririv::program().Model;
  ASSERT_GE(model.Holds.size(), 3u);
  ASSERT_GE(model.Holds[1].TransBeams.size(), 2u);
  PolyShape beam = model.Holds[1].PickShapes[1].Beams[1];
  poly::ComputeCentroid(beam);
  const auto hits = Daririv::FM_Draw::FindObjectsAt(model, 1, beam.CentroidX, beam.CentroidY);
  ASSERT_FALSE(hits.empty());
  draw.MouseDownAt(beam.CentroidX, beam.CentroidY);
  EXPECT_EQ(Daririv::program().CurrentKind, hits[0].Kind);
  EXPECT_EQ(model.CurrentHold, 1);
  ASSERT_EQ(picked.size(), 1u);
  EXPECT_EQ(picked[0], (std::array<int, 3>{hits[0].Kind, 1, hits[0].Item}));
  if (hits[0].Kind == 2) {
    EXPECT_EQ(hits[0].Item, 1);
    EXPECT_EQ(draw.DrawOptions.SelectedTransBeam, 0); // list position of beam 1
  }
}

} // namespace
