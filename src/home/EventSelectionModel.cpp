#include "home/EventSelectionModel.h"

#include "app/AppDelegate.h"
#include "core/Localization.h"

#include <QLocale>
#include <QVariantMap>

namespace lumora {

EventSelectionModel::EventSelectionModel(Collaborators collaborators, QObject* parent)
    : QObject(parent),
      c_(std::move(collaborators)),
      adminPad_(PinPadModel::Kind::admin,
                {c_.scheduler, [this] { return c_.settings.activeEvent().config.adminPinCode; },
                 [this] { cancelAdminCode(); }, [this] { runPendingAction(); }}) {
  connect(&c_.settings, &AppSettings::allEventsChanged, this, &EventSelectionModel::eventsChanged);
  reset();
}

QVariantList EventSelectionModel::events() const {
  QVariantList cards;
  for (const BoothEvent& event : c_.settings.allEvents()) {
    const QDate day = event.date.toDateTime().toLocalTime().date();
    cards.append(QVariantMap{{QStringLiteral("id"), event.id},
                             {QStringLiteral("name"), event.name},
                             {QStringLiteral("dateText"), QLocale().toString(day, QLocale::LongFormat)}});
  }
  return cards;
}

QString EventSelectionModel::connectedAs() const {
  // Only guest sessions exist on this booth: no account e-mail to show.
  return Lumora::tr("Connecté en tant que : ") + Lumora::tr("Invité");
}

void EventSelectionModel::setNewEventName(const QString& name) {
  if (name == newEventName_) return;
  newEventName_ = name;
  emit newEventNameChanged();
}

void EventSelectionModel::setNewEventDate(const QDate& date) {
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
  setPendingAction(std::nullopt);
  resetForm();
}

void EventSelectionModel::resetForm() {
  setNewEventName(QString());
  formOpenedAt_ = c_.sources.clock.now().toDateTime().toLocalTime();
  setNewEventDate(formOpenedAt_.date());
}

void EventSelectionModel::openEvent(int index) {
  const QList<BoothEvent>& events = c_.settings.allEvents();
  if (index < 0 || index >= events.size()) return;
  makeActive(events.at(index));
}

void EventSelectionModel::deleteEvent(int index) {
  QList<BoothEvent> events = c_.settings.allEvents();
  if (index < 0 || index >= events.size()) return;
  const QString id = events.at(index).id;
  events.removeIf([&id](const BoothEvent& event) { return event.id == id; });
  c_.settings.setAllEvents(events);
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
  BoothEvent event;
  event.name = newEventName_.trimmed();
  event.id = uuidText(c_.sources.uuids.next());
  event.date = Instant::fromDateTime(QDateTime(newEventDate_, formOpenedAt_.time()));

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

void EventSelectionModel::runPendingAction() {
  if (!pendingAction_) return;
  const HeaderAction action = *pendingAction_;
  setPendingAction(std::nullopt);
  run(action);
}

void EventSelectionModel::cancelAdminCode() {
  setPendingAction(std::nullopt);
}

void EventSelectionModel::request(HeaderAction action) {
  if (c_.settings.activeEvent().config.adminPinCode.isEmpty()) {
    run(action);
    return;
  }
  adminPad_.prepare();
  setPendingAction(action);
}

void EventSelectionModel::run(HeaderAction action) {
  switch (action) {
    case HeaderAction::settings:
      c_.router.setIsAdmin(true);
      c_.router.navigate(AppMode::admin);
      return;
    case HeaderAction::fullScreen:
      AppDelegate::intentionalFullScreenExit = true;
      // Back in full screen, the kiosk must again restore any exit it did not announce.
      if (c_.toggleFullScreen && c_.toggleFullScreen()) AppDelegate::intentionalFullScreenExit = false;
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

void EventSelectionModel::setPendingAction(std::optional<HeaderAction> action) {
  if (action == pendingAction_) return;
  pendingAction_ = action;
  emit askingAdminCodeChanged();
}

}  // namespace lumora
