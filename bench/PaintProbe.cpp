// Preloaded into a program that scripts/time_startup.py times until its first window is
// painted: writes "painted" on standard error as the program first sends a window's image
// to the X server, the moment the window reaches the screen. Qt's painting log would tell
// the same, but it formats and writes a line for every widget painted, so a program of
// many widgets would carry more of the probe than a bare window.
#include <dlfcn.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <cstdint>

namespace {

void NotePainted() {
  static bool noted = false;
  if (!noted) {
    noted = true;
    static const char kLine[] = "painted\n";
    [[maybe_unused]] const ssize_t written = write(STDERR_FILENO, kLine, sizeof kLine - 1);
  }
}

// Qt's platform plugin loads the X libraries on its own, out of the program's global
// scope: the real function is looked up in the library already loaded.
template <typename Function>
Function* Real(const char* library, const char* name) {
  void* handle = dlopen(library, RTLD_LAZY | RTLD_NOLOAD);
  return handle == nullptr ? nullptr : reinterpret_cast<Function*>(dlsym(handle, name));
}

}  // namespace

// The images of a window go through shared memory where the server has it...
extern "C" xcb_void_cookie_t xcb_shm_put_image(
    xcb_connection_t* connection, xcb_drawable_t drawable, xcb_gcontext_t gc, uint16_t totalWidth,
    uint16_t totalHeight, uint16_t sourceX, uint16_t sourceY, uint16_t sourceWidth,
    uint16_t sourceHeight, int16_t destinationX, int16_t destinationY, uint8_t depth,
    uint8_t format, uint8_t sendEvent, uint32_t segment, uint32_t offset) {
  using Function = decltype(xcb_shm_put_image);
  static Function* const real = Real<Function>("libxcb-shm.so.0", "xcb_shm_put_image");
  const xcb_void_cookie_t cookie =
      real(connection, drawable, gc, totalWidth, totalHeight, sourceX, sourceY, sourceWidth,
           sourceHeight, destinationX, destinationY, depth, format, sendEvent, segment, offset);
  NotePainted();
  return cookie;
}

// ...and through the connection where it has not.
extern "C" xcb_void_cookie_t xcb_put_image(xcb_connection_t* connection, uint8_t format,
                                           xcb_drawable_t drawable, xcb_gcontext_t gc,
                                           uint16_t width, uint16_t height, int16_t destinationX,
                                           int16_t destinationY, uint8_t leftPad, uint8_t depth,
                                           uint32_t dataLength, const uint8_t* data) {
  using Function = decltype(xcb_put_image);
  static Function* const real = Real<Function>("libxcb.so.1", "xcb_put_image");
  const xcb_void_cookie_t cookie =
      real(connection, format, drawable, gc, width, height, destinationX, destinationY, leftPad,
           depth, dataLength, data);
  NotePainted();
  return cookie;
}
