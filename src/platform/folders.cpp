/*
 * Builds paths and finds, opens and lists files and folders through POSIX calls, keeping no state
 * between calls. The lookups that ignore letter case try the exact name first and read the
 * directory when that fails, taking the first fitting entry in directory order. An empty dir means
 * the current folder: it is opened as "." but stays out of the paths built from it.
 */
#include "platform/folders.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <limits>

namespace plove {

std::string JoinPath(const std::string& dir, const std::string& name) {
  if (dir.empty()) return name;
  if (dir.back() == '/') return dir + name;
  return dir + "/" + name;
}

std::string DirectoryOf(const std::string& path) {
  std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  // Without this case "/a.sav" would give an empty string, which JoinPath takes as the current
  // folder, not the root.
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

bool IsOrdinaryFile(const std::string& path, Links links) {
  struct stat st {};
  // lstat describes a link itself, so with Links::Refuse a link in the last place is no ordinary
  // file; links among the folders before it are still followed.
  const int found = links == Links::Follow ? ::stat(path.c_str(), &st) : ::lstat(path.c_str(), &st);
  return found == 0 && S_ISREG(st.st_mode);
}

namespace {

char Upper(char c) {
  return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (Upper(a[i]) != Upper(b[i])) return false;
  return true;
}

}  // namespace

bool FileExists(const std::string& path, Links links) {
  // Readable as opening it would find it, without opening it.
  return IsOrdinaryFile(path, links) && ::faccessat(AT_FDCWD, path.c_str(), R_OK, AT_EACCESS) == 0;
}

int OpenOrdinaryFile(const std::string& path, struct stat& st, bool& there, Links links) {
  const int noLinks = links == Links::Refuse ? O_NOFOLLOW : 0;
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | noLinks);
  if (fd < 0) {
    // errno is tested before the stat in IsOrdinaryFile can change it. ENOENT needs no second
    // call, while a file without read permission gives -1 with there true.
    there = errno != ENOENT && IsOrdinaryFile(path, links);
    return -1;
  }
  // Asked of the open descriptor, so st describes the file that will be read even if the name is
  // replaced meanwhile.
  there = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
  if (there) return fd;
  ::close(fd);
  return -1;
}

int OpenFileIgnoringCase(const std::string& dir, const std::string& name, std::string& path,
                         struct stat& st, Links links) {
  path = JoinPath(dir, name);
  bool there = false;
  int fd = OpenOrdinaryFile(path, st, there, links);
  // A file that is there but cannot be opened ends the search too, so no other spelling is taken
  // in its place.
  if (fd >= 0 || there) return fd;
  DIR* d = ::opendir(dir.empty() ? "." : dir.c_str());
  if (d == nullptr) return -1;
  while (dirent* e = ::readdir(d)) {
    if (!SameIgnoringCase(e->d_name, name) || e->d_name == name) continue;
    std::string other = JoinPath(dir, e->d_name);
    fd = OpenOrdinaryFile(other, st, there, links);
    if (fd >= 0 || there) {
      path = std::move(other);
      break;
    }
  }
  ::closedir(d);
  return fd;
}

std::string FindFileIgnoringCase(const std::string& dir, const std::string& name, Links links) {
  std::string exact = JoinPath(dir, name);
  if (IsOrdinaryFile(exact, links)) return exact;
  DIR* d = ::opendir(dir.empty() ? "." : dir.c_str());
  if (d == nullptr) return exact;
  std::string found = exact;
  while (dirent* e = ::readdir(d)) {
    if (SameIgnoringCase(e->d_name, name) && IsOrdinaryFile(JoinPath(dir, e->d_name), links)) {
      found = JoinPath(dir, e->d_name);
      break;
    }
  }
  ::closedir(d);
  return found;
}

std::vector<std::string> ListFilesWithExtension(const std::string& dir, std::string_view ext) {
  std::vector<std::string> names;
  DIR* d = ::opendir(dir.empty() ? "." : dir.c_str());
  if (d == nullptr) return names;
  while (dirent* e = ::readdir(d)) {
    std::string_view name = e->d_name;
    // Keeps the substr below in range and drops a bare extension: ".SAV" is skipped, "A.sav"
    // compares its last four characters.
    if (name.size() <= ext.size()) continue;
    if (!SameIgnoringCase(name.substr(name.size() - ext.size()), ext)) continue;
    if (!IsOrdinaryFile(JoinPath(dir, e->d_name), Links::Refuse)) continue;
    names.emplace_back(name);
  }
  ::closedir(d);
  return names;
}

std::vector<std::string> SubdirectoriesOf(const std::string& dir) {
  std::vector<std::string> names;
  DIR* d = ::opendir(dir.empty() ? "." : dir.c_str());
  if (d == nullptr) return names;
  while (dirent* e = ::readdir(d)) {
    std::string_view name = e->d_name;
    if (name == "." || name == "..") continue;
    struct stat st {};
    if (::stat(JoinPath(dir, e->d_name).c_str(), &st) == 0 && S_ISDIR(st.st_mode))
      names.emplace_back(name);
  }
  ::closedir(d);
  std::sort(names.begin(), names.end());
  return names;
}

std::string ProgramDirectory() {
  char path[4096];  // not a string of that size, which would be cleared first
  ssize_t n = ::readlink("/proc/self/exe", path, sizeof path);
  // readlink cuts a long path silently, so a result that fills all 4096 bytes counts as failure.
  if (n <= 0 || static_cast<std::size_t>(n) >= sizeof path) return "";
  return DirectoryOf(std::string(path, static_cast<std::size_t>(n)));
}

std::uint64_t FreeSpace(const std::string& dir) {
  struct statvfs st {};
  if (::statvfs(dir.empty() ? "." : dir.c_str(), &st) != 0)
    return std::numeric_limits<std::uint64_t>::max();
  // Widened first, so the product is made in 64 bits: 1000 blocks of 4096 bytes give 4096000.
  return static_cast<std::uint64_t>(st.f_bavail) * st.f_frsize;
}

}  // namespace plove
