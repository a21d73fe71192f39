// The trainers' calendar files: events merged
// from contiguous hours, texts escaped and lines folded, and the files as
// an independent reader (python icalendar) sees them.

#include "CalendarEvents.h"
#include "CalendarExport.h"
#include "CalendarFile.h"
#include "DataFixture.h"
#include "DocumentReader.h"
#include "ICalendarText.h"
#include "PlanningRows.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

using namespace timetable;

namespace {

// Each case pairs an input with its escaped form. Commas, semicolons and backslashes each get a
// backslash in front. A line break becomes the two characters backslash and n, whether it is LF or
// CRLF, so "riga 1\r\nriga 2" gives one \n and no stray \r. Accented letters pass through as they
// are.
TEST(ICalendarTextTest, EscapesTextValues)
{
    const struct {
        const char *text, *escaped;
    } cases[] = {
        {"Aula 1", "Aula 1"},
        {"a,b;c", "a\\,b\\;c"},
        {"C:\\dati", "C:\\\\dati"},
        {"riga 1\nriga 2", "riga 1\\nriga 2"},
        {"riga 1\r\nriga 2", "riga 1\\nriga 2"},
        {"Unità; più, così", "Unità\\; più\\, così"},
    };
    // Both sides are decoded as UTF-8 so the accented case reaches escapeText as real letters. The
    // raw input is streamed on failure to name the case.
    for (const auto &c : cases)
        EXPECT_EQ(escapeText(QString::fromUtf8(c.text)), QString::fromUtf8(c.escaped)) << c.text;
}

// Each line is folded, then unfolded the way a reader does it. The test checks the 75-octet limit,
// the leading space on every continuation, that no character is split across lines, and that
// unfolding gives back the input exactly.
TEST(ICalendarTextTest, FoldsAt75OctetsWithoutCuttingACharacter)
{
    // Two-octet letters at every offset against the limit.
    for (const QString &line : {QStringLiteral("DESCRIPTION:") + QString(100, QChar(0xE0)),
                                QStringLiteral("DESCRIPTION:x") + QString(100, QChar(0xE0)),
                                QStringLiteral("SUMMARY:") + QString(200, QLatin1Char('a')),
                                QStringLiteral("SUMMARY:€") + QString(60, QChar(0x20AC)), QStringLiteral("UID:1")}) {
        // The result is UTF-8 bytes that always end in CRLF, even when no fold is needed, as the
        // short "UID:1" line shows.
        const QByteArray folded = foldLine(line);
        ASSERT_TRUE(folded.endsWith("\r\n"));
        // Dropping the final CRLF and splitting on LF gives the physical lines; every one but the
        // last still ends with the CR of its own break.
        const QList<QByteArray> physical = folded.chopped(2).split('\n');
        QByteArray unfolded;
        for (qsizetype i = 0; i < physical.size(); ++i) {
            QByteArray part = physical[i];
            // Only lines before the last are checked for a CR, because the last one's CR went with
            // the chopped CRLF.
            if (i + 1 < physical.size()) {
                ASSERT_TRUE(part.endsWith('\r'));
                part.chop(1);
            }
            // The limit is checked before the continuation space is removed, so that space counts
            // toward the 75 octets.
            EXPECT_LE(part.size(), 75) << line.toStdString();
            // A continuation starts with exactly one space, which unfolding removes; the first
            // physical line has none.
            if (i > 0) {
                ASSERT_TRUE(part.startsWith(' '));
                part.remove(0, 1);
            }
            // A fold inside a multi-octet sequence would leave half a character on each side and
            // decode to a replacement character. With "DESCRIPTION:" (12 octets) and two-octet
            // letters, 12 + 2×31 = 74, so the next letter must go to a new line. With
            // "DESCRIPTION:x" (13 octets), 13 + 2×31 = 75 fills the line exactly. The three-octet
            // euro signs test a third alignment.
            EXPECT_FALSE(QString::fromUtf8(part).contains(QChar::ReplacementCharacter)) << line.toStdString();
            unfolded += part;
        }
        // Folding may only add breaks: the rejoined bytes must decode to the original line.
        EXPECT_EQ(QString::fromUtf8(unfolded), line);
    }
}

// Builds one hour for trainer 9 with defaults of room 1, Teacher, 3 May 2027 and course 1. Room
// text, course code and subject are derived from the numbers, so slot 2 of course 1 reads "C1" and
// "Materia 2" in a summary.
LessonHour hour(int slot, const char *start, const char *end, qint64 room = 1, PersonRole role = PersonRole::Teacher,
                QDate date = QDate(2027, 5, 3), qint64 course = 1)
{
    LessonHour h;
    h.trainerId = 9;
    h.role = role;
    h.date = date;
    h.courseId = course;
    h.slot = slot;
    // Times are parsed with "HH:mm", so each case passes them in exactly that form.
    h.time = {QTime::fromString(start, "HH:mm"), QTime::fromString(end, "HH:mm")};
    h.roomId = room;
    h.room = QStringLiteral("Aula %1").arg(room);
    h.courseCode = QStringLiteral("C%1").arg(course);
    h.subject = QStringLiteral("Materia %1").arg(slot);
    return h;
}

// Hours merge only on the same day, course, room and role, and only when the next slot number
// follows and its start equals the previous end. The "three in a row" case passes slots 3, 1, 2
// and still gets one event from 08:00 to 11:00, so input order does not matter. The "another day"
// case shows that events come out in date order.
TEST(CalendarEventsTest, MergesOnlyHoursThatFollowOneAnotherInTheSameCourseRoomAndRole)
{
    const struct {
        const char *name;
        std::vector<LessonHour> hours;
        QStringList spans; // "HH:mm-HH:mm" of each event
    } cases[] = {
        {"three in a row",
         {hour(3, "10:00", "11:00"), hour(1, "08:00", "09:00"), hour(2, "09:00", "10:00")},
         {"08:00-11:00"}},
        {"another room", {hour(1, "08:00", "09:00"), hour(2, "09:00", "10:00", 2)}, {"08:00-09:00", "09:00-10:00"}},
        {"a break between", {hour(1, "08:00", "09:00"), hour(2, "09:15", "10:15")}, {"08:00-09:00", "09:15-10:15"}},
        {"a slot skipped", {hour(1, "08:00", "09:00"), hour(3, "09:00", "10:00")}, {"08:00-09:00", "09:00-10:00"}},
        {"another role",
         {hour(1, "08:00", "09:00"), hour(2, "09:00", "10:00", 1, PersonRole::Tutor)},
         {"08:00-09:00", "09:00-10:00"}},
        {"another course",
         {hour(1, "08:00", "09:00"), hour(2, "09:00", "10:00", 1, PersonRole::Teacher, QDate(2027, 5, 3), 2)},
         {"08:00-09:00", "09:00-10:00"}},
        {"another day",
         {hour(2, "09:00", "10:00", 1, PersonRole::Teacher, QDate(2027, 5, 4)), hour(1, "08:00", "09:00")},
         {"08:00-09:00", "09:00-10:00"}},
    };
    // Spans are compared in the order calendarEvents returns them, so the expected lists also
    // check that ordering.
    for (const auto &c : cases) {
        QStringList spans;
        for (const CalendarEvent &event : calendarEvents(c.hours))
            spans << event.start.toString("HH:mm") + "-" + event.end.toString("HH:mm");
        EXPECT_EQ(spans, c.spans) << c.name;
    }

    // A merged event's summary is the course code, then the subjects of its hours in slot order,
    // joined by " / ".
    const std::vector<CalendarEvent> merged =
        calendarEvents({hour(1, "08:00", "09:00"), hour(2, "09:00", "10:00"), hour(3, "10:00", "11:00")});
    ASSERT_EQ(merged.size(), 1u);
    EXPECT_EQ(merged[0].summary, "C1 - Materia 1 / Materia 2 / Materia 3");
    // The tutor role adds " (Tutor)" to the summary. It also yields a different uid than the same
    // hour taught as Teacher, so one trainer's two roles stay separate events.
    const std::vector<CalendarEvent> tutor = calendarEvents({hour(4, "11:00", "12:00", 1, PersonRole::Tutor)});
    EXPECT_EQ(tutor[0].summary, "C1 - Materia 4 (Tutor)");
    EXPECT_NE(tutor[0].uid, calendarEvents({hour(4, "11:00", "12:00")})[0].uid);
}

// Names are surname_name_id.ics. Spaces, slashes and control characters each become one
// underscore, while dots, apostrophes and accented letters stay. So "../../etc" gives ".._.._etc",
// and "a\tb\x01" gives "a_b_" before the "_3" suffix.
TEST(CalendarExportTest, FileNamesHoldNoPathNorControlCharacter)
{
    EXPECT_EQ(calendarFileName("Rossi", "Anna", 7), "Rossi_Anna_7.ics");
    EXPECT_EQ(calendarFileName("De Santis", "Maria Pia", 12), "De_Santis_Maria_Pia_12.ics");
    EXPECT_EQ(calendarFileName("../../etc", "a\tb\x01", 3), ".._.._etc_a_b__3.ics");
    EXPECT_EQ(calendarFileName("D'Agostino", "Nicolò", 4), "D'Agostino_Nicolò_4.ics");
}

// The files as python's icalendar reads them: for each event its times in
// UTC (through the zone of the TZID), the offset that the file's own
// VTIMEZONE gives to the start, and its texts.
const char *const kReader = R"(
import sys, json, icalendar, pytz
out = {}
for path in sys.argv[1:]:
    cal = icalendar.Calendar.from_ical(open(path, 'rb').read())
    zones = cal.walk('VTIMEZONE')
    own = zones[0].to_tz() if zones else None
    events = []
    for e in cal.walk('VEVENT'):
        start, end = e.decoded('DTSTART'), e.decoded('DTEND')
        events.append({
            'uid': str(e['UID']), 'summary': str(e['SUMMARY']), 'location': str(e.get('LOCATION', '')),
            'description': str(e['DESCRIPTION']), 'tzid': e['DTSTART'].params.get('TZID', ''),
            'start': start.astimezone(pytz.utc).strftime('%Y-%m-%d %H:%M'),
            'end': end.astimezone(pytz.utc).strftime('%Y-%m-%d %H:%M'),
            'ownOffset': own.localize(start.replace(tzinfo=None)).utcoffset().total_seconds() / 60 if own else None,
            'stamp': e.decoded('DTSTAMP').strftime('%Y-%m-%d %H:%M:%S %Z'),
        })
    out[path] = {'name': str(cal.get('X-WR-CALNAME')), 'prodid': str(cal['PRODID']),
                 'method': str(cal['METHOD']), 'zones': [str(z['TZID']) for z in zones], 'events': events}
print(json.dumps(out))
)";

