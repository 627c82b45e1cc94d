#include "PreProcessorServer.h"

#include "DispServer.h"
#include "SafeFile.h"

namespace {
constexpr long feOk = -1;
const CLSID preProcessorClass{0xA01DD4C4, 0xA8F0, 0x11D4, {0x9F, 0xAC, 0x00, 0x10, 0x5A, 0x0A, 0x86, 0xC2}};

struct Session
{
  std::shared_ptr<PreProcessorModel> model = std::make_shared<PreProcessorModel>();
  std::string path;
  bool visible = false;
  long nextSet = 1;
};

std::string& installedPath()
{
  static std::string path;
  return path;
}

std::shared_ptr<PreProcessorModel>& keptModel()
{
  static std::shared_ptr<PreProcessorModel> model;
  return model;
}

// An object with a table of members over the session's model.
class SessionObject : public DispServer
{
public:
  explicit SessionObject(std::shared_ptr<Session> session) : mySession(std::move(session)) {}

protected:
  PreProcessorModel& model() const { return *mySession->model; }
  std::shared_ptr<Session> mySession;
};

class MaterialObject : public SessionObject
{
public:
  using SessionObject::SessionObject;

protected:
  const std::vector<std::wstring>& memberNames() const override
  {
    static const std::vector<std::wstring> names = {L"Ex", L"Density", L"Nuxy", L"Put"};
    return names;
  }
  void call(std::size_t member, Call& c) override
  {
    double* fields[] = {&myMaterial.youngsModulus, &myMaterial.density, &myMaterial.poisson};
    if (member < 3) {
      if (c.isPut()) {
        c.expect(0);
        *fields[member] = valueOf(c);
      } else {
        c.returnDouble(*fields[member]);
      }
      return;
    }
    c.expect(1);
    model().materials[c.asLong(0)] = myMaterial;
    c.returnLong(feOk);
  }

private:
  static double valueOf(Call& c)
  {
    const VARIANT& v = c.newValue();
    if (v.vt == VT_R8)
      return v.dblVal;
    if (v.vt == VT_I4)
      return static_cast<double>(v.lVal);
    if (v.vt == VT_INT)
      return v.intVal;
    throw Fault{DISP_E_TYPEMISMATCH, L"", 0};
  }
  PreProcessorModel::Material myMaterial;
};

long integerValue(const VARIANT& v)
{
  if (v.vt == VT_I4)
    return v.lVal;
  if (v.vt == VT_INT)
    return v.intVal;
  throw DispServer::Fault{DISP_E_TYPEMISMATCH, L"", 0};
}

class PropertyObject : public SessionObject
{
public:
  using SessionObject::SessionObject;

protected:
  const std::vector<std::wstring>& memberNames() const override
  {
    static const std::vector<std::wstring> names = {L"matlID", L"type", L"pval", L"Put"};
    return names;
  }
  void call(std::size_t member, Call& c) override
  {
    switch (member) {
    case 0:
      myProperty.material = integerValue(c.newValue());
      return;
    case 1:
      myProperty.type = static_cast<int>(integerValue(c.newValue()));
      return;
    case 2: {
      // pval(index) = value: the index comes as the argument.
      c.expect(1);
      const long index = c.asLong(0);
      if (index < 0 || index >= static_cast<long>(myProperty.values.size()))
        throw Fault{DISP_E_BADINDEX, L"", 0};
      const VARIANT& v = c.newValue();
      if (v.vt != VT_R8)
        throw Fault{DISP_E_TYPEMISMATCH, L"", 0};
      myProperty.values[static_cast<std::size_t>(index)] = v.dblVal;
      return;
    }
    default:
      c.expect(1);
      model().properties[c.asLong(0)] = myProperty;
      c.returnLong(feOk);
    }
  }

private:
  PreProcessorModel::Property myProperty;
};

class NodeObject : public SessionObject
{
public:
  using SessionObject::SessionObject;

protected:
  const std::vector<std::wstring>& memberNames() const override
  {
    static const std::vector<std::wstring> names = {L"PutAll"};
    return names;
  }
  void call(std::size_t, Call& c) override
  {
    c.expect(10);
    if (c.asLongArray(9).size() != 6)
      throw Fault{DISP_E_TYPEMISMATCH, L"", 0};
    model().nodes[c.asLong(0)] = PreProcessorModel::Node{c.asDouble(1), c.asDouble(2), c.asDouble(3)};
    c.returnLong(feOk);
  }
};

class ElementObject : public SessionObject
{
public:
  using SessionObject::SessionObject;

protected:
  const std::vector<std::wstring>& memberNames() const override
  {
    static const std::vector<std::wstring> names = {L"type", L"propID", L"topology", L"Nodes", L"Put"};
    return names;
  }
  void call(std::size_t member, Call& c) override
  {
    switch (member) {
    case 0:
      myElement.type = static_cast<int>(integerValue(c.newValue()));
      return;
    case 1:
      myElement.property = integerValue(c.newValue());
      return;
    case 2:
      myElement.topology = static_cast<int>(integerValue(c.newValue()));
      return;
    case 3: {
      const VARIANT& v = c.newValue();
      if (v.vt != (VT_ARRAY | VT_I4) || v.parray == nullptr || v.parray->longs.size() < 4)
        throw Fault{DISP_E_TYPEMISMATCH, L"", 0};
      for (std::size_t i = 0; i < 4; ++i)
        myElement.nodes[i] = v.parray->longs[i];
      return;
    }
    default:
      c.expect(1);
      for (long node : myElement.nodes)
        if (model().nodes.count(node) == 0)
          raise(L"Element " + std::to_wstring(c.asLong(0)) + L" refers to node " + std::to_wstring(node) +
                L", which does not exist");
      model().elements[c.asLong(0)] = myElement;
      c.returnLong(feOk);
    }
  }

private:
  PreProcessorModel::Element myElement;
};

class SetObject : public SessionObject
{
public:
  SetObject(std::shared_ptr<Session> session) : SessionObject(std::move(session)), myId(mySession->nextSet++)
  {
    model().sets[myId];
  }

protected:
  const std::vector<std::wstring>& memberNames() const override
  {
    static const std::vector<std::wstring> names = {L"AddAll", L"ID", L"Clear"};
    return names;
  }
  void call(std::size_t member, Call& c) override
  {
    PreProcessorModel::EntitySet& set = model().sets[myId];
    if (member == 1) {
      c.returnLong(myId);
      return;
    }
    if (member == 2) {
      c.expect(0);
      set.ids.clear();
      c.returnLong(feOk);
      return;
    }
    c.expect(1);
    const long entity = c.asLong(0);
    if (entity == static_cast<long>(PreProcessorModel::Entity::Node)) {
      set.entity = PreProcessorModel::Entity::Node;
      for (const auto& [id, node] : model().nodes)
        set.ids.insert(id);
    } else if (entity == static_cast<long>(PreProcessorModel::Entity::Element)) {
      set.entity = PreProcessorModel::Entity::Element;
      for (const auto& [id, element] : model().elements)
        set.ids.insert(id);
    } else {
      throw Fault{E_INVALIDARG, L"", 0};
    }
    c.returnLong(feOk);
  }

private:
  long myId;
};

// The view only turns and rescales what the user sees; the model is not
// touched.
class ViewObject : public SessionObject
{
public:
  using SessionObject::SessionObject;

protected:
  const std::vector<std::wstring>& memberNames() const override
  {
    static const std::vector<std::wstring> names = {L"Get", L"Rotate", L"AutoscaleAll", L"Put"};
    return names;
  }
  void call(std::size_t member, Call& c) override
  {
    c.expect(member == 1 ? 7 : 1);
    for (std::size_t i = 0; i < c.count(); ++i)
      c.asDouble(i);
    c.returnLong(feOk);
  }
};

class ApplicationObject : public SessionObject
{
public:
  using SessionObject::SessionObject;

protected:
  const std::vector<std::wstring>& memberNames() const override
  {
    static const std::vector<std::wstring> names = {L"feAppVisible", L"feMatl",   L"feProp",
                                                    L"feNode",       L"feElem",   L"feSet",
                                                    L"feView",       L"feCheckCoincidentNode",
                                                    L"feGenerateCopy", L"feViewRegenerate"};
    return names;
  }
  void call(std::size_t member, Call& c) override
  {
    switch (member) {
    case 0:
      c.expect(1);
      mySession->visible = c.asBool(0);
      c.returnLong(feOk);
      return;
    case 1:
      return c.returnObject(new MaterialObject(mySession));
    case 2:
      return c.returnObject(new PropertyObject(mySession));
    case 3:
      return c.returnObject(new NodeObject(mySession));
    case 4:
      return c.returnObject(new ElementObject(mySession));
    case 5:
      return c.returnObject(new SetObject(mySession));
    case 6:
      return c.returnObject(new ViewObject(mySession));
    case 7:
      return checkCoincidentNodes(c);
    case 8:
      return generateCopy(c);
    default:
      c.expect(1);
      writeModel();
      c.returnLong(feOk);
    }
  }

private:
  void checkCoincidentNodes(Call& c)
  {
    c.expect(7);
    const long set = c.asLong(0);
    if (c.asLong(1) != set || model().sets.count(set) == 0) {
      c.returnLong(0);
      return;
    }
    const long merged = model().mergeCoincidentNodes(set, c.asDouble(2));
    const VARIANT& count = c.arg(5);
    if (count.vt == (VT_BYREF | VT_I4) && count.plVal != nullptr)
      *count.plVal = merged;
    c.returnLong(feOk);
  }

