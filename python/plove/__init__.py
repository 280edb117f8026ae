"""PLOVE text adventures played by programs.

A :class:`Game` is one game in progress, played in memory a typed line at a
time: ``step`` gives the text the game wrote, the change of score, whether
the game is over and the state of play. Its state is copied out as bytes
(``get_state``) and put back (``set_state``), also into another Game of the
same game; ``valid_actions`` lists the commands that change something and
``world`` where everything is. :class:`Env` is the same game in the shape
of a Gymnasium environment, without needing gymnasium.

    >>> import plove
    >>> game = plove.Game("games/DEMO", seed=1)
    >>> observation, reward, done, info = game.step("north")
"""

from __future__ import annotations

from dataclasses import dataclass
from typing import Any, Dict, List, Mapping, Optional, Tuple

from ._errors import PloveError
from ._plove import Core as _Core
from ._plove import version as __version__

__all__ = ["Game", "Env", "WorldObject", "PloveError", "WAITS", "ENDINGS", "CARRIED", "WORN",
           "NOWHERE", "__version__"]

#: What the game waits for, by the library's number.
WAITS = ("command", "answer", "number", "key", "nothing")
#: How the game stands, by the library's number.
ENDINGS = ("playing", "won", "died", "quit", "over")
#: Where an object is when it is not in a room or in another object.
NOWHERE, CARRIED, WORN = 0, 1, 1000
_KINDS = ("room", "noun", "creature")


@dataclass(frozen=True)
class WorldObject:
    """A room, noun or creature of the game.

    ``location`` is a room number, the number of the object it is in or on
    (or of the creature that has it), or NOWHERE, CARRIED or WORN; 0 for a
    room.
    """

    number: int
    kind: str
    name: str
    description: str
    location: int


class Game:
    """One game, played a typed line at a time.

    ``path`` names the game as the plove program does: its folder and name
    without extension ("games/DEMO"), or a name found in the current folder,
    on PLOVE_PATH or among the installed games. ``files`` gives the game in
    memory instead, as bytes by extension ({".D$$": ..., ".DA1": ...}), with
    ``path`` its name. Every random choice follows ``seed``. Raises
    PloveError when the game cannot be opened.
    """

    def __init__(self, path: str, seed: int = 1,
                 files: Optional[Mapping[str, bytes]] = None) -> None:
        self._core = _Core(path, dict(files), seed) if files is not None else _Core(path, seed)
        self._start = self._core.text()
        self._score = self._core.standing()[2]

    def reset(self) -> str:
        """Starts the game again as it was opened; returns its first text."""
        text = self._core.reset()
        self._score = self._core.standing()[2]
        return text

    @property
    def start_text(self) -> str:
        """The text the game showed when it was opened."""
        return self._start

    def step(self, line: str) -> Tuple[str, int, bool, Dict[str, Any]]:
        """Types one line (a command, or the answer the game waits for).

        Returns the observation (the text written for it), the reward (the
        change of score), done (the game is won, lost or quit) and info:
        ``score``, ``moves``, ``room`` and ``waiting`` (one of WAITS).
        Raises PloveError once the game is over.
        """
        text, score, turns, room, wait, ending = self._core.step(line)
        reward = score - self._score
        self._score = score
        return text, reward, ending != 0, {"score": score, "moves": turns, "room": room,
                                           "waiting": WAITS[wait]}

    def info(self) -> Dict[str, Any]:
        """The state of play: room and its name, score, max_score, moves, the
        clock (hour, minute and as shown), waiting (one of WAITS) and ending
        (one of ENDINGS)."""
        room, name, score, most, turns, hour, minute, clock, wait, ending = self._core.standing()
        return {"room": room, "room_name": name, "score": score, "max_score": most,
                "moves": turns, "hour": hour, "minute": minute, "clock": clock,
                "waiting": WAITS[wait], "ending": ENDINGS[ending]}

    @property
    def score(self) -> int:
        """The score now."""
        return self._core.standing()[2]

    @property
    def max_score(self) -> int:
        """The most the game gives."""
        return self._core.standing()[3]

    @property
    def moves(self) -> int:
        """The turns played."""
        return self._core.standing()[4]

    def victory(self) -> bool:
        """Whether the game has been won."""
        return self._core.standing()[9] == 1

    def game_over(self) -> bool:
        """Whether the game is won, lost or quit."""
        return self._core.standing()[9] != 0

    def get_state(self) -> bytes:
        """The state of the game as bytes, for set_state of any Game of the same game."""
        return self._core.get_state()

    def set_state(self, state: bytes) -> None:
        """Puts back a state get_state gave. Raises PloveError for bytes that
        are damaged or of another game, and changes nothing then."""
        self._core.set_state(state)
        self._score = self._core.standing()[2]

    def state_key(self) -> int:
        """A hash of what in the state can change what happens next: states
        with the same key play on alike (turns, the clock and counters that
        no command reads are left out), for a search to know where it has been."""
        return self._core.state_key()

    def valid_actions(self) -> List[str]:
        """The lines a player could type now that change the state, each tried
        on a copy of the game (this one does not change)."""
        return self._core.valid_actions()

    def world(self) -> List[WorldObject]:
        """Every room, noun and creature, in number order, with where it is."""
        return [WorldObject(number, _KINDS[kind], name, description, location)
                for number, kind, name, description, location in self._core.world()]

    def screen(self) -> str:
        """The 80 x 25 screen as text: 25 rows, each ending in a line end."""
        return self._core.screen()


class Env:
    """The game as a Gymnasium-style environment (gymnasium is not needed).

    ``reset()`` gives the observation and info; ``step(action)`` the
    observation, the reward (the change of score), terminated (the game is
    over), truncated (``max_steps`` reached) and info, which also holds
    ``valid_actions`` when the environment was made with
    ``with_valid_actions=True``.
    """

    metadata = {"render_modes": ["ansi"]}

    def __init__(self, path: str, seed: int = 1, max_steps: Optional[int] = None,
                 files: Optional[Mapping[str, bytes]] = None,
                 with_valid_actions: bool = False) -> None:
        self._path, self._seed, self._files = path, seed, files
        self.game = Game(path, seed=seed, files=files)
        self.max_steps = max_steps
        self.with_valid_actions = with_valid_actions
        self._steps = 0

    def _info(self, info: Dict[str, Any]) -> Dict[str, Any]:
        if self.with_valid_actions:
            info["valid_actions"] = self.game.valid_actions()
        return info

    def reset(self, *, seed: Optional[int] = None,
              options: Optional[Dict[str, Any]] = None) -> Tuple[str, Dict[str, Any]]:
        """Starts again (with another seed, when given); returns the first text and info."""
        if seed is not None and seed != self._seed:
            self._seed = seed
            self.game = Game(self._path, seed=seed, files=self._files)
            text = self.game.start_text
        else:
            text = self.game.reset()
        self._steps = 0
        return text, self._info(self.game.info())

    def step(self, action: str) -> Tuple[str, int, bool, bool, Dict[str, Any]]:
        """Plays one line: observation, reward, terminated, truncated, info."""
        text, reward, done, info = self.game.step(action)
        self._steps += 1
        truncated = not done and self.max_steps is not None and self._steps >= self.max_steps
        return text, reward, done, truncated, self._info(info)

    def render(self) -> str:
        """The screen as text."""
        return self.game.screen()

    def close(self) -> None:
        """Nothing to free: the game goes with the object."""
