#pragma once
// FM_Panel: the docked panel form of the section input program: the
// current panel's name, bending efficiency, spacing of primary transverse
// structure and span L, and the button that opens the panel tools menu.
// Each edit goes straight into the current panel as one undo step.

#include <QWidget>
#include <array>

class TypedText;
class QPushButton;
class ZqInput;

class FM_Panel : public QWidget
{
  Q_OBJECT

public:
  explicit FM_Panel(QWidget* parent = nullptr);

  // The boxes of FTX_Panel: bending efficiency (%), spacing of primary
  // transverse structure (m), span L (m).
  enum Box { Bending = 0, Spacing = 1, SpanL = 2 };

  TypedText* FTX_PanelName;
  std::array<ZqInput*, 3> FTX_Panel{};
  QPushButton* BT_Choose;

public slots:
  // The user changed box i: the value goes into the current panel.
  void panelChanged(int index);
  // The user changed the name: it goes into the current panel and the
  // panel chooser (only while panels are edited).
  void panelNameChanged();
  // Enter in a box: the focus moves on to the next control of the form.
  void enterPressed();
  // The panel tools menu pops up at the pointer.
  void chooseClicked();
};
