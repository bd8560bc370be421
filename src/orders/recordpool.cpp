#include "orders/recordpool.h"

#include <sys/mman.h>

#include <cstdint>
#include <mutex>
#include <new>
#include <vector>

namespace {

constexpr std::size_t BlockSize = std::size_t(32) << 20;
constexpr std::size_t LargePage = std::size_t(2) << 20;

struct SizeClass {
    std::size_t size = 0;
    std::vector<void *> freed;
    char *next = nullptr;
    char *end = nullptr;
};

struct Pool {
    std::mutex lock;
    std::vector<SizeClass> classes;
    std::vector<std::pair<char *, char *>> blocks;

    SizeClass &classOf(std::size_t size)
    {
        for (SizeClass &c : classes)
            if (c.size == size)
                return c;
        classes.push_back({size, {}, nullptr, nullptr});
        return classes.back();
    }

    // A block aligned to large pages; null when the system has none to give.
    char *newBlock()
    {
        void *raw = mmap(nullptr, BlockSize + LargePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (raw == MAP_FAILED)
            return nullptr;
        auto *start = static_cast<char *>(raw);
        auto *aligned = reinterpret_cast<char *>((reinterpret_cast<std::uintptr_t>(start) + LargePage - 1)
                                                 & ~(std::uintptr_t(LargePage) - 1));
        madvise(aligned, BlockSize, MADV_HUGEPAGE); // a hint; small pages do as well
        blocks.emplace_back(aligned, aligned + BlockSize);
        return aligned;
    }

    bool owns(const void *p) const
    {
        const auto *c = static_cast<const char *>(p);
        for (const auto &[from, to] : blocks)
            if (c >= from && c < to)
                return true;
        return false;
    }
};

Pool &pool()
{
    static Pool *p = new Pool; // never destroyed: records may outlive statics
    return *p;
}

std::size_t rounded(std::size_t size)
{
    return (size + alignof(std::max_align_t) - 1) & ~(alignof(std::max_align_t) - 1);
}

} // namespace

namespace RecordPool {

void *allocate(std::size_t size)
{
    size = rounded(size);
    if (size <= BlockSize / 64) {
        Pool &p = pool();
        const std::lock_guard<std::mutex> guard(p.lock);
        SizeClass &c = p.classOf(size);
        if (!c.freed.empty()) {
            void *out = c.freed.back();
            c.freed.pop_back();
            return out;
        }
        if (std::size_t(c.end - c.next) < size) {
            char *block = p.newBlock();
            if (block) {
                c.next = block;
                c.end = block + BlockSize;
            }
        }
        if (std::size_t(c.end - c.next) >= size) {
            void *out = c.next;
            c.next += size;
            return out;
        }
    }
    return ::operator new(size);
}

void release(void *p, std::size_t size) noexcept
{
    if (!p)
        return;
    size = rounded(size);
    Pool &pl = pool();
    {
        const std::lock_guard<std::mutex> guard(pl.lock);
        if (pl.owns(p)) {
            try {
                pl.classOf(size).freed.push_back(p);
            } catch (...) {
                // No room to remember it: the record's memory stays unused.
            }
            return;
        }
    }
    ::operator delete(p);
}

} // namespace RecordPool
