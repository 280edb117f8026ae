/*
 * Writes a finished DOT graph to a file, either as text or as a picture made by running Graphviz's
 * dot as a child process. The format comes from the file's extension, and only pictures need the
 * program, which is looked up on PATH. For a picture the graph goes to dot through a pipe, while
 * dot's output goes straight into the descriptor of an AtomicWriter. That writer is committed only
 * after dot has taken the whole graph and exited with 0; otherwise it is aborted and a RenderError
 * thrown.
 */
#include "toolkit/map/render.h"

#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "platform/atomic_writer.h"
#include "platform/command_line.h"
#include "platform/folders.h"

extern char** environ;

namespace plove::toolkit {

namespace {

std::string LowerExtension(const std::string& path) {
  // A dot before the last slash belongs to a folder: "maps.d/cave" has no extension.
  const std::size_t slash = path.find_last_of('/');
  const std::size_t dot = path.find_last_of('.');
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return "";
  std::string ext = path.substr(dot);
  for (char& c : ext)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return ext;
}

// Writes all of text to a file descriptor; false when the reader went away.
bool WriteAll(int fd, const std::string& text) {
  std::size_t done = 0;
  while (done < text.size()) {
    // A pipe may take only part of the text at once, so each turn goes on from what has been
    // written.
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

// Runs dot with the graph on its standard input and the file out as its
// standard output; true when it succeeded.
bool RunDot(const std::string& program, const std::string& type, int out, const std::string& dot) {
  int pipeEnds[2];
  if (::pipe(pipeEnds) != 0) return false;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The child carries these out in order. It must close its copy of the write end, or dot would
  // wait for an end of input that never comes.
  posix_spawn_file_actions_adddup2(&actions, pipeEnds[0], STDIN_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
  posix_spawn_file_actions_addclose(&actions, pipeEnds[1]);
  posix_spawn_file_actions_adddup2(&actions, out, STDOUT_FILENO);
  std::string typeArg = "-T" + type;
  // The list must end in a null pointer, and the strings it points into must live until the spawn
  // returns.
  std::vector<char*> argv = {const_cast<char*>(program.c_str()), typeArg.data(), nullptr};
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(pipeEnds[0]);
  // A dot that stops reading early must not end this program.
  void (*previous)(int) = std::signal(SIGPIPE, SIG_IGN);
  // The write end is closed right after this, before the wait below: dot reads until its input
  // ends, so waiting first would block both sides.
  const bool written = spawned == 0 && WriteAll(pipeEnds[1], dot);
  ::close(pipeEnds[1]);
  std::signal(SIGPIPE, previous);
  if (spawned != 0) return false;
  int status = 0;
  // A signal may interrupt the wait; only then is it tried again.
  while (::waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) return false;
  }
  // Even an exit status of 0 counts as failure if dot did not take the whole graph.
  return written && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void DrawPicture(const std::string& dot, const std::string& type, const std::string& path) {
  // Looked up before the output is begun, so a missing program leaves the target alone.
  const std::string program = FindProgram("dot");
  if (program.empty())
    throw RenderError("writing " + path +
                      " needs the dot program of Graphviz, which is not installed (on Debian: "
                      "apt-get install graphviz); a .dot file can be written without it");
  // dot writes into the file the writer holds, so that the picture
  // appears whole or not at all, as any other file we write.
  AtomicWriter out;
  if (!out.Begin(path, Links::Follow)) throw RenderError(out.Error());
  const int fd = out.Descriptor();
  if (fd < 0 || !RunDot(program, type, fd, dot)) {
    out.Abort();
    throw RenderError(fd < 0 ? out.Error() : "dot could not draw " + path);
  }
  if (!out.Commit()) throw RenderError(out.Error());
}

}  // namespace

PictureFormat FormatOfFile(const std::string& path) {
  const std::string ext = LowerExtension(path);
  if (ext == ".dot" || ext == ".gv") return PictureFormat::Dot;
  if (ext == ".svg") return PictureFormat::Svg;
  if (ext == ".png") return PictureFormat::Png;
  return PictureFormat::Unknown;
}

std::string FindProgram(const std::string& name) {
  const char* path = std::getenv("PATH");
  if (path == nullptr) return "";
  std::string dirs = path;
  std::size_t start = 0;
  // The test includes the end of the string, so an empty last entry counts as well. An empty entry
  // means the current directory: "/usr/bin:" tries /usr/bin, then ".".
  while (start <= dirs.size()) {
    std::size_t end = dirs.find(':', start);
    if (end == std::string::npos) end = dirs.size();
    std::string dir = dirs.substr(start, end - start);
    std::string candidate = (dir.empty() ? "." : dir) + "/" + name;
    struct stat info {};
    // A folder can pass the execute test too, so the candidate must also be a regular file.
    if (::stat(candidate.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
        ::access(candidate.c_str(), X_OK) == 0)
      return candidate;
    start = end + 1;
  }
  return "";
}

void WriteGraph(const std::string& dot, PictureFormat format, const std::string& path) {
  switch (format) {
    case PictureFormat::Dot:
      return WriteOutput(path, dot);
    case PictureFormat::Svg:
      return DrawPicture(dot, "svg", path);
    case PictureFormat::Png:
      return DrawPicture(dot, "png", path);
    case PictureFormat::Unknown:
      break;
  }
  // Reached only for an unknown format, before anything has been written.
  throw RenderError("cannot tell the format of " + path + ": name it .dot, .svg or .png");
}

}  // namespace plove::toolkit
