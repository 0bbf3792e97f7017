/*
 * Implements the format command: the form file is loaded the way the designer opens it, rebuilt as
 * the designer's text image, and written either to standard output or, through a temporary file
 * renamed into place, to the output path. Returns 0 on success, 1 on a load, build or write
 * failure, and 2 when the output names the input.
 */
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "programs/vnf/Commands.h"
#include "programs/vnf/FormFile.h"

namespace vn {

namespace {

bool sameFile(const std::string& a, const std::string& b) {
  std::error_code ec;
  // When either path does not exist, this yields false with ec set; the canonical comparison then
  // also covers an output that does not exist yet.
  if (std::filesystem::equivalent(a, b, ec)) return true;
  return std::filesystem::weakly_canonical(a, ec) == std::filesystem::weakly_canonical(b, ec);
}

// Written next to the target and renamed over it, so a failed write leaves no half file.
bool writeFile(const std::string& path, const std::string& bytes) {
  std::string temp = path + ".vnf-tmp";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    if (!out || !out.write(bytes.data(), static_cast<std::streamsize>(bytes.size())) || !out.flush()) {
      std::remove(temp.c_str());
      return false;
    }
  }
  // On failure the temporary is removed, so no .vnf-tmp file is left behind.
  if (std::rename(temp.c_str(), path.c_str()) != 0) {
    std::remove(temp.c_str());
    return false;
  }
  return true;
}

}  // namespace

int formatCommand(const std::string& path, const std::string& output) {
  if (!output.empty() && sameFile(path, output)) {
    std::cerr << "vnf: refusing to write over the input file " << path << '\n';
    return 2;
  }
  FormFile file = loadFormFile(path);
  if (!file.document) {
    std::cerr << file.error << '\n';
    return 1;
  }
  std::optional<std::string> image = file.document->BuildFileImage();
  if (!image) {
    std::cerr << path << ": the form cannot be written as text\n";
    return 1;
  }
  const std::string& text = *image;
  if (output.empty()) {
    std::cout.write(text.data(), static_cast<std::streamsize>(text.size()));
    std::cout.flush();
    return std::cout ? 0 : 1;
  }
  if (!writeFile(output, text)) {
    std::cerr << "vnf: cannot write " << output << '\n';
    return 1;
  }
  return 0;
}

}  // namespace vn
