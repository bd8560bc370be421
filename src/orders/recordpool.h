#pragma once

#include <cstddef>

// Where order and line records live. A long history holds hundreds of
// thousands of them, made in one go by a load; taken one by one from the
// general heap, every new 4 KiB page costs the system a fault of its own.
// The pool hands them out of large blocks the system may back with large
// pages, and keeps a freed record for the next one of its size. Blocks stay
// with the program; a reload reuses them. Any thread may make and free
// records.
namespace RecordPool {
void *allocate(std::size_t size);
void release(void *p, std::size_t size) noexcept;
// How many records of this size the pool holds for any thread to take
// (freed, or left unused by threads that ended).
std::size_t spareRecords(std::size_t size);
}
