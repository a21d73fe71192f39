/*
 * Gives each test a fresh database under a temporary root, the forms it asks for and a connected
 * data module. The destructor tears them down in the reverse order. The page helpers drive the
 * master-data form the way the menu and the user do.
 */
#include "TablesFixture.h"

#include "DatasetGrid.h"
#include "Modal.h"
#include "RecordPage.h"
#include "UnsavedEdits.h"

TablesFixture::TablesFixture(const FormSet &forms)
{
    // Set before the database and objects exist and unset only after the destructor has destroyed
    // them, so the variable covers their whole life.
    qputenv("QUADRIVO_ROOT", root.path().toUtf8());
    dbPath = root.filePath("Orario.FDB");
    createSchemaDatabase(dbPath, Shape::Current);
    createApplicationObjects({}, forms);
    connectModule(*dm, dbPath);
}

TablesFixture::~TablesFixture()
{
    destroyApplicationObjects();
    qunsetenv("QUADRIVO_ROOT");
}

void TablesFixture::openPage(int index)
{
    auto *page = qobject_cast<RecordPage *>(frm_tabelle->pagina(index));
    ASSERT_NE(page, nullptr) << index;
    // The page's own opening runs before the page is shown, in the same order the menu uses.
    page->apri();
    frm_tabelle->mostra_pagina(index);
    showModal(frm_tabelle);
}

void TablesFixture::dropEdits()
{
    auto *page = dynamic_cast<UnsavedEdits *>(frm_tabelle->pagina(frm_tabelle->paginaCorrente()));
    if (page && page->hasUnsavedEdits()) {
        // Earlier queued answers are dropped so the unsaved-edits question takes this "N". When
        // the page has no edits, nothing is queued.
        dialogs.clearAnswers();
        dialogs.answer("N");
    }
}

fb::Rows TablesFixture::select(const QString &sql, const QVariantList &params)
{
    return selectRows(*dm, sql, params);
}
