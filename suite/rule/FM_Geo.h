#pragma once
// FM_Geo: the geometric properties of the section after a run, of the
// whole section and of its modelled half, on gross or net scantlings.

#include <QWidget>

#include <array>
#include <cstdint>

class QLabel;
class QRadioButton;
class QTabWidget;
class ZqInput;

class FM_Geo : public QWidget
{
  Q_OBJECT

public:
  explicit FM_Geo(QWidget* parent = nullptr);
  ~FM_Geo() override;

  // The values of the chosen scantlings shown.
  void RefreshGeo();

  // The handlers of a click on a scantling option and on a tab; nothing
  // while the views are busy.
  void OP_GrossNet_Click();
  void TAB_Geo_Click();

  QLabel* Label1 = nullptr;
  std::array<QRadioButton*, 2> OP_GrossNet{};
  QTabWidget* TAB_Geo = nullptr;
  QWidget* PIC_Full = nullptr;
  QWidget* PIC_Half = nullptr;
  std::array<ZqInput*, 8> TXT_Gen{};
  std::array<ZqInput*, 10> TXT_GenH{};
  // Captions and units of the boxes: 0..6 beside TXT_Gen(0..6), 10..19
  // beside TXT_GenH(0..9); the top modulus has LB_Top and LB_UnitTop.
  std::array<QLabel*, 20> LB_Libel{};
  std::array<QLabel*, 20> LB_Unit{};
  QLabel* LB_Top = nullptr;
  QLabel* LB_UnitTop = nullptr;

private:
  void buildControls();
  void Form_Load();
  // The scantling options shown for an as-built run only.
  void showRunKind();

  std::uint32_t myRunsSeen = 0;
};
