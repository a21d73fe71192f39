// The page "Stampe": the note printed at the foot of the pages, and the
// stock notes it can be taken from or stored into.

#include "StampePage.h"

#include "DatasetGrid.h"
#include "FieldEvents.h"
#include "OneStatement.h"
#include "PageWidgets.h"
#include "Tdm.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The on-screen note can hold up to 380 characters.
constexpr int kNoteLength = 380;
// The stock notes' column is shorter than the note.
constexpr int kStoredNoteLength = 250;

} // namespace

// Builds the note box: the text, a clear button and a save button. Entering the text shows the
// sheet of stock notes.
QGroupBox *StampePage::buildNote()
{
    auto *box = new QGroupBox(QStringLiteral("Note"), this);
    memo_note = new QPlainTextEdit(box);
    memo_note->setObjectName(QStringLiteral("memo_note"));
    memo_note->setMaximumHeight(70);
    SpeedButton4 = toolButton(QStringLiteral("SpeedButton4"), QStringLiteral("X"), QStringLiteral("Pulisci campo"), box);
    SpeedButton5 = toolButton(QStringLiteral("SpeedButton5"), QStringLiteral("Salva"),
                              QStringLiteral("Salva la nota in tabella"), box);
    auto *buttons = new QVBoxLayout;
    buttons->addWidget(SpeedButton4);
    buttons->addWidget(SpeedButton5);
    buttons->addStretch(1);
    auto *layout = new QHBoxLayout(box);
    layout->addWidget(memo_note, 1);
    layout->addLayout(buttons);

    // At most 380 characters, however they arrive (typed, pasted, picked).
    connect(memo_note, &QPlainTextEdit::textChanged, this, [this] {
        // setPlainText raises textChanged again, but the text then fits, so this early return ends
        // the second round.
        const QString text = memo_note->toPlainText();
        if (text.size() <= kNoteLength)
            return;
        memo_note->setPlainText(text.left(kNoteLength));
        // setPlainText puts the cursor at the start, so it is moved back to the end, where the
        // user was typing.
        memo_note->moveCursor(QTextCursor::End);
    });
    whenEntered(memo_note, [this] { showSheet(p_note_sta); });
    connect(SpeedButton4, &QToolButton::clicked, this, &StampePage::SpeedButton4Click);
    connect(SpeedButton5, &QToolButton::clicked, this, &StampePage::SpeedButton5Click);
    return box;
}

// Picking a stock note replaces the whole note. The limit above applies to it as it does to typed
// text.
void StampePage::SMDBGrid1CellClick()
{
    if (dm->t_note.isEmpty() || dm->t_note.currentRow() < 0)
        return;
    memo_note->setPlainText(dm->t_note.text(QStringLiteral("nota")));
}

void StampePage::SpeedButton4Click()
{
    memo_note->clear();
}

// An empty note is refused and an "N" answer cancels. Only the first 250 characters are stored: a
// 300-character note is saved as 250 while the on-screen note keeps all 300.
void StampePage::SpeedButton5Click()
{
    const QString nota = memo_note->toPlainText();
    if (nota.isEmpty()) {
        dm->messaggio(QStringLiteral("Digitare prima la nota da salvare!"));
        return;
    }
    if (dm->chiedi(QStringLiteral("Salvare nota in tabella?")) == QLatin1String("N"))
        return;
    // When the insert fails, the stock-note list is not reopened.
    if (!scriviOppureAvvisa(QStringLiteral("INSERT INTO f19note (nota) VALUES (?)"), {nota.left(kStoredNoteLength)}))
        return;
    // Closing and reopening t_note makes the newly stored note appear in its list.
    dm->t_note.close();
    dm->t_note.open();
}
