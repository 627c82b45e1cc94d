#pragma once
// FM_Shear: the shear or warping stresses at both ends of one element of
// the shear path of the current panel under a unit inducing load; it also
// chooses the component and the scale of the shear-flow diagram drawn over
// the section.

#include <QWidget>

#include <cstdint>

class FM_Shear : public QWidget
{
  Q_OBJECT

public:
  explicit FM_Shear(QWidget* parent = nullptr);
  ~FM_Shear() override;

  // The current element of the current panel shown.
  void RefreshControls();
};
