// The engine's only way to show a message. A call goes to the sink of its own thread
// when that thread installed one (a worker collects its messages for the interface
// thread to show later); otherwise to one process-wide sink: the program installs a
// message-box sink, batch runs and tests collect or print.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace ZovCalcs {

// Box types (buttons and icon, combined with |) and the answers, numbered as the
// program's message boxes have always been.
namespace MessageBox {
inline constexpr unsigned kOk = 0x0;
inline constexpr unsigned kOkCancel = 0x1;
inline constexpr unsigned kYesNoCancel = 0x3;
inline constexpr unsigned kYesNo = 0x4;
// Save, "Save As…" and Cancel, answered kIdYes, kIdNo and kIdCancel.
inline constexpr unsigned kSaveSaveAsCancel = 0x7;
inline constexpr unsigned kIconError = 0x10;
inline constexpr unsigned kIconQuestion = 0x20;
inline constexpr unsigned kIconWarning = 0x30;
inline constexpr unsigned kIconInformation = 0x40;
// The second button (No of Yes/No) is the default one, for questions whose Yes destroys.
inline constexpr unsigned kDefaultButton2 = 0x100;
// The third button (Cancel of Save/Save As…/Cancel) is the default one.
inline constexpr unsigned kDefaultButton3 = 0x200;

inline constexpr int kIdOk = 1;
inline constexpr int kIdCancel = 2;
inline constexpr int kIdYes = 6;
inline constexpr int kIdNo = 7;
}  // namespace MessageBox

// Shows the text in a box of the given type; returns the answer.
using MessageSink = std::function<int(const std::string& text, unsigned type, unsigned helpId)>;

int ShowMessageBox(const std::string& text, unsigned type = MessageBox::kOk, unsigned helpId = 0);
int ShowMessageBox(const char* text, unsigned type = MessageBox::kOk, unsigned helpId = 0);

// Replaces the sink and returns the previous one. An empty sink restores the default,
// which writes the text to standard error and answers OK.
MessageSink SetMessageSink(MessageSink sink);

// Installs a sink for the lifetime of the guard, then puts the previous one back.
class ScopedMessageSink {
 public:
  explicit ScopedMessageSink(MessageSink sink);
  ~ScopedMessageSink();
  ScopedMessageSink(const ScopedMessageSink&) = delete;
  ScopedMessageSink& operator=(const ScopedMessageSink&) = delete;

 private:
  MessageSink m_previous;
};

// Keeps the texts shown while it lives; they still reach the sink in place.
class ScopedMessageRecorder {
 public:
  ScopedMessageRecorder();
  ~ScopedMessageRecorder();
  ScopedMessageRecorder(const ScopedMessageRecorder&) = delete;
  ScopedMessageRecorder& operator=(const ScopedMessageRecorder&) = delete;

  const std::vector<std::string>& Texts() const { return m_texts; }

 private:
  std::vector<std::string> m_texts;
  MessageSink m_previous;
};

// Sends the calling thread's messages to the sink for the lifetime of the guard, then
// puts the thread's previous sink (none, usually) back. Other threads are not affected.
class ScopedThreadMessageSink {
 public:
  explicit ScopedThreadMessageSink(MessageSink sink);
  ~ScopedThreadMessageSink();
  ScopedThreadMessageSink(const ScopedThreadMessageSink&) = delete;
  ScopedThreadMessageSink& operator=(const ScopedThreadMessageSink&) = delete;

 private:
  MessageSink m_previous;
};

// Shows "Error: " followed by the message in an OK box; returns true.
bool ReportError(const std::string& message);
bool ReportError(const char* message);

}  // namespace ZovCalcs
