#include "Hvr32Section.h"

#include "NumText.h"

#include <array>

namespace Hvr32 {
std::string sectionFaultText(std::string_view routine, int fault)
{
  static constexpr std::array<std::string_view, 8> reasons{
    ": ERROR IN GSTRSZ: LENGTH OF PART EQUAL ZERO",
    ": ERROR IN GSTRSZ FROM GSSZAI (DIV. 0)",
    ": ERROR IN GSTRSZ FROM GSSZWN (CHOLESKY)",
    ": ERROR IN GSTRSZ FROM GSSZWN (BACK-SUB)",
    ": ERROR IN GSTRSZ FROM GSSZVV (BACK-SUB)",
    ": ERROR IN GSTRSZ FROM GSSZVW (BACK-SUB)",
    ": ERROR IN GSTRSZ FROM GSSZVW (REPETITION)",
    ": ERROR IN GSTRSZ FROM GSSZVW (DARIRIV CENTER)",
  };
  std::string text(routine);
  if (fault >= 1 && fault <= 8)
    text += reasons[static_cast<std::size_t>(fault - 1)];
  text.resize(52, ' ');
  return text;
}

void GPMESS(std::string_view text)
{
  // "HVR32.DLL -" in columns 1 to 11, the text from column 13 of an
  // 80-character line; the box leaves out the trailing blanks.
  std::string line = "HVR32.DLL - ";
  line += text;
  line.resize(80, ' ');
  const std::size_t end = line.find_last_not_of(' ');
  line.resize(end == std::string::npos ? 0 : end + 1);
  NumUtil::MESSAGEWIN(line);
}
} // namespace Hvr32
