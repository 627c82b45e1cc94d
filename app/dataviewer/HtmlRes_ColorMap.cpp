/*
 * Fills the legend page from a template string in which myTitle, myValueName and myColorRow mark
 * the places of the texts. The bands gathered earlier through addColorRow go in one by one, each
 * built from a small row template of its own. The composer edits the string it is given, so
 * returning page returns the filled text.
 */
#include "HtmlRes_ColorMap.h"

#include "HtmlMan_Composer.h"
#include "HtmlRes_Frame.h"

void HtmlRes_ColorMap::addColorRow(const QString& color, const QString& legend)
{
  if (!legend.isEmpty())
    myRows.emplace_back(color, legend);
}

QString HtmlRes_ColorMap::__summary(const std::string& uri) const
{
  return HtmlRes::guarded(uri, [&] {
    QString page = "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\">\n<HTML>\n<HEAD></HEAD>\n"
                   "<BODY LANG=\"en-US\">\n"
                   "<P STYLE=\"margin-bottom: 0in\"><FONT COLOR=\"#198a8a\"><FONT FACE=\"Tahoma, sans-serif\"><FONT SIZE=6>"
                   "Color Map for myTitle</FONT></FONT></FONT></P>\n<P><BR></P>\n"
                   "<TABLE BORDER=1 BORDERCOLOR=\"#000000\" CELLPADDING=0 CELLSPACING=0>\n"
                   "<THEAD><TR><TH BGCOLOR=\"#cccccc\"><FONT FACE=\"Tahoma, sans-serif\"><FONT SIZE=3>Color</FONT></FONT></TH>"
                   "<TH BGCOLOR=\"#cccccc\"><FONT FACE=\"Tahoma, sans-serif\"><FONT SIZE=3>myValueName</FONT></FONT></TH></TR></THEAD>\n"
                   "<TBODY>\nmyColorRow</TBODY>\n</TABLE>\n</BODY>\n</HTML>\n";
    HtmlMan_Composer composer(page, false);
    composer.setValue("myTitle", myTitle.toHtmlEscaped());
    composer.setValue("myValueName", myValueName.toHtmlEscaped());
    // Each pass replaces the mark with a finished row followed by the mark again, so bands keep
    // their order: after two bands the body reads row 1, row 2, myColorRow.
    for (const auto& [color, legend] : myRows) {
      QString row = "<TR><TD BGCOLOR=\"myColor\">&nbsp;</TD><TD BGCOLOR=\"#e6e6e6\"><FONT FACE=\"Tahoma, sans-serif\">"
                    "<FONT SIZE=3>myLegend</FONT></FONT></TD></TR>\n";
      HtmlMan_Composer rowComposer(row, false);
      rowComposer.setValue("myColor", color.toHtmlEscaped());
      rowComposer.setValue("myLegend", legend.toHtmlEscaped());
      composer.setValue("myColorRow", row + "myColorRow");
    }
    // Removes the mark left behind the last row; without bands the table body ends up empty.
    composer.setValue("myColorRow", "");
    return page;
  });
}

QString HtmlRes_ColorMap::__url(const std::string& uri) const
{
  return HtmlRes::notYetImplemented(uri);
}
