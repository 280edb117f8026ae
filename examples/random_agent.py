#!/usr/bin/env python3
"""A random agent: plays a game by picking one of the valid actions at random.

    examples/random_agent.py GAME [STEPS] [SEED]

Prints each action and the score it reached, and the best score at the end.
"""

import random
import sys

import plove


def play(path: str, steps: int, seed: int) -> int:
    env = plove.Env(path, seed=seed, max_steps=steps, with_valid_actions=True)
    chooser = random.Random(seed)
    observation, info = env.reset()
    best = 0
    for _ in range(steps):
        action = chooser.choice(info["valid_actions"] or ["LOOK"])
        observation, reward, terminated, truncated, info = env.step(action)
        best = max(best, info["score"])
        print(f"{action:<24} score {info['score']}")
        if terminated or truncated:
            break
    return best


if __name__ == "__main__":
    game = sys.argv[1] if len(sys.argv) > 1 else "DEMO"
    steps = int(sys.argv[2]) if len(sys.argv) > 2 else 100
    seed = int(sys.argv[3]) if len(sys.argv) > 3 else 1
    print("best score:", play(game, steps, seed))
