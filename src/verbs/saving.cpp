// SAVE, RESTORE and UNDO as the player meets them: the questions, the
// refusals and the room described afresh. The save file and the undo
// snapshot themselves are in database/.
#include "verbs/saving.h"

#include "console/input.h"
#include "console/window.h"
#include "database/loader.h"
#include "database/saves.h"
#include "database/turns.h"
#include "database/undo.h"
#include "platform/folders.h"
#include "verbs/looking.h"

namespace plove {

namespace {

constexpr std::uint64_t kSpaceNeeded = 21 * 1024;
constexpr std::size_t kListedFiles = 31;
constexpr std::string_view kExtension = ".SAV";
constexpr std::string_view kNotSaved = "Error writing save file - game not saved.";

// A save name names a file in the save directory and nothing else.
bool HasDirectoryPart(std::string_view name) {
  return name.find('/') != std::string_view::npos || name.find('\\') != std::string_view::npos ||
         name.find("..") != std::string_view::npos;
}

// RESTORE lists and finds only a file with a name before its extension,
// and a name too long for the extension to fit in a line would lose it.
bool CanBeFoundAgain(const Line& name) {
  return !name.empty() && name.size() + kExtension.size() <= Line::kCapacity;
}

Line AskSaveName(Game& g) {
  PrintPrompt(g, {"Enter save game file name. Default is ", g.GameName, ": "});
  Line answer = ReadCommandLine(g);
  if (answer.empty()) answer = g.GameName;
  return answer;
}

bool RestoreNamed(Game& g, const Line& name) {
  if (HasDirectoryPart(name)) {
    PrintLine(g, {"Save file names cannot contain a directory - can't restore."});
    return false;
  }
  std::string path = LocalFilePath(g, name);
  // A link or a FIFO under the name is no save file of this game's.
  if (!FileExists(path, Links::Refuse)) {
    PrintLine(g, {"File not found, can't restore ", name, "."});
    return false;
  }
  Word savedBy;
  switch (ReadSaveFile(g, path, savedBy)) {
    case SaveFileRead::Damaged:
      PrintLine(g, {"Save file ", name, " is damaged - can't restore."});
      return false;
    case SaveFileRead::OtherGame:
      PrintLine(g, {"Saved from game ", "\"", savedBy, "\"", " - can't restore."});
      return false;
    case SaveFileRead::GameChanged:
      PrintLine(g, {"File changed since this game was saved - can't restore."});
      return false;
    case SaveFileRead::Restored:
      break;
  }
  g.RestoreCount = static_cast<std::uint8_t>(g.RestoreCount + 1);
  ClearWindow(g);
  g.LastDescribedRoom = kNoRoomDescribed;
  DescribeRoom(g);
  return true;
}

// SAVE costs no turn and counts itself: the file holds the state before
// this command with this save counted, and so does the game once the file
// is written. A failed write leaves the game as it was.
bool SaveBeforeThisCommand(Game& g, const std::string& path) {
  const std::int16_t turn = g.TurnCount, minute = g.Minute;
  RefundTurn(g);
  g.SaveCount = static_cast<std::uint8_t>(g.SaveCount + 1);
  if (WriteSaveFile(g, path)) return true;
  g.TurnCount = turn;
  g.Minute = minute;
  g.SaveCount = static_cast<std::uint8_t>(g.SaveCount - 1);
  return false;
}

}  // namespace

void SaveGame(Game& g) {
  Line answer = AskSaveName(g);
  if (HasDirectoryPart(answer)) {
    PrintLine(g, {"Save file names cannot contain a directory - game not saved."});
    return;
  }
  Line name(answer.view().substr(0, answer.find(".")));
  if (!CanBeFoundAgain(name)) {
    PrintLine(g, {kNotSaved});
    return;
  }
  name += kExtension;
  if (FreeSpace(g.SaveDir.empty() ? "." : g.SaveDir) < kSpaceNeeded) {
    PrintLine(g, {"Insufficient space on disk - game not saved."});
    return;
  }
  // A failed write leaves the old save file and the game as they were.
  if (!SaveBeforeThisCommand(g, LocalFilePath(g, name))) {
    PrintLine(g, {kNotSaved});
    return;
  }
  PrintLine(g, {"Saved."});
}

bool ListSaveFiles(Game& g) {
  std::vector<std::string> files = ListFilesWithExtension(g.SaveDir, kExtension);
  if (files.empty()) {
    PrintLine(g, {"No saved files on this disk."});
    return false;
  }
  g.OutLine = "Saved files on this disk:\\";
  for (std::size_t i = 0; i < files.size() && i < kListedFiles; ++i) {
    g.OutLine += ' ';
    g.OutLine += std::string_view(files[i]).substr(0, files[i].size() - kExtension.size());
  }
  g.OutLine += '\\';
  PrintLine(g);
  BlankLine(g);
  return true;
}

bool RestoreGame(Game& g) {
  if (!ListSaveFiles(g)) return false;
  Line name = AskSaveName(g);
  if (!name.contains(".")) name += kExtension;
  return RestoreNamed(g, name);
}

bool RestoreFromFile(Game& g, const std::string& name) {
  Line file(name);
  if (file.empty()) file = g.GameName;
  if (!file.contains(".")) file += kExtension;
  return RestoreNamed(g, file);
}

void UndoLastCommand(Game& g) {
  if (!Undo(g)) {
    PrintLine(g, {"No undo information is available."});
    BlankLine(g);
  }
}

}  // namespace plove
