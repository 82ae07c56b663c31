#pragma once

class QAccessibleInterface;

namespace kestrano {

class StringGrid;

// The grid as a screen reader reads it: a table of one row of four radii,
// each with its column header (the zone number) and its row header
// ("Poloměr"). Its ten children are the grid's cells row by row, the corner
// ("Zóna") and the headers included, but rows, columns and cellAt() count
// the radii alone; outside them cellAt() gives an invalid cell that spans
// nothing, never a null one. A radius cell is selectable and claims the
// focus only while it is the current cell of the focused grid.
QAccessibleInterface* makeAccessibleGrid(StringGrid* grid);

} // namespace kestrano
