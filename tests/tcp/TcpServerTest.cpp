#include "platform/tcp/TcpError.h"
#include "platform/tcp/TcpServer.h"
#include "tests/tcp/TestHost.h"

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

#include <filesystem>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>
#include <arpa/inet.h>
#include <netinet/in.h>

#include <atomic>
#include <thread>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <vector>

namespace vn {
namespace {

using test::TestHost;
using test::waitUntil;

// Echoes one byte per execute call; counts the events per connection.
struct EchoCounts {
  std::atomic<int> connects{0}, disconnects{0};
  TcpServerHandlers handlers() {
    TcpServerHandlers h;
    h.onConnect = [this](ConnectionThread&) { ++connects; };
    h.onExecute = [](ConnectionThread& t) {
      char byte;
      t.connection().readSome(&byte, 1);
      if (byte == '!') throw std::runtime_error("handler failed");
      t.connection().writeAll(std::string_view(&byte, 1));
    };
    h.onDisconnect = [this](ConnectionThread&) { ++disconnects; };
    return h;
  }
};

TEST(TcpServer, PortZeroBindsAnEphemeralPortAndServesConnections) {
  EchoCounts counts;
  TcpServer server(counts.handlers(), nullptr);
  server.start(0);
  ASSERT_TRUE(server.listening());
  ASSERT_NE(server.localPort(), 0);
  TestHost host(server.localPort());
  ASSERT_TRUE(host.send("abc"));
  EXPECT_EQ(host.receive(3), "abc");
  host.close();
  ASSERT_TRUE(waitUntil([&] { return counts.disconnects == 1; }));
  EXPECT_EQ(counts.connects, 1);
}

TEST(TcpServer, BindFailureHasTheUserText) {
  TcpServer first({}, nullptr);
  first.start(0);
  TcpServer second({}, nullptr);
  try {
    second.start(first.localPort());
    FAIL() << "bound a port in use";
  } catch (const TcpError& e) {
    EXPECT_STREQ(e.what(), "Socket konnte nicht gebunden werden. Adresse und Port werden bereits benutzt.");
  }
  EXPECT_FALSE(second.listening());
  // Once the port is free a new server binds it.
  const auto port = first.localPort();
  first.stop();
  TcpServer third({}, nullptr);
  third.start(port);
  EXPECT_EQ(third.localPort(), port);
}

TEST(TcpServer, AnErrorEndsOnlyItsOwnConnection) {
  EchoCounts counts;
  TcpServer server(counts.handlers(), nullptr);
  server.start(0);
  TestHost good(server.localPort());
  TestHost bad(server.localPort());
  ASSERT_TRUE(bad.send("!"));
  EXPECT_EQ(bad.receiveUntilClosed(), "");
  ASSERT_TRUE(good.send("x"));
  EXPECT_EQ(good.receive(1), "x");
  TestHost later(server.localPort());
  ASSERT_TRUE(later.send("y"));
  EXPECT_EQ(later.receive(1), "y");
  EXPECT_EQ(counts.disconnects, 1);
}

TEST(TcpServer, DisconnectRunsOnceEvenWhenConnectFails) {
  std::atomic<int> executes{0}, disconnects{0};
  TcpServerHandlers h;
  h.onConnect = [](ConnectionThread&) { throw std::runtime_error("no"); };
  h.onExecute = [&](ConnectionThread&) { ++executes; };
  h.onDisconnect = [&](ConnectionThread&) { ++disconnects; };
  TcpServer server(std::move(h), nullptr);
  server.start(0);
  TestHost host(server.localPort());
  EXPECT_EQ(host.receiveUntilClosed(), "");
  ASSERT_TRUE(waitUntil([&] { return disconnects == 1; }));
  EXPECT_EQ(executes, 0);
}

TEST(TcpServer, StopClosesBlockedConnectionsWithoutTimeOut) {
  EchoCounts counts;
  TcpServer server(counts.handlers(), nullptr);
  server.start(0);
  std::vector<std::unique_ptr<TestHost>> hosts;
  for (int i = 0; i < 5; ++i) hosts.push_back(std::make_unique<TestHost>(server.localPort()));
  ASSERT_TRUE(waitUntil([&] { return counts.connects == 5; }));
  EXPECT_NO_THROW(server.stop());
  EXPECT_EQ(counts.disconnects, 5);
  EXPECT_EQ(server.connectionCount(), 0u);
  for (auto& host : hosts) EXPECT_EQ(host->receiveUntilClosed(), "");
  EXPECT_NO_THROW(server.stop());
}

// A handler that ignores the close keeps its thread beyond the limit; the
// thread must still finish safely after the server object is gone.
TEST(TcpServer, StopReportsThreadsThatDoNotEnd) {
  std::mutex mutex;
  std::condition_variable cv;
  bool release = false;
  std::atomic<bool> entered{false}, finished{false};
  TcpServerHandlers h;
  h.onConnect = [&](ConnectionThread&) {
    entered = true;
    std::unique_lock lock(mutex);
    cv.wait(lock, [&] { return release; });
  };
  h.onDisconnect = [&](ConnectionThread&) { finished = true; };
  {
    TcpServer server(std::move(h), nullptr);
    server.start(0);
    TestHost host(server.localPort());
    ASSERT_TRUE(waitUntil([&] { return entered.load(); }));
    try {
      server.stop();
      FAIL() << "stop did not time out";
    } catch (const TcpError& e) {
      EXPECT_STREQ(e.what(),
                   "Zeit\xFC"
                   "berschreitung bei Beenden von Thread");
    }
  }
  {
    std::lock_guard lock(mutex);
    release = true;
  }
  cv.notify_all();
  EXPECT_TRUE(waitUntil([&] { return finished.load(); }));
}

class CountingThread : public ConnectionThread {
 public:
  explicit CountingThread(std::atomic<int>& ends) : ends_(ends) {}

