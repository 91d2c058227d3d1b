#pragma once
// For tests: the headless client (build/<preset>/apps/client) run as a process of its own, its
// standard error read line by line. Every wait is bounded; a process still running when the
// object goes is killed.
//
//   Norvale::Testing::ClientProcess client({"--config", file.string(), "--autopilot"});
//   ASSERT_TRUE(client.WaitForLine("the round result shows"));
//   client.Signal(SIGINT);
//   EXPECT_EQ(client.Wait(), 0);

#include <sys/types.h>

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

namespace Norvale::Testing {

class ClientProcess {
  public:
    static constexpr std::chrono::seconds DefaultWait{60};

    // Throws std::runtime_error when the client cannot be found or started.
    explicit ClientProcess(const std::vector<std::string>& arguments);
    ~ClientProcess();
    ClientProcess(const ClientProcess&) = delete;
    ClientProcess& operator=(const ClientProcess&) = delete;

    // Reads until a line holding `text` has come; false when none came before the client's
    // standard error closed or the wait ran out.
    bool WaitForLine(std::string_view text, std::chrono::seconds wait = DefaultWait);
    void Signal(int signal) const;
    // Reads the rest of the output and gives the exit status, or 128 + the signal that ended the
    // process; -1, after killing it, when it has not ended within the wait.
    int Wait(std::chrono::seconds wait = DefaultWait);
    // Every line read so far.
    const std::vector<std::string>& Lines() const { return lines_; }

  private:
    // Reads what is there, waiting up to `wait`; false once the output has closed.
    bool ReadSome(std::chrono::milliseconds wait);

    pid_t pid_ = -1;
    int output_ = -1;
    std::string partial_;
    std::vector<std::string> lines_;
};

}  // namespace Norvale::Testing
