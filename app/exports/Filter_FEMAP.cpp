/*
 * Builds a finite element model of a ship section in the pre-processor through automation calls.
 * exportModel needs an application started by activate; it writes one slice of plates and
 * stiffener beams, merges coincident nodes, copies the slice along x, merges again and sets up the
 * view. Its counters for nodes, elements, properties and materials start at 1 and pass by
 * reference through the helpers. An error inside guardedObject is logged and the export goes on,
 * whereas an Error thrown in exportModel itself ends the run; both make its result false.
 */
#include "Filter_FEMAP.h"

#include "CppCOM_DispObject.h"
#include "SM.h"
#include "SM_GeomYZ.h"
#include "SM_Tech_LongStiffener.h"
#include "SM_Tech_Material.h"
#include "SM_Tech_Section.h"
#include "SM_Tech_Strake.h"
#include "TWS_Link.h"
#include "TWS_Node.h"
#include "TWS_NodeProperties.h"
#include "TWS_Section.h"
#include "TWS_SectionBuilder.h"
#include "TextException.h"
#include "__mlException.h"

#include <vector>

namespace {
using Error = ML::__mlException<ML::__mlError>;
using CppCOM::ArgList;
using CppCOM::DispObject;
using CppCOM::makeVariant;
using CppCOM::wide;

constexpr const char* femapClass = "A01DD4C4-A8F0-11D4-9FAC-00105A0A86C2";
constexpr int entityNodes = 7;
constexpr int entityElements = 8;
constexpr int plateType = 17;
constexpr int quadTopology = 4;
constexpr long feOk = -1;

void info(const char* text)
{
  (ML::__mlException<ML::__mlInfo>() << text).log();
}

// Calls a method and returns its result as a long.
long callForLong(const DispObject& object, CppCOM::DispCall call)
{
  VARIANT result = object.callMethod(std::move(call));
  try {
    const long value = CppCOM::variantToLong(result);
    VariantClear(&result);
    return value;
  } catch (...) {
    VariantClear(&result);
    throw;
  }
}

// For calls whose return code is not examined: only an error thrown by the call itself is noticed.
// The result is still cleared, since it may own memory.
void callIgnoringResult(const DispObject& object, CppCOM::DispCall call)
{
  VARIANT result = object.callMethod(std::move(call));
  VariantClear(&result);
}

// Turns a return code other than feOk into an exception, so a result of 0 from feGenerateCopy
// reads "Method feGenerateCopy returned 0".
void expectOk(long result, const char* method)
{
  if (result != feOk)
    throw Error() << "Method " << method << " returned " << static_cast<int>(result);
}
} // namespace

Filter_FEMAP::Filter_FEMAP(const std::string& fileName, SM_Tech_Ship* ship) : Filter(fileName, ship)
{
}

Filter_FEMAP::~Filter_FEMAP() = default;

void Filter_FEMAP::logError(const std::string& text)
{
  myFailed = true;
  (Error() << text).log();
}

bool Filter_FEMAP::activate(const std::string& computer)
{
  // The flag is lowered so that the return value speaks for this call alone, then joined with its
  // earlier state. After an earlier failure a successful start returns true while myFailed stays
  // set.
  const bool failedBefore = myFailed;
  myFailed = false;
  try {
    if (myApplication)
      throw Error() << "FEMAP already activated";
    if (computer.empty())
      myApplication = std::make_unique<DispObject>(L"femap.model");
    else
      myApplication = std::make_unique<DispObject>(CppCOM::guidFromString(femapClass), wide(computer).c_str());
    callIgnoringResult(*myApplication, CppCOM::DispCall(L"feAppVisible").appendArg(true));
  } catch (const Error& error) {
    logError(error.text());
  }
  const bool ok = !myFailed;
  myFailed = myFailed || failedBefore;
  return ok;
}

CppCOM::DispObject& Filter_FEMAP::application() const
{
  if (!myApplication)
    throw Error() << "FEMAP is not running";
  return *myApplication;
}

// Runs the body at once and logs an Error from it instead of passing it on, so one entity that
// fails does not stop those after it. Other exception types pass through.
template <class Body>
void Filter_FEMAP::guardedObject(Body body)
{
  try {
    body();
  } catch (const Error& error) {
    logError(error.text());
  }
}

void Filter_FEMAP::createMaterial(long& materialNumber, const SM_Tech_Material& material)
{
  guardedObject([&] {
    std::unique_ptr<DispObject> matl(application().getObject(L"feMatl"));
    matl->putProperty(L"Ex", makeVariant(material.myE));
    // Density and Nuxy are the same for every material; only Ex comes from the model.
    matl->putProperty(L"Density", makeVariant(7850.0));
    matl->putProperty(L"Nuxy", makeVariant(0.29));
    callIgnoringResult(*matl, CppCOM::DispCall(L"Put").appendArg(materialNumber));
  });
}

