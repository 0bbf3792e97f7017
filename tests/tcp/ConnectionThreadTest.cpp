/*
 * Tests the stop gate of a server-side ConnectionThread. The fixture starts a TcpServer on a
 * system-chosen port. Its onConnect handler publishes the thread, raises the waiting flag and
 * blocks in waitWhileWaiting(), storing 1 or 0 in result_. A TestHost client connects, and the
 * test either clears the flag from the test thread or ends the connection in one of four ways.
 * Only a wait that returns true writes "released" back to the client.
 */
#include "platform/tcp/TcpServer.h"
#include "tests/tcp/TestHost.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>

namespace vn {
namespace {

using test::TestHost;
using test::waitUntil;

// Each accepted connection raises the stop gate and waits in it once; the
// result of the wait is recorded.
class GateFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    TcpServerHandlers h;
    // onConnect runs on the connection's own thread, so the shared pointer is stored under the
    // mutex, and waiting_ and result_ are atomics read by the test.
    h.onConnect = [this](ConnectionThread& t) {
      {
        std::lock_guard lock(mutex_);
        thread_ = t.shared_from_this();
      }
      t.setWaiting(true);
      waiting_ = true;
      result_ = t.waitWhileWaiting() ? 1 : 0;
      if (result_ == 1) t.connection().writeAll("released");
    };
    // The execute step waits for at most one byte from the peer.
    h.onExecute = [](ConnectionThread& t) {
      char byte;
      t.connection().readSome(&byte, 1);
    };
    server_ = std::make_unique<TcpServer>(std::move(h), nullptr);
    server_->start(0);
  }

  // Returns a copy of the shared pointer taken under the lock, so the test keeps the thread alive
  // while it calls into it.
  std::shared_ptr<ConnectionThread> thread() {
    std::lock_guard lock(mutex_);
    return thread_;
  }

  std::unique_ptr<TcpServer> server_;
  std::mutex mutex_;
  std::shared_ptr<ConnectionThread> thread_;
  std::atomic<bool> waiting_{false};
  std::atomic<int> result_{-1};
};

TEST_F(GateFixture, ClearingTheFlagReleasesTheWait) {
  TestHost host(server_->localPort());
  ASSERT_TRUE(waitUntil([&] { return waiting_.load(); }));
  EXPECT_TRUE(thread()->waiting());
  thread()->setWaiting(false);
  EXPECT_EQ(host.receive(8), "released");
  EXPECT_EQ(result_, 1);
}

TEST_F(GateFixture, DataFromThePeerDoesNotReleaseTheWait) {
  TestHost host(server_->localPort());
  ASSERT_TRUE(waitUntil([&] { return waiting_.load(); }));
  // The byte sent by the peer must not end the wait; only clearing the flag releases it.
  ASSERT_TRUE(host.send("x"));
  thread()->setWaiting(false);
  EXPECT_EQ(host.receive(8), "released");
}

using Ender = std::function<void(TestHost&, ConnectionThread&, TcpServer&)>;

class GateEndFixture : public GateFixture, public ::testing::WithParamInterface<Ender> {};

TEST_P(GateEndFixture, TheEndOfTheConnectionReleasesTheWait) {
  TestHost host(server_->localPort());
  ASSERT_TRUE(waitUntil([&] { return waiting_.load(); }));
  // Each Ender ends the connection in a different way: the client closes, the client shuts down
  // writing, the thread is closed, or the whole server is stopped. In all four the wait must
  // return false and the thread must report ending().
  GetParam()(host, *thread(), *server_);
  ASSERT_TRUE(waitUntil([&] { return result_ != -1; }));
  EXPECT_EQ(result_, 0);
  EXPECT_TRUE(thread()->ending());
  // stop() must not throw, even in the case where the Ender has already stopped the server.
  EXPECT_NO_THROW(server_->stop());
}

INSTANTIATE_TEST_SUITE_P(Ends, GateEndFixture,
                         ::testing::Values(Ender([](TestHost& h, ConnectionThread&, TcpServer&) { h.close(); }),
                                           Ender([](TestHost& h, ConnectionThread&, TcpServer&) { h.shutdownWrite(); }),
                                           Ender([](TestHost&, ConnectionThread& t, TcpServer&) { t.close(); }),
                                           Ender([](TestHost&, ConnectionThread&, TcpServer& s) { s.stop(); })));

}  // namespace
}  // namespace vn