// A non-empty unavailable makes a test skip its reader checks, while error is a failure. byPath
// maps each given file path to the object kReader printed for it.
struct ReadCalendars {
    QString unavailable, error;
    QJsonObject byPath;
};

ReadCalendars readCalendars(const QStringList &paths)
{
    // The script gets the paths as its arguments. If it prints no valid JSON, object() is empty
    // and later lookups find nothing.
    const PythonDocxRun ran = runPythonWith("icalendar", "python3-icalendar", QString::fromUtf8(kReader), paths);
    return {ran.unavailable, ran.error, QJsonDocument::fromJson(ran.output).object()};
}

// Builds one active course C1 with one subject, unit 3 and a 40-hour distribution for teacher
// Rossi. It adds tutor Bianchi, co-teacher Verdi, teacher Neri with no lessons, and room A1.
// Course and room texts hold commas, semicolons and a backslash to exercise escaping. Four saved
// days then straddle both clock changes of 2027.
class CalendarFilesTest : public DataFixture {
protected:
    CalendarFilesTest()
    {
        dm = module.get();
        using namespace planning_rows;
        course = insert(*dm, "INSERT INTO f12corsi (sigla_cso, attivo, descr) VALUES ('C1', 'S', ?)",
                        {QStringLiteral("Cucina, pasticceria; arte \\ gusto")});
        const qint64 subject = insert(*dm, "INSERT INTO f04materie (sigla_mat, descr_mat) VALUES ('MAT', ?)",
                                      {QStringLiteral("Qualità e sicurezza")});
        // Unit number 3 is what the description later shows as "Unità didattica: 3 - Unità 3".
        const qint64 unit = planning_rows::unita(modulo(course, subject, "M1", 40, 1, {}, {}), 3, 40);
        rossi = docente("Rossi");
        bianchi = formatore("Bianchi", "Tutor");
        verdi = formatore("Verdi", "Co-Docente");
        neri = docente("Neri");
        rud = ripartizione(unit, rossi, 40);
        aula = insert(*dm, "INSERT INTO f02strutture (sigla_lab, descr_lab_a) VALUES ('A1', ?)",
                      {QStringLiteral("Laboratorio, piano terra")});
        mat = subject;
        // Saturday before summer time, Monday after; Saturday before winter
        // time, Monday after.
        day(QDate(2027, 3, 27),
            {{1, "09:00/10:00", bianchi, 0}, {2, "10:00-11:00", bianchi, 0}, {3, "11:00/12:00", 0, 0}});
        // "boh" cannot be read as an hour, so the export leaves it out and reports it in skipped.
        day(QDate(2027, 3, 29), {{1, "08:00/09:00", 0, 0}, {2, "boh", 0, 0}});
        day(QDate(2027, 10, 30), {{1, "8.00 - 9.00", 0, 0}});
        // The only lesson with a co-teacher, which is why Verdi gets a file with a single event.
        day(QDate(2027, 11, 1), {{1, "08:00/09:00", 0, verdi}});
    }
    ~CalendarFilesTest() override { dm = nullptr; }

