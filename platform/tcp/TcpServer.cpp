/*
 * Runs one listener thread and one thread per accepted connection around a shared core: handlers,
 * acceptor, connection records and counters, guarded by one mutex. The listener accepts, reaps
 * records whose thread has finished, and starts runConnection for each new object. runConnection
 * drives the handlers and marks its record done. stop() ends listening, closes every live
 * connection and waits for the running count to reach zero. The server and every thread hold the
 * core by shared_ptr, so a thread that outlives a timed-out stop still has it.
 */
#include "platform/tcp/TcpServer.h"

#include "platform/tcp/TcpError.h"

#include <sys/socket.h>

#include <chrono>
#include <condition_variable>
#include <list>
#include <mutex>
#include <vector>

namespace vn {

namespace detail {

// Records live in a std::list so the Record* given to a thread stays valid while others are added
// and erased. done is set under the core mutex just before the thread returns; only then may the
// record be erased and its thread joined.
struct Record {
  std::shared_ptr<ConnectionThread> object;
  std::thread thread;
  bool done = false;
};

// Shared with every connection thread, so that threads left running after a
// stop time-out still find their handlers and bookkeeping.
struct TcpServerCore {
  TcpServerHandlers handlers;
  ConnectionThreadFactory factory;
  std::shared_ptr<asio::io_context> context = std::make_shared<asio::io_context>();
  asio::ip::tcp::acceptor acceptor{*context};
  int listenFd = -1;
  unsigned short port = 0;
  bool listening = false;

