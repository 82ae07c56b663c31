#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "csv_reader.h"

namespace kestrano::cli {

/// A run of consecutive rows and the text written for them.
struct RowChunk {
    std::vector<CsvRecord> records; ///< batch rows
    std::uint64_t first = 0; ///< sweep rows: the index of the first one
    std::size_t count = 0; ///< rows in the chunk
    std::size_t failed = 0; ///< rows that raised an error
    std::string output;
};

// Works through chunks of rows on several threads and hands each finished
// chunk to `deliver` on the calling thread, strictly in the order they were
// pushed. At most a few chunks per thread are in flight, so memory stays
// flat however many rows go through. With one job everything runs on the
// calling thread.
class OrderedWorkers {
public:
    using Work = std::function<void(RowChunk&)>;
    using Deliver = std::function<void(RowChunk&)>;

    OrderedWorkers(unsigned jobs, Work work, Deliver deliver);
    ~OrderedWorkers();
    OrderedWorkers(const OrderedWorkers&) = delete;
    OrderedWorkers& operator=(const OrderedWorkers&) = delete;

    /// Hands a chunk in; delivers finished ones while the window is full.
    void push(RowChunk chunk);
    /// Delivers every chunk still in flight and stops the threads.
    void finish();

private:
    struct Slot {
        RowChunk chunk;
        bool done = false;
    };

    void workLoop();
    /// Delivers the oldest chunk once it is done; the lock is held on entry and exit.
    void deliverOldest(std::unique_lock<std::mutex>& lock);

    Work m_work;
    Deliver m_deliver;
    std::size_t m_capacity;
    std::mutex m_mutex;
    std::condition_variable m_workAvailable;
    std::condition_variable m_chunkDone;
    std::deque<Slot> m_window; // in push order; the front is delivered next
    std::size_t m_started = 0; // slots of m_window a worker has taken
    bool m_stopping = false;
    std::exception_ptr m_failure;
    std::vector<std::jthread> m_threads;
};

} // namespace kestrano::cli
