#pragma once
// FM_Strake: the local rule results of the plating: the current strake of
// the current panel, or one elementary plate panel of it, against the rule
// (thicknesses, hull girder stress, buckling), with the governing load case.

#include <QWidget>

#include <cstdint>

class FM_Strake : public QWidget
{
  Q_OBJECT

public:
  explicit FM_Strake(QWidget* parent = nullptr);
  ~FM_Strake() override;

  // The current strake or plate panel of the current panel shown.
  void RefreshStrake();
};