    struct Lesson {
        int slot;
        const char *ora;
        qint64 tutor, coTeacher; // 0: none
    };
    // Writes one f20orario row for the date. For each lesson it fills the eight h<slot>_ columns
    // with the distribution, subject, teacher Rossi, room, tutor and co-teacher. Slot 3 always
    // gets a NULL room, and a zero tutor or co-teacher is stored as NULL. The giorno column is
    // 'sabato' whatever the date.
    void day(QDate date, const QList<Lesson> &lessons)
    {
        QString columns = "data, giorno, id_cor", marks = "?, 'sabato', ?";
        QVariantList values{date, course};
        for (const Lesson &l : lessons) {
            // The prefix makes slot 2 add "h2_ora", "h2_id_rud" and so on to the column list.
            const QString h = QStringLiteral(", h%1_").arg(l.slot);
            for (const char *suffix : {"ora", "id_rud", "de_rud", "id_mat", "id_doc", "id_str", "id_tut", "id_codoc"})
                columns += h + suffix;
            // Eight markers per lesson: seven bound values plus the literal '3' for de_rud. Their
            // order must match the suffix list above, or values land in the wrong columns.
            marks += ", ?, ?, '3', ?, ?, ?, ?, ?";
            values << QString::fromUtf8(l.ora) << rud << mat << rossi
                   << (l.slot == 3 ? QVariant() : QVariant(aula)) << (l.tutor ? QVariant(l.tutor) : QVariant())
                   << (l.coTeacher ? QVariant(l.coTeacher) : QVariant());
        }
        planning_rows::insert(*dm, "INSERT INTO f20orario (" + columns + ") VALUES (" + marks + ")", values);
    }

