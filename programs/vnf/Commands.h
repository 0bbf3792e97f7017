#pragma once

#include <string>
#include <vector>

namespace vn {

// The subcommands of vnf; each returns the process exit code.
int checkCommand(const std::vector<std::string>& files);
int formatCommand(const std::string& file, const std::string& output);
int dumpCommand(const std::string& file);

}  // namespace vn
