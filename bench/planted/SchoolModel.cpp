/*
 * Draws a whole invented school from one random generator: subjects, trainers and rooms from fixed
 * name tables, the term's holidays, then each course in turn with its chain of modules, units and
 * distributions. inventSchool sets the term and the organisation's slot times first. It adds
 * subjects before trainers, because teachers pick subjects by index, and holidays before courses,
 * because a course's capacity counts working days. A load list with one entry per trainer collects
 * the hours each trainer is given, so trainersFor can prefer the least busy. Every draw comes from
 * the one rng in a fixed order, so the same generator state and shape give the same school.
 */
#include "SchoolModel.h"

#include <QTime>

#include <algorithm>
#include <cmath>

namespace planted {

namespace {

const char *const kSubjects[][2] = {
    {"ITA", "Italiano"},          {"MAT", "Matematica"},         {"ING", "Inglese"},
    {"INF", "Informatica"},       {"SIC", "Sicurezza sul lavoro"}, {"DIR", "Diritto"},
    {"ECO", "Economia"},          {"LAB", "Laboratorio"},        {"IGI", "Igiene"},
    {"COM", "Comunicazione"},     {"ORG", "Organizzazione aziendale"}, {"TEC", "Tecnologia"},
    {"DIS", "Disegno tecnico"},   {"ELE", "Elettrotecnica"},     {"MEC", "Meccanica"},
    {"CUC", "Cucina"},            {"SAL", "Sala e bar"},         {"CON", "Contabilità"},
    {"MKT", "Marketing"},         {"PSI", "Psicologia"},         {"ANA", "Anatomia"},
    {"CHI", "Chimica"},           {"FIS", "Fisica"},             {"STO", "Storia"},
    {"GEO", "Geografia"},         {"TED", "Tedesco"},            {"FRA", "Francese"},
    {"AUT", "Automazione"},       {"IMP", "Impianti"},           {"GRA", "Grafica"},
};

const char *const kSurnames[] = {
    "Rossi",   "Russo",    "Ferrari", "Esposito", "Bianchi",  "Romano",  "Colombo", "Ricci",
    "Marino",  "Greco",    "Bruno",   "Gallo",    "Conti",    "De Luca", "Mancini", "Costa",
    "Giordano", "Rizzo",   "Lombardi", "Moretti", "Barbieri", "Fontana", "Santoro", "Mariani",
    "Rinaldi", "Caruso",   "Ferrara", "Galli",    "Martini",  "Leone",   "Longo",   "Gentile",
    "Martinelli", "Vitale", "Lombardo", "Serra",  "Coppola",  "De Santis", "D'Angelo", "Marchetti",
};

const char *const kNames[] = {
    "Mario", "Anna", "Luca", "Giulia", "Marco", "Francesca", "Paolo", "Chiara", "Andrea", "Sara",
    "Giovanni", "Laura", "Stefano", "Elena", "Roberto", "Silvia", "Davide", "Marta", "Alessandro", "Paola",
};

const char *const kCourses[][2] = {
    {"OSS", "Operatore socio sanitario"},  {"ELE", "Operatore elettrico"},
    {"MEC", "Operatore meccanico"},        {"INF", "Tecnico informatico"},
    {"CUC", "Operatore della ristorazione"}, {"EST", "Operatore del benessere"},
    {"AMM", "Operatore amministrativo"},   {"LOG", "Operatore della logistica"},
    {"TUR", "Tecnico dei servizi turistici"}, {"GRA", "Operatore grafico"},
};

const Holiday kHolidays[] = {
    {1, 1, QStringLiteral("Capodanno")},      {6, 1, QStringLiteral("Epifania")},
    {25, 4, QStringLiteral("Liberazione")},   {1, 5, QStringLiteral("Festa del lavoro")},
    {2, 6, QStringLiteral("Festa della Repubblica")}, {15, 8, QStringLiteral("Ferragosto")},
    {1, 11, QStringLiteral("Ognissanti")},    {8, 12, QStringLiteral("Immacolata")},
    {25, 12, QStringLiteral("Natale")},       {26, 12, QStringLiteral("Santo Stefano")},
};

template <typename T, std::size_t N>
constexpr int countOf(const T (&)[N])
{
    return int(N);
}

// Draws from [0, n). A zero or negative n gives 0 without calling bounded.
int below(QRandomGenerator &rng, int n)
{
    return n <= 0 ? 0 : int(rng.bounded(n));
}

// generateDouble lies in [0, 1), so p = 0 is never true and p = 1 is always true.
bool chance(QRandomGenerator &rng, double p)
{
    return rng.generateDouble() < p;
}

QString timeText(const QTime &t)
{
    return t.toString(QStringLiteral("HH:mm"));
}

void addSubjects(School &school, int count, QRandomGenerator &rng)
{
    for (int i = 0; i < count; ++i) {
        // Codes cycle through the 30-entry table, and later rounds append a number. For example, i
        // = 31 takes entry 1 with round 1, giving code MAT2 and name Matematica 2.
        const auto &base = kSubjects[i % countOf(kSubjects)];
        const int round = i / countOf(kSubjects);
        Subject s;
        s.code = QString::fromLatin1(base[0]) + (round ? QString::number(round + 1) : QString());
        s.name = QString::fromUtf8(base[1]) + (round ? QStringLiteral(" %1").arg(round + 1) : QString());
        // About three subjects in ten get a daily maximum of 3 or 4; the rest keep 0.
        if (chance(rng, 0.3))
            s.dailyMax = 3 + below(rng, 2);
        school.subjects << s;
    }
}

Trainer person(int i, bool tutor)
{
    Trainer t;
    const int surnames = countOf(kSurnames);
    t.surname = QString::fromUtf8(kSurnames[i % surnames]);
    // Adding the surname round to i shifts the first name. For example, i = 40 reuses surname 0
    // but takes first name 1, so the pair does not repeat.
    t.name = QString::fromUtf8(kNames[(i / surnames + i) % countOf(kNames)]);
    t.shown = t.surname + QLatin1Char(' ') + t.name;
    t.tutor = tutor;
    return t;
}

void addTrainers(School &school, int teachers, int tutors, QRandomGenerator &rng)
{
    const int subjects = int(school.subjects.size());
    for (int i = 0; i < teachers; ++i) {
        Trainer t = person(i, false);
        // Teacher i teaches subject i mod the subject count, so with at least as many teachers as
        // subjects each subject has a teacher. inventSchool always adds at least one subject
        // first.
        t.subjects << i % subjects;
        // Four teachers in ten may take a second subject. A draw equal to the first subject is
        // dropped rather than drawn again.
        if (chance(rng, 0.4))
            if (const int other = below(rng, subjects); other != i % subjects)
                t.subjects << other;
        school.trainers << t;
    }
    // Tutors come after all teachers, take the next person indices and get no subjects.
    // inventSchool relies on this order when it shifts a course's tutor by the teacher count.
    for (int i = 0; i < tutors; ++i)
        school.trainers << person(teachers + i, true);
}

void addRooms(School &school, int count)
{
    for (int i = 0; i < count; ++i) {
        // Every fifth room is a lab. For example, i = 0 gives AULA01 on floor 0, and i = 4 gives
        // LAB05.
        const bool lab = i % 5 == 4;
        school.rooms << Room{QStringLiteral("%1%2").arg(lab ? QStringLiteral("LAB") : QStringLiteral("AULA"))
                                 .arg(i + 1, 2, 10, QLatin1Char('0')),
                             QStringLiteral("%1 %2, piano %3")
                                 .arg(lab ? QStringLiteral("Laboratorio") : QStringLiteral("Aula"))
                                 .arg(i + 1)
                                 .arg(i / 10)};
    }
}

// The fixed holidays, and a patron's day or two when fewer than two of
// them fall on a working day of the term.
void addHolidays(School &school, QRandomGenerator &rng)
{
    // Counts the fixed holidays that land on a term day other than Sunday. A term spanning a date
    // twice counts it twice.
    int inTerm = 0;
    for (const Holiday &h : kHolidays) {
        school.holidays << h;
        for (QDate d = school.termStart; d <= school.termEnd; d = d.addDays(1))
            if (d.day() == h.day && d.month() == h.month && d.dayOfWeek() != 7)
                ++inTerm;
    }
    const int days = int(school.termStart.daysTo(school.termEnd)) + 1;
    // Tries up to 100 random term days, and each day that is neither a Sunday nor a holiday adds a
    // patron's day. If no usable day turns up within the tries, fewer than two are added.
    for (int tries = 0; inTerm < 2 && tries < 100; ++tries) {
        const QDate d = school.termStart.addDays(below(rng, days));
        if (d.dayOfWeek() == 7 || school.isHoliday(d))
            continue;
        school.holidays << Holiday{d.day(), d.month(), QStringLiteral("Santo patrono")};
        ++inTerm;
    }
}

int workingDays(const School &school, const Course &c)
{
    int days = 0;
    // Counts course days that are not Sundays, holidays or the weekday off. weekdayOff 0 skips
    // nothing, because dayOfWeek runs from 1 to 7.
    for (QDate d = c.from; d <= c.to; d = d.addDays(1))
        if (school.isWorkingDay(d) && d.dayOfWeek() != c.weekdayOff)
            ++days;
    return days;
}

Course course(const School &school, int i, int tutors, QRandomGenerator &rng)
{
    Course c;
    const auto &kind = kCourses[i % countOf(kCourses)];
    // Editions count the rounds through the ten kinds. For example, i = 12 is kind 2 in edition 2,
    // giving code MEC-2.
    const int edition = i / countOf(kCourses) + 1;
    c.code = QStringLiteral("%1-%2").arg(QString::fromLatin1(kind[0])).arg(edition);
    c.description = QStringLiteral("%1, edizione %2").arg(QString::fromUtf8(kind[1])).arg(edition);
    c.shortDescription = QString::fromUtf8(kind[1]).left(40);
    const int days = int(school.termStart.daysTo(school.termEnd)) + 1;
    // Start and end each move inward by up to days / 20 days; a 100-day term moves each by 0 to 5.
    c.from = school.termStart.addDays(below(rng, days / 20 + 1));
    c.to = school.termEnd.addDays(-below(rng, days / 20 + 1));
    const QTime morning = QTime(8, 0).addSecs(1800 * below(rng, 3));
    const QTime afternoon = QTime(14, 0).addSecs(1800 * below(rng, 5));
    // Mornings start at 08:00, 08:30 or 09:00, and afternoons start between 14:00 and 16:00. An
    // afternoon start less than six hours after the morning start is moved to exactly six hours.
    // For example, 09:00 with 14:30 becomes 09:00 with 15:00, so the six morning slots never
    // overlap the afternoon ones.
    c.times = slotTimes(morning, morning.secsTo(afternoon) >= 6 * 3600 ? afternoon : morning.addSecs(6 * 3600));
    const int length = 6 + below(rng, 3);
    c.firstSlot = chance(rng, 0.7) ? 1 + below(rng, 2) : 4 + below(rng, 2);
    // Lengths run from 6 to 8 slots. The clamp keeps the last slot within kSlots; for example, a
    // first slot of 5 with length 8 stays 5 and ends at slot 12.
    c.firstSlot = std::min(c.firstSlot, kSlots - length + 1);
    c.lastSlot = c.firstSlot + length - 1;
    // Gives an index among tutors only, shared by two courses each, which inventSchool later
    // shifts to a trainer index. It is -1 one time in five, or always when there are no tutors.
    c.tutor = chance(rng, 0.8) && tutors > 0 ? (i / 2) % tutors : -1;
    const double off = rng.generateDouble();
    // The weekday off is Saturday with probability 0.6, a random Monday to Friday with 0.25, and
    // none with 0.15.
    c.weekdayOff = off < 0.6 ? 6 : off < 0.85 ? 1 + below(rng, 5) : 0;
    return c;
}

// The trainers for a unit of the subject: the least busy of those who
// teach it, a little at random; a subject nobody teaches is given to the
// least busy teachers.
QList<int> trainersFor(School &school, QList<int> &load, int subject, int count, QRandomGenerator &rng)
{
    QList<int> teachers;
    for (int t = 0; t < school.trainers.size(); ++t)
        if (!school.trainers.at(t).tutor && school.trainers.at(t).subjects.contains(subject))
            teachers << t;
    auto byLoad = [&](QList<int> &list) {
        std::stable_sort(list.begin(), list.end(), [&](int a, int b) { return load.at(a) < load.at(b); });
    };
    // When too few teachers cover the subject, the least loaded other teachers are enrolled in it
    // in school.trainers, so later calls treat them as its teachers.
    if (teachers.size() < count) {
        QList<int> everyone;
        for (int t = 0; t < school.trainers.size(); ++t)
            if (!school.trainers.at(t).tutor && !teachers.contains(t))
                everyone << t;
        byLoad(everyone);
        while (teachers.size() < count && !everyone.isEmpty()) {
            const int t = everyone.takeFirst();
            school.trainers[t].subjects << subject;
            teachers << t;
        }
    }
    byLoad(teachers);
    QList<int> chosen;
    while (chosen.size() < count && !teachers.isEmpty())
        chosen << teachers.takeAt(below(rng, int(std::min<qsizetype>(2, teachers.size()))));
    return chosen;
}

// Draws weights in [0.6, 1.4) and scales them to sum to 1, so no share exceeds another by more
// than about 2.3 times.
QList<double> weights(int count, QRandomGenerator &rng)
{
    QList<double> w;
    double sum = 0;
    for (int i = 0; i < count; ++i) {
        w << 0.6 + 0.8 * rng.generateDouble();
        sum += w.last();
    }
    for (double &x : w)
        x /= sum;
    return w;
}

// Modules of distinct subjects holding more hours than the course can teach.
void addChain(School &school, int courseIndex, QList<int> &load, QRandomGenerator &rng)
{
    Course &c = school.courses[courseIndex];
    const int capacity = workingDays(school, c) * (c.lastSlot - c.firstSlot + 1);
    // For example, 80 working days of 7 slots give a capacity of 560 and content of 728.
    const int content = int(capacity * 1.3);
    QList<int> subjects;
    for (int s = 0; s < school.subjects.size(); ++s)
        subjects << s;
    // Each of the 8 to 12 modules takes a distinct subject removed from the pool, with fewer
    // modules when there are fewer subjects.
    const int modules = std::min(int(subjects.size()), 8 + below(rng, 5));
    const QList<double> moduleShare = weights(modules, rng);
    for (int m = 0; m < modules; ++m) {
        Module module;
        module.course = courseIndex;
        module.subject = subjects.takeAt(below(rng, int(subjects.size())));
        module.code = QStringLiteral("%1.%2").arg(c.code).arg(m + 1);
        // A module in four starts in the second half of the term.
        const int termDays = int(school.termStart.daysTo(school.termEnd)) + 1;
        if (chance(rng, 0.25))
            module.startDay = termDays * (45 + below(rng, 16)) / 100;
        // Each module gets at least 8 hours, so rounding and the floors keep module hours from
        // summing exactly to content.
        const int moduleHours = std::max(8, int(std::lround(content * moduleShare.at(m))));
        const int units = 2 + below(rng, 3);
        const QList<double> unitShare = weights(units, rng);
        // Module and unit indices are taken before their entries are appended, so distributions
        // created in the loop point at the indices the entries will receive.
        const int moduleIndex = int(school.modules.size());
        for (int u = 0; u < units; ++u) {
            Unit unit;
            unit.module = moduleIndex;
            unit.number = u + 1;
            const double k = rng.generateDouble();
            // A unit has 1, 2 or 3 trainers with chances 0.75, 0.2 and 0.05. Each trainer gets
            // unitHours / count, at least 4; for example, 30 hours over 2 trainers gives 15 each.
            const int count = k < 0.75 ? 1 : k < 0.95 ? 2 : 3;
            const int unitHours = std::max(4, int(std::lround(moduleHours * unitShare.at(u))));
            const int unitIndex = int(school.units.size());
            for (const int trainer : trainersFor(school, load, module.subject, count, rng)) {
                const int target = std::max(4, unitHours / count);
                // Raising the load right away steers trainersFor toward other trainers for the
                // later units.
                load[trainer] += target;
                unit.distributions << int(school.distributions.size());
                school.distributions << Distribution{unitIndex, trainer, target};
            }
            module.units << unitIndex;
            school.units << unit;
        }
        c.modules << moduleIndex;
        school.modules << module;
    }
}

} // namespace

std::array<QString, kSlots> slotTimes(const QTime &morning, const QTime &afternoon)
{
    std::array<QString, kSlots> times;
    for (int n = 0; n < kSlots; ++n) {
        // Slots 1 to 6 run hourly from the morning start and slots 7 to 12 from the afternoon
        // start. For example, a morning start of 08:00 makes slot 1 08:00/09:00.
        const QTime start = n < 6 ? morning.addSecs(3600 * n) : afternoon.addSecs(3600 * (n - 6));
        times.at(std::size_t(n)) = timeText(start) + QLatin1Char('/') + timeText(start.addSecs(3600));
    }
    return times;
}

bool School::isHoliday(const QDate &date) const
{
    // Compares day and month only, so a holiday recurs in each year the term covers.
    return std::any_of(holidays.begin(), holidays.end(),
                       [&](const Holiday &h) { return h.day == date.day() && h.month == date.month(); });
}

bool School::isWorkingDay(const QDate &date) const
{
    return date.dayOfWeek() != 7 && !isHoliday(date);
}

const Module &School::moduleOf(int distribution) const
{
    return modules.at(units.at(distributions.at(distribution).unit).module);
}

School inventSchool(const PlantedShape &shape, QRandomGenerator &rng)
{
    School school;
    school.termStart = shape.termStart;
    // A termDays below 1 counts as 1, so the term always includes its start day.
    school.termEnd = shape.termStart.addDays(std::max(1, shape.termDays) - 1);
    school.organisationTimes = slotTimes(QTime(8, 0), QTime(14, 0));
    const int courses = std::max(1, shape.courses);
    // For example, 60 courses give the default of 32 subjects.
    addSubjects(school, shape.subjects > 0 ? shape.subjects : std::max(14, std::min(40, 12 + courses / 3)), rng);
    const int tutors = (courses + 1) / 2;
    // There is one tutor per two courses, rounded up, and 2.5 teachers per course by default. For
    // example, 60 courses give 30 tutors and 150 teachers.
    addTrainers(school, shape.trainers > 0 ? shape.trainers : (courses * 5 + 1) / 2, tutors, rng);
    // For example, 60 courses give the default of 48 rooms.
    addRooms(school, shape.rooms > 0 ? shape.rooms : std::max(2, (courses * 4 + 4) / 5));
    addHolidays(school, rng);
    // Counting teachers this way holds because addTrainers appends tutors after teachers.
    const int teachers = int(school.trainers.size()) - tutors;
    QList<int> load(school.trainers.size(), 0);
    for (int i = 0; i < courses; ++i) {
        Course c = course(school, i, tutors, rng);
        c.usualRoom = i % int(school.rooms.size());
        if (c.tutor >= 0)
            c.tutor += teachers;
        school.courses << c;
        // The course is appended first because addChain reads it from school.courses by index i.
        addChain(school, i, load, rng);
    }
    return school;
}

} // namespace planted
