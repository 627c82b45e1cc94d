// Elements whose own collapse curve cannot be evaluated: each is computed
// with the curve that applies to it, and the run names them all in one
// warning, so that no element stops the calculation of the others.

#include "ML_Tracklog.h"
#include "TextException.h"
#include "ULT_Common.h"
#include "ULT_Element.h"
#include "ULT_Section.h"

#include <algorithm>
#include <cctype>
#include <cmath>

using ULT_Common::fixedText;

void ULT_Section::Set_Place(std::size_t first, const Place& place)
{
  for (std::size_t i = first; i < m_Places.size(); ++i)
    m_Places[i] = place;
  for (Substitution& s : m_Substitutions)
    if (s.first >= first)
      s.place = place;
}

void ULT_Section::Note_Substitute(std::size_t first, const std::string& cause, const std::string& assumed)
{
  const std::size_t count = m_Elements.size() > first ? m_Elements.size() - first : 0;
  m_Substitutions.push_back({first, count, cause, count > 0 ? assumed : std::string(), first < m_Places.size() ? m_Places[first] : Place(),
                             count > 0 ? m_Elements[first]->Get_z() : std::nan("")});
}

void ULT_Section::Substitute_Elements_Without_Curve()
{
  // Elements put in by a derived section have no place.
  m_Places.resize(m_Elements.size());
  for (std::size_t i = 0; i < m_Elements.size(); ++i) {
    try {
      m_Elements[i]->Check_Curve();
    } catch (const TextException& failure) {
      std::string assumed;
      std::unique_ptr<ULT_Element> standIn;
      try {
        standIn = m_Elements[i]->Substitute(assumed);
      } catch (const TextException&) {
        standIn.reset();
      }
      // A stand-in that fails too carries nothing: the element is left out.
      if (standIn != nullptr) {
        try {
          standIn->Check_Curve();
        } catch (const TextException&) {
          standIn.reset();
        }
      }
      const bool kept = standIn != nullptr;
      m_Substitutions.push_back(
          {i, kept ? std::size_t(1) : std::size_t(0), failure.what(), kept ? assumed : std::string(), m_Places[i], m_Elements[i]->Get_z()});
      if (kept) {
        delete m_Elements[i];
        m_Elements[i] = standIn.release();
      } else {
        delete m_Elements[i];
        m_Elements.erase(m_Elements.begin() + std::ptrdiff_t(i));
        m_Places.erase(m_Places.begin() + std::ptrdiff_t(i));
        for (Substitution& s : m_Substitutions)
          if (s.first > i)
            --s.first;
        --i;
      }
    }
  }
  std::stable_sort(m_Substitutions.begin(), m_Substitutions.end(),
                   [](const Substitution& a, const Substitution& b) { return a.first < b.first; });
}

namespace
{
// Neighbouring stand-ins of one kind on one panel, for the same cause, named
// together.
struct Group
{
  ULT_Section::Place place;
  std::string cause;
  std::string assumed;
  std::size_t pieces = 0;
  double zLow = 0.0, zHigh = 0.0; // m
  bool haveZ = false;
};

bool continues(const Group& g, const ULT_Section::Substitution& s)
{
  const ULT_Section::Place& p = s.place;
  return g.place.panel >= 0 && p.panel == g.place.panel && p.what == g.place.what && s.cause == g.cause && s.assumed == g.assumed &&
         std::fabs(p.s1 - g.place.s2) < 1e-4;
}
} // namespace

