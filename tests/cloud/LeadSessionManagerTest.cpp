#include "cloud/LeadSessionManager.h"
#include "support/SequentialUuidSource.h"
#include "support/VirtualScheduler.h"

#include <gtest/gtest.h>

namespace lumora {
namespace {

TEST(LeadSessionManagerTest, ResetOnTheNextTurnAndLeadsOfTheCurrentSessionOnly) {
  test::VirtualScheduler scheduler;
  test::SequentialUuidSource uuids;
  LeadSessionManager leads(scheduler, uuids);
  EXPECT_FALSE(leads.isUnlocked());
  const QString first = leads.currentSessionID();

  leads.resetSession(false);
  EXPECT_FALSE(leads.isUnlocked());
  scheduler.advance(Scheduler::Duration(0));
  EXPECT_TRUE(leads.isUnlocked());
  EXPECT_EQ(leads.currentSessionID(), first);

  leads.resetSession(true);
  scheduler.advance(Scheduler::Duration(0));
  EXPECT_FALSE(leads.isUnlocked());
  const QString second = leads.currentSessionID();
  EXPECT_NE(second, first);

  leads.leadReceived(first);
  EXPECT_FALSE(leads.isUnlocked()) << "a late lead of an earlier guest opens nothing";
  leads.leadReceived(second);
  EXPECT_TRUE(leads.isUnlocked());
}

}  // namespace
}  // namespace lumora
