#include "SM_Tech_TransvStiffResults.h"

#include "SM_Registry.h"
#include "SM_Tech_TransvSpanResults.h"
#include "SM_Tech_TransvStiffener.h"
#include "TextException.h"

#include <cstring>
#include <vector>

SM_DEFINE_TECH_KIND(SM_Tech_TransvStiffResults, TransvStiffResults)

namespace {
// The stiffener's spans; none when it crosses no plate panel, which its span
// list reports as a failure of its own.
const std::vector<SM_Tech_TransvSpan*>& spansOf(const SM_Tech_TransvStiffener& stiffener)
{
  static const std::vector<SM_Tech_TransvSpan*> none;
  try {
    return stiffener.spanList();
  } catch (const TextException& e) {
    if (std::strcmp(e.what(), "An empty span list has been found in SM_Tech_TransvStiffener::spanList") == 0)
      return none;
    throw;
  }
}

// True at the first span, in list order, whose record finds the part buckled.
template <class Check> bool anySpan(SM_Tech_TransvStiffener* stiffener, Check buckled)
{
  SM_Tech_Material* material = stiffener->material();
  for (SM_Tech_TransvSpan* span : spansOf(*stiffener)) {
    if (buckled(*span->results(), *span, material))
      return true;
  }
  return false;
}
} // namespace

bool SM_Tech_TransvStiffResults::is_web_buckled(SM_Tech_TransvStiffener* stiffener) const
{
  return anySpan(stiffener, [stiffener](const SM_Tech_TransvSpanResults& r, const SM_Tech_TransvSpan& span, SM_Tech_Material* material) {
    return r.is_web_buckled(stiffener->myScantling, span.plateTCYield(), material);
  });
}

bool SM_Tech_TransvStiffResults::is_flange_buckled(SM_Tech_TransvStiffener* stiffener) const
{
  return anySpan(stiffener, [stiffener](const SM_Tech_TransvSpanResults& r, const SM_Tech_TransvSpan&, SM_Tech_Material* material) {
    return r.is_flange_buckled(stiffener->myScantling, material);
  });
}
