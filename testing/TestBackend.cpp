/*
 * Runs the back-end as a child process and learns its ports from the first line it prints. The
 * first call of Shared() constructs the object, which spawns the executable with pipes on its
 * standard input and output, reads that line within a deadline and stores the four ports. Stop()
 * closes the input pipe, sends SIGTERM and reaps the child. It runs from the GoogleTest tear-down
 * and again from the destructor, so it has to be repeatable.
 */
#include "testing/TestBackend.h"

#include "testing/BuildTree.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <regex>
#include <stdexcept>
#include <thread>
#include <vector>

extern char** environ;

namespace Norvale::Testing {
namespace {

namespace fs = std::filesystem;

constexpr auto StartTimeout = std::chrono::seconds(10);
constexpr auto StopTimeout = std::chrono::seconds(5);

std::string ReadLine(int fd, std::chrono::steady_clock::duration timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    std::string line;
    while (line.empty() || line.back() != '\n') {
        // The cast drops fractions, so less than one millisecond left counts as expired. The check
        // comes before poll because a negative timeout would make poll wait without limit.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) throw std::runtime_error("test back-end: no ports line in time");
        pollfd descriptor{fd, POLLIN, 0};
        // Zero is a timeout and a negative result may be an interrupting signal; both go back to
        // the deadline check.
        if (::poll(&descriptor, 1, static_cast<int>(left.count())) <= 0) continue;
        char c = 0;
        // End of file reads as 0 bytes: the child closed its output before finishing the line.
        if (::read(fd, &c, 1) != 1) throw std::runtime_error("test back-end exited on start");
        line.push_back(c);
    }
    return line;
}

// Stops the shared server when the test program's run ends.
class StopAtEnd : public ::testing::Environment {
  public:
    void TearDown() override { TestBackend::Shared().Stop(); }
};

}  // namespace

TestBackend& TestBackend::Shared() {
    static TestBackend backend;
    return backend;
}

TestBackend::TestBackend() {
    // Comes before the registration: if it throws, no environment is added, and the next Shared()
    // constructs again.
    Start();
    ::testing::AddGlobalTestEnvironment(std::make_unique<StopAtEnd>().release());
}

TestBackend::~TestBackend() {
    Stop();
}

std::string TestBackend::Url(const std::string& path) const {
    return "https://127.0.0.1:" + std::to_string(port_) + path;
}

void TestBackend::Start() {
    const fs::path executable = FindInBuildTree("apps/test-backend", "NORVALE_TEST_BACKEND");
    const fs::path certs = FindInBuildTree("certs/ca.pem", "NORVALE_TEST_CERTS").parent_path();
    caBundlePath_ = (certs / "ca.pem").string();

    int input[2];
    int output[2];
    // Close-on-exec keeps the parent's pipe ends out of the child; the copies dup2 makes lack the
    // flag and survive. A child holding the write end of its own input would not see it close.
    if (::pipe2(input, O_CLOEXEC) != 0 || ::pipe2(output, O_CLOEXEC) != 0) {
        throw std::runtime_error("test back-end: pipe failed");
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, input[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    std::vector<std::string> arguments{executable.string(), "--certs", certs.string(),
                                       "--exit-on-stdin-eof"};
    std::vector<char*> argv;
    // These pointers go into the strings of `arguments`, which must stay unchanged until the spawn
    // returns.
    for (auto& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    const int spawned =
        ::posix_spawn(&pid_, executable.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(input[0]);
    ::close(output[1]);
    stdinFd_ = input[1];
    if (spawned != 0) {
        ::close(output[0]);
        // Keeps Stop() from signalling a process that was not started.
        pid_ = -1;
        throw std::runtime_error("test back-end: cannot start " + executable.string());
    }
    std::string line;
    try {
        line = ReadLine(output[0], StartTimeout);
    } catch (...) {
        ::close(output[0]);
        // The destructor does not run when the constructor throws, so the child has to be stopped
        // here.
        Stop();
        throw;
    }
    ::close(output[0]);
    std::smatch match;
    // For "https=4101 wrong-name=4102 wss=4103 wss-wrong-name=4104", port_ becomes 4101 and
    // wssWrongNamePort_ 4104.
    static const std::regex ports(R"(https=(\d+) wrong-name=(\d+) wss=(\d+) wss-wrong-name=(\d+))");
    if (!std::regex_search(line, match, ports)) {
        Stop();
        throw std::runtime_error("test back-end: unexpected first line: " + line);
    }
    port_ = static_cast<unsigned short>(std::stoi(match[1]));
    wrongNamePort_ = static_cast<unsigned short>(std::stoi(match[2]));
    wssPort_ = static_cast<unsigned short>(std::stoi(match[3]));
    wssWrongNamePort_ = static_cast<unsigned short>(std::stoi(match[4]));
}

void TestBackend::Stop() {
    if (stdinFd_ >= 0) {
        ::close(stdinFd_);
        stdinFd_ = -1;
    }
    // Also guards kill, which takes 0 and negative numbers as process groups.
    if (pid_ <= 0) return;
    ::kill(pid_, SIGTERM);
    const auto deadline = std::chrono::steady_clock::now() + StopTimeout;
    // WNOHANG gives 0 while the child still runs; its pid, once reaped, or an error ends the loop.
    while (::waitpid(pid_, nullptr, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() >= deadline) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    pid_ = -1;
}

}  // namespace Norvale::Testing
