#include "TablesFixture.h"

#include "DatasetGrid.h"
#include "Modal.h"

TablesFixture::TablesFixture()
{
    qputenv("QUADRIVO_ROOT", root.path().toUtf8());
    dbPath = root.filePath("Orario.FDB");
    createSchemaDatabase(dbPath, Shape::Current);
    createApplicationObjects();
    connectModule(*dm, dbPath);
}

TablesFixture::~TablesFixture()
{
    destroyApplicationObjects();
    qunsetenv("QUADRIVO_ROOT");
}

void TablesFixture::openPage(int index, Dataset &dataset, const QString &listQuery, const QString &clearButton)
{
    dataset.close();
    dataset.setSql(listQuery);
    dataset.open();
    press(clearButton);
    frm_tabelle->mostra_pagina(index);
    showModal(frm_tabelle);
}

fb::Rows TablesFixture::select(const QString &sql, const QVariantList &params)
{
    return selectRows(*dm, sql, params);
}
