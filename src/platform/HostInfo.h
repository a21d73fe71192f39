#pragma once
// The workstation's network name and address, as "Visualizza nome PC o
// numero IP" shows them.

#include <QString>

struct HostIdentity {
    QString address; // the last address the lookup of the own host name gives
    QString name;    // the reverse lookup of that address
};

HostIdentity lookupHostIdentity();
