#pragma once
// The legend of the colour map shown last: its title, the name of the mapped
// quantity and its rows (colour "#rrggbb" and text). Each colour view
// replaces it when it is painted; the summary pane's legend page reads it
// through current(). One per program, in the user-interface thread.

#include <QList>
#include <QString>

class SK2D_ColorMapLegend
{
public:
  struct Row
  {
    QString colour; // as QColor::name writes it
    QString text;
  };

  // The legend last shown; empty (no title, no rows) before the first.
  static const SK2D_ColorMapLegend& current();
  // Drops the legend shown (a colour view is replaced).
  static void clear();
  // A new legend with its title and value name, and no rows.
  static SK2D_ColorMapLegend& replace(const QString& title, const QString& valueName);

  const QString& title() const { return myTitle; }
  const QString& valueName() const { return myValueName; }
  const QList<Row>& rows() const { return myRows; }
  // Appends a row; a row without text is left out.
  void addColorRow(const QString& colour, const QString& text);
  bool isEmpty() const { return myTitle.isEmpty() && myValueName.isEmpty() && myRows.isEmpty(); }

private:
  static SK2D_ColorMapLegend& shown();

  QString myTitle;
  QString myValueName;
  QList<Row> myRows;
};
