"""The Python module against what a program does without it: plove --plain
and dfrotz driven through a pipe a line at a time. Prints one table and
exits 1 when a target is missed. bench/programs runs it; see "Benchmarks"
in the README.

    programs.py DEMO HALL HALL_Z5 WALKTHROUGH PLOVE DFROTZ
"""

import os
import select
import statistics
import subprocess
import sys
import time

import plove

RUNS = int(os.environ.get("PLOVE_BENCH_RUNS", "5"))
PIPE_LINES = 2000


def cpu() -> float:
    return time.process_time()


def module_steps(path: str, lines: list, total: int) -> tuple:
    """Steps a second, processor and wall clock, playing lines over and over."""
    game = plove.Game(path, seed=1)
    step, played = game.step, 0
    wall, start = time.perf_counter(), cpu()
    while played < total:
        game.reset()
        for line in lines:
            if game.game_over():
                break
            step(line)
            played += 1
    return played / (cpu() - start), played / (time.perf_counter() - wall)


def module_states(path: str, lines: list, total: int) -> float:
    game = plove.Game(path, seed=1)
    for line in lines[:20]:
        game.step(line)
    get, put = game.get_state, game.set_state
    start = cpu()
    for _ in range(total):
        put(get())
    return total / (cpu() - start)


def valid_actions_by_room(path: str, lines: list) -> tuple:
    """The slowest room of the walkthrough (the median of 5 calls in each of
    its states), and the first call, which opens the copy tried on."""
    game = plove.Game(path, seed=1)
    start = time.perf_counter()
    game.valid_actions()
    first = time.perf_counter() - start
    slowest = {}
    for line in lines:
        if game.info()["waiting"] == "command":
            times = []
            for _ in range(5):
                start = time.perf_counter()
                game.valid_actions()
                times.append(time.perf_counter() - start)
            room = game.info()["room_name"]
            slowest[room] = max(slowest.get(room, 0), statistics.median(times))
        game.step(line)
    room = max(slowest, key=slowest.get)
    return slowest[room], room, len(slowest), first


def memory_per_game(path: str, count: int, with_actions: bool) -> float:
    """kB of peak resident memory each open game adds, measured in a fresh process."""
    code = f"""
import plove, sys
def kb(field):
    for line in open("/proc/self/status"):
        if line.startswith(field):
            return int(line.split()[1])
games = [plove.Game({path!r})]
games[0].step("north")
{"games[0].valid_actions()" if with_actions else ""}
before = kb("VmRSS:")
for _ in range({count}):
    g = plove.Game({path!r})
    g.step("north")
    {"g.valid_actions()" if with_actions else ""}
    games.append(g)
print((kb("VmHWM:") - before) / {count})
"""
    out = subprocess.run([sys.executable, "-c", code], check=True, capture_output=True, text=True)
    return float(out.stdout)


def child_cpu(pid: int) -> float:
    fields = open(f"/proc/{pid}/stat").read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def piped_steps(command: list, lines: list) -> tuple:
    """Lines a second through a pipe, each sent once the prompt before it
    came: processor time (both processes) and wall clock."""
    process = subprocess.Popen(command, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                               stderr=subprocess.DEVNULL, bufsize=0)
    out, into = process.stdout.fileno(), process.stdin.fileno()

    def prompt():
        text = b""
        while not text.endswith(b">"):
            if not select.select([out], [], [], 30)[0]:
                raise RuntimeError(f"{command[0]} showed no prompt in 30 s: {text[-200:]!r}")
            chunk = os.read(out, 65536)
            if not chunk:
                raise RuntimeError(f"{command[0]} ended before its prompt")
            text += chunk
        return text

    prompt()
    wall, start, child = time.perf_counter(), cpu(), child_cpu(process.pid)
    for line in lines:
        os.write(into, line.encode() + b"\n")
        prompt()
    spent = cpu() - start + child_cpu(process.pid) - child
    elapsed = time.perf_counter() - wall
    process.kill()
    process.wait()
    return len(lines) / spent, len(lines) / elapsed


