// plove-measure: runs one program with its standard input and output
// redirected to files and prints its wall-clock time and its processor time
// (user and system) in microseconds and its peak resident memory in
// kilobytes: "WALL CPU KILOBYTES".
//
//   plove-measure INPUT OUTPUT PROGRAM [ARGUMENTS...]
//
// The child is started with fork and exec and reaped with wait4, so the
// figures cover exactly the one process (and what it execs into).
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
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
  if (argc < 4) {
    std::fprintf(stderr, "usage: plove-measure INPUT OUTPUT PROGRAM [ARGUMENTS...]\n");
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
  if (wait4(child, &status, 0, &usage) < 0) {
    std::perror("plove-measure: wait4");
    return 2;
  }
  long long elapsed = NowMicroseconds() - start;
  std::printf("%lld %lld %ld\n", elapsed,
              Microseconds(usage.ru_utime) + Microseconds(usage.ru_stime), usage.ru_maxrss);
  if (!WIFEXITED(status)) return 3;
  int code = WEXITSTATUS(status);
  if (code == 126 || code == 127) {
    std::fprintf(stderr, "plove-measure: cannot start %s\n", argv[3]);
    return 2;
  }
  return 0;
}
