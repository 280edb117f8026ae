// Memory for the game model, mapped in one piece with every page present.
// A game's model is some 64 kB that the start writes from end to end; the
// pages faulted in one at a time cost more than the rest of the start.
#pragma once

#include <cstddef>

namespace plove {

// size bytes of zeroed memory, aligned for any object; throws std::bad_alloc.
void* MapPresentPages(std::size_t size);
// Gives back what MapPresentPages(size) returned.
void UnmapPresentPages(void* pages, std::size_t size) noexcept;

}  // namespace plove
