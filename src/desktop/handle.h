#pragma once

#include <memory>

namespace desktop {

template <auto Free>
struct FreeWith {
  void operator()(auto* object) const { Free(object); }
};

// Owns an object of a C library.
template <class T, auto Free>
using Handle = std::unique_ptr<T, FreeWith<Free>>;

// Keeps a C library started for as long as it lasts. `start` throws when it cannot be.
template <auto Quit>
class Library {
 public:
  explicit Library(void (*start)()) { start(); }
  ~Library() { Quit(); }
  Library(const Library&) = delete;
  Library& operator=(const Library&) = delete;
};

}  // namespace desktop
