"""The examples: the random agent, the breadth-first solver and the rollouts
run in parallel on dask.distributed."""

import os
import sys

import pytest

import plove

EXAMPLES = os.path.join(os.path.dirname(__file__), "..", "..", "examples")
sys.path.insert(0, EXAMPLES)

import bfs_solver  # noqa: E402
import parallel_rollouts  # noqa: E402
import random_agent  # noqa: E402


def test_the_random_agent_plays_the_same_game_for_the_same_seed(demo, capsys):
    assert random_agent.play(demo, 60, 3) == random_agent.play(demo, 60, 3)
    played = capsys.readouterr().out.splitlines()
    half = len(played) // 2
    assert half > 0 and played[:half] == played[half:]
    assert all(" score " in line for line in played)


def test_the_solver_finds_a_way_that_wins(demo):
    way = bfs_solver.solve(demo)
    assert way is not None
    game = plove.Game(demo, seed=1)
    for line in way:
        game.step(line)
    assert game.victory()


def test_rollouts_on_dask_equal_a_serial_run(demo, monkeypatch):
    distributed = pytest.importorskip("dask.distributed")
    # The workers are processes of their own: they import the example too.
    monkeypatch.setenv("PYTHONPATH", os.pathsep.join([EXAMPLES, os.environ["PYTHONPATH"]]))
    start = plove.Game(demo)
    for line in ("north", "north", "get lamp"):
        start.step(line)
    state = start.get_state()
    seeds = list(range(12))
    expected = parallel_rollouts.serial(demo, state, seeds, 40)
    assert len({text for _, _, text in expected}) > 1  # the rollouts differ
    with distributed.LocalCluster(n_workers=2, threads_per_worker=1, processes=True,
                                  dashboard_address=None) as cluster:
        with distributed.Client(cluster) as client:
            assert parallel_rollouts.parallel(client, demo, state, seeds, 40) == expected
