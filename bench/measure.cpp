// plove-measure: runs one program with its standard input and output
// redirected to files and prints its wall-clock time and its processor time
// (user and system) in microseconds and its peak resident memory in
// kilobytes: "WALL CPU KILOBYTES".
//
//   plove-measure [-a] INPUT OUTPUT PROGRAM [ARGUMENTS...]
//
// The child is started with fork and exec and reaped with wait4, so the
// figures cover exactly the one process (and what it execs into). With -a
// the child's anonymous memory (heap and stack, RssAnon) is sampled every
// millisecond while it runs and its peak is printed as a fourth figure:
// unlike the resident total it does not depend on how many pages of the
// program file the kernel maps around each page it reads.
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace {

long long NowMicroseconds() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<long long>(t.tv_sec) * 1000000 + t.tv_nsec / 1000;
}

long long Microseconds(const timeval& t) {
  return static_cast<long long>(t.tv_sec) * 1000000 + t.tv_usec;
}

// The child's RssAnon in kilobytes; 0 when it cannot be read.
long AnonymousKilobytes(pid_t child) {
  char path[64];
  std::snprintf(path, sizeof path, "/proc/%d/status", static_cast<int>(child));
  std::FILE* f = std::fopen(path, "r");
  if (f == nullptr) return 0;
  char line[256];
  long kb = 0;
  while (std::fgets(line, sizeof line, f) != nullptr) {
    if (std::strncmp(line, "RssAnon:", 8) == 0) kb = std::strtol(line + 8, nullptr, 10);
  }
  std::fclose(f);
  return kb;
}

// Waits for the child, sampling its anonymous memory when asked to.
pid_t Reap(pid_t child, bool sample, int& status, rusage& usage, long& peakAnon) {
  for (;;) {
    pid_t done = wait4(child, &status, sample ? WNOHANG : 0, &usage);
    if (done != 0) return done;
    long kb = AnonymousKilobytes(child);
    if (kb > peakAnon) peakAnon = kb;
    timespec pause{0, 1000000};
    nanosleep(&pause, nullptr);
  }
}

// In the child: the redirections, then the program.
[[noreturn]] void StartChild(const char* input, const char* output, char** argv) {
  int in = open(input, O_RDONLY);
  int out = open(output, O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (in < 0 || out < 0 || dup2(in, 0) < 0 || dup2(out, 1) < 0) _exit(126);
  close(in);
  close(out);
  execvp(argv[0], argv);
  _exit(127);
}

}  // namespace

int main(int argc, char** argv) {
  bool sample = argc > 1 && std::strcmp(argv[1], "-a") == 0;
  if (sample) {
    --argc;
    ++argv;
  }
  if (argc < 4) {
    std::fprintf(stderr, "usage: plove-measure [-a] INPUT OUTPUT PROGRAM [ARGUMENTS...]\n");
    return 2;
  }
  long long start = NowMicroseconds();
  pid_t child = fork();
  if (child < 0) {
    std::perror("plove-measure: fork");
    return 2;
  }
  if (child == 0) StartChild(argv[1], argv[2], argv + 3);
  int status = 0;
  rusage usage{};
  long peakAnon = 0;
  if (Reap(child, sample, status, usage, peakAnon) < 0) {
    std::perror("plove-measure: wait4");
    return 2;
  }
  long long elapsed = NowMicroseconds() - start;
  long long cpu = Microseconds(usage.ru_utime) + Microseconds(usage.ru_stime);
  if (sample) {
    std::printf("%lld %lld %ld %ld\n", elapsed, cpu, usage.ru_maxrss, peakAnon);
  } else {
    std::printf("%lld %lld %ld\n", elapsed, cpu, usage.ru_maxrss);
  }
  if (!WIFEXITED(status)) return 3;
  int code = WEXITSTATUS(status);
  if (code == 126 || code == 127) {
    std::fprintf(stderr, "plove-measure: cannot start %s\n", argv[3]);
    return 2;
  }
  return 0;
}
