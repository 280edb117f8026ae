// The program in a web page. The page puts a game's files into the file
// system and calls plove_play once per game played; the game runs on the
// web console until it ends, and the final screen stays on the page.
#include <emscripten.h>
#include <sys/stat.h>

#include <cstdio>
#include <exception>
#include <memory>
#include <string>

#include "database/loader.h"
#include "database/model.h"
#include "flow/main_loop.h"
#include "platform/front_ends.h"

namespace {

// The page's play: gamePath is the folder and name of the game without
// extension ("/games/DEMO/DEMO"), saveDir the folder for its save, colour
// and transcript files. Messages about missing or broken files go to
// standard output and error, which the page shows, as the terminal
// version prints them.
int Play(const std::string& gamePath, const std::string& saveDir) {
  auto game = std::make_unique<plove::Game>();
  plove::Game& g = *game;
  g.SaveDir = saveDir;
  // The web C library answers the first umask call with a mask that takes
  // away every permission, which would make saved files unreadable; the
  // usual mask of a shell is set first.
  umask(022);
  mkdir(saveDir.c_str(), 0777);  // there already after the first game
  std::unique_ptr<plove::Console> console = plove::MakeWebConsole();
  g.Io = console.get();
  if (!plove::CheckGameFiles(g, gamePath)) return 0;
  try {
    return plove::RunGame(g, plove::GameArguments{{gamePath}});
  } catch (const std::exception& e) {  // a game file that cannot be read, above all
    g.Io->Flush();
    std::fprintf(stderr, "plove: %s\n", e.what());
    return 1;
  }
}

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE int plove_play(const char* gamePath, const char* saveDir) {
  return Play(gamePath, saveDir);
}