    // With no dates: from "today" to the end of the active courses.
    CalendarOutcome exportAll(const QString &folder,
                              const QDateTime &stamp = QDateTime(QDate(2027, 1, 10), QTime(9, 30), Qt::UTC),
                              const QDate &today = QDate(2027, 1, 1))
    {
        // The fields are folder, start date, end date, trainer, stamp and today, as the other
        // calls show. Both dates and the trainer are left empty here.
        return exportCalendars(*module, {folder, {}, {}, {}, stamp, today});
    }

    // Every test writes into the "cal" subfolder of the fixture's directory.
    QString path(const QString &name) const { return QDir(dir.filePath("cal")).filePath(name); }

    qint64 course = 0, rossi = 0, bianchi = 0, verdi = 0, neri = 0, rud = 0, aula = 0, mat = 0;
};

// Gives one string per event, in file order; numbers such as ownOffset come back as text like
// "60".
QStringList field(const QJsonObject &calendar, const char *name)
{
    QStringList values;
    for (const QJsonValue &event : calendar.value("events").toArray())
        values << event.toObject().value(name).toVariant().toString();
    return values;
}

TEST_F(CalendarFilesTest, EachTrainerGetsTheLessonsTheyAttendInRomeTimeAcrossTheClockChanges)
{
    const CalendarOutcome outcome = exportAll(dir.filePath("cal"));
    ASSERT_TRUE(outcome.error.isEmpty()) << outcome.error.toStdString();
    const QString rossiFile = path(QStringLiteral("Rossi_Anna_%1.ics").arg(rossi));
    const QString bianchiFile = path(QStringLiteral("Bianchi_Anna_%1.ics").arg(bianchi));
    const QString verdiFile = path(QStringLiteral("Verdi_Anna_%1.ics").arg(verdi));
    // Exactly three files: Rossi teaches every lesson, Bianchi tutors, Verdi co-teaches.
    EXPECT_EQ(QSet<QString>(outcome.files.begin(), outcome.files.end()),
              (QSet<QString>{rossiFile, bianchiFile, verdiFile}));
    // Neri has no lesson and no file yet: none is made.
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("Neri_Anna_%1.ics").arg(neri))));
    // With no dates, the period starts at the given today and ends at the last saved day of an
    // active course.
    EXPECT_EQ(outcome.dal, QDate(2027, 1, 1));
    EXPECT_EQ(outcome.al, QDate(2027, 11, 1)); // the last saved day of the active course
    // Only the "boh" hour is skipped; its message names the date as dd/MM/yyyy and the quoted
    // text.
    ASSERT_EQ(outcome.skipped.size(), 1);
    EXPECT_TRUE(outcome.skipped[0].contains("29/03/2027") && outcome.skipped[0].contains("\"boh\""))
        << outcome.skipped[0].toStdString();

    // When python or icalendar is missing, the export-side checks above still ran and the rest is
    // skipped.
    const ReadCalendars read = readCalendars({rossiFile, bianchiFile, verdiFile});
    if (!read.unavailable.isEmpty())
        GTEST_SKIP() << read.unavailable.toStdString();
    ASSERT_TRUE(read.error.isEmpty()) << read.error.toStdString();

    const QJsonObject r = read.byPath.value(rossiFile).toObject();
    EXPECT_EQ(r.value("name").toString(), "Rossi Anna");
    EXPECT_EQ(r.value("prodid").toString(), "-//Quadrivo//Orario//IT");
    EXPECT_EQ(r.value("method").toString(), "PUBLISH");
    EXPECT_EQ(r.value("zones").toArray(), QJsonArray{"Europe/Rome"});
    // UTC+1 in winter, UTC+2 in summer: by the zone's name and by the
    // file's own VTIMEZONE alike.
    EXPECT_EQ(field(r, "start"), (QStringList{"2027-03-27 08:00", "2027-03-27 10:00", "2027-03-29 06:00",
                                              "2027-10-30 06:00", "2027-11-01 07:00"}));
    EXPECT_EQ(field(r, "end"), (QStringList{"2027-03-27 10:00", "2027-03-27 11:00", "2027-03-29 07:00",
                                            "2027-10-30 07:00", "2027-11-01 08:00"}));
    // These are the offsets in minutes that the file's own VTIMEZONE gives each start: 60 in
    // winter, 120 in summer. They must agree with what the zone's name gives.
    EXPECT_EQ(field(r, "ownOffset"), (QStringList{"60", "60", "120", "120", "60"}));
    EXPECT_EQ(field(r, "tzid"), (QStringList(5, "Europe/Rome")));
    // DTSTAMP is the stamp passed to the export, in UTC.
    EXPECT_EQ(field(r, "stamp").first(), "2027-01-10 09:30:00 UTC");
    EXPECT_EQ(field(r, "summary").first(), "C1 - Qualità e sicurezza");
    EXPECT_EQ(field(r, "location").first(), "A1 - Laboratorio, piano terra");
    // The course text with its comma, semicolon and backslash reads back unchanged, so escaping is
    // undone exactly by an independent reader.
    EXPECT_EQ(field(r, "description").first(), "Corso: C1 - Cucina, pasticceria; arte \\ gusto\n"
                                               "Materia: Qualità e sicurezza\n"
                                               "Unità didattica: 3 - Unità 3\n"
                                               "Struttura/Aula: A1 - Laboratorio, piano terra\n"
                                               "Ruolo: Docente");

    // Bianchi tutors only slots 1 and 2 of 27 March: one merged event from 08:00 to 10:00 UTC,
    // marked as tutor.
    const QJsonObject b = read.byPath.value(bianchiFile).toObject();
    EXPECT_EQ(field(b, "start"), QStringList{"2027-03-27 08:00"});
    EXPECT_EQ(field(b, "end"), QStringList{"2027-03-27 10:00"});
    EXPECT_EQ(field(b, "summary"), QStringList{"C1 - Qualità e sicurezza (Tutor)"});
    const QJsonObject v = read.byPath.value(verdiFile).toObject();
    EXPECT_EQ(field(v, "start"), QStringList{"2027-11-01 07:00"});
    EXPECT_TRUE(field(v, "description").first().endsWith("Ruolo: Co-docente"));

    // Checks the raw bytes: every LF has its CR, and no physical line passes 75 octets.
    QFile raw(rossiFile);
    ASSERT_TRUE(raw.open(QIODevice::ReadOnly));
    const QByteArray bytes = raw.readAll();
    EXPECT_EQ(bytes.count("\r\n"), bytes.count('\n'));
    for (const QByteArray &line : bytes.split('\n'))
        EXPECT_LE(line.size(), 76) << line.toStdString(); // 75 and the CR
}

