// The hand-over of work from connection threads to the GUI thread, and what
// becomes of work that is still queued when the hand-over closes.
#include "debugger/GuiCall.h"

#include <QCoreApplication>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace vn {
namespace {

QCoreApplication& app() {
  static int argc = 1;
  static char name[] = "test_debugger_guicall";
  static char* argv[] = {name, nullptr};
  static QCoreApplication instance(argc, argv);
  return instance;
}

class GuiCallTest : public ::testing::Test {
 protected:
  void SetUp() override { app(); }
  QObject context;
};

TEST_F(GuiCallTest, RunReturnsTheResultOfTheWorkDoneOnTheGuiThread) {
  GuiCall gui(&context);
  std::atomic<bool> onGuiThread{false};
  int result = 0;
  std::thread connection([&] {
    result = gui.run([&] {
      onGuiThread = QThread::currentThread() == app().thread();
      return 42;
    });
  });
  while (result == 0) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
  connection.join();
  EXPECT_EQ(result, 42);
  EXPECT_TRUE(onGuiThread);
}

TEST_F(GuiCallTest, PostedWorkStillQueuedWhenClosedNeverRuns) {
  GuiCall gui(&context);
  bool ran = false;
  gui.post([&] { ran = true; });
  gui.close();
  QCoreApplication::processEvents();
  QCoreApplication::sendPostedEvents();
  EXPECT_FALSE(ran);
}

TEST_F(GuiCallTest, WaitedWorkStillQueuedWhenClosedNeverRuns) {
  GuiCall gui(&context);
  std::atomic<bool> ran{false};
  std::atomic<bool> refused{false};
  std::atomic<bool> started{false};
  std::thread connection([&] {
    started = true;
    try {
      gui.run([&] { ran = true; });
    } catch (const GuiClosedError&) {
      refused = true;
    }
  });
  // Whether the call was queued before the close or refused by it, the
  // work must not run; the pause makes the first case the usual one.
  while (!started) std::this_thread::yield();
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  gui.close();
  connection.join();
  QCoreApplication::processEvents();
  QCoreApplication::sendPostedEvents();
  EXPECT_TRUE(refused);
  EXPECT_FALSE(ran);
}

TEST_F(GuiCallTest, NothingIsHandedOverAfterClosing) {
  GuiCall gui(&context);
  gui.close();
  EXPECT_THROW(gui.run([] { return 1; }), GuiClosedError);
  bool ran = false;
  gui.post([&] { ran = true; });
  QCoreApplication::processEvents();
  EXPECT_FALSE(ran);
}

}  // namespace
}  // namespace vn
