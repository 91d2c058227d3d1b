#pragma once
// The local test back-end as a test sees it: started once per test process on first use,
// stopped when the tests end (and, as a safety net, when the process goes away: the server
// exits when its standard input closes). Every wait on it is bounded.
//
//   const auto& backend = Norvale::Testing::TestBackend::Shared();
//   client.Create({.url = backend.Url("/echo/x")});

#include <sys/types.h>

#include <string>

namespace Norvale::Testing {

class TestBackend {
  public:
    // Starts the server on first use; throws std::runtime_error when it cannot be started (the
    // executable or the certificates made by run.sh are missing, or it never says its ports).
    static TestBackend& Shared();

    TestBackend(const TestBackend&) = delete;
    TestBackend& operator=(const TestBackend&) = delete;
    ~TestBackend();

    unsigned short Port() const { return port_; }
    // A listener whose certificate, from the same trusted CA, names another host.
    unsigned short WrongNamePort() const { return wrongNamePort_; }
    // The race room (WebSocket over TLS) and its twin with the wrong-name certificate.
    unsigned short WssPort() const { return wssPort_; }
    unsigned short WssWrongNamePort() const { return wssWrongNamePort_; }
    // "https://127.0.0.1:<port>" followed by `path`.
    std::string Url(const std::string& path) const;
    // The test CA that the server's certificates chain to.
    const std::string& CaBundlePath() const { return caBundlePath_; }

    void Stop();

  private:
    TestBackend();
    void Start();

    std::string caBundlePath_;
    pid_t pid_ = -1;
    int stdinFd_ = -1;
    unsigned short port_ = 0;
    unsigned short wrongNamePort_ = 0;
    unsigned short wssPort_ = 0;
    unsigned short wssWrongNamePort_ = 0;
};

}  // namespace Norvale::Testing
