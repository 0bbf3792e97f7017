#pragma once

#include <QMetaObject>
#include <QObject>

#include <condition_variable>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>

namespace vn {

// Thrown on a connection thread whose GUI work could not run because the
// program is closing (or the window that was to do it is gone).
class GuiClosedError : public std::runtime_error {
 public:
  GuiClosedError() : std::runtime_error("Das Programm wird beendet.") {}
};

// Lets connection threads hand work to the GUI thread and wait for it.
//
// close() releases every waiter and refuses new work; the owner calls it
// before it stops the connections, so a connection thread never waits for a
// GUI thread that is itself waiting for the connection threads to end. Work
// is posted under the same lock that close() takes, so nothing is posted to
// a context object that is being destroyed. Work still queued when close()
// is called is dropped unrun: what it refers to may be gone by then (the
// waiter that was released, the window, the connection).
class GuiCall {
 public:
  explicit GuiCall(QObject* context) : context_(context), sync_(std::make_shared<Sync>()) {}

  // Connection thread: runs fn on the GUI thread, waits, and returns its
  // result or rethrows its exception.
  template <class Fn>
  auto run(Fn fn) -> decltype(fn()) {
    using Result = decltype(fn());
    auto state = std::make_shared<State<Result>>();
    Sync& sync = *sync_;
    // The guard reports "not run" if Qt drops the call unrun (its
    // context was destroyed first). It lives only in the posted call and
    // takes only `mutex`, so it may run wherever the call is dropped.
    auto guard = std::shared_ptr<void>(nullptr, [sync = sync_, state](void*) {
      {
        std::lock_guard lock(sync->mutex);
        state->done = true;
      }
      sync->changed.notify_all();
    });
    {
      std::lock_guard post(sync.postMutex);
      if (closed()) throw GuiClosedError();
      QMetaObject::invokeMethod(
          context_,
          [sync = sync_, state, guard = std::move(guard), fn = std::move(fn)]() mutable {
            if (sync->isClosed()) return;
            try {
              if constexpr (std::is_void_v<Result>) {
                fn();
              } else {
                state->value.emplace(fn());
              }
            } catch (...) {
              state->error = std::current_exception();
            }
            state->ran = true;
            guard.reset();
          },
          Qt::QueuedConnection);
    }
    std::unique_lock lock(sync.mutex);
    sync.changed.wait(lock, [&] { return state->done || sync.closed; });
    if (!state->ran || !state->done) throw GuiClosedError();
    if (state->error) std::rethrow_exception(state->error);
    if constexpr (!std::is_void_v<Result>) return std::move(*state->value);
  }

  // Any thread: hands fn to the GUI thread without waiting; dropped once closed.
  void post(std::function<void()> fn) {
    std::lock_guard post(sync_->postMutex);
    if (closed()) return;
    QMetaObject::invokeMethod(
        context_,
        [sync = sync_, fn = std::move(fn)] {
          if (!sync->isClosed()) fn();
        },
        Qt::QueuedConnection);
  }

  void close() {
    std::lock_guard post(sync_->postMutex);
    {
      std::lock_guard lock(sync_->mutex);
      sync_->closed = true;
    }
    sync_->changed.notify_all();
  }

  bool closed() const { return sync_->isClosed(); }

 private:
  struct Empty {};
  template <class Result>
  struct State {
    bool done = false;
    bool ran = false;
    std::exception_ptr error;
    std::optional<std::conditional_t<std::is_void_v<Result>, Empty, Result>> value;
  };

  // Shared with calls still queued, which may outlive this object.
  struct Sync {
    // Held while a call is posted and while closing, so nothing is
    // posted to a context that is going away.
    std::mutex postMutex;
    std::mutex mutex;
    std::condition_variable changed;
    bool closed = false;

    bool isClosed() {
      std::lock_guard lock(mutex);
      return closed;
    }
  };

  QObject* context_;
  std::shared_ptr<Sync> sync_;
};

}  // namespace vn
