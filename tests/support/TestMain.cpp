#include <QCoreApplication>

#include <gtest/gtest.h>

// Every test executable runs with an application object, so queued calls and
// the main thread exist as in the booth.
int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
