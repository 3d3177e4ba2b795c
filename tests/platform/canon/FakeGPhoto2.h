/*
 * Answers the body's camera calls from plain public fields, so tests need no hardware. A test
 * fills the fields, hands the object over and later reads the same fields back. Widgets and files
 * live in maps that calls both read and change, so a written value shows in the next read, and a
 * trigger can leave a file and an event for later calls to pick up. Scripted events and trigger
 * results are used up in order, while the single result fields hold until changed. Nothing is
 * locked.
 */
#pragma once

#include "platform/canon/GPhoto2.h"

#include <gphoto2/gphoto2-port-result.h>
#include <gphoto2/gphoto2-result.h>

#include <deque>
#include <map>

namespace lumora::canon::test {

// libgphoto2 as the Canon body sees it, scripted by the tests: a camera list,
// widgets with their choices, events, files, preview frames and the codes each
// call returns. Records what the body asked of it.
class FakeGPhoto2 final : public GPhoto2 {
 public:
  // The result is what waitForEvent returns beside the event, so {GP_ERROR_IO_READ, {}} scripts a
  // wait that itself fails.
  struct Event {
    int result = GP_OK;
    GPhoto2Event event;
  };

  int autodetect(QList<GPhoto2Camera>* found) override {
    ++calls;
    *found = cameras;
    return autodetectResult;
  }
  int openCamera(const GPhoto2Camera& camera) override {
    ++calls;
    if (openResult != GP_OK) return openResult;
    opened = camera;
    ++opens;
    return GP_OK;
  }
  // Counted in closes only while a camera with a model name is open, so closing twice adds one. It
  // does not add to calls.
  void closeCamera() override {
    if (!opened.model.isEmpty()) ++closes;
    opened = {};
  }
  // The timeout is ignored: an empty queue answers at once with GP_OK and a default event.
  int waitForEvent(int, GPhoto2Event* event) override {
    ++calls;
    if (events.empty()) {
      *event = {};
      return GP_OK;
    }
    const Event next = events.front();
    events.pop_front();
    *event = next.event;
    return next.result;
  }
  int triggerCapture() override {
    ++calls;
    ++triggers;
    const int result = triggerResults.empty() ? GP_OK : triggerResults.takeFirst();
    if (result == GP_OK && !shotJpeg.isEmpty()) {
      // The number comes from triggers, which also counts refused attempts: a busy first trigger
      // and a good second one leave capt0002.jpg.
      const QString name = QStringLiteral("capt%1.jpg").arg(triggers, 4, 10, QLatin1Char('0'));
      files[QStringLiteral("/") + name] = shotJpeg;
      events.push_back({GP_OK, {GPhoto2Event::Kind::fileAdded, QStringLiteral("/"), name}});
    }
    return result;
  }
  int capturePreview(QByteArray* jpeg) override {
    ++calls;
    if (previewResult != GP_OK) return previewResult;
    *jpeg = preview;
    return GP_OK;
  }
  int downloadFile(const QString& folder, const QString& name, QByteArray* bytes) override {
    ++calls;
    ++downloads;
    if (downloadResult != GP_OK) return downloadResult;
    const auto file = files.find(path(folder, name));
    if (file == files.end()) return GP_ERROR_FILE_NOT_FOUND;
    *bytes = file->second;
    return GP_OK;
  }
  // The path is recorded and the file erased whatever deleteResult says; that field sets the
  // return code alone.
  int deleteFile(const QString& folder, const QString& name) override {
    ++calls;
    deleted << path(folder, name);
    files.erase(path(folder, name));
    return deleteResult;
  }
  int readWidget(const QString& name, GPhoto2Widget* widget) override {
    ++calls;
    // A scripted code, even GP_OK, answers in place of the widget and leaves *widget untouched.
    // Writes follow the same rule and record nothing then.
    if (const auto code = widgetResults.find(name); code != widgetResults.end()) return code->second;
    const auto found = widgets.find(name);
    if (found == widgets.end()) return GP_ERROR_BAD_PARAMETERS;
    *widget = found->second;
    return GP_OK;
  }
  int writeWidget(const QString& name, const QString& value) override {
    ++calls;
    if (const auto code = widgetResults.find(name); code != widgetResults.end()) return code->second;
    const auto found = widgets.find(name);
    if (found == widgets.end()) return GP_ERROR_BAD_PARAMETERS;
    // Not checked against the widget's choices, so a test sees exactly the text the body sent.
    found->second.value = value;
    writes << name + QLatin1Char('=') + value;
    return GP_OK;
  }
  QStringList portHolders(const QString& port) override {
    holdersAskedFor << port;
    return holders;
  }

  // An EOS body as libgphoto2 2.5 shows it.
  void addEosWidgets() {
    widgets = {
        {QStringLiteral("iso"), {QStringLiteral("100"), {"Auto", "100", "125", "200", "400", "1600", "3200"}}},
        {QStringLiteral("shutterspeed"), {QStringLiteral("1/125"), {"bulb", "30", "1/60", "1/125", "1/250"}}},
        {QStringLiteral("aperture"), {QStringLiteral("5.6"), {"4", "5.6", "8", "11"}}},
        {QStringLiteral("whitebalance"),
         {QStringLiteral("Auto"),
          {"Auto", "Daylight", "Shadow", "Cloudy", "Tungsten", "Fluorescent", "Flash", "Manual"}}},
        {QStringLiteral("availableshots"), {QStringLiteral("312"), {}}},
        {QStringLiteral("capturetarget"), {QStringLiteral("Memory card"), {"Internal RAM", "Memory card"}}},
        {QStringLiteral("evfmode"), {QStringLiteral("0"), {"0", "1"}}},
        {QStringLiteral("output"), {QStringLiteral("TFT"), {"TFT", "PC", "TV", "Off"}}},
    };
  }

  // Builds the keys of files: "/" and "capt0001.jpg" give "/capt0001.jpg", while "/DCIM/100CANON"
  // gets a slash before the name.
  static QString path(const QString& folder, const QString& name) {
    return folder.endsWith(QLatin1Char('/')) ? folder + name : folder + QLatin1Char('/') + name;
  }

  QList<GPhoto2Camera> cameras;
  int autodetectResult = GP_OK;
  int openResult = GP_OK;
  GPhoto2Camera opened;
  int opens = 0;
  int closes = 0;
  std::deque<Event> events;
  QList<int> triggerResults;
  int triggers = 0;
  // When set, each successful trigger leaves this file and announces it.
  QByteArray shotJpeg;
  QByteArray preview;
  int previewResult = GP_OK;
  std::map<QString, QByteArray> files;
  int downloadResult = GP_OK;
  int downloads = 0;
  int deleteResult = GP_OK;
  QStringList deleted;
  std::map<QString, GPhoto2Widget> widgets;
  std::map<QString, int> widgetResults;
  QStringList writes;
  QStringList holders;
  QStringList holdersAskedFor;
  // Lets a test prove that a lost camera is left alone, by comparing the count before and after.
  // Closing and asking for port holders are not counted.
  int calls = 0;
};

}  // namespace lumora::canon::test
