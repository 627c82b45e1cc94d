/*
 * Keeps one program-wide pressure source in a function-local static, which setSource replaces and
 * pressureOn calls, answering nothing while it is empty.
 */
#include "HtmlRes_PressureChoice.h"

namespace HtmlRes_PressureChoice {

namespace {
Source& installed()
{
  static Source source;
  return source;
}
} // namespace

void setSource(Source source)
{
  installed() = std::move(source);
}

std::optional<double> pressureOn(SM_Tech_Epp& epp, SM_Tech_Strake& strake)
{
  if (!installed())
    return std::nullopt;
  return installed()(epp, strake);
}

} // namespace HtmlRes_PressureChoice
