/*
 * Runs a job on a worker thread and brings its progress, messages and end back to this object's
 * thread. The worker writes to m_pending and m_messages under the mutex and posts queued calls;
 * DeliverProgress and OnWorkerEnded take the data out there and pass it to the sink, the message
 * box and Finished. m_running is touched only on this object's thread and stays true until
 * OnWorkerEnded has run, so waiting means running the event loop.
 */
#include "calcs/gradation/ui/PhotoComputation.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <utility>

#include "core/MessageReporter.h"
#include "core/VectorRegisters.h"

namespace DigitalGradationCalcs {

// The worker's sink: keeps what the worker reports for the interface thread and answers
// the cancel query.
class PhotoComputation::WorkerProgress : public IPhotoProgress {
 public:
  explicit WorkerProgress(PhotoComputation& owner) : m_owner(owner) {}

  void SetRange(int low, int high) override {
    const std::lock_guard<std::mutex> lock(m_owner.m_mutex);
    m_owner.m_pending.hasRange = true;
    m_owner.m_pending.low = low;
    m_owner.m_pending.high = high;
    m_owner.PostProgress();
  }
  void SetPosition(int position) override {
    const std::lock_guard<std::mutex> lock(m_owner.m_mutex);
    m_owner.m_pending.hasPosition = true;
    m_owner.m_pending.position = position;
    // A position replaces the steps counted before it: position 10 and two steps, then position
    // 20, is delivered as 20 and not as 22.
    m_owner.m_pending.steps = 0;
    m_owner.PostProgress();
  }
  void Step() override {
    const std::lock_guard<std::mutex> lock(m_owner.m_mutex);
    ++m_owner.m_pending.steps;
    m_owner.PostProgress();
  }
  void ShowStatus(const std::string& text) override {
    const std::lock_guard<std::mutex> lock(m_owner.m_mutex);
    m_owner.m_pending.texts.push_back(text);
    m_owner.PostProgress();
  }
  bool IsCancelRequested() const override { return m_owner.m_cancel; }

 private:
  PhotoComputation& m_owner;
};

PhotoComputation::PhotoComputation(IPhotoProgress* sink, QObject* parent)
    : QObject(parent), m_sink(sink), m_progress(std::make_unique<WorkerProgress>(*this)) {}

PhotoComputation::~PhotoComputation() {
  // The worker uses this object's members, so it must be joined before they go. The queued end
  // call is dropped with the object, so Finished is not emitted.
  m_cancel = true;
  JoinWorker();
}

bool PhotoComputation::Start(const EDigitalGradationCalc& calc, int stage) {
  // Tested here as well as in StartJob, because m_calc must not be replaced while a worker
  // computes on it.
  if (m_running) {
    return false;
  }
  // A copy starts with reporting off; it reports to the worker's sink only.
  m_calc = std::make_shared<EDigitalGradationCalc>(calc);
  return StartJob([copy = m_calc, stage](IPhotoProgress& progress) {
    copy->SetProgressWindows(&progress);
    const bool computed = copy->ComputeData(stage);
    // The copy outlives the job as Result(), so it must not keep a pointer to the worker's sink.
    copy->SetProgressWindows(nullptr);
    return computed;
  });
}

bool PhotoComputation::StartJob(std::function<bool(IPhotoProgress& progress)> job) {
  if (m_running) {
    return false;
  }
  // Assigning to a std::thread that is still joinable would end the program.
  JoinWorker();
  m_cancel = false;
  m_running = true;
  m_pending = Pending();
  m_messages.clear();
  m_worker = std::thread([this, job = std::move(job)] {
    // A thread starts with its maker's registers, which painting may have left in use.
    VectorRegisters::ClearUpperHalves();
    bool succeeded = false;
    {
      // A message box must not be built here: the worker's messages wait for the end.
      const ZovCalcs::ScopedThreadMessageSink collect(
          [this](const std::string& text, unsigned type, unsigned helpId) {
            const std::lock_guard<std::mutex> lock(m_mutex);
            m_messages.push_back({text, type, helpId});
            return ZovCalcs::MessageBox::kIdOk;
          });
      succeeded = job(*m_progress);
    }
    QMetaObject::invokeMethod(
        this, [this, succeeded] { OnWorkerEnded(succeeded); }, Qt::QueuedConnection);
  });
  return true;
}

void PhotoComputation::PostProgress() {
  // The caller holds the mutex. While a call is already queued, later reports only add to
  // m_pending, so a fast worker cannot flood the event queue.
  if (m_pending.posted) {
    return;
  }
  m_pending.posted = true;
  QMetaObject::invokeMethod(
      this, [this] { DeliverProgress(); }, Qt::QueuedConnection);
}

void PhotoComputation::DeliverProgress() {
  Pending pending;
  {
    const std::lock_guard<std::mutex> lock(m_mutex);
    // Resetting m_pending also clears its posted flag, so the next report queues a new call. The
    // sink is called after the lock is released, so slow painting does not hold up the worker.
    pending = std::move(m_pending);
    m_pending = Pending();
  }
  if (m_cancel || m_sink == nullptr) {
    return;
  }
  if (pending.hasRange) {
    m_sink->SetRange(pending.low, pending.high);
  }
  for (const std::string& text : pending.texts) {
    // A text's receiver may stop the computation; nothing of it is shown after that.
    if (m_cancel) {
      return;
    }
    m_sink->ShowStatus(text);
  }
  if (pending.hasPosition) {
    m_sink->SetPosition(pending.position);
  }
  for (int i = 0; i < pending.steps; ++i) {
    m_sink->Step();
  }
}

void PhotoComputation::OnWorkerEnded(bool success) {
  JoinWorker();
  DeliverProgress();
  // Cleared before Finished is emitted, so that its receiver can start the next computation.
  m_running = false;
  std::vector<Message> messages;
  {
    const std::lock_guard<std::mutex> lock(m_mutex);
    messages.swap(m_messages);
  }
  if (m_cancel) {
    m_calc.reset();
    return;
  }
  for (const Message& message : messages) {
    ZovCalcs::ShowMessageBox(message.text, message.type, message.helpId);
  }
  emit Finished(success);
}

void PhotoComputation::Stop() {
  if (!m_running) {
    return;
  }
  // This is only a request: a job that does not ask IsCancelRequested runs to its end, and Wait
  // lasts as long.
  m_cancel = true;
  Wait();
}

void PhotoComputation::Wait() {
  while (m_running) {
    // Sleeps until an event arrives. The queued OnWorkerEnded is such an event and ends the loop
    // by clearing m_running.
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  }
}

void PhotoComputation::JoinWorker() {
  if (m_worker.joinable()) {
    m_worker.join();
  }
}

}  // namespace DigitalGradationCalcs
