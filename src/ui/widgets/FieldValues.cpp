/*
 * Reads, writes and empties a field by testing its widget type in turn, so every kind goes through
 * the same text form. Check boxes read and write as "S"/"N", and combo boxes by the text of their
 * items. Other widgets read as empty and ignore writes.
 */
#include "FieldValues.h"

#include "Dataset.h"
#include "DateText.h"
#include "MaskedDateEdit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

QString fieldText(const QWidget *field)
{
    if (auto *d = qobject_cast<const MaskedDateEdit *>(field))
        return d->text();
    if (auto *e = qobject_cast<const QLineEdit *>(field))
        return e->text();
    if (auto *p = qobject_cast<const QPlainTextEdit *>(field))
        return p->toPlainText();
    if (auto *c = qobject_cast<const QComboBox *>(field))
        return c->currentIndex() < 0 && !c->isEditable() ? QString() : c->currentText();
    if (auto *l = qobject_cast<const QLabel *>(field))
        return l->text();
    if (auto *b = qobject_cast<const QCheckBox *>(field))
        return b->isChecked() ? QStringLiteral("S") : QStringLiteral("N");
    return QString();
}

void setFieldText(QWidget *field, const QString &text)
{
    if (auto *d = qobject_cast<MaskedDateEdit *>(field)) {
        d->setText(text);
    } else if (auto *e = qobject_cast<QLineEdit *>(field)) {
        e->setText(text);
    } else if (auto *p = qobject_cast<QPlainTextEdit *>(field)) {
        p->setPlainText(text);
    } else if (auto *c = qobject_cast<QComboBox *>(field)) {
        // findText needs an item's whole text. With no match, an editable combo shows the text as
        // given and a fixed one is left with nothing chosen: for example, "XYZ" that is not among
        // the items gives index -1.
        const int i = c->findText(text);
        if (i >= 0)
            c->setCurrentIndex(i);
        else if (c->isEditable())
            c->setEditText(text);
        else
            c->setCurrentIndex(-1);
    } else if (auto *l = qobject_cast<QLabel *>(field)) {
        l->setText(text);
    } else if (auto *b = qobject_cast<QCheckBox *>(field)) {
        b->setChecked(text == QLatin1String("S"));
    }
}

void setFieldValue(QWidget *field, const QVariant &value)
{
    // A null value returns without touching the field, so the field keeps what it showed before.
    if (value.isNull())
        return;
    setFieldText(field, Dataset::displayText(value));
}

void clearField(QWidget *field)
{
    if (auto *d = qobject_cast<MaskedDateEdit *>(field))
        d->clear();
    else if (auto *c = qobject_cast<QComboBox *>(field)) {
        c->setCurrentIndex(-1);
        if (c->isEditable())
            c->setEditText(QString());
    } else if (auto *b = qobject_cast<QCheckBox *>(field))
        b->setChecked(false);
    else
        setFieldText(field, QString());
}

bool fieldIsEmpty(const QWidget *field)
{
    if (auto *d = qobject_cast<const MaskedDateEdit *>(field))
        return isEmptyDate(d->text());
    return fieldText(field).isEmpty();
}

QString maiuscola_iniziale(const QString &text)
{
    if (text.isEmpty())
        return text;
    // Only the first character changes: "roma" becomes "Roma".
    return text.left(1).toUpper() + text.mid(1);
}
