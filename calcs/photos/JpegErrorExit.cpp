/*
 * Turns libjpeg's errors and warnings into a longjmp back to the caller's setjmp, and drops its
 * printed messages.
 */
#include "calcs/photos/JpegErrorExit.h"

namespace PhotoCodecs {

namespace {

[[noreturn]] void JumpBack(j_common_ptr info) {
  // The cast relies on manager being the first member of JpegErrorExit, so both share one address.
  std::longjmp(reinterpret_cast<JpegErrorExit*>(info->err)->jump, 1);
}

void JumpBackOnWarning(j_common_ptr info, int level) {
  if (level < 0) {
    JumpBack(info);
  }
}

void Silent(j_common_ptr) {}

}  // namespace

jpeg_error_mgr* InstallJpegErrorExit(JpegErrorExit& handler) {
  jpeg_error_mgr* manager = jpeg_std_error(&handler.manager);
  manager->error_exit = JumpBack;
  manager->emit_message = JumpBackOnWarning;
  manager->output_message = Silent;
  return manager;
}

}  // namespace PhotoCodecs
