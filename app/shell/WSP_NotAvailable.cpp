/*
 * Words the notice and logs it as a warning, passing the text as UTF-8.
 */
#include "WSP_NotAvailable.h"

#include "ML_Tracklog.h"

QString WSP_NotAvailable::text(const QString& what)
{
  return QString("%1 is not available yet.").arg(what);
}

void WSP_NotAvailable::post(const QString& what)
{
  ML_Tracklog::GetInstance()->AppendWarning(text(what).toUtf8().constData(), false);
}
