#!/usr/bin/env python3
"""Many random rollouts from one state, run in parallel on dask.distributed.

The state goes to the workers as bytes; each worker opens the game, puts
the state back and plays. The results are those of the same rollouts run
one after another.

    examples/parallel_rollouts.py GAME [ROLLOUTS] [STEPS]
"""

import random
import sys
from typing import List, Tuple

import plove

Result = Tuple[int, int, str]  # seed, best score, the last text


def rollout(path: str, state: bytes, seed: int, steps: int) -> Result:
    """Plays up to `steps` random valid actions from `state`."""
    game = plove.Game(path)
    game.set_state(state)
    chooser = random.Random(seed)
    best, text = game.score, ""
    for _ in range(steps):
        actions = game.valid_actions()
        if not actions:
            break
        text, _, done, info = game.step(chooser.choice(actions))
        best = max(best, info["score"])
        if done:
            break
    return seed, best, text


def serial(path: str, state: bytes, seeds: List[int], steps: int) -> List[Result]:
    return [rollout(path, state, seed, steps) for seed in seeds]


def parallel(client, path: str, state: bytes, seeds: List[int], steps: int) -> List[Result]:
    shared = client.scatter(state, broadcast=True)  # sent once, as bytes
    futures = client.map(rollout, [path] * len(seeds), [shared] * len(seeds), seeds,
                         [steps] * len(seeds), pure=False)
    return client.gather(futures)


if __name__ == "__main__":
    from dask.distributed import Client, LocalCluster

    path = sys.argv[1] if len(sys.argv) > 1 else "DEMO"
    count = int(sys.argv[2]) if len(sys.argv) > 2 else 32
    steps = int(sys.argv[3]) if len(sys.argv) > 3 else 50
    start = plove.Game(path)
    start.step("north")
    state = start.get_state()
    with LocalCluster(n_workers=2, threads_per_worker=1) as cluster, Client(cluster) as client:
        results = parallel(client, path, state, list(range(count)), steps)
    for seed, best, _ in results:
        print(f"rollout {seed}: best score {best}")