// The stored room text ends mid-word, as a 100-character field would leave it. The export drops
// the partial word and adds an ellipsis, in both the location and the description.
TEST_F(CalendarFilesTest, ARoomDescriptionCutByItsFieldEndsAtAWord)
{
    // As the field keeps a longer text: its first 100 characters.
    const QString stored = QStringLiteral("Laboratorio di cucina e pasticceria al piano terra con forni a convezione "
                                          "e abbattitori di temperatura")
                               .left(100);
    ASSERT_EQ(stored.right(3), "atu"); // mid-word
    dm->query.run("UPDATE f02strutture SET descr_lab_a=? WHERE id=?", {stored, aula});
    dm->query.close();
    const CalendarOutcome outcome = exportAll(dir.filePath("cal"));
    ASSERT_TRUE(outcome.error.isEmpty()) << outcome.error.toStdString();
    QFile file(path(QStringLiteral("Rossi_Anna_%1.ics").arg(rossi)));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Removing each CRLF followed by a space undoes folding, so the text can be searched whole.
    const QString unfolded = QString::fromUtf8(file.readAll().replace("\r\n ", ""));
    const QString shown = "A1 - Laboratorio di cucina e pasticceria al piano terra con forni a convezione e "
                          "abbattitori di…";
    EXPECT_TRUE(unfolded.contains("\r\nLOCATION:" + shown + "\r\n")) << unfolded.toStdString();
    // In the description the shown room is followed by an escaped line break, since the role line
    // comes after it.
    EXPECT_TRUE(unfolded.contains("Struttura/Aula: " + shown + "\\n")) << unfolded.toStdString();
}

