#pragma once

namespace lumora::power {

// Asks logind to shut the computer down now; false when it refused or could
// not be reached.
bool requestPowerOff();

}  // namespace lumora::power