void Filter_FEMAP::createProperty(long& propertyNumber, double thickness, long materialNumber)
{
  guardedObject([&] {
    std::unique_ptr<DispObject> prop(application().getObject(L"feProp"));
    prop->putProperty(L"matlID", makeVariant(materialNumber));
    prop->putProperty(L"type", makeVariant(plateType));
    // pval is an indexed property, so the index travels as the value and the thickness as the
    // argument. Entries 0 to 3 all receive the same thickness.
    for (int index = 0; index < 4; ++index)
      prop->putProperty(L"pval", makeVariant(index), ArgList().add(thickness));
    callIgnoringResult(*prop, CppCOM::DispCall(L"Put").appendArg(propertyNumber));
  });
}

void Filter_FEMAP::createPlate(long& elementNumber, long& nodeNumber, const SM_GeomYZ_Point& first,
                               const SM_GeomYZ_Point& second, double x0, double sliceLength, long propertyNumber,
                               long)
{
  guardedObject([&] {
    std::unique_ptr<DispObject> node(application().getObject(L"feNode"));
    // The corners run round the outline: along x at the first point, across to the second, and
    // back. Swapping two neighbours would make the sides of the quad cross.
    const double corners[4][3] = {{x0, first.Y(), first.Z()},
                                  {x0 + sliceLength, first.Y(), first.Z()},
                                  {x0 + sliceLength, second.Y(), second.Z()},
                                  {x0, second.Y(), second.Z()}};
    // Only the first four of the 20 places are used by a plate; the others stay 0.
    std::vector<long> numbers(20, 0);
    for (int corner = 0; corner < 4; ++corner) {
      numbers[static_cast<std::size_t>(corner)] = nodeNumber;
      CppCOM::DispCall putAll(L"PutAll");
      putAll.appendArg(nodeNumber)
          .appendArg(corners[corner][0])
          .appendArg(corners[corner][1])
          .appendArg(corners[corner][2])
          .appendArg(1)
          .appendArg(46)
          .appendArg(0)
          .appendArg(0)
          .appendArg(0)
          .appendArg(std::vector<long>(6, 0));
      // The call already holds its own copy of the number. Counting before the call means a node
      // that fails still uses up its number. Each plate takes four new ones, 1 to 4 and then 5 to
      // 8, even where plates touch; the merge in exportModel joins them.
      ++nodeNumber;
      callIgnoringResult(*node, std::move(putAll));
    }
    std::unique_ptr<DispObject> elem(application().getObject(L"feElem"));
    elem->putProperty(L"type", makeVariant(plateType));
    elem->putProperty(L"propID", makeVariant(propertyNumber));
    elem->putProperty(L"topology", makeVariant(quadTopology));
    elem->putProperty(L"Nodes", makeVariant(numbers));
    callIgnoringResult(*elem, CppCOM::DispCall(L"Put").appendArg(elementNumber));
    // Reached only when Put did not throw, so the number of a failed element is used again by the
    // next one.
    ++elementNumber;
  });
}

// The number of a model material, writing it the first time it is met.
long Filter_FEMAP::writtenMaterial(long& materialNumber, const SM_Tech_Material* material)
{
  // Number 0 stands for no material and uses up no number.
  if (material == nullptr)
    return 0;
  const auto found = myMaterialNumbers.find(material);
  if (found != myMaterialNumbers.end())
    return found->second;
  const long number = materialNumber++;
  // Recorded before the material is written, so a failed write is logged once and not tried again;
  // later users still get the same number.
  myMaterialNumbers.emplace(material, number);
  createMaterial(const_cast<long&>(number), *material);
  return number;
}

// Compares the set with itself at a tolerance of 0.0001. The last two arguments are addresses of
// locals that the server can fill, so both must live until the call returns.
long Filter_FEMAP::mergeCoincidentNodes(long setNumber)
{
  long merged = 0;
  VARIANT nodes;
  VariantInit(&nodes);
  CppCOM::DispCall check(L"feCheckCoincidentNode");
  check.appendArg(setNumber).appendArg(setNumber).appendArg(0.0001).appendArg(true).appendArg(false);
  check.args.push(makeVariant(&merged));
  check.args.push(makeVariant(&nodes));
  const long result = callForLong(application(), std::move(check));
  // Freed before expectOk, which may throw.
  VariantClear(&nodes);
  expectOk(result, "feCheckCoincidentNode");
  return merged;
}

