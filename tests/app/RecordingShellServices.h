/*
 * Lets tests watch what the shell asks of its services without running any camera, timer or
 * window. Each command appends one line to `calls` and does nothing more, so no state changes
 * behind the controller's back. The two const queries leave no line and answer from fields that a
 * test sets beforehand. A test empties the list between steps so that its expected lines cover one
 * step.
 */
#pragma once

#include "shell/ShellServices.h"

#include <QStringList>

namespace lumora::test {

// Records every call as one line ("name(arguments)") in call order.
class RecordingShellServices final : public ShellServices {
 public:
  QStringList calls;
  // The answers to the two queries. Recording a command such as `startCanonEvfStream` does not
  // change them, so a test that needs a running stream sets the field itself.
  bool canonEvfRunning = false;
  bool canonSimulated = false;

  void setGalleryFolder(const QString& f) override { calls << "setGalleryFolder(" + f + ")"; }
  void syncEvent(const QString& id, const QString& name, const QString& f) override {
    calls << "syncEvent(" + id + "," + name + "," + f + ")";
  }
  void checkPermissionAndStartWebcam(const QString& id) override { calls << "checkPermissionAndStartWebcam(" + id + ")"; }
  void startInactivityMonitoring(qint64 t) override { calls << QStringLiteral("startInactivityMonitoring(%1)").arg(t); }
  void startRemoteListening() override { calls << "startRemoteListening"; }
  // A bool is written as a number: `toggleExternalMonitor(true)` is recorded as
  // `toggleExternalMonitor(1)`, and expected lines must use 1 and 0.
  void toggleExternalMonitor(bool on) override { calls << QStringLiteral("toggleExternalMonitor(%1)").arg(on); }
  // The configuration is left out of the line, so a test sees that an update was asked for but not
  // with which values.
  void updatePauseConfig(const EventConfig&) override { calls << "updatePauseConfig"; }
  void triggerPause(int minutes) override { calls << QStringLiteral("triggerPause(%1)").arg(minutes); }
  void endPause() override { calls << "endPause"; }
  void setPauseAdminMode(bool on) override { calls << QStringLiteral("setPauseAdminMode(%1)").arg(on); }
  void detectCanonCamera() override { calls << "detectCanonCamera"; }
  void takeCanonPhoto() override { calls << "takeCanonPhoto"; }
  void startCanonEvfStream() override { calls << "startCanonEvfStream"; }
  void applyCanonEvfSetting(bool on) override { calls << QStringLiteral("applyCanonEvfSetting(%1)").arg(on); }
  void detectSonyCamera() override { calls << "detectSonyCamera"; }
  void takeSonyPhoto() override { calls << "takeSonyPhoto"; }
  void startWebcamPreview(const QString& id, bool force) override {
    calls << QStringLiteral("startWebcamPreview(%1,%2)").arg(id).arg(force);
  }
  bool isCanonEvfRunning() const override { return canonEvfRunning; }
  bool isCanonSimulated() const override { return canonSimulated; }
  void holdCanonEvfFrames(bool held) override { calls << QStringLiteral("holdCanonEvfFrames(%1)").arg(held); }
  void restWebcamPreview(bool rests) override { calls << QStringLiteral("restWebcamPreview(%1)").arg(rests); }
  void startMonitoringHeartbeat() override { calls << "startMonitoringHeartbeat"; }
  void stopMonitoringHeartbeat() override { calls << "stopMonitoringHeartbeat"; }
  void startWatchdogHeartbeat() override { calls << "startWatchdogHeartbeat"; }
  void refreshWatchdog() override { calls << "refreshWatchdog"; }
  void stopWatchdogHeartbeat() override { calls << "stopWatchdogHeartbeat"; }
  void preventWatchdogRestart() override { calls << "preventWatchdogRestart"; }
};

}  // namespace lumora::test
