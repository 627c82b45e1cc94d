#pragma once
// The model methods of the torsion program that its database item needs.

#include <string>

struct DaririvModel;

namespace TorMethod {
// Empties the model: no holds, no beam models, no results, every number 0,
// every text empty, every flag false; its list of the database's sections is
// built anew from the database file.
void ResetModel(DaririvModel& model, const std::string& databasePath);
} // namespace TorMethod