 protected:
  void endRequested() override { ++ends_; }

 private:
  std::atomic<int>& ends_;
};

TEST(TcpServer, FactoryMakesThePerConnectionObject) {
  std::atomic<int> ends{0};
  std::atomic<bool> isCounting{false};
  TcpServerHandlers h;
  h.onConnect = [&](ConnectionThread& t) { isCounting = dynamic_cast<CountingThread*>(&t) != nullptr; };
  h.onExecute = [](ConnectionThread& t) {
    char byte;
    t.connection().readSome(&byte, 1);
  };
  TcpServer server(std::move(h), [&] { return std::make_shared<CountingThread>(ends); });
  server.start(0);
  TestHost host(server.localPort());
  ASSERT_TRUE(waitUntil([&] { return server.connectionCount() == 1; }));
  server.stop();
  EXPECT_TRUE(isCounting);
  EXPECT_EQ(ends, 1);
}

TEST(TcpServer, ListenOnMovesToAnotherPortAndKeepsConnections) {
  EchoCounts counts;
  TcpServer server(counts.handlers(), nullptr);
  server.start(0);
  const unsigned short oldPort = server.localPort();
  TestHost before(oldPort);
  ASSERT_TRUE(before.send("a"));
  ASSERT_EQ(before.receive(1), "a");

  // A port in use is refused; the old one still listens.
  TcpServer other({}, nullptr);
  other.start(0);
  EXPECT_THROW(server.listenOn(other.localPort()), TcpError);
  EXPECT_EQ(server.localPort(), oldPort);
  TestHost stillOld(oldPort);
  ASSERT_TRUE(stillOld.send("o"));
  EXPECT_EQ(stillOld.receive(1), "o");

  server.listenOn(0);
  ASSERT_TRUE(server.listening());
  const unsigned short newPort = server.localPort();
  EXPECT_NE(newPort, oldPort);
  EXPECT_THROW(TestHost refused(oldPort), std::runtime_error);
  TestHost after(newPort);
  ASSERT_TRUE(after.send("b"));
  EXPECT_EQ(after.receive(1), "b");
  // Accepted before the move: still served.
  ASSERT_TRUE(before.send("c"));
  EXPECT_EQ(before.receive(1), "c");
  EXPECT_EQ(counts.disconnects, 0);
  server.stop();
  EXPECT_EQ(counts.disconnects, 3);
}

// Lowers the process's descriptor limit to what is open now and fills it,
// leaving `leaveFree` descriptors, so that every further one fails with
// EMFILE; restores the limit when it goes.
class DescriptorsExhausted {
 public:
  explicit DescriptorsExhausted(int leaveFree) {
    ::getrlimit(RLIMIT_NOFILE, &saved_);
    const int lowestFree = ::dup(0);
    ::close(lowestFree);
    rlimit lowered = saved_;
    lowered.rlim_cur = static_cast<rlim_t>(lowestFree) + 8;
    ::setrlimit(RLIMIT_NOFILE, &lowered);
    for (int fd; (fd = ::dup(0)) >= 0;) fillers_.push_back(fd);
    for (; leaveFree > 0 && !fillers_.empty(); --leaveFree) {
      ::close(fillers_.back());
      fillers_.pop_back();
    }
  }
  ~DescriptorsExhausted() {
    for (const int fd : fillers_) ::close(fd);
    ::setrlimit(RLIMIT_NOFILE, &saved_);
  }

