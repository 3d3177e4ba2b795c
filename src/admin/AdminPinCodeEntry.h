#pragma once

#include "settings/AppSettings.h"

#include <QObject>

#include <functional>

namespace lumora {

// A code of the active event typed in a masked field: only the ASCII digits
// typed are kept, a code is stored once four are there, and anything shorter
// is refused with the rule's message. The stored code never comes back to the
// screen: the field only learns whether one is set.
class AdminPinCodeEntry : public QObject {
  Q_OBJECT
  Q_PROPERTY(bool isSet READ isSet NOTIFY changed)
  Q_PROPERTY(bool isSaved READ isSaved NOTIFY changed)
  Q_PROPERTY(QString warning READ warning NOTIFY changed)

 public:
  using Read = std::function<QString(const EventConfig&)>;
  using Write = std::function<void(EventConfig&, const QString&)>;

  AdminPinCodeEntry(AppSettings& settings, Read read, Write write, QObject* parent = nullptr);

  bool isSet() const { return !stored().isEmpty(); }
  // The last typed code was stored.
  bool isSaved() const { return isSaved_; }
  // The typed code's refusal, else what the stored code calls for.
  QString warning() const;

  Q_INVOKABLE static QString digitsTyped(const QString& text);
  // Stores four ASCII digits; an empty field stores nothing and says nothing.
  Q_INVOKABLE bool edit(const QString& text);
  // No code any more.
  Q_INVOKABLE void clear();
  // A new visit of the section: no message from the last one.
  void reset();

 signals:
  void changed();

 private:
  QString stored() const { return read_(settings_.activeEvent().config); }
  void setState(const QString& refusal, bool saved);

  AppSettings& settings_;
  Read read_;
  Write write_;
  QString refusal_;
  bool isSaved_ = false;
};

}  // namespace lumora
