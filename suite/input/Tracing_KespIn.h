#pragma once
// The section input program's additions to the shared Tracing procedures:
// the refresh after a value edit of a docked form and the object kind's
// part of a plotted drawing's title.

#include <cstdint>
#include <string>

namespace Tracing {
// The wait pointer and an empty message list; then, unless a mouse pick is
// pending, the section recomputed, the view options window's choice read
// and the views redrawn.
void RefreshAfterEdit();
// A character 0 followed by the name of the object kind.
std::string KindCaption(std::int32_t kind);
} // namespace Tracing
