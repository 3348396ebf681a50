#include <QCoreApplication>

#include <gmock/gmock.h>

int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  // Timers, posted jobs and downloads need an event loop.
  const QCoreApplication application(argc, argv);
  return RUN_ALL_TESTS();
}
