#include "HostInfo.h"

#include <QHostInfo>

HostIdentity lookupHostIdentity()
{
    HostIdentity id;
    const QString own = QHostInfo::localHostName().left(64);
    if (own.isEmpty())
        return id;
    const QHostInfo forward = QHostInfo::fromName(own);
    if (forward.error() != QHostInfo::NoError || forward.addresses().isEmpty())
        return id;
    id.address = forward.addresses().constLast().toString();
    const QHostInfo reverse = QHostInfo::fromName(id.address);
    if (reverse.error() == QHostInfo::NoError && reverse.hostName() != id.address)
        id.name = reverse.hostName();
    return id;
}
