#pragma once
// FM_Stiff: the local rule results of the current longitudinal stiffener
// of the current panel: modulus, web and flange against the rule, hull
// girder stress, buckling, ultimate strength and fatigue.

#include <QWidget>

#include <cstdint>

class FM_Stiff : public QWidget
{
  Q_OBJECT

public:
  explicit FM_Stiff(QWidget* parent = nullptr);
  ~FM_Stiff() override;

  // The current stiffener result of the current panel shown.
  void RefreshStiff();
};
