#pragma once
// The "Pressure Viewer Control Panel" of the summary pane: the compartment,
// loading condition, differential flag, pressure type and arrow scale that
// the pressure view draws, and, for the plate panel's calculation point
// selected last, the static, dynamic and total pressures of the twelve load
// cases (a row picked chooses the load case). Every change is published on
// the action bus as a "ui:" action whose query is the choice
// (WSP_CP_PressureData::toQuery).

#include "WSP_CP_PressureData.h"

#include <QFrame>
#include <QStringList>
#include <optional>

class ActMan_Action;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QSlider;
class QTableWidget;
class SM_Tech_Epp;
class SM_Tech_Strake;

class WSP_ControlPanel : public QFrame
{
  Q_OBJECT
public:
  explicit WSP_ControlPanel(QWidget* parent);
  ~WSP_ControlPanel() override;

  // The current choice; the unset record without a section. Enables the
  // differential box for a compartment holding ballast only.
  WSP_CP_PressureData getPressureData();

  // 10 to the power (value - centre) / half range; a half range of 0
  // throws the QString "Unexpected null value of press. arrow slider half
  // extension!".
  static double sliderToScale(int value, int centre, int halfRange);
  // The box text of a pressure type 0 to 2; another throws the QString
  // "Unexpected pressure type selected in Pressure Viewer's Control Panel".
  static QString pressureTypeName(int type);
  static QString loadCaseName(int loadCase);
  static QString loadingCondName(int loadingCond);
  // The chosen pressure on the plate panel for the strake (kN/m2), the
  // differential flag applied; nothing while the choice names no
  // compartment, load case, loading condition or pressure type.
  static std::optional<double> chosenPressure(SM_Tech_Epp& epp, SM_Tech_Strake& strake, const WSP_CP_PressureData& choice);

public slots:
  // A widget's signal (recorded Statement), or a direct call (FollowUp, the
  // current choice republished).
  void onChildWidgetSignalEmitted();
  void onActionSignalled(const ActMan_Action& action);

private:
  void setupTitle();
  void setupWidgets();
  void refreshFromSelection();
  void fillTable(SM_Tech_Epp* epp, SM_Tech_Strake* strake);
  static void resetTable(const QString& text, QTableWidget* table);
  static SM_Tech_Compartment* compartmentByIndex(int index);
  static QStringList compartmentNames();

  QGridLayout* myLayout = nullptr;
  int myMinimumHeight = 200;
  int mySpacing = 5;
  int myMargin = 5;
  int mySliderMin = -40;
  int mySliderMax = 40;
  int mySliderStep = 1;
  QComboBox* myCompartments = nullptr;
  QComboBox* myLoadingConds = nullptr;
  QCheckBox* myDifferential = nullptr;
  QComboBox* myPressureTypes = nullptr;
  QTableWidget* myLoadCases = nullptr;
  QSlider* mySlider = nullptr;
};
