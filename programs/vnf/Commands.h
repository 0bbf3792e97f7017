#pragma once

#include <string>
#include <vector>

#include "programs/vnf/FormEncoding.h"

namespace vn {

// The subcommands of vnf; each returns the process exit code. An empty output
// path means standard output.
int checkCommand(const std::vector<std::string>& files);
int formatCommand(const std::string& file, const std::string& output);
int convertCommand(const std::string& file, const std::string& output, FormEncoding to);
int dumpCommand(const std::string& file);
int renderCommand(const std::string& file, const std::string& output, bool testMode, int scale);

}  // namespace vn
