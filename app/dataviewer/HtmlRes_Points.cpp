/*
 * Renders the data and summary pages and the tips of nodes and weld joints. Both kinds share the
 * page and tip templates, which take the object type as parameter; the page templates also take a
 * function that writes the object's rows. A request passes from the resource's method to a
 * template, which finds the object from the uri and hands its rows to the common page frame. Tips
 * extend the base class's tip with a value read from the current section's net results.
 */
#include "HtmlRes_Points.h"

#include "HtmlMan_Composer.h"
#include "HtmlRes_Frame.h"
#include "SM_Tech_Node.h"
#include "SM_Tech_Panel.h"
#include "SM_Tech_Section.h"
#include "SM_Tech_SectionResults.h"
#include "SM_Tech_WeldJoint.h"

namespace {
// Compared with the view number that viewTip hands to the callback in pointTip, so it has to agree
// with the sketch's own numbering.
constexpr unsigned smy_omegaNView = 44;

const char* const smy_node = "Node&nbsp; myId";
const char* const smy_joint = "Welding Joint&nbsp; myId";

QString positionRow(const SM_Tech_Tie& tie)
{
  return HtmlRes::dataRow("Position (Y;Z)", "[m;m]", HtmlRes::point(tie.point()));
}

QString nodeRows(const SM_Tech_Node& node)
{
  QString panel = "myPanelId";
  // The composer rewrites `panel` in place, so the link must be set before the text is put into
  // the row. The node must have a panel, as the pointer is not tested.
  HtmlMan_Composer(panel, false).setAnchor("myPanelId", *node.panel());
  return HtmlRes::dataRow("Panel", "", panel) + positionRow(node.tie()) +
         HtmlRes::dataRow("Is Knuckle", "", node.isKnuckle() ? "YES" : "NO");
}

// Keeps the signature of nodeRows, since both are passed to the templates below as a pointer to a
// rows function.
QString jointRows(const SM_Tech_WeldJoint& joint)
{
  return positionRow(joint.tie());
}

template <class T> QString dataPage(const std::string& uri, const char* title, QString (*rows)(const T&))
{
  return HtmlRes::guarded(uri, [&] {
    // The lookup runs inside the guarded callback, not before it, so that guarded also covers a
    // uri that leads to no such object.
    const T& object = HtmlRes::resolve<T>(uri);
    return HtmlRes::objectPage(title, ActMan_Uri::toFragmentData(), object.Id(),
                               [&] { return HtmlRes::heading("Main Dimensions and Features") + HtmlRes::dataTable(rows(object)); });
  });
}

template <class T> QString summaryPage(const std::string& uri, const char* title, QString (*rows)(const T&))
{
  return HtmlRes::guarded(uri, [&] {
    const T& object = HtmlRes::resolve<T>(uri);
    return HtmlRes::objectSummary(title, false, object.Id(), [&] { return HtmlRes::dataTable(rows(object)); });
  });
}

// The base tip, and ω_N at the point in the sketch's ω_N view.
template <class T> QString pointTip(const HtmlMan_Resource& resource, const std::string& uri)
{
  // The qualified call bypasses virtual dispatch. A plain __tip would come back to the override
  // that called this template and recurse without end.
  return HtmlRes::viewTip(uri, resource.HtmlMan_Resource::__tip(uri), [&](unsigned view) {
    // The cast gives null for an object of another type, and the test below then adds an empty
    // text instead of touching the tie.
    const T* object = dynamic_cast<const T*>(ActMan_Uri::techObject(ActMan_Uri::path(uri), 0));
    return object != nullptr && view == smy_omegaNView ? HtmlRes_omegaN(object->tie().point()) : QString();
  });
}
} // namespace

QString HtmlRes_omegaN(const SM_GeomYZ_Point& point)
{
  const SM_Tech_SectionGeomResults& net = HtmlRes::currentSection().results()->myGeomNet;
  // Looks for the point itself as key, with no interpolation, so a point between two stored ones
  // counts as not available.
  const auto found = net.myOmega_N_map.find(point);
  return found == net.myOmega_N_map.end() ? QString("not available") : HtmlRes::number(found->second, 2);
}

// ---- node -------------------------------------------------------------------

QString HtmlRes_Node::__default(const std::string& uri) const
{
  return HtmlRes::guarded(uri, [&] {
    // The result is dropped: the call only makes sure that the uri leads to a node before __data
    // looks it up again.
    HtmlRes::resolve<SM_Tech_Node>(uri);
    return __data(uri);
  });
}
QString HtmlRes_Node::__data(const std::string& uri) const
{
  return dataPage<SM_Tech_Node>(uri, smy_node, &nodeRows);
}
QString HtmlRes_Node::__summary(const std::string& uri) const
{
  return summaryPage<SM_Tech_Node>(uri, smy_node, &nodeRows);
}
QString HtmlRes_Node::__tip(const std::string& uri) const
{
  return pointTip<SM_Tech_Node>(*this, uri);
}
QString HtmlRes_Node::__iacsReport(const std::string& uri) const
{
  return HtmlRes::notYetImplemented(uri);
}
QString HtmlRes_Node::__compactReport(const std::string& uri) const
{
  return HtmlRes::notYetImplemented(uri);
}
QString HtmlRes_Node::__url(const std::string& uri) const
{
  return HtmlRes::notYetImplemented(uri);
}

// ---- weld joint -------------------------------------------------------------

QString HtmlRes_WeldJoint::__default(const std::string& uri) const
{
  return HtmlRes::guarded(uri, [&] {
    HtmlRes::resolve<SM_Tech_WeldJoint>(uri);
    return __data(uri);
  });
}
QString HtmlRes_WeldJoint::__data(const std::string& uri) const
{
  return dataPage<SM_Tech_WeldJoint>(uri, smy_joint, &jointRows);
}
QString HtmlRes_WeldJoint::__summary(const std::string& uri) const
{
  return summaryPage<SM_Tech_WeldJoint>(uri, smy_joint, &jointRows);
}
QString HtmlRes_WeldJoint::__tip(const std::string& uri) const
{
  return pointTip<SM_Tech_WeldJoint>(*this, uri);
}
QString HtmlRes_WeldJoint::__iacsReport(const std::string& uri) const
{
  return HtmlRes::notYetImplemented(uri);
}
QString HtmlRes_WeldJoint::__compactReport(const std::string& uri) const
{
  return HtmlRes::notYetImplemented(uri);
}
QString HtmlRes_WeldJoint::__url(const std::string& uri) const
{
  return HtmlRes::notYetImplemented(uri);
}
