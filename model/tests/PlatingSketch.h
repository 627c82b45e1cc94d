#pragma once
// Small hand-built sections for the tests of plate panels and stiffeners:
// plate panels laid between abscissas of a panel, longitudinals in groups
// and frames over a range of a panel.

#include "SM_Tech_Epp.h"
#include "SM_Tech_LongStiffener.h"
#include "SM_Tech_TransvStiffener.h"
#include "TechSketch.h"

#include <vector>

class PlatingSketch : public TechSketch
{
protected:
  // The registered point of the panel at abscissa s.
  static SM_GeomYZ_Point* pointAt(const SM_Tech_Panel* on, double s) { return SM::createObj(on->pointAtS(s, on->pointAtZero())); }

  // Plate panels of the panel between consecutive abscissas, appended in
  // order, each with the length along the ship xLen.
  static std::vector<SM_Tech_Epp*> epps(SM_Tech_Panel* on, const std::vector<double>& abscissas, double xLen)
  {
    std::vector<SM_Tech_Epp*> made;
    for (std::size_t i = 1; i < abscissas.size(); ++i) {
      SM_Tech_Epp* epp = SM::createObj(SM_Tech_Epp());
      epp->myTie1 = SM_Tech_Tie(pointAt(on, abscissas[i - 1]));
      epp->myTie2 = SM_Tech_Tie(pointAt(on, abscissas[i]));
      epp->myXLen = xLen;
      epp->myYzLen = abscissas[i] - abscissas[i - 1];
      on->addEpp(epp);
      made.push_back(epp);
    }
    return made;
  }

  // A flat bar of 200 x 12 mm.
  static SM_Tech_Scantling flatBar() { return SM_Tech_Scantling(false, SM_Tech::scant_Flat, SM_Tech::bulb_None, 200.0, 12.0, 0.0, 0.0); }

  // A group of longitudinals of the panel at the abscissas, webs upright.
  static SM_Tech_LongStiffGroup* longitudinals(SM_Tech_Panel* on, const std::vector<double>& abscissas)
  {
    SM_Tech_LongStiffGroup* group = SM::createObj(SM_Tech_LongStiffGroup());
    for (double s : abscissas) {
      SM_Tech_LongStiffener prototype;
      prototype.myScantling = flatBar();
      SM_Tech_LongStiffener* stiffener = SM::createObj(prototype);
      stiffener->tie().setPoint(pointAt(on, s));
      group->addLongStiffener(stiffener);
    }
    on->addLongStiffGroup(group);
    return group;
  }

  // A frame of the panel over [s1, s2] with the given spacing.
  static SM_Tech_TransvStiffener* frame(SM_Tech_Panel* on, double s1, double s2, double spacing)
  {
    SM_Tech_TransvStiffener prototype;
    prototype.myScantling = flatBar();
    prototype.myStart_s = s1;
    prototype.myEnd_s = s2;
    prototype.mySpacing = spacing;
    SM_Tech_TransvStiffener* made = SM::createObj(prototype);
    on->addTransvStiffener(made);
    return made;
  }

  static std::string idText(const SM_Tech_Object* object) { return std::to_string(object->Id()); }
};
