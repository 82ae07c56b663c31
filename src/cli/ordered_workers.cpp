#include "ordered_workers.h"

#include "address_space.h"

#include <system_error>

namespace kestrano::cli {

OrderedWorkers::OrderedWorkers(unsigned jobs, Work work, Deliver deliver)
    : m_work(std::move(work))
    , m_deliver(std::move(deliver))
    , m_threadsAsked(jobs)
{
    if (jobs <= 1)
        return;
    const unsigned room = threadsTheAddressSpaceAllows(jobs);
    if (room < jobs)
        m_startProblem = "the address-space limit (ulimit -v) leaves no room for more";
    try {
        while (m_threads.size() < room)
            m_threads.emplace_back([this] { workLoop(); });
    }
    catch (const std::system_error& error) {
        m_startProblem = error.code().message();
    }
    m_capacity = 4 * m_threads.size();
}

OrderedWorkers::~OrderedWorkers()
{
    {
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
        // Left early (a failed delivery): the chunks no worker has begun are not wanted.
        while (m_window.size() > m_started)
            m_window.pop_back();
    }
    m_workAvailable.notify_all();
    // std::jthread joins
}

void OrderedWorkers::workLoop()
{
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_workAvailable.wait(lock, [&] { return m_stopping || m_started < m_window.size(); });
        if (m_started >= m_window.size())
            return;
        // std::deque keeps references valid while slots are added at the back
        // and delivered slots leave at the front, and this one is not done yet.
        Slot& slot = m_window[m_started++];
        lock.unlock();
        std::exception_ptr failure;
        try {
            m_work(slot.chunk);
        }
        catch (...) {
            failure = std::current_exception();
        }
        lock.lock();
        if (failure && !m_failure)
            m_failure = failure;
        slot.done = true;
        m_chunkDone.notify_all();
    }
}

void OrderedWorkers::deliverOldest(std::unique_lock<std::mutex>& lock)
{
    m_chunkDone.wait(lock, [&] { return m_window.front().done; });
    if (m_failure)
        std::rethrow_exception(m_failure);
    RowChunk chunk = std::move(m_window.front().chunk);
    m_window.pop_front();
    --m_started;
    lock.unlock();
    m_deliver(chunk);
    lock.lock();
}

void OrderedWorkers::push(RowChunk chunk)
{
    if (m_threads.empty()) {
        m_work(chunk);
        m_deliver(chunk);
        return;
    }
    std::unique_lock lock(m_mutex);
    while (m_window.size() >= m_capacity)
        deliverOldest(lock);
    m_window.push_back(Slot { std::move(chunk), false });
    m_workAvailable.notify_one();
}

void OrderedWorkers::finish()
{
    if (m_threads.empty())
        return;
    std::unique_lock lock(m_mutex);
    while (!m_window.empty())
        deliverOldest(lock);
}

} // namespace kestrano::cli
