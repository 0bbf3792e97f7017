/*
 * Checks each request a stop handler can send to the host, and the rules for when a request may be
 * sent at all. Every test delivers the stop kDoDebug12_5_0, lets the handler issue requests
 * through TRemoteProgram or TRemoteExpr, plays the host's reply bytes and compares both what went
 * over the wire and what the caller got back. outcome() turns a thrown error into an "error: "
 * string, so failures are compared as text too. A request is only answered while its stop lasts,
 * and the "QUIT" line sent after the handler returns ends that stop. Further tests cover the
 * breakpoint list kept on the client side, the line limit of 16384 bytes and requests made too
 * early or too late.
 */
#include "tests/remotedebug/ClientFixture.h"

namespace vn::test {
namespace {

using Call = std::function<std::string(TRemoteProgram&, TRemoteExpr&)>;

// request is compared byte for byte, reply is sent unchanged, and result is what call returns or
// the error text.
struct RequestCase {
  const char* name;
  Call call;
  std::string request;  // what the host must receive
  std::string reply;    // what the host answers
  std::string result;   // what the caller gets
};

// Turns a bool result into text so that every case compares strings.
std::string text(bool value) { return value ? "true" : "false"; }

const std::vector<RequestCase>& requestCases() {
  // The source code reply starts with a four-byte integer count, the adapter result with a decimal
  // count on its own line; in both, each line read comes back ending in CR LF whatever ending the
  // host used, and a count of zero or below gives an empty result. GETVARIABLE returns its reply
  // line without the ending and with its bytes unchanged, and SETBREAKPOINT is true only for an
  // upper-case "V".
  static const std::vector<RequestCase> all = {
      {"RemoteExprClass", [](auto&, TRemoteExpr& e) { return e.GetRemoteExprClass(); }, crlf({"GETREMOTEXPRCLASS"}),
       "TAssignExpr\r\n", "TAssignExpr"},
      {"SourceThreeLines", [](auto&, TRemoteExpr& e) { return e.GetSourceCode(); }, crlf({"GETSOURCECODE", "main.dws"}),
       integer(3) + "begin\r\n  x := 1;\nend.\r\n", "begin\r\n  x := 1;\r\nend.\r\n"},
      {"SourceNoLines", [](auto&, TRemoteExpr& e) { return e.GetSourceCode(); }, crlf({"GETSOURCECODE", "main.dws"}),
       integer(0), ""},
      {"SourceNegativeCount", [](auto&, TRemoteExpr& e) { return e.GetSourceCode(); },
       crlf({"GETSOURCECODE", "main.dws"}), integer(-5), ""},
      {"Variable", [](TRemoteProgram& p, auto&) { return p.GetVariable("x"); }, crlf({"GETVARIABLE", "x"}), "42\n",
       "42"},
      {"VariableBytesUnchanged", [](TRemoteProgram& p, auto&) { return p.GetVariable("\xE4rger"); },
       crlf({"GETVARIABLE", "\xE4rger"}), "'\xDF\x80'\r\n", "'\xDF\x80'"},
      {"VariableEmptyReply", [](TRemoteProgram& p, auto&) { return p.GetVariable(""); }, crlf({"GETVARIABLE", ""}),
       "\r\n", ""},
      {"BreakpointAccepted", [](TRemoteProgram& p, auto&) { return text(p.SetBreakpoint("main.dws", 7)); },
       crlf({"SETBREAKPOINT", "main.dws"}) + integer(7), "V\r\n", "true"},
      {"BreakpointRefused", [](TRemoteProgram& p, auto&) { return text(p.SetBreakpoint("main.dws", 7)); },
       crlf({"SETBREAKPOINT", "main.dws"}) + integer(7), "v\n", "false"},
      {"RunToLine",
       [](TRemoteProgram& p, auto&) {
         // RUNTOLINE reads no reply, so the host sends nothing and the call still returns.
         p.RunToLine("main.dws", 9);
         return std::string("done");
       },
       crlf({"RUNTOLINE", "main.dws"}) + integer(9), "", "done"},
      {"CallStack", [](TRemoteProgram& p, auto&) { return p.GetCallStack(); }, crlf({"GETCALLSTACK"}),
       "main > Calc(3) > Show\r\n", "main > Calc(3) > Show"},
      {"AdapterTwoLines", [](TRemoteProgram& p, auto&) { return p.GetAdapterResult(); }, crlf({"GETADAPTERRESULT"}),
       "2\r\nerste\nzweite\r\n", "erste\r\nzweite\r\n"},
      {"AdapterNoLines", [](TRemoteProgram& p, auto&) { return p.GetAdapterResult(); }, crlf({"GETADAPTERRESULT"}),
       "0\r\n", ""},
      {"AdapterNegativeCount", [](TRemoteProgram& p, auto&) { return p.GetAdapterResult(); },
       crlf({"GETADAPTERRESULT"}), "-1\n", ""},
  };
  return all;
}

class RequestTest : public ClientFixture, public ::testing::WithParamInterface<RequestCase> {};

TEST_P(RequestTest, SendsExactlyItsRequestAndReadsItsReply) {
  std::promise<std::string> result;
  const Call call = GetParam().call;
  onStop([&, call](const auto& prog, const auto& expr, auto&) {
    // The handler's result reaches the test thread through a promise and is checked only after the
    // host has seen QUIT.
    result.set_value(outcome([&] { return call(*prog, *expr); }));
  });
  acceptAll();
  listen();
  auto host = connectAccepted();
  ASSERT_TRUE(host->send(kDoDebug12_5_0));
  // The host reads exactly the request's length, so any extra byte from the client would show up
  // in the QUIT check below.
  EXPECT_EQ(host->receive(GetParam().request.size()), GetParam().request);
  ASSERT_TRUE(host->send(GetParam().reply));
  EXPECT_EQ(host->receive(6), "QUIT\r\n");
  auto future = result.get_future();
  EXPECT_EQ(get(future), GetParam().result);
}

INSTANTIATE_TEST_SUITE_P(Wire, RequestTest, ::testing::ValuesIn(requestCases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ClientFixture, ExecStateSendsEachModeAndEndsTheStop) {
  // Each mode paired with the keyword sent after EXECSTATE.
  const std::pair<TExecState, const char*> modes[] = {{esRun, "RUN"},
                                                      {esStepInto, "STEPINTO"},
                                                      {esStepOver, "STEPOVER"},
                                                      {esRunCursor, "RUNCURSOR"},
                                                      {esRunReturn, "RUNRETURN"}};
  for (const auto& [mode, keyword] : modes) {
    std::promise<std::string> after;
    onStop([&, mode = mode](const auto& prog, auto&, auto&) {
      // EXECSTATE ends the stop: the request after it is refused, while LastExecState still
      // reports the mode.
      prog->ExecState(mode);
      const std::string late = outcome([&] { return prog->GetCallStack(); });
      after.set_value(std::to_string(prog->LastExecState()) + " " + late);
    });
    acceptAll();
    listen();
    auto host = connectAccepted();
    ASSERT_TRUE(host->send(kDoDebug12_5_0));
    // "EXECSTATE" with CR LF is 11 bytes, the keyword plus CR LF adds 2, and "QUIT" with CR LF is
    // 6, so for RUN the turn is 3 + 19 = 22 bytes.
    EXPECT_EQ(host->receive(std::string(keyword).size() + 19), crlf({"EXECSTATE", keyword, "QUIT"}));
    auto future = after.get_future();
    EXPECT_EQ(get(future), std::to_string(mode) + " error: Das Skript ist nicht angehalten.");
    // Stops listening so that listen() in the next round starts a fresh server.
    client_.SetActive(false);
  }
}

TEST_F(ClientFixture, RunToCursorIsRunToLineThenExecState) {
  onStop([](const auto& prog, const auto& expr, auto&) {
    prog->RunToLine(expr->SourceName, 9);
    prog->ExecState(esRunCursor);
  });
  acceptAll();
  listen();
  auto host = connectAccepted();
  ASSERT_TRUE(host->send(kDoDebug12_5_0));
  // No reply is read between the two requests, and EXECSTATE follows RUNTOLINE within the same
  // turn.
  const std::string expected = crlf({"RUNTOLINE", "main.dws"}) + integer(9) + crlf({"EXECSTATE", "RUNCURSOR", "QUIT"});
  EXPECT_EQ(host->receive(expected.size()), expected);
}

// The host answers every "SETBREAKPOINT" with "V" in advance; the replies
// wait in the stream until each request reads its own.
class BreakpointTest : public ClientFixture {
 protected:
  using Toggles = std::vector<TSourcePosition>;

  // Sends one SETBREAKPOINT per toggle, then reads back the list the client keeps; the same file
  // and line a second time removes its entry.
  std::vector<TSourcePosition> toggle(const Toggles& toggles) {
    std::promise<std::vector<TSourcePosition>> list;
    onStop([&](const auto& prog, auto&, auto&) {
      for (const auto& p : toggles) prog->SetBreakpoint(p.SourceName, p.Line);
      std::vector<TSourcePosition> entries;
      // Valid indexes run from 0 to BreakpointCount() - 1.
      for (int i = 0; i < prog->BreakpointCount(); ++i) entries.push_back(prog->GetBreakpoint(i));
      list.set_value(entries);
    });
    acceptAll();
    listen();
    auto host = connectAccepted();
    std::string replies, expected;
    for (const auto& p : toggles) {
      replies += "V\r\n";
      expected += crlf({"SETBREAKPOINT", p.SourceName}) + integer(p.Line);
    }
    // The stop and all replies go out in one send; each request then reads its own V line from the
    // stream.
    EXPECT_TRUE(host->send(kDoDebug12_5_0 + replies));
    EXPECT_EQ(host->receive(expected.size()), expected);
    EXPECT_EQ(host->receive(6), "QUIT\r\n");
    auto future = list.get_future();
    return get(future);
  }
};

const TSourcePosition A{"main.dws", 3}, B{"main.dws", 5}, C{"unit.dws", 3};

// A, B, C and then A again: A at index 0 is removed and C, the last entry, fills index 0, giving
// C, B.
TEST_F(BreakpointTest, RemovingAnEntryMovesTheLastIntoTheGap) { EXPECT_EQ(toggle({A, B, C, A}), (Toggles{C, B})); }

TEST_F(BreakpointTest, RemovingTheLastEntryLeavesTheOthers) { EXPECT_EQ(toggle({A, B, C, C}), (Toggles{A, B})); }

// The second B still sends a request, although it only removes the entry.
TEST_F(BreakpointTest, TogglingTwiceSendsTwoRequestsAndLeavesTheList) { EXPECT_EQ(toggle({A, B, B}), (Toggles{A})); }

TEST_F(BreakpointTest, NamesDifferingInCaseAreTwoEntries) {
  // File names are compared case-sensitively.
  EXPECT_EQ(toggle({{"Main.dws", 3}, {"main.dws", 3}}), (Toggles{{"Main.dws", 3}, {"main.dws", 3}}));
}

// The list grows past the 101 entries of a fixed array and keeps the rule.
TEST_F(BreakpointTest, ManyEntriesStayInBounds) {
  Toggles toggles;
  for (int line = 1; line <= 150; ++line) toggles.push_back({"main.dws", line});
  toggles.push_back({"main.dws", 1});
  Toggles expected(toggles.begin(), toggles.begin() + 150);
  expected[0] = expected.back();
  expected.pop_back();
  EXPECT_EQ(toggle(toggles), expected);
}

TEST_F(ClientFixture, GetBreakpointOutsideTheListThrows) {
  std::promise<std::string> result;
  onStop([&](const auto& prog, auto&, auto&) {
    result.set_value(outcome([&] { return prog->GetBreakpoint(0).SourceName; }) + "|" +
                     outcome([&] { return prog->GetBreakpoint(-1).SourceName; }));
  });
  acceptAll();
  listen();
  auto host = connectAccepted();
  ASSERT_TRUE(host->send(kDoDebug12_5_0));
  EXPECT_EQ(host->receive(6), "QUIT\r\n");
  auto future = result.get_future();
  const std::string both = get(future);
  // On an empty list both index 0 and index -1 throw; the first text must start with the error
  // prefix and the second must follow the bar.
  EXPECT_EQ(both.rfind("error: ", 0), 0u) << both;
  EXPECT_NE(both.find("|error: "), std::string::npos) << both;
}

struct LongReplyCase {
  // A reply line holds at most 16384 bytes with a CR counted, so 16383 characters plus CR fit and
  // 16384 plus CR do not.
  const char* name;
  std::string reply;
  std::string result;
};

class LongReplyTest : public ClientFixture, public ::testing::WithParamInterface<LongReplyCase> {};

TEST_P(LongReplyTest, ReplyLinesHaveTheSameLimit) {
  std::promise<std::string> result;
  onStop([&](const auto& prog, auto&, auto&) { result.set_value(outcome([&] { return prog->GetVariable("s"); })); });
  acceptAll();
  listen();
  auto host = connectAccepted();
  ASSERT_TRUE(host->send(kDoDebug12_5_0));
  const std::string request = crlf({"GETVARIABLE", "s"});
  EXPECT_EQ(host->receive(request.size()), request);
  // The reply's length decides whether the request returns the line or fails with the length
  // error.
  host->send(GetParam().reply);
  auto future = result.get_future();
  EXPECT_EQ(get(future), GetParam().result);
}

INSTANTIATE_TEST_SUITE_P(
    Wire, LongReplyTest,
    ::testing::Values(LongReplyCase{"Exactly16384", std::string(16384, 'x') + "\n", std::string(16384, 'x')},
                      LongReplyCase{"Exactly16384WithCr", std::string(16383, 'x') + "\r\n", std::string(16383, 'x')},
                      LongReplyCase{"Over16384", std::string(16385, 'x') + "\n",
                                    "error: Max. Zeilenl\xE4nge \xFC"
                                    "berschritten."},
                      LongReplyCase{"Over16384ByCr", std::string(16384, 'x') + "\r\n",
                                    "error: Max. Zeilenl\xE4nge \xFC"
                                    "berschritten."}),
    [](const auto& info) { return std::string(info.param.name); });

struct TopLineCase {
  const char* name;
  std::string line;
  bool accepted;
};

class TopLineTest : public ClientFixture, public ::testing::WithParamInterface<TopLineCase> {};

TEST_P(TopLineTest, TopLevelLinesHaveTheLimit) {
  acceptAll();
  listen();
  auto host = connectAccepted();
  host->send(GetParam().line);
  if (GetParam().accepted) {
    EXPECT_EQ(host->receive(6), "QUIT\r\n");
    // An accepted line keeps the connection open with its one session.
    EXPECT_EQ(client_.SessionCount(), 1);
  } else {
    // An over-long top-level line closes the connection without any reply.
    EXPECT_EQ(host->receiveUntilClosed(), "");
    EXPECT_TRUE(sessionsEnd());
  }
}

INSTANTIATE_TEST_SUITE_P(Wire, TopLineTest,
                         ::testing::Values(TopLineCase{"Exactly16384", std::string(16384, 'x') + "\n", true},
                                           TopLineCase{"Exactly16384WithCr", std::string(16383, 'x') + "\r\n", true},
                                           TopLineCase{"Over16384", std::string(16385, 'x') + "\n", false},
                                           TopLineCase{"Over16384ByCr", std::string(16384, 'x') + "\r\n", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// A bad count line leaves the rest of the reply unread; the connection is
// closed rather than left out of step, and the caller gets the error.
TEST_F(ClientFixture, BadCountLineFailsTheRequestAndClosesTheConnection) {
  std::promise<std::string> result;
  onStop([&](const auto& prog, auto&, auto&) { result.set_value(outcome([&] { return prog->GetAdapterResult(); })); });
  acceptAll();
  listen();
  auto host = connectAccepted();
  ASSERT_TRUE(host->send(kDoDebug12_5_0));
  // 18 bytes: "GETADAPTERRESULT" with CR LF.
  EXPECT_EQ(host->receive(18), crlf({"GETADAPTERRESULT"}));
  // The count line is not a number, so the reply lines after it are never read.
  ASSERT_TRUE(host->send("zwei\r\nerste\r\nzweite\r\n"));
  auto future = result.get_future();
  EXPECT_EQ(get(future), "error: 'zwei' ist kein g\xFCltiger Integerwert");
  EXPECT_EQ(host->receiveUntilClosed(), "");
  EXPECT_TRUE(sessionsEnd());
}

// Requests are refused, without a byte on the wire, outside the stop they
// belong to and after the session has ended.
TEST_F(ClientFixture, RequestsOutsideTheirStopAreRefused) {
  std::mutex mutex;
  std::shared_ptr<TRemoteProgram> keptProg;
  std::shared_ptr<TRemoteExpr> keptExpr;
  std::promise<std::string> atStart, atSecondStop;
  client_.SetOnDebugStart(
      [&](const auto& prog, bool&, auto&) { atStart.set_value(outcome([&] { return prog->GetVariable("x"); })); });
  onStop([&](const auto& prog, const auto& expr, auto&) {
    std::lock_guard lock(mutex);
    // The first stop's objects are kept, and at the second stop the old expression is used again.
    if (!keptExpr) {
      keptProg = prog;
      keptExpr = expr;
    } else {
      // A kept expression belongs only to its own stop, so it is refused even while another stop
      // is active.
      atSecondStop.set_value(outcome([&] { return keptExpr->GetRemoteExprClass(); }));
    }
  });
  listen();
  auto host = connectAccepted();
  auto start = atStart.get_future();
  EXPECT_EQ(get(start), "error: Das Skript ist nicht angehalten.");
  ASSERT_TRUE(host->send(kDoDebug12_5_0));
  EXPECT_EQ(host->receive(6), "QUIT\r\n");
  ASSERT_TRUE(host->send(kDoDebug12_5_0));
  EXPECT_EQ(host->receive(6), "QUIT\r\n");
  auto second = atSecondStop.get_future();
  EXPECT_EQ(get(second), "error: Das Skript ist nicht angehalten.");
  std::lock_guard lock(mutex);
  EXPECT_EQ(outcome([&] { return keptProg->GetCallStack(); }), "error: Das Skript ist nicht angehalten.");
  // Between stops the program refuses requests, but the session is still running.
  EXPECT_FALSE(keptProg->SessionEnded());
  host->close();
  ASSERT_TRUE(sessionsEnd());
  // Once the host has closed, the kept objects give a different error, while plain fields such as
  // Line keep their values.
  EXPECT_TRUE(keptProg->SessionEnded());
  EXPECT_EQ(outcome([&] { return keptProg->GetCallStack(); }), "error: Die Debug-Sitzung ist beendet.");
  EXPECT_EQ(outcome([&] { return keptExpr->GetSourceCode(); }), "error: Die Debug-Sitzung ist beendet.");
  EXPECT_EQ(keptExpr->Line, 12);
}

}  // namespace
}  // namespace vn::test
