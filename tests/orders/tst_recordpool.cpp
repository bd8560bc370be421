// Order and line records are made by several reader threads at once and
// freed on the main thread: every record handed out is one's own, freed
// records are handed out again, and what a thread that ends left unused
// goes back to the pool.

#include "orders/recordpool.h"

#include <QTest>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <set>
#include <thread>
#include <vector>

namespace {

// Sizes of their own, so that no other test's records mix in.
constexpr std::size_t OrderSize = 1104;
constexpr std::size_t LineSize = 336;

} // namespace

class TstRecordPool : public QObject
{
    Q_OBJECT

private slots:
    void threadsMakingRecordsAtOnceGetTheirOwn();
    void freedRecordsServeAnotherThread();
    void aThreadsUnusedRecordsGoBackWhenItEnds();
};

void TstRecordPool::threadsMakingRecordsAtOnceGetTheirOwn()
{
    // Four readers, each making orders and lines in turn and marking every
    // byte of each as its own.
    constexpr int Threads = 4;
    constexpr int PerThread = 3000;
    std::vector<std::vector<std::pair<void *, std::size_t>>> made(Threads);
    {
        std::vector<std::jthread> readers;
        for (int t = 0; t < Threads; ++t)
            readers.emplace_back([&mine = made[std::size_t(t)], t] {
                for (int i = 0; i < PerThread; ++i)
                    for (const std::size_t size : {OrderSize, LineSize}) {
                        void *record = RecordPool::allocate(size);
                        std::memset(record, 'a' + t, size);
                        mine.emplace_back(record, size);
                    }
            });
    }
    std::set<void *> seen;
    for (int t = 0; t < Threads; ++t)
        for (const auto &[record, size] : made[std::size_t(t)]) {
            QVERIFY(seen.insert(record).second);
            const auto *bytes = static_cast<const char *>(record);
            QVERIFY(std::all_of(bytes, bytes + size, [t](char c) { return c == 'a' + t; }));
            QCOMPARE(reinterpret_cast<std::uintptr_t>(record) % alignof(std::max_align_t), std::uintptr_t(0));
        }
    for (const auto &records : made)
        for (const auto &[record, size] : records)
            RecordPool::release(record, size);
}

void TstRecordPool::freedRecordsServeAnotherThread()
{
    constexpr int Count = 2000;
    std::vector<void *> first;
    std::thread([&first] {
        for (int i = 0; i < Count; ++i)
            first.push_back(RecordPool::allocate(LineSize));
    }).join();
    // A reload frees the list on the main thread, then reads it again.
    for (void *record : first)
        RecordPool::release(record, LineSize);
    std::vector<void *> again;
    std::thread([&again] {
        for (int i = 0; i < Count; ++i)
            again.push_back(RecordPool::allocate(LineSize));
    }).join();
    const std::set<void *> before(first.begin(), first.end());
    QCOMPARE(std::size_t(std::count_if(again.begin(), again.end(), [&](void *r) { return before.count(r) > 0; })),
             again.size());
    for (void *record : again)
        RecordPool::release(record, LineSize);
}

void TstRecordPool::aThreadsUnusedRecordsGoBackWhenItEnds()
{
    constexpr std::size_t Size = 2048;
    const std::size_t spareBefore = RecordPool::spareRecords(Size);
    void *one = nullptr;
    std::thread([&one] { one = RecordPool::allocate(Size); }).join();
    QVERIFY(one);
    // The thread took more than it used; the rest waits for the next.
    const std::size_t spareAfter = RecordPool::spareRecords(Size);
    QVERIFY(spareAfter > spareBefore);
    std::vector<void *> next;
    std::thread([&next, count = spareAfter] {
        for (std::size_t i = 0; i < count; ++i)
            next.push_back(RecordPool::allocate(Size));
    }).join();
    // The next thread made its records of those alone: it took no fresh
    // run, whose rest would be back now.
    QVERIFY(std::find(next.begin(), next.end(), one) == next.end());
    QCOMPARE(std::set<void *>(next.begin(), next.end()).size(), next.size());
    QCOMPARE(RecordPool::spareRecords(Size), spareBefore);
    RecordPool::release(one, Size);
    for (void *record : next)
        RecordPool::release(record, Size);
}

QTEST_GUILESS_MAIN(TstRecordPool)
#include "tst_recordpool.moc"
