#pragma once
// FM_Ratio: the docked window of the ratio view: the group of criteria and
// the criterion whose ratio colours the section, per strake or per
// elementary plate panel, with the colour legend.

#include <QWidget>

#include <string>

class FM_Ratio : public QWidget
{
  Q_OBJECT

public:
  explicit FM_Ratio(QWidget* parent = nullptr);
  ~FM_Ratio() override;

  // The criterion text of a group and option ("" for none); group 2 has
  // other criteria in a reassessment run.
  static std::string EasyRatioString(int group, int option, bool reassessment);
  // "Strake n" in the detailed view with a current strake, else "".
  void RefreshLBStrake();
  // The three mode flags of the program state from the controls.
  void AffectBools();
};
