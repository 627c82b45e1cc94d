#pragma once
// FM_ShearResult: the object window of the stresses. The user picks a
// section of the database and an abscissa inside the holds, runs the shear
// calculation of that section, and steps element by element through the
// stresses of each load case and component; the section window draws the
// distribution from the same data.

#include "DaririvShear.h"
#include "RuleRunRecord.h"
#include "SectionRecord.h"
#include "TorObjectWindow.h"

#include <QString>
#include <array>
#include <optional>
#include <string>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;
class ZqInput;

namespace Daririv {

// The shear data of the program, kept between showings of the window; the
// section drawing reads it.
struct ShearResultState
{
  SectionRecord ShearSection;
  int SectionItem = 0;
  float ShearX = 0.0f;
  int ShearComponent = 12; // 10 horizontal shear, 11 torque, 12 warping
  float ShearScale = 1.0f;
  int CurrentPanel = 0; // 0: all panels
  ShearSectionData Data;
  ::RuleRunResults Drawing;
};
ShearResultState& shearResults();
// The stresses shown belong to the model as it was run: a change, a new or
// an opened model forgets them.
void ForgetShearResults();

// The stresses of the current element of a panel, N/mm², and its range.
struct ElementStresses
{
  double Start = 0.0, End = 0.0;
  float From = 0.0f, To = 0.0f;
};
// Occurrence `current` of panel `panel`: the start value at the nearest
// earlier shear element, the end value at `current`, both 0 when there is
// none. An occurrence whose strake has no result gets factor 0.
ElementStresses StressesAt(const ShearResultState& state, int panel, int current);
// The smallest and largest stress of the diagram drawn, N/mm²: over the
// current panel, or every panel when none is current; nothing when there
// are no stresses.
struct StressRange
{
  double Smallest = 0.0, Largest = 0.0;
};
std::optional<StressRange> DiagramStressRange(const ShearResultState& state);
// How far the diagram's largest stress stands off the plating, in metres:
// a share of the section's larger dimension times the appearance factor, so
// that the window, the preview and the page show it in one proportion.
float StressDiagramLength(const SectionRecord& section, float appearance);
// One step (-1 or +1) through a panel's list, wrapping between 2 and the
// last, until an element that takes part in the shear flow.
int StepOccurrence(const OccurrenceList& list, int current, int direction);
// X inside some hold, each widened by 0.001 m.
bool IsInHolds(const DaririvModel& model, float x);

class FM_ShearResult : public TorObjectWindow
{
  Q_OBJECT

public:
  explicit FM_ShearResult(QWidget* parent = nullptr);

  void RefreshControls() override;

  static QString DisplayLabel(int component);
  static QString InducedString(int component);
  static QString WaveCaseString(int waveCase);
  // The quantity inducing the component in the load case, with its unit.
  static QString InducingQuantityText(int component, const TorsionBlock& globals, int loadCase);

  void ChooseSection(int item);
  void SetX(float x);
  bool Run();
  void Move(int direction);
  void SelectCase(int index);
  void SelectComponent(int index);
  void SelectPanel(int index);
  void SetAllPanels(bool all);
  QString RunStateText() const { return myRunState; }
  // Where the bulb tables are read; empty for the installed ones.
  std::string BulbFolder;

  QLabel* LB_Title = nullptr;
  QGroupBox* PAN_Section = nullptr;
  QComboBox* CB_Section = nullptr;
  QPushButton* BT_Run = nullptr;
  std::array<QLabel*, 2> LB_X{};
  ZqInput* FTX_X = nullptr;
  // Why "&Run" is refused, or what it would do, shown under it.
  QLabel* LB_RunState = nullptr;
  QWidget* PIC_Shear = nullptr;
  QComboBox* CB_Case = nullptr;
  QComboBox* CB_Panel = nullptr;
  QCheckBox* OP_AllPanels = nullptr;
  std::array<QPushButton*, 2> BT_Move{};
  QLabel* LB_Current = nullptr;
  std::array<QLineEdit*, 2> TXT_Gen{};
  QScrollBar* HScroll1 = nullptr;
  QGroupBox* PAN_Shear = nullptr;
  QComboBox* CB_Shear = nullptr;
  std::array<QLabel*, 3> LB_Display{};

private:
  void UpdateRunState();
  void Redraw();
  bool myInRefresh = false;
  QString myRunState;
};

} // namespace Daririv
