#pragma once

#include "core/JsonCoding.h"
#include "core/Localization.h"

namespace lumora {

// On-screen label of an enumeration whose raw value is its French label: the
// raw value looked up in the translation catalogue of the interface language.
template <TextEnum E>
QString displayName(E value) {
  return localized(rawValue(value));
}

}  // namespace lumora
