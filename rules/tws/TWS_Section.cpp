#include "TWS_Section.h"

#include "ML_Tracklog.h"
#include "SM_GeomYZ.h"
#include "SM_TechUtil.h"
#include "SafeFile.h"
#include "TextException.h"

#include <algorithm>
#include <locale>
#include <map>
#include <sstream>
#include <vector>

TWS_Section::TWS_Section(KVB_Rules::sectioncorrosionType corrosion) : myCorrosion(corrosion)
{
  clearComputed();
}

TWS_Section::TWS_Section(const TWS_Section& other) : myNodes(other.myNodes), myLinks(other.myLinks), myCorrosion(other.myCorrosion)
{
  clearComputed();
  bindElements();
}

TWS_Section& TWS_Section::operator=(const TWS_Section& other)
{
  if (this != &other) {
    myNodes = other.myNodes;
    myLinks = other.myLinks;
    myCorrosion = other.myCorrosion;
    clearComputed();
    bindElements();
  }
  return *this;
}

void TWS_Section::bindElements()
{
  // The copied elements would otherwise point into the source section.
  for (TWS_Node& node : myNodes)
    node.Set_TWS_Section_Ptr(this);
  for (TWS_Link& link : myLinks)
    link.Set_TWS_Section_Ptr(this);
}

void TWS_Section::clearComputed()
{
  myE_max = 0.0;
  myZ_min = myY_min = SM_GeomYZ::Inf;
  myZ_max = myY_max = -SM_GeomYZ::Inf;
  for (Cache* c :
       {&myArea, &myY_g, &myZ_g, &myI_y, &myI_z, &myI_yz, &myAlpha, &myI1, &myI2, &myEta_min, &myEta_max, &myCsi_min, &myCsi_max})
    c->fill(0.0);
  myInitialised = false;
  myE_eta = myE_csi = myY_sc = myZ_sc = myJ_t = myA_sh_eta = myA_sh_csi = myI_w = 0.0;
  myK = VecMat::SparseMatrix();
  myM = VecMat::SparseMatrix();
  myC = VecMat::SparseMatrix();
  for (VecMat::Vector<double>* v : {&myV_A, &myV_b, &myV_t, &myEta, &myCsi, &myPhi_eta, &myPhi_csi, &myOmega})
    v->reference(VecMat::Vector<double>());
  myActive.reference(VecMat::Vector<long>());
}

void TWS_Section::Reset_Results()
{
  clearComputed();
}

void TWS_Section::requireInitialised() const
{
  if (!myInitialised)
    throw TextException("TWS_Section not initialized");
}

TWS_Node* TWS_Section::Get_NodePtr(long ID)
{
  for (TWS_Node& node : myNodes)
    if (node.GetID() == ID)
      return &node;
  throw TextException("NULL pointer found in TWS_Section::Get_NodePtr");
}

// ---- Initialisation ----

void TWS_Section::Init_Section()
{
  if (myInitialised)
    return;
  _Check_IDs();
  _Renumber_Node_IDs();
  _Init_Links();
  myInitialised = true;
}

