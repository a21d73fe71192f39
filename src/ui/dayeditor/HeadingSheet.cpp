/*
 * Builds the sheet as two group boxes side by side: on the left a grid over dm->t_age (stretch 3),
 * on the right a text box for the secondary heading with store and delete buttons (stretch 2). The
 * agency heading is worked out from the agency table's rows and current row by
 * timetable::agencyHeading. The secondary heading's text passes in and out through mostraTestata2
 * and testata2. Both buttons confirm through dm->chiedi and write through scriviOppureAvvisa,
 * which shows the database's reason and returns false when the write fails.
 */
#include "HeadingSheet.h"

#include "DatasetGrid.h"
#include "OneWrite.h"
#include "PageWidgets.h"
#include "PrintHeadings.h"
#include "StoredPrintTexts.h"
#include "Tdm.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

HeadingSheet::HeadingSheet(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("p_age_sta"));
    auto *principale = new QGroupBox(QStringLiteral("INTESTAZIONE PRINCIPALE"), this);
    // The grid shows dm->t_age, the same dataset whose current row intestazione_agenzia reads.
    SMDBGrid4 = new DatasetGrid(QStringLiteral("SMDBGrid4"), dm->t_age, DatasetGrid::Activation::ClickOrMove,
                                principale);
    (new QVBoxLayout(principale))->addWidget(SMDBGrid4);

    auto *secondaria = new QGroupBox(QStringLiteral("INTESTAZIONE SECONDARIA"), this);
    memo_testata2 = new QPlainTextEdit(secondaria);
    memo_testata2->setObjectName(QStringLiteral("memo_testata2"));
    btn_memorizza_testata = pushButton(QStringLiteral("btn_memorizza_testata"),
                                        QStringLiteral("Memorizza intestazione secondaria"), secondaria);
    btn_elimina_testata = pushButton(QStringLiteral("btn_elimina_testata"),
                                      QStringLiteral("Elimina intestazione secondaria"), secondaria);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(btn_memorizza_testata);
    buttons->addWidget(btn_elimina_testata);
    buttons->addStretch(1);
    auto *secondLayout = new QVBoxLayout(secondaria);
    secondLayout->addWidget(memo_testata2, 1);
    secondLayout->addLayout(buttons);

    auto *layout = new QHBoxLayout(this);
    layout->addWidget(principale, 3);
    layout->addWidget(secondaria, 2);

    connect(btn_memorizza_testata, &QPushButton::clicked, this, &HeadingSheet::btn_memorizza_testataClick);
    connect(btn_elimina_testata, &QPushButton::clicked, this, &HeadingSheet::btn_elimina_testataClick);
}

void HeadingSheet::mostraTestata2(const QString &text)
{
    memo_testata2->setPlainText(text);
}

QString HeadingSheet::testata2() const
{
    return memo_testata2->toPlainText();
}

QString HeadingSheet::intestazione_agenzia() const
{
    return timetable::agencyHeading(dm->t_age.rows(), dm->t_age.currentRow());
}

void HeadingSheet::btn_memorizza_testataClick()
{
    const QString text = memo_testata2->toPlainText();
    // Empty text is refused before any question is asked, so no empty heading is ever stored;
    // removing the heading is the job of the other button.
    if (text.isEmpty()) {
        dm->messaggio(QStringLiteral("Digitare prima l'intestazione da memorizzare!"));
        return;
    }
    // Only an "N" answer stops the save; unlike the deletion, no default answer is passed here.
    if (dm->chiedi(QStringLiteral("Salvare l'intestazione in archivio?")) == QLatin1String("N"))
        return;
    // On failure scriviOppureAvvisa has already shown the server's reason, so only the success
    // notice is skipped.
    if (!scriviOppureAvvisa([&text] { timetable::storeSecondaryHeading(*dm, text); }))
        return;
    dm->messaggio(QStringLiteral("Intestazione memorizzata!"));
}

void HeadingSheet::btn_elimina_testataClick()
{
    // The question defaults to No, so confirming by accident keeps the stored heading.
    if (dm->chiedi(QStringLiteral("Eliminare l'intestazione dall'archivio?"), DefaultAnswer::No)
        == QLatin1String("N"))
        return;
    if (!scriviOppureAvvisa([] { timetable::eraseSecondaryHeading(*dm); }))
        return;
    // The text is cleared only after the erase succeeded, so after a failure the box still matches
    // what is stored.
    memo_testata2->clear();
    dm->messaggio(QStringLiteral("Intestazione eliminata!"));
}
