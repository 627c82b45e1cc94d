// The typed-number rule on a box of the torsion program, started as the
// shell starts it on the example's torsion model: the area of a
// longitudinal beam.

#include "FM_LongBeam.h"
#include "TorEdit.h"
#include "TorEditorWindowTest.h"
#include "TypedNumberChecks.h"

#include <QListWidget>

using Daririv::FM_LongBeam;

namespace {
class DaririvTypedNumbers : public TorEditorWindowTest
{
};
} // namespace

TEST_F(DaririvTypedNumbers, ABeamAreaTakesOnlyANumberWithinItsBounds)
{
  model().CurrentHold = 1;
  FM_LongBeam& window = show<FM_LongBeam>();
  TorEdit::ForgetUndo(Daririv::program());
  myBoxes.messages.clear();
  TypedNumbers::Probe probe;
  probe.box = [&window] { return window.FTX_m[2]; };
  probe.elsewhere = [&window] { return window.LI_Beam; };
  probe.stored = [] { return double(hold(1).LongBeams[1].Area); };
  probe.undoSteps = [] { return undoText().empty() ? 0 : 1; };
  probe.field = "Area";
  probe.outOfBounds = "1e39";
  probe.bounds = "the value must be at least 0";
  probe.beyond = "is larger than the box can hold (3.402823E+38)";
  probe.positive = true;
  probe.good = "0.05";
  probe.goodValue = 0.05;
  TypedNumbers::CheckRefusals(probe, myBoxes);
  TypedNumbers::CheckGoodValue(probe, myBoxes);
  EXPECT_EQ(undoText(), "Beam data changes");
}
