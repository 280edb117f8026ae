// The transcript of play: SCRIPT and UNSCRIPT.
#pragma once

#include <string>

#include "database/model.h"
#include "platform/append_file.h"

namespace plove {

// Opens the transcript at path for appending (false when it cannot be).
// When it ends as UNSCRIPT leaves it, with an end mark (26) and a line
// end, those are taken off, unless another game has the file open.
bool OpenTranscript(AppendFile& file, const std::string& path);

void OpenScript(Game& g);
void CloseScript(Game& g);
// At the end of the program: closes an open script without an end mark.
void CloseScriptAtExit(Game& g);

}  // namespace plove
