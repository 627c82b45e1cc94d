#pragma once
// The section plot's use of the shared title-block dialog FM_Cartouche:
// its caption, its seven texts and the fourteen element check boxes of the
// view options, filled from a TitleBlockEdit and read back into it.

#include "FM_Cartouche.h"
#include "KernelFormsHost.h"

class QWidget;

namespace Tracing {
// The check boxes of the dialog over the edit's element switches (a click
// changes the edit) and the preview drawing of the dialog.
CartoucheBoxes TitleBlockBoxes(TitleBlockEdit& edit, std::function<void(Draw::PictureBox&)> drawPreview = {});
// The caption and the seven texts into the dialog.
void FillTitleBlockDialog(FM_Cartouche& dialog, const TitleBlockEdit& edit);
// The texts, boxes, options and printer back into the edit; false when the
// dialog was cancelled.
bool ReadTitleBlockDialog(const FM_Cartouche& dialog, TitleBlockEdit& edit);
// The whole exchange, the dialog shown modally: what the section rule
// program's host gives for editTitleBlock.
bool EditTitleBlock(TitleBlockEdit& edit, QWidget* parent = nullptr, std::function<void(Draw::PictureBox&)> drawPreview = {});
} // namespace Tracing
