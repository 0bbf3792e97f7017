#pragma once

#include <QObject>

#include <exception>
#include <functional>
#include <thread>

namespace vn {

// Runs one host request at a time off the GUI thread, so the windows keep
// painting while the reply is awaited. The job runs on a worker thread and
// returns what is to be done with its result on the GUI thread; a job that
// throws hands its exception to the error handler there instead.
//
// While busy, the window refuses further requests and run commands.
class RequestRunner : public QObject {
  Q_OBJECT

 public:
  using Completion = std::function<void()>;
  using Job = std::function<Completion()>;
  using ErrorHandler = std::function<void(const std::exception_ptr&)>;

  explicit RequestRunner(ErrorHandler onError, QObject* parent = nullptr);
  // Waits for a job still running; its connection must have been closed
  // (or must answer) for this to return.
  ~RequestRunner() override;

  bool busy() const { return busy_; }
  // False (and nothing starts) while another job runs.
  bool start(Job job);

 signals:
  void busyChanged(bool busy);

 private:
  void finished(const Completion& completion, const std::exception_ptr& error);

  ErrorHandler onError_;
  std::thread worker_;
  bool busy_ = false;
};

}  // namespace vn
