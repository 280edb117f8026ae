"""What the Python tests share: the demo game, its walkthrough and the source tree.

The build's ctest runs them with PYTHONPATH at the built module and
PLOVE_DEMO naming the demo's files (folder and name).
"""

import os
import pathlib

import pytest

SOURCE = pathlib.Path(__file__).resolve().parents[2]


@pytest.fixture(scope="session")
def demo() -> str:
    return os.environ["PLOVE_DEMO"]


@pytest.fixture(scope="session")
def walkthrough() -> list:
    return (SOURCE / "tests/e2e/demo_walkthrough.txt").read_text().splitlines()


@pytest.fixture(scope="session")
def source() -> pathlib.Path:
    return SOURCE
