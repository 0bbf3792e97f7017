/*
 * Drives the remote debug client with hosts that misbehave: closing at once or mid-message,
 * sending endless bytes, announcing huge counts, failing in a handler, connecting by the hundred,
 * or leaving a stop waiting for the user. HostileFixture keeps a weak reference to every program
 * passed to the debug-start handler. allFreed uses these to check that each session both ended and
 * released its program. Most cases finish with expectStillServing to show the listener still
 * accepts and answers a new host.
 */
#include "tests/remotedebug/ClientFixture.h"

#include <atomic>

namespace vn::test {
namespace {

// Keeps a weak reference to every program the component hands out, to
// check afterwards that every session was freed.
class HostileFixture : public ClientFixture {
 protected:
  // This handler runs on connection threads, so the list is guarded by mutex_. Like acceptAll, it
  // leaves the accept flag untouched.
  void SetUp() override {
    client_.SetOnDebugStart([this](const std::shared_ptr<TRemoteProgram>& prog, bool&, TDebugSession&) {
      std::lock_guard lock(mutex_);
      programs_.push_back(prog);
    });
  }

  // First waits for the session count to reach zero, then for every recorded program to expire. A
  // program still held after its session ended makes this false.
  bool allFreed() {
    if (!sessionsEnd()) return false;
    return waitUntil([&] {
      std::lock_guard lock(mutex_);
      for (auto& p : programs_)
        if (!p.expired()) return false;
      return true;
    });
  }

  // The listener still accepts and serves a well-behaved host.
  void expectStillServing() {
    auto host = connectAccepted();
    ASSERT_TRUE(host->send("PING\r\n"));
    EXPECT_EQ(host->receive(6), "QUIT\r\n");
  }

