#pragma once
// FM_Renewal: the renewal thicknesses of a gross run, or the reassessment
// of a gauged section (actual values against the values after renewal), of
// the current strake, longitudinal or transverse stiffener of the current
// panel.

#include <QWidget>

#include <cstdint>

class FM_Renewal : public QWidget
{
  Q_OBJECT

public:
  explicit FM_Renewal(QWidget* parent = nullptr);
  ~FM_Renewal() override;

  // The window laid out for the view kind (32 strakes, 33 longitudinal, 34
  // transverse stiffeners; the kind is reconciled with the view chosen in
  // the window), then filled.
  void RefreshForm(std::int32_t& kind);
  // The current element of the current panel shown for the current kind.
  void RefreshControls();
};
