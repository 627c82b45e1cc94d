#pragma once
// The display options form: it takes the editor's place when no object kind
// is current or while zooming. Eight boxes, one display-mask bit each, say
// what the drawing always shows.

#include "BhaEditorForm.h"

#include <array>

class QCheckBox;

class FM_Display : public BhaEditorForm
{
  Q_OBJECT

public:
  static constexpr int Boxes = 8;

  explicit FM_Display(QWidget* parent = nullptr);

  // Each box ticked exactly when its bit is in the display mask.
  void RefreshControls() override;

  std::array<QCheckBox*, Boxes> OP_View{};

private:
  void clicked(int index);
};
