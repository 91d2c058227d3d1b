/*
 * Starts the client with its standard error on a pipe and turns what arrives there into lines.
 * ReadSome is the only reader: it waits for a chunk, splits it and notes the end of the output,
 * while WaitForLine and Wait call it in loops against a deadline. A pid_ or output_ of -1 means
 * that the process is already reaped or the pipe closed, and the other methods test for that
 * before using them.
 */
#include "testing/ClientProcess.h"

#include "testing/BuildTree.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>
#include <thread>
#include <utility>

extern char** environ;

namespace Norvale::Testing {

ClientProcess::ClientProcess(const std::vector<std::string>& arguments) {
    const auto executable = FindInBuildTree("apps/client", "NORVALE_CLIENT");
    int output[2];
    // Both ends close themselves when the client is executed; only the duplicate made on standard
    // error below stays open in it.
    if (::pipe2(output, O_CLOEXEC) != 0) throw std::runtime_error("client: pipe failed");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDERR_FILENO);
    // Owns the characters that argv points into, so it must stay unchanged until the spawn is
    // done.
    std::vector<std::string> all{executable.string()};
    all.insert(all.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (auto& argument : all) argv.push_back(argument.data());
    argv.push_back(nullptr);
    const int spawned =
        ::posix_spawn(&pid_, executable.c_str(), &actions, nullptr, argv.data(), environ);
    // The parent's write end has to go too, or reading would never meet the end of the output
    // after the client exits.
    posix_spawn_file_actions_destroy(&actions);
    ::close(output[1]);
    output_ = output[0];
    if (spawned != 0) {
        pid_ = -1;
        throw std::runtime_error("client: cannot start " + executable.string());
    }
}

ClientProcess::~ClientProcess() {
    if (pid_ > 0) {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
    }
    if (output_ >= 0) ::close(output_);
}

bool ClientProcess::ReadSome(std::chrono::milliseconds wait) {
    if (output_ < 0) return false;
    pollfd descriptor{output_, POLLIN, 0};
    // True means only that the output is still open, so a timeout gives true as well.
    if (::poll(&descriptor, 1, static_cast<int>(wait.count())) <= 0) return true;
    char buffer[4096];
    const auto got = ::read(output_, buffer, sizeof buffer);
    if (got <= 0) {
        ::close(output_);
        output_ = -1;
        // Text after the last newline still becomes a line when the output closes.
        if (!partial_.empty()) lines_.push_back(std::exchange(partial_, {}));
        return false;
    }
    partial_.append(buffer, static_cast<std::size_t>(got));
    // One chunk may hold several lines or part of one: "ab\ncd" adds "ab" and leaves "cd" for the
    // next read.
    for (auto end = partial_.find('\n'); end != std::string::npos; end = partial_.find('\n')) {
        lines_.push_back(partial_.substr(0, end));
        partial_.erase(0, end + 1);
    }
    return true;
}

bool ClientProcess::WaitForLine(std::string_view text, std::chrono::seconds wait) {
    const auto deadline = std::chrono::steady_clock::now() + wait;
    // Starts at the first line ever read, so a line that came before this call matches too.
    std::size_t checked = 0;
    while (true) {
        for (; checked < lines_.size(); ++checked) {
            if (lines_[checked].find(text) != std::string::npos) return true;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        // Stopping at zero also keeps a negative timeout, which would wait without limit, from
        // poll.
        if (left.count() <= 0 || !ReadSome(left)) break;
    }
    // The read that found the output closed may have added a last unfinished line.
    for (; checked < lines_.size(); ++checked) {
        if (lines_[checked].find(text) != std::string::npos) return true;
    }
    return false;
}

void ClientProcess::Signal(int signal) const {
    if (pid_ > 0) ::kill(pid_, signal);
}

int ClientProcess::Wait(std::chrono::seconds wait) {
    const auto deadline = std::chrono::steady_clock::now() + wait;
    // Drains the pipe first, since a client blocked on a full pipe could not exit.
    while (ReadSome(std::chrono::milliseconds(100)) &&
           std::chrono::steady_clock::now() < deadline) {
    }
    while (pid_ > 0) {
        int status = 0;
        if (::waitpid(pid_, &status, WNOHANG) == pid_) {
            // Once reaped, the number may be given to another process, so Signal and the
            // destructor must not use it.
            pid_ = -1;
            return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
            pid_ = -1;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return -1;
}

}  // namespace Norvale::Testing
