#pragma once

#include <cstddef>

// Where order and line records live. A long history holds hundreds of
// thousands of them, made in one go by a load; taken one by one from the
// general heap, every new 4 KiB page costs the system a fault of its own.
// The pool hands them out of large blocks the system may back with large
// pages, and keeps a freed record for the next one of its size. Blocks stay
// with the program; a reload reuses them.
namespace RecordPool {
void *allocate(std::size_t size);
void release(void *p, std::size_t size) noexcept;
}
