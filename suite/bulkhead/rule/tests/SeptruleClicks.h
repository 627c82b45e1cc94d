#pragma once
// What the tests of the bulkhead calculation program do as the engineer:
// answer the run dialog with the mouse, and find where the drawing window
// shows a point of the arrangement.

#include "FM_BhaGraph.h"
#include "FM_Prerun.h"
#include "PictureBoxControl.h"

#include <QCheckBox>
#include <QDialog>
#include <QPoint>
#include <QTest>
#include <gtest/gtest.h>

namespace SeptruleClicks {
// Every calculation of the run dialog ticked with the mouse, then Compute.
inline void ComputeWithClicks(QDialog& dialog)
{
  auto* run = dynamic_cast<Septrule::FM_Prerun*>(&dialog);
  ASSERT_NE(run, nullptr);
  dialog.show();
  for (QCheckBox* box : run->OP_Calc)
    if (!box->isChecked())
      QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(4, box->height() / 2));
  ASSERT_TRUE(run->OP_Calc[0]->isChecked());
  QTest::mouseClick(run->BT_Compute, Qt::LeftButton);
}

// The pixel of the drawing window where a point of the arrangement
// (metres) is drawn.
inline QPoint DrawnPixelOf(BhaForms::FM_Graph& graph, float y, float z)
{
  const Draw::PictureBox& picture = graph.PIC_Section->picture();
  return {static_cast<int>((y - picture.ScaleLeft) * picture.pixelWidth() / picture.ScaleWidth),
          static_cast<int>((z - picture.ScaleTop) * picture.pixelHeight() / picture.ScaleHeight)};
}
} // namespace SeptruleClicks