  mutable std::mutex mutex;
  std::condition_variable allDone;
  // Ends the listener's pause after a failed accept.
  std::condition_variable listenerWake;
  std::list<Record> records;
  // Counts connections whose runConnection has not finished; it is raised under the lock before
  // each thread starts.
  std::size_t running = 0;
  std::size_t acceptFailures = 0;
  // The listener thread is to end (the server stops or moves to another port).
  bool leaving = false;
  // stopping makes a listener that has just built an object drop it instead of starting a thread;
  // stopped makes start(), listenOn() and stop() do nothing further.
  bool stopping = false;
  bool stopped = false;
};

}  // namespace detail

namespace {

using detail::Record;
using detail::TcpServerCore;

}  // namespace

TcpServer::TcpServer(TcpServerHandlers handlers, ConnectionThreadFactory factory)
    : core_(std::make_shared<TcpServerCore>()) {
  core_->handlers = std::move(handlers);
  core_->factory = std::move(factory);
}

TcpServer::~TcpServer() {
  try {
    stop();
  } catch (const TcpError&) {
    // Reported only by an explicit stop(); the threads keep their core.
  }
}

void TcpServer::start(int port) {
  // listener_ is joinable only while a listener thread runs, so start() on a listening server does
  // nothing.
  if (listener_.joinable() || core_->stopped) return;
  listenOn(port);
}

void TcpServer::listenOn(int port) {
  if (core_->stopped) return;
  // Port 0 always binds anew to a fresh ephemeral port; asking for the current port does nothing.
  if (core_->listening && port != 0 && port == core_->port) return;
  // The new acceptor is bound on its own first, so when binding fails the exception leaves the old
  // listener running.
  asio::ip::tcp::acceptor acceptor(*core_->context);
  try {
    if (port < 0 || port > 65535) throw TcpError(kBindErrorText);
    acceptor.open(asio::ip::tcp::v4());
    acceptor.set_option(asio::socket_base::reuse_address(true));
    acceptor.bind(asio::ip::tcp::endpoint(asio::ip::address_v4::any(), static_cast<unsigned short>(port)));
    acceptor.listen(kBacklog);
  } catch (const std::system_error&) {
    throw TcpError(kBindErrorText);
  }
  // Only now is the old listener ended, and its thread is joined before the core's acceptor is
  // replaced.
  stopListening();
  core_->acceptor = std::move(acceptor);
  core_->listenFd = core_->acceptor.native_handle();
  // The port is read back from the socket, so port 0 reports the port the system chose.
  core_->port = core_->acceptor.local_endpoint().port();
  core_->listening = true;
  listener_ = std::thread(listen, core_);
}

void TcpServer::listen(const std::shared_ptr<TcpServerCore>& core) {
  for (;;) {
    asio::ip::tcp::socket socket(*core->context);
    std::error_code ec;
    // Blocks until a connection arrives or stopListening() shuts the listening descriptor down,
    // which makes accept fail.
    core->acceptor.accept(socket, ec);
    std::vector<std::thread> finished;
    {
      std::unique_lock lock(core->mutex);
      // A socket accepted just now closes with its destructor.
      if (core->leaving) return;
      for (auto it = core->records.begin(); it != core->records.end();) {
        if (it->done) {
          // Threads of finished records are joined after the lock is released, so
          // connectionCount() and other connection threads are not held up while joining.
          finished.push_back(std::move(it->thread));
          it = core->records.erase(it);
        } else {
          ++it;
        }
      }
      if (ec) {
        // A failure such as running out of descriptors leaves the
        // connection queued, and trying again at once fails again.
        ++core->acceptFailures;
        // Sleeps for kAcceptBackoff (50 ms), or until stopListening() sets leaving and notifies.
        core->listenerWake.wait_for(lock, kAcceptBackoff, [&] { return core->leaving; });
      }
    }
    for (auto& t : finished) t.join();
    if (ec) continue;

    std::shared_ptr<ConnectionThread> object;
    try {
      object = core->factory ? core->factory() : std::make_shared<ConnectionThread>();
      // A factory that returns null refuses the connection, and the socket closes as it goes out
      // of scope.
      if (!object) continue;
      object->attach(std::make_unique<TcpConnection>(core->context, std::move(socket)));
    } catch (const std::exception&) {
      continue;  // the socket closes with its owner
    }
    std::lock_guard lock(core->mutex);
    // stop() may have begun while the object was built; returning drops the object and its
    // connection without starting a thread.
    if (core->stopping) return;
    Record& record = core->records.emplace_back();
    record.object = object;
    ++core->running;
    // The thread is assigned under the lock, so stop() and the listener never see a record without
    // its thread.
    record.thread = std::thread(runConnection, core, object, &record);
  }
}

void TcpServer::stopListening() {
  auto& core = *core_;
  {
    std::lock_guard lock(core.mutex);
    core.leaving = true;
  }
  core.listenerWake.notify_all();
  // Shutting the listening descriptor down ends a blocked accept; the listener then sees leaving
  // and returns.
  if (core.listening) ::shutdown(core.listenFd, SHUT_RDWR);
  if (listener_.joinable()) listener_.join();
  std::error_code ignored;
  core.acceptor.close(ignored);
  core.listening = false;
  std::lock_guard lock(core.mutex);
  // leaving is cleared again for the next listener, except during stop(), which keeps it set.
  core.leaving = core.stopping;
}

void TcpServer::stop() {
  auto& core = *core_;
  {
    std::lock_guard lock(core.mutex);
    if (core.stopped) return;
    // Both flags are set together and never cleared, so a stopped server cannot be started again.
    core.stopping = true;
    core.stopped = true;
  }
  stopListening();

  std::vector<std::shared_ptr<ConnectionThread>> live;
  {
    std::lock_guard lock(core.mutex);
    for (auto& record : core.records)
      if (!record.done) live.push_back(record.object);
  }
  // Connections are closed outside the core lock, because close() runs the subclass hook
  // endRequested().
  for (auto& object : live) object->close();
  live.clear();

  std::unique_lock lock(core.mutex);
  // For example, three live connections whose threads all end in time bring running from 3 to 0,
  // and the wait returns true before 5000 ms.
  const bool allEnded =
      core.allDone.wait_for(lock, std::chrono::milliseconds(kStopTimeoutMs), [&] { return core.running == 0; });
  if (!allEnded) {
    // Records whose thread still runs are detached but stay in the core, where that thread will
    // still mark them done.
    for (auto& record : core.records)
      if (!record.done && record.thread.joinable()) record.thread.detach();
    throw TcpError(kStopTimeoutText);
  }
  // The records are moved out so the joins happen without the lock; every thread here has already
  // marked its record done.
  std::list<Record> records = std::move(core.records);
  lock.unlock();
  for (auto& record : records)
    if (record.thread.joinable()) record.thread.join();
}

bool TcpServer::listening() const { return core_->listening; }

unsigned short TcpServer::localPort() const { return core_->port; }

std::size_t TcpServer::connectionCount() const {
  std::lock_guard lock(core_->mutex);
  return core_->running;
}

std::size_t TcpServer::acceptFailures() const {
  std::lock_guard lock(core_->mutex);
  return core_->acceptFailures;
}

void TcpServer::runConnection(const std::shared_ptr<TcpServerCore>& core,
                              const std::shared_ptr<ConnectionThread>& object, Record* record) {
  const auto& handlers = core->handlers;
  try {
    if (handlers.onConnect) handlers.onConnect(*object);
    // If ending() is still false after onExecute returns, onExecute is called again at once.
    while (!object->ending()) {
      if (handlers.onExecute) {
        handlers.onExecute(*object);
      } else {
        // Without onExecute, the thread reads and discards single bytes until the peer hangs up or
        // close() shuts the socket down; readSome then throws and the loop ends.
        char byte;
        object->connection().readSome(&byte, 1);
      }
    }
  } catch (...) {
    // Ends this connection only.
  }
  try {
    // onDisconnect runs however the loop ended, including after an exception from onConnect.
    if (handlers.onDisconnect) handlers.onDisconnect(*object);
  } catch (...) {
  }
  // Clears the data slot, marks the object ending and closes the socket before the record is
  // marked done.
  object->finish();
  std::lock_guard lock(core->mutex);
  record->done = true;
  --core->running;
  core->allDone.notify_all();
}

}  // namespace vn
