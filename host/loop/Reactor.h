#pragma once
// The main thread's I/O reactor: one Asio io_context, so one epoll set, that holds the sockets and
// timers of the network clients and an eventfd that any thread signals to end a wait. The frame
// loop polls it at the start of every frame and waits on it between frames, so a socket's handler
// runs on the main thread as soon as the socket is ready, with no hand-off to another thread.
//
//   auto reactor = std::make_shared<Norvale::Host::Reactor>();
//   boost::asio::steady_timer timer(reactor->Io(), std::chrono::milliseconds(5));
//   timer.async_wait([](boost::system::error_code) { /* on the main thread */ });
//   reactor->WaitUntil(std::chrono::steady_clock::now() + std::chrono::milliseconds(10));

#include <boost/asio/io_context.hpp>
#include <boost/asio/posix/stream_descriptor.hpp>

#include <atomic>
#include <chrono>
#include <cstdint>

namespace Norvale::Host {

class Reactor {
  public:
    Reactor();
    ~Reactor();
    Reactor(const Reactor&) = delete;
    Reactor& operator=(const Reactor&) = delete;

    // For the clients that put their sockets and timers here. Handlers run on the thread that
    // polls or waits (the main thread).
    boost::asio::io_context& Io() { return io_; }

    // Runs every handler that is ready, waiting for none; the number run.
    std::size_t Poll();
    // Waits until a handler has run (true: a socket stirred, a timer fired, a wake came) or
    // `deadline` passed (false).
    bool WaitUntil(std::chrono::steady_clock::time_point deadline);

    // Any thread: ends the present wait, or the next one when none is under way. Wakes that come
    // before the wait has noticed the first are one wake.
    void Wake();

  private:
    void ArmWake();

    boost::asio::io_context io_{1};
    boost::asio::posix::stream_descriptor wakeDescriptor_;
    std::uint64_t wakeCount_ = 0;
    std::atomic<bool> wakeSignalled_{false};
};

}  // namespace Norvale::Host
