#pragma once
// The id of a record a page refers to without showing it (the picked
// course, subject, agency, tutor…), held as a value. The record pattern
// loads it from the list's row, empties it with "Pulisci", writes it into
// its column and counts its change as an edit, like a field's. A label
// whose name others look for may show it: the label only repeats the value.

#include <QString>
#include <QVariant>
#include <optional>

class QLabel;

class HeldId {
public:
    HeldId() = default;
    HeldId(const HeldId &) = delete;
    HeldId &operator=(const HeldId &) = delete;

    // A null value, or one whose text is empty, empties it.
    void set(const QVariant &value);
    void clear();

    bool isEmpty() const { return !m_id.has_value(); }
    // 0 when empty.
    qint64 id() const { return m_id.value_or(0); }
    // The id for a statement: null when empty.
    QVariant value() const;
    // The id as text; empty when empty.
    QString text() const;

    // The label that repeats the value from now on.
    void showIn(QLabel *label);

private:
    void show() const;

    std::optional<qint64> m_id;
    QLabel *m_label = nullptr;
};
