#pragma once

#include "shell/AppRouter.h"
#include "shell/ShellServices.h"
#include "cloud/AuthManager.h"
#include "core/Scheduler.h"
#include "core/ValueSources.h"
#include "home/PinPadModel.h"
#include "settings/AppSettings.h"

#include <QDate>
#include <QDateTime>
#include <QObject>
#include <QVariantList>

#include <functional>

namespace lumora {

// The operator's choice of the event the booth runs: the list of events as
// cards, opening, deleting, the creation form, and the four header actions.
// Every action that changes the booth's event, leaves the kiosk or opens the
// settings asks the admin code when the active event has one, since the booth
// also lands here when its event is missing and guests can reach the screen
// then: an event without a code would otherwise open Administration.
class EventSelectionModel : public QObject {
  Q_OBJECT
  // One map per event, in list order: id, name, dateText.
  Q_PROPERTY(QVariantList events READ events NOTIFY eventsChanged)
  Q_PROPERTY(QString connectedAs READ connectedAs NOTIFY connectedAsChanged)
  Q_PROPERTY(bool sessionEnded READ sessionEnded NOTIFY connectedAsChanged)
  Q_PROPERTY(bool showingNewEventForm READ showingNewEventForm NOTIFY showingNewEventFormChanged)
  Q_PROPERTY(QString newEventName READ newEventName WRITE setNewEventName NOTIFY newEventNameChanged)
  Q_PROPERTY(QDate newEventDate READ newEventDate WRITE setNewEventDate NOTIFY newEventDateChanged)
  Q_PROPERTY(QString newEventDateText READ newEventDateText NOTIFY newEventDateChanged)
  Q_PROPERTY(bool canCreate READ canCreate NOTIFY newEventNameChanged)
  Q_PROPERTY(bool askingAdminCode READ askingAdminCode NOTIFY askingAdminCodeChanged)
  Q_PROPERTY(PinPadModel* adminPad READ adminPad CONSTANT)

 public:
  enum class HeaderAction { settings, fullScreen, quit };

  struct Collaborators {
    AppSettings& settings;
    AppRouter& router;
    // The gallery folder and the cloud publication of a new event.
    ShellServices& services;
    AuthManager& auth;
    Scheduler& scheduler;
    ValueSources sources;
    // Toggles the main window's full screen; true when it is now full screen.
    std::function<bool()> toggleFullScreen;
    std::function<void()> quit;
  };

  explicit EventSelectionModel(Collaborators collaborators, QObject* parent = nullptr);

  QVariantList events() const;
  QString connectedAs() const;
  bool sessionEnded() const;
  bool showingNewEventForm() const { return showingNewEventForm_; }
  QString newEventName() const { return newEventName_; }
  void setNewEventName(const QString& name);
  QDate newEventDate() const { return newEventDate_; }
  void setNewEventDate(const QDate& date);
  // The chosen day in the long form of the user's locale.
  QString newEventDateText() const;
  bool canCreate() const;
  bool askingAdminCode() const { return bool(pendingAction_); }
  // The admin code pad; its match runs the waiting action.
  PinPadModel* adminPad() { return &adminPad_; }

  // A fresh screen: form closed, name empty, no code asked.
  Q_INVOKABLE void reset();
  Q_INVOKABLE void openEvent(int index);
  // Removes every event with that card's id.
  Q_INVOKABLE void deleteEvent(int index);
  Q_INVOKABLE void openNewEventForm();
  Q_INVOKABLE void closeNewEventForm();
  // The date moves by day, week or month, so an event months away is a few
  // taps off. A month step from a day the target month lacks lands on that
  // month's last day.
  Q_INVOKABLE void shiftNewEventDays(int days) { setNewEventDate(newEventDate_.addDays(days)); }
  Q_INVOKABLE void shiftNewEventWeeks(int weeks) { shiftNewEventDays(7 * weeks); }
  Q_INVOKABLE void shiftNewEventMonths(int months) { setNewEventDate(newEventDate_.addMonths(months)); }
  Q_INVOKABLE void createEvent();

  Q_INVOKABLE void openSettings() { request(HeaderAction::settings); }
  Q_INVOKABLE void toggleFullScreen() { request(HeaderAction::fullScreen); }
  Q_INVOKABLE void quitApp() { request(HeaderAction::quit); }
  Q_INVOKABLE void signOut();
  // The account's session ended: the sign-in screen, to open a new one.
  Q_INVOKABLE void signInAgain();
  Q_INVOKABLE void cancelAdminCode();

 signals:
  void eventsChanged();
  void connectedAsChanged();
  void showingNewEventFormChanged();
  void newEventNameChanged();
  void newEventDateChanged();
  void askingAdminCodeChanged();

 private:
  void resetForm();
  void request(HeaderAction action);
  // Runs `action` at once, or once the admin code is typed when the event has one.
  void guarded(std::function<void()> action);
  void run(HeaderAction action);
  void runPendingAction();
  void makeActive(const BoothEvent& event);
  void addAndOpen(const BoothEvent& event);
  void setShowingNewEventForm(bool showing);
  void setPendingAction(std::function<void()> action);

  Collaborators c_;
  bool showingNewEventForm_ = false;
  QString newEventName_;
  QDateTime formOpenedAt_;
  QDate newEventDate_;
  std::function<void()> pendingAction_;
  PinPadModel adminPad_;
};

}  // namespace lumora
