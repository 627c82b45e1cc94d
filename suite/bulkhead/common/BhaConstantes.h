#pragma once
// The enumerations of the bulkhead arrangement model and the texts the
// editors, lists and reports show for them. A code without a text gives no
// value (std::nullopt) where the caller must tell "no text" from an empty
// one, and the empty text otherwise.

#include <cstdint>
#include <optional>
#include <string>

namespace BhaConstantes {

// The kinds of object of an arrangement, and so of the editors.
enum BhaObjectKind : std::int32_t {
  KindArrangement = 0,
  KindBulkhead = 1,
  KindNode = 2,
  KindPrimaryMembers = 3,
  KindOrdinaryStiffener = 4,
  KindCorrugation = 5,
  KindStrakeBand = 6,
  KindCompartment = 7
};

// The direction of members and stiffeners.
enum Orientation : std::int32_t { Horizontal = 0, Vertical = 1 };

// The two compartments of a bulkhead, element 1 and element 2.
enum CompartmentSide : std::int32_t { ForwardSide = 0, AftwardSide = 1 };

// The kind's text; the empty text for any other value.
std::string ObjectKindName(std::int32_t kind);
// Texts of the bulkhead types (BulkheadType of BhaRecord.h).
std::optional<std::string> BulkheadTypeName(std::int32_t type);
std::optional<std::string> CompartmentSideName(std::int32_t side);
std::optional<std::string> OrientationName(std::int32_t orientation);

} // namespace BhaConstantes
