/*
 * Sends a command's result to standard output or to a file, refusing an output path that resolves
 * to the input.
 */
#include "programs/vnf/OutputFile.h"

#include <filesystem>
#include <iostream>

#include "platform/os/AtomicFileWriter.h"

namespace vn {

bool sameFile(const std::string& a, const std::string& b) {
  std::error_code ec;
  if (std::filesystem::equivalent(a, b, ec)) return true;
  return std::filesystem::weakly_canonical(a, ec) == std::filesystem::weakly_canonical(b, ec);
}

int writeOutput(const std::string& input, const std::string& output, std::string_view bytes) {
  if (output.empty()) {
    std::cout.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    std::cout.flush();
    // The exit code is 1 when the stream went bad during the write or the flush.
    return std::cout ? 0 : 1;
  }
  // Checked only for a real output path; standard output never collides with the input.
  if (sameFile(input, output)) {
    std::cerr << "vnf: refusing to write over the input file " << input << '\n';
    return 2;
  }
  if (!AtomicFileWriter::write(output, bytes)) {
    std::cerr << "vnf: cannot write " << output << '\n';
    return 1;
  }
  return 0;
}

}  // namespace vn
