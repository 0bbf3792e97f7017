/*
 * Drives the remote debug client over real TCP connections from a test host and checks the exact
 * bytes of each turn it sends. Each test sets handlers on the fixture's client_, calls listen(),
 * then opens a host with connect() or connectAccepted() and matches replies with receive() of a
 * fixed byte count. Every turn the client sends ends with a "QUIT" line, which hands the stream
 * back to the host. The opening turn carries the start handler's decision, and each later line is
 * answered with one turn. The last tests cover the listening port, bind failures and the factory
 * for connection objects.
 */
#include "tests/remotedebug/ClientFixture.h"

#include "platform/tcp/TcpError.h"

namespace vn::test {
namespace {

TEST_F(ClientFixture, WithoutAStartHandlerTheOpeningTurnIsQuitAlone) {
  listen();
  auto host = connect();
  // With no start handler the opening turn has no CONTINUEDEBUG or SETSTEPEXPEVAL lines; 6 bytes
  // is exactly "QUIT" plus CR LF.
  EXPECT_EQ(host->receive(6), "QUIT\r\n");
  // Nothing else follows until the host speaks.
  ASSERT_TRUE(host->send("STOPDEBUG\r\n"));
  EXPECT_EQ(host->receive(6), "QUIT\r\n");
}

// One opening turn per case: the decision the start handler writes back, the step-evaluation flag
// set before listening, and the whole turn expected, with "V" for true and "F" for false.
struct OpeningCase {
  const char* name;
  bool debug;
  bool stepExpEval;
  std::string expected;
};

class OpeningTurnTest : public ClientFixture, public ::testing::WithParamInterface<OpeningCase> {};

TEST_P(OpeningTurnTest, IsSentBeforeAnythingIsRead) {
  const bool debug = GetParam().debug;
  std::promise<bool> flagSeen;
  client_.SetOnDebugStart(
      [&, debug](const std::shared_ptr<TRemoteProgram>& prog, bool& DebugScript, TDebugSession& session) {
        // The flag arrives true, and the session already refers to the same program and has a
        // connection object; only then is the promise true.
        flagSeen.set_value(DebugScript && session.Prog == prog && session.Thread != nullptr);
        // Whatever the handler leaves in DebugScript becomes the value sent after CONTINUEDEBUG.
        DebugScript = debug;
      });
  client_.SetStepExpEval(GetParam().stepExpEval);
  listen();
  auto host = connect();
  EXPECT_EQ(host->receive(GetParam().expected.size()), GetParam().expected);
  auto seen = flagSeen.get_future();
  EXPECT_TRUE(get(seen));
}

INSTANTIATE_TEST_SUITE_P(
    Wire, OpeningTurnTest,
    ::testing::Values(
        OpeningCase{"Accepted", true, false, crlf({"CONTINUEDEBUG", "V", "SETSTEPEXPEVAL", "F", "QUIT"})},
        OpeningCase{"AcceptedStepEval", true, true, crlf({"CONTINUEDEBUG", "V", "SETSTEPEXPEVAL", "V", "QUIT"})},
        OpeningCase{"Declined", false, false, crlf({"CONTINUEDEBUG", "F", "SETSTEPEXPEVAL", "F", "QUIT"})},
        OpeningCase{"DeclinedStepEval", false, true, crlf({"CONTINUEDEBUG", "F", "SETSTEPEXPEVAL", "V", "QUIT"})}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ClientFixture, StepExpEvalReachesOnlyLaterConnections) {
  acceptAll();
  listen();
  auto first = connectAccepted();
  // Changed while the first connection is already open, so that connection's later turns stay a
  // plain QUIT; the flag appears only in the opening turn of the second connection.
  client_.SetStepExpEval(true);
  ASSERT_TRUE(first->send("anything\r\n"));
  EXPECT_EQ(first->receive(6), "QUIT\r\n");
  auto second = connect();
  const std::string expected = crlf({"CONTINUEDEBUG", "V", "SETSTEPEXPEVAL", "V", "QUIT"});
  EXPECT_EQ(second->receive(expected.size()), expected);
}

// Each line gets "QUIT" and nothing else; the trailing "STOPDEBUG" proves
// that the stream is still in step afterwards.
TEST_F(ClientFixture, OtherTopLevelLinesAreAnsweredWithQuitOnly) {
  std::atomic<int> stops{0};
  client_.SetOnDebug([&](auto&, auto&, auto&) { ++stops; });
  std::promise<void> stopped;
  client_.SetOnDebugStop([&](auto&, auto&) { stopped.set_value(); });
  acceptAll();
  listen();
  for (const char* ending : {"\r\n", "\n"}) {
    auto host = connectAccepted();
    // Matching is exact and case-sensitive, so an empty line, lower case, a leading or trailing
    // space, a "QUIT" from the host and a longer word are all unknown lines.
    for (const char* line : {"", "HELLO", "dodebug", "DODEBUG ", " STOPDEBUG", "QUIT", "STOPDEBUGX"}) {
      ASSERT_TRUE(host->send(std::string(line) + ending));
      EXPECT_EQ(host->receive(6), "QUIT\r\n") << "line '" << line << "'";
    }
    // Only the second round sends STOPDEBUG, so the promise is set once; a bare LF ending is
    // accepted as well.
    if (std::string(ending) == "\n") {
      ASSERT_TRUE(host->send("STOPDEBUG\n"));
      EXPECT_EQ(host->receive(6), "QUIT\r\n");
      auto done = stopped.get_future();
      get(done);
    }
  }
  // None of the lines above was taken as DODEBUG, so the debug handler never ran.
  EXPECT_EQ(stops, 0);
}

struct StopSeen {
  int line, column, extra;
  std::string source;
  // The defaulted comparison lets the whole vector of stops be checked in one expectation.
  bool operator==(const StopSeen&) const = default;
};

TEST_F(ClientFixture, DoDebugCarriesItsPositionWithEitherLineEnding) {
  std::mutex mutex;
  std::vector<StopSeen> seen;
  onStop([&](auto&, const std::shared_ptr<TRemoteExpr>& expr, auto&) {
    std::lock_guard lock(mutex);
    seen.push_back({expr->Line, expr->Column, expr->Extra, expr->SourceName});
  });
  acceptAll();
  listen();
  auto host = connectAccepted();
  // The integers as raw bytes, exactly as a host sends them.
  using namespace std::string_literals;
  // Line, column and extra follow as three four-byte integers, most significant byte first, which
  // the final expectation reads as 12, 5 and 0; the source name is the line after them.
  ASSERT_TRUE(host->send("DODEBUG\r\n\0\0\0\x0C\0\0\0\x05\0\0\0\0main.dws\r\n"s));
  EXPECT_EQ(host->receive(6), "QUIT\r\n");
  // Every line here ends in LF alone, and the negative and large values check that all four bytes
  // are used, including the sign.
  ASSERT_TRUE(host->send("DODEBUG\n" + integer(-1) + integer(70000) + integer(INT32_MIN) + "Unit \xC4.pas\n"));
  EXPECT_EQ(host->receive(6), "QUIT\r\n");
  ASSERT_TRUE(host->send("STOPDEBUG\r\n"));
  EXPECT_EQ(host->receive(6), "QUIT\r\n");
  std::lock_guard lock(mutex);
  EXPECT_EQ(seen, (std::vector<StopSeen>{{12, 5, 0, "main.dws"}, {-1, 70000, INT32_MIN, "Unit \xC4.pas"}}));
}

// Without a stop handler, and on connections that are not being debugged,
// the data of "DODEBUG" is read completely and answered with "QUIT".
TEST_F(ClientFixture, StopsNobodyShowsAreReadAndAnsweredWithQuit) {
  std::atomic<int> stops{0};
  // The start handler declines, so the declined opening turn below is expected on both hosts.
  client_.SetOnDebugStart([](auto&, bool& DebugScript, auto&) { DebugScript = false; });
  listen();
  auto noHandler = connect();
  const std::string declined = crlf({"CONTINUEDEBUG", "F", "SETSTEPEXPEVAL", "F", "QUIT"});
  EXPECT_EQ(noHandler->receive(declined.size()), declined);
  // 18 bytes are three "QUIT" lines, one per line sent; the data of each DODEBUG must be consumed
  // so that the STOPDEBUG after it is still read as a line.
  ASSERT_TRUE(noHandler->send(kDoDebug12_5_0 + kDoDebug12_5_0 + "STOPDEBUG\r\n"));
  EXPECT_EQ(noHandler->receive(18), crlf({"QUIT", "QUIT", "QUIT"}));

  client_.SetOnDebug([&](auto&, auto&, auto&) { ++stops; });
  auto declinedHost = connect();
  EXPECT_EQ(declinedHost->receive(declined.size()), declined);
  // The handler is set now, but this connection was declined, so the stop does not reach it.
  ASSERT_TRUE(declinedHost->send(kDoDebug12_5_0));
  EXPECT_EQ(declinedHost->receive(6), "QUIT\r\n");

  acceptAll();
  auto stoppedHost = connectAccepted();
  // After STOPDEBUG the connection is no longer debugged, so only the first DODEBUG counts and the
  // total across all three hosts is 1.
  ASSERT_TRUE(stoppedHost->send(kDoDebug12_5_0 + "STOPDEBUG\r\n" + kDoDebug12_5_0));
  EXPECT_EQ(stoppedHost->receive(18), crlf({"QUIT", "QUIT", "QUIT"}));
  EXPECT_EQ(stops, 1);
}

TEST_F(ClientFixture, StopDebugReachesTheStopHandler) {
  std::promise<bool> stopSeen;
  client_.SetOnDebugStop([&](const std::shared_ptr<TRemoteProgram>& prog, TDebugSession& session) {
    // The stop handler gets the same program object that the session holds.
    stopSeen.set_value(session.Prog == prog);
  });
  acceptAll();
  listen();
  auto host = connectAccepted();
  ASSERT_TRUE(host->send("STOPDEBUG\r\n"));
  EXPECT_EQ(host->receive(6), "QUIT\r\n");
  auto seen = stopSeen.get_future();
  EXPECT_TRUE(get(seen));
}

TEST_F(ClientFixture, PortChangesTakeEffectWhenListeningStartsAgain) {
  listen();
  const auto first = client_.BoundPort();
  // SetPort only records the port; the listener keeps its bound port and still serves connections.
  client_.SetPort(1);  // not bindable without privileges, and not used now
  EXPECT_EQ(client_.BoundPort(), first);
  auto host = connect();
  EXPECT_EQ(host->receive(6), "QUIT\r\n");
  client_.SetActive(true);  // already active: nothing changes
  EXPECT_EQ(client_.BoundPort(), first);
}

TEST_F(ClientFixture, BindFailureLeavesTheComponentActiveUntilReset) {
  listen();
  TRemoteDebugClient other;
  other.SetPort(client_.BoundPort());
  try {
    other.SetActive(true);
    FAIL() << "bound a port in use";
  } catch (const TcpError& e) {
    // A failed bind is reported as a TcpError carrying the platform's message text.
    EXPECT_STREQ(e.what(), "Socket konnte nicht gebunden werden. Adresse und Port werden bereits benutzt.");
  }
  // The failed bind still leaves the component marked active, with no port bound.
  EXPECT_TRUE(other.Active());
  EXPECT_EQ(other.BoundPort(), 0);
  const int port = client_.BoundPort();
  client_.SetActive(false);
  other.SetActive(true);  // the server of the failed attempt is still there
  EXPECT_EQ(other.BoundPort(), 0);
  // Only a full off-and-on cycle creates a new server, which now gets the port that client_
  // released.
  other.SetActive(false);
  other.SetActive(true);
  EXPECT_EQ(other.BoundPort(), port);
  TestHost host(other.BoundPort());
  EXPECT_EQ(host.receive(6), "QUIT\r\n");
}

class MarkedThread : public ConnectionThread {
 public:
  // A value the start handler can read to prove the connection object came from the factory.
  int mark = 42;
};

TEST_F(ClientFixture, ThreadClassMakesTheConnectionObject) {
  std::promise<int> mark;
  client_.SetThreadClass([] { return std::make_shared<MarkedThread>(); });
  client_.SetOnDebugStart([&](auto&, bool&, TDebugSession& session) {
    // A failed cast, giving -1, would mean the session's thread is not the factory's object.
    auto* thread = dynamic_cast<MarkedThread*>(session.Thread);
    mark.set_value(thread ? thread->mark : -1);
  });
  listen();
  auto host = connect();
  auto seen = mark.get_future();
  EXPECT_EQ(get(seen), 42);
}

}  // namespace
}  // namespace vn::test
