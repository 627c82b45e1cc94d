#pragma once
// The seven list pages of the current section: panels, compartments,
// strakes, longitudinal and transverse stiffeners, elementary plate panels
// and nodes, one row per object linking to its page. The five lists of
// objects that belong to panels group their rows panel by panel and are
// narrowed to one panel by a second path segment holding its id.
#include "HtmlMan_Resource.h"

#include <QString>
#include <QStringList>

class SM_Tech_Panel;
class SM_Tech_Section;

// What the seven lists share: the frame of the page, the panel filter, the
// page header and the unimplemented operations.
class HtmlRes_ListPage : public HtmlMan_Resource
{
public:
  QString __default(const std::string& uri) const override;
  QString __data(const std::string& uri) const override;
  QString __results(const std::string& uri) const override { return __data(uri); }
  QString __summary(const std::string& uri) const override;
  QString __tip(const std::string&) const override { return QString(); }
  QString __iacsReport(const std::string& uri) const override;
  QString __compactReport(const std::string& uri) const override;
  QString __url(const std::string& uri) const override;

protected:
  struct Layout
  {
    const char* title;    // with "mySectionId" and "mySectionName"
    const char* listName; // "myPanelListData"
    const char* rowName;  // "myPanelListRow"
    QString headerCells;  // the column titles
    bool panelGrouped;
  };
  HtmlRes_ListPage(const std::string& name, const Layout& layout) : HtmlMan_Resource(name), myLayout(layout) {}

  // The filled rows of the whole section (flat lists), or of one panel.
  virtual QString sectionRows(const SM_Tech_Section& section) const;
  virtual QString panelRows(const SM_Tech_Panel& panel) const;

  // The row placeholder followed by itself, after a filled row.
  static QString cells(const QStringList& cells, const QList<int>& widths);

private:
  QString table(const SM_Tech_Section& section, unsigned long filter) const;

  Layout myLayout;
};

#define VH_LIST_PAGE(Class)                                                                                                                \
  class Class : public HtmlRes_ListPage                                                                                                    \
  {                                                                                                                                        \
  public:                                                                                                                                  \
    explicit Class(const std::string& name);                                                                                               \
                                                                                                                                           \
  protected:                                                                                                                               \
    QString sectionRows(const SM_Tech_Section& section) const override;                                                                    \
    QString panelRows(const SM_Tech_Panel& panel) const override;                                                                          \
  };

VH_LIST_PAGE(HtmlRes_PanelList)
VH_LIST_PAGE(HtmlRes_CompartmentList)
VH_LIST_PAGE(HtmlRes_StrakeList)
VH_LIST_PAGE(HtmlRes_LongStiffList)
VH_LIST_PAGE(HtmlRes_TransvStiffList)
VH_LIST_PAGE(HtmlRes_EppList)
VH_LIST_PAGE(HtmlRes_NodeList)

#undef VH_LIST_PAGE
