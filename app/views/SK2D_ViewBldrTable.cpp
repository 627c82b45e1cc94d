/*
 * Turns a view id into a newly allocated builder through one switch. Several ids share a builder
 * kind: the kind fixes what is drawn, so views 18 and 40 get equal builders and differ only by the
 * id under which they are added.
 */
#include "SK2D_ViewBldrTable.h"

#include "SK2D_CheckViewBldr.h"
#include "SK2D_PressureViewBldr.h"

SK2D_AbstractViewBldr* SK2D_MakeViewBldr(int id, const SK2D_SectionViewBldr::ShipData& shipData)
{
  using Content = SK2D_SectionViewBldr::Content;
  using Check = SK2D_CheckViewBldr;
  // Both lambdas run before the function returns, so capturing by reference is enough;
  // SK2D_SectionViewBldr takes its ShipData by value.
  const auto section = [&](Content content) { return new SK2D_SectionViewBldr(content, shipData); };
  const auto check = [&](Check::Kind kind) { return new SK2D_CheckViewBldr(kind, shipData); };
  switch (id) {
  case 0:
    return section(Content::Nodes);
  case 1:
    return section(Content::Panels);
  case 2:
    return section(Content::Strakes);
  case 3:
    return section(Content::Compartments);
  case 4:
  // Views 4 and 46 both start with the stiffener labels off; a caller wanting them has to call
  // setStiffenerLabels.
  case 46:
    return section(Content::LongStiffeners);
  case 5:
    return section(Content::TransvStiffeners);
  case 6:
    return section(Content::Epps);
  case 7:
    return new SK2D_PressureViewBldr(shipData);
  case 8:
  case 17:
    return check(Check::Walls);
  case 9:
  case 22:
  case 23:
  case 24:
  case 25:
  case 26:
  case 27:
    return check(Check::Strakes);
  case 18:
  case 19:
  case 40:
  case 41:
  case 42:
  case 43:
    return check(Check::StrakesLongStiff);
  case 10:
  case 11:
  case 12:
  case 13:
  case 28:
  case 29:
  case 30:
  case 31:
  case 32:
  case 33:
  case 34:
    return check(Check::LongStiff);
  case 14:
  case 15:
  case 16:
  case 35:
  case 36:
  case 37:
  case 38:
  case 39:
    return check(Check::Transv);
  case 20:
  case 21:
    return check(Check::EppLongStiff);
  case 44:
    return check(Check::OmegaN);
  case 45:
    return check(Check::UltStrenZones);
  default:
    return nullptr;
  }
}
