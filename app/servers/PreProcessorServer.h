#pragma once
// The finite-element pre-processor as a local automation server
// ("femap.model"): its application object and the material, property, node,
// element, set and view objects answer the calls of the export and build a
// PreProcessorModel. Redrawing the view (feViewRegenerate) writes the model
// as a Nastran bulk-data file, which the pre-processor and the common FE
// tools import; a file that cannot be written fails that call.

#include "PreProcessorModel.h"

#include <memory>
#include <string>

namespace PreProcessorServer {
// Registers the class; every new application object writes its model to
// `bulkDataPath` (nothing is written for an empty path). The last model
// built stays readable through lastModel() for whoever checks it.
void install(const std::string& bulkDataPath);
void uninstall();
std::shared_ptr<const PreProcessorModel> lastModel();
} // namespace PreProcessorServer
