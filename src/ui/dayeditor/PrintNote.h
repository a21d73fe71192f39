#pragma once
// The note printed at the foot of the pages of the page "Stampe" (at most
// 380 characters, however they arrive), taken from the stock notes or
// stored among them.

#include <QGroupBox>

class QPlainTextEdit;
class QToolButton;

class PrintNote : public QGroupBox {
    Q_OBJECT
public:
    explicit PrintNote(QWidget *parent = nullptr);

    QString testo() const;
    // A stock note picked: it becomes the note.
    void prendi(const QString &nota);
    void svuota();

    void SpeedButton4Click(); // "Pulisci campo"
    void SpeedButton5Click(); // "Salva la nota in tabella"

    // The note and its buttons in the order Tab goes through them (a note
    // holds no tab characters: Tab moves on).
    QList<QWidget *> ordineTab() const;

signals:
    // The user moved into the note: the stock notes are wanted.
    void campoRaggiunto();

private:
    QPlainTextEdit *memo_note;
    QToolButton *SpeedButton4, *SpeedButton5;
};