 private:
  rlimit saved_{};
  std::vector<int> fillers_;
};

int connectedSocket(int fd, unsigned short port) {
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(port);
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  return ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
}

TEST(TcpServer, FailingAcceptsBackOffAndAcceptingGoesOn) {
  EchoCounts counts;
  TcpServer server(counts.handlers(), nullptr);
  // Made before the descriptors run out; connecting needs no new one.
  const int client = ::socket(AF_INET, SOCK_STREAM, 0);
  ASSERT_GE(client, 0);
  std::size_t failuresInPause = 0;
  {
    // The listening socket takes the last free descriptor, so no accept
    // finds one (a blocked accept would hold one reserved).
    DescriptorsExhausted exhausted(1);
    server.start(0);
    ASSERT_TRUE(server.listening());
    ASSERT_EQ(connectedSocket(client, server.localPort()), 0);
    ASSERT_TRUE(waitUntil([&] { return server.acceptFailures() > 0; }));
    const std::size_t first = server.acceptFailures();
    // Without the pause the listener would fail here many thousand times;
    // with it at most once per pause. A slow machine only fails less often.
    const auto pause = 10 * TcpServer::kAcceptBackoff;
    std::this_thread::sleep_for(pause);
    failuresInPause = server.acceptFailures() - first;
  }
  EXPECT_LE(failuresInPause, 20u);
  // With descriptors again the waiting connection is taken.
  ASSERT_TRUE(waitUntil([&] { return counts.connects == 1; }));
  ASSERT_EQ(::send(client, "z", 1, MSG_NOSIGNAL), 1);
  char reply = 0;
  EXPECT_EQ(::recv(client, &reply, 1, 0), 1);
  EXPECT_EQ(reply, 'z');
  ::close(client);
}

// The descriptors of this process that are connections accepted on port:
// bound to it and with a peer (the listener has none).
std::vector<int> acceptedSockets(unsigned short port) {
  std::vector<int> found;
  for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
    const int fd = std::stoi(entry.path().filename().string());
    sockaddr_in local{}, peer{};
    socklen_t localLength = sizeof local, peerLength = sizeof peer;
    if (::getsockname(fd, reinterpret_cast<sockaddr*>(&local), &localLength) != 0 || local.sin_family != AF_INET)
      continue;
    if (ntohs(local.sin_port) != port) continue;
    if (::getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &peerLength) == 0) found.push_back(fd);
  }
  return found;
}

// A turn of the debug protocol is several small writes; held back by Nagle's
// algorithm, the later ones would wait for the peer's delayed acknowledgement.
TEST(TcpServer, AcceptedConnectionsSendSmallWritesAtOnce) {
  EchoCounts counts;
  TcpServer server(counts.handlers(), nullptr);
  server.start(0);
  TestHost host(server.localPort());
  ASSERT_TRUE(host.send("a"));
  ASSERT_EQ(host.receive(1), "a");
  const std::vector<int> accepted = acceptedSockets(server.localPort());
  ASSERT_EQ(accepted.size(), 1u);
  int noDelay = 0;
  socklen_t length = sizeof noDelay;
  ASSERT_EQ(::getsockopt(accepted.front(), IPPROTO_TCP, TCP_NODELAY, &noDelay, &length), 0);
  EXPECT_NE(noDelay, 0);
}

}  // namespace
}  // namespace vn