  std::mutex mutex_;
  std::vector<std::weak_ptr<TRemoteProgram>> programs_;
};

TEST_F(HostileFixture, HostThatConnectsAndClosesAtOnce) {
  listen();
  // Each host closes straight after connecting, while the client may still be sending the opening
  // turn.
  for (int i = 0; i < 20; ++i) connect()->close();
  EXPECT_TRUE(allFreed());
  expectStillServing();
}

// The host's side of a full stop, cut after every byte: the host closes at
// that point, the session ends and is freed whatever the handler was doing.
TEST_F(HostileFixture, HostThatClosesAtEveryPointOfATurn) {
  // Counts handler runs in which a request failed because the host had already gone.
  std::atomic<int> failedRequests{0};
  onStop([&](const auto& prog, const auto& expr, auto&) {
    try {
      expr->GetRemoteExprClass();
      expr->GetSourceCode();
      prog->GetVariable("x");
      prog->GetAdapterResult();
      prog->ExecState(esStepOver);
    } catch (const std::exception&) {
      ++failedRequests;
    }
  });
  listen();
  // The host's whole side of one stop: DODEBUG with its three integers and file name, then replies
  // to four requests. These are the class name, a two-line source sent as a binary count plus
  // lines, the variable, and the adapter result as a decimal count line plus one line. EXECSTATE
  // gets no reply.
  const std::string hostBytes = kDoDebug12_5_0 + "TExpr\r\n" + integer(2) + "a\r\nb\r\n" + "1\r\n" + "1\r\nres\r\n";
  // Every prefix length, from nothing up to one byte short of the full text, is tried on a fresh
  // connection.
  for (std::size_t cut = 0; cut < hostBytes.size(); ++cut) {
    auto host = connectAccepted();
    ASSERT_TRUE(host->send(hostBytes.substr(0, cut)));
    host->close();
  }
  EXPECT_TRUE(allFreed());
  // At least one cut fell while the handler was waiting for a reply.
  EXPECT_GT(failedRequests, 0);
  // The whole exchange still works.
  auto host = connectAccepted();
  ASSERT_TRUE(host->send(hostBytes));
  const std::string expected = crlf({"GETREMOTEXPRCLASS", "GETSOURCECODE", "main.dws", "GETVARIABLE", "x",
                                     "GETADAPTERRESULT", "EXECSTATE", "STEPOVER", "QUIT"});
  EXPECT_EQ(host->receive(expected.size()), expected);
}

TEST_F(HostileFixture, HostThatSendsBytesWithoutEnd) {
  listen();
  auto host = connectAccepted();
  const std::string chunk(4096, 'x');
  int sent = 0;
  while (sent < 1000 && host->send(chunk)) ++sent;
  // Once the line limit is passed, the client closes without sending anything more.
  EXPECT_EQ(host->receiveUntilClosed(), "");
  EXPECT_TRUE(allFreed());
  expectStillServing();
}

struct HugeCountCase {
  const char* name;
  std::function<std::string(TRemoteProgram&, TRemoteExpr&)> call;
  std::size_t requestSize;
  std::string reply;
};

class HugeCountTest : public HostileFixture, public ::testing::WithParamInterface<HugeCountCase> {};

TEST_P(HugeCountTest, CountOfMaxIntThenClose) {
  std::promise<std::string> result;
  auto call = GetParam().call;
  onStop([&, call](const auto& prog, const auto& expr, auto&) {
    result.set_value(outcome([&] { return call(*prog, *expr); }));
  });
  listen();
  auto host = connectAccepted();
  ASSERT_TRUE(host->send(kDoDebug12_5_0));
  // Waits until the whole request is out, so the reply is read as the answer to it.
  EXPECT_EQ(host->receive(GetParam().requestSize).size(), GetParam().requestSize);
  // The reply announces INT32_MAX lines but sends only one, then the host closes. The call must
  // fail with the closed-connection message.
  ASSERT_TRUE(host->send(GetParam().reply));
  host->close();
  auto future = result.get_future();
  EXPECT_EQ(get(future), "error: Die Verbindung wurde geschlossen.");
  EXPECT_TRUE(allFreed());
}

// requestSize is the length of each call's request: GETSOURCECODE plus the file name line is 25
// bytes, and GETADAPTERRESULT alone is 18.
INSTANTIATE_TEST_SUITE_P(
    Hostile, HugeCountTest,
    ::testing::Values(HugeCountCase{"SourceCode", [](auto&, TRemoteExpr& e) { return e.GetSourceCode(); }, 25,
                                    integer(INT32_MAX) + "line\r\n"},
                      HugeCountCase{"AdapterResult", [](TRemoteProgram& p, auto&) { return p.GetAdapterResult(); }, 18,
                                    "2147483647\r\nline\r\n"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HostileFixture, AnErrorInAHandlerEndsOnlyItsConnection) {
  onStop([](auto&, const auto& expr, auto&) {
    // Throwing here closes only this connection, with no further bytes sent to its host.
    if (expr->SourceName == "bad") throw std::runtime_error("handler failed");
  });
  listen();
  auto good = connectAccepted();
  auto bad = connectAccepted();
  ASSERT_TRUE(bad->send("DODEBUG\r\n" + integer(1) + integer(1) + integer(0) + "bad\r\n"));
  EXPECT_EQ(bad->receiveUntilClosed(), "");
  // The other connection, opened first, still completes a stop afterwards.
  ASSERT_TRUE(good->send(kDoDebug12_5_0));
  EXPECT_EQ(good->receive(6), "QUIT\r\n");
  expectStillServing();
}

// Many hosts are stopped at the same moment, each with a request
// outstanding; then each is answered, ended and closed.
TEST_F(HostileFixture, TwoHundredHostsAtOnce) {
  constexpr int kHosts = 200;
  std::atomic<int> served{0};
  onStop([&](const auto& prog, const auto& expr, auto&) {
    // The reply must match the name this host sent, which shows that each answer reached its own
    // session.
    if (prog->GetVariable("who") == expr->SourceName) ++served;
    prog->ExecState(esRun);
  });
  listen();
  std::vector<std::unique_ptr<TestHost>> hosts;
  for (int i = 0; i < kHosts; ++i) hosts.push_back(connectAccepted());
  // All 200 connections are accepted and held at once before any host sends DODEBUG.
  EXPECT_EQ(client_.SessionCount(), kHosts);
  // Each host sends its own number and a file name h<i>, which it later echoes back as the
  // variable's value.
  for (int i = 0; i < kHosts; ++i)
    ASSERT_TRUE(
        hosts[i]->send("DODEBUG\r\n" + integer(i) + integer(1) + integer(0) + "h" + std::to_string(i) + "\r\n"));
  const std::string request = crlf({"GETVARIABLE", "who"});
  // Every handler is now blocked on its request at the same moment.
  for (auto& host : hosts) EXPECT_EQ(host->receive(request.size()), request);
  for (int i = 0; i < kHosts; ++i) ASSERT_TRUE(hosts[i]->send("h" + std::to_string(i) + "\r\n"));
  const std::string rest = crlf({"EXECSTATE", "RUN", "QUIT"});
  for (auto& host : hosts) {
    EXPECT_EQ(host->receive(rest.size()), rest);
    // STOPDEBUG ends the session, and the client answers with QUIT.
    ASSERT_TRUE(host->send("STOPDEBUG\r\n"));
    EXPECT_EQ(host->receive(6), "QUIT\r\n");
  }
  EXPECT_EQ(served, kHosts);
  // Closing every host lets each session end, so allFreed can see every program released.
  hosts.clear();
  EXPECT_TRUE(allFreed());
  expectStillServing();
}

// A stop that waits for the user ends when its host hangs up or the
// component shuts down, so shutting down never runs into its time limit.
class WaitingStopFixture : public HostileFixture {
 protected:
  // The stop handler marks its thread as waiting and blocks. waitWhileWaiting returns true when
  // the wait is ended through setWaiting(false), and false when the host hangs up or the client
  // shuts down.
  void SetUp() override {
    HostileFixture::SetUp();
    onStop([this](const auto& prog, auto&, TDebugSession& session) {
      session.Thread->setWaiting(true);
      ++waiting_;
      if (session.Thread->waitWhileWaiting()) {
        prog->ExecState(esStepInto);
      } else {
        ++released_;
      }
    });
    // Each test starts with the client already bound.
    listen();
  }

  std::atomic<int> waiting_{0}, released_{0};
};

TEST_F(WaitingStopFixture, ARunCommandEndsTheWait) {
  std::vector<std::shared_ptr<ConnectionThread>> threads;
  std::mutex threadsMutex;
  client_.SetOnDebugStart([&](auto&, bool&, TDebugSession& session) {
    std::lock_guard lock(threadsMutex);
    // Keeps the connection thread alive so the test can end the wait from outside.
    threads.push_back(session.Thread->shared_from_this());
  });
  auto host = connectAccepted();
  ASSERT_TRUE(host->send(kDoDebug12_5_0));
  ASSERT_TRUE(waitUntil([&] { return waiting_ == 1; }));
  {
    std::lock_guard lock(threadsMutex);
    // Ending the wait from the test thread lets the handler go on and step into.
    threads.front()->setWaiting(false);
  }
  const std::string expected = crlf({"EXECSTATE", "STEPINTO", "QUIT"});
  EXPECT_EQ(host->receive(expected.size()), expected);
  EXPECT_EQ(released_, 0);
}

TEST_F(WaitingStopFixture, TheHostHangingUpEndsTheWait) {
  auto host = connectAccepted();
  ASSERT_TRUE(host->send(kDoDebug12_5_0));
  ASSERT_TRUE(waitUntil([&] { return waiting_ == 1; }));
  host->close();
  ASSERT_TRUE(waitUntil([&] { return released_ == 1; }));
  EXPECT_TRUE(allFreed());
}

TEST_F(WaitingStopFixture, TheEndOfEverySessionIsNoticed) {
  std::mutex mutex;
  std::vector<bool> refused;
  client_.SetOnSessionEnd([&](const std::shared_ptr<TRemoteProgram>& prog, TDebugSession& session) {
    // An end counts only if the program reports its session ended, is the one in the session, and
    // refuses further requests with the session-ended message.
    const bool ended = prog->SessionEnded() && session.Prog == prog;
    std::lock_guard lock(mutex);
    refused.push_back(ended &&
                      outcome([&] { return prog->GetCallStack(); }) == "error: Die Debug-Sitzung ist beendet.");
  });
  auto idle = connectAccepted();
  auto stopped = connectAccepted();
  auto finished = connectAccepted();
  ASSERT_TRUE(stopped->send(kDoDebug12_5_0));
  ASSERT_TRUE(finished->send("STOPDEBUG\r\n"));
  EXPECT_EQ(finished->receive(6), "QUIT\r\n");
  ASSERT_TRUE(waitUntil([&] { return waiting_ == 1; }));
  idle->close();
  finished->close();
  // Only the stopped session is left, and it ends through SetActive(false).
  ASSERT_TRUE(waitUntil([&] { return client_.SessionCount() == 1; }));
  client_.SetActive(false);
  std::lock_guard lock(mutex);
  // Three ends are expected: idle and finished end by closing, stopped ends through shutdown.
  EXPECT_EQ(refused, std::vector<bool>(3, true));
}

TEST_F(WaitingStopFixture, ShuttingDownEndsEveryWait) {
  std::vector<std::unique_ptr<TestHost>> hosts;
  for (int i = 0; i < 10; ++i) {
    hosts.push_back(connectAccepted());
    ASSERT_TRUE(hosts.back()->send(kDoDebug12_5_0));
  }
  ASSERT_TRUE(waitUntil([&] { return waiting_ == 10; }));
  // SetActive(false) returns only once all ten waiting handlers have been released.
  EXPECT_NO_THROW(client_.SetActive(false));
  EXPECT_EQ(released_, 10);
  EXPECT_EQ(client_.SessionCount(), 0);
  // Each host sees its connection closed with no further bytes.
  for (auto& host : hosts) EXPECT_EQ(host->receiveUntilClosed(), "");
}

}  // namespace
}  // namespace vn::test
