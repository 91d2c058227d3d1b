#include "host/loop/Reactor.h"

#include <boost/asio/buffer.hpp>
#include <sys/eventfd.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace Norvale::Host {
namespace {

int NewEventFd() {
    const int fd = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (fd < 0) throw std::system_error(errno, std::generic_category(), "eventfd");
    return fd;
}

}  // namespace

Reactor::Reactor() : wakeDescriptor_(io_, NewEventFd()) {
    ArmWake();
}

Reactor::~Reactor() {
    // Handlers still queued (a socket's, a timer's) are destroyed unrun with the context; the
    // wake's pending read never outlives the descriptor it reads.
    wakeDescriptor_.close();
}

void Reactor::ArmWake() {
    wakeDescriptor_.async_read_some(boost::asio::buffer(&wakeCount_, sizeof wakeCount_),
                                    [this](boost::system::error_code error, std::size_t) {
                                        if (error) return;  // the reactor is going
                                        // Cleared before anything runs, so that a wake posted from
                                        // now on writes again.
                                        wakeSignalled_.store(false, std::memory_order_release);
                                        ArmWake();
                                    });
}

std::size_t Reactor::Poll() {
    return io_.poll();
}

bool Reactor::WaitUntil(std::chrono::steady_clock::time_point deadline) {
    return io_.run_one_until(deadline) > 0;
}

void Reactor::Wake() {
    if (wakeSignalled_.exchange(true, std::memory_order_acq_rel)) return;
    const std::uint64_t one = 1;
    // A full counter (never reached) still leaves the descriptor readable, which is all a wake is.
    [[maybe_unused]] const auto written =
        ::write(wakeDescriptor_.native_handle(), &one, sizeof one);
}

}  // namespace Norvale::Host
