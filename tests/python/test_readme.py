"""The README's examples, in C and in Python, run as it shows them."""

import os
import subprocess
import sys


def example(source, language):
    return subprocess.run([str(source / "tools/readme-example"), language], check=True,
                          capture_output=True, text=True).stdout


def test_the_python_example_runs(source, tmp_path):
    script = tmp_path / "example.py"
    script.write_text(example(source, "python"))
    run = subprocess.run([sys.executable, str(script)], cwd=tmp_path, capture_output=True,
                         text=True)
    assert run.returncode == 0, run.stderr
    assert run.stdout.startswith("Sand Dunes\n")
    assert "noun 5" in run.stdout


def test_the_c_example_plays_the_demo_to_the_win(source, tmp_path):
    program = tmp_path / "walk"
    (tmp_path / "walk.c").write_text(example(source, "c"))
    library = os.environ["PLOVE_LIBRARY_DIR"]
    subprocess.run(["cc", "-Wall", "-Wextra", "-Werror", "-o", str(program), "walk.c",
                    "-I" + str(source / "include"), "-L" + library, "-Wl,-rpath," + library,
                    "-lplove"], cwd=tmp_path, check=True)
    walkthrough = (source / "tests/e2e/demo_walkthrough.txt").read_text()
    run = subprocess.run([str(program), "DEMO"], input=walkthrough, cwd=tmp_path,
                         capture_output=True, text=True)
    assert run.returncode == 0, run.stderr
    assert run.stdout.endswith("won: 100 of 100 points in 45 turns\n")