void TWS_Section::_Check_IDs()
{
  std::vector<long> ids;
  for (const TWS_Node& node : myNodes)
    ids.push_back(node.GetID());
  std::sort(ids.begin(), ids.end());
  if (std::adjacent_find(ids.begin(), ids.end()) != ids.end())
    throw TextException("Repetition in Node ID lists");

  std::map<std::pair<long, long>, int> pairs;
  for (TWS_Link& link : myLinks) {
    const long n1 = link.Get_N1_ID(), n2 = link.Get_N2_ID();
    if (!std::binary_search(ids.begin(), ids.end(), n1) || !std::binary_search(ids.begin(), ids.end(), n2))
      throw TextException("Referenced ID not found.");
    if (n1 == n2) {
      const SM_GeomYZ_Point& p1 = link.Get_N1()->GetPointRef();
      const SM_GeomYZ_Point& p2 = link.Get_N2()->GetPointRef();
      throw TextException(SM_TechUtil::formatText("The two Nodes of Link are the same: N%lu(%lf;%lf) and N%lu(%lf;%lf).", (unsigned long)n1,
                                                  p1.Y(), p1.Z(), (unsigned long)n2, p2.Y(), p2.Z()));
    }
    ++pairs[{n1, n2}];
  }

  // Duplicated links stay; the user is told.
  const auto warn = [](const std::string& text) { ML_Tracklog::GetInstance()->AppendWarning(text.c_str(), false); };
  // The nodes are looked up only for a message: a lookup walks the list.
  for (TWS_Link& link : myLinks) {
    const long n1 = link.Get_N1_ID(), n2 = link.Get_N2_ID();
    const bool forward = pairs[{n1, n2}] != 1, backward = pairs.count({n2, n1}) != 0;
    if (!forward && !backward)
      continue;
    const SM_GeomYZ_Point& p1 = link.Get_N1()->GetPointRef();
    const SM_GeomYZ_Point& p2 = link.Get_N2()->GetPointRef();
    if (forward)
      warn(SM_TechUtil::formatText("Link duplicated (fwd : %d (%lf,%lf)--> %d (%lf,%lf))", int(n1), p1.Y(), p1.Z(), int(n2), p2.Y(),
                                   p2.Z()));
    if (backward)
      warn(SM_TechUtil::formatText("Link duplicated (bwd : %d (%lf,%lf)--> %d (%lf,%lf))", int(n2), p2.Y(), p2.Z(), int(n1), p1.Y(),
                                   p1.Z()));
  }
}

void TWS_Section::_Renumber_Node_IDs()
{
  // One mapping from former to new IDs, so that each link end changes once.
  std::map<long, long> newId;
  long k = 0;
  for (TWS_Node& node : myNodes) {
    newId[node.GetID()] = k;
    node.GetIDRef() = std::int32_t(k++);
  }
  for (TWS_Link& link : myLinks) {
    link.Get_N1_IDRef() = std::int32_t(newId.at(link.Get_N1_ID()));
    link.Get_N2_IDRef() = std::int32_t(newId.at(link.Get_N2_ID()));
  }
}

void TWS_Section::_Init_Links()
{
  // Renumbered, each node's ID is its place in the list: the links are
  // bound through a table rather than a walk of the list for each end.
  std::vector<TWS_Node*> byId;
  byId.reserve(myNodes.size());
  for (TWS_Node& node : myNodes)
    byId.push_back(&node);
  const auto at = [&byId](long id) {
    if (id < 0 || std::size_t(id) >= byId.size())
      throw TextException("NULL pointer found in TWS_Section::Get_NodePtr");
    return byId[std::size_t(id)];
  };
  for (TWS_Link& link : myLinks)
    link.Bind(at(link.Get_N1_ID()), at(link.Get_N2_ID()));
}

// ---- Text dump ----

std::ostream& operator<<(std::ostream& out, const TWS_Section& section)
{
  out << "\n"
      << "V_eta = " << std::endl;
  if (section.myPhi_eta.size() > 0)
    out << section.myPhi_eta;
  out << "\n\n"
      << "V_csi = " << std::endl;
  if (section.myPhi_csi.size() > 0)
    out << section.myPhi_csi;
  return out;
}

void TWS_Section::Dump(const char* fileName) const
{
  if (fileName == nullptr)
    return;
  std::ostringstream text;
  text.imbue(std::locale::classic());
  text << *this;
  // Lines end in CR LF, as in every text file the suite writes.
  std::string contents;
  for (char c : text.str()) {
    if (c == '\n')
      contents += '\r';
    contents += c;
  }
  // A diagnostic aid: a file that cannot be written is left as it was.
  SafeFile::replaceContents(fileName, contents);
}
