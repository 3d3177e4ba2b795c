#pragma once

class QPrinter;

namespace lumora {

// Qt's print dialog on `printer`, with its paper, orientation and scaling
// controls; true when the operator chose to print. It needs a widget
// application: without one nothing is shown, a line is logged and the answer
// is false.
bool runPrintSetupDialog(QPrinter& printer);

}  // namespace lumora
