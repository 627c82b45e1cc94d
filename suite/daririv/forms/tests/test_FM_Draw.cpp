// The ship profile window: what lies under a point, the status texts, and a
// click making a hold or a beam current, on a small model and on the
// example's torsion model.

#include "DaririvMainTest.h"
#include "FM_CBPanel.h"
#include "FM_Draw.h"
#include "FM_LongBeam.h"
#include "FM_TransBeam.h"
#include "PictureBoxControl.h"
#include "TorPoly.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <stdexcept>

namespace {

// The corners start at (x1, y2) and the first is not repeated at the end: (100, 0, 180, 20) gives
// (100,20), (180,20), (180,0), (100,0).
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
  // Holds, beams and beam shapes all count from 1 with slot 0 left empty, so a size of 3 gives two
  // holds and a size of 2 one beam.
  model.Holds.resize(3);
  model.Holds[1].PickShapes[1].Region = fmDrawRect(20, 0, 100, 20);
  DaririvHold& hold = model.Holds[2];
  hold.PickShapes[1].Region = fmDrawRect(100, 0, 180, 20);
  hold.TransBeams.resize(2);
  hold.LongBeams.resize(2);
  // One list holds both sorts of beam, the transverse ones first: slot 1 is transverse beam 1 and
  // slot 2, after it, longitudinal beam 1.
  hold.PickShapes[1].Beams = {PolyShape{}, fmDrawRect(110, 10, 112, 20), fmDrawRect(100, 15, 180, 16)};
  return model;
}

TEST(FM_DrawHits, ObjectsUnderAPointInListOrder)
{
  const DaririvModel model = fmDrawModel();
  // At (111, 15.5) the point lies in the band x 110-112, the strip y 15-16 and hold 2, so all
  // three are named, the longitudinal beam first and the hold last. At y 12 the strip is missed.
  // (150, 25) lies above the holds and (190, 5) beyond their end at 180.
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
  // LongBeams still counts one beam, but the shape list now ends at slot 1, so the search must
  // check the list's size before reading slot 2.
  model.Holds[2].PickShapes[1].Beams.resize(2); // the longitudinal beam's shape missing
  EXPECT_EQ(Daririv::FM_Draw::HitsText(Daririv::FM_Draw::FindObjectsAt(model, 1, 111, 15.5f)), "Transverse Beam 1 or Hold 2");
}

class FM_DrawTest : public DaririvMainTest
{
protected:
  // The program's own profile, beside its windows.
  static Daririv::FM_Draw& profile(Daririv::FM_Main& window)
  {
    auto* draw = dynamic_cast<Daririv::FM_Draw*>(window.DrawWindow());
    // An ASSERT macro returns without a value and cannot be used in a function that returns a
    // reference, so a missing window is reported by throwing.
    if (!draw)
      throw std::runtime_error("no profile in the main window");
    return *draw;
  }
};

TEST_F(FM_DrawTest, TheExampleModelIsDrawnAndAClickOnAHoldMakesItCurrent)
{
  Daririv::FM_Main& window = startOnItem(3);
  // The menu entries count from 0 and the kinds from 1, so entry 2 selects kind 3.
  window.ME_Obj[2]->trigger(); // the longitudinal beams
  ASSERT_EQ(Daririv::program().CurrentKind, 3);
  Daririv::FM_Draw& draw = profile(window);
  draw.Redraw();
  const QImage image = draw.PIC_View->image();
  if (const char* dump = std::getenv("VH_DUMP_PICTURES"))
    image.save(QString(dump) + "/draw_profile.png");
  int coloured = 0;
  for (int x = 0; x < image.width(); x += 3)
    for (int y = 0; y < image.height(); y += 3)
      coloured += image.pixel(x, y) != qRgb(255, 255, 255);
  // Every third pixel each way samples about a ninth of the picture, and over a tenth of those
  // must not be white: for 900 by 300, more than 3000 of 30000.
  EXPECT_GT(coloured, image.width() * image.height() / 9 / 10); // the hull and its holds, not an empty picture

  DaririvModel& model = Daririv::program().Model;
  ASSERT_GE(model.Holds.size(), 3u);
  ASSERT_EQ(model.CurrentHold, 1);
  // A copy, because ComputeCentroid stores its result in the shape it is given and the model
  // should stay as loaded.
  PolyShape region = model.Holds[2].PickShapes[1].Region;
  poly::ComputeCentroid(region);
  const float x = region.CentroidX, y = region.CentroidY;
  draw.MouseMoveAt(x, y);
  EXPECT_EQ(window.PAN_Help->text().toStdString(), "Hold 2");
  EXPECT_EQ(window.PAN_Object->text().left(3), "Fr ");
  draw.MouseDownAt(x, y);
  EXPECT_EQ(model.CurrentHold, 2);
  // A hold keeps the object window.
  EXPECT_EQ(Daririv::program().CurrentKind, 3);
  EXPECT_TRUE(window.SS_Objects->BtnValue(3));
  auto* beams = objectWindow<Daririv::FM_LongBeam>(3);
  ASSERT_NE(beams, nullptr);
  EXPECT_TRUE(beams->isVisible());
  EXPECT_EQ(window.CBPanel->CB_Panel->currentIndex(), 1);
  EXPECT_TRUE(Daririv::program().UndoText.empty());

  draw.MouseDownAt(-1000.0f, -1000.0f); // outside every shape
  EXPECT_EQ(model.CurrentHold, 2);
  EXPECT_EQ(Daririv::program().CurrentKind, 3);
}

TEST_F(FM_DrawTest, AClickOnATransverseBeamShowsTheBeamsWithItSelected)
{
  Daririv::FM_Main& window = startOnItem(3);
  window.ME_Obj[0]->trigger(); // the holds
  ASSERT_EQ(Daririv::program().CurrentKind, 1);
  Daririv::FM_Draw& draw = profile(window);
  draw.Redraw();
  DaririvModel& model = Daririv::program().Model;
  ASSERT_GE(model.Holds.size(), 3u);
  ASSERT_GE(model.Holds[1].TransBeams.size(), 2u);
  // The other hold is made current first, so that the click on a beam of hold 1 has to change the
  // hold as well as the kind and the selected beam.
  model.CurrentHold = 2;
  PolyShape beam = model.Holds[1].PickShapes[1].Beams[1];
  poly::ComputeCentroid(beam);
  // Confirms that the beam is the first hit at its centroid; a longitudinal beam crossing there
  // would be listed before it, and the checks after the click would not apply.
  const auto hits = Daririv::FM_Draw::FindObjectsAt(model, 1, beam.CentroidX, beam.CentroidY);
  ASSERT_FALSE(hits.empty());
  ASSERT_EQ(hits[0].Kind, 2) << "the transverse beam over its hold";
  ASSERT_EQ(hits[0].Item, 1);
  draw.MouseDownAt(beam.CentroidX, beam.CentroidY);
  EXPECT_EQ(Daririv::program().CurrentKind, 2);
  EXPECT_EQ(model.CurrentHold, 1);
  EXPECT_TRUE(window.SS_Objects->BtnValue(2));
  EXPECT_FALSE(window.SS_Objects->BtnValue(1));
  auto* beams = objectWindow<Daririv::FM_TransBeam>(2);
  ASSERT_NE(beams, nullptr);
  EXPECT_TRUE(beams->isVisible());
  EXPECT_EQ(beams->LI_Beam[1]->currentRow(), 0) << "line 0 of the hold's beams";
  EXPECT_EQ(beams->SelectedBeam(), 1);
  EXPECT_EQ(draw.DrawOptions.SelectedTransBeam, 0); // list position of beam 1
}

} // namespace
