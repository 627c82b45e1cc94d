#pragma once
// The result windows of the program registered with the result navigation:
// the geometric properties (16), strakes (18, and 21 for buckling),
// longitudinal stiffeners (19), transverse stiffening (20), stresses (26)
// and renewal (32 to 34, one window for the three kinds).

namespace Kespul {
void RegisterResultWindows();
// The registrations taken away (the program's windows closed).
void UnregisterResultWindows();
}
