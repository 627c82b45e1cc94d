#pragma once
// FM_Wizard: the round shape wizard. It continues the current panel from
// its last node with a rounded corner and a straight leg: a tangent-point
// node pair forming an arc of a given radius tangent to both legs, then an
// end node. The corner and end point are proposed from the quarter of the
// section the last node lies in; the user corrects them and the radius
// while a preview shows the result, and Ok appends the new nodes as one
// undo step, none that is already there.

#include "SectionRecord.h"

#include <QDialog>
#include <array>

struct BsdRecord;
class PictureBoxControl;
class QPushButton;
class ZqInput;
namespace Draw {
struct PictureBox;
}

class FM_Wizard : public QDialog
{
  Q_OBJECT

public:
  // The wizard's section made from the program's current panel, which must
  // have a node, and the three nodes proposed.
  explicit FM_Wizard(QWidget* parent = nullptr);

  // The quarter of the section the point lies in: 1 inboard and low, 2
  // outboard and low, 3 outboard and high, 4 inboard and high (inboard
  // below a quarter of the drawing width, low up to half its height).
  static std::int32_t CornerQuadrant(const SectionRecord& section, float y, float z);
  // The preview of the wizard's section: its first nodes greyed, the last
  // node and the new ones blue; nothing without complete basic ship data.
  static void DrawPreview(SectionRecord& wizardSection, const BsdRecord& bsd, Draw::PictureBox& picture);

  // The end point, corner and radius written into the boxes; the preview
  // drawn again.
  void RefreshControls();
  // The boxes read back into the end node and the arc node.
  void GetControls();

  // The wizard's section: one panel, the copy of the current panel followed
  // by the three new nodes.
  const SectionRecord& WizardSection() const { return mySection; }
  // The index of the copied panel's last node.
  int Base() const { return myBase; }

  // Boxes of FTX_m: end point Y and Z, corner Y and Z, radius.
  enum Box { BoxEndY = 0, BoxEndZ = 1, BoxCornerY = 2, BoxCornerZ = 3, BoxRadius = 4 };

  PictureBoxControl* PIC_Section = nullptr;
  std::array<ZqInput*, 5> FTX_m{};
  QPushButton* BT_Ok = nullptr;
  QPushButton* BT_cancel = nullptr;

public slots:
  void okClicked();
  void cancelClicked();
  void reject() override;

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void boxChanged();
  void repaintPreview();
  NodeRecord& node(int offset);
  // Which of the three new nodes, once computed, Ok appends: none that is
  // already there (the arc's start on the last node, the end point at the
  // arc's end), where leaving it out keeps the arc as the preview drew it.
  std::array<bool, 3> NodesToAppend();

  SectionRecord mySection;
  int myBase = 0;
};

// The wizard on the current panel, shown modally; nothing when no panel is
// current or the panel has no node to continue from.
void ShowRoundWizard();
