#pragma once
// The torsion model along the ship: the ship profile with the holds and
// their beams in one picture. Under the mouse it shows the drawing
// coordinates, the nearest frame and the objects there; a click makes the
// object under the mouse the current one.

#include "ShipProfile.h"

#include <QWidget>
#include <functional>
#include <string>
#include <vector>

class PictureBoxControl;
class QLabel;

namespace Daririv {

// One object under a point of the profile.
struct DrawHit
{
  std::string Label; // "Transverse Beam 2", "Longitudinal Beam 1", "Hold 3"
  int Kind = 0;      // 1 hold, 2 transverse beam, 3 longitudinal beam
  int Hold = 0;      // from 1
  int Item = 0;      // beam number within its hold from 1; 0 for a hold
};

class FM_Draw : public QWidget
{
  Q_OBJECT

public:
  explicit FM_Draw(QWidget* parent = nullptr);

  // The objects at (x, y) of the view, hold by hold; within a hold its
  // longitudinal beams, its transverse beams, then the hold itself.
  static std::vector<DrawHit> FindObjectsAt(const DaririvModel& model, int view, float x, float y);
  // The labels joined by " or ".
  static std::string HitsText(const std::vector<DrawHit>& hits);

  // At the top left of the main window's client area, as wide as the space
  // left of the hold selector (`rightEdge`), the picture filling it.
  void Place(int rightEdge);
  void FitView();

  // Draws the ship into the picture with the program's model.
  void Redraw();

  // What the drawing highlights: the selection of the object windows (the
  // object kind is the program's).
  ShipDraw::ShipDrawOptions DrawOptions;

  // The main window's status panels: coordinates, frame, objects.
  void SetStatusPanels(QLabel* yz, QLabel* object, QLabel* help);

  // After a click on an object, once its hold is current and the program
  // refreshed: the object's kind, hold and number within the hold, for the
  // object window to select its line.
  std::function<void(int kind, int hold, int item)> OnPicked;

  // Mouse events in picture units (tests drive these).
  void MouseMoveAt(float x, float y);
  void MouseDownAt(float x, float y);
  // Picture units of a pixel of the picture.
  float UnitX(int px) const;
  float UnitY(int py) const;

  PictureBoxControl* PIC_View = nullptr;

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

private:
  bool mouseAllowed() const;

  Draw::PictureBox myPlan; // the plan's scales follow the profile's
  QLabel* myYz = nullptr;
  QLabel* myObject = nullptr;
  QLabel* myHelp = nullptr;
};

} // namespace Daririv
