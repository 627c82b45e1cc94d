#pragma once
// The page resources the Data Viewer registers with the page manager, in
// their order, made together and owned by the caller. Pages added later
// (the plate panel, strake, stiffener and span pages) join through
// `addMaker` before the viewer makes its resources; a name registered twice
// answers with the newest resource.
#include "HtmlMan_Resource.h"

#include <functional>
#include <memory>
#include <vector>

namespace HtmlRes_Registry {

using Maker = std::function<std::unique_ptr<HtmlMan_Resource>()>;

// The resources in their order: the built-in ones, then the added makers'.
std::vector<std::unique_ptr<HtmlMan_Resource>> createResources();
// Adds a resource maker for every later createResources.
void addMaker(Maker maker);

// The resource name of model class T: its run-time class name, the word
// that begins the path of every object of that class.
template <class T> std::string nameOf()
{
  return T::ClassName;
}

} // namespace HtmlRes_Registry
