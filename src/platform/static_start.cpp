// Linked into a static interpreter only (see CMakeLists.txt).
//
// The C library's static start asks the kernel for the program's own path
// (a readlink of /proc/self/exe), kept to expand $ORIGIN in the paths of
// shared objects opened later. Nothing here opens one by such a path, and
// a new process's first look into /proc costs it about a tenth of its
// whole start. This definition takes the place of the library's own and
// answers "unknown", as the library itself does where /proc is missing.
extern "C" const char* _dl_get_origin() {
  return reinterpret_cast<const char*>(-1);
}
