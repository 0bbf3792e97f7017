/*
 * Runs the script host simulator against the remote debug client, and in its last test runs the
 * built host program instead. play() installs a stop handler that applies the given steps in stop
 * order, starts listening, then runs a ScriptHost on the sample script on another thread with the
 * bound port and waits up to 60 seconds for its report. The report records whether the script was
 * debugged, the line of each stop, the exec states sent, the number of turns and whether the
 * script ran to its end.
 */
#include "tests/remotedebug/ClientFixture.h"
#include "tools/vnhost/ScriptHost.h"

#include <cstdio>
#include <sstream>

namespace vn::test {
namespace {

const std::string kSample = std::string(VN_TEST_DATA) + "/sample.dws";
const std::vector<int> kStatementLines = {1, 2, 3, 4, 6, 7, 8};

using Step = std::function<void(TRemoteProgram&, TRemoteExpr&)>;

// The simulator runs on a thread of its own against the component; each
// stop is handled by the function the test gives for it.
class VnHostTest : public ClientFixture {
 protected:
  ScriptHostReport play(std::vector<Step> steps, ScriptHostOptions options = {}) {
    onStop([this, steps](const auto& prog, const auto& expr, auto&) {
      std::size_t index;
      {
        std::lock_guard lock(mutex_);
        // The counter is shared by all stops, so steps are taken in stop order, and stops past the
        // end of the list get no step.
        index = stopCount_++;
      }
      if (index < steps.size()) steps[index](*prog, *expr);
    });
    listen();
    // The port is only known after listen(), so the options are filled in here.
    options.port = client_.BoundPort();
    auto result =
        std::async(std::launch::async, [options] { return ScriptHost(HostScript::load(kSample), options).run(); });
    EXPECT_EQ(result.wait_for(std::chrono::seconds(60)), std::future_status::ready);
    return result.get();
  }

  std::mutex mutex_;
  std::size_t stopCount_ = 0;
};

Step exec(TExecState mode) {
  return [mode](TRemoteProgram& prog, TRemoteExpr&) { prog.ExecState(mode); };
}

TEST_F(VnHostTest, SteppingVisitsEveryStatement) {
  std::promise<void> stopped;
  client_.SetOnDebugStop([&](auto&, auto&) { stopped.set_value(); });
  acceptAll();
  const auto report = play(std::vector<Step>(7, exec(esStepOver)));
  EXPECT_TRUE(report.debugged);
  EXPECT_EQ(report.stops, kStatementLines);
  EXPECT_TRUE(report.completed);
  // One opening turn, one turn per stop and one more after the last stop.
  EXPECT_EQ(report.turns, 1 + 7 + 1);
  auto done = stopped.get_future();
  get(done);
}

TEST_F(VnHostTest, AnswersEveryRequest) {
  std::promise<std::vector<std::string>> answers;
  acceptAll();
  ScriptHostOptions options;
  options.variables["x"] = "5";
  const auto report = play({[&](TRemoteProgram& prog, TRemoteExpr& expr) {
                              answers.set_value({expr.GetSourceCode(), expr.GetRemoteExprClass(), prog.GetVariable("x"),
                                                 prog.GetVariable("y"), prog.GetCallStack(), prog.GetAdapterResult(),
                                                 prog.SetBreakpoint(expr.SourceName, 4) ? "V" : "F"});
                              prog.ExecState(esRunReturn);
                            },
                            exec(esRun)},
                           options);
  auto future = answers.get_future();
  const auto got = get(future);
  EXPECT_EQ(got[0],
            "program Sample;\r\nvar x: Integer;\r\nbegin\r\n  x := 1;\r\n\r\n  x := x + 1;\r\n"
            "  ShowMessage(IntToStr(x));\r\nend.\r\n");
  EXPECT_EQ(got[1], "TStatement");
  EXPECT_EQ(got[2], "5");
  // The host answers an unknown name with text in place of a value, and it reaches the caller as a
  // normal result.
  EXPECT_EQ(got[3], "Unbekannter Bezeichner: y");
  EXPECT_EQ(got[4], "main (sample.dws, Zeile 1)");
  EXPECT_EQ(got[5], "Skript: sample.dws\r\nAnweisungen: 7\r\nHaltepunkte: 0\r\n");
  EXPECT_EQ(got[6], "V");
  // The breakpoint set at line 4 is where the run stops next.
  EXPECT_EQ(report.stops, (std::vector<int>{1, 4}));
  // Each EXECSTATE keyword the host received, in order.
  EXPECT_EQ(report.execStates, (std::vector<std::string>{"RUNRETURN", "RUN"}));
  EXPECT_TRUE(report.completed);
}

TEST_F(VnHostTest, RunsToTheCursorAndToBreakpoints) {
  acceptAll();
  const auto report = play({[](TRemoteProgram& prog, TRemoteExpr& expr) {
                              prog.SetBreakpoint(expr.SourceName, 7);
                              prog.RunToLine(expr.SourceName, 3);
                              prog.ExecState(esRunCursor);
                            },
                            exec(esRun), exec(esRun)});
  EXPECT_EQ(report.stops, (std::vector<int>{1, 3, 7}));
  EXPECT_TRUE(report.completed);
}

TEST_F(VnHostTest, ADeclinedScriptRunsThrough) {
  client_.SetOnDebugStart([](auto&, bool& DebugScript, auto&) { DebugScript = false; });
  client_.SetStepExpEval(true);
  const auto report = play({});
  EXPECT_FALSE(report.debugged);
  // The flag reaches the host even though debugging was declined.
  EXPECT_TRUE(report.stepExpEval);
  EXPECT_TRUE(report.stops.empty());
  EXPECT_TRUE(report.completed);
}

TEST_F(VnHostTest, StopsAfterTheGivenNumberOfTurns) {
  acceptAll();
  ScriptHostOptions options;
  options.maxTurns = 3;
  std::ostringstream log;
  options.verbose = true;
  options.log = &log;
  const auto report = play(std::vector<Step>(7, exec(esStepInto)), options);
  EXPECT_EQ(report.turns, 3);
  EXPECT_EQ(report.stops, (std::vector<int>{1, 2}));
  EXPECT_FALSE(report.completed);
  EXPECT_TRUE(sessionsEnd());
  // Each line the host received is logged with a "< " prefix.
  EXPECT_EQ(log.str(),
            "< CONTINUEDEBUG\n< V\n< SETSTEPEXPEVAL\n< F\n< QUIT\n< EXECSTATE\n< STEPINTO\n< QUIT\n"
            "< EXECSTATE\n< STEPINTO\n< QUIT\n");
}

TEST_F(VnHostTest, TheProgramPlaysAScript) {
  acceptAll();
  onStop([](const auto& prog, auto&, auto&) { prog->ExecState(esStepInto); });
  listen();
  // Standard error is merged into the pipe so that a failing exit status is shown with all of the
  // output.
  const std::string command = std::string(VN_VNHOST) + " --port " + std::to_string(client_.BoundPort()) +
                              " --var x=1 --verbose " + kSample + " 2>&1";
  FILE* pipe = ::popen(command.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::string output;
  char buffer[512];
  while (std::fgets(buffer, sizeof buffer, pipe)) output += buffer;
  EXPECT_EQ(::pclose(pipe), 0) << output;
  EXPECT_NE(output.find("< CONTINUEDEBUG\n"), std::string::npos) << output;
  // The same 7 stops and 9 turns as the in-process stepping test above.
  EXPECT_NE(output.find("debugged, 7 stops, 9 turns\n"), std::string::npos) << output;
}

}  // namespace
}  // namespace vn::test
