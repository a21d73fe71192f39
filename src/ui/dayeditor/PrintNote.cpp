/*
 * Builds the note box: a plain-text editor cut to kNoteLength characters, an X that empties it,
 * and "Salva", which stores a non-empty note among the stock notes after a confirmation. Entering
 * the editor emits campoRaggiunto. prendi and testo set and read the text.
 */
#include "PrintNote.h"

#include "FieldEvents.h"
#include "OneWrite.h"
#include "PageWidgets.h"
#include "StoredPrintTexts.h"
#include "Tdm.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The cap on the note's length, applied on every text change.
constexpr int kNoteLength = 380;

} // namespace

PrintNote::PrintNote(QWidget *parent) : QGroupBox(QStringLiteral("Note"), parent)
{
    memo_note = new QPlainTextEdit(this);
    memo_note->setObjectName(QStringLiteral("memo_note"));
    memo_note->setMaximumHeight(70);
    memo_note->setTabChangesFocus(true);
    SpeedButton4 = toolButton(QStringLiteral("SpeedButton4"), QStringLiteral("X"), QStringLiteral("Pulisci campo"), this);
    SpeedButton5 = toolButton(QStringLiteral("SpeedButton5"), QStringLiteral("Salva"),
                              QStringLiteral("Salva la nota in tabella"), this);
    auto *buttons = new QVBoxLayout;
    buttons->addWidget(SpeedButton4);
    buttons->addWidget(SpeedButton5);
    buttons->addStretch(1);
    auto *layout = new QHBoxLayout(this);
    layout->addWidget(memo_note, 1);
    layout->addLayout(buttons);

    // At most 380 characters, however they arrive (typed, pasted, picked).
    connect(memo_note, &QPlainTextEdit::textChanged, this, [this] {
        const QString text = memo_note->toPlainText();
        if (text.size() <= kNoteLength)
            return;
        // setPlainText fires textChanged again. The second pass finds exactly 380 characters and
        // returns, so the cut does not repeat. For example, 385 characters pasted keep the first
        // 380.
        memo_note->setPlainText(text.left(kNoteLength));
        // setPlainText leaves the cursor at the start, so it is moved back to the end.
        memo_note->moveCursor(QTextCursor::End);
    });
    whenEntered(memo_note, [this] { emit campoRaggiunto(); });
    connect(SpeedButton4, &QToolButton::clicked, this, &PrintNote::SpeedButton4Click);
    connect(SpeedButton5, &QToolButton::clicked, this, &PrintNote::SpeedButton5Click);
}

QString PrintNote::testo() const
{
    return memo_note->toPlainText();
}

void PrintNote::prendi(const QString &nota)
{
    memo_note->setPlainText(nota);
}

void PrintNote::svuota()
{
    memo_note->clear();
}

QList<QWidget *> PrintNote::ordineTab() const
{
    return {memo_note, SpeedButton4, SpeedButton5};
}

void PrintNote::SpeedButton4Click()
{
    svuota();
}

// An empty note is refused before asking. An "N" answer stops with nothing written.
void PrintNote::SpeedButton5Click()
{
    const QString nota = testo();
    if (nota.isEmpty()) {
        dm->messaggio(QStringLiteral("Digitare prima la nota da salvare!"));
        return;
    }
    if (dm->chiedi(QStringLiteral("Salvare nota in tabella?")) == QLatin1String("N"))
        return;
    // The list is reopened only when this returns true.
    if (!scriviOppureAvvisa([&nota] { timetable::storeStockNote(*dm, nota); }))
        return;
    // The stock notes listed again, the new one among them.
    dm->t_note.close();
    // Reopening rereads the stock notes' table.
    dm->t_note.open();
}
