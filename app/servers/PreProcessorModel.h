#pragma once
// What the pre-processor's automation calls build: materials, plate
// properties, nodes, quadrilateral plate elements and entity sets, with the
// two operations the export relies on (merging coincident nodes, copying
// elements with an offset), and its text as a Nastran bulk-data file.

#include <array>
#include <map>
#include <set>
#include <string>

// The model keeps the values as the export's calls send them: coordinates
// in metres, plate thicknesses in millimetres, Young's modulus in N/mm2 and
// density in kg/m3. Its bulk-data text turns them into one system.
struct PreProcessorModel
{
  struct Material
  {
    double youngsModulus = 0.0;
    double density = 0.0;
    double poisson = 0.0;
  };
  struct Property
  {
    long material = 0;
    int type = 0;
    std::array<double, 4> values{};
  };
  struct Node
  {
    double x = 0.0, y = 0.0, z = 0.0;
  };
  struct Element
  {
    int type = 0;
    long property = 0;
    int topology = 0;
    std::array<long, 4> nodes{};
  };
  enum class Entity { Node = 7, Element = 8 };
  struct EntitySet
  {
    Entity entity = Entity::Node;
    std::set<long> ids;
  };

  std::map<long, Material> materials;
  std::map<long, Property> properties;
  std::map<long, Node> nodes;
  std::map<long, Element> elements;
  std::map<long, EntitySet> sets;

  // Merges every node of the set that lies within `tolerance` of a node of
  // the set with a lower number into that node; elements follow. Returns
  // how many nodes were merged away.
  long mergeCoincidentNodes(long set, double tolerance);
  // Copies the elements of the set, with new nodes of their own moved by the
  // offset; returns false when the set is no element set.
  bool copyElements(long set, const std::array<double, 3>& offset);

  // The model as small-field bulk data: MAT1, PSHELL, GRID and CQUAD4 cards
  // between BEGIN BULK and ENDDATA, every value in SI units (m, kg, s, N,
  // Pa), as a comment card at the top says. A pre-processor reads numbers
  // without units, so lengths in metres beside thicknesses in millimetres
  // would give plates a thousand times too thick.
  std::string bulkData() const;
};

// A number in an 8-character field of small-field bulk data, with as many
// significant digits as fit ("0.78", "-12.3456", "2.06+5").
std::string bulkDataReal(double value);
