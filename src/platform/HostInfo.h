#pragma once
// The workstation's network name and addresses, as "Visualizza nome PC o
// numero IP" shows them to the person setting up another workstation.

#include <QHostAddress>
#include <QList>
#include <QString>
#include <QStringList>

struct HostIdentity {
    QStringList addresses; // IPv4 first; never loopback
    QString name;          // the host name
};

HostIdentity lookupHostIdentity();

// The addresses another workstation can reach this one at, IPv4 first,
// in the order given within each family: loopback, link-local IPv6 and
// unspecified addresses are left out, duplicates once.
QStringList reachableAddresses(const QList<QHostAddress> &addresses);

// "IP:  a, b\rNome PC:  name"
QString hostIdentityNotice(const HostIdentity &id);
