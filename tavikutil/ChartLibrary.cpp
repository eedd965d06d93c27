/*
 * Finds the chart module beside the library holding this code, loads it and asks its entry point
 * for the ChartLibrary object.
 */
#include "tavikutil/ChartLibrary.h"

#include <dlfcn.h>

#include <string>

#include "tavikutil/TavikMessage.h"

namespace {

constexpr const char* kModuleName = "libtavikchart.so";
constexpr const char* kCannotDraw = "Charts cannot be drawn, exported or printed: ";

// Beside this library, wherever the program was built or put.
std::string ModulePath() {
  Dl_info info{};
  if (dladdr(reinterpret_cast<void*>(&ModulePath), &info) == 0 || info.dli_fname == nullptr) {
    return kModuleName;
  }
  const std::string self = info.dli_fname;
  const std::size_t slash = self.rfind('/');
  // The slash is kept: "/opt/app/libx.so" gives "/opt/app/" plus the module name.
  return slash == std::string::npos ? kModuleName : self.substr(0, slash + 1) + kModuleName;
}

ChartLibrary* Load() {
  const std::string path = ModulePath();
  // RTLD_NOW makes an unresolved symbol fail here, where it can be reported. The handle stays open
  // because the returned object's code lives in the module.
  void* const handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) {
    const char* const error = dlerror();
    xgShowMessage(kCannotDraw + ("the chart library " + path) + " could not be loaded (" +
                  (error != nullptr ? error : "no reason given") + ").");
    return nullptr;
  }
  using EntryPoint = ChartLibrary* (*)();
  const auto entry = reinterpret_cast<EntryPoint>(dlsym(handle, "TavikChartLibrary"));
  if (entry == nullptr) {
    xgShowMessage(kCannotDraw + path + " is not the chart library.");
    return nullptr;
  }
  return entry();
}

}  // namespace

ChartLibrary* ChartLibrary::Get() {
  // A null result is kept too, so a failed load is not retried.
  static ChartLibrary* const library = Load();
  return library;
}
