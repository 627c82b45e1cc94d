/*
 * Empties the model before building its section list, which the assignment would wipe.
 */
#include "TorMethod.h"

#include "DaririvRecord.h"
#include "SectionMap.h"

void TorMethod::ResetModel(DaririvModel& model, const std::string& databasePath)
{
  model = DaririvModel();
  SectionMap::Build(databasePath, model.DatabaseSections);
}
