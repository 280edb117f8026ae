"""Builds and installs the Python module plove: `pip install .` here.

The module and the library under it are built by the project's CMake build
(Debian's cmake, g++, pybind11-dev, python3-dev, libncurses-dev and
libyaml-dev; no network), and the library is put beside the module.
"""

import os
import pathlib
import re
import shutil
import subprocess
import sys

from setuptools import Extension, setup
from setuptools.command.build_ext import build_ext

ROOT = pathlib.Path(__file__).resolve().parent


def version() -> str:
    text = (ROOT / "CMakeLists.txt").read_text()
    return re.search(r"project\(plove VERSION ([0-9.]+)", text).group(1)


class CMakeBuild(build_ext):
    """Builds the module with CMake and takes what its install puts in place."""

    def build_extension(self, ext: Extension) -> None:
        temp = pathlib.Path(self.build_temp).resolve()
        build, stage = temp / "cmake", temp / "stage"
        shutil.rmtree(stage, ignore_errors=True)
        subprocess.run(["cmake", "-S", str(ROOT), "-B", str(build), "-DCMAKE_BUILD_TYPE=Release",
                        "-DPLOVE_TESTS=OFF", "-DPython_EXECUTABLE=" + sys.executable,
                        "-DPLOVE_PYTHON_INSTALL_DIR=" + str(stage),
                        "-DPLOVE_PYTHON_BUNDLE_LIBRARY=ON"], check=True)
        jobs = os.environ.get("PLOVE_JOBS", str(os.cpu_count() or 1))
        subprocess.run(["cmake", "--build", str(build), "--target", "plove_python", "-j", jobs],
                       check=True)
        subprocess.run(["cmake", "--install", str(build), "--component", "python"], check=True)
        target = pathlib.Path(self.get_ext_fullpath(ext.name)).parent
        target.mkdir(parents=True, exist_ok=True)
        # The binaries; the library once, under its SONAME (a wheel holds
        # no symbolic links).
        built = [f for f in (stage / "plove").iterdir() if f.suffix != ".py" and f.name != "py.typed"]
        linked = {f.resolve() for f in built if f.is_symlink()}
        for f in built:
            if f.is_symlink() or f.resolve() not in linked:
                shutil.copy2(f, target / f.name)


setup(
    name="plove",
    version=version(),
    description="PLOVE text adventures played by programs: agents, test harnesses, notebooks",
    license="MIT",
    packages=["plove"],
    package_dir={"": "python"},
    package_data={"plove": ["py.typed"]},
    ext_modules=[Extension("plove._plove", sources=[])],
    cmdclass={"build_ext": CMakeBuild},
    options={"build": {"build_base": "build-python"}},
    python_requires=">=3.9",
    zip_safe=False,
)
