/* PLOVE for programs: a game played a typed line at a time, in memory.
 *
 * A plove_game is one game in progress. Each function returns PLOVE_OK or
 * an error code, and plove_error() gives the last error's message; none of
 * them ends the program. Handles share nothing: two games may be played in
 * two threads at once (one handle is used by one thread at a time).
 *
 * Text goes in and out as UTF-8. Strings and arrays the library gives stay
 * valid until the next call on the same handle, unless said otherwise.
 *
 *   plove_game* game;
 *   if (plove_open("DEMO", 1, &game, NULL, 0) != PLOVE_OK) return 1;
 *   plove_step(game, "open mailbox");
 *   puts(plove_text(game));
 *   plove_close(game);
 */
#ifndef PLOVE_PLOVE_H
#define PLOVE_PLOVE_H

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#define PLOVE_API __attribute__((visibility("default")))

typedef struct plove_game plove_game;

typedef enum plove_status {
  PLOVE_OK = 0,
  PLOVE_E_ARGUMENT = 1,  /* a null pointer, a bad index, a line too long */
  PLOVE_E_NOT_FOUND = 2, /* the game's files are not there */
  PLOVE_E_GAME_FILE = 3, /* a game file that cannot be read */
  PLOVE_E_STATE = 4,     /* state bytes that are damaged or of another game */
  PLOVE_E_ENDED = 5,     /* the game is over: reset it or put a state back */
  PLOVE_E_MEMORY = 6,    /* out of memory */
  PLOVE_E_SYSTEM = 7     /* a file the library needs could not be written */
} plove_status;

/* What the game waits for. */
typedef enum plove_wait {
  PLOVE_WAIT_COMMAND = 0, /* a command at the ">" prompt */
  PLOVE_WAIT_ANSWER = 1,  /* the answer to a question (yes or no, a riddle, a name) */
  PLOVE_WAIT_NUMBER = 2,  /* a number */
  PLOVE_WAIT_KEY = 3,     /* one key (the COLOR menu): the line's first character */
  PLOVE_WAIT_NOTHING = 4  /* the game is over */
} plove_wait;

/* How the game stands. At death the game still asks whether to RESTART,
 * RESTORE, UNDO or QUIT: the ending is PLOVE_END_DIED, the wait an answer. */
typedef enum plove_ending {
  PLOVE_END_PLAYING = 0,
  PLOVE_END_WON = 1,
  PLOVE_END_DIED = 2,
  PLOVE_END_QUIT = 3,
  PLOVE_END_OVER = 4 /* ended without a win (a room that ends the game) */
} plove_ending;

typedef struct plove_info {
  int room;              /* the player's room number */
  const char* room_name; /* as the status line shows it */
  int score, max_score;
  int turns;
  int hour, minute;  /* the game's clock, 24-hour */
  const char* clock; /* the clock as the status line shows it */
  plove_wait wait;
  plove_ending ending;
} plove_info;

/* Where an object is: a room number, another object's number (inside or
 * on it, a creature's possession), or one of these. */
#define PLOVE_NOWHERE 0
#define PLOVE_CARRIED 1
#define PLOVE_WORN 1000

typedef enum plove_kind { PLOVE_ROOM = 0, PLOVE_NOUN = 1, PLOVE_CREATURE = 2 } plove_kind;

typedef struct plove_object {
  int number; /* rooms 2..199, nouns 200..299, creatures 300..399 */
  plove_kind kind;
  const char* name;        /* the room's name, the object's name word */
  const char* description; /* the object's short description; "" for a room */
  int location;            /* for nouns and creatures; 0 for rooms */
} plove_object;

/* One of a game's files given in memory: its extension (".D$$", ".DA1" to
 * ".DA5", ".TTL", ".INS", any letter case) and its bytes. */
typedef struct plove_file {
  const char* extension;
  const void* data;
  size_t size;
} plove_file;

/* The library's version, "MAJOR.MINOR.PATCH". */
PLOVE_API const char* plove_version(void);
/* A short text for a status code. */
PLOVE_API const char* plove_status_text(plove_status status);

/* Opens the game `name` (without extension, a folder may be given), found
 * as the plove program finds it: the current folder, PLOVE_PATH, the
 * installed games. Every random choice follows `seed`. Saves, the colour
 * file and the transcript go to the current folder. On failure *game is
 * NULL and the reason is copied to message (when not NULL, cut to size). */
PLOVE_API plove_status plove_open(const char* name, uint32_t seed, plove_game** game, char* message,
                                  size_t message_size);
/* The same for a game given in memory as `name` (the game's name, without
 * folder) and its files. The files are copied into a private folder that
 * lasts as long as the handle; saves go there too. */
PLOVE_API plove_status plove_open_files(const char* name, const plove_file* files, size_t count,
                                        uint32_t seed, plove_game** game, char* message,
                                        size_t message_size);
/* Ends the game and frees everything of it. NULL is allowed. */
PLOVE_API void plove_close(plove_game* game);
/* The message of the last error on this handle ("" when none). */
PLOVE_API const char* plove_error(const plove_game* game);

/* Starts the game again as it was opened; plove_text gives its start. */
PLOVE_API plove_status plove_reset(plove_game* game);
/* Types one line (a command, or the answer the game waits for) and plays
 * it. plove_text then gives what the game wrote for it. */
PLOVE_API plove_status plove_step(plove_game* game, const char* line);
/* The text written by the last plove_step or plove_reset (the typed line's
 * echo and the command prompt left out; a question's prompt kept). */
PLOVE_API const char* plove_text(const plove_game* game);
/* The 80 x 25 screen: 25 rows of text, trailing blanks dropped, each
 * followed by "\n". */
PLOVE_API const char* plove_screen(plove_game* game);
/* The state of play now. The strings stay valid until the next call. */
PLOVE_API plove_status plove_get_info(plove_game* game, plove_info* info);

/* Copies the state out: with `data` NULL or `size` too small only *needed
 * is set (and PLOVE_OK returned when data is NULL). The bytes can be put
 * back into any handle of the same game. */
PLOVE_API plove_status plove_get_state(plove_game* game, void* data, size_t size, size_t* needed);
/* Puts a state back. UNDO then has nothing to take back. */
PLOVE_API plove_status plove_set_state(plove_game* game, const void* data, size_t size);
/* A hash of what in the state can change what happens next: two states
 * with the same key play on alike (the turn count, the clock and counters
 * no command reads are left out). For a search to know a state it has seen. */
PLOVE_API plove_status plove_state_key(plove_game* game, uint64_t* key);

/* The lines a player could type now that change the state (tried on a copy
 * of the game: this one does not change). *count is set; the lines are
 * plove_valid_action(game, 0 .. count - 1). */
PLOVE_API plove_status plove_valid_actions(plove_game* game, size_t* count);
PLOVE_API const char* plove_valid_action(const plove_game* game, size_t index);

/* Every room, noun and creature of the game, in number order. */
PLOVE_API plove_status plove_world(plove_game* game, const plove_object** objects, size_t* count);

#ifdef __cplusplus
}
#endif

#endif /* PLOVE_PLOVE_H */
