#pragma once
// The run manager of an ordinary rule run on the section as built: the
// chosen steps in their fixed order, each announced in the status line,
// and at the end the result commands enabled.

#include "KespulGlobales.h"

namespace KespRule::CManagerGeneral {
void Run(KespulGlobales& globals);
// The result commands the run's options and markers allow.
ResultMenuStates ResultMenus(const RunOptions& options);
void EnableResultMenus(const KespulGlobales& globals);
} // namespace KespRule::CManagerGeneral
