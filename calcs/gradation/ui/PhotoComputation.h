// Runs a photo analysis's steps on a worker thread, on a copy, so that the dialog keeps
// painting and its progress moves meanwhile. The worker's progress reaches the dialog's
// sink through queued calls (at most one waits in the event queue at a time), its
// messages are collected and shown in order on the interface thread once it has ended,
// and "Stop" asks it to cancel and throws its copy away.
#pragma once

#include <QObject>
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "calcs/gradation/DigitalGradationCalc.h"
#include "calcs/gradation/PhotoProgress.h"

namespace DigitalGradationCalcs {

class PhotoComputation : public QObject {
  Q_OBJECT

 public:
  // Progress goes to the sink, on the thread of this object; the sink must outlive it.
  explicit PhotoComputation(IPhotoProgress* sink, QObject* parent = nullptr);
  // Stops a worker that still runs and waits for it.
  ~PhotoComputation() override;
  PhotoComputation(const PhotoComputation&) = delete;
  PhotoComputation& operator=(const PhotoComputation&) = delete;

  // Starts ComputeData(stage) on a copy of the analysis; false while a worker runs.
  bool Start(const EDigitalGradationCalc& calc, int stage);
  // Starts a job of its own on the worker: it reports to the sink it is given and
  // returns success.
  bool StartJob(std::function<bool(IPhotoProgress& progress)> job);
  bool IsRunning() const { return m_running; }
  // Asks the worker to cancel, waits for it while the event loop runs, and drops its
  // progress, its messages and its copy; Finished is not emitted.
  void Stop();
  // Waits for the worker while the event loop runs.
  void Wait();
  // The computed copy of the last Start, once Finished was emitted.
  const EDigitalGradationCalc& Result() const { return *m_calc; }

 signals:
  // On the interface thread, after the collected messages were shown.
  void Finished(bool success);

 private:
  class WorkerProgress;
  struct Message {
    std::string text;
    unsigned type;
    unsigned helpId;
  };

  void PostProgress();
  void DeliverProgress();
  void OnWorkerEnded(bool success);
  void JoinWorker();

  IPhotoProgress* m_sink;
  std::unique_ptr<WorkerProgress> m_progress;
  std::shared_ptr<EDigitalGradationCalc> m_calc;
  std::thread m_worker;
  std::atomic<bool> m_cancel{false};
  bool m_running = false;
  // Progress waiting for the interface thread, guarded by the mutex.
  std::mutex m_mutex;
  struct Pending {
    bool hasRange = false;
    int low = 0;
    int high = 0;
    bool hasPosition = false;
    int position = 0;
    int steps = 0;
    std::vector<std::string> texts;
    bool posted = false;
  } m_pending;
  std::vector<Message> m_messages;
};

}  // namespace DigitalGradationCalcs
