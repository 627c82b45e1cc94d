#pragma once
// FM_SSPan: the docked form of the special span zones of the current panel.
// A zone is bounded by two limits, each a node or a stiffener of the panel,
// and carries the local spacing of primary transverse structure and the
// local reduced span by subdivision of the plate (0 keeps the panel's
// value). Each edit reads every box back into the current zone as one undo
// step; a rejected limit is reported and keeps its value.

#include <QPointer>
#include <QWidget>
#include <array>

class QLabel;
class QPushButton;
class ZqInput;

class FM_SSPan : public QWidget
{
  Q_OBJECT

public:
  explicit FM_SSPan(QWidget* parent = nullptr);

  // The boxes of FTX_Span: node and stiffener of the start limit, of the
  // end limit, local spacing, local reduced span.
  enum Box { StartNode = 0, StartStiffener = 1, EndNode = 2, EndStiffener = 3, SpanS = 4, SpanL = 5 };

  // The boxes enabled when the current panel has a current zone, the
  // navigation buttons at the ends of the list disabled, the panel's own
  // spacing shown.
  void AbleSSPan();
  // The current zone into the boxes.
  void DisplaySSPan();

  std::array<ZqInput*, 6> FTX_Span{};
  std::array<QLabel*, 2> LB_Span{};       // "Panel value :" and the panel's spacing
  std::array<QPushButton*, 2> BT_SSPan{}; // previous, next zone

public slots:
  // The user changed box i: every box read back into the current zone.
  void spanChanged(int index);
  // Enter in a box: the focus moves on; nothing is written.
  void enterPressed();
  // Previous (0) or next (1) zone of the panel.
  void stepClicked(int index);
};

namespace KespInSpans {
// The program's special span zone form; null until start-up makes it.
FM_SSPan* form();
void setForm(FM_SSPan* form);
} // namespace KespInSpans
