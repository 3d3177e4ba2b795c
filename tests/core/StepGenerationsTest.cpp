/*
 * Follows guarded steps through the life of their owner. A guard works only in the run it was made
 * in, so advance() silences older ones and stop() silences all, while isAlive() changes only at
 * the stop.
 */
#include "core/StepGenerations.h"

#include <gtest/gtest.h>

#include <memory>

namespace lumora {
namespace {

TEST(StepGenerationsTest, AStepActsOnlyWithinItsRunAndWhileItsOwnerLives) {
  auto steps = std::make_unique<StepGenerations>();
  int ran = 0;
  const auto first = steps->guard<int>([&](int by) { ran += by; });
  const auto alive = steps->isAlive();
  first(1);
  EXPECT_EQ(ran, 1);

  steps->advance();
  first(10);
  EXPECT_EQ(ran, 1) << "a step of an earlier run is dropped";
  const auto second = steps->guard<>([&] { ran += 100; });
  const auto secondIsCurrent = steps->isCurrent();
  second();
  EXPECT_EQ(ran, 101);
  EXPECT_TRUE(secondIsCurrent());
  EXPECT_TRUE(alive()) << "a new run does not end the owner";

  steps->stop();
  second();
  EXPECT_EQ(ran, 101) << "a stopping owner silences every step";
  EXPECT_FALSE(alive());

  // The guards and predicates outlive the owner here, so calling them must not reach into the
  // destroyed object.
  steps.reset();
  second();
  EXPECT_FALSE(secondIsCurrent()) << "a step outliving its owner does nothing";
  EXPECT_EQ(ran, 101);
}

}  // namespace
}  // namespace lumora
