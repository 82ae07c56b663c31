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
// calling thread. When fewer threads than jobs can start (a limit on
// processes or on address space), the work goes on with those that did,
// down to the calling thread alone. An error thrown by `deliver` leaves
// push() or finish(); chunks not yet begun are then dropped.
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

    unsigned threadsAsked() const { return m_threadsAsked; }
    /// Threads that work on chunks: those started, or 1 for the calling thread.
    unsigned threadsWorking() const { return m_threads.empty() ? 1 : static_cast<unsigned>(m_threads.size()); }
    /// Why a thread could not start; empty when all started.
    const std::string& startProblem() const { return m_startProblem; }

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
    unsigned m_threadsAsked;
    std::string m_startProblem;
    std::size_t m_capacity = 0;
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
