// Writing a graph out: as DOT text, or as a picture drawn by Graphviz's
// dot program.
#pragma once

#include <stdexcept>
#include <string>

namespace plove::toolkit {

struct RenderError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

enum class PictureFormat { Dot, Svg, Png, Unknown };

// The format a file name asks for by its extension (.dot or .gv, .svg,
// .png; letter case does not matter).
PictureFormat FormatOfFile(const std::string& path);

// The full name of a program found on PATH, or "" when there is none.
std::string FindProgram(const std::string& name);

// Writes the graph to path ("-": standard output, as DOT) in the given
// format, whole or not at all (AtomicWriter). A picture needs dot on PATH.
// Throws RenderError, or FileError for a file that cannot be written.
void WriteGraph(const std::string& dot, PictureFormat format, const std::string& path);

}  // namespace plove::toolkit
