// The example database's section beside the rules application's
// thin-walled section: the section is imported and built as the rules
// application's hull girder check builds its gross section, and Hvr32 is
// given that section's own nodes and links.

#include "CheckSection.h"

#ifdef VH_WITH_KVB_RULES
#include "Filter_KE2.h"
#include "ML_Tracklog.h"
#include "SM.h"
#include "SM_GeomYZ.h"
#include "SM_Tech_Ship.h"
#include "TWS_Section.h"
#include "TWS_SectionBuilder.h"
#include "TextException.h"
#endif

namespace HullNumCheck {
#ifdef VH_WITH_KVB_RULES
namespace {
// The shear solution's area type: E·e_s / 206000 times the geometric one.
constexpr KVB_Rules::areaType ShearType = KVB_Rules::Area_E_Ref_Shear;

// TWS's nodes and links as a whole-section record: coordinates in m,
// thickness in m, each node's lumped longitudinals as one area at the node
// (TWS keeps them at their own centroids).
Hvr32::TY_ThinWallSection recordOf(TWS_Section& tws)
{
  const double eMax = tws.Get_E_max();
  Hvr32::TY_ThinWallSection record;
  record.FullSection = 1;
  for (TWS_Node& node : tws.Get_NodeList()) {
    const SM_GeomYZ_Point& p = node.GetPointRef();
    record.Nodes.push_back({static_cast<float>(p.Y()), static_cast<float>(p.Z()),
                            static_cast<float>(node.Get_Area(ShearType, eMax))});
  }
  for (const TWS_Link& link : tws.Get_LinkList())
    record.Elements.push_back({static_cast<std::int16_t>(link.Get_N1_ID() + 1),
                               static_cast<std::int16_t>(link.Get_N2_ID() + 1),
                               static_cast<float>(link.Get_tt(ShearType, eMax))});
  record.NodeCount = static_cast<std::int16_t>(record.Nodes.size());
  record.ElementCount = static_cast<std::int16_t>(record.Elements.size());
  return record;
}

// Empties the model registry and the message log on the way in and out.
struct FreshRegistry
{
  FreshRegistry() { clean(); }
  ~FreshRegistry() { clean(); }
  FreshRegistry(const FreshRegistry&) = delete;
  FreshRegistry& operator=(const FreshRegistry&) = delete;
  static void clean()
  {
    SM::clean();
    ML_Tracklog::ReleaseInstance();
  }
};
} // namespace

bool exampleComparisonAvailable()
{
  return true;
}

ExampleComparison compareExampleSection(const std::string& database, int item)
{
  const std::string where = database + ": item " + std::to_string(item) + ": ";
  FreshRegistry registry;
  SM_Tech_Ship ship;
  try {
    Filter_KE2 filter(database, &ship);
    filter.Load(static_cast<std::uint32_t>(item));
  } catch (const TextException& e) {
    throw InputError(where + e.what());
  }
  if (ship.getSectionList().empty())
    throw InputError(where + "no section was imported");
  TWS_Section tws(KVB_Rules::Section_Gross);
  ExampleComparison result;
  Hvr32::SectionAnalysis analysis;
  try {
    // As the hull girder check builds its section for shear: arcs in
    // chords of at most π/8.
    TWS_SectionBuilder(&tws, ship.getSectionList().front(), SM_GeomYZ::Pi / 8.0);
    tws.Init_Section();
    const Hvr32::TY_ThinWallSection record = recordOf(tws);
    result.nodes = record.NodeCount;
    result.elements = record.ElementCount;
    const std::string fault = Hvr32::sectionRecordFault(record);
    if (!fault.empty())
      throw InputError(where + "the thin-walled section cannot be analysed: " + fault);
    analysis.geometry = Hvr32::geometryOfRecord(record);
    if (const int code = Hvr32::GSTRSZ(analysis))
      throw InputError(where + Hvr32::sectionFaultText("HVR32", code));
    tws.Calc_Shear_Torsional_Potentials();
    tws.Calc_Torsional_Shear_Sectional_Properties();
  } catch (const TextException& e) {
    throw InputError(where + e.what());
  }
  const Hvr32::SectionConstants& c = analysis.constants;
  const auto [yg, zg] = tws.Get_y_z_cg(ShearType);
  // TWS names an inertia after its axis: its I_y is ∫z² dA, our Izz.
  const auto [Iy, Iz] = tws.Get_y_z_Inertiae(ShearType);
  const auto [ysc, zsc] = tws.Get_y_z_shear_center();
  result.constants = {
    {"A", c.A, tws.Get_Area(ShearType), false},
    {"yc", c.yc, yg, true},
    {"zc", c.zc, zg, true},
    {"Iyy (y² dA)", c.Iyy, Iz, false},
    {"Izz (z² dA)", c.Izz, Iy, false},
    {"yS", c.yS, ysc, true},
    {"zS", c.zS, zsc, true},
    {"J", c.J, tws.Get_De_Saint_Venant_Torsional_Stiffness(), false},
  };
  return result;
}
#else
bool exampleComparisonAvailable()
{
  return false;
}

ExampleComparison compareExampleSection(const std::string& database, int)
{
  throw InputError(database + ": the driver is built without the rules application's thin-walled section");
}
#endif
} // namespace HullNumCheck
