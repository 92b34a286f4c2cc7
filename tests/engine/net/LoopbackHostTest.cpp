/*
 * Runs a table of URLs through engine::urlHost and hands each host it returns to
 * engine::isLoopbackHost, so one row checks both steps of the chain.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/net/LoopbackHost.h"

TEST(LoopbackHost, OnlyThisMachinesAddressesCountAsLoopback) {
    struct Case {
        const char* url;
        const char* host;
        bool loopback;
    } cases[] = {
        {"http://127.0.0.1:8480", "127.0.0.1", true},
        {"http://127.255.3.4/gate", "127.255.3.4", true},
        {"http://LocalHost:80/x?y", "localhost", true},
        {"http://[::1]:8480/", "::1", true},
        {"http://[0:0:0:0:0:0:0:1]", "0:0:0:0:0:0:0:1", true},
        {"http://gate.example.com/", "gate.example.com", false},
        {"http://128.0.0.1/", "128.0.0.1", false},
        {"http://127.0.0.1.example.com/", "127.0.0.1.example.com", false},
        {"http://localhost.example.com/", "localhost.example.com", false},
        {"http://127.0.0.1@gate.example.com/", "gate.example.com", false},
        {"http://gate.example.com/?back=127.0.0.1", "gate.example.com", false},
        {"http://0177.0.0.1/", "0177.0.0.1", false},
        {"http://[::ffff:10.0.0.1]/", "::ffff:10.0.0.1", false},
        {"http://[::1/", "", false},
        {"no scheme", "", false},
    };
    // A loopback address before an @, in a query or at the front of a longer name must not count,
    // since only the parsed host decides. A URL without a scheme or with an unclosed bracket gives
    // an empty host, which is not loopback.
    for (const Case& c : cases) {
        EXPECT_EQ(engine::urlHost(c.url), c.host) << c.url;
        EXPECT_EQ(engine::isLoopbackHost(engine::urlHost(c.url)), c.loopback) << c.url;
    }
}
