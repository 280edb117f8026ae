#include "platform/pages.h"

#include <sys/mman.h>

#include <new>

namespace plove {

#if defined(MAP_POPULATE) && !defined(__EMSCRIPTEN__)

void* MapPresentPages(std::size_t size) {
  void* pages = mmap(nullptr, size, PROT_READ | PROT_WRITE,
                     MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
  if (pages == MAP_FAILED) throw std::bad_alloc();
  return pages;
}

void UnmapPresentPages(void* pages, std::size_t size) noexcept {
  munmap(pages, size);
}

#else  // no way to ask for the pages at once: ordinary memory

void* MapPresentPages(std::size_t size) {
  return ::operator new(size);
}

void UnmapPresentPages(void* pages, std::size_t) noexcept {
  ::operator delete(pages);
}

#endif

}  // namespace plove
