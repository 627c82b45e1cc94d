#pragma once
// Enumerations shared by every thin-walled and ultimate-strength calculation
// of the rule library.

namespace KVB_Rules {
// Which area a property is computed over. The factor applies to a link's
// thickness and to a lumped stiffener's area and inertiae (E the element's
// modulus, E_max the section's largest, e_b and e_s the bending and shear
// efficiencies). Value 4 has no meaning and is rejected everywhere.
enum areaType : int {
  Area_E_Max = 0,       // E / E_max
  Area_Bend = 1,        // e_b
  Area_Shear = 2,       // e_s
  Area_E_Max_Bend = 3,  // E e_b / E_max
  Area_E_Ref = 5,       // E / 206000
  Area_E_Ref_Bend = 6,  // E e_b / 206000
  Area_E_Ref_Shear = 7, // E e_s / 206000
  Area_Geom = 8         // 1
};

enum extremeType : int { Extreme_Min = 0, Extreme_Max = 1 };

// eta and csi are the principal coordinates about the centroid.
enum whatcoordType : int { Coord_y = 0, Coord_z = 1, Coord_eta = 2, Coord_csi = 3 };

enum sectioncorrosionType : int { Section_Gross = 0, Section_Net = 1 };
} // namespace KVB_Rules
