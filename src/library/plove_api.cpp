// The C interface (include/plove/plove.h) over a Session: each function
// catches every failure and returns it as a code with its message.
#include <plove/plove.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <new>

#include "flow/game_search.h"
#include "library/session.h"
#include "platform/cp437.h"

using plove::library::Fault;
using plove::library::LibraryError;
using plove::library::Session;

// The handle a C caller holds: it owns the session and the buffers behind the strings and arrays
// the functions below hand out. A pointer into it lasts until a later call refills the same field,
// or until plove_close.
struct plove_game {
  std::unique_ptr<Session> session;
  std::string error;
  std::string text, screen, roomName, clock;
  std::vector<std::string> actions;
  std::vector<plove::library::WorldObject> world;
  // Each entry points into the strings of world, so world must keep its elements in place while
  // these are in use.
  std::vector<plove_object> objects;
  std::filesystem::path ownFolder;  // the files of a game given in memory

  ~plove_game() {
    // Members are destroyed only after this body has run, so the session is ended by hand first: a
    // game opened from memory has its files in the folder removed next.
    session.reset();
    // The overload with an error code reports a failed removal instead of throwing, which a
    // destructor must not do.
    std::error_code ignored;
    if (!ownFolder.empty()) std::filesystem::remove_all(ownFolder, ignored);
  }
};

namespace {

// The cast relies on Fault and plove_status giving the same number to the same failure; a value
// added to one needs its match in the other.
plove_status StatusOf(Fault f) {
  return static_cast<plove_status>(f);
}

// Runs body, turning each failure into its code and message.
template <typename Body>
plove_status Guarded(std::string& error, Body body) {
  try {
    body();
    // A success wipes the message of an earlier failure, so plove_error then gives an empty
    // string.
    error.clear();
    return PLOVE_OK;
  } catch (const LibraryError& e) {
    error = e.what();
    // bad_alloc is also a std::exception, so its handler has to come before the general one, or
    // running out of memory would be reported as a system error.
    return StatusOf(e.fault);
  } catch (const std::bad_alloc&) {
    error = "out of memory";
    return PLOVE_E_MEMORY;
  } catch (const std::exception& e) {
    error = e.what();
    return PLOVE_E_SYSTEM;
  }
}

// Cuts the text to fit and always ends it with a zero byte: "out of memory" in a buffer of 8
// becomes "out of " and the zero. Without a buffer nothing is written.
void CopyMessage(const std::string& text, char* message, std::size_t size) {
  if (!message || size == 0) return;
  std::size_t n = std::min(text.size(), size - 1);
  std::memcpy(message, text.data(), n);
  message[n] = '\0';
}

std::string Utf8(std::string_view cp437) {
  std::string out;
  plove::AppendCp437AsUtf8(out, cp437);
  return out;
}

// Opens a handle, or gives the failure.
template <typename Make>
plove_status Open(plove_game** game, char* message, std::size_t size, Make make) {
  // A failed open leaves no handle to ask for its error, so the message goes to the caller's
  // buffer.
  std::string error;
  if (!game) {
    CopyMessage("no place for the handle was given", message, size);
    return PLOVE_E_ARGUMENT;
  }
  *game = nullptr;
  // This allocation is outside Guarded, so it must give null rather than throw into the C caller.
  auto made = std::unique_ptr<plove_game>(new (std::nothrow) plove_game);
  if (!made) {
    CopyMessage("out of memory", message, size);
    return PLOVE_E_MEMORY;
  }
  // When make fails, the return below destroys the half-built handle, and with it any folder it
  // had already made.
  plove_status s = Guarded(error, [&] { make(*made); });
  if (s != PLOVE_OK) {
    CopyMessage(error, message, size);
    return s;
  }
  // The opening text is taken here, so plove_text has it before the first step.
  made->text = made->session->Reply();
  *game = made.release();
  return PLOVE_OK;
}

// The name is joined to a folder's path, so a slash or a dot name, which could lead out of that
// folder, is refused: "DEMO" passes, "a/DEMO" does not.
bool PlainName(const std::string& name) {
  return !name.empty() && name.find('/') == std::string::npos && name != "." && name != "..";
}

// Writes a game's files into a folder of the handle's own.
std::string WriteOwnFiles(plove_game& game, const std::string& name, const plove_file* files,
                          std::size_t count) {
  if (!PlainName(name)) throw LibraryError(Fault::Argument, "the game's name must be a file name");
  if (count > 0 && !files) throw LibraryError(Fault::Argument, "no files were given");
  std::string pattern = (std::filesystem::temp_directory_path() / "plove-XXXXXX").string();
  // mkdtemp writes the real name over the X's in place, so pattern holds the folder's path from
  // here on.
  if (!mkdtemp(pattern.data()))
    throw LibraryError(Fault::System, "cannot make a folder for the game's files");
  // Recorded before any file is written, so the destructor also clears up after a failure in the
  // loop.
  game.ownFolder = pattern;
  for (std::size_t i = 0; i < count; ++i) {
    const plove_file& f = files[i];
    // An empty extension fails the dot test too. Null data is accepted with size 0 and gives an
    // empty file.
    if (!f.extension || f.extension[0] != '.' || std::strchr(f.extension, '/') ||
        (f.size > 0 && !f.data))
      throw LibraryError(Fault::Argument,
                         "file " + std::to_string(i) + " has no extension or no bytes");
    std::ofstream out(game.ownFolder / (name + f.extension), std::ios::binary);
    out.write(static_cast<const char*>(f.data), static_cast<std::streamsize>(f.size));
    // The flush pushes out buffered bytes, and the stream it returns also carries an earlier
    // failure to open or write, so one test covers all three.
    if (!out.flush())
      throw LibraryError(Fault::System, "cannot write the game's files in " + pattern);
  }
  // The path has no extension: for "DEMO" it ends in "/DEMO", beside files such as "DEMO.TTL".
  return (game.ownFolder / name).string();
}

bool Usable(const plove_game* game) {
  return game && game->session;
}

}  // namespace

