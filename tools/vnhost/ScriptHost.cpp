/*
 * Plays one debugger session over a TCP connection, driven by `HostSession`. Each "turn" answers
 * requests until "QUIT". After the opening turn, the session sends "DODEBUG" for a statement,
 * serves a turn, waits `runTime`, and picks the next stop from the run mode and breakpoints. When
 * no stop is left it sends "STOPDEBUG" and serves a last turn. `answer` writes `mode_`,
 * `breakpoints_` and `runToLine_`, and `next` reads them. `ScriptHost::run` only opens the socket
 * and hands it to a session.
 */
#include "tools/vnhost/ScriptHost.h"

#include "platform/tcp/TcpConnection.h"
#include "remotedebug/FrameReader.h"
#include "remotedebug/Wire.h"
#include "remotedebug/WireFormat.h"

#include <optional>
#include <set>
#include <stdexcept>
#include <thread>
#include <utility>

namespace vn {

namespace {

// One connection to the debugger, with the host's view of the script run.
class HostSession {
 public:
  HostSession(const HostScript& script, const ScriptHostOptions& options, TcpConnection& connection)
      : script_(script), options_(options), wire_(connection, reader_) {}

  // Returns as soon as a turn reaches the limit, leaving `completed` false.
  ScriptHostReport run() {
    if (!serveTurn()) return report_;
    // Without a "CONTINUEDEBUG" flag set, or with no statements, the session goes straight to
    // "STOPDEBUG".
    if (report_.debugged && !script_.statements.empty()) {
      std::optional<std::size_t> current = 0;
      while (current) {
        const auto& statement = script_.statements[*current];
        std::string out;
        appendLine(out, "DODEBUG");
        appendInteger(out, statement.line);
        appendInteger(out, statement.column);
        appendInteger(out, 0);
        appendLine(out, script_.sourceName);
        wire_.write(out);
        report_.stops.push_back(statement.line);
        // Cleared before each turn. A turn that sends no "EXECSTATE" leaves the mode empty, which
        // `next` treats as running to the next breakpoint.
        mode_.clear();
        runToLine_.reset();
        if (!serveTurn()) return report_;
        std::this_thread::sleep_for(options_.runTime);
        current = next(*current);
      }
    }
    wire_.write(frameLine("STOPDEBUG"));
    if (!serveTurn()) return report_;
    report_.completed = true;
    return report_;
  }

 private:
  std::string readLine() {
    std::string line = wire_.readLine();
    if (options_.verbose && options_.log) *options_.log << "< " << line << '\n';
    return line;
  }

  std::int32_t readInteger() {
    const std::int32_t value = wire_.readInteger();
    if (options_.verbose && options_.log) *options_.log << "< #" << value << '\n';
    return value;
  }

  // Answers requests up to "QUIT". False when the turn limit is reached.
  bool serveTurn() {
    for (;;) {
      const std::string request = readLine();
      if (request == "QUIT") break;
      answer(request);
    }
    ++report_.turns;
    // E.g. with `maxTurns` 3 the third turn makes `turns` 3 and returns false; with 0 it never
    // stops early.
    return options_.maxTurns == 0 || report_.turns < options_.maxTurns;
  }

  void answer(const std::string& request) {
    std::string out;
    if (request == "CONTINUEDEBUG") {
      report_.debugged = flagValue(readLine());
    } else if (request == "SETSTEPEXPEVAL") {
      report_.stepExpEval = flagValue(readLine());
    } else if (request == "GETREMOTEXPRCLASS") {
      appendLine(out, "TStatement");
    } else if (request == "GETSOURCECODE") {
      const bool known = readLine() == script_.sourceName;
      // An unknown source name is answered with count 0 and no lines.
      appendInteger(out, known ? static_cast<std::int32_t>(script_.lines.size()) : 0);
      if (known)
        for (const auto& line : script_.lines) appendLine(out, line);
    } else if (request == "GETVARIABLE") {
      const std::string name = readLine();
      const auto found = options_.variables.find(name);
      appendLine(out, found != options_.variables.end() ? found->second : "Unbekannter Bezeichner: " + name);
    } else if (request == "SETBREAKPOINT") {
      std::pair<std::string, int> breakpoint{readLine(), 0};
      breakpoint.second = readInteger();
      // Toggles: a breakpoint already set is removed, and a new one is added. The reply is "V"
      // either way.
      if (!breakpoints_.erase(breakpoint)) breakpoints_.insert(breakpoint);
      appendLine(out, "V");
    } else if (request == "RUNTOLINE") {
      std::pair<std::string, int> target{readLine(), 0};
      target.second = readInteger();
      // Sends no reply; `out` stays empty, so nothing is written.
      runToLine_ = target;
    } else if (request == "GETCALLSTACK") {
      // Reports the line of the latest stop, or 0 before the first one.
      const int line = report_.stops.empty() ? 0 : report_.stops.back();
      appendLine(out, "main (" + script_.sourceName + ", Zeile " + std::to_string(line) + ")");
    } else if (request == "GETADAPTERRESULT") {
      // The count of the three lines that follow.
      appendLine(out, "3");
      appendLine(out, "Skript: " + script_.sourceName);
      appendLine(out, "Anweisungen: " + std::to_string(script_.statements.size()));
      appendLine(out, "Haltepunkte: " + std::to_string(breakpoints_.size()));
    } else if (request == "EXECSTATE") {
      mode_ = readLine();
      report_.execStates.push_back(mode_);
    } else {
      // The exception ends the whole run and reaches the caller of `ScriptHost::run`.
      throw std::runtime_error("unexpected request '" + request + "'");
    }
    if (!out.empty()) wire_.write(out);
  }

  std::optional<std::size_t> next(std::size_t current) const {
    if (mode_ == "STEPINTO" || mode_ == "STEPOVER") {
      if (current + 1 < script_.statements.size()) return current + 1;
      return std::nullopt;
    }
    for (std::size_t i = current + 1; i < script_.statements.size(); ++i) {
      const int line = script_.statements[i].line;
      if (breakpoints_.count({script_.sourceName, line})) return i;
      if (mode_ == "RUNCURSOR" && runToLine_ && runToLine_->first == script_.sourceName && runToLine_->second == line)
        return i;
    }
    return std::nullopt;
  }

  const HostScript& script_;
  const ScriptHostOptions& options_;
  // Declared before `wire_` so it is already constructed when the constructor hands it to `wire_`.
  FrameReader reader_;
  Wire wire_;
  ScriptHostReport report_;
  std::set<std::pair<std::string, int>> breakpoints_;
  std::optional<std::pair<std::string, int>> runToLine_;
  std::string mode_;
};

}  // namespace

ScriptHost::ScriptHost(HostScript script, ScriptHostOptions options)
    : script_(std::move(script)), options_(std::move(options)) {}

ScriptHostReport ScriptHost::run() {
  auto context = std::make_shared<asio::io_context>();
  asio::ip::tcp::socket socket(*context);
  asio::ip::tcp::resolver resolver(*context);
  // The throwing `asio::connect` overload is used, so a failed resolve or connect propagates as an
  // exception.
  asio::connect(socket, resolver.resolve(options_.host, std::to_string(options_.port)));
  TcpConnection connection(context, std::move(socket));
  return HostSession(script_, options_, connection).run();
}

}  // namespace vn
