#include "orders/recordpool.h"

#include <sys/mman.h>

#include <algorithm>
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

// What one thread takes from the pool at a time: a reader makes hundreds of
// thousands of records while others do the same, and taking the pool's lock
// for each kept them waiting on one another. A thread bumps through a run of
// fresh records of its own and keeps a few freed ones; what it has not used
// goes back to the pool when it ends.
constexpr std::size_t RunRecords = 512;

struct ThreadShare {
    struct Class {
        std::size_t size = 0;
        char *next = nullptr;
        char *end = nullptr;
        std::vector<void *> spare;
    };
    // Orders, lines and the few other kinds: a handful of sizes.
    Class classes[4];

    Class *classOf(std::size_t size)
    {
        for (Class &c : classes)
            if (c.size == size)
                return &c;
        for (Class &c : classes)
            if (c.size == 0) {
                c.size = size;
                return &c;
            }
        return nullptr;
    }

    ~ThreadShare()
    {
        Pool &p = pool();
        const std::lock_guard<std::mutex> guard(p.lock);
        for (Class &c : classes) {
            if (c.size == 0)
                continue;
            std::vector<void *> &freed = p.classOf(c.size).freed;
            try {
                freed.insert(freed.end(), c.spare.begin(), c.spare.end());
                for (char *at = c.next; at + c.size <= c.end; at += c.size)
                    freed.push_back(at);
            } catch (...) {
                // No room to remember them: their memory stays unused.
            }
        }
    }
};

// A record of the class from the pool: a batch of freed ones, else a new run
// of fresh ones. Null when the system gives no block.
void *refill(ThreadShare::Class &mine)
{
    Pool &p = pool();
    const std::lock_guard<std::mutex> guard(p.lock);
    SizeClass &c = p.classOf(mine.size);
    if (!c.freed.empty()) {
        const std::size_t take = std::min(c.freed.size(), RunRecords);
        try {
            mine.spare.assign(c.freed.end() - std::ptrdiff_t(take), c.freed.end());
        } catch (...) {
            void *out = c.freed.back();
            c.freed.pop_back();
            return out;
        }
        c.freed.resize(c.freed.size() - take);
        void *out = mine.spare.back();
        mine.spare.pop_back();
        return out;
    }
    const std::size_t run = mine.size * RunRecords;
    if (std::size_t(c.end - c.next) < run) {
        // The rest of the block serves single records of threads that end.
        for (; std::size_t(c.end - c.next) >= mine.size; c.next += mine.size)
            try {
                c.freed.push_back(c.next);
            } catch (...) {
                break;
            }
        char *block = p.newBlock();
        if (!block)
            return nullptr;
        c.next = block;
        c.end = block + BlockSize;
    }
    mine.next = c.next + mine.size;
    mine.end = c.next + run;
    void *out = c.next;
    c.next += run;
    return out;
}

} // namespace

namespace RecordPool {

void *allocate(std::size_t size)
{
    size = rounded(size);
    if (size <= BlockSize / RunRecords) {
        thread_local ThreadShare share;
        if (ThreadShare::Class *mine = share.classOf(size)) {
            if (!mine->spare.empty()) {
                void *out = mine->spare.back();
                mine->spare.pop_back();
                return out;
            }
            if (std::size_t(mine->end - mine->next) >= size) {
                void *out = mine->next;
                mine->next += size;
                return out;
            }
            if (void *out = refill(*mine))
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

std::size_t spareRecords(std::size_t size)
{
    size = rounded(size);
    Pool &p = pool();
    const std::lock_guard<std::mutex> guard(p.lock);
    return p.classOf(size).freed.size();
}

} // namespace RecordPool
