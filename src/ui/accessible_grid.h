#pragma once

class QAccessibleInterface;

namespace kestrano {

class StringGrid;

// The grid as a screen reader reads it: a table of 2 rows by 5 columns
// addressed as the calculation addresses its cells, row 0 and column 0 the
// headers, (0, 0) the corner ("Zóna"). A radius cell is selectable and
// claims the focus only while it is the current cell of the focused grid.
QAccessibleInterface* makeAccessibleGrid(StringGrid* grid);

} // namespace kestrano
