#pragma once

#include <fstream>
#include <sstream>
#include <string>

namespace vn {

// The bytes of a file under tests/objecttext/data.
inline std::string readTestData(const std::string& name) {
  std::ifstream in(std::string(VN_OBJECTTEXT_TEST_DATA) + "/" + name, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

}  // namespace vn
