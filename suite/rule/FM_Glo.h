#pragma once
// FM_Glo: the hull girder results of the last run, read-only: loads,
// torsion at the section, section moduli against the rule, ultimate
// bending capacity and the moduli of two states of the section.

#include <QDialog>

class FM_Glo : public QDialog
{
  Q_OBJECT

public:
  explicit FM_Glo(QWidget* parent = nullptr);
  ~FM_Glo() override;
};
