// Widget tests keep one application object for the whole run; the font library below
// it keeps caches that it never frees. Those are not ours: the leak checker skips them.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\n";
}
