#pragma once

#include "remotedebug/RemoteError.h"
#include "remotedebug/TRemoteDebugClient.h"
#include "tests/tcp/TestHost.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace vn::test {

inline const std::string kDoDebug12_5_0 = "DODEBUG\r\n" + integer(12) + integer(5) + integer(0) + "main.dws\r\n";

// A listening client on an ephemeral port. Stop handlers are queued per
// test; what they report comes back through futures, which also give the
// test thread a proper happens-before with the connection thread.
class ClientFixture : public ::testing::Test {
 protected:
  using StopHandler =
      std::function<void(const std::shared_ptr<TRemoteProgram>&, const std::shared_ptr<TRemoteExpr>&, TDebugSession&)>;

  void listen() {
    client_.SetPort(0);
    client_.SetActive(true);
    ASSERT_NE(client_.BoundPort(), 0);
  }

  void acceptAll() {
    client_.SetOnDebugStart([](const std::shared_ptr<TRemoteProgram>&, bool&, TDebugSession&) {});
  }

  // Every stop runs the handler passed here.
  void onStop(StopHandler handler) {
    client_.SetOnDebug([handler](const std::shared_ptr<TRemoteProgram>& prog, const std::shared_ptr<TRemoteExpr>& expr,
                                 TDebugSession& session) { handler(prog, expr, session); });
  }

  std::unique_ptr<TestHost> connect() { return std::make_unique<TestHost>(client_.BoundPort()); }

  // Connects and checks the opening turn of an accepted connection.
  std::unique_ptr<TestHost> connectAccepted() {
    auto host = connect();
    const std::string opening = crlf({"CONTINUEDEBUG", "V", "SETSTEPEXPEVAL", "F", "QUIT"});
    EXPECT_EQ(host->receive(opening.size()), opening);
    return host;
  }

  bool sessionsEnd() {
    return waitUntil([&] { return client_.SessionCount() == 0; });
  }

  void TearDown() override { EXPECT_NO_THROW(client_.SetActive(false)); }

  template <class T>
  static T get(std::future<T>& future) {
    EXPECT_EQ(future.wait_for(std::chrono::seconds(30)), std::future_status::ready);
    return future.get();
  }

  TRemoteDebugClient client_;
};

// Runs fn and turns its outcome into a text: the result, or "error: <what>".
template <class Fn>
std::string outcome(Fn&& fn) {
  try {
    return fn();
  } catch (const std::exception& e) {
    return std::string("error: ") + e.what();
  }
}

}  // namespace vn::test
