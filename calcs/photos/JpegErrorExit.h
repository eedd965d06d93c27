// libjpeg's default error handler ends the process; ours jumps back to the caller, which
// then gives up on the image. Warnings (corrupt or missing data) count as errors: a
// photograph decoded in part must not be analysed as if it were whole.
#pragma once

#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

namespace PhotoCodecs {

struct JpegErrorExit {
  jpeg_error_mgr manager;
  std::jmp_buf jump;
};

// Points the codec's error handling at the handler; call setjmp(handler.jump) before any
// libjpeg call that may fail.
jpeg_error_mgr* InstallJpegErrorExit(JpegErrorExit& handler);

}  // namespace PhotoCodecs
