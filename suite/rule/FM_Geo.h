#pragma once
// FM_Geo: the geometric properties of the section after a run, of the
// whole section and of its modelled half, on gross or net scantlings.

#include <QWidget>

#include <cstdint>

class FM_Geo : public QWidget
{
  Q_OBJECT

public:
  explicit FM_Geo(QWidget* parent = nullptr);
  ~FM_Geo() override;

  // The values of the chosen scantlings shown.
  void RefreshGeo();
};