TEST_F(CalendarFilesTest, ALessonKeepsItsUidAcrossExportsAndARemovedOneLeavesTheFile)
{
    const QString rossiFile = path(QStringLiteral("Rossi_Anna_%1.ics").arg(rossi));
    ASSERT_TRUE(exportAll(dir.filePath("cal")).error.isEmpty());
    const ReadCalendars first = readCalendars({rossiFile});
    if (!first.unavailable.isEmpty())
        GTEST_SKIP() << first.unavailable.toStdString();

    // The day of 30 October is deleted, another is edited (its room text
    // and its tutor change), and a new one comes before them all.
    module->query.run("DELETE FROM f20orario WHERE data = ?", {QDate(2027, 10, 30)});
    module->query.run("UPDATE f20orario SET h1_de_str = 'X', h1_id_tut = NULL WHERE data = ?", {QDate(2027, 3, 27)});
    module->query.close();
    day(QDate(2027, 3, 1), {{1, "08:00/09:00", 0, 0}});
    // The second export uses a later stamp, so only the lessons themselves decide which uids stay
    // the same.
    ASSERT_TRUE(exportAll(dir.filePath("cal"), QDateTime(QDate(2027, 2, 1), QTime(8, 0), Qt::UTC)).error.isEmpty());
    const ReadCalendars second = readCalendars({rossiFile});
    ASSERT_TRUE(second.error.isEmpty() && first.error.isEmpty()) << second.error.toStdString();

    QStringList before = field(first.byPath.value(rossiFile).toObject(), "uid");
    const QStringList after = field(second.byPath.value(rossiFile).toObject(), "uid");
    ASSERT_EQ(before.size(), 5);
    // The lesson of 30 October is fourth by start, after the two events of 27 March and the one of
    // 29 March.
    before.removeAt(3); // the lesson of 30 October
    // The new 1 March lesson comes first. The rest keep their uids in order, including the day
    // whose room text and tutor changed.
    EXPECT_EQ(after.mid(1), before);
    // No uid repeats within the rewritten file.
    EXPECT_EQ(QSet<QString>(after.begin(), after.end()).size(), after.size());
    // Only the three trainers' files remain, so the write leaves nothing temporary in the folder.
    EXPECT_EQ(QDir(dir.filePath("cal")).entryList(QDir::Files).size(), 3); // no temporary file left
}

