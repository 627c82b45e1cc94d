#pragma once
// FM_TScant: the rule results of the current transverse stiffening of the
// current panel, span by span: modulus, shear area, web and flange.

#include <QWidget>

#include <cstdint>

class FM_TScant : public QWidget
{
  Q_OBJECT

public:
  explicit FM_TScant(QWidget* parent = nullptr);
  ~FM_TScant() override;

  // The current span of the current transverse stiffening shown.
  void RefreshTrans();
};
