#include "FiBSD2000.h"

#include "BsdKesp.h"
#include "BsdRecord.h"
#include "Outils.h"
#include "SuiteText.h"

bool FiBSD2000::IsBlockEnd(const std::string& line)
{
  return Outils::Trim(line.substr(0, 6)) == "------";
}

bool FiBSD2000::IsCommentLine(const std::string& line)
{
  return !line.empty() && line[0] == '*';
}

bool FiBSD2000::IsBsdComplete(const BsdRecord& bsd)
{
  return bsd.Sd[1] > 0.0f && bsd.Sd[2] > 0.0f && bsd.Sd[3] > 0.0f && bsd.Sd[9] > 0.0f;
}

std::string FiBSD2000::GetBsdText(int n)
{
  std::u16string buffer(3000, u'\0');
  const std::int32_t length = BsdKesp::BsdKesp_LoadBsdString(n, buffer.data(), static_cast<std::int32_t>(buffer.size()));
  if (length <= 0) {
    std::string missing = "Bsd #";
    missing += std::to_string(n);
    return missing;
  }
  return SuiteText::toUtf8(std::u32string(buffer.begin(), buffer.begin() + length));
}

std::string FiBSD2000::GetMaterialZoneText(int zone)
{
  return GetBsdText(zone >= 1 && zone <= 3 ? 650 + zone : 650);
}
