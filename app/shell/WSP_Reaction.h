#pragma once
// One row of a listener's table of the commands it reacts to: the decoded
// command (a toolbar button, WSP_ToolbarButton, or a menu entry by its object
// name) and what the listener does with it. A listener keeps one static
// array of rows per kind of command, so that reacting to another command is
// one more row.
#include <cstddef>

template <class Key, class Handler>
struct WSP_Reaction
{
  Key key;
  Handler handler;

  // The handler of the table's row for the command; null when the table has
  // no row for it.
  template <std::size_t N, class Command>
  static const Handler* find(const WSP_Reaction (&table)[N], const Command& command)
  {
    for (const WSP_Reaction& row : table)
      if (row.key == command)
        return &row.handler;
    return nullptr;
  }
};
