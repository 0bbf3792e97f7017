#pragma once

#include "remotedebug/TRemoteProgram.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vn {

// What the connection thread fetched for one stop before the window shows
// it. The fetching is done there, in the order the host expects, because the
// connection thread owns the connection until the stop is shown; the GUI
// thread never waits for the host while it paints a stop.
struct StopFacts {
  std::shared_ptr<TRemoteProgram> prog;
  std::string sourceName;
  int line = 0;
  int column = 0;
  std::string exprClass;
  // Set when the window had no page for the source yet.
  std::optional<std::string> source;
  // The watch expressions as they stood when the stop began, with their values.
  std::vector<std::string> watchExpressions;
  std::vector<std::string> watchValues;
};

// What the GUI thread tells the connection thread to fetch for a stop.
struct StopPlan {
  bool show = false;
  bool needSource = false;
  // The session waits for its first stop to be matched against the open
  // script files ("Nur mit Sourcecode").
  bool checkSource = false;
  std::vector<std::string> watchExpressions;
};

}  // namespace vn
