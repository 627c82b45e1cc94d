#pragma once
// FM_Prerun: the run dialog "Compute section": the rule edition, the
// calculations and their options, and for a survey section the
// reassessment option and its as-built reference. Compute runs the rule
// engine on the section.

#include <QDialog>

class FM_Prerun : public QDialog
{
  Q_OBJECT

public:
  explicit FM_Prerun(QWidget* parent = nullptr);
  ~FM_Prerun() override;
};
