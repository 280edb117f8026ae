// Tools stopped half-way leave nothing of their own behind: plove-map
// stopped while Graphviz draws, plove-check --play stopped while it plays
// or unable to write the game it plays. Each is the real program, started
// with the signals as a shell in the foreground leaves them.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "support/game_fixture.h"

extern char** environ;

namespace plove::toolkit::testing {
namespace {

using plove::testing::TempDir;

// Starts program with args in dir, with extra settings on top of this
// program's environment; the process id, or -1.
pid_t Start(const std::string& dir, const std::vector<std::string>& args,
            const std::vector<std::string>& settings) {
  std::vector<std::string> env = settings;
  for (char** e = environ; *e != nullptr; ++e) env.emplace_back(*e);
  std::vector<char*> argv, envp;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  for (const std::string& e : env) envp.push_back(const_cast<char*>(e.c_str()));
  argv.push_back(nullptr);
  envp.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addchdir_np(&actions, dir.c_str());
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t pid = -1;
  const int failed = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  return failed == 0 ? pid : -1;
}

template <typename Done>
bool WaitUntil(Done done) {
  for (auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
       std::chrono::steady_clock::now() < end;) {
    if (done()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return done();
}

std::vector<std::string> Everything(const std::string& dir) {
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::recursive_directory_iterator(dir))
    names.push_back(e.path().lexically_relative(dir).string());
  std::sort(names.begin(), names.end());
  return names;
}

// Ends the program with sig once ready() holds; the signal it ended with.
int StopWhen(pid_t pid, int sig, const std::function<bool()>& ready) {
  EXPECT_TRUE(WaitUntil(ready)) << "the program never got there";
  ::kill(pid, sig);
  int status = 0;
  ::waitpid(pid, &status, 0);
  return WIFSIGNALED(status) ? WTERMSIG(status) : -1;
}

constexpr const char* kTwoRooms = R"(game: G
header: {start_room: 2, treasure_room: 3}
rooms:
  2: {name: Hall, exits: {north: 3}, description: A hall.}
  3: {name: Cellar, exits: {south: 2}, description: A cellar.}
)";

// A dot that says it has started and then draws for ever.
TEST(InterruptedTools, MapStoppedWhileGraphvizDrawsLeavesNoFile) {
  for (int sig : {SIGINT, SIGTERM, SIGHUP}) {
    SCOPED_TRACE(sig);
    TempDir dir;
    dir.Write("g.yaml", kTwoRooms);
    std::filesystem::create_directory(dir.File("bin"));
    dir.Write("bin/dot", "#!/bin/sh\necho $$ > dot.pid\nexec sleep 60\n");
    ::chmod(dir.File("bin/dot").c_str(), 0755);
    const std::vector<std::string> before = Everything(dir.Path());
    pid_t pid = Start(dir.Path(), {PLOVE_MAP, "g.yaml", "-o", "map.svg"},
                      {"PATH=" + dir.File("bin") + ":/usr/bin:/bin"});
    ASSERT_GT(pid, 0);
    EXPECT_EQ(StopWhen(pid, sig, [&] { return !dir.Read("dot.pid").empty(); }), sig);
    ::kill(std::stoi(dir.Read("dot.pid")), SIGKILL);
    std::remove(dir.File("dot.pid").c_str());
    EXPECT_EQ(Everything(dir.Path()), before);
  }
}

// A game whose search runs for minutes: twelve treasures to carry or
// leave, each setting a flag when taken.
std::string ManyThings() {
  std::string yaml = kTwoRooms;
  yaml += "nouns:\n";
  std::string commands = "commands:\n";
  for (int n = 0; n < 12; ++n) {
    const std::string name = std::string("THING") + static_cast<char>('A' + n);
    yaml += "  " + std::to_string(200 + n) + ": {name: " + name +
            ", short: A thing, location: 2, movable: true, size: 1, weight: 1, points: 10}\n";
    commands += "  - {verb: GET, noun: " + name + ", tokens: [after_verb, set_flag " +
                std::to_string(n + 1) + "]}\n";
  }
  return yaml + commands;
}

TEST(InterruptedTools, CheckPlayStoppedOrUnableToWriteLeavesNoFolder) {
  TempDir dir;
  dir.Write("g.yaml", ManyThings());
  std::filesystem::create_directory(dir.File("tmp"));
  const std::string tmp = "TMPDIR=" + dir.File("tmp");
  const std::vector<std::string> play = {PLOVE_CHECK, "--play",   "--time", "600",
                                         "--states",  "50000000", "g.yaml"};
  for (int sig : {SIGINT, SIGTERM}) {
    SCOPED_TRACE(sig);
    pid_t pid = Start(dir.Path(), play, {tmp});
    ASSERT_GT(pid, 0);
    EXPECT_EQ(StopWhen(pid, sig, [&] { return !Everything(dir.File("tmp")).empty(); }), sig);
    EXPECT_EQ(Everything(dir.File("tmp")), std::vector<std::string>{});
  }
  // A disk too full for the game files (a file-size limit of 0).
  // Its messages go through a pipe, which the limit does not hold.
  const std::string command = "cd '" + dir.Path() + "' && (ulimit -f 0; " + tmp + " '" +
                              PLOVE_CHECK +
                              "' --play g.yaml 2>&1 > /dev/null; echo status $?) | cat > err";
  ASSERT_EQ(std::system(command.c_str()), 0);
  EXPECT_NE(dir.Read("err").find("File too large"), std::string::npos) << dir.Read("err");
  EXPECT_EQ(dir.Read("err").find("status 0"), std::string::npos) << dir.Read("err");
  EXPECT_EQ(Everything(dir.File("tmp")), std::vector<std::string>{});
}

}  // namespace
}  // namespace plove::toolkit::testing
