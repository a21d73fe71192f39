#pragma once
// "Corsi" of automatic planning: the active courses, each checked to be
// planned, each with the room its lessons take ("— abituale —": the room
// its saved days used most). The checks and the rooms chosen stay when the
// list is read again.

#include <QHash>
#include <QList>
#include <QSet>
#include <QTableWidget>

class QComboBox;

class CourseChoiceTable : public QTableWidget {
    Q_OBJECT
public:
    explicit CourseChoiceTable(QWidget *parent = nullptr);

    // The active courses and the rooms read again (throws fb::Error).
    void load();
    // Only that course checked (none: nothing checked).
    void checkOnly(const QList<qint64> &courseIds);

    QList<qint64> checkedCourses() const; // in the list's order
    // Course id -> room id, for the courses checked with a room chosen.
    QHash<qint64, qint64> fixedRooms() const;
    int courseCount() const { return rowCount(); }

signals:
    // A course was checked or unchecked.
    void checksChanged();

private:
    struct Room {
        qint64 id;
        QString shown;
    };
    QComboBox *roomBox(qint64 courseId);
    qint64 courseAt(int row) const;

    QList<Room> m_rooms;
    QSet<qint64> m_checked;
    QHash<qint64, qint64> m_chosenRooms; // course -> room, kept across readings
};
