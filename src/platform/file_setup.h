// What a program sets up before it opens any file.
#pragma once

namespace plove {

// Opens /dev/null on each of descriptors 0, 1 and 2 that the caller left
// closed, before any other file is opened: the first file would otherwise
// take its number, and a game file would be read as typed commands or
// written over as output. False when one cannot be opened.
bool OpenClosedStandardStreams();

// A file-size limit (ulimit -f) makes a write fail with EFBIG, as a full
// disk would, instead of ending the program with SIGXFSZ.
void TreatFileSizeLimitAsFullDisk();

}  // namespace plove