TEST_F(CalendarFilesTest, AnUnknownTrainerOrAFolderThatCannotBeMadeWritesNothing)
{
    // An unknown trainer id fails before anything is made; not even the folder is created.
    const CalendarOutcome unknown = exportCalendars(*module, {dir.filePath("cal"), {}, {}, 9999, {}});
    EXPECT_EQ(unknown.error, "Formatore non trovato: 9999");
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("cal")));

    QFile blocker(dir.filePath("file"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // A path under a regular file cannot become a folder, so the export fails and lists no file.
    const CalendarOutcome blocked = exportCalendars(*module, {dir.filePath("file/cal"), {}, {}, {}, {}});
    EXPECT_TRUE(blocked.error.startsWith("Impossibile creare la cartella")) << blocked.error.toStdString();
    EXPECT_TRUE(blocked.files.isEmpty());

    // The period 28 March to 31 October for Rossi alone gives one file. It holds the readable 29
    // March hour and 30 October; the "boh" hour is skipped.
    const CalendarOutcome one =
        exportCalendars(*module, {dir.filePath("cal"), QDate(2027, 3, 28), QDate(2027, 10, 31), rossi, {}});
    ASSERT_TRUE(one.error.isEmpty());
    EXPECT_EQ(one.files, QStringList{path(QStringLiteral("Rossi_Anna_%1.ics").arg(rossi))});
    QFile written(one.files.first());
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll().count("BEGIN:VEVENT"), 2); // 29 March and 30 October
}

TEST_F(CalendarFilesTest, ANarrowerExportKeepsWhatEachFileHoldsOutsideItsPeriod)
{
    const QString rossiFile = path(QStringLiteral("Rossi_Anna_%1.ics").arg(rossi));
    const QString bianchiFile = path(QStringLiteral("Bianchi_Anna_%1.ics").arg(bianchi));
    const QString verdiFile = path(QStringLiteral("Verdi_Anna_%1.ics").arg(verdi));
    ASSERT_TRUE(exportAll(dir.filePath("cal")).error.isEmpty());
    const ReadCalendars first = readCalendars({rossiFile});
    if (!first.unavailable.isEmpty())
        GTEST_SKIP() << first.unavailable.toStdString();
    ASSERT_TRUE(first.error.isEmpty()) << first.error.toStdString();
    QFile bianchiBefore(bianchiFile);
    ASSERT_TRUE(bianchiBefore.open(QIODevice::ReadOnly));
    const QByteArray bianchiText = bianchiBefore.readAll();

    // Saturday 27 March is deleted and Monday 29 March changes room; only
    // the week of the 29th is exported.
    module->query.run("DELETE FROM f20orario WHERE data = ?", {QDate(2027, 3, 27)});
    module->query.run("UPDATE f20orario SET h1_id_str = NULL, h1_de_str = 'Palestra' WHERE data = ?",
                      {QDate(2027, 3, 29)});
    module->query.close();
    const QDateTime later(QDate(2027, 3, 28), QTime(18, 0), Qt::UTC);
    const CalendarOutcome week =
        exportCalendars(*module, {dir.filePath("cal"), QDate(2027, 3, 29), QDate(2027, 4, 4), {}, later, {}});
    ASSERT_TRUE(week.error.isEmpty()) << week.error.toStdString();
    // Only Rossi has a lesson in that week, so only his file is rewritten. The others are reported
    // unchanged and stay byte for byte as they were.
    EXPECT_EQ(week.files, QStringList{rossiFile});
    // Nothing of theirs in that week: their files stay as they were.
    EXPECT_EQ(QSet<QString>(week.unchanged.begin(), week.unchanged.end()), (QSet<QString>{bianchiFile, verdiFile}));
    ASSERT_TRUE(bianchiBefore.seek(0));
    EXPECT_EQ(bianchiBefore.readAll(), bianchiText);

    const ReadCalendars second = readCalendars({rossiFile});
    ASSERT_TRUE(second.error.isEmpty()) << second.error.toStdString();
    const QJsonObject before = first.byPath.value(rossiFile).toObject();
    const QJsonObject after = second.byPath.value(rossiFile).toObject();
    // The lessons of 27 March, outside the week, are still there as they
    // were (stamp included); the one of the 29th is the new one.
    EXPECT_EQ(field(after, "uid"), field(before, "uid"));
    EXPECT_EQ(field(after, "start"), field(before, "start"));
    // Events 0, 1, 3 and 4 lie outside the week and keep everything, stamp included. Only event 2,
    // 29 March, is rebuilt.
    for (const char *kept : {"summary", "description", "location", "stamp"})
        for (int event : {0, 1, 3, 4})
            EXPECT_EQ(field(after, kept).at(event), field(before, kept).at(event)) << kept << " " << event;
    // With no room id, the location is the room text stored on the day.
    EXPECT_EQ(field(after, "location").at(2), "Palestra");
    EXPECT_EQ(field(after, "stamp").at(2), "2027-03-28 18:00:00 UTC");

    // By default from "today" (1 October): March stays as the file has it,
    // autumn is read again.
    const CalendarOutcome autumn = exportAll(dir.filePath("cal"), later, QDate(2027, 10, 1));
    ASSERT_TRUE(autumn.error.isEmpty()) << autumn.error.toStdString();
    EXPECT_EQ(autumn.dal, QDate(2027, 10, 1));
    const ReadCalendars third = readCalendars({rossiFile});
    EXPECT_EQ(field(third.byPath.value(rossiFile).toObject(), "uid"), field(after, "uid"));
}

