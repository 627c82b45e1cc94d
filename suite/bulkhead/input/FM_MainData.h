#pragma once
// The modal dialog "Main Bulkhead Arrangement Data": the identification,
// location and symmetry of the arrangement, its hold data (stool volume, fore
// and aft hopper) and its ship state. It edits a copy of these values and
// writes them back into the arrangement only on Ok, as one undoable change;
// Cancel and the close box leave the arrangement as it was.

#include <QDialog>
#include <array>
#include <cstdint>
#include <string>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class ZqInput;
struct BhaRecord;

class FM_MainData : public QDialog
{
  Q_OBJECT

public:
  explicit FM_MainData(QWidget* parent = nullptr);

  // The tabs of `TAB_Prop`, in order.
  enum Tab { TabMain = 0, TabHold = 1, TabState = 2 };

  // The main data block of an arrangement.
  struct MainData
  {
    std::string Name;
    std::string ID;
    float X = 0.0f;
    std::int32_t SymFlag = 0;
    float StoolVol = 0.0f;
    float ForeHopBreadth = 0.0f, ForeHopTop = 0.0f;
    float AftHopBreadth = 0.0f, AftHopTop = 0.0f;
    std::int32_t StateType = 0;
    std::int16_t StateIndex = 0;

    static MainData of(const BhaRecord& bha);
    void storeInto(BhaRecord& bha) const;
  };

  // The copy into the controls (busy meanwhile); a state type above 3 is
  // taken as 3 in the copy.
  void FillControls(MainData& data);
  // The controls into the copy; the symmetry is what its list's click set.
  void GetControls(MainData& data) const;

  const MainData& workingCopy() const { return myWork; }

  QTabWidget* TAB_Prop = nullptr;
  QLineEdit* FTX_Ident = nullptr;
  ZqInput* FTX_m = nullptr;
  QLabel* LB_Sym = nullptr;
  QComboBox* CB_Sym = nullptr;
  // 0 stool volume, 1 and 2 fore hopper breadth and top, 3 and 4 aft.
  std::array<ZqInput*, 5> FTX_Hold{};
  QGroupBox* SSPanel1 = nullptr;
  QComboBox* CB_State = nullptr;
  ZqInput* TX_State = nullptr;
  QLabel* LB_Solandix = nullptr;
  QPushButton* BT_Ok = nullptr;
  QPushButton* BT_Cancel = nullptr;

private:
  QWidget* buildMainTab();
  QWidget* buildHoldTab();
  QWidget* buildStateTab();
  void okClicked();
  // The first box whose text is not a number, or the name the database
  // cannot hold, is refused: shown again from the copy, its tab brought
  // forward and given the focus. True when one was refused.
  bool inputRefused();

  MainData myWork;
};
