#pragma once

namespace kestrano {

// Makes the window readable through the platform's accessibility bridge
// (AT-SPI on Linux), as a screen reader expects it:
// - an input combo box is named by what it is and has its text as its value
//   (Qt on Linux names an editable combo box by its text); its text box
//   alone claims the focus;
// - a caption has its text as a readable text; a computed figure is named by
//   its caption; a hyperlink label is a link with an action that opens it;
// - an output box is a read-only, disabled text field;
// - the grid exposes all ten cells, the corner included, and its current
//   cell claims the focus only while the grid has it;
// - the error box is an alert, marked modal.
// Installing twice changes nothing.
void installAccessibleInterfaces();

} // namespace kestrano
