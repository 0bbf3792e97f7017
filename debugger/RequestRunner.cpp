/*
 * Runs each job on a fresh worker thread and posts its outcome back through the Qt event queue.
 * There finished() joins the thread, clears busy and runs either the completion or the error
 * handler.
 */
#include "debugger/RequestRunner.h"

#include <QMetaObject>

namespace vn {

RequestRunner::RequestRunner(ErrorHandler onError, QObject* parent) : QObject(parent), onError_(std::move(onError)) {}

RequestRunner::~RequestRunner() {
  if (worker_.joinable()) worker_.join();
}

bool RequestRunner::start(Job job) {
  if (busy_) return false;
  // Joining before reassigning keeps worker_ from being overwritten while joinable, which would
  // call std::terminate.
  if (worker_.joinable()) worker_.join();
  busy_ = true;
  emit busyChanged(true);
  worker_ = std::thread([this, job = std::move(job)] {
    Completion completion;
    std::exception_ptr error;
    try {
      completion = job();
    } catch (...) {
      error = std::current_exception();
    }
    QMetaObject::invokeMethod(
        this, [this, completion, error] { finished(completion, error); }, Qt::QueuedConnection);
  });
  return true;
}

void RequestRunner::finished(const Completion& completion, const std::exception_ptr& error) {
  // The worker posted this call as its last step, so this join returns promptly.
  if (worker_.joinable()) worker_.join();
  busy_ = false;
  emit busyChanged(false);
  if (error) {
    if (onError_) onError_(error);
  } else if (completion) {
    completion();
  }
}

}  // namespace vn
