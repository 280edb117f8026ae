// The Python module's core: a game handle of libplove (plove/plove.h) with
// each call a method. plove/__init__.py builds the Python interface on it.
#include <plove/plove.h>
#include <pybind11/pybind11.h>
#include <pybind11/stl.h>

#include <string>
#include <vector>

namespace py = pybind11;

namespace {

// Raises plove.PloveError(code, message); the class comes from plove._errors.
[[noreturn]] void Raise(plove_status status, const std::string& message) {
  // The tuple (code, message) is the exception's value, which Python unpacks into the class's
  // arguments when it builds the exception. The throw then picks up the error just set, so this
  // order matters, and the caller must hold the GIL.
  py::object error = py::module_::import("plove._errors").attr("PloveError");
  PyErr_SetObject(error.ptr(), py::make_tuple(static_cast<int>(status), message).ptr());
  throw py::error_already_set();
}

class Core {
 public:
  // A failed open leaves no handle for plove_error to read, so the reason comes back in a local
  // buffer. The throw skips the destructor, which loses nothing because game_ is NULL after a
  // failure.
  Core(const std::string& name, std::uint32_t seed) {
    char message[512] = "";
    plove_status s = plove_open(name.c_str(), seed, &game_, message, sizeof message);
    if (s != PLOVE_OK) Raise(s, message);
  }
  Core(const std::string& name, const py::dict& files, std::uint32_t seed) {
    std::vector<std::string> extensions, bytes;
    // The strings are all collected before any is pointed at: a push_back may move the strings
    // already stored, and pointers taken in this loop would then dangle. The library copies the
    // files, so the vectors need to last only through the open.
    for (auto [key, value] : files) {
      extensions.push_back(key.cast<std::string>());
      bytes.push_back(value.cast<py::bytes>());
    }
    std::vector<plove_file> given;
    for (std::size_t i = 0; i < bytes.size(); ++i)
      given.push_back({extensions[i].c_str(), bytes[i].data(), bytes[i].size()});
    char message[512] = "";
    plove_status s = plove_open_files(name.c_str(), given.data(), given.size(), seed, &game_,
                                      message, sizeof message);
    if (s != PLOVE_OK) Raise(s, message);
  }
  ~Core() { plove_close(game_); }
  // A copy would hold the same handle and close it a second time.
  Core(const Core&) = delete;
  Core& operator=(const Core&) = delete;

  std::string Reset() {
    Check(plove_reset(game_));
    return plove_text(game_);
  }
  // The text, then score, turns, room, what it waits for and the ending:
  // what a step needs, in one call.
  py::tuple Step(const std::string& line) {
    plove_status s;
    {
      // The GIL is taken back where this block ends, before Check, which may build a Python
      // exception. The line is a C++ string, so the call touches no Python object.
      py::gil_scoped_release free;  // other threads play their games meanwhile
      s = plove_step(game_, line.c_str());
    }
    Check(s);
    plove_info i = Info();
    return py::make_tuple(py::str(plove_text(game_)), i.score, i.turns, i.room,
                          static_cast<int>(i.wait), static_cast<int>(i.ending));
  }
  std::string Text() const { return plove_text(game_); }
  std::string Screen() { return plove_screen(game_); }
  py::tuple Standing() {
    plove_info i = Info();
    return py::make_tuple(i.room, i.room_name, i.score, i.max_score, i.turns, i.hour, i.minute,
                          i.clock, static_cast<int>(i.wait), static_cast<int>(i.ending));
  }
  // Into a buffer kept as large as the last state: one call, unless the
  // state has grown.
  py::bytes GetState() {
    std::size_t needed = 0;
    // On the first use state_ is empty, so this call fails but sets needed, and the second call
    // fills the resized buffer.
    if (plove_get_state(game_, state_.data(), state_.size(), &needed) != PLOVE_OK) {
      state_.resize(needed);
      Check(plove_get_state(game_, state_.data(), state_.size(), &needed));
    }
    // The buffer can be longer than the state: with 5000 bytes kept and 4800 needed, 4800 are
    // returned.
    return py::bytes(state_.data(), needed);
  }
  void SetState(const py::bytes& state) {
    char* data = nullptr;
    Py_ssize_t size = 0;
    PyBytes_AsStringAndSize(state.ptr(), &data, &size);
    Check(plove_set_state(game_, data, static_cast<std::size_t>(size)));
  }
  std::uint64_t StateKey() {
    std::uint64_t key = 0;
    Check(plove_state_key(game_, &key));
    return key;
  }
  std::vector<std::string> ValidActions() {
    std::size_t count = 0;
    plove_status s;
    {
      py::gil_scoped_release free;
      s = plove_valid_actions(game_, &count);
    }
    Check(s);
    std::vector<std::string> lines;
    // Copied one by one, as the library's strings last only until the next call on the handle.
    for (std::size_t i = 0; i < count; ++i) lines.emplace_back(plove_valid_action(game_, i));
    return lines;
  }
  py::list World() {
    const plove_object* objects = nullptr;
    std::size_t count = 0;
    Check(plove_world(game_, &objects, &count));
    py::list out;
    for (std::size_t i = 0; i < count; ++i) {
      const plove_object& o = objects[i];
      out.append(
          py::make_tuple(o.number, static_cast<int>(o.kind), o.name, o.description, o.location));
    }
    return out;
  }

 private:
  // The strings in the result belong to the library, so a caller must copy them before its next
  // call on the handle.
  plove_info Info() {
    plove_info i{};
    Check(plove_get_info(game_, &i));
    return i;
  }
  // Must follow the failed call directly, since plove_error tells only of the handle's last error.
  void Check(plove_status s) const {
    if (s != PLOVE_OK) Raise(s, plove_error(game_));
  }
  plove_game* game_ = nullptr;
  std::string state_;
};

}  // namespace

PYBIND11_MODULE(_plove, m) {
  m.doc() = "The core of the plove module: a libplove game handle.";
  m.attr("version") = plove_version();
  // The arguments choose the constructor: a name and a seed open a game found on disk, a dict
  // between them opens one from memory.
  py::class_<Core>(m, "Core")
      .def(py::init<const std::string&, std::uint32_t>())
      .def(py::init<const std::string&, const py::dict&, std::uint32_t>())
      .def("reset", &Core::Reset)
      .def("step", &Core::Step)
      .def("text", &Core::Text)
      .def("screen", &Core::Screen)
      .def("standing", &Core::Standing)
      .def("get_state", &Core::GetState)
      .def("set_state", &Core::SetState)
      .def("state_key", &Core::StateKey)
      .def("valid_actions", &Core::ValidActions)
      .def("world", &Core::World);
}
