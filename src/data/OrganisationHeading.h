#pragma once
// The organisation's heading of the list prints, from its row in f01ente:
// name, "sigla" in quotes, place and province, VAT number; on a second line
// the address, phone, e-mail and site.

#include <QString>

class Dataset;

// The heading of the organisation row the dataset is on.
QString organisationListHeading(const Dataset &organisation);
// The heading as stored now; empty when there is no organisation row or it
// cannot be read.
QString readOrganisationListHeading();
