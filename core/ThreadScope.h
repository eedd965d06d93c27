// A report that the code below a call fills in without being handed it: while a scope
// lives, its report is this thread's current one; scopes nest, the innermost one collects.
#pragma once

template <typename Report>
class ThreadScope {
 public:
  explicit ThreadScope(Report& report) : m_outer(CurrentSlot()) { CurrentSlot() = &report; }
  ~ThreadScope() { CurrentSlot() = m_outer; }
  ThreadScope(const ThreadScope&) = delete;
  ThreadScope& operator=(const ThreadScope&) = delete;

  // The report of the innermost open scope; null when none is open.
  static Report* Current() { return CurrentSlot(); }

 private:
  static Report*& CurrentSlot() {
    thread_local Report* current = nullptr;
    return current;
  }

  Report* m_outer;
};
