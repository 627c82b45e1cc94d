#pragma once
// The checks window in the place of the editor: the shared checks window,
// which runs the current check over the whole arrangement and shows its
// legend, driven as the editors are.

#include "BhaEditorForm.h"

class FM_Mat;

class BhaChecksForm : public BhaEditorForm
{
  Q_OBJECT

public:
  explicit BhaChecksForm(QWidget* parent = nullptr);

  // The current check run and its legend shown.
  void RefreshControls() override;

  FM_Mat* checks() const { return myChecks; }

private:
  FM_Mat* myChecks;
};
