#pragma once
// Fm_LiPanel: the print selection dialog of the result reports: the panels
// to print and the level of detail. A program loads it with its own title
// and lines (the section rule program: `LoadSectionPanels`); OK records
// the choice, which `GetPanelsAndDetail` gives back. It hides itself and
// leaves "Ok" or "Cancel" as its tag.

#include <QDialog>
#include <array>
#include <vector>

class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
struct BhaRecord;
struct SectionRecord;

class Fm_LiPanel : public QDialog
{
  Q_OBJECT

public:
  enum Detail : int { Summary = 0, Normal = 1, Detailed = 2 };

  explicit Fm_LiPanel(QWidget* parent = nullptr);
  ~Fm_LiPanel() override;

  // The section rule program's loading: its title, one line per panel of
  // the section ("3 - Bottom"), every line selected, "Normal Results".
  void LoadSectionPanels(const SectionRecord& section);

  // The panels (numbers from 1, in list order) and the detail level
  // recorded by OK.
  void GetPanelsAndDetail(std::vector<int>& panels, int& detail) const;

  // The bulkhead calculation program's loading ("Local Scantling"): its title, one line per
  // bulkhead ("2 - Aft bulkhead"), selected when `chosen` (by bulkhead index)
  // marks it, "Normal Results"; detailed results take every bulkhead, so
  // the list is disabled while they are chosen.
  void LoadBulkheads(const BhaRecord& bha, const std::vector<bool>& chosen);

  // The torsion program's loading ("Local Scantling"): one line per panel
  // of its stress section, every line selected, the second result type;
  // the third type prints every panel, so the list is disabled while it is
  // chosen.
  void LoadTorsionPanels(const SectionRecord& section);

  // Index 0 selects every line, index 1 none.
  void BT_Select_Click(int index);
  void BT_OK_Click();
  void BT_Cancel_Click();

  QString tag() const { return myTag; }

  QLabel* LBOptionStrSti;
  QListWidget* LI_Panel;
  std::array<QRadioButton*, 3> OP_Detail;
  std::array<QPushButton*, 2> BT_Select;
  QPushButton* BT_OK;
  QPushButton* BT_Cancel;

private:
  void detailClicked(int level);
  void close(const QString& tag);

  // For which detail levels the panel choice applies, as the loading set it.
  std::array<bool, 3> myPanelChoice{true, true, true};
  std::vector<int> myPanels;
  int myDetail = Normal;
  QString myTag = QStringLiteral("Cancel");
};
