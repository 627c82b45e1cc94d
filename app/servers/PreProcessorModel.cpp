#include "PreProcessorModel.h"

#include "NearestRounding.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <tuple>
#include <unordered_map>
#include <vector>

namespace {
constexpr std::size_t fieldWidth = 8;
// From the units of the calls to those of the file.
constexpr double metresPerMillimetre = 1e-3;
constexpr double pascalsPerNewtonPerSquareMillimetre = 1e6;

std::string trimmedFixed(double value, int decimals)
{
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  std::string fixed = text;
  if (fixed.find('.') == std::string::npos)
    fixed += '.';
  while (fixed.back() == '0')
    fixed.pop_back();
  if (fixed.rfind("-0.", 0) == 0 && fixed.size() > 3)
    fixed.erase(1, 1); // "-.5"
  else if (fixed.rfind("0.", 0) == 0 && fixed.size() > 2)
    fixed.erase(0, 1); // ".5"
  return fixed;
}

// Bulk data writes exponents without the "E": 2.06+5, 1.5-7.
std::string exponentForm(double value, int decimals)
{
  char text[64];
  std::snprintf(text, sizeof text, "%.*e", decimals, value);
  std::string form = text;
  const std::size_t e = form.find('e');
  std::string mantissa = form.substr(0, e);
  if (mantissa.find('.') != std::string::npos)
    while (mantissa.back() == '0')
      mantissa.pop_back();
  else
    mantissa += '.';
  const int exponent = std::atoi(form.c_str() + e + 1);
  return mantissa + (exponent < 0 ? "-" : "+") + std::to_string(std::abs(exponent));
}

double readBack(const std::string& field)
{
  std::string text = field;
  const std::size_t sign = text.find_first_of("+-", 1);
  if (sign != std::string::npos && text.find('e') == std::string::npos)
    text.insert(sign, "e");
  return std::strtod(text.c_str(), nullptr);
}

std::string field(const std::string& text)
{
  std::string padded = text;
  padded.resize(fieldWidth, ' ');
  return padded;
}

std::string field(long value)
{
  return field(std::to_string(value));
}

std::string card(const char* name, std::initializer_list<std::string> fields)
{
  std::string line = field(name);
  for (const std::string& f : fields)
    line += field(f);
  while (!line.empty() && line.back() == ' ')
    line.pop_back();
  return line + "\n";
}
} // namespace

std::string bulkDataReal(double value)
{
  NearestRounding nearest;
  if (value == 0.0 || !std::isfinite(value))
    return "0.";
  std::string best;
  double bestError = INFINITY;
  for (int decimals = 7; decimals >= 0; --decimals) {
    const std::string fixed = trimmedFixed(value, decimals);
    if (fixed.size() <= fieldWidth) {
      best = fixed;
      bestError = std::fabs(readBack(fixed) - value);
      break;
    }
  }
  for (int decimals = 6; decimals >= 0; --decimals) {
    const std::string form = exponentForm(value, decimals);
    if (form.size() <= fieldWidth) {
      const double error = std::fabs(readBack(form) - value);
      if (error < bestError) {
        best = form;
        bestError = error;
      }
      break;
    }
  }
  return best;
}

