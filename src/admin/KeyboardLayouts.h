#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

namespace lumora {

// The on-screen keyboard's layout for the interface's language: "de_DE"
// (QWERTZ) for German, "en_US" (QWERTY) for English, and French's AZERTY
// "fr_FR" for French and any language the booth does not speak.
QString keyboardLayoutFor(const QLocale& interfaceLocale);

// The letters a layout's language writes often that its keys offer only under
// a held key (French's accents, German's ß): the keyboard gives them a row of
// their own above the letters, a tap each. Empty for a layout that needs none.
QStringList lettersAboveKeys(const QString& layout);

}  // namespace lumora