namespace
{
// A failure of an element's construction or curve in the engineer's words;
// one of no known kind keeps its own text.
std::string causeInWords(const std::string& text)
{
  static const struct
  {
    const char* starts;
    const char* words;
  } known[] = {
      {"m_Spac <= 0.", "its frames have no spacing"},
      {"m_Span <= 0. in ULT_TransvFramePlate", "its plate panel has no breadth"},
      {"m_Span   <= 0.", "it has no span"},
      {"Error: The section contains elements with different Young moduli values", "its profile and plating differ in Young's modulus"},
      {"m_R_eH_s <= 0.", "its material has no yield stress"},
      {"R_eH_p <= 0.", "the plating's material has no yield stress"},
      {"m_E_s", "its material has no Young's modulus"},
      {"E_p    <= 0.", "the plating's material has no Young's modulus"},
      {"Bending Efficiency", "its bending efficiency is not between 0 and 100 %"},
      {"t_p    < 0.", "its net thickness is below 0 (a corrosion addition beyond its thickness)"},
      {"h_w found <= 0.", "its profile has no web height"},
      {"t_w found <= 0.", "its profile's web has no thickness"},
      {"Stiffener area with its plating found <= 0.", "it has no area"},
      {"Invalid strake found", "no strake lies there"},
      {"Invalid material found", "it has no material"},
      {"Invalid epp found", "no plate panel lies there"},
  };
  for (const auto& k : known)
    if (text.rfind(k.starts, 0) == 0)
      return k.words;
  return text;
}

// Where a group lies, in words: "panel 6 (s = 0.500 to 2.300 m, z = 0.547 to
// 2.253 m, 19 pieces)" or, for an element placed by hand, "at z = 1.400 m".
std::string whereText(const Group& g, bool withPanel)
{
  std::string text;
  if (g.place.panel >= 0) {
    if (withPanel)
      text += "panel " + std::to_string(g.place.panel) + " (";
    text += "s = " + fixedText(g.place.s1, 3) + " to " + fixedText(g.place.s2, 3) + " m";
  }
  if (g.haveZ) {
    text += text.empty() ? "at z = " : ", z = ";
    text += g.zLow == g.zHigh ? fixedText(g.zLow, 3) + " m" : fixedText(g.zLow, 3) + " to " + fixedText(g.zHigh, 3) + " m";
  }
  if (g.pieces > 1)
    text += ", " + std::to_string(g.pieces) + " pieces";
  if (g.place.panel >= 0 && withPanel)
    text += ")";
  return text;
}

std::string joined(const std::vector<std::string>& items)
{
  std::string text;
  for (std::size_t i = 0; i < items.size(); ++i)
    text += (i == 0 ? "" : i + 1 == items.size() ? " and " : ", ") + items[i];
  return text;
}
} // namespace

std::string ULT_Section::Substitutions_Text() const
{
  if (m_Substitutions.empty())
    return "";
  // Neighbours on one panel first, then the panels of one kind, cause and
  // stand-in together, in the order of the elements.
  std::vector<Group> groups;
  for (const Substitution& s : m_Substitutions) {
    if (groups.empty() || !continues(groups.back(), s))
      groups.push_back({s.place, s.cause, s.assumed});
    Group& g = groups.back();
    g.place.s2 = s.place.s2;
    ++g.pieces;
    if (!std::isnan(s.z)) {
      const double z = s.z / 1000.0;
      g.zLow = g.haveZ ? std::min(g.zLow, z) : z;
      g.zHigh = g.haveZ ? std::max(g.zHigh, z) : z;
      g.haveZ = true;
    }
  }
  std::vector<std::vector<const Group*>> kinds;
  for (const Group& g : groups) {
    auto same = std::find_if(kinds.begin(), kinds.end(), [&g](const std::vector<const Group*>& k) {
      const Group& first = *k.front();
      return first.place.what == g.place.what && first.cause == g.cause && first.assumed == g.assumed;
    });
    if (same == kinds.end())
      kinds.push_back({&g});
    else
      same->push_back(&g);
  }

  std::string text = "Ultimate strength: the collapse curve of " + std::to_string(m_Substitutions.size()) +
                     (m_Substitutions.size() == 1 ? " element" : " elements") +
                     " cannot be evaluated; each is computed with the curve that applies to it, the other elements and checks as usual.";
  for (const std::vector<const Group*>& kind : kinds) {
    const Group& first = *kind.front();
    std::string what = first.place.what.empty() ? "element" : first.place.what;
    what[0] = char(std::toupper(static_cast<unsigned char>(what[0])));
    // Panels whose stretches read alike are named once with them.
    bool alike = first.place.panel >= 0;
    std::vector<std::string> panels, places;
    for (const Group* g : kind) {
      alike = alike && g->place.panel >= 0 && whereText(*g, false) == whereText(first, false);
      panels.push_back(std::to_string(g->place.panel));
      places.push_back(whereText(*g, true));
    }
    text += ' ' + what + ' ';
    if (alike && kind.size() > 1)
      text += "of panels " + joined(panels) + " (on each " + whereText(first, false) + ")";
    else if (alike)
      text += "of panel " + panels.front() + " (" + whereText(first, false) + ")";
    else
      text += (first.place.panel >= 0 ? "of " : "") + joined(places);
    text += ": " + causeInWords(first.cause) + "; ";
    std::size_t pieces = 0;
    for (const Group* g : kind)
      pieces += g->pieces;
    if (first.assumed.empty())
      text += pieces > 1 ? "left out, they carry nothing." : "left out, it carries nothing.";
    else
      text += (pieces > 1 ? "each taken as " : "taken as ") + first.assumed + ".";
  }
  return text;
}
