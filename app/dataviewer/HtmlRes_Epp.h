#pragma once
// The pages of an elementary plate panel. Its yielding results are kept per
// strake, so the Results page shows one strake at a time (the query names
// it) and links the page of its other strakes; a load case or a loading
// condition in the query shows that case over all loading conditions or
// load cases. Data, Summary and the sketch's tips; six report rows per
// strake.
#include "HtmlMan_Resource.h"

#include <vector>

class SM_Tech_Epp;
class SM_Tech_Strake;

class HtmlRes_Epp : public HtmlMan_Resource
{
public:
  explicit HtmlRes_Epp(const std::string& name) : HtmlMan_Resource(name) {}

  QString __default(const std::string& uri) const override;
  QString __data(const std::string& uri) const override;
  QString __results(const std::string& uri) const override;
  QString __summary(const std::string& uri) const override;
  QString __tip(const std::string& uri) const override;
  QString __iacsReport(const std::string& uri) const override;
  QString __compactReport(const std::string& uri) const override;
  QString __url(const std::string& uri) const override;

  // The strake whose results a page shows: the given one when the plate
  // panel lies on it, else (also for none) the first of its strakes it lies
  // on (the first of its strakes when it lies on none).
  static SM_Tech_Strake& chosenStrake(const SM_Tech_Epp& epp, const SM_Tech_Strake* given);
  // The strakes whose plating the plate panel carries, in the order of its
  // strake list. The model lists, besides them, the strake beyond a weld
  // joint at which the plate panel ends: the rules compute nothing of that
  // strake for the plate panel (no hull-girder stress, no minimum
  // thickness), so its zeros are no results to show. A list of such strakes
  // only is kept whole.
  static std::vector<SM_Tech_Strake*> platedStrakes(const SM_Tech_Epp& epp);

  static QString eppResults(const SM_Tech_Epp& epp, const SM_Tech_Strake* strake);
  static QString eppLoadResults(const SM_Tech_Epp& epp, const SM_Tech_Strake* strake, const std::string& reference);
  static QString eppData(const SM_Tech_Epp& epp);
  static QString eppSummary(const SM_Tech_Epp& epp, const SM_Tech_Strake* strake);
  static QString eppCompactRow(const SM_Tech_Epp* epp, const SM_Tech_Strake* strake);

  // The links to the Results page of the plate panel's other strakes.
  static QString strakeList(const SM_Tech_Epp& epp, const SM_Tech_Strake& shown);
};
