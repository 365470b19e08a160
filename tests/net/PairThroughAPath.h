#pragma once

#include <gtest/gtest.h>

#include "NetworkPlayers.h"
#include "soak/ChaosProxy.h"

namespace testing_support {

// A server and a client joined through a path that can be cut, which passes
// bytes on at once; join() takes them past the exchange of the token.
struct PairThroughAPath {
    explicit PairThroughAPath(net::LinkSettings wire) : server("Anna", port, wire), client("Ben", path.port(), wire) {}

    void join()
    {
        server.window.show();
        client.window.show();
        server.serve();
        client.join();
        ASSERT_TRUE(eventually([&] { return server.window.session().resumable() && client.window.session().resumable(); }));
    }

    const quint16 port = freePort();
    ChaosProxy path{port, 1, 0};
    Player server;
    Player client;
};

} // namespace testing_support
