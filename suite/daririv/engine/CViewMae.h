#pragma once
// A shaded perspective picture of plates in space. Every plate is projected
// through the view's rotation and an eye distance, coloured from its
// thickness through a palette, and the plates are painted as filled polygons
// from the farthest to the nearest (painter's method, no other hidden-surface
// removal), the three axes over them. Dragging over the picture turns the
// model about one of its own axes; only the axes follow the drag (drawn in
// XOR), the plates are painted again when the drag ends.
//
// No widgets: the picture is a Draw::PictureBox on any Draw::DrawSurface.

#include "ModulePlates.h"
#include "TorPoly.h"

#include <PictureBox.h>
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace FiMae {

using poly::PolyPoint;

struct ProjectedPlate
{
  std::vector<PolyPoint> Corners;
  float SortKey = 0.0f;
  float ShadeDepth = 0.0f;
  std::uint32_t Colour = 0;
  bool Visible = true; // false when a corner lies at the eye
};

class CViewMae
{
public:
  using StatusText = std::function<void(const std::string&)>;

  // A new view: no plates, the default orientation, the palette of a device
  // showing more than 512 colours when `manyColours`.
  explicit CViewMae(bool manyColours = true, StatusText status = {});

  bool Shading = false;
  bool ShowEdges = true;
  bool FillPlates = true;
  bool ShowAxes = true;
  int ColourMode = 0; // the plate's value is its thickness

  void ResetAngles();
  void DefaultAngles();
  // Turns the model about its own axis (0, 1 or 2) by the angle (degrees).
  void RotateView(int axis, float angle);
  // Projects, sorts and paints the plates; with `overlay` the picture is not
  // cleared and keeps its scale.
  void Draw(Draw::PictureBox& picture, bool overlay);
  void EraseData();
  // Palette index of a plate value: 0 for 0, else from 1 upward over the
  // value range of the last projection.
  int ValueToColor(float value) const;
  // While a button is held (buttons ≥ 1): the axes turn by 4° per move about
  // `axis`, the direction from the horizontal movement; moving right turns
  // by -4°. The first move ever turns by 0.
  void PictureMouseMove(Draw::PictureBox& picture, int buttons, float x, float y, int axis);
  // Deep copies of the plates after the view's own; `clear` empties first.
  void AppendPlates(const std::vector<ViewPlate>& plates, bool clear);

  // The steps of Draw, callable on their own.
  void ProjectAndColour();
  void SortPlates();
  void FitScale(Draw::PictureBox& picture, bool recompute);
  void PaintPlates(Draw::PictureBox& picture, bool overlay);
  void DrawAxes(Draw::PictureBox& picture, bool noLabels = false);
  PolyPoint ProjectPoint(const Point3& p, float& depth) const;

  const std::vector<ViewPlate>& plates() const { return plates_; }
  const std::vector<ProjectedPlate>& projected() const { return projected_; }
  const std::vector<std::int32_t>& order() const { return order_; } // from 0, far to near
  const std::vector<std::array<std::uint8_t, 3>>& palette() const { return palette_; }
  float valueMin() const { return valueMin_; }
  float valueMax() const { return valueMax_; }
  float axisLength() const { return axisLength_; }
  float eyeDistance() const { return eye_; }
  const float (&matrix() const)[3][3] { return m_; }

private:
  void MakePalette();
  void Status(const std::string& text) const
  {
    if (status_)
      status_(text);
  }

  std::vector<ViewPlate> plates_;
  std::vector<ProjectedPlate> projected_;
  std::vector<std::int32_t> order_;
  std::vector<std::array<std::uint8_t, 3>> palette_;
  bool manyColours_ = true;
  float eye_ = 300000.0f;
  float valueMin_ = 0.0f, valueMax_ = 0.0f, colourScale_ = 1.0f;
  float axisLength_ = 0.0f;
  float m_[3][3] = {};
  float lastX_ = 0.0f, lastY_ = 0.0f;
  float boundsLeft_ = 0.0f, boundsBottom_ = 0.0f, boundsWidth_ = 0.0f, boundsHeight_ = 0.0f;
  StatusText status_;
};

} // namespace FiMae
