/*
 * Gathers the host name and the addresses of interfaces that are up, running and not loopback,
 * then filters them through reachableAddresses. hostIdentityNotice formats the result for a
 * notice, with "\r" as the line break.
 */
#include "HostInfo.h"

#include <QHostInfo>
#include <QNetworkInterface>

QStringList reachableAddresses(const QList<QHostAddress> &addresses)
{
    QStringList ipv4, ipv6;
    for (const QHostAddress &a : addresses) {
        // Null, loopback and wildcard addresses are skipped in both families.
        if (a.isNull() || a.isLoopback() || a == QHostAddress::AnyIPv4 || a == QHostAddress::AnyIPv6)
            continue;
        if (a.protocol() == QAbstractSocket::IPv4Protocol) {
            if (!ipv4.contains(a.toString()))
                ipv4 << a.toString();
        } else if (a.protocol() == QAbstractSocket::IPv6Protocol && !a.isLinkLocal()) {
            // The scope id is dropped, so one address seen on two interfaces with different scopes
            // is listed once.
            QHostAddress plain = a;
            plain.setScopeId(QString());
            if (!ipv6.contains(plain.toString()))
                ipv6 << plain.toString();
        }
    }
    // IPv4 addresses come first; within each family, the order is first seen.
    return ipv4 + ipv6;
}

HostIdentity lookupHostIdentity()
{
    HostIdentity id;
    id.name = QHostInfo::localHostName();
    QList<QHostAddress> addresses;
    for (const QNetworkInterface &i : QNetworkInterface::allInterfaces()) {
        const auto flags = i.flags();
        if (!(flags & QNetworkInterface::IsUp) || !(flags & QNetworkInterface::IsRunning)
            || (flags & QNetworkInterface::IsLoopBack))
            continue;
        for (const QNetworkAddressEntry &e : i.addressEntries())
            addresses << e.ip();
    }
    id.addresses = reachableAddresses(addresses);
    return id;
}

QString hostIdentityNotice(const HostIdentity &id)
{
    return QStringLiteral("IP:  ") + id.addresses.join(QStringLiteral(", ")) + QStringLiteral("\r")
           + QStringLiteral("Nome PC:  ") + id.name;
}
