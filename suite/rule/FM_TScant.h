#pragma once
// FM_TScant: the rule results of the current transverse stiffening of the
// current panel, span by span: modulus, shear area, web and flange.

#include <QWidget>

#include <array>
#include <cstdint>
#include <string>

class QGroupBox;
class QLabel;
class QPushButton;
class QTabWidget;
struct BsdRecord;
struct SectionRecord;
namespace KespRule {
struct TransResult;
struct TransSpanResult;
} // namespace KespRule

class FM_TScant : public QWidget
{
  Q_OBJECT

public:
  explicit FM_TScant(QWidget* parent = nullptr);
  ~FM_TScant() override;

  // The current span of the current transverse stiffening shown.
  void RefreshTrans();
  // The window filled from the results of stiffening `t` of the current
  // panel, on its current span.
  void ShowTransverseResults(const KespRule::TransResult& result, const SectionRecord& section, const BsdRecord& bsd,
                             std::int16_t& t);
  // The required values whose ratio exceeds 1 in red.
  void ColourValues(const KespRule::TransSpanResult& span);
  // Every value cell emptied.
  void ClearValues();

  // The buttons' handlers (also what a click on them runs); nothing while
  // the views are busy.
  void BT_Next_Click();
  void BT_Previous_Click();
  void BT_NextSpan_Click();
  void BT_PrevSpan_Click();

  // Captions and value cells, by their index in the window's design (the
  // indexes a design leaves out stay null).
  std::array<QLabel*, 19> LB_Gen{};
  std::array<QLabel*, 12> TXT_Gen{};
  std::array<QLabel*, 13> LB_Mod{};
  std::array<QLabel*, 7> TXT_Mod{};
  std::array<QLabel*, 7> LB_Shear{};
  std::array<QLabel*, 7> TXT_Shear{};
  std::array<QLabel*, 26> LB_Yield{};
  std::array<QLabel*, 8> TXT_Data{};
  QGroupBox* Frame1 = nullptr;
  QGroupBox* Frame2 = nullptr;
  QTabWidget* TAB_Strake = nullptr;
  QPushButton* BT_Previous = nullptr;
  QPushButton* BT_PrevSpan = nullptr;
  QLabel* TX_Trans = nullptr;
  QPushButton* BT_NextSpan = nullptr;
  QPushButton* BT_Next = nullptr;

private:
  void buildControls();
  void buildGrid();
  QWidget* buildModulusTab();
  QWidget* buildShearTab();
  QWidget* buildDataTab();
  void Form_Load();
  // The Data tab's profile name and flange lines for a profile type.
  void showProfile(std::int32_t type);
  void showNotComputed(const KespRule::TransResult& result, const SectionRecord& section, const BsdRecord& bsd, std::int16_t t,
                       const std::string& cause);
};
