/*
 * Forks two child processes that write values and keys into the same directory-backed Registry at
 * once, and checks that nothing is lost. A pipe holds the children until the parent has forked
 * both, then releases them together with one byte each. Each child reports its failed writes
 * through its exit code. The parent then reads back through the Registry it opened before forking
 * and expects every value and key.
 */
#include "platform/os/Registry.h"

#include "tests/os/TempRegistryDir.h"

#include <sys/wait.h>
#include <unistd.h>

#include "tests/os/RegValuePrinter.h"

#include <gtest/gtest.h>

namespace vn {
namespace {

// 2 writers with 200 values each give 400 values under Software\Shared.
constexpr int writers = 2;
constexpr int valuesPerWriter = 200;

// Runs in a forked child: waits for the start signal, then writes its values
// one change at a time. The exit code counts the writes that failed.
[[noreturn]] void writeValues(const std::filesystem::path& dir, int writer, int startPipe) {
  char go;
  // Blocks until the parent writes. Exit code 255 marks a missing start byte, which is kept apart
  // from failure counts, capped at 254.
  if (::read(startPipe, &go, 1) != 1) ::_exit(255);
  Registry registry(dir);
  int failures = 0;
  for (int i = 0; i < valuesPerWriter; ++i) {
    std::string name = "writer" + std::to_string(writer) + "-" + std::to_string(i);
    // Each value holds writer * 1000 + i, which is distinct per write; writer 1 at i = 7 stores
    // 1007.
    if (!registry.writeValue(HKEY_CURRENT_USER, "Software\\Shared", name, RegValue::dword(writer * 1000 + i)))
      ++failures;
    // Keys are made at i = 0, 50, 100 and 150, so each writer makes 4.
    if (i % 50 == 0 && !registry.createKey(HKEY_CURRENT_USER, "Software\\Keys\\" + name)) ++failures;
  }
  ::_exit(std::min(failures, 254));
}

TEST(ConcurrentWrites, TwoProcessesLoseNothing) {
  test::TempRegistryDir dir;
  Registry registry(dir.path());
  // The shared key exists before the fork, so the children only add values to it.
  ASSERT_TRUE(registry.createKey(HKEY_CURRENT_USER, "Software\\Shared"));

  int start[2];
  ASSERT_EQ(::pipe(start), 0);
  std::vector<pid_t> children;
  for (int w = 0; w < writers; ++w) {
    pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    // writeValues ends with _exit, so a child never returns into the rest of the test or runs
    // gtest teardown.
    if (pid == 0) {
      ::close(start[1]);
      writeValues(dir.path(), w, start[0]);
    }
    children.push_back(pid);
  }
  ::close(start[0]);
  // Two zero bytes, and each child reads exactly one.
  const char signal[writers] = {};
  ASSERT_EQ(::write(start[1], signal, writers), writers);
  ::close(start[1]);

  for (pid_t pid : children) {
    int status = 0;
    // Reaps each child. A crash makes WIFEXITED false.
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "failed writes in child " << pid;
  }

  EXPECT_EQ(registry.valueNames(HKEY_CURRENT_USER, "Software\\Shared").size(),
            static_cast<std::size_t>(writers * valuesPerWriter));
  for (int w = 0; w < writers; ++w)
    for (int i = 0; i < valuesPerWriter; ++i) {
      std::string name = "writer" + std::to_string(w) + "-" + std::to_string(i);
      EXPECT_EQ(registry.readValue(HKEY_CURRENT_USER, "Software\\Shared", name),
                RegValue::dword(static_cast<std::uint32_t>(w * 1000 + i)))
          << name;
    }
  // 400 / 50 = 8 keys, which is 4 from each writer.
  EXPECT_EQ(registry.subkeyNames(HKEY_CURRENT_USER, "Software\\Keys").size(),
            static_cast<std::size_t>(writers * valuesPerWriter / 50));
}

}  // namespace
}  // namespace vn
