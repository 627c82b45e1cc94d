#pragma once
// The export to the finite-element pre-processor, driven as an automation
// server: the strake links of the thin-walled idealisation of the first
// section become quadrilateral plate elements one slice long, the slice is
// copied along the ship, coincident nodes are merged and the view is turned
// and rescaled. Failures are logged as errors; activate and exportModel say
// whether they got through without one, so that the caller reports a
// complete export only then.

#include "Filter.h"

#include <map>
#include <memory>
#include <string>

namespace CppCOM {
class DispObject;
}
class SM_GeomYZ_Point;
class SM_Tech_LongStiffener;
class SM_Tech_Material;

class Filter_FEMAP : public Filter
{
public:
  Filter_FEMAP(const std::string& fileName, SM_Tech_Ship* ship);
  ~Filter_FEMAP() override;

  void Load() override {}
  void Save() override {}

  // An empty name means the local computer. True when the application is
  // running and shown.
  bool activate(const std::string& computer);
  // Fails with "FEMAP is not running" when there is no application.
  CppCOM::DispObject& application() const;
  // Sends the model of the first section: `slices` slices of `sliceLength`
  // metres. Throws "Invalid Section found" (a text exception) when the model
  // holds no section; true when nothing failed.
  bool exportModel(unsigned slices, double sliceLength);

  void createMaterial(long& materialNumber, const SM_Tech_Material& material);
  void createProperty(long& propertyNumber, double thickness, long materialNumber);
  void createPlate(long& elementNumber, long& nodeNumber, const SM_GeomYZ_Point& first, const SM_GeomYZ_Point& second,
                   double x0, double sliceLength, long propertyNumber, long materialNumber);
  // Stiffeners are not modelled as elements.
  void createBeamProperty(long&, const SM_Tech_LongStiffener&, long) {}
  void createBeam(long&, long&, const SM_GeomYZ_Point&, double, double, long, long) {}

private:
  // Runs one model object's calls; a failure is logged and the export goes on.
  template <class Body>
  void guardedObject(Body body);
  void logError(const std::string& text);
  long writtenMaterial(long& materialNumber, const SM_Tech_Material* material);
  long mergeCoincidentNodes(long setNumber);

  std::unique_ptr<CppCOM::DispObject> myApplication;
  std::map<const SM_Tech_Material*, long> myMaterialNumbers;
  bool myFailed = false;
};
