"""plove.Game and plove.Env as a program drives them."""

import pickle
import pydoc
import threading

import pytest

import plove


def test_the_walkthrough_wins_with_the_score_as_reward(demo, walkthrough):
    game = plove.Game(demo, seed=1)
    assert "Beach" in game.start_text
    total, done, waits = 0, False, set()
    for line in walkthrough:
        observation, reward, done, info = game.step(line)
        assert isinstance(observation, str)
        total += reward
        waits.add(info["waiting"])
    assert done and game.victory() and game.game_over()
    assert total == game.score == game.max_score == 100
    assert info == {"score": 100, "moves": 45, "room": 12, "waiting": "nothing"}
    assert waits == {"command", "answer", "number", "nothing"}
    assert "You have won the game" in observation
    with pytest.raises(plove.PloveError) as failure:
        game.step("look")
    assert failure.value.code == 5
    assert game.reset() == game.start_text
    assert not game.game_over() and game.moves == 0


def test_states_pickle_and_play_on_alike_in_another_game(demo, walkthrough):
    game = plove.Game(demo, seed=1)
    for line in walkthrough[:13]:  # up to the riddle, which waits for its answer
        game.step(line)
    assert game.info()["waiting"] == "answer"
    state = pickle.loads(pickle.dumps(game.get_state()))
    first = [game.step(line) for line in walkthrough[13:30]]
    other = plove.Game(demo, seed=99)
    other.set_state(state)
    assert [other.step(line) for line in walkthrough[13:30]] == first
    game.set_state(state)
    assert [game.step(line) for line in walkthrough[13:30]] == first


def test_bad_states_are_refused_and_change_nothing(demo):
    game = plove.Game(demo)
    game.step("north")
    state = game.get_state()
    for bad in (b"", b"PLVS", state[:-1], state + b"\0", b"X" + state[1:]):
        with pytest.raises(plove.PloveError) as failure:
            game.set_state(bad)
        assert failure.value.code == 4 and str(failure.value)
    with pytest.raises(TypeError):
        game.set_state("not bytes")
    assert game.info()["room_name"] == "Sand Dunes"


def test_valid_actions_change_the_state_and_leave_the_game_alone(demo):
    game = plove.Game(demo)
    game.step("north")
    game.step("north")
    before = game.get_state()
    actions = game.valid_actions()
    assert {"SOUTH", "GET LAMP", "GET BREAD"} <= set(actions)
    assert "LOOK" not in actions
    assert game.get_state() == before


def test_the_world_tells_where_everything_is(demo):
    game = plove.Game(demo)
    world = {o.name: o for o in game.world()}
    assert world["Beach"].kind == "room" and world["Beach"].number == 2
    assert world["LAMP"].kind == "noun" and world["LAMP"].location == 5
    assert world["DOG"].kind == "creature"
    for line in ("n", "n", "get lamp"):
        game.step(line)
    assert {o.name: o for o in game.world()}["LAMP"].location == plove.CARRIED


def test_a_game_given_as_bytes_plays_as_its_files_do(demo):
    import glob
    import os
    files = {os.path.splitext(p)[1]: open(p, "rb").read() for p in glob.glob(demo + ".*")}
    game = plove.Game("DEMO", files=files)
    assert game.step("north") == plove.Game(demo).step("north")
    with pytest.raises(plove.PloveError) as failure:
        plove.Game("/nowhere/NOGAME")
    assert failure.value.code == 2 and "NOGAME" in str(failure.value)


def test_the_environment_has_gymnasiums_shape(demo, walkthrough):
    env = plove.Env(demo, seed=1, max_steps=3, with_valid_actions=True)
    observation, info = env.reset()
    assert "Beach" in observation and info["room"] == 2 and "NORTH" in info["valid_actions"]
    results = [env.step(line) for line in walkthrough[:3]]
    assert [r[3] for r in results] == [False, False, True]  # truncated at the third
    assert all(not r[2] for r in results)
    observation, info = env.reset(seed=5)
    assert info["moves"] == 0
    env = plove.Env(demo)
    env.reset()
    for line in walkthrough:
        observation, reward, terminated, truncated, info = env.step(line)
    assert terminated and not truncated and env.game.victory()
    assert len(env.render().splitlines()) == 25


def test_help_shows_the_docstrings_and_hints():
    text = pydoc.render_doc(plove.Game, renderer=pydoc.plaintext)
    assert "Types one line" in text
    assert "step(self, line: 'str') -> 'Tuple[str, int, bool, Dict[str, Any]]'" in text
    assert "Gymnasium" in pydoc.render_doc(plove.Env, renderer=pydoc.plaintext)


def test_games_in_threads_play_as_alone(demo, walkthrough):
    def play(seed):
        game = plove.Game(demo, seed=seed)
        said = []
        for _ in range(20):
            said += [game.step(line)[0] for line in walkthrough]
            game.reset()
        return said

    alone = {seed: play(seed) for seed in (1, 2)}
    together = {}
    threads = [threading.Thread(target=lambda s=s: together.update({s: play(s)})) for s in (1, 2)]
    for t in threads:
        t.start()
    for t in threads:
        t.join()
    assert together == alone