def spaced(number: float) -> str:
    """A whole number with its thousands apart: 123 456."""
    return f"{number:,.0f}".replace(",", " ")


def median_of(runs: list, index: int) -> float:
    return statistics.median(run[index] for run in runs)


def main() -> int:
    demo, hall, hall_z5, walkthrough_file, plove_program, dfrotz = sys.argv[1:7]
    demo_lines = open(os.path.join(os.path.dirname(__file__), "..", "tests", "e2e",
                                   "demo_walkthrough.txt")).read().splitlines()
    hall_lines = open(walkthrough_file).read().splitlines()[:PIPE_LINES]
    # A round on the demo that a pipe can play too: every prompt is ">", and
    # nothing on it ends the game.
    demo_commands = ["n", "n", "get lamp", "x lamp", "drop lamp", "i", "s", "look", "s"]
    demo_commands = (demo_commands * (PIPE_LINES // len(demo_commands) + 1))[:PIPE_LINES]

    module_demo, module_hall, plain_hall, frotz_hall, plain_demo, states = [], [], [], [], [], []
    for _ in range(RUNS):  # alternating, so that other work slows each alike
        module_demo.append(module_steps(demo, demo_commands, 200_000))
        module_hall.append(module_steps(hall, hall_lines, 200_000))
        plain_hall.append(piped_steps([plove_program, "--plain", hall], hall_lines))
        frotz_hall.append(piped_steps([dfrotz, "-q", "-m", hall_z5], hall_lines))
        plain_demo.append(piped_steps([plove_program, "--plain", "--seed", "1", demo],
                                      demo_commands))
        states.append((module_states(demo, demo_lines, 300_000),))
    slowest, room, rooms, first = valid_actions_by_room(demo, demo_lines)
    memory = memory_per_game(demo, 200, False)
    memory_actions = memory_per_game(demo, 100, True)

    missed = False

    def verdict(ok: bool) -> str:
        nonlocal missed
        missed |= not ok
        return "met" if ok else "MISSED"

    load = " ".join(f"{x:.2f}" for x in os.getloadavg())
    print(f"the Python module against programs driven through a pipe, medians of {RUNS} runs")
    print(f"machine: {os.uname().sysname} {os.uname().release}, load {load}")
    print("steps a second: processor time of one core (both processes for a pipe), wall clock")
    print()
    print(f"{'':46}{'cpu':>10}{'wall':>10}  target")
    rows = [
        ("demo, plove.Game.step", module_demo, 100_000),
        ("demo, plove --plain through a pipe", plain_demo, None),
        ("peer world, plove.Game.step", module_hall, None),
        ("peer world, plove --plain through a pipe", plain_hall, None),
        ("peer world, dfrotz through a pipe", frotz_hall, None),
    ]
    for name, runs, target in rows:
        rate = median_of(runs, 0)
        goal = f"at least {spaced(target)}: {verdict(rate >= target)}" if target else ""
        print(f"{name:46}{spaced(rate):>10}{spaced(median_of(runs, 1)):>10}  {goal}".rstrip())
    rate = median_of(states, 0)
    print(f"{'demo, get_state + set_state a second':46}{spaced(rate):>10}{'':>10}  "
          f"at least 200 000: {verdict(rate >= 200_000)}")
    name = f"demo, valid_actions, slowest of {rooms} rooms, ms"
    print(f"{name:46}{slowest * 1000:>10.3f}{'':>10}  at most 1: {verdict(slowest <= 0.001)}")
    print(f"  (in {room}; the first call, which opens the copy tried on: {first * 1000:.2f} ms)")
    print(f"{'peak memory per open game, kB':46}{memory:>10.0f}")
    print(f"{'  the same with valid_actions used, kB':46}{memory_actions:>10.0f}")
    return 1 if missed else 0


if __name__ == "__main__":
    sys.exit(main())
