// Development aids of the ultimate-strength section: two hand-made models, a
// tabulation of one stiffener element's stress-strain relations and a dump
// of the computed curves.

#include "SafeFile.h"
#include "TextException.h"
#include "ULT_Common.h"
#include "ULT_LongStiffener.h"
#include "ULT_Section.h"

#include <array>
#include <deque>
#include <locale>
#include <sstream>
#include <string>
#include <vector>

namespace
{
// Text of a stream with every line ended in CR LF, as the suite's text files.
std::string withCrLf(const std::string& text)
{
  std::string contents;
  contents.reserve(text.size() + text.size() / 16);
  for (char c : text) {
    if (c == '\n')
      contents += '\r';
    contents += c;
  }
  return contents;
}
} // namespace

void ULT_Section::Create_Very_Simple_Test()
{
  const SM_Tech_Scantling flatBar(false, SM_Tech::scant_Flat, SM_Tech::bulb_None, 200.0, 15.0, 0.0, 0.0);
  Add_ULT_LongStiffener(flatBar, 235.0, 206000.0, 3000.0, 24000.0, 12.0, 800.0, 235.0, 206000.0, nullptr, 1.0);
}

void ULT_Section::Create_Section_Model_Test()
{
  // A box 400 mm deep, symmetric about mid-height: angle-stiffened deck and
  // bottom, flat-bar-stiffened sides and hard corners at the four edges.
  const double R = 246.0, E = 210000.0, t = 2.5, span = 1000.0;
  const SM_Tech_Scantling angle(false, SM_Tech::scant_Angle, SM_Tech::bulb_None, 30.0, 2.5, 18.75, 2.5);
  const SM_Tech_Scantling flatBar(false, SM_Tech::scant_Flat, SM_Tech::bulb_None, 20.0, 2.5, 0.0, 0.0);
  for (int i = 0; i < 6; ++i) {
    Add_ULT_LongStiffener(angle, R, E, span, 7.6, t, 600.0 / 7.0, R, E, nullptr, 1.0);
    Add_ULT_LongStiffener(angle, R, E, span, 392.4, t, 600.0 / 7.0, R, E, nullptr, 1.0);
  }
  for (int i = 0; i < 2; ++i)
    for (double z : {100.0, 200.0, 300.0})
      Add_ULT_LongStiffener(flatBar, R, E, span, z, t, 100.0, R, E, nullptr, 1.0);
  for (int i = 0; i < 2; ++i) {
    Add_ULT_HardCorner(0.0, t, 300.0 / 7.0, R, E, nullptr, 1.0);
    Add_ULT_HardCorner(25.0, t, 50.0, R, E, nullptr, 1.0);
    Add_ULT_HardCorner(375.0, t, 50.0, R, E, nullptr, 1.0);
    Add_ULT_HardCorner(400.0, t, 300.0 / 7.0, R, E, nullptr, 1.0);
  }
}

void ULT_Section::Create_Test_Section() { Create_Very_Simple_Test(); }

void ULT_Section::Test_Calculation()
{
  Create_Test_Section();
  const auto* stiffener = dynamic_cast<const ULT_LongStiffener*>(m_Elements.front());
  if (stiffener == nullptr)
    throw TextException("First element is not a stiffener element in ULT_Section::Test_Calculation");
  const double z = stiffener->Get_z();
  const double R = stiffener->Calc_R_eH();
  const double E = stiffener->Calc_E();

  // A hundredth of the yield curvature of the element at its distance from
  // an axis at 12 m.
  const double d = z - 12000.0;
  if (d == 0.0)
    throw TextException("Element found at the reference height in ULT_Section::Test_Calculation");
  const double dChi = 0.01 * R / E / d;
  std::deque<double> curvatures{0.0};
  for (int i = 0; i <= 300; ++i) {
    curvatures.push_back(i * dChi);
    curvatures.push_front(-(i * dChi));
  }

  // Every row is computed before the file is touched, so that a failure
  // leaves no partial table.
  std::vector<std::array<double, 9>> rows;
  rows.reserve(curvatures.size());
  for (double chi : curvatures) {
    const double strain = chi * d;
    const double epsilon = stiffener->Calc_epsilon(strain);
    // Buckling needs compression: a stretched or unstrained element has no
    // buckling stress, and the column holds 0 there.
    const double buckling = epsilon < 0.0 ? stiffener->Calc_sigma_Crit_Buck(epsilon) : 0.0;
    rows.push_back({chi, strain, epsilon, stiffener->Calc_sigma_ElastoPlastic(epsilon), stiffener->Calc_sigma_CR1(epsilon),
                    stiffener->Calc_sigma_CR2(epsilon), stiffener->Calc_sigma_Local_Web(epsilon), buckling,
                    stiffener->Calc_sigma_Critical(epsilon)});
  }

  const NearestRounding nearest;
  std::ostringstream table;
  table.imbue(std::locale::classic());
  for (const auto& row : rows) {
    for (std::size_t k = 0; k < row.size(); ++k)
      table << (k == 0 ? "" : ",") << row[k];
    table << "\r\n";
  }
  SafeFile::replaceContents("Test_Ultimate_Strength.txt", table.str());
}

std::ostream& operator<<(std::ostream& out, const ULT_Section& section)
{
  const NearestRounding nearest;
  for (const auto& step : section.m_Results.myCurvatureMap)
    out << step;
  out << '\n' << '\n';
  for (const ULT_Element* element : section.m_Elements)
    if (dynamic_cast<const ULT_LongStiffener*>(element) != nullptr) {
      for (const auto& step : element->Get_Results())
        out << step;
      break;
    }
  return out;
}

void ULT_Section::Dump(const char* fileName) const
{
  if (fileName == nullptr)
    return;
  std::ostringstream text;
  text.imbue(std::locale::classic());
  text << *this;
  // A diagnostic aid: a file that cannot be written is left as it was.
  SafeFile::replaceContents(fileName, withCrLf(text.str()));
}
