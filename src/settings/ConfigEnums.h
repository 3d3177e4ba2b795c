/*
 * Declares the choices an event's configuration can hold and, for each enumeration, an EnumTable
 * specialisation pairing every enumerator with its raw text. The label functions at the end serve
 * display only: TemplateLayoutMode::grid has the raw text "grid" but the label source "Grille".
 */
#pragma once

// The small enumerations of an event's configuration, stored by raw value.

#include "core/JsonCoding.h"

namespace lumora {

enum class PauseMode { interval, scheduled };
enum class ScreensaverMode { slideshow, video, image };
enum class ScreensaverTransition { crossfade, slide, kenBurns };
enum class KeyboardLayout { azertyFR, qwertzCH, qwertyUS };
enum class TemplateLayoutMode { horizontal, vertical, grid };

template <>
struct EnumTable<PauseMode> {
  static constexpr const char* typeName = "PauseMode";
  // The pairs decay their literals to const char*, so texts of different lengths share one type
  // and std::array can deduce its size. A new enumerator needs its own row here, as the compiler
  // does not check for a missing one.
  static constexpr std::array entries{
      std::pair{PauseMode::interval, "interval"},
      std::pair{PauseMode::scheduled, "scheduled"},
  };
};

template <>
struct EnumTable<ScreensaverMode> {
  static constexpr const char* typeName = "ScreensaverMode";
  static constexpr std::array entries{
      std::pair{ScreensaverMode::slideshow, "slideshow"},
      std::pair{ScreensaverMode::video, "video"},
      std::pair{ScreensaverMode::image, "image"},
  };
};

template <>
struct EnumTable<ScreensaverTransition> {
  static constexpr const char* typeName = "ScreensaverTransition";
  static constexpr std::array entries{
      std::pair{ScreensaverTransition::crossfade, "crossfade"},
      std::pair{ScreensaverTransition::slide, "slide"},
      std::pair{ScreensaverTransition::kenBurns, "kenBurns"},
  };
};

template <>
struct EnumTable<KeyboardLayout> {
  static constexpr const char* typeName = "KeyboardLayout";
  // These raw texts read like labels, yet they are the table's values: rewording one changes the
  // stored form, not just its appearance.
  static constexpr std::array entries{
      std::pair{KeyboardLayout::azertyFR, "AZERTY (France)"},
      std::pair{KeyboardLayout::qwertzCH, "QWERTZ (Suisse)"},
      std::pair{KeyboardLayout::qwertyUS, "QWERTY (US)"},
  };
};

template <>
struct EnumTable<TemplateLayoutMode> {
  static constexpr const char* typeName = "TemplateLayoutMode";
  static constexpr std::array entries{
      std::pair{TemplateLayoutMode::horizontal, "horizontal"},
      std::pair{TemplateLayoutMode::vertical, "vertical"},
      std::pair{TemplateLayoutMode::grid, "grid"},
  };
};

// Picker labels in the interface language.
QString title(ScreensaverMode mode);
// Overloaded with the function above, so the argument's enumeration type picks the label set.
QString title(ScreensaverTransition transition);
QString displayName(TemplateLayoutMode mode);

}  // namespace lumora
