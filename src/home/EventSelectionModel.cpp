/*
 * Shows the stored events as cards and turns taps into changes of the active event, the list, the
 * route or the window. Protected actions go as closures to guarded(), which runs them at once or
 * parks one in pendingAction_ while the pad asks for the code; a match runs the parked closure and
 * a cancel drops it. Each closure copies what it needs at the tap, since the list and the form may
 * change before the code is typed. Signing in and out skip the code.
 */
#include "home/EventSelectionModel.h"

#include "shell/FullScreenExit.h"
#include "core/Localization.h"

#include <QLocale>
#include <QVariantMap>

namespace lumora {

// The pad gets a function rather than a code, so a lookup reads the event active at that moment.
// c_ must stay declared before adminPad_: the parameter is already moved from when the pad is
// built, so the scheduler is taken from c_.
EventSelectionModel::EventSelectionModel(Collaborators collaborators, QObject* parent)
    : QObject(parent),
      c_(std::move(collaborators)),
      adminPad_(PinPadModel::Kind::admin,
                {c_.scheduler, [this] { return c_.settings.activeEvent().config.adminPinCode; },
                 [this] { cancelAdminCode(); }, [this] { runPendingAction(); }}) {
  connect(&c_.settings, &AppSettings::allEventsChanged, this, &EventSelectionModel::eventsChanged);
  connect(&c_.auth, &AuthManager::currentUserChanged, this, &EventSelectionModel::connectedAsChanged);
  connect(&c_.auth, &AuthManager::sessionEndedChanged, this, &EventSelectionModel::connectedAsChanged);
  reset();
}

QVariantList EventSelectionModel::events() const {
  QVariantList cards;
  for (const BoothEvent& event : c_.settings.allEvents()) {
    // The day is the booth's local one: an event stored at 23:30 UTC on 1 June reads 2 June at
    // UTC+2.
    const QDate day = event.date.toDateTime().toLocalTime().date();
    cards.append(QVariantMap{{QStringLiteral("id"), event.id},
                             {QStringLiteral("name"), event.name},
                             {QStringLiteral("dateText"), QLocale().toString(day, QLocale::LongFormat)}});
  }
  return cards;
}

QString EventSelectionModel::connectedAs() const {
  const QString email = c_.auth.currentUserEmail();
  // An ended session is tested first, because the email alone would still read as connected.
  if (c_.auth.sessionEnded())
    return Lumora::tr("Session du compte terminée (%1) : les photos attendent une nouvelle connexion").arg(email);
  return Lumora::tr("Connecté en tant que : ") + (email.isEmpty() ? Lumora::tr("Invité") : email);
}

void EventSelectionModel::setNewEventName(const QString& name) {
  if (name == newEventName_) return;
  newEventName_ = name;
  emit newEventNameChanged();
}

void EventSelectionModel::setNewEventDate(const QDate& date) {
  // An invalid date is refused, so a step that leaves the calendar's range keeps the last good
  // day.
  if (date == newEventDate_ || !date.isValid()) return;
  newEventDate_ = date;
  emit newEventDateChanged();
}

QString EventSelectionModel::newEventDateText() const {
  return QLocale().toString(newEventDate_, QLocale::LongFormat);
}

bool EventSelectionModel::canCreate() const {
  return !newEventName_.trimmed().isEmpty();
}

void EventSelectionModel::reset() {
  setShowingNewEventForm(false);
  // With the parked action gone, a code matched later finds nothing to run.
  setPendingAction(nullptr);
  resetForm();
}

void EventSelectionModel::resetForm() {
  setNewEventName(QString());
  // The opening time is kept because createEvent() joins it to the chosen day: a form opened at
  // 14:32 and moved to 20 June gives 20 June, 14:32.
  formOpenedAt_ = c_.sources.clock.now().toDateTime().toLocalTime();
  setNewEventDate(formOpenedAt_.date());
}

void EventSelectionModel::openEvent(int index) {
  const QList<BoothEvent>& events = c_.settings.allEvents();
  if (index < 0 || index >= events.size()) return;
  guarded([this, event = events.at(index)] { makeActive(event); });
}

void EventSelectionModel::deleteEvent(int index) {
  const QList<BoothEvent>& listed = c_.settings.allEvents();
  if (index < 0 || index >= listed.size()) return;
  // The card's id, not its place: the list may change while the code is typed.
  guarded([this, id = listed.at(index).id] {
    // The list is read again when the action runs, so events added while the code was typed are
    // kept.
    QList<BoothEvent> events = c_.settings.allEvents();
    events.removeIf([&id](const BoothEvent& event) { return event.id == id; });
    c_.settings.setAllEvents(events);
  });
}

void EventSelectionModel::openNewEventForm() {
  resetForm();
  setShowingNewEventForm(true);
}

void EventSelectionModel::closeNewEventForm() {
  setShowingNewEventForm(false);
}

void EventSelectionModel::createEvent() {
  if (!canCreate()) return;
  // Name and date are fixed here: editing or closing the form while the pad waits does not alter
  // the event to be created.
  guarded([this, name = newEventName_.trimmed(), date = QDateTime(newEventDate_, formOpenedAt_.time())] {
    BoothEvent event;
    event.name = name;
    event.id = uuidText(c_.sources.uuids.next());
    event.date = Instant::fromDateTime(date);
    event.config = EventConfig::makeDefault(c_.sources);
    addAndOpen(event);
  });
}

// The event joins the stored list before it becomes active, so whoever reacts to the new active
// event can already find it there. Unlike makeActive(), this also calls syncEvent(), as the event
// is new.
void EventSelectionModel::addAndOpen(const BoothEvent& event) {
  QList<BoothEvent> events = c_.settings.allEvents();
  events.append(event);
  c_.settings.setAllEvents(events);
  c_.settings.setActiveEvent(event);
  const QString folder = event.safeFolderName();
  c_.services.setGalleryFolder(folder);
  c_.services.syncEvent(event.id, event.name, folder);
  setShowingNewEventForm(false);
  c_.router.navigate(AppMode::home);
}

void EventSelectionModel::signOut() {
  c_.auth.logout();
}

bool EventSelectionModel::sessionEnded() const {
  return c_.auth.sessionEnded();
}

void EventSelectionModel::signInAgain() {
  c_.auth.signInAgain();
}

void EventSelectionModel::runPendingAction() {
  if (!pendingAction_) return;
  // The slot is emptied before the call, so listeners already see the asking as over, and an
  // action that parks another one does not have it erased. The local copy keeps the closure alive
  // while it runs.
  const std::function<void()> action = std::exchange(pendingAction_, nullptr);
  emit askingAdminCodeChanged();
  action();
}

void EventSelectionModel::cancelAdminCode() {
  setPendingAction(nullptr);
}

void EventSelectionModel::request(HeaderAction action) {
  guarded([this, action] { run(action); });
}

void EventSelectionModel::guarded(std::function<void()> action) {
  // The code asked is that of the event active now, not of the card tapped.
  if (c_.settings.activeEvent().config.adminPinCode.isEmpty()) {
    action();
    return;
  }
  // The pad is prepared before the signal that announces the asking. A second request replaces the
  // parked one.
  adminPad_.prepare();
  setPendingAction(std::move(action));
}

void EventSelectionModel::run(HeaderAction action) {
  switch (action) {
    case HeaderAction::settings:
      c_.router.setIsAdmin(true);
      c_.router.navigate(AppMode::admin);
      return;
    case HeaderAction::fullScreen:
      // Raised before the toggle, so the flag is already set while the window leaves full screen.
      FullScreenExit::isIntentional = true;
      // Back in full screen, the kiosk must again restore any exit it did not announce.
      if (c_.toggleFullScreen && c_.toggleFullScreen()) FullScreenExit::isIntentional = false;
      return;
    case HeaderAction::quit:
      if (c_.quit) c_.quit();
      return;
  }
}

void EventSelectionModel::makeActive(const BoothEvent& event) {
  c_.settings.setActiveEvent(event);
  c_.services.setGalleryFolder(event.safeFolderName());
  c_.router.navigate(AppMode::home);
}

void EventSelectionModel::setShowingNewEventForm(bool showing) {
  if (showing == showingNewEventForm_) return;
  showingNewEventForm_ = showing;
  emit showingNewEventFormChanged();
}

void EventSelectionModel::setPendingAction(std::function<void()> action) {
  const bool wasAsking = askingAdminCode();
  pendingAction_ = std::move(action);
  // Only a passage between empty and filled is announced; replacing one parked action by another
  // emits nothing.
  if (askingAdminCode() != wasAsking) emit askingAdminCodeChanged();
}

}  // namespace lumora

#include "moc_EventSelectionModel.cpp"