TEST_F(CalendarFilesTest, AFileThisProgramDidNotWriteOrCannotReadStopsTheExportUntouched)
{
    const QString rossiFile = path(QStringLiteral("Rossi_Anna_%1.ics").arg(rossi));
    const QString bianchiFile = path(QStringLiteral("Bianchi_Anna_%1.ics").arg(bianchi));
    ASSERT_TRUE(exportAll(dir.filePath("cal")).error.isEmpty());
    QFile own(rossiFile);
    ASSERT_TRUE(own.open(QIODevice::ReadOnly));
    const QByteArray ours = own.readAll();
    own.close();
    QByteArray noStart = ours;
    // Removing the start line of the 29 March event leaves an event with no DTSTART.
    noStart.replace("DTSTART;TZID=Europe/Rome:20270329T080000\r\n", "");
    const struct {
        const char *name;
        QByteArray text;
    } cases[] = {
        {"another program's", QByteArray("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Altro//Agenda//IT\r\n"
                                         "BEGIN:VEVENT\r\nDTSTART:20270329T080000\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n")},
        {"cut short", ours.left(ours.size() / 2)},
        {"an event without its start", noStart},
        {"empty", QByteArray()},
        {"not a calendar", QByteArray("Appunti di Rossi\n")},
    };
    // Bianchi's file is removed before each case, so any write of it would show. Rossi's file is
    // replaced with the case text; the export must then name that file in native form, write
    // nothing, and leave those bytes as they were.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(bianchiFile);
        QFile file(rossiFile);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(c.text);
        file.close();
        const CalendarOutcome refused = exportAll(dir.filePath("cal"));
        EXPECT_TRUE(refused.error.contains(QDir::toNativeSeparators(rossiFile))
                    && refused.error.contains("non è un calendario scritto da Quadrivo"))
            << refused.error.toStdString();
        EXPECT_TRUE(refused.files.isEmpty());
        EXPECT_FALSE(QFileInfo::exists(bianchiFile)); // nothing else written either
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), c.text);
    }
}

TEST(CalendarFileTest, AKeptEventGoesBackAsItWasAmongTheNewOnesByStart)
{
    const QDateTime stamp(QDate(2027, 1, 10), QTime(9, 30), Qt::UTC);
    CalendarEvent early{"a@quadrivo", QDate(2027, 3, 1), QTime(8, 0), QTime(9, 0), "C1", "Aula", "Riga 1\nRiga 2"};
    CalendarEvent late = early;
    late.uid = "c@quadrivo";
    late.date = QDate(2027, 3, 3);
    // a long text folded over several lines, with letters of two octets
    CalendarEvent middle = early;
    middle.uid = "b@quadrivo";
    middle.date = QDate(2027, 3, 2);
    middle.description = QString(120, QChar(0xE0)) + ", così; fine";
    const std::optional<std::vector<StoredEvent>> read =
        readOwnCalendar(calendarText("Rossi Anna", {middle}, stamp));
    ASSERT_TRUE(read && read->size() == 1);
    EXPECT_EQ(read->front().date, QDate(2027, 3, 2));
    EXPECT_EQ(read->front().start, QTime(8, 0));

    // Merging the kept event among the new early and late ones must give exactly the bytes of
    // writing all three fresh. The kept event goes back between them by start.
    const QByteArray merged = calendarText("Rossi Anna", {early, late}, stamp, *read);
    EXPECT_EQ(merged, calendarText("Rossi Anna", {early, middle, late}, stamp));
    // A stamp that differs alone does not make two calendars differ, while a missing event does.
    EXPECT_TRUE(sameCalendar(merged, calendarText("Rossi Anna", {early, middle, late}, stamp.addDays(1))));
    EXPECT_FALSE(sameCalendar(merged, calendarText("Rossi Anna", {early, late}, stamp)));
}

} // namespace