long PreProcessorModel::mergeCoincidentNodes(long set, double tolerance)
{
  const auto found = sets.find(set);
  if (found == sets.end() || found->second.entity != Entity::Node || !(tolerance > 0.0))
    return 0;
  // Nodes fall into cells of the tolerance's size; a node's match can only
  // lie in its own cell or a neighbouring one.
  using Cell = std::tuple<long long, long long, long long>;
  struct CellHash
  {
    std::size_t operator()(const Cell& c) const
    {
      return std::hash<long long>()(std::get<0>(c) * 73856093LL ^ std::get<1>(c) * 19349663LL ^
                                    std::get<2>(c) * 83492791LL);
    }
  };
  std::unordered_map<Cell, std::vector<long>, CellHash> kept;
  std::map<long, long> replacedBy;
  auto cellOf = [tolerance](const Node& n) {
    return Cell{std::llround(std::floor(n.x / tolerance)), std::llround(std::floor(n.y / tolerance)),
                std::llround(std::floor(n.z / tolerance))};
  };
  for (long id : found->second.ids) {
    const auto node = nodes.find(id);
    if (node == nodes.end())
      continue;
    const Cell cell = cellOf(node->second);
    long match = 0;
    for (long long dx = -1; dx <= 1 && match == 0; ++dx)
      for (long long dy = -1; dy <= 1 && match == 0; ++dy)
        for (long long dz = -1; dz <= 1 && match == 0; ++dz) {
          const auto near = kept.find(Cell{std::get<0>(cell) + dx, std::get<1>(cell) + dy, std::get<2>(cell) + dz});
          if (near == kept.end())
            continue;
          for (long other : near->second) {
            const Node& o = nodes.at(other);
            if (std::hypot(o.x - node->second.x, o.y - node->second.y, o.z - node->second.z) <= tolerance) {
              match = other;
              break;
            }
          }
        }
    if (match != 0)
      replacedBy[id] = match;
    else
      kept[cell].push_back(id);
  }
  for (auto& [id, element] : elements)
    for (long& node : element.nodes) {
      const auto replaced = replacedBy.find(node);
      if (replaced != replacedBy.end())
        node = replaced->second;
    }
  for (const auto& [id, by] : replacedBy) {
    nodes.erase(id);
    for (auto& [number, other] : sets)
      if (other.entity == Entity::Node)
        other.ids.erase(id);
  }
  return static_cast<long>(replacedBy.size());
}

bool PreProcessorModel::copyElements(long set, const std::array<double, 3>& offset)
{
  const auto found = sets.find(set);
  if (found == sets.end() || found->second.entity != Entity::Element)
    return false;
  long nextNode = nodes.empty() ? 1 : nodes.rbegin()->first + 1;
  long nextElement = elements.empty() ? 1 : elements.rbegin()->first + 1;
  std::map<long, long> copiedNodes;
  for (long id : found->second.ids) {
    const auto original = elements.find(id);
    if (original == elements.end())
      continue;
    Element copy = original->second;
    for (long& node : copy.nodes) {
      auto copied = copiedNodes.find(node);
      if (copied == copiedNodes.end()) {
        const Node& from = nodes.at(node);
        nodes[nextNode] = Node{from.x + offset[0], from.y + offset[1], from.z + offset[2]};
        copied = copiedNodes.emplace(node, nextNode++).first;
      }
      node = copied->second;
    }
    elements[nextElement++] = copy;
  }
  return true;
}

std::string PreProcessorModel::bulkData() const
{
  std::string text = "$ Plate model of a hull section: materials, plate properties, nodes and\n"
                     "$ quadrilateral plate elements, small-field bulk data.\n"
                     "$ Units: SI. Length m, mass kg, time s, force N, modulus Pa (N/m2),\n"
                     "$ density kg/m3: coordinates and plate thicknesses in metres.\n"
                     "BEGIN BULK\n";
  for (const auto& [id, m] : materials)
    text += card("MAT1", {field(id), field(bulkDataReal(m.youngsModulus * pascalsPerNewtonPerSquareMillimetre)),
                          field(""), field(bulkDataReal(m.poisson)), field(bulkDataReal(m.density))});
  for (const auto& [id, p] : properties)
    text += card("PSHELL", {field(id), field(p.material), field(bulkDataReal(p.values[0] * metresPerMillimetre)),
                            field(p.material)});
  for (const auto& [id, n] : nodes)
    text += card("GRID", {field(id), field(""), field(bulkDataReal(n.x)), field(bulkDataReal(n.y)),
                          field(bulkDataReal(n.z))});
  for (const auto& [id, e] : elements)
    text += card("CQUAD4", {field(id), field(e.property), field(e.nodes[0]), field(e.nodes[1]), field(e.nodes[2]),
                            field(e.nodes[3])});
  text += "ENDDATA\n";
  return text;
}
