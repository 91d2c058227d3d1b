// The local test back-end: an HTTPS server on 127.0.0.1 that answers what the client relies on
// from its servers, for tests and the demo. It prints its ports on one line once it listens:
//   ports https=41234 wrong-name=41235 wss=41236 wss-wrong-name=41237
// "wrong-name" serves a certificate of the same trusted CA issued for another host name; "wss" is
// the race room (RaceRoom.h).
//
//   test-backend --certs build/certs [--exit-on-stdin-eof] [--paced-race]
//
// "--paced-race" makes every race room connection race simulated opponents in real time (the
// demo); tests set the room up through its control routes instead.

#include "apps/test-backend/RaceRoom.h"
#include "apps/test-backend/Server.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/posix/stream_descriptor.hpp>
#include <boost/asio/signal_set.hpp>
#include <boost/asio/ssl/context.hpp>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <iostream>
#include <memory>
#include <string>

namespace {

namespace asio = boost::asio;

std::unique_ptr<asio::ssl::context> MakeTls(const std::string& certs, const std::string& name) {
    auto tls = std::make_unique<asio::ssl::context>(asio::ssl::context::tls_server);
    tls->set_options(asio::ssl::context::default_workarounds | asio::ssl::context::no_sslv2 |
                     asio::ssl::context::no_sslv3 | asio::ssl::context::no_tlsv1 |
                     asio::ssl::context::no_tlsv1_1);
    tls->use_certificate_chain_file(certs + "/" + name + ".pem");
    tls->use_private_key_file(certs + "/" + name + ".key", asio::ssl::context::pem);
    return tls;
}

void WatchStdin(asio::posix::stream_descriptor& input, std::array<char, 256>& buffer,
                asio::io_context& io) {
    input.async_read_some(asio::buffer(buffer), [&](boost::system::error_code error, std::size_t) {
        if (error) {
            io.stop();
            return;
        }
        WatchStdin(input, buffer, io);
    });
}

}  // namespace

int main(int argc, char** argv) {
    std::string certs = "build/certs";
    bool exitOnStdinEof = false;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--certs" && i + 1 < argc) {
            certs = argv[++i];
        } else if (argument == "--exit-on-stdin-eof") {
            exitOnStdinEof = true;
        } else if (argument == "--paced-race") {
            auto& room = Norvale::TestBackend::RaceRoom::Instance();
            room.race = Norvale::TestBackend::RaceSettings{};
            room.pacedRace = true;
        } else {
            std::cerr << "usage: test-backend [--certs DIR] [--exit-on-stdin-eof] [--paced-race]\n";
            return 2;
        }
    }
    try {
        asio::io_context io(1);
        const auto serverTls = MakeTls(certs, "server");
        const auto wrongNameTls = MakeTls(certs, "wrong-name");
        const asio::ip::tcp::endpoint loopback(asio::ip::make_address("127.0.0.1"), 0);
        const auto https =
            std::make_shared<Norvale::TestBackend::HttpsListener>(io, *serverTls, loopback);
        const auto wrongName =
            std::make_shared<Norvale::TestBackend::HttpsListener>(io, *wrongNameTls, loopback);
        const auto wss = std::make_shared<Norvale::TestBackend::HttpsListener>(
            io, *serverTls, loopback, Norvale::TestBackend::StartRaceSession);
        const auto wssWrongName = std::make_shared<Norvale::TestBackend::HttpsListener>(
            io, *wrongNameTls, loopback, Norvale::TestBackend::StartRaceSession);
        https->Start();
        wrongName->Start();
        wss->Start();
        wssWrongName->Start();

        asio::signal_set signals(io, SIGINT, SIGTERM);
        signals.async_wait([&](boost::system::error_code, int) { io.stop(); });
        asio::posix::stream_descriptor input(io, ::dup(STDIN_FILENO));
        std::array<char, 256> buffer{};
        if (exitOnStdinEof) WatchStdin(input, buffer, io);

        std::cout << "ports https=" << https->Port() << " wrong-name=" << wrongName->Port()
                  << " wss=" << wss->Port() << " wss-wrong-name=" << wssWrongName->Port()
                  << std::endl;
        io.run();
    } catch (const std::exception& error) {
        std::cerr << "test-backend: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
