/*
 * Collects digits, compares them with the expected code after each change and acts on a match.
 * `addDigit` and `deleteDigit` both end in `check`, which clears the entry and calls the host on
 * success, or marks it refused and empties it a moment later. `matches` and `isWrong` hold the
 * rules that differ by kind; an entry that is neither simply waits for more digits.
 */
#include "home/PinPadModel.h"

#include "core/Localization.h"

namespace lumora {

PinPadModel::PinPadModel(Kind kind, Collaborators collaborators, QObject* parent)
    : QObject(parent), kind_(kind), c_(std::move(collaborators)) {
  // For the lock screen this already calls `expectedCode`, so that callback must work during
  // construction.
  prepare();
}

QString PinPadModel::title() const {
  switch (kind_) {
    case Kind::admin:
      return Lumora::tr("Accès Administrateur");
    case Kind::bypass:
      return Lumora::tr("Code de déblocage");
    case Kind::recovery:
      return Lumora::tr("Code de dépannage");
    case Kind::lockscreen:
      break;
  }
  return Lumora::tr("Code PIN");
}

QString PinPadModel::dotColor() const {
  switch (kind_) {
    case Kind::recovery:
      return QStringLiteral("orange");
    case Kind::lockscreen:
      return QStringLiteral("red");
    default:
      return QStringLiteral("blue");
  }
}

QString PinPadModel::cancelColor() const {
  return kind_ == Kind::lockscreen ? QStringLiteral("grey") : QStringLiteral("red");
}

void PinPadModel::prepare() {
  setEntry({});
  setRefused(false);
  if (kind_ != Kind::lockscreen) return;
  shownCode_ = c_.expectedCode();
  const int count = static_cast<int>(shownCode_.size());
  // The lock-screen pad shows one dot per character of its code; the signal is sent only when that
  // number changes.
  if (dotCount_ == count) return;
  dotCount_ = count;
  emit dotCountChanged();
}

int PinPadModel::maxDigits() const {
  return kind_ == Kind::lockscreen ? static_cast<int>(c_.expectedCode().size()) : defaultLength;
}

void PinPadModel::addDigit(const QString& digit) {
  // `isDigit` also accepts the decimal digits of other scripts, which lie above '9' and could not
  // equal a code typed in ASCII.
  if (digit.size() != 1 || !digit.at(0).isDigit() || digit.at(0).unicode() > '9') return;
  if (entryLength() >= maxDigits()) return;
  setRefused(false);
  setEntry(entry_ + digit);
  check();
}

void PinPadModel::deleteDigit() {
  if (entry_.isEmpty()) return;
  setRefused(false);
  setEntry(entry_.chopped(1));
  check();
}

void PinPadModel::cancel() {
  c_.dismiss();
}

void PinPadModel::check() {
  const QString expected = kind_ == Kind::lockscreen ? shownCode_ : c_.expectedCode();
  if (matches(expected)) {
    // The success acts before the pad closes, so a host that forgets what
    // the pad was for on closing still knows it.
    setEntry({});
    c_.onSuccess();
    // The recovery pad's host stays open after the code, to show what it unlocked, so only the
    // other kinds are dismissed here.
    if (kind_ != Kind::recovery) c_.dismiss();
    return;
  }
  // Three digits of a four-digit code are not wrong yet: no refusal, no clearing.
  if (!isWrong(expected)) return;
  setRefused(true);
  // Never cancelled: it empties the entry even if keys were pressed meanwhile.
  c_.scheduler.after(wrongEntryClearedAfter, [self = QPointer<PinPadModel>(this)] {
    if (self) self->setEntry({});
  });
}

bool PinPadModel::matches(const QString& expected) const {
  const bool fourDigitsOnly = kind_ == Kind::admin || kind_ == Kind::recovery;
  if (fourDigitsOnly && (entry_.size() != defaultLength || expected.isEmpty())) return false;
  return entry_ == expected;
}

bool PinPadModel::isWrong(const QString& expected) const {
  switch (kind_) {
    case Kind::admin:
    case Kind::recovery:
    case Kind::bypass:
      return entry_.size() >= defaultLength;
    case Kind::lockscreen:
      break;
  }
  // The lock-screen code may have another length than four, so an entry is judged once it is as
  // long as the code.
  return entry_.size() >= expected.size();
}

void PinPadModel::setRefused(bool refused) {
  if (refused_ == refused) return;
  refused_ = refused;
  emit refusedChanged();
}

void PinPadModel::setEntry(const QString& entry) {
  if (entry_ == entry) return;
  entry_ = entry;
  emit entryChanged();
}

}  // namespace lumora

#include "moc_PinPadModel.cpp"
