/*
 * Checks the text typed for a code and, once the rule accepts it, writes it into the active event
 * through the function given at construction. The refusal and the saved mark change together in
 * setState, which signals only real changes; a change of the active event signals too.
 */
#include "admin/AdminPinCodeEntry.h"

#include "admin/PinCodeRule.h"

namespace lumora {

AdminPinCodeEntry::AdminPinCodeEntry(AppSettings& settings, Read read, Write write, QObject* parent)
    : QObject(parent), settings_(settings), read_(std::move(read)), write_(std::move(write)) {
  connect(&settings_, &AppSettings::activeEventChanged, this, &AdminPinCodeEntry::changed);
}

QString AdminPinCodeEntry::warning() const {
  // A refusal of the text being typed hides any warning about the stored code.
  if (!refusal_.isEmpty()) return refusal_;
  return pinCodeWarning(stored(), settings_.activeEvent().config.adminPinCode);
}

QString AdminPinCodeEntry::digitsTyped(const QString& text) { return pinCodeDigitsTyped(text); }

bool AdminPinCodeEntry::edit(const QString& text) {
  // Emptying the field leaves the stored code in place; removing it takes clear().
  if (text.isEmpty()) {
    setState({}, false);
    return false;
  }
  if (!isValidPinCode(text)) {
    setState(pinCodeRuleMessage(), false);
    return false;
  }
  setState({}, true);
  settings_.updateActiveEvent([&](BoothEvent& event) { write_(event.config, text); });
  return true;
}

void AdminPinCodeEntry::clear() {
  setState({}, false);
  settings_.updateActiveEvent([&](BoothEvent& event) { write_(event.config, QString()); });
}

void AdminPinCodeEntry::reset() { setState({}, false); }

void AdminPinCodeEntry::setState(const QString& refusal, bool saved) {
  if (refusal == refusal_ && saved == isSaved_) return;
  refusal_ = refusal;
  isSaved_ = saved;
  emit changed();
}

}  // namespace lumora

#include "moc_AdminPinCodeEntry.cpp"
