#pragma once

namespace lumora {

class PrinterSetup;

// Qt's print dialog on `printer`, with its paper, orientation and scaling
// controls; true when the operator chose to print. It needs a widget
// application: without one nothing is shown, a line is logged and the answer
// is false.
bool runPrintSetupDialog(PrinterSetup& printer);

}  // namespace lumora