extern "C" {

const char* plove_version(void) {
  return PLOVE_VERSION;
}

const char* plove_status_text(plove_status status) {
  switch (status) {
    case PLOVE_OK:
      return "no error";
    case PLOVE_E_ARGUMENT:
      return "a wrong argument";
    case PLOVE_E_NOT_FOUND:
      return "the game is not there";
    case PLOVE_E_GAME_FILE:
      return "a game file cannot be read";
    case PLOVE_E_STATE:
      return "the state cannot be put back";
    case PLOVE_E_ENDED:
      return "the game is over";
    case PLOVE_E_MEMORY:
      return "out of memory";
    case PLOVE_E_SYSTEM:
      return "a system error";
  }
  // Reached for a number outside the enum, which a C caller can pass.
  return "an unknown status";
}

plove_status plove_open(const char* name, uint32_t seed, plove_game** game, char* message,
                        size_t message_size) {
  return Open(game, message, message_size, [&](plove_game& made) {
    if (!name || !*name) throw LibraryError(Fault::Argument, "no game was named");
    made.session = std::make_unique<Session>(plove::LocateGame(name), seed, ".");
  });
}

plove_status plove_open_files(const char* name, const plove_file* files, size_t count,
                              uint32_t seed, plove_game** game, char* message,
                              size_t message_size) {
  return Open(game, message, message_size, [&](plove_game& made) {
    if (!name) throw LibraryError(Fault::Argument, "no game was named");
    // The files must be on disk before the session is built on their path.
    std::string path = WriteOwnFiles(made, name, files, count);
    made.session = std::make_unique<Session>(path, seed, made.ownFolder.string());
  });
}

void plove_close(plove_game* game) {
  delete game;
}

const char* plove_error(const plove_game* game) {
  return game ? game->error.c_str() : "no game was given";
}

plove_status plove_reset(plove_game* game) {
  if (!Usable(game)) return PLOVE_E_ARGUMENT;
  return Guarded(game->error, [&] {
    game->session->Reset();
    // Replaced only once the reset has succeeded; after a failure the earlier text stays.
    game->text = game->session->Reply();
  });
}

plove_status plove_step(plove_game* game, const char* line) {
  if (!Usable(game)) return PLOVE_E_ARGUMENT;
  return Guarded(game->error, [&] {
    // Checked inside Guarded, so that the refusal leaves its message on the handle.
    if (!line) throw LibraryError(Fault::Argument, "no line was given");
    game->session->Step(line);
    game->text = game->session->Reply();
  });
}

const char* plove_text(const plove_game* game) {
  return Usable(game) ? game->text.c_str() : "";
}

const char* plove_screen(plove_game* game) {
  if (!Usable(game)) return "";
  game->screen = game->session->Screen();
  return game->screen.c_str();
}

plove_status plove_get_info(plove_game* game, plove_info* info) {
  if (!Usable(game)) return PLOVE_E_ARGUMENT;
  return Guarded(game->error, [&] {
    if (!info) throw LibraryError(Fault::Argument, "no place for the information was given");
    plove::library::Standing s = game->session->Stand();
    // The caller's struct holds bare pointers, so the converted strings are kept in the handle
    // until the next plove_get_info.
    game->roomName = Utf8(s.roomName);
    game->clock = Utf8(s.clock);
    *info = plove_info{s.room,
                       game->roomName.c_str(),
                       s.score,
                       s.maxScore,
                       s.turns,
                       s.hour,
                       s.minute,
                       game->clock.c_str(),
                       static_cast<plove_wait>(s.waiting),
                       static_cast<plove_ending>(s.ending)};
  });
}

plove_status plove_get_state(plove_game* game, void* data, size_t size, size_t* needed) {
  if (!Usable(game)) return PLOVE_E_ARGUMENT;
  std::vector<std::uint8_t> bytes;
  plove_status s = Guarded(game->error, [&] { bytes = game->session->State(); });
  if (s != PLOVE_OK) return s;
  // Set before the size test, so a caller can pass null data to learn the size, or read it after a
  // refusal: with a state of 500 bytes and room for 400, needed is 500 and nothing is copied.
  if (needed) *needed = bytes.size();
  if (!data) return PLOVE_OK;
  if (size < bytes.size()) {
    game->error = "the state needs " + std::to_string(bytes.size()) + " bytes";
    return PLOVE_E_ARGUMENT;
  }
  std::memcpy(data, bytes.data(), bytes.size());
  return PLOVE_OK;
}

plove_status plove_set_state(plove_game* game, const void* data, size_t size) {
  if (!Usable(game)) return PLOVE_E_ARGUMENT;
  return Guarded(game->error, [&] {
    if (!data) throw LibraryError(Fault::Argument, "no state was given");
    game->session->SetState(static_cast<const std::uint8_t*>(data), size);
    // The old reply belongs to the state just replaced, so plove_text is empty until the next step
    // or reset.
    game->text.clear();
  });
}

plove_status plove_state_key(plove_game* game, uint64_t* key) {
  if (!Usable(game)) return PLOVE_E_ARGUMENT;
  return Guarded(game->error, [&] {
    if (!key) throw LibraryError(Fault::Argument, "no place for the key was given");
    *key = game->session->StateKey();
  });
}

plove_status plove_valid_actions(plove_game* game, size_t* count) {
  if (!Usable(game)) return PLOVE_E_ARGUMENT;
  return Guarded(game->error, [&] {
    if (!count) throw LibraryError(Fault::Argument, "no place for the count was given");
    // Emptied first, so if the session then fails, plove_valid_action returns null for every
    // index.
    game->actions.clear();
    for (const std::string& line : game->session->ValidActions())
      game->actions.push_back(Utf8(line));
    *count = game->actions.size();
  });
}

const char* plove_valid_action(const plove_game* game, size_t index) {
  // The list is the one from the last plove_valid_actions; a step does not renew it.
  if (!Usable(game) || index >= game->actions.size()) return nullptr;
  return game->actions[index].c_str();
}

plove_status plove_world(plove_game* game, const plove_object** objects, size_t* count) {
  if (!Usable(game)) return PLOVE_E_ARGUMENT;
  return Guarded(game->error, [&] {
    if (!objects || !count) throw LibraryError(Fault::Argument, "no place for the world was given");
    game->world = game->session->World();
    game->objects.clear();
    for (plove::library::WorldObject& o : game->world) {
      // Both strings are converted in place before their c_str() is taken, as a later change could
      // move the characters.
      o.name = Utf8(o.name);
      o.description = Utf8(o.description);
      game->objects.push_back({o.number, static_cast<plove_kind>(o.kind), o.name.c_str(),
                               o.description.c_str(), o.location});
    }
    *objects = game->objects.data();
    *count = game->objects.size();
  });
}

}  // extern "C"
