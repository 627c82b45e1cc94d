#pragma once
// The run manager of a survey section: the corroded, gauged section checked
// and compared with its as-built reference.

#include "KespulGlobales.h"

namespace KespRule::CManagerCorroded {
void Run(KespulGlobales& globals);
} // namespace KespRule::CManagerCorroded
