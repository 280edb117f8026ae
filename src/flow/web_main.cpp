// The program in a web page. The page puts a game's files into the file
// system and calls plove_play once per game played; the game runs on the
// web console until it ends, and the final screen stays on the page.
//
// Between turns the game in progress is kept beside the player's saves:
// an automatic save in the save file's format and the screen it was left
// with. The next visit resumes it; a game that is over is not kept.
#include <emscripten.h>
#include <sys/stat.h>

#include <cstdio>
#include <exception>
#include <memory>
#include <string>

#include "console/window.h"
#include "database/loader.h"
#include "database/model.h"
#include "database/saves.h"
#include "flow/main_loop.h"
#include "platform/console.h"
#include "platform/front_ends.h"
#include "platform/web_console.h"
#include "verbs/looking.h"

namespace {

// The kept game's files. The page keeps them in the browser beside the
// player's files, not listed among them, and puts them in a folder of
// their own for the game: a folder outside the browser's storage, where
// writing a file waits for no write back to it, which every turn would.
struct KeptFiles {
  std::string save, screen;
};

KeptFiles KeptFilesOf(const plove::Game& g, const std::string& keptDir) {
  std::string stem = keptDir + "/" + g.GameName.str();
  return {stem + ".ASV", stem + ".ASC"};
}

void DropKeptGame(const KeptFiles& kept) {
  std::remove(kept.save.c_str());
  std::remove(kept.screen.c_str());
}

// The game as it is between turns, in the save file's format.
void KeepGame(const plove::Game& g, const KeptFiles& files) {
  // The web file system's renaming over a file leaves the old one to be
  // found again once the new one is removed: the old files go first.
  DropKeptGame(files);
  bool kept = plove::WriteScreenFile(*g.Io, files.screen) && plove::WriteSaveFile(g, files.save);
  if (!kept) DropKeptGame(files);  // half a kept game would resume wrongly
}

// Puts back the game kept on the last visit, its screen too, with nothing
// said on the screen. A kept game that cannot be read is dropped, and the
// page says so; the new game goes on.
void ResumeKeptGame(plove::Game& g, const KeptFiles& files) {
  if (!plove::FileExists(files.save)) return;
  plove::Word savedBy;
  if (plove::ReadSaveFile(g, files.save, savedBy) != plove::SaveFileRead::Restored) {
    DropKeptGame(files);
    plove::TellPage("dropped");
    return;
  }
  g.UndoUnavailable = true;
  if (plove::ReadScreenFile(*g.Io, files.screen)) {
    g.LastDescribedRoom = g.PlayerRoom;
  } else {
    // Without its screen the game shows where the player is, as RESTORE does.
    // The start's text is gone with the clearing, so it counts for no
    // "[More]".
    plove::ClearWindow(g);
    g.LinesSincePause = 0;
    g.LastDescribedRoom = plove::kNoRoomDescribed;
    plove::DescribeRoom(g);
  }
  plove::TellPage("resumed");
}

// The game's loop, with the game kept after each line. A game is kept once
// a line has been played: until then the next visit would start the same,
// and the first screen comes sooner.
plove::GameEnd PlayKeptGame(plove::Game& g, const std::string& gamePath, const KeptFiles& files) {
  plove::GameSteps steps;
  steps.started = [&files](plove::Game& game, bool first) {
    if (first) {
      ResumeKeptGame(game, files);
    } else {
      DropKeptGame(files);  // RESTART: the next visit starts afresh too
    }
  };
  steps.linePlayed = [&files](plove::Game& game) { KeepGame(game, files); };
  plove::GameEnd end = plove::PlayGame(g, gamePath, steps);
  // Won, lost or quit: the next visit starts afresh.
  if (end == plove::GameEnd::Ended) DropKeptGame(files);
  return end;
}

// The page's play: gamePath is the folder and name of the game without
// extension ("/games/DEMO/DEMO"), saveDir the folder for its save, colour
// and transcript files. Messages about missing or broken files go to
// standard output and error, which the page shows, as the terminal
// version prints them. keptDir holds the kept game (see KeptFiles).
int Play(const std::string& gamePath, const std::string& saveDir, const std::string& keptDir) {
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
  g.ScriptOpen = false;
  bool inputEnded = false;
  try {
    inputEnded = PlayKeptGame(g, gamePath, KeptFilesOf(g, keptDir)) == plove::GameEnd::InputEnded;
  } catch (const plove::EndOfInput&) {
    inputEnded = true;
  } catch (const std::exception& e) {  // a game file that cannot be read, above all
    g.Io->Flush();
    std::fprintf(stderr, "plove: %s\n", e.what());
    return 1;
  }
  if (inputEnded) plove::EndGame(g);
  plove::FinishPage(*g.Io);
  return 0;
}

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE int plove_play(const char* gamePath, const char* saveDir,
                                               const char* keptDir) {
  return Play(gamePath, saveDir, keptDir);
}
