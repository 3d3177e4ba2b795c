#pragma once

#include "core/Log.h"
#include "devices/sony/SonyWrapper.h"
#include "platform/sony/SimulatedSonySdk.h"
#include "support/VirtualScheduler.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <memory>

namespace lumora::test {

// Records what the adapter tells its delegate, and whether it came on the main thread.
class RecordingSonyDelegate final : public SonyCameraDelegate {
 public:
  void sonyCameraDidConnect() override;
  void sonyCameraDidDisconnect() override;
  QStringList events;
  bool offMainThread = false;
};

// The Sony adapter on a simulated body in virtual time. Every test ends with
// the body's audit of threads, objects and connections.
class SonyTestRig : public ::testing::Test {
 protected:
  using Duration = std::chrono::milliseconds;

  // Lets the SDK queue, the body's event thread and the main thread hand work
  // to each other until all three are idle.
  void settle();
  // Advances virtual time in small steps, settling after each.
  void run(Duration span);
  void TearDown() override;

  LogCapture log;
  std::unique_ptr<sony::SimulatedSonySdk> body = std::make_unique<sony::SimulatedSonySdk>();
  VirtualScheduler scheduler;
  std::unique_ptr<SonyWrapper> wrapper = std::make_unique<SonyWrapper>(*body, scheduler);
  RecordingSonyDelegate delegate;
};

}  // namespace lumora::test
