#pragma once
// The pressure that the summary frame's pressure control panel currently
// chooses (compartment, load case, loading condition, kind, differential
// flag), evaluated on one strake of a plate panel, in kN/m2. The pages only
// read it through this source, which the program installs; without a source,
// and while the summary frame shows no control panel, there is none.
#include <functional>
#include <optional>

class SM_Tech_Epp;
class SM_Tech_Strake;

namespace HtmlRes_PressureChoice {

using Source = std::function<std::optional<double>(SM_Tech_Epp& epp, SM_Tech_Strake& strake)>;

void setSource(Source source);
// Nothing without a control panel (or a source).
std::optional<double> pressureOn(SM_Tech_Epp& epp, SM_Tech_Strake& strake);

} // namespace HtmlRes_PressureChoice
