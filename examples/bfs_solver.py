#!/usr/bin/env python3
"""Solves a game breadth first: every valid action from every state reached,
each state known by its key, until a line wins. Prints the winning lines.

    examples/bfs_solver.py GAME
"""

import sys
from collections import deque
from typing import List, Optional

import plove


def solve(path: str, seed: int = 1) -> Optional[List[str]]:
    game = plove.Game(path, seed=seed)
    seen = {game.state_key()}
    queue = deque([(game.get_state(), [])])
    while queue:
        state, way = queue.popleft()
        game.set_state(state)
        for action in game.valid_actions():
            game.set_state(state)
            done = game.step(action)[2]
            if game.victory():
                return way + [action]
            key = game.state_key()
            if done or key in seen:
                continue
            seen.add(key)
            queue.append((game.get_state(), way + [action]))
    return None


if __name__ == "__main__":
    way = solve(sys.argv[1] if len(sys.argv) > 1 else "DEMO")
    if way is None:
        sys.exit("no way wins")
    print("\n".join(way))