  void generateCopy(Call& c)
  {
    c.expect(5);
    const std::vector<double> offset = c.asDoubleArray(2);
    if (c.asLong(0) != static_cast<long>(PreProcessorModel::Entity::Element) || offset.size() != 3) {
      c.returnLong(0);
      return;
    }
    const bool copied = model().copyElements(c.asLong(1), {offset[0], offset[1], offset[2]});
    c.returnLong(copied ? feOk : 0);
  }

  void writeModel()
  {
    keptModel() = mySession->model;
    if (mySession->path.empty())
      return;
    if (!SafeFile::replaceContents(mySession->path, model().bulkData()))
      raise(L"Cannot write the model to " + std::wstring(mySession->path.begin(), mySession->path.end()));
  }
};
} // namespace

void PreProcessorServer::install(const std::string& bulkDataPath)
{
  installedPath() = bulkDataPath;
  ComClasses::add(L"femap.model", preProcessorClass, [] {
    auto session = std::make_shared<Session>();
    session->path = installedPath();
    keptModel() = session->model;
    return static_cast<IUnknown*>(static_cast<IDispatch*>(new ApplicationObject(session)));
  });
}

void PreProcessorServer::uninstall()
{
  ComClasses::remove(preProcessorClass);
}

std::shared_ptr<const PreProcessorModel> PreProcessorServer::lastModel()
{
  return keptModel();
}
