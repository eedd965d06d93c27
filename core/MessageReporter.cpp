/*
 * Routes each message to the calling thread's own sink if it has one, else to the process-wide
 * sink, and hands back the sink's answer. The guards swap a sink in while they are constructed and
 * put the old one back when destroyed, so nested guards must end in reverse order of creation.
 */
#include "core/MessageReporter.h"

#include <cstdio>
#include <utility>

namespace ZovCalcs {
namespace {

int WriteToStandardError(const std::string& text, unsigned /*type*/, unsigned /*helpId*/) {
  std::fprintf(stderr, "%s\n", text.c_str());
  return MessageBox::kIdOk;
}

// Built on first use, so a message shown during another file's static initialization still finds a
// sink.
MessageSink& CurrentSink() {
  static MessageSink sink = WriteToStandardError;
  return sink;
}

thread_local MessageSink t_threadSink;

}  // namespace

int ShowMessageBox(const std::string& text, unsigned type, unsigned helpId) {
  if (t_threadSink) {
    return t_threadSink(text, type, helpId);
  }
  return CurrentSink()(text, type, helpId);
}

int ShowMessageBox(const char* text, unsigned type, unsigned helpId) {
  return ShowMessageBox(std::string(text != nullptr ? text : ""), type, helpId);
}

MessageSink SetMessageSink(MessageSink sink) {
  MessageSink previous = std::move(CurrentSink());
  // Refills the sink just moved from; an empty argument becomes the default writer, so
  // ShowMessageBox has a callable target.
  CurrentSink() = sink ? std::move(sink) : MessageSink(WriteToStandardError);
  return previous;
}

ScopedMessageSink::ScopedMessageSink(MessageSink sink)
    : m_previous(SetMessageSink(std::move(sink))) {}

ScopedMessageSink::~ScopedMessageSink() {
  SetMessageSink(std::move(m_previous));
}

// m_texts is declared before m_previous, so the vector exists before the sink that fills it is
// installed. Messages of a thread with its own sink do not pass through here.
ScopedMessageRecorder::ScopedMessageRecorder()
    : m_previous(SetMessageSink([this](const std::string& text, unsigned type, unsigned helpId) {
        m_texts.push_back(text);
        return m_previous(text, type, helpId);
      })) {}

ScopedMessageRecorder::~ScopedMessageRecorder() {
  SetMessageSink(std::move(m_previous));
}

// An empty sink sends this thread's messages back to the process-wide one until the guard ends.
ScopedThreadMessageSink::ScopedThreadMessageSink(MessageSink sink)
    : m_previous(std::exchange(t_threadSink, std::move(sink))) {}

ScopedThreadMessageSink::~ScopedThreadMessageSink() {
  t_threadSink = std::move(m_previous);
}

bool ReportError(const std::string& message) {
  ShowMessageBox("Error: " + message, MessageBox::kOk, 0);
  return true;
}

bool ReportError(const char* message) {
  return ReportError(std::string(message != nullptr ? message : ""));
}

}  // namespace ZovCalcs