bool Filter_FEMAP::exportModel(unsigned slices, double sliceLength)
{
  myFailed = false;
  // Numbering starts at 1 again in each run, so numbers kept from an earlier run would point at
  // the wrong materials.
  myMaterialNumbers.clear();
  try {
    DispObject& app = application();
    if (SM::SectionSet().empty())
      throw TextException("Invalid Section found");
    // Only the first section of the set is exported.
    SM_Tech_Section* section = *SM::SectionSet().begin();

    info("Building export section...");
    TWS_Section model(KVB_Rules::Section_Gross);
    TWS_SectionBuilder builder(&model, section, SM_GeomYZ::Pi / 8.0);
    model.Init_Section();
    const double x0 = section->getProperties().myLongLocation;
    long nodeNumber = 1;
    long elementNumber = 1;
    long propertyNumber = 1;
    long materialNumber = 1;

    info("Creating plates...");
    // Material, property and plate are written in this order because each refers to the number of
    // the one before. A material is shared between links, but each link with a strake gets its own
    // property, even when two links have the same thickness.
    for (TWS_Link& link : model.Get_LinkList()) {
      SM_Tech_Strake* strake = link.PtrStrake();
      if (strake == nullptr)
        continue;
      const long material = writtenMaterial(materialNumber, strake->material());
      const long property = propertyNumber++;
      createProperty(const_cast<long&>(property), strake->myt_Gross, material);
      createPlate(elementNumber, nodeNumber, link.Get_N1()->GetPoint(), link.Get_N2()->GetPoint(), x0, sliceLength,
                  property, material);
    }

    info("Creating beams...");
    // Stiffeners are found through the nodes that carry them. The counters carry on from the
    // plates, so numbers already given are not used again.
    for (TWS_Node& node : model.Get_NodeList())
      for (TWS_NodeProperties& lumped : node.GetNodePropListRef())
        if (SM_Tech_LongStiffener* stiffener = lumped.PtrLongStiffener()) {
          const long material = writtenMaterial(materialNumber, stiffener->material());
          createBeamProperty(propertyNumber, *stiffener, material);
          createBeam(elementNumber, nodeNumber, node.GetPoint(), x0, sliceLength, propertyNumber, material);
        }

    info("Merging nodes...");
    // Joins the separate nodes of neighbouring plates while there is only one slice, so the copies
    // start from a connected one.
    std::unique_ptr<DispObject> nodeSet(app.getObject(L"feSet"));
    callIgnoringResult(*nodeSet, CppCOM::DispCall(L"AddAll").appendArg(entityNodes));
    VARIANT id = nodeSet->getProperty(L"ID");
    const long nodeSetNumber = CppCOM::variantToLong(id);
    mergeCoincidentNodes(nodeSetNumber);

    info("Arraying created elements...");
    std::unique_ptr<DispObject> elementSet(app.getObject(L"feSet"));
    callIgnoringResult(*elementSet, CppCOM::DispCall(L"AddAll").appendArg(entityElements));
    VARIANT elementId = elementSet->getProperty(L"ID");
    const long elementSetNumber = CppCOM::variantToLong(elementId);
    // The slice already built counts as the first, so the loop starts at 1: 3 slices of length 2.5
    // need copies at 2.5 and 5.0, and 0 or 1 slices need none. Offsets are measured from the
    // original, and the element set was filled before any copy was made.
    for (unsigned i = 1; i < slices; ++i) {
      const std::vector<double> offset = {i * sliceLength, 0.0, 0.0};
      CppCOM::DispCall copy(L"feGenerateCopy");
      copy.appendArg(entityElements).appendArg(elementSetNumber).appendArg(offset).appendArg(0).appendArg(false);
      expectOk(callForLong(app, std::move(copy)), "feGenerateCopy");
    }

    info("Merging nodes...");
    // Neighbouring slices meet at the same x, where each has its own nodes. The set is emptied and
    // filled again under the same number so that it takes in the nodes of the copies; with the old
    // content the slices would stay unconnected.
    callIgnoringResult(*nodeSet, CppCOM::DispCall(L"Clear"));
    callIgnoringResult(*nodeSet, CppCOM::DispCall(L"AddAll").appendArg(entityNodes));
    mergeCoincidentNodes(nodeSetNumber);

    info("Rescaling and redrawing view...");
    std::unique_ptr<DispObject> view(app.getObject(L"feView"));
    // View 1 is loaded, turned and scaled, then stored with Put before it is regenerated; without
    // Put the changes would not reach the model's view.
    callIgnoringResult(*view, CppCOM::DispCall(L"Get").appendArg(1));
    CppCOM::DispCall tilt(L"Rotate");
    for (double value : {0.0, 0.0, 0.0, 1.0, 0.0, 0.0, -60.0})
      tilt.appendArg(value);
    callIgnoringResult(*view, std::move(tilt));
    CppCOM::DispCall turn(L"Rotate");
    for (double value : {0.0, 0.0, 0.0, 0.0, 0.0, 1.0, -54.735})
      turn.appendArg(value);
    callIgnoringResult(*view, std::move(turn));
    callIgnoringResult(*view, CppCOM::DispCall(L"AutoscaleAll").appendArg(true));
    callIgnoringResult(*view, CppCOM::DispCall(L"Put").appendArg(1));
    callIgnoringResult(app, CppCOM::DispCall(L"feViewRegenerate").appendArg(1));
  } catch (const Error& error) {
    logError(error.text());
  }
  // Errors logged by the guarded helpers count too, so the result can be false although every step
  // was reached.
  return !myFailed;
}
