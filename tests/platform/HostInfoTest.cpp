// The addresses "Visualizza nome PC o numero IP" shows: those another
// workstation can connect to.

#include "HostInfo.h"

#include <gtest/gtest.h>

TEST(HostInfo, ReachableAddressesIPv4FirstNeverLoopback)
{
    const QList<QHostAddress> found = {
        QHostAddress("fe80::1c2b:3aff:fe4d:5e6f%eth0"), QHostAddress("2001:db8::10"), QHostAddress("127.0.0.1"),
        QHostAddress("192.168.1.20"),                   QHostAddress("::1"),          QHostAddress("10.0.0.7"),
        QHostAddress("192.168.1.20"),                   QHostAddress("0.0.0.0"),
    };
    EXPECT_EQ(reachableAddresses(found), (QStringList{"192.168.1.20", "10.0.0.7", "2001:db8::10"}));
    EXPECT_TRUE(reachableAddresses({QHostAddress("127.0.0.1"), QHostAddress("::1")}).isEmpty());
}

TEST(HostInfo, NoticeText)
{
    EXPECT_EQ(hostIdentityNotice({{"192.168.1.20", "10.0.0.7"}, "segreteria"}),
              "IP:  192.168.1.20, 10.0.0.7\rNome PC:  segreteria");
    // An empty identity still yields both labels, joined by a carriage return, with nothing after
    // them.
    EXPECT_EQ(hostIdentityNotice({}), "IP:  \rNome PC:  ");
    // The lookup queries the real machine, so only what holds on any host is checked: no IPv4
    // loopback and a non-empty name.
    const HostIdentity here = lookupHostIdentity();
    EXPECT_FALSE(here.addresses.contains("127.0.0.1"));
    EXPECT_FALSE(here.name.isEmpty());
}
