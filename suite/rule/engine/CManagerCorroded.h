#pragma once
// The run manager of a survey section: the corroded, gauged section checked
// and compared with its as-built reference.

#include "KespulGlobales.h"

namespace KespRule::CManagerCorroded {
void Run(KespulGlobales& globals);
// The result commands a corroded run's options and markers allow: those of
// a general run, without the IACS tables and the renewal button, which a
// corroded run does not offer.
ResultMenuStates ResultMenus(const RunOptions& options);
void EnableResultMenus(const KespulGlobales& globals);
} // namespace KespRule::CManagerCorroded
