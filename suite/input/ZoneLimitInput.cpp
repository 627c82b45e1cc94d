/*
 * Reads a node number from a limit box and tests whether that node lies on a given panel.
 */
#include "ZoneLimitInput.h"

#include "GrKesp_Geometry.h"
#include "MCompute.h"
#include "Vbrt.h"
#include "ZqInput.h"

std::int16_t ZoneLimitInput::TypedNumber(const ZqInput& box)
{
  return Vbrt::toInteger(box.value());
}

bool ZoneLimitInput::NodeOnPanel(const SectionRecord& section, std::int16_t number, std::int16_t panel, NodeRef& ref)
{
  std::int16_t p = 0, j = 0;
  if (number == 0 || !GrKesp::RelNode(section.Panels, section.NPanels, number, p, j))
    return false;
  // Set before the panel test, so a false result can still change ref.
  ref = MCompute::MakeNodeRef(p, j);
  float s = 0.0f;
  return p == panel || MCompute::NodeToS(section, ref, panel, s);
}
